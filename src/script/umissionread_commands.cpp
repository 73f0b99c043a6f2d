// What each script command does to the mission tree: the node it adds or
// changes, its caption and picture, and the fields of its object.

#include <QTreeWidget>
#include <array>
#include <charconv>
#include <memory>

#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/umissionobjects_words.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/madetext.h"
#include "script/umissionread.h"
#include "script/umissionread_commands.h"
#include "script/umissionread_nodes.h"

namespace missionread {

namespace {

const QString& Sep() {
  static const QString s = QStringLiteral(": ");
  return s;
}

// A caption is made of pieces: texts, words of the command shown through
// the code page, and the usual parts of an object's caption. Each piece
// says how long it is, so the caption is sized once and filled: a large
// mission has a caption per command, and one string per piece and per
// joining of two pieces would be most of what reading it allocates.
struct TShownWord {
  QByteArrayView Bytes;
};
struct TAtPiece {};  // " at "
struct TXYPiece {
  QByteArrayView X, Y;
};
struct TCommentPiece {
  const QString& Comment;
};

// P[k] as text, within a caption.
TShownWord ShownWord(const TCommandContext& c, int k) { return {c.P[std::size_t(k)]}; }
TAtPiece At() { return {}; }
// The position "x,y" from the words P[x] and P[y], as written.
TXYPiece XY(const TCommandContext& c, int x, int y) {
  return {c.P[std::size_t(x)], c.P[std::size_t(y)]};
}
TCommentPiece WithComment(const QString& comment) { return {comment}; }

// A number as QString::number writes it, without a string of its own.
struct TNumberPiece {
  std::array<char, 24> Digits;
  qsizetype Size;
};
TNumberPiece NumberPiece(qint64 n) {
  TNumberPiece piece{};
  const std::to_chars_result end =
      std::to_chars(piece.Digits.data(), piece.Digits.data() + piece.Digits.size(), n);
  piece.Size = end.ptr - piece.Digits.data();
  return piece;
}

const QString& CommentMark() {
  static const QString s = QStringLiteral(" // ");
  return s;
}

qsizetype PieceLength(QStringView text) { return text.size(); }
// The code page gives one character per byte.
qsizetype PieceLength(TShownWord word) { return word.Bytes.size(); }
qsizetype PieceLength(TAtPiece) { return rsat.size() + 2; }
qsizetype PieceLength(TXYPiece xy) { return xy.X.size() + 1 + xy.Y.size(); }
qsizetype PieceLength(const TNumberPiece& number) { return number.Size; }
qsizetype PieceLength(TCommentPiece comment) {
  return CommentMark().size() + comment.Comment.size();
}

void AppendPiece(QString& caption, QStringView text) { caption.append(text); }
void AppendPiece(QString& caption, TShownWord word) { codepage::appendText(caption, word.Bytes); }
void AppendPiece(QString& caption, TAtPiece) {
  caption.append(QLatin1Char(' ')).append(rsat).append(QLatin1Char(' '));
}
void AppendPiece(QString& caption, TXYPiece xy) {
  codepage::appendText(caption, xy.X);
  caption.append(QLatin1Char(','));
  codepage::appendText(caption, xy.Y);
}
void AppendPiece(QString& caption, const TNumberPiece& number) {
  caption.append(QLatin1StringView(number.Digits.data(), number.Size));
}
void AppendPiece(QString& caption, TCommentPiece comment) {
  caption.append(CommentMark()).append(comment.Comment);
}

template <typename... Pieces>
QString Caption(const Pieces&... pieces) {
  QString caption;
  caption.reserve((qsizetype(0) + ... + PieceLength(pieces)));
  (AppendPiece(caption, pieces), ...);
  return caption;
}

QString Num(qint64 n) { return QString::number(n); }
// Made once for each of the usual team numbers and the team word in use.
QString TeamPrefix(qint64 team) {
  static madetext::JoinedByNumber<65> made;
  const madetext::Digits digits(team);
  return made.Of(team, {rsteam, u" ", digits.View()});
}


// "0" to "3" exactly: an AI troop group; anything else passes the command
// over (-1).
int AIGroupWord(TCommandContext& c, QByteArrayView word) {
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '3') return word[0] - '0';
  c.PassOver(TPassOverWhy::UnknownAIGroup);
  return -1;
}

const QString& AIGroupLabel(int group) {
  const QString* labels[] = {&rsmelee, &rsantihorse, &rsranged, &rsmounted};
  return *labels[group];
}

// The troop pictures of the axe fighter, lance carrier, bowman and scout.
constexpr int kAIGroupPictures[THoVAITroupTypesCount] = {101, 105, 103, 107};

TGenericMissionObject* ObjectOf(QTreeWidgetItem* node) {
  TGenericMissionObject* obj = NodeData(node);
  if (!obj) Missing("node without object");
  return obj;
}

// The team's object; a missing team passes the command over (nullptr).
// Number: the team's number, as the user reads it.
TGenericMissionObject* TeamRoot(TCommandContext& c, QTreeWidgetItem* team, qint64 Number) {
  if (!team) return c.PassOver(TPassOverWhy::NoTeam, Number);
  return ObjectOf(team);
}

// A new value object in place of the node's old one, which is freed with
// its pictures.
template <typename Fill>
void ReplaceObject(QTreeWidgetItem* node, THoVObjectType kind, Fill fill) {
  auto* obj = new TGenericMissionObject(kind);
  fill(*obj);
  SetNodeData(node, obj);
}

// ---------------------------------------------------------------------------
// Mission and teams

// The map path: the first word of the command's own line. A line without
// one gives no path rather than its line end or the command that follows,
// which the writer would write back as the path, to be read, and for a
// command run, once more at every save and reopen.
QString MapPath(const TCommandContext& c) {
  if (c.P[0].contains('\r') || c.P[0].startsWith('!')) return {};
  return c.Word(0);
}

// The general section's nodes below generic, for a mission of either kind.
void FillGeneric(const TCommandContext& c, TMissionTreeNode* generic, bool multiplayer) {
  const QString map = MapPath(c);
  AddValueNode(generic, rsmapfile + Sep() + QStringLiteral("\"") + map + QStringLiteral("\""), 1,
           hvoSetMap)
      ->MapFile = map;
  // Every load builds these captions.
  static madetext::JoinedByNumber<2> typeCaptions;
  static madetext::Joined clearAll, centreAt, allowAll;
  const THoVMissionTypes type = multiplayer ? hovmMultiplayer : hovmNormal;
  AddValueNode(generic,
               typeCaptions.Of(multiplayer, {rsmissiontype, Sep(),
                                             ListName(&THoVDialogTextObject::MissionTypeNames, type)}),
               multiplayer ? 145 : 121, hvoAllFighting)
      ->MissionType = type;
  AddGroupNode(generic, rsanimals, 54, hvoAnimals);

  if (multiplayer) {
    TMissionTreeNode* toAll = AddChildNode(generic, rswarestoall, 96);
    const int pictures[] = {148, 147, 146};
    for (int level = 0; level < 3; ++level) {
      AddGroupNode(toAll, SupplyLevelPrefix(level), pictures[level], hvoWareToAll);
    }
    return;
  }

  AddGroupNode(generic, rswarestoall, 96, hvoWareToAll);
  AddGroupNode(generic, rsclearups, 98, hvoClearUp);
  AddValueNode(generic, clearAll.Of({rsclearentiremap, Sep(), rsnoreal}), 149, hvoClearAll)->Enabled =
      false;
  AddGroupNode(generic, rsgoals, 124, hvoGoal);
  AddGroupNode(generic, rslostgoals, 123, hvoLostGoal);
  AddGroupNode(generic, rsmessages, 125, hvoSendMessage);
  TGenericMissionObject* centre =
      AddValueNode(generic, centreAt.Of({rscenterscreenat, u" 1,1"}), 38, hvoCenterScreen);
  centre->ChildType = hvoCenterScreen;
  centre->X = 1;
  centre->Y = 1;
  AddGroupNode(generic, rsblockedbuildings, 64, hvoBlockHouse);
  AddGroupNode(generic, rsallowedbuildings, 65, hvoAllowHouse);
  AddValueNode(generic, allowAll.Of({rsallowallbuildings, Sep(), rsnoreal}), 126,
               hvoAllowAllBuildings)
      ->Enabled = false;
}

void BuildGeneric(TCommandContext& c, bool multiplayer) {
  if (!c.Tree) {
    c.PassOver();
    return;
  }
  // Built apart and added whole: the tree's model then reports one change.
  std::unique_ptr<TMissionTreeNode> generic = NewTreeNode(rsgeneric, 122);
  FillGeneric(c, generic.get(), multiplayer);
  // The loading node, when shown, gives way to the new section.
  const bool loadingShown = c.Tree->topLevelItemCount() > 0;
  c.Tree->addTopLevelItem(generic.release());
  if (loadingShown) c.Data.RemoveLoadingNode();
}

void SetMap(TCommandContext& c) {
  if (!c.Multiplayer()) {
    CurrentTeam = 0;
    BuildGeneric(c, false);
    return;
  }
  QTreeWidgetItem* node = c.Find(rsmapfile, nullptr);
  if (!node) Missing("map file node");
  TGenericMissionObject* obj = ObjectOf(node);
  const QString map = MapPath(c);
  node->setText(0, rsmapfile + Sep() + QStringLiteral("\"") + map + QStringLiteral("\""));
  obj->MapFile = map;
}

// Teams are built for the kind of mission of the moment: a second set of
// them, or a change to multiplayer after them, would leave teams the writer
// cannot write, and the mission could never be saved. False when the
// command is passed over.
bool RequireNoTeams(TCommandContext& c) {
  if (c.Data.CountTeamNodes() == 0) return true;
  c.PassOver(TPassOverWhy::TeamsMadeAlready);
  return false;
}

void SetMultiplayer(TCommandContext& c) {
  if (!RequireNoTeams(c)) return;
  CurrentTeam = 0;
  BuildGeneric(c, true);
}

void SetTactic(TCommandContext& c) {
  QTreeWidgetItem* node = c.Find(rsmissiontype, nullptr);
  if (!node) {
    c.PassOver(TPassOverWhy::BeforeMap);
    return;
  }
  TGenericMissionObject* obj = ObjectOf(node);
  const bool multiplayer = c.Multiplayer();
  const THoVMissionTypes type = multiplayer ? hovmMultiplayerAllFighting : hovmAllFighting;
  node->setText(0, rsmissiontype + Sep() + ListName(&THoVDialogTextObject::MissionTypeNames, type));
  SetNodePicture(node, multiplayer ? 151 : 4);
  obj->MissionType = type;
}

void SetMaxPlayer(TCommandContext& c) {
  if (!c.Tree) {
    c.PassOver();
    return;
  }
  if (!RequireNoTeams(c)) return;
  const bool multiplayer = c.Multiplayer();
  int n = qMin(c.Number(0, 2), 8);
  if (multiplayer) n = qMin(n, 6);
  // Each team is built apart and added whole: the tree's model then
  // reports one change per team.
  for (int k = 1; k <= n; ++k) {
    std::unique_ptr<TMissionTreeNode> node;
    if (multiplayer) {
      node = NewTreeNode(TeamPrefix(k) + QStringLiteral(" //"), 2);
      auto* root = new TGenericMissionObject(hvoCurTeam, node.get());
      root->TeamType = httMultiplayer;
      root->Enabled = false;
      root->PlayerIndex = k - 1;
      node->SetData(root);
      c.Data.AddMultiplayerTeamNodes(node.get());
    } else {
      node = NewTreeNode(TeamPrefix(k), NoPicture);
      c.Data.AddTeamNodes(node.get(), k - 1, n - 1);
    }
    c.Tree->addTopLevelItem(node.release());
  }
}

QString HumanCaption(qint64 team, const QString& comment) {
  return Caption(TeamPrefix(team), u" (", rshuman, u")", WithComment(comment));
}

void SetCurrPlayer(TCommandContext& c) {
  c.Data.StartingSuppliesLevel = 0;
  const int i = c.Number(0, 0);
  CurrentTeam = i;
  QTreeWidgetItem* team = c.Find(TeamPrefix(qint64(i) + 1), nullptr);
  TGenericMissionObject* root = TeamRoot(c, team, qint64(i) + 1);
  if (!root) return;
  if (!c.Multiplayer()) root->Enabled = true;
  root->Comment = c.C;
  if (root->TeamType == httHuman) team->setText(0, HumanCaption(qint64(i) + 1, c.C));
}

void SetHumanPlayer(TCommandContext& c) {
  const qint64 number = qint64(c.Number(0, 0)) + 1;
  QTreeWidgetItem* team = c.Find(TeamPrefix(number), nullptr);
  TGenericMissionObject* root = TeamRoot(c, team, number);
  if (!root) return;
  team->setText(0, HumanCaption(number, root->Comment));
  SetNodePicture(team, 2);
  root->TeamType = httHuman;
}

void SetAIPlayer(TCommandContext& c) {
  QTreeWidgetItem* team = c.T();
  TGenericMissionObject* root = TeamRoot(c, team, qint64(CurrentTeam) + 1);
  if (!root) return;
  if (!c.Find(rsai, team)) {
    team->setText(0, Caption(TeamPrefix(qint64(CurrentTeam) + 1), u" (", rsai, u")",
                             WithComment(root->Comment)));
    SetNodePicture(team, 3);
    root->TeamType = httAI;
    c.Data.AddAINodes();
  }
  // The writer gives the team number to an AI that builds smartly.
  if (ScriptNumber(c.P[0], -1) == -1) return;
  QTreeWidgetItem* node = c.Under(c.Under(team, rsai), rsaiautobuild);
  if (!node) return;
  ObjectOf(node)->AutoBuild = true;
  node->setText(0, rsaiautobuild + Sep() + rssmart);
  SetNodePicture(node, 152);
}

// ---------------------------------------------------------------------------
// Placed objects

// The new last node of Group, made whole before it joins the tree: its
// caption, picture and object. Each of them set on a node in the tree would
// be a change the tree reports to its view and to the reader's node cache,
// and a large mission has tens of thousands of such nodes; for the same
// reason the reader's node cache may hold the node back to join its group
// with the others of the run. Obj knows its node when Linked.
void AddObjectNode(const TCommandContext& c, QTreeWidgetItem* Group, const QString& Caption,
                   int Picture, TGenericMissionObject* Obj, bool Linked) {
  TMissionTreeNode* node = NewTreeNode(Caption, Picture, Obj).release();
  if (Linked) Obj->Node = node;
  if (c.Data.ReaderNodes) {
    c.Data.ReaderNodes->AddLast(Group, node);
  } else {
    Group->addChild(node);
  }
}

void PlaceTile(TCommandContext& c, THoVObjectType kind, const QString& group, const QString& title,
               int picture) {
  QTreeWidgetItem* place = c.Under(c.TL(), group);
  if (!place) return;
  auto* obj = new TGenericMissionObject(kind);
  obj->X = c.Number(0, 1);
  obj->Y = c.Number(1, 1);
  AddObjectNode(c, place, Caption(title, At(), XY(c, 0, 1)), picture, obj, true);
}

void SetHouse(TCommandContext& c) {
  const int code = c.Number(0, 1);
  const int type = BuildingCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownBuilding, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.TL(), rsbuildings);
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoBuilding);
  obj->Comment = c.C;
  obj->BuildingType = THoVBuildingTypes(type);
  obj->X = c.Number(1, 1);
  obj->Y = c.Number(2, 1);
  AddObjectNode(c, place,
                Caption(ListName(&THoVDialogTextObject::BuildingNames, type), At(), XY(c, 1, 2),
                        WithComment(c.C)),
                code + 6, obj, true);
}

