// The multiplayer layout of a written script: each team inside its
// "!IF VALID_PLAYER" block with its supplies at three levels, then the wares
// for everyone by level and the animals.

#include <QTreeWidget>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "script/umissionwrite.h"

namespace missionwrite {

namespace {

const QByteArray kOneTab = QByteArrayLiteral("\t");
const QByteArray kTwoTabs = QByteArrayLiteral("\t\t");

// The caption of a level node: rsstartingsupplies, then ": ", then Level.
QString LevelCaption(const QString& Level) {
  return rsstartingsupplies + QStringLiteral(": ") + Level;
}

// The thirteen blocks are always written in this fixed order, each from the group found below
// Parent.
void WriteLevelBlocks(TScriptOut& Out, QTreeWidgetItem* Parent, const QByteArray& Indent) {
  for (TBlock block : {TBlock::Revealers, TBlock::BlockedBuildings, TBlock::PreAllowedBuildings,
                       TBlock::Buildings, TBlock::Roads, TBlock::Fields, TBlock::WineFields,
                       TBlock::Units, TBlock::UnitsAtStorehouse, TBlock::Wares,
                       TBlock::WaresToSecond, TBlock::Weapons, TBlock::Troops}) {
    WriteGroupBlock(Out, block, Parent, Indent);
  }
}

// One higher supply level of a team: its condition, its blocks two TABs
// in, and the end of the condition.
void WriteHigherLevel(TScriptOut& Out, QTreeWidgetItem* Team, const char* Condition,
                      const QString& Level) {
  // The label follows each line, so a failure in the blocks names "!IF". Need looks for the level
  // node only below Team.
  Out << kOneTab << "!IF " << Condition;
  Out.CrLf();
  Out.Label("!IF");
  WriteLevelBlocks(Out, Out.Need(LevelCaption(Level), Team), kTwoTabs);
  Out << kOneTab << "!ENDIF";
  Out.CrLf();
  Out.Label("!ENDIF");
}

// Need ends the save if the level is missing. Each child of the level is written as one ware line,
// preceded by Indent.
void WriteWaresToAllLevel(TScriptOut& Out, QTreeWidgetItem* Wares, const QString& Level,
                          const QByteArray& Indent) {
  QTreeWidgetItem* level = Out.Need(LevelCaption(Level), Wares);
  for (int i = 0; i < level->childCount(); ++i) {
    Out << Indent;
    WriteWareToAllLine(Out, *ObjectOf(level->child(i)));
    Out.CrLf();
  }
}

}  // namespace

void WriteMultiplayer(TScriptOut& Out, int TeamCount) {
  Out.Section = QStringLiteral("01: Headers");
  Out << "!SET_MULTIPLAYER";
  Out.CrLf();
  Out.Label("!SET_MULTIPLAYER");
  // The map node is found by its caption followed by ':', and the file name is written between
  // quotes.
  const TGenericMissionObject& map = *ObjectOf(Out.Need(rsmapfile + QLatin1Char(':')));
  Out << "!SET_MAP \"" << map.MapFile << '"';
  Out.CrLf();
  Out.Label("!SET_MAP");
  const TGenericMissionObject& type = *ObjectOf(Out.Need(rsmissiontype + QLatin1Char(':')));
  // The line is written only for hovmMultiplayerAllFighting, but the label is set either way.
  if (type.MissionType == hovmMultiplayerAllFighting) {
    Out << "!SET_TACTIC";
    Out.CrLf();
  }
  Out.Label("!SET_TACTIC");
  Out << "!SET_MAX_PLAYER " << TeamCount;
  Out.CrLf();
  Out.CrLf();
  Out.Label("!SET_MAX_PLAYER");
  Out << "!DISTRIBUTE_MULTIPLAYER_POSITIONS";
  Out.CrLf();
  Out.CrLf();
  Out.Label("!DISTRIBUTE_MULTIPLAYER_POSITIONS");

  // Captions count teams from 1, but the script counts them from 0. For i = 0, the node "Team 1"
  // gives "!SET_CURR_PLAYER 0".
  for (int i = 0; i < TeamCount; ++i) {
    const QString n = QString::number(i + 1);
    Out.Section = QStringLiteral("02: Player ") + n + QStringLiteral(" Headers");
    QTreeWidgetItem* team = Out.Need(rsteam + QLatin1Char(' ') + n);
    Out.CrLf();
    Out << "!SET_CURR_PLAYER " << i << " //" << ObjectOf(team)->Comment;
    Out.CrLf();
    Out.Label("!SET_CURR_PLAYER");
    Out << "!IF VALID_PLAYER";
    Out.CrLf();
    Out.CrLf();
    Out.Label("!IF");

    Out.Section = QStringLiteral("05: Player ") + n + QStringLiteral(" Common Code");
    const TGenericMissionObject& centre = *ObjectOf(Out.Need(rscenterscreenat, team));
    Out << kOneTab << "!CENTER_SCREEN " << centre.X << ' ' << centre.Y;
    Out.CrLf();
    Out.Label("!CENTER_SCREEN");
    // The base level is the team's first level, so a search of the whole
    // team finds its groups.
    WriteLevelBlocks(Out, team, kOneTab);
    WriteHigherLevel(Out, team, "MEDIUM_WARES", rssstroops);
    WriteHigherLevel(Out, team, "MANY_WARES", rssstab);
    Out.CrLf();
    Out << "!ENDIF";
    Out.CrLf();
    Out.Label("!ENDIF");
  }

  // The wares for everyone and the animals are both looked up below the generic node.
  QTreeWidgetItem* generic = Out.Need(rsgeneric);
  QTreeWidgetItem* wares = Out.Need(rswarestoall, generic);
  Out.CrLf();
  Out << "// " << rswarestoall;
  Out.CrLf();
  // The base level of the wares for everyone is written without an indent, and its level caption
  // ends with rsnone.
  WriteWaresToAllLevel(Out, wares, rsnone, QByteArray());
  Out.CrLf();
  // The two higher levels, in order: each pairs its condition with its level caption, as
  // WriteHigherLevel does for a team.
  const struct {
    const char* condition;
    const QString* level;
  } higher[] = {{"MEDIUM_WARES", &rssstroops}, {"MANY_WARES", &rssstab}};
  for (const auto& h : higher) {
    Out << "!IF " << h.condition;
    Out.CrLf();
    Out.Label("!IF");
    WriteWaresToAllLevel(Out, wares, *h.level, kOneTab);
    Out << "!ENDIF";
    Out.CrLf();
    Out.Label("!ENDIF");
    Out.CrLf();
  }

  Out.CrLf();
  Out << "// " << rsanimals;
  Out.CrLf();
  QTreeWidgetItem* animals = Out.Need(rsanimals, generic);
  // Each animal under the generic node is written as one line with no indent.
  for (int i = 0; i < animals->childCount(); ++i) {
    WriteAnimalLine(Out, *ObjectOf(animals->child(i)));
    Out.CrLf();
  }
  Out.CrLf();
}

}  // namespace missionwrite
