// The single-player layout of a written script, and the group blocks and
// object lines that the multiplayer layout reuses with indentation.

#include <QTreeWidget>

#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/umissionobjects_words.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "script/umissionwrite.h"

namespace missionwrite {

// Appends the text through codepage::appendBytes, so it reaches Text as bytes of the current code
// page and not as UTF-16. It returns the stream so a whole script line can be chained in one
// statement.
TScriptOut& TScriptOut::operator<<(const QString& Words) {
  codepage::appendBytes(Text, Words);
  return *this;
}

// Unlike Find, a missing node is an error here: it throws HovError with the caption prefix in the
// message. Every writer below can therefore dereference the node it gets without checking it
// first.
QTreeWidgetItem* TScriptOut::Need(const QString& Prefix, QTreeWidgetItem* Parent) const {
  QTreeWidgetItem* node = Find(Prefix, Parent);
  if (!node) {
    throw HovError(ErrorKind::AccessViolation,
                   QStringLiteral("mission tree has no node \"%1\"").arg(Prefix));
  }
  return node;
}

// Turns a node that carries no mission object into a HovError naming the node's caption, or an
// empty caption when Node itself is null. Callers may then take *ObjectOf(...) as a reference.
TGenericMissionObject* ObjectOf(QTreeWidgetItem* Node) {
  TGenericMissionObject* obj = NodeData(Node);
  if (!obj) {
    throw HovError(ErrorKind::AccessViolation,
                   QStringLiteral("mission tree node \"%1\" holds no object")
                       .arg(Node ? Node->text(0) : QString()));
  }
  return obj;
}

namespace {

// Every line that prints a name after its code goes through this global, so writing fails with a
// HovError at once when DialogText is not set.
const THoVDialogTextObject& Vocabulary() {
  if (!DialogText) throw HovError(ErrorKind::AccessViolation, "the vocabulary is not loaded");
  return *DialogText;
}

// A blank line, then the title as a comment after the indentation.
void CategoryLine(TScriptOut& Out, const QByteArray& Indent, const QString& Title) {
  Out.CrLf();
  Out << Indent << "// " << Title;
  Out.CrLf();
}

// Writes neither indentation nor a line end; WriteChildLine supplies both. The comment follows
// "//" with no blank, unlike the name comments written as " // ".
void WriteRevealerLine(TScriptOut& Out, const TGenericMissionObject& Obj) {
  Out << "!CLEAR_UP " << Obj.X << ' ' << Obj.Y << ' ' << Obj.Radius << " //" << Obj.Comment;
  Out.Label("!CLEAR_UP");
}

// The building line, and on a line of its own at the first column the
// damage, whose label is set after every building.
void WriteBuildingLines(TScriptOut& Out, const TGenericMissionObject& Obj,
                        const QByteArray& Indent) {
  Out << Indent << "!SET_HOUSE " << CodeOf(BuildingCodes, Obj.BuildingType) << ' ' << Obj.X
      << ' ' << Obj.Y << " //" << Obj.Comment;
  Out.CrLf();
  Out.Label("!SET_HOUSE");
  // A damage of 0 leaves the line out. Label is still called for "!SET_HOUSE_DAMAGE" just below,
  // so every building makes the same calls to Label.
  if (Obj.Damage != 0) {
    Out << "!SET_HOUSE_DAMAGE " << Obj.Damage;
    Out.CrLf();
  }
  Out.Label("!SET_HOUSE_DAMAGE");
}

void WriteTroopLines(TScriptOut& Out, const TGenericMissionObject& Obj, const QByteArray& Indent) {
  Out << Indent << "!SET_GROUP " << CodeOf(TroopCodes, Obj.TroopType) << ' ' << Obj.X << ' '
      << Obj.Y << ' ' << Obj.Direction << ' ' << Obj.Rows << ' ' << Obj.Amount << " //"
      << Obj.Comment;
  Out.CrLf();
  Out.Label("!SET_GROUP");
  // Moving wins over Attacking: an object with both set gets only the SEND_GROUP line. The food
  // line is independent of both.
  if (Obj.Moving) {
    Out << Indent << "!SEND_GROUP " << Obj.MoveX << ' ' << Obj.MoveY << ' ' << Obj.MoveDirection;
    Out.CrLf();
    Out.Label("!SEND_GROUP");
  } else if (Obj.Attacking) {
    Out << Indent << "!ATTACK_POSITION " << Obj.AttackX << ' ' << Obj.AttackY;
    Out.CrLf();
    Out.Label("!ATTACK_POSITION");
  }
  if (Obj.FullCondition) {
    Out << Indent << "!SET_GROUP_FOOD";
    Out.CrLf();
    Out.Label("!SET_GROUP_FOOD");
  }
}

// Roads and fields: up to four commands to a line, each followed by a
// blank unless it ends the line.
void WriteFourPerLine(TScriptOut& Out, QTreeWidgetItem* Group, const char* Command,
                      const QByteArray& Indent) {
  // Indentation goes only before the first command of each group of four, and only the fourth
  // command ends the line. Example with six roads: commands 0 to 3 form one line. Commands 4 and 5
  // follow on the next line, which is left ending in a blank with no line end until the block's
  // closing CrLf in WriteGroupBlock. With exactly four roads, that closing CrLf instead produces
  // an empty line. No children writes nothing.
  const QString label = QString::fromLatin1(Command);
  for (int j = 0; j < Group->childCount(); ++j) {
    const TGenericMissionObject& obj = *ObjectOf(Group->child(j));
    if (j % 4 == 0) Out << Indent;
    Out << Command << ' ' << obj.X << ' ' << obj.Y;
    Out.Label(label);
    if (j % 4 == 3) {
      Out.CrLf();
    } else {
      Out << ' ';
    }
  }
}

// Describes how WriteGroupBlock writes one block. Title is the category comment, and also the
// caption searched for when Caption is null.
struct TBlockInfo {
  const QString* Title;
  const QString* Caption;  // nullptr: the title is the caption searched
  bool LeadingBlank;       // the caption searched starts with a blank
  bool Closing;            // a blank line ends the block
};

// Only Revealers has no closing blank line. Only Revealers and PreAllowedBuildings search a
// caption other than their title, and only Weapons searches with a leading blank. The return after
// the switch covers a value that matches none of the listed enumerators.
TBlockInfo InfoOf(TBlock Block) {
  switch (Block) {
    case TBlock::Revealers: return {&rsrevealmaps, &rsclearups, false, false};
    case TBlock::BlockedBuildings: return {&rsblockedbuildings, nullptr, false, true};
    case TBlock::PreAllowedBuildings: return {&rspreallbuildings, &rsallowedbuildings, false, true};
    case TBlock::Buildings: return {&rsbuildings, nullptr, false, true};
    case TBlock::Roads: return {&rsroads, nullptr, false, true};
    case TBlock::Fields: return {&rsploughfields, nullptr, false, true};
    case TBlock::WineFields: return {&rswinefields, nullptr, false, true};
    case TBlock::Units: return {&rsunits, nullptr, false, true};
    case TBlock::UnitsAtStorehouse: return {&rsunitsatstorehouse, nullptr, false, true};
    case TBlock::Wares: return {&rswares, nullptr, false, true};
    case TBlock::WaresToSecond: return {&rswarestosecond, nullptr, false, true};
    case TBlock::Weapons: return {&rsweapons, nullptr, true, true};
    case TBlock::Troops: return {&rstroops, nullptr, false, true};
  }
  return {&rsunknown, nullptr, false, true};
}

// The line of one child of a block that writes one line per child.
void WriteChildLine(TScriptOut& Out, TBlock Block, const TGenericMissionObject& Obj,
                    const QByteArray& Indent) {
  // The vocabulary is fetched before the switch, so an unloaded vocabulary throws even for blocks
  // whose lines print no name.
  const THoVDialogTextObject& words = Vocabulary();
  switch (Block) {
    case TBlock::Revealers:
      Out << Indent;
      WriteRevealerLine(Out, Obj);
      Out.CrLf();
      return;
    case TBlock::BlockedBuildings:
      Out << Indent << "!BLOCK_HOUSE " << CodeOf(BuildingCodes, Obj.BuildingType) << " // "
          << NameOf(words.BuildingNames, Obj.BuildingType);
      Out.CrLf();
      Out.Label("!BLOCK_HOUSE");
      return;
    case TBlock::PreAllowedBuildings:
      Out << Indent << "!RELEASE_HOUSE " << CodeOf(BuildingCodes, Obj.BuildingType) << " // "
          << NameOf(words.BuildingNames, Obj.BuildingType);
      Out.CrLf();
      Out.Label("!RELEASE_HOUSE");
      return;
    case TBlock::Buildings:
      WriteBuildingLines(Out, Obj, Indent);
      return;
    case TBlock::Units:
      Out << Indent << "!SET_UNIT " << CodeOf(UnitCodes, Obj.UnitType) << ' ' << Obj.X << ' '
          << Obj.Y << " //" << Obj.Comment;
      Out.CrLf();
      Out.Label("!SET_UNIT");
      return;
    case TBlock::UnitsAtStorehouse:
      Out << Indent << "!SET_UNIT_BY_STOCK " << CodeOf(UnitCodes, Obj.UnitType) << " // "
          << NameOf(words.UnitNames, Obj.UnitType);
      Out.CrLf();
      Out.Label("!SET_UNIT_BY_STOCK");
      return;
    case TBlock::Wares:
      // Ware amounts are passed through LimitTo30000, while the weapon amount below is written as
      // stored.
      Out << Indent << "!ADD_WARE " << CodeOf(WareCodes, Obj.WareType) << ' '
          << LimitTo30000(Obj.Amount) << " // " << NameOf(words.WareNames, Obj.WareType);
      Out.CrLf();
      Out.Label("!ADD_WARE");
      return;
    case TBlock::WaresToSecond:
      Out << Indent << "!ADD_WARE_TO_SECOND " << CodeOf(WareCodes, Obj.WareType) << ' '
          << LimitTo30000(Obj.Amount) << " // " << NameOf(words.WareNames, Obj.WareType);
      Out.CrLf();
      Out.Label("!ADD_WARE_TO_SECOND");
      return;
    case TBlock::Weapons:
      Out << Indent << "!ADD_WEAPON " << CodeOf(WeaponCodes, Obj.WeaponType) << ' ' << Obj.Amount
          << " // " << NameOf(words.WeaponNames, Obj.WeaponType);
      Out.CrLf();
      Out.Label("!ADD_WEAPON");
      return;
    case TBlock::Troops:
      WriteTroopLines(Out, Obj, Indent);
      return;
    case TBlock::Roads:
    case TBlock::Fields:
    case TBlock::WineFields:
      return;  // four to a line, see WriteFourPerLine
  }
}

// The object of a value node found below Parent; a setting the layout
// cannot do without.
const TGenericMissionObject& Setting(TScriptOut& Out, const QString& Prefix,
                                     QTreeWidgetItem* Parent) {
  // Need throws when the node is absent and ObjectOf throws when it has no object, so a missing
  // setting always stops the write.
  return *ObjectOf(Out.Need(Prefix, Parent));
}

}  // namespace

void WriteGroupBlock(TScriptOut& Out, TBlock Block, QTreeWidgetItem* Parent,
                     const QByteArray& Indent) {
  // The category comment is written before the group is looked up. A missing group therefore
  // throws after its title has already gone to Out.
  const TBlockInfo info = InfoOf(Block);
  CategoryLine(Out, Indent, *info.Title);
  QString caption = info.Caption ? *info.Caption : *info.Title;
  // Only Weapons gets the leading blank. Its group is searched under a caption of one blank
  // followed by the weapons title.
  if (info.LeadingBlank) caption.prepend(QLatin1Char(' '));
  QTreeWidgetItem* group = Out.Need(caption, Parent);

  switch (Block) {
    case TBlock::Roads:
      WriteFourPerLine(Out, group, "!SET_STREET", Indent);
      break;
    case TBlock::Fields:
      WriteFourPerLine(Out, group, "!SET_FIELD", Indent);
      break;
    case TBlock::WineFields:
      WriteFourPerLine(Out, group, "!SET_WINEFIELD", Indent);
      break;
    default:
      for (int i = 0; i < group->childCount(); ++i) {
        WriteChildLine(Out, Block, *ObjectOf(group->child(i)), Indent);
      }
      break;
  }

  // The clear-entire-map setting is looked up under Parent, not under the revealers group. Its
  // line follows the last revealer, and since Revealers has no closing blank line, nothing
  // separates them.
  if (Block == TBlock::Revealers && Setting(Out, rsclearentiremap, Parent).Enabled) {
    Out << Indent << "!CLEAR_UP 255";
    Out.CrLf();
    Out.Label("!CLEAR_UP 255");
  }
  if (info.Closing) Out.CrLf();
  // For pre-allowed buildings, the release-all line comes after the block's closing blank line and
  // is followed by one more, whether or not it was written.
  if (Block == TBlock::PreAllowedBuildings) {
    if (Setting(Out, rsallowallbuildings, Parent).Enabled) {
      Out << Indent << "!RELEASE_ALL_HOUSES";
      Out.CrLf();
      Out.Label("!RELEASE_ALL_HOUSES");
    }
    Out.CrLf();
  }
}

// Writes no line end; the caller ends each line. The amount is capped with LimitTo30000, as for
// the per-team wares.
void WriteWareToAllLine(TScriptOut& Out, const TGenericMissionObject& Ware) {
  Out << "!ADD_WARE_TO_ALL " << CodeOf(WareCodes, Ware.WareType) << ' '
      << LimitTo30000(Ware.Amount) << " // " << NameOf(Vocabulary().WareNames, Ware.WareType);
  Out.Label("!ADD_WARE_TO_ALL");
}

// Animals reuse "!SET_UNIT" and its label, with the code taken from AnimalCodes instead of
// UnitCodes. The caller ends the line.
void WriteAnimalLine(TScriptOut& Out, const TGenericMissionObject& Animal) {
  Out << "!SET_UNIT " << CodeOf(AnimalCodes, Animal.AnimalType) << ' ' << Animal.X << ' '
      << Animal.Y << " //" << Animal.Comment;
  Out.Label("!SET_UNIT");
}

namespace {

// The auto-build rule over any way of finding nodes by caption prefix.
template <class Finder>
bool IsAIAutoBuildWith(int TeamIndex, Finder Find) {
  // Builds the team caption with a 1-based number, so TeamIndex 0 looks for rsteam followed by "
  // 1". A missing team, AI node or setting gives false. True needs AutoBuild set and Enabled
  // clear.
  QTreeWidgetItem* team =
      Find(rsteam + QLatin1Char(' ') + QString::number(TeamIndex + 1), nullptr);
  if (!team) return false;
  QTreeWidgetItem* ai = Find(rsai, team);
  if (!ai) return false;
  const TGenericMissionObject* setting = NodeData(Find(rsaiautobuild, ai));
  return setting && setting->AutoBuild && !setting->Enabled;
}

// The same 1-based caption as above. For example, TeamIndex 2 gives rsteam followed by " 3".
QString TeamPrefix(int TeamIndex) {
  return rsteam + QLatin1Char(' ') + QString::number(TeamIndex + 1);
}

// Goals and lost goals: the same line with another keyword.
void WriteGoals(TScriptOut& Out, QTreeWidgetItem* Generic, const QString& Title,
                const char* Command) {
  // Title is both the category comment and the caption of the group under Generic. Each goal
  // writes its code, its status as a number, its message index and its player index.
  CategoryLine(Out, QByteArray(), Title);
  QTreeWidgetItem* group = Out.Need(Title, Generic);
  const QString label = QString::fromLatin1(Command);
  for (int i = 0; i < group->childCount(); ++i) {
    const TGenericMissionObject& goal = *ObjectOf(group->child(i));
    Out << Command << ' ' << CodeOf(GoalCodes, goal.GoalType) << ' ' << int(goal.GoalStatus)
        << ' ' << goal.MessageIndex << ' ' << goal.PlayerIndex << " //" << goal.Comment;
    Out.CrLf();
    Out.Label(label);
  }
}

// The mission-wide settings of "Generic", written under every human team.
void WriteHumanSection(TScriptOut& Out) {
  // Reads everything from the Generic node and nothing from the team. Every human team therefore
  // repeats identical lines.
  QTreeWidgetItem* generic = Out.Need(rsgeneric);
  const TGenericMissionObject& centre = Setting(Out, rscenterscreenat, generic);
  Out << "!CENTER_SCREEN " << centre.X << ' ' << centre.Y;
  Out.CrLf();
  Out.Label("!CENTER_SCREEN");

  WriteGroupBlock(Out, TBlock::Revealers, generic, QByteArray());
  WriteGoals(Out, generic, rsgoals, "!ADD_GOAL");
  WriteGoals(Out, generic, rslostgoals, "!ADD_LOST_GOAL");

  CategoryLine(Out, QByteArray(), rsmessages);
  QTreeWidgetItem* messages = Out.Need(rsmessages, generic);
  for (int i = 0; i < messages->childCount(); ++i) {
    const TGenericMissionObject& message = *ObjectOf(messages->child(i));
    // Messages are written with the goal keyword and label, with fixed leading numbers 2 and 0
    // before the message index and delay.
    Out << "!ADD_GOAL 2 0 " << message.MessageIndex << ' ' << message.MessageDelay << " //"
        << message.Comment;
    Out.CrLf();
    Out.Label("!ADD_GOAL");
  }

  CategoryLine(Out, QByteArray(), rsanimals);
  QTreeWidgetItem* animals = Out.Need(rsanimals, generic);
  for (int i = 0; i < animals->childCount(); ++i) {
    WriteAnimalLine(Out, *ObjectOf(animals->child(i)));
    Out.CrLf();
  }

  // Blocked and pre-allowed buildings close the human section in this order, both without
  // indentation.
  WriteGroupBlock(Out, TBlock::BlockedBuildings, generic, QByteArray());
  WriteGroupBlock(Out, TBlock::PreAllowedBuildings, generic, QByteArray());
}

// "!SET_AI_CHARACTER <word> <amount>" unless the amount is the default -1;
// the label is set either way.
void WriteCharacter(TScriptOut& Out, const char* Word, int Amount, bool Always = false) {
  // The label is built once from the word and passed to Label even when nothing is written. Always
  // forces the line out even for -1. For example, WORKER_FACTOR with -1 writes nothing, but
  // TOWN_DEFENSE with -1 writes "!SET_AI_CHARACTER TOWN_DEFENSE -1".
  const QString label = QStringLiteral("!SET_AI_CHARACTER ") + QLatin1String(Word);
  if (Always || Amount != -1) {
    Out << "!SET_AI_CHARACTER " << Word << ' ' << Amount;
    Out.CrLf();
  }
  Out.Label(label);
}

void WriteAttack(TScriptOut& Out, const TGenericMissionObject& Attack, int Index) {
  const THoVDialogTextObject& words = Vocabulary();
  Out << "!SET_AI_ATTACK TYPE " << CodeOf(AIAttackTypeCodes, Attack.AttackType) << " //"
      << NameOf(words.AIAttackTypeNames, Attack.AttackType);
  Out.CrLf();
  Out.Label("!SET_AI_ATTACK TYPE");
  Out << "!SET_AI_ATTACK TOTAL_AMOUNT " << Attack.Amount;
  Out.CrLf();
  Out.Label("!SET_AI_ATTACK TOTAL_AMOUNT");
  // The counter line appears for a once attack, and for a combo attack only when its counter is
  // above 0. Its label is set in every case.
  if (Attack.AttackType == haaOnce || (Attack.AttackType == haaCombo && Attack.AttackCounter > 0)) {
    Out << "!SET_AI_ATTACK COUNTER " << Attack.AttackCounter;
    Out.CrLf();
  }
  Out.Label("!SET_AI_ATTACK COUNTER");
  // Range -1 and below are left out. A range of 0 is written.
  if (Attack.AttackRange > -1) {
    Out << "!SET_AI_ATTACK RANGE " << Attack.AttackRange;
    Out.CrLf();
  }
  Out.Label("!SET_AI_ATTACK RANGE");
  // TakeAll replaces the per-group amounts. Otherwise one line is written per AI troop group,
  // numbered from 0, and the label is set only after the first of them.
  if (Attack.TakeAll) {
    Out << "!SET_AI_ATTACK TAKEALL";
    Out.CrLf();
  } else {
    for (int g = 0; g < THoVAITroupTypesCount; ++g) {
      Out << "!SET_AI_ATTACK TROUP_AMOUNT " << g << ' ' << Attack.TroopAmounts[std::size_t(g)]
          << " //" << words.AITroopTypeNames[std::size_t(g)];
      Out.CrLf();
      if (g == 0) Out.Label("!SET_AI_ATTACK TROUP_AMOUNT");
    }
  }
  Out << "!SET_AI_ATTACK TARGET " << CodeOf(AIAttackTargetCodes, Attack.AttackTarget) << " //"
      << NameOf(words.AIAttackTargetNames, Attack.AttackTarget);
  Out.CrLf();
  Out.Label("!SET_AI_ATTACK TARGET");
  // Only a custom-position target writes coordinates, and this line sets no label.
  if (Attack.AttackTarget == haatCustomXY) {
    Out << "!SET_AI_ATTACK POSITION " << Attack.X << ' ' << Attack.Y;
    Out.CrLf();
  }
  // Index is the attack's 0-based position among the team's attacks. The two line ends leave a
  // blank line between attacks.
  Out << "!COPY_AI_ATTACK " << Index << " //" << Attack.Comment;
  Out.CrLf();
  Out.CrLf();
  Out.Label("!COPY_AI_ATTACK");
}

void WriteAISection(TScriptOut& Out, QTreeWidgetItem* Team) {
  const THoVDialogTextObject& words = Vocabulary();
  // The start position is the only setting written without a category comment. The four character
  // lines after it are skipped when their amount is -1.
  const TGenericMissionObject& start = Setting(Out, rsaistartposition, Team);
  Out << "!SET_AI_START_POSITION " << start.X << ' ' << start.Y;
  Out.CrLf();
  Out.Label("!SET_AI_START_POSITION");

  WriteCharacter(Out, "WORKER_FACTOR", Setting(Out, rsaiserffactor, Team).Amount);
  WriteCharacter(Out, "CONSTRUCTORS", Setting(Out, rsaimaxlabours, Team).Amount);
  WriteCharacter(Out, "RECRUT_COUNT", Setting(Out, rsairecruittimer, Team).Amount);
  WriteCharacter(Out, "RECRUTS", Setting(Out, rsaimaxrecruits, Team).Amount);
  // Only one game reads this setting; a tree without it leaves it out.
  const TGenericMissionObject* maxTroops = NodeData(Out.Find(rsmaxtroops, Team));
  WriteCharacter(Out, "MAX_SOLDIER", maxTroops ? maxTroops->Amount : -1);

  // Unlike CategoryLine, this heading has no blank line before it.
  Out << "// " << rsaidefenceformations;
  Out.CrLf();
  QTreeWidgetItem* formations = Out.Need(rsaidefenceformations, Team);
  // The order here fixes the number g written for each group: melee 0, anti-horse 1, ranged 2,
  // mounted 3.
  const QString* groups[THoVAITroupTypesCount] = {&rsmelee, &rsantihorse, &rsranged, &rsmounted};
  for (int g = 0; g < THoVAITroupTypesCount; ++g) {
    const TGenericMissionObject& formation = Setting(Out, *groups[g], formations);
    // A formation amount of -1 leaves its line out, but the label with the group number is set
    // regardless.
    if (formation.Amount != -1) {
      Out << "!SET_AI_CHARACTER TROUP_PARAM " << g << ' ' << formation.Amount << ' '
          << formation.Rows << " // " << words.AITroopTypeNames[std::size_t(g)];
      Out.CrLf();
    }
    Out.Label(QStringLiteral("!SET_AI_CHARACTER TROUP_PARAM ") + QString::number(g));
  }

  CategoryLine(Out, QByteArray(), rsaidefencepositions);
  QTreeWidgetItem* positions = Out.Need(rsaidefencepositions, Team);
  for (int i = 0; i < positions->childCount(); ++i) {
    const TGenericMissionObject& pos = *ObjectOf(positions->child(i));
    Out << "!SET_AI_DEFENSE " << pos.X << ' ' << pos.Y << ' ' << pos.Direction << ' '
        << CodeOf(AITroopCodes, pos.AITroopType) << ' ' << pos.Radius << ' '
        << CodeOf(AILineCodes, pos.AILine) << " //" << pos.Comment;
    Out.CrLf();
    Out.Label("!SET_AI_DEFENSE");
  }

  CategoryLine(Out, QByteArray(), rsaiattacks);
  QTreeWidgetItem* attacks = Out.Need(rsaiattacks, Team);
  for (int k = 0; k < attacks->childCount(); ++k) WriteAttack(Out, *ObjectOf(attacks->child(k)), k);

  // Town defence is always written, even at -1. Attack factor follows the usual -1 rule.
  WriteCharacter(Out, "TOWN_DEFENSE", Setting(Out, rsaitowndefence, Team).Amount, true);
  WriteCharacter(Out, "ATTACK_FACTOR", Setting(Out, rsaiaggressiveness, Team).Amount);
  // Enabled here writes the no-build line, with a trailing blank and no label. IsAIAutoBuildWith
  // reads the same node but requires Enabled to be clear.
  if (Setting(Out, rsaiautobuild, Team).Enabled) {
    Out << "!SET_AI_NO_BUILD ";
    Out.CrLf();
  }
}

// The team's colour as a row of the colour table; a custom or unknown row
// writes the object's own values.
bool IsTableColour(const TGenericMissionObject& Obj) {
  // A row counts only if it lies within the colour table and is not hvcUnknown. Any other index
  // makes the callers write the object's own value.
  return Obj.ColourIndex >= 0 && Obj.ColourIndex < THoVColorTypesCount &&
         Obj.ColourIndex != hvcUnknown;
}

QString ColourNameOf(const THoVDialogTextObject& Words, int Row) {
  // Out-of-range rows give rsunknown. A row equal to hvcUnknown is in range, so its name still
  // comes from the table.
  return Row >= 0 && Row < THoVColorTypesCount ? Words.ColorInfo[std::size_t(Row)].Name
                                               : rsunknown;
}

void WriteCommonSection(TScriptOut& Out, QTreeWidgetItem* Team) {
  const THoVDialogTextObject& words = Vocabulary();
  CategoryLine(Out, QByteArray(), rscolor);
  const TGenericMissionObject& colour = Setting(Out, rscolor, Team);
  const QString colourName = ColourNameOf(words, colour.ColourIndex);
  // A table row supplies its Remap value, otherwise the object's own Remap is written. The name
  // comment comes from ColourNameOf in both cases.
  Out << "!SET_NEW_REMAP "
      << (IsTableColour(colour) ? words.ColorInfo[std::size_t(colour.ColourIndex)].Remap
                                : colour.Remap)
      << " // " << colourName;
  Out.CrLf();
  Out.Label("!SET_NEW_REMAP");
  const TGenericMissionObject& mapColour = Setting(Out, rsminimapcolor, Team);
  // The minimap colour follows the same rule, choosing between the table row's PaletteIndex and
  // the object's MapColour.
  Out << "!SET_MAP_COLOR "
      << (IsTableColour(mapColour)
              ? words.ColorInfo[std::size_t(mapColour.ColourIndex)].PaletteIndex
              : mapColour.MapColour)
      << " // " << ColourNameOf(words, mapColour.ColourIndex);
  Out.CrLf();
  Out.Label("!SET_MAP_COLOR");
  Out.CrLf();

  CategoryLine(Out, QByteArray(), rsalliances);
  QTreeWidgetItem* alliances = Out.Need(rsalliances, Team);
  for (int i = 0; i < alliances->childCount(); ++i) {
    const TGenericMissionObject& ally = *ObjectOf(alliances->child(i));
    // Only allied entries produce a line, but Label is called for every entry in the group.
    if (ally.AllyType == hvalAllied) {
      Out << "!SET_ALLIANCE " << ally.PlayerIndex << ' ' << CodeOf(AllyCodes, ally.AllyType);
      Out.CrLf();
    }
    Out.Label("!SET_ALLIANCE");
  }
  Out.CrLf();

  // This order is the order of the blocks in the script. Each block writes its own category line
  // and throws if its group is missing.
  for (TBlock block : {TBlock::Buildings, TBlock::Roads, TBlock::Fields, TBlock::WineFields,
                       TBlock::Units, TBlock::UnitsAtStorehouse, TBlock::Wares,
                       TBlock::WaresToSecond, TBlock::Weapons, TBlock::Troops}) {
    WriteGroupBlock(Out, block, Team, QByteArray());
  }
}

}  // namespace

void WriteSinglePlayer(TScriptOut& Out, int TeamCount) {
  // Section is set before each part is written: the headers here, then each team's header,
  // specific and common parts.
  Out.Section = QStringLiteral("01: Headers");
  // The map and mission-type nodes are searched with a trailing colon after their caption, at the
  // top of the tree.
  const TGenericMissionObject& map = *ObjectOf(Out.Need(rsmapfile + QLatin1Char(':')));
  Out << "!SET_MAP \"" << map.MapFile << '"';
  Out.CrLf();
  Out.Label("!SET_MAP");
  const TGenericMissionObject& type = *ObjectOf(Out.Need(rsmissiontype + QLatin1Char(':')));
  // Only the all-fighting mission type writes the tactic line. Its label is set either way.
  if (type.MissionType == hovmAllFighting) {
    Out << "!SET_TACTIC";
    Out.CrLf();
  }
  Out.Label("!SET_TACTIC");
  Out << "!SET_MAX_PLAYER " << TeamCount;
  Out.CrLf();
  Out.Label("!SET_MAX_PLAYER");

  // Player numbers in commands are 0-based, while captions and section names are 1-based. For
  // example, i = 0 searches rsteam followed by " 1", names "02: Player 1 Headers" and writes
  // "!SET_CURR_PLAYER 0".
  for (int i = 0; i < TeamCount; ++i) {
    const QString n = QString::number(i + 1);
    Out.Section = QStringLiteral("02: Player ") + n + QStringLiteral(" Headers");
    QTreeWidgetItem* team = Out.Need(TeamPrefix(i));
    const TGenericMissionObject& root = *ObjectOf(team);
    Out.CrLf();
    Out << "!SET_CURR_PLAYER " << i << " //" << root.Comment;
    Out.CrLf();
    Out.Label("!SET_CURR_PLAYER");
    // A human team writes its human line before the enable line. Every other team type takes the
    // AI branch.
    if (root.TeamType == httHuman) {
      Out << "!SET_HUMAN_PLAYER " << i;
      Out.CrLf();
      Out.Label("!SET_HUMAN_PLAYER");
      Out << "!ENABLE_PLAYER " << i;
      Out.CrLf();
      Out.CrLf();
      Out.Label("!ENABLE_PLAYER");
    } else {
      Out << "!ENABLE_PLAYER " << i;
      Out.CrLf();
      Out.Label("!ENABLE_PLAYER");
      // The player index follows SET_AI_PLAYER only when the team's auto-build rule holds.
      // Otherwise the bare command is written.
      if (IsAIAutoBuildWith(i, [&Out](const QString& Prefix, QTreeWidgetItem* Parent) {
            return Out.Find(Prefix, Parent);
          })) {
        Out << "!SET_AI_PLAYER " << i;
      } else {
        Out << "!SET_AI_PLAYER";
      }
      Out.CrLf();
      Out.CrLf();
      Out.Label("!SET_AI_PLAYER");
    }

    // Team types other than human and AI get no specific section but still write the common code.
    if (root.TeamType == httHuman) {
      Out.Section = QStringLiteral("03: Player ") + n + QStringLiteral(" Human Specific Code");
      WriteHumanSection(Out);
    } else if (root.TeamType == httAI) {
      Out.Section = QStringLiteral("04: Player ") + n + QStringLiteral(" AI Specific Code");
      WriteAISection(Out, team);
    }
    Out.Section = QStringLiteral("05: Player ") + n + QStringLiteral(" Common Code");
    WriteCommonSection(Out, team);
  }

  Out.CrLf();
  // Wares for all players come once, after every team, from the group under Generic.
  CategoryLine(Out, QByteArray(), rswarestoall);
  QTreeWidgetItem* wares = Out.Need(rswarestoall, Out.Need(rsgeneric));
  for (int i = 0; i < wares->childCount(); ++i) {
    WriteWareToAllLine(Out, *ObjectOf(wares->child(i)));
    Out.CrLf();
  }
  Out.CrLf();
}

}  // namespace missionwrite

// Applies the same auto-build rule as the writer, but searches the host's tree through FindNode,
// so no TScriptOut is needed.
bool TMissionData::IsAIAutoBuild(int TeamIndex) {
  QTreeWidget* tree = HostTreeView();
  return missionwrite::IsAIAutoBuildWith(
      TeamIndex,
      [tree](const QString& Prefix, QTreeWidgetItem* Parent) { return FindNode(tree, Prefix, Parent); });
}