void SetUnit(TCommandContext& c) {
  const int code = c.Number(0, 1);
  if (code >= 14 && code <= 23) {
    // Soldiers placed as units are troop groups of one man in one row.
    QByteArray group(" !SET_GROUP ");
    group.append(c.P[0]).append(' ').append(c.P[1]).append(' ').append(c.P[2]).append(" 0 1 1");
    c.Data.ProcessCommand(hvoTroups, group, "!SET_GROUP", 1);
    return;
  }
  const bool animal = code >= 24 && code <= 31;
  const int type =
      animal || (code >= 0 && code <= 13) ? GameCodeToType(code, animal ? hvoAnimals : hvoUnit) : -1;
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownUnit, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(animal ? c.G() : c.TL(), animal ? rsanimals : rsunits);
  if (!place) return;
  auto obj = std::make_unique<TGenericMissionObject>(animal ? hvoAnimals : hvoUnit);
  obj->Comment = c.C;
  if (animal) {
    obj->AnimalType = THoVAnimalTypes(type);
  } else {
    obj->UnitType = THoVUnitsTypes(type);
  }
  obj->X = c.Number(1, 1);
  obj->Y = c.Number(2, 1);
  if (animal && !c.NewListEntry(*obj)) return;
  const QString name = animal ? ListName(&THoVDialogTextObject::AnimalNames, type)
                              : ListName(&THoVDialogTextObject::UnitNames, type);
  AddObjectNode(c, place, Caption(name, At(), XY(c, 1, 2), WithComment(c.C)),
                animal ? code + 31 : code + 40, obj.release(), true);
}

void SetGroup(TCommandContext& c) {
  const int code = c.Number(0, 1);
  const int type = TroopCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownTroop, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.TL(), rstroops);
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoTroups);
  obj->Comment = c.C;
  obj->TroopType = THoVTroupTypes(type);
  obj->X = c.Number(1, 1);
  obj->Y = c.Number(2, 1);
  obj->Direction = c.Number(3, 1);
  obj->Rows = c.Number(4, 1);
  obj->Amount = c.Number(5, 1);
  obj->AttackX = -1;
  obj->AttackY = -1;
  obj->MoveX = -1;
  obj->MoveY = -1;
  obj->FullCondition = false;
  AddObjectNode(c, place,
                Caption(ShownWord(c, 5), u" ", ListName(&THoVDialogTextObject::TroopNames, type), At(),
                        XY(c, 1, 2), WithComment(c.C)),
                code + 86, obj, false);
}

void ClearUp(TCommandContext& c) {
  const TGenericMissionObject* root = TeamRoot(c, c.T(), qint64(CurrentTeam) + 1);
  if (!root) return;
  if (root->TeamType == httAI) {
    c.PassOver(TPassOverWhy::RevealerInAITeam, qint64(CurrentTeam) + 1);
    return;
  }
  if (!c.G()) {
    c.PassOver(TPassOverWhy::BeforeMap);
    return;
  }
  if (c.P[0] == "255") {
    QTreeWidgetItem* node = c.Under(c.GL(), rsclearentiremap);
    if (!node) return;
    TGenericMissionObject* obj = ObjectOf(node);
    node->setText(0, rsclearentiremap + Sep() + rsyesreal);
    SetNodePicture(node, 150);
    obj->Enabled = true;
    return;
  }
  QTreeWidgetItem* place = c.Under(c.GL(), rsclearups);
  if (!place) return;
  auto obj = std::make_unique<TGenericMissionObject>(hvoClearUp);
  obj->Comment = c.C;
  obj->Radius = c.Number(2, 1);
  obj->X = c.Number(0, 1);
  obj->Y = c.Number(1, 1);
  if (!c.NewListEntry(*obj)) return;
  AddObjectNode(c, place,
                Caption(rsradius, u" ", ShownWord(c, 2), At(), XY(c, 0, 1), WithComment(c.C)),
                98, obj.release(), true);
}

void SetAIDefence(TCommandContext& c) {
  const int group = AIGroupWord(c, c.P[3]);
  if (group < 0) return;
  QTreeWidgetItem* place = c.Under(c.T(), rsaidefencepositions);
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoAIDefence);
  obj->Comment = c.C;
  obj->AITroopType = THoVAITroupTypes(group);
  obj->X = c.Number(0, 1);
  obj->Y = c.Number(1, 1);
  obj->Direction = c.Number(2, 1);
  obj->Radius = c.Number(4, 1);
  obj->AILine = THoVAILineTypes(c.Number(5, 1));
  AddObjectNode(c, place, Caption(AIGroupLabel(group), At(), XY(c, 0, 1), WithComment(c.C)),
                kAIGroupPictures[group], obj, false);
}

// ---------------------------------------------------------------------------
// Lists

void UnitByStock(TCommandContext& c) {
  const int code = c.Number(0, 1);
  const int type = GameCodeToType(code, hvoUnitByStoreHouse);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownUnit, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.TL(), rsunitsatstorehouse);
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoUnitByStoreHouse);
  obj->UnitType = THoVUnitsTypes(type);
  AddObjectNode(c, place, ListName(&THoVDialogTextObject::UnitNames, type), code + 40, obj, true);
}

// Building lists are for human and multiplayer teams only. False when the
// command is passed over.
bool RequireBuildingTeam(TCommandContext& c) {
  const TGenericMissionObject* root = TeamRoot(c, c.T(), qint64(CurrentTeam) + 1);
  if (!root) return false;
  if (root->TeamType == httHuman || root->TeamType == httMultiplayer) return true;
  c.PassOver(TPassOverWhy::BuildingListInAITeam, qint64(CurrentTeam) + 1);
  return false;
}

void HouseList(TCommandContext& c, THoVObjectType kind, const QString& group) {
  if (!RequireBuildingTeam(c)) return;
  const int code = c.Number(0, 1);
  const int type = BuildingCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownBuilding, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.GL(), group);
  if (!place) return;
  auto obj = std::make_unique<TGenericMissionObject>(kind);
  obj->BuildingType = THoVBuildingTypes(type);
  if (!c.NewListEntry(*obj)) return;
  AddObjectNode(c, place, ListName(&THoVDialogTextObject::BuildingNames, type), code + 6,
                obj.release(), true);
}

void ReleaseAllHouses(TCommandContext& c) {
  if (!RequireBuildingTeam(c)) return;
  QTreeWidgetItem* node = c.Under(c.GL(), rsallowallbuildings);
  if (!node) return;
  node->setText(0, rsallowallbuildings + Sep() + rsyesreal);
  SetNodePicture(node, 127);
  TGenericMissionObject* obj = NodeData(node);
  if (!obj) {
    obj = new TGenericMissionObject(hvoAllowAllBuildings);
    SetNodeData(node, obj);
  }
  obj->Enabled = true;
}

void AddWare(TCommandContext& c, THoVObjectType kind) {
  const int code = c.Number(0, 1);
  const int type = WareCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownWare, code);
    return;
  }
  const int amount = LimitTo30000(c.Number(1, 0));
  QTreeWidgetItem* place = nullptr;
  if (kind == hvoWareToAll) {
    QTreeWidgetItem* group = c.Under(c.G(), rswarestoall);
    if (group && c.Multiplayer()) {
      const int level = c.Data.StartingSuppliesLevel;
      group = level < 0 || level > 2 ? nullptr : c.Find(SupplyLevelPrefix(level), group);
      if (!group) c.PassOver();
    }
    place = group;
  } else {
    place = c.Under(c.TL(), kind == hvoWareToSecond ? rswarestosecond : rswares);
  }
  if (!place) return;
  auto* obj = new TGenericMissionObject(kind);
  obj->WareType = THoVWareTypes(type);
  obj->Amount = amount;
  // Wares to all show the amount as written, the others as limited.
  const QString name = ListName(&THoVDialogTextObject::WareNames, type);
  AddObjectNode(c, place,
                kind == hvoWareToAll ? Caption(ShownWord(c, 1), u" ", name)
                                     : Caption(NumberPiece(amount), u" ", name),
                code + 67, obj, true);
}

void AddWeapon(TCommandContext& c) {
  const int code = c.Number(0, 1);
  const int type = WeaponCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownWeapon, code);
    return;
  }
  // The same string each time: the node cache knows it without hashing it.
  static madetext::Joined weapons;
  QTreeWidgetItem* place = c.Under(c.TL(), weapons.Of({u" ", rsweapons}));
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoWeapon);
  obj->WeaponType = THoVWeaponTypes(type);
  obj->Amount = c.Number(1, 1);
  AddObjectNode(c, place,
                Caption(ShownWord(c, 1), u" ", ListName(&THoVDialogTextObject::WeaponNames, type)),
                code + 67, obj, true);
}

void AddGoal(TCommandContext& c, THoVObjectType kind, const QString& group, int picture) {
  const int code = c.Number(0, 1);
  const int type = GoalCodeToType(code);
  if (type < 0) {
    c.PassOver(TPassOverWhy::UnknownGoal, code);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.G(), group);
  if (!place) return;
  auto obj = std::make_unique<TGenericMissionObject>(kind);
  obj->GoalStatus = THoVGoalStatusTypes(c.Number(1, 1));
  obj->GoalType = THoVGoalTypes(type);
  obj->PlayerIndex = c.Number(3, 1);
  obj->MessageIndex = c.Number(2, 1);
  obj->Comment = c.C;
  if (!c.NewListEntry(*obj)) return;
  QString caption = TMissionData::GoalStatusText(obj.get()) + QStringLiteral(" ") +
                    ListName(&THoVDialogTextObject::GoalTypeNames, type) + QStringLiteral(" ") +
                    rsofplayer + QStringLiteral(" ") + Num(qint64(obj->PlayerIndex) + 1);
  if (obj->MessageIndex != 0) {
    caption += QStringLiteral(" ") + rsandshowmessage + QStringLiteral(" ") + Num(obj->MessageIndex);
  }
  AddObjectNode(c, place, Caption(caption, WithComment(c.C)), picture, obj.release(), false);
}

void AddGoalOrMessage(TCommandContext& c) {
  if (c.P[0] != "2") {
    AddGoal(c, hvoGoal, rsgoals, 124);
    return;
  }
  QTreeWidgetItem* place = c.Under(c.G(), rsmessages);
  if (!place) return;
  auto obj = std::make_unique<TGenericMissionObject>(hvoSendMessage);
  obj->Comment = c.C;
  obj->MessageIndex = c.Number(2, 1);
  obj->MessageDelay = c.Number(3, 1);
  if (!c.NewListEntry(*obj)) return;
  AddObjectNode(c, place,
                Caption(rsmessage, u" ", ShownWord(c, 2), u" ", rsafter, u" ", ShownWord(c, 3),
                        WithComment(c.C)),
                125, obj.release(), false);
}

// ---------------------------------------------------------------------------
// Value nodes

void CenterScreen(TCommandContext& c) {
  QTreeWidgetItem* node = c.Under(c.GT(), rscenterscreenat);
  if (!node) return;
  node->setText(0, Caption(rscenterscreenat, u" ", XY(c, 0, 1)));
  SetNodePicture(node, 38);
  ReplaceObject(node, hvoCenterScreen, [&](TGenericMissionObject& o) {
    o.X = c.Number(0, 1);
    o.Y = c.Number(1, 1);
  });
}

void AIStartPosition(TCommandContext& c) {
  QTreeWidgetItem* node = c.Under(c.T(), rsaistartposition);
  if (!node) return;
  TGenericMissionObject* obj = ObjectOf(node);
  node->setText(0, Caption(rsaistartposition, Sep(), XY(c, 0, 1)));
  obj->X = c.Number(0, 1);
  obj->Y = c.Number(1, 1);
}

void AINoBuild(TCommandContext& c) {
  QTreeWidgetItem* node = c.Under(c.T(), rsaiautobuild);
  if (!node) return;
  node->setText(0, rsaiautobuild + Sep() + rsnoreal);
  SetNodePicture(node, 128);
  ReplaceObject(node, hvoAINoBuild, [](TGenericMissionObject& o) {
    o.Enabled = true;
    o.AutoBuild = false;
  });
}

// The one-number AI settings of "!SET_AI_CHARACTER".
void AISetting(TCommandContext& c, const QString& label, int picture) {
  QTreeWidgetItem* node = c.Under(c.T(), label);
  if (!node) return;
  if (c.Code == hvoAIMaxTroups) {
    ReplaceObject(node, hvoAIMaxTroups, [&](TGenericMissionObject& o) { o.Amount = c.Number(0, 1); });
  } else {
    ObjectOf(node)->Amount = c.Number(0, 1);
  }
  node->setText(0, Caption(label, Sep(), ShownWord(c, 0)));
  if (picture != NoPicture) SetNodePicture(node, picture);
}

void TroupParam(TCommandContext& c) {
  const int group = AIGroupWord(c, c.P[0]);
  if (group < 0) return;
  QTreeWidgetItem* node = c.Under(c.T(), AIGroupLabel(group));
  if (!node) return;
  node->setText(0, Caption(AIGroupLabel(group), Sep(), ShownWord(c, 2), u" ", rsrows, u", ",
                           ShownWord(c, 1), u" ", rsmen));
  ReplaceObject(node, hvoDefenceFormation, [&](TGenericMissionObject& o) {
    o.AITroopType = THoVAITroupTypes(group);
    o.Amount = c.Number(1, 1);
    o.Rows = c.Number(2, 1);
  });
}

void SetAlliance(TCommandContext& c) {
  QTreeWidgetItem* team = c.T();
  if (!team) {
    c.PassOver(TPassOverWhy::NoTeam, qint64(CurrentTeam) + 1);
    return;
  }
  QTreeWidgetItem* alliances = c.Find(rsalliances, team);
  if (!alliances) {
    c.PassOver();
    return;
  }
  const int other = c.Number(0, 1);
  const QString entryPrefix = QStringLiteral(" ") + TeamPrefix(qint64(other) + 1);
  QTreeWidgetItem* entry = c.Find(entryPrefix, alliances);
  if (!entry) {
    c.PassOver(TPassOverWhy::NoAllianceWith, qint64(other) + 1);
    return;
  }
  // Every entry starts as an enemy; only an alliance changes it.
  if (c.Number(1, 1) != 1) return;
  entry->setText(0, entryPrefix + Sep() + ListName(&THoVDialogTextObject::AllyNames, hvalAllied));
  SetNodePicture(entry, 117);
  ReplaceObject(entry, hvoAlly, [&](TGenericMissionObject& o) {
    o.AllyType = hvalAllied;
    o.PlayerIndex = other;
  });
}

void SetNewRemap(TCommandContext& c) {
  QTreeWidgetItem* node = c.Under(c.T(), rscolor);
  if (!node) return;
  // The eight numbers of its own line: a short line must not take the
  // words of the next one, nor its own comment, where the writer puts the
  // colour's name, nor a command that follows on the line (else every save
  // would add that name once more, or run that command once more).
  QByteArray words;
  bool first = true;
  auto add = [&](QByteArrayView w) {
    if (!first) words.append(' ');
    words.append(w);
    first = false;
  };
  for (const QByteArrayView w : c.P) {
    if (w.isEmpty() || w.contains('\r') || w.startsWith('!')) break;
    const qsizetype comment = w.indexOf("//");
    if (comment >= 0) {
      if (comment > 0) add(w.first(comment));
      break;
    }
    add(w);
  }
  const QString remap = codepage::toText(words);
  const THoVColorTypes colour = RemapToColor(remap);
  QString caption = rscolor + Sep() + ColourName(colour);
  if (colour == hvcUnknown) caption += QStringLiteral(" (") + remap + QStringLiteral(")");
  node->setText(0, caption);
  SetNodePicture(node, 119);
  ReplaceObject(node, hvoTeamColor, [&](TGenericMissionObject& o) {
    o.ColourIndex = colour;
    if (colour == hvcUnknown) o.Remap = remap;
  });
}

void SetMapColor(TCommandContext& c) {
  QTreeWidgetItem* node = c.Under(c.T(), rsminimapcolor);
  if (!node) return;
  const int index = c.Number(0, 1);
  const THoVColorTypes colour = ColorIndexToColor(index);
  QString caption = rsminimapcolor + Sep() + ColourName(colour);
  if (colour == hvcUnknown) caption += QStringLiteral(" (") + c.Word(0) + QStringLiteral(")");
  node->setText(0, caption);
  SetNodePicture(node, 120);
  ReplaceObject(node, hvoMiniMapColor, [&](TGenericMissionObject& o) {
    o.ColourIndex = colour;
    if (colour == hvcUnknown) o.MapColour = index;
  });
}

// ---------------------------------------------------------------------------
// Qualifiers of the last building or troop group of the team and level

// The object of the group's last node; nullptr when the command is passed
// over.
TGenericMissionObject* LastOf(TCommandContext& c, const QString& group, QTreeWidgetItem** node) {
  QTreeWidgetItem* parent = c.Under(c.TL(), group);
  if (!parent) return nullptr;
  // The node cache may still hold the group's last nodes.
  const int count = parent->childCount();
  *node = c.Data.ReaderNodes ? c.Data.ReaderNodes->LastChild(parent)
                             : (count > 0 ? parent->child(count - 1) : nullptr);
  if (!*node) return c.PassOver(group == rsbuildings ? TPassOverWhy::NoBuildingBefore : TPassOverWhy::NoTroopBefore);
  return ObjectOf(*node);
}

// The caption before its first "//", trailing blank kept.
QStringView CutCaption(const QString& caption) {
  const qsizetype slashes = caption.indexOf(QStringLiteral("//"));
  return slashes < 0 ? QStringView(caption) : QStringView(caption).left(slashes);
}

void Qualify(TCommandContext& c) {
  QTreeWidgetItem* node = nullptr;
  TGenericMissionObject* obj =
      LastOf(c, c.Code == hvoBuildingDamage ? rsbuildings : rstroops, &node);
  if (!obj) return;
  // The object's caption up to its comment, then what was added, then the
  // comment again.
  auto show = [&](const auto&... added) {
    const QString old = node->text(0);
    node->setText(0, Caption(CutCaption(old), added..., WithComment(obj->Comment)));
  };
  switch (c.Code) {
    case hvoBuildingDamage:
      obj->Damage = c.Number(0, 1);
      show(u" ", rswithdamage, u" ", ShownWord(c, 0));
      break;
    case hvoMoveTroups:
      obj->Moving = true;
      obj->MoveX = c.Number(0, 1);
      obj->MoveY = c.Number(1, 1);
      obj->MoveDirection = c.Number(2, 1);
      show(rsmovingto, u" ", XY(c, 0, 1));
      break;
    case hvoTroupAttack:
      obj->Attacking = true;
      obj->AttackX = c.Number(0, 1);
      obj->AttackY = c.Number(1, 1);
      show(rsattacking, u" ", XY(c, 0, 1));
      break;
    default:  // hvoTroupFood
      obj->FullCondition = true;
      show(u" ", rsonfullhealth);
      break;
  }
  if (c.Data.ReaderNodes) c.Data.ReaderNodes->CaptionChanged(node);
}

}  // namespace

void CopyAIAttack(TCommandContext& c) {
  const TMissionData& d = c.Data;
  QTreeWidgetItem* place = c.Under(c.T(), rsaiattacks);
  if (!place) return;
  auto* obj = new TGenericMissionObject(hvoAIAttack);
  // Type and target are kept as read, also outside their lists, so that
  // they are written back unchanged.
  obj->AttackType = THoVAIAttackTypes(d.PendingAttackType);
  obj->X = d.PendingAttackX;
  obj->Y = d.PendingAttackY;
  obj->AttackCounter = d.PendingAttackCounter;
  for (std::size_t g = 0; g < obj->TroopAmounts.size(); ++g) {
    obj->TroopAmounts[g] = d.PendingTroopAmounts[g];
  }
  obj->Amount = d.PendingTotalAmount;
  obj->AttackTarget = THoVAIAttackTargetTypes(d.PendingAttackTarget);
  obj->TakeAll = d.PendingTakeAll;
  obj->AttackRange = d.PendingAttackRange;
  if (obj->AttackType == haaForever) obj->AttackCounter = 0;
  if (obj->AttackTarget != haatCustomXY) {
    obj->X = 1;
    obj->Y = 1;
  }
  obj->Comment = c.C;
  AddObjectNode(c, place,
                Caption(rstype, Sep(), ListName(&THoVDialogTextObject::AIAttackTypeNames, obj->AttackType),
                        u" ", rstarget, Sep(),
                        ListName(&THoVDialogTextObject::AIAttackTargetNames, obj->AttackTarget),
                        WithComment(obj->Comment)),
                138, obj, false);
}

bool ReadsThroughNodeCache(THoVObjectType Code) {
  // Each of these finds its nodes through the node cache alone, and adds
  // one node last to a group or changes the caption and object of the
  // group's last node.
  switch (Code) {
    case hvoRoad: case hvoPloughfield: case hvoWineField: case hvoBuilding: case hvoUnit:
    case hvoAnimals: case hvoTroups: case hvoAIDefence: case hvoUnitByStoreHouse: case hvoWare:
    case hvoWareToSecond: case hvoWareToAll: case hvoWeapon: case hvoBuildingDamage:
    case hvoMoveTroups: case hvoTroupAttack: case hvoTroupFood:
      return true;
    default:
      return false;
  }
}

void RunCommandPart(TCommandContext& c) {
  switch (c.Code) {
    case hvoRoad:
      PlaceTile(c, hvoRoad, rsroads, rsroadtitle, 35);
      break;
    case hvoPloughfield:
      PlaceTile(c, hvoPloughfield, rsploughfields, rsploughfieldtitle, 36);
      break;
    case hvoWineField:
      PlaceTile(c, hvoWineField, rswinefields, rswinefieldtitle, 37);
      break;
    case hvoBuilding: SetHouse(c); break;
    case hvoUnit:
    case hvoAnimals: SetUnit(c); break;
    case hvoTroups: SetGroup(c); break;
    case hvoClearUp:
    case hvoClearAll: ClearUp(c); break;
    case hvoAIDefence: SetAIDefence(c); break;

    case hvoUnitByStoreHouse: UnitByStock(c); break;
    case hvoBlockHouse: HouseList(c, hvoBlockHouse, rsblockedbuildings); break;
    case hvoAllowHouse: HouseList(c, hvoAllowHouse, rsallowedbuildings); break;
    case hvoAllowAllBuildings: ReleaseAllHouses(c); break;
    case hvoWare:
    case hvoWareToSecond:
    case hvoWareToAll: AddWare(c, c.Code); break;
    case hvoWeapon: AddWeapon(c); break;
    case hvoGoal:
    case hvoSendMessage: AddGoalOrMessage(c); break;
    case hvoLostGoal: AddGoal(c, hvoLostGoal, rslostgoals, 123); break;

    case hvoCenterScreen: CenterScreen(c); break;
    case hvoAIStartPosition: AIStartPosition(c); break;
    case hvoAINoBuild: AINoBuild(c); break;
    case hvoAIMaxRecruts: AISetting(c, rsaimaxrecruits, 131); break;
    case hvoAIRecrutTimer: AISetting(c, rsairecruittimer, 132); break;
    case hvoAIMaxLabours: AISetting(c, rsaimaxlabours, 133); break;
    case hvoAIMaxSerfs: AISetting(c, rsaiserffactor, 134); break;
    case hvoAITownDefence: AISetting(c, rsaitowndefence, NoPicture); break;
    case hvoAIAggressiveness: AISetting(c, rsaiaggressiveness, NoPicture); break;
    case hvoAIMaxTroups: AISetting(c, rsmaxtroops, 135); break;
    case hvoDefenceFormation: TroupParam(c); break;
    case hvoAlly: SetAlliance(c); break;
    case hvoTeamColor: SetNewRemap(c); break;
    case hvoMiniMapColor: SetMapColor(c); break;

    case hvoBuildingDamage:
    case hvoMoveTroups:
    case hvoTroupAttack:
    case hvoTroupFood: Qualify(c); break;

    case hvoSetMap: SetMap(c); break;
    case hvoMultiplayer: SetMultiplayer(c); break;
    case hvoAllFighting: SetTactic(c); break;
    case hvoMaxTeams: SetMaxPlayer(c); break;
    case hvoCurTeam: SetCurrPlayer(c); break;
    case hvoHumanTeam: SetHumanPlayer(c); break;
    case hvoAITeam: SetAIPlayer(c); break;

    default:  // no part of their own: null, enable player, storehouse, AI attack
      break;
  }
}

}  // namespace missionread
