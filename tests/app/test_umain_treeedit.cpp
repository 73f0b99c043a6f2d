/*
 * Tests the mission tree's editing operations: which menu items each kind of node gets, what every
 * enabled item does to the tree and to the written script, moves, deletes, duplicates, comments,
 * team changes, and the map pictures left after deletions. The TreeEdit fixture loads a script
 * into MissionData. A test then selects a node, runs a menu position or a TV* operation, and
 * compares tree rows and script lines before and after as multisets, with host.fileHasSaved
 * showing whether the document changed. The map suites vary scene indexing and two picture
 * thresholds, then check that the map matches a fresh load of the written script.
 */
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/umain_treeedit.h"
#include "mission/umap.h"
#include "picturelists.h"
#include "platform/codepage.h"
#include "support/testpictures.h"
#include "script/writer_fixture.h"

namespace {

using namespace treeedit;

// Three single-player teams: a human one with a building, roads and a unit,
// and two computer teams.
const char* const SinglePlayerScript =
    "!SET_MAP \"data\\mission\\sMaps\\vale.map\"\r\n"
    "!SET_MAX_PLAYER 3\r\n"
    "!SET_CURR_PLAYER 0\r\n"
    "!SET_HUMAN_PLAYER 0\r\n"
    "!CENTER_SCREEN 10 10\r\n"
    "!SET_HOUSE 11 10 10 // town hall\r\n"
    "!SET_HOUSE 13 20 20\r\n"
    "!SET_STREET 11 12\r\n"
    "!SET_STREET 12 12\r\n"
    "!SET_UNIT 0 14 14\r\n"
    "!SET_CURR_PLAYER 1\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_HOUSE 13 40 40\r\n"
    "!SET_CURR_PLAYER 2\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_STREET 50 50\r\n";

// The fixture every test here builds on. Each test reloads its mission through Load, so no state
// carries over between cases or loop rounds.
class TreeEdit : public WriterFixture<> {
 protected:
  // The double-click hook stands in for the properties dialog. If the current node still shows
  // NewItemPicture, the node is deleted, the same as when a new item's dialog is cancelled. This
  // is why "Add New" and "Add Item (After)" in PositionCases mark the document changed but leave
  // the rows as they were.
  TreeEdit() {
    // A properties run that the dialog cancels: a new item goes again.
    host.dblClick = [this] {
      QTreeWidgetItem* node = tree()->currentItem();
      if (node && NodePicture(node) == NewItemPicture) TVDeleteNode(tree());
    };
  }

  // Unloads first, so the new mission starts from an empty tree. Busy stays true after the load,
  // so the map is drawn only when a test calls Draw, which clears it.
  void Load(const QByteArray& script) {
    MissionData->UnloadMission(true);
    MissionData->Busy = true;
    MissionData->LoadMission(QString(), script, false);
    // Starts every test as saved, so any operation that marks the document changed shows up as
    // false; the host's recorded calls are cleared for the same reason.
    host.fileHasSaved = true;
    host.calls.clear();
  }
  // With the default of three, the script is used as it stands; other counts only rewrite the
  // !SET_MAX_PLAYER value and, above three, append empty computer teams.
  void LoadSinglePlayer(int teams = 3) {
    QByteArray script = SinglePlayerScript;
    if (teams != 3) {
      // More teams: each further one a computer team with nothing of its own.
      script.replace("!SET_MAX_PLAYER 3", "!SET_MAX_PLAYER " + QByteArray::number(teams));
      // For teams = 5 this appends the blocks for players 3 and 4. Each block is "!SET_CURR_PLAYER
      // n" followed by "!SET_AI_PLAYER", which gives Team 4 and Team 5.
      for (int t = 3; t < teams; ++t) {
        script += "!SET_CURR_PLAYER " + QByteArray::number(t) + "\r\n!SET_AI_PLAYER\r\n";
      }
    }
    Load(script);
  }
  // A multiplayer mission of Teams teams, each with a road.
  void LoadMultiplayer(int teams) {
    // Builds the multiplayer tree directly, writes it as script text and loads that text back. The
    // mission under test is therefore the one read from the written script.
    ResetTree();
    trees::AddMultiplayerGeneric(tree(), "data\\mission\\sMaps\\mp.map");
    for (int t = 0; t < teams; ++t) {
      QTreeWidgetItem* team = trees::AddMultiplayerTeam(tree(), t);
      TGenericMissionObject* road = trees::AddTo(team, rsroads, hvoRoad);
      // Team index t gets its road at (10 + t, 20). Team 2 (t = 1) has the road at 11,20, which
      // the multiplayer deletion test expects to disappear.
      road->X = 10 + t;
      road->Y = 20;
    }
    Load(codepage::toBytes(WriteText()));
  }

  // With no parent the search runs over the top-level nodes; otherwise it runs under the given
  // node.
  QTreeWidgetItem* Find(const QString& prefix, QTreeWidgetItem* parent = nullptr) {
    return TMissionData::FindNode(tree(), prefix, parent);
  }
  // Numbers count from 1, as in the captions: Team(1) is the human team of SinglePlayerScript.
  QTreeWidgetItem* Team(int number) { return Find(TeamCaptionPrefix(number)); }
  // The map redrawn as after an operation.
  void Draw() {
    // Undoes the hold set by Load and asks for a refresh, so RefreshMission redraws the map as it
    // would after a user operation.
    MissionData->Busy = false;
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  }
  void Select(QTreeWidgetItem* node) {
    // A failed ASSERT in this void helper returns only from the helper. The calling test keeps
    // running and will usually fail on a null node soon after.
    ASSERT_NE(node, nullptr);
    tree()->setCurrentItem(node);
  }

  // The tree as (depth, caption, picture) rows.
  std::vector<std::string> Rows() {
    // Walks the tree in preorder and encodes each node as "depth|caption|picture". For example,
    // "0|Team 4 (AI) // |3" is a top-level team showing picture 3.
    std::vector<std::string> rows;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
      int depth = 0;
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
      rows.push_back(std::to_string(depth) + "|" + (*it)->text(0).toStdString() + "|" +
                     std::to_string(NodePicture(*it)));
    }
    return rows;
  }
  // The written script without its empty lines.
  std::vector<std::string> Script() {
    // Empty lines are dropped, so a change that only adds or removes blank lines counts as no
    // change in the line counts of the tables below.
    std::vector<std::string> lines = ScriptLines(WriteText());
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    return lines;
  }
};

// What is in After and not in Before (as multisets), sorted.
std::vector<std::string> Added(std::vector<std::string> Before, std::vector<std::string> After) {
  // std::set_difference needs both ranges sorted, which is why they are passed by value and sorted
  // here. Duplicates count one by one: if After holds a line twice and Before once, one copy is
  // reported.
  std::sort(Before.begin(), Before.end());
  std::sort(After.begin(), After.end());
  std::vector<std::string> out;
  std::set_difference(After.begin(), After.end(), Before.begin(), Before.end(),
                      std::back_inserter(out));
  return out;
}

// The same multiset difference with the roles swapped. Because both helpers ignore order, a pure
// reordering of rows or lines shows as nothing added and nothing removed.
std::vector<std::string> Removed(const std::vector<std::string>& Before,
                                 const std::vector<std::string>& After) {
  return Added(After, Before);
}

// ---------------------------------------------------------------------------
// The menu by node kind

std::string MenuText(const TTreeMenu& menu) {
  // Joins captions with " | " and marks each disabled item " (off)", so a whole prepared menu can
  // be compared as one string.
  std::string out;
  for (const TTreeMenuItem& item : menu) {
    if (!out.empty()) out += " | ";
    out += item.Caption.toStdString() + (item.Enabled ? "" : " (off)");
  }
  return out;
}

struct TKindCase {
  const char* name;
  bool multiplayer;
  const char* node;    // caption prefix
  const char* within;  // caption prefix of a top-level node to search in, or nullptr
  TTreeNodeKind kind;
  const char* menu;
};

// Each expected menu lists eight positions. Position 1 is "Expand/Collapse", "Toggle" or
// "Properties" depending on the node, and later positions change caption with the kind (for
// example "Delete", "Delete All" or "Delete Team").
const TKindCase KindCases[] = {
    {"Generic", false, "Generic", nullptr, TTreeNodeKind::Folder,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New (off) | Delete All (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
    {"single-player team", false, "Team 2", nullptr, TTreeNodeKind::Team,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New Team | Delete Team | "
     "Set as Human | Set comment | Centre Screen on (off)"},
    {"multiplayer team", true, "Team 2", nullptr, TTreeNodeKind::Team,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New Team | Delete Team | "
     "Set as Human (off) | Set comment | Centre Screen on (off)"},
    {"group", false, "Buildings", "Team 1", TTreeNodeKind::Group,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New | Delete All | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
    {"Alliances", false, "Alliances", "Team 1", TTreeNodeKind::Other,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New (off) | Delete All (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
    {"alliance entry", false, " Team 2", "Team 1", TTreeNodeKind::Value,
     "Toggle | Move Up (off) | Move Down (off) | Add Item (After) (off) | Delete (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
    {"AI number setting", false, "AI Max Recruits", "Team 2", TTreeNodeKind::Value,
     "Properties | Move Up (off) | Move Down (off) | Add Item (After) (off) | Delete (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
    {"Centre Screen at", false, "Centre Screen at", "Generic", TTreeNodeKind::Value,
     "Properties | Move Up (off) | Move Down (off) | Add Item (After) (off) | Delete (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on"},
    {"building", false, "School House", "Team 1", TTreeNodeKind::Object,
     "Properties | Move Up | Move Down | Add Item (After) | Delete | Duplicate | Set comment | "
     "Centre Screen on"},
    {"Village", false, " Village", "Team 1", TTreeNodeKind::Other,
     "Expand/Collapse | Move Up (off) | Move Down (off) | Add New (off) | Delete All (off) | "
     "Duplicate (off) | Set comment (off) | Centre Screen on (off)"},
};

TEST_F(TreeEdit, MenuIsPreparedByNodeKind) {
  for (const TKindCase& c : KindCases) {
    SCOPED_TRACE(c.name);
    // The mission is reloaded for each case, because the node found in the previous round belongs
    // to the previous tree.
    if (c.multiplayer) LoadMultiplayer(3); else LoadSinglePlayer();
    QTreeWidgetItem* within = c.within ? Find(c.within) : nullptr;
    QTreeWidgetItem* node = Find(c.node, within);
    ASSERT_NE(node, nullptr);
    Select(node);
    EXPECT_EQ(TreeNodeKind(node), c.kind);
    // PrepareTreeMenu fills in the captions and enabled flags of the fresh menu for the tree's
    // current node.
    TTreeMenu menu = InitialTreeMenu();
    PrepareTreeMenu(tree(), menu);
    EXPECT_EQ(MenuText(menu), c.menu);
  }
}

TEST_F(TreeEdit, EmptyTreeDisablesAllButTheLastPosition) {
  ResetTree();
  TTreeMenu menu = InitialTreeMenu();
  // Position 8 is switched on before preparing; the expectation checks that it stays on with an
  // empty tree while every other position is switched off.
  menu[7].Enabled = true;
  PrepareTreeMenu(tree(), menu);
  EXPECT_EQ(MenuText(menu),
            "Expand/Collapse (off) | Move Up (off) | Move Down (off) | Add New (off) | "
            "Delete All (off) | Duplicate (off) | Set comment (off) | Centre Screen on");
  // The empty function is the comment asker. Centring with no selection must ask for no scroll, so
  // the host's scroll point stays at (-1, -1).
  RunTreeOp(menu[7].Op, tree(), {});  // nothing selected: nothing to centre on
  EXPECT_EQ(host.scroll, QPoint(-1, -1));
}

// Neither the loading node nor a node without an object is a team, and a
// team operation on them changes nothing.
TEST_F(TreeEdit, OnlyTopLevelNodesWithATeamObjectAreTeams) {
  LoadSinglePlayer();
  // Two top-level nodes without an object: one with the loading caption and one captioned like a
  // team. Both must be classed as Other, not Team.
  AddTopLevelNode(tree(), rsloadingwait, NoPicture);
  AddTopLevelNode(tree(), rsteam + " 9", NoPicture);
  const auto before = Rows();
  for (const QString& caption : {rsloadingwait, rsteam + " 9"}) {
    SCOPED_TRACE(caption.toStdString());
    Select(Find(caption));
    EXPECT_EQ(TreeNodeKind(tree()->currentItem()), TTreeNodeKind::Other);
    // Yes is answered in advance, so any refusal comes from the node not being a team and not from
    // a confirmation being turned down.
    prompts.answer(prompts::Yes);
    EXPECT_FALSE(TVDeleteTeamNode(tree()));
    EXPECT_FALSE(TVSetToHumanNode(tree()));
    EXPECT_FALSE(TVAddTeamNode(tree()));
  }
  EXPECT_EQ(Rows(), before);
  EXPECT_TRUE(host.fileHasSaved);
}

// ---------------------------------------------------------------------------
// Every position on every kind of node: what it does to the tree's rows
// and to the written script.

struct TEffect {
  // The counts come from Added and Removed, so they count distinct changed entries as a multiset,
  // not how far anything moved.
  int position;  // 1 .. 8
  int rowsRemoved, rowsAdded;
  const char* rowShown;  // a row the change adds, or ""
  int linesRemoved, linesAdded;
  const char* lineShown;  // a script line the change adds, or ""
  bool modified;
};

struct TPositionCase {
  const char* kindCase;  // name in KindCases
  // Every enabled position of the kind must appear here; the end of EveryPositionOnEveryKindOfNode
  // checks that the enabled set matches the listed positions exactly.
  std::vector<TEffect> effects;  // every enabled position
};

// A building's Move Up (position 2) marks the document changed yet shows no added or removed rows
// or lines, because only the order changes. Move Down (position 3) does nothing on this building,
// since it is last among its siblings. The note in the position 7 captions comes from the asker
// passed to RunTreeOp.
const TPositionCase PositionCases[] = {
    {"Generic", {{1, 0, 0, "", 0, 0, "", false}}},
    {"single-player team",
     {{1, 0, 0, "", 0, 0, "", false},
      // A fourth computer team: its 38 rows and an enemy entry in each older
      // team; its block in the script.
      {4, 0, 41, "0|Team 4 (AI) // |3", 1, 24, "!SET_MAX_PLAYER 4", true},
      // Team 2's 38 rows and the two entries for it go; team 3 takes its
      // number, so its rows match the ones that went.
      {5, 40, 0, "", 25, 1, "!SET_MAX_PLAYER 2", true},
      // Team 1 turns computer and team 2 human: the AI subtree changes team.
      {6, 2, 2, "0|Team 2 (Human) // |2", 1, 1, "!SET_HUMAN_PLAYER 1", true},
      {7, 1, 1, "0|Team 2 (AI) // note|3", 1, 1, "!SET_CURR_PLAYER 1 //note", true}}},
    {"multiplayer team",
     {{1, 0, 0, "", 0, 0, "", false},
      {4, 0, 50, "0|Team 4 //|2", 1, 48, "!SET_MAX_PLAYER 4", true},
      // Team 2's 50 rows and its road; team 3 takes its number.
      {5, 51, 0, "", 49, 1, "!SET_MAX_PLAYER 2", true},
      {7, 1, 1, "0|Team 2 // note|2", 1, 1, "!SET_CURR_PLAYER 1 //note", true}}},
    {"group",
     {{1, 0, 0, "", 0, 0, "", false},
      // The new item's dialog is cancelled.
      {4, 0, 0, "", 0, 0, "", true},
      {5, 2, 0, "", 2, 0, "", true}}},
    {"Alliances", {{1, 0, 0, "", 0, 0, "", false}}},
    {"alliance entry", {{1, 0, 0, "", 0, 0, "", false}}},
    {"AI number setting", {{1, 0, 0, "", 0, 0, "", false}}},
    {"Centre Screen at", {{1, 0, 0, "", 0, 0, "", false}, {8, 0, 0, "", 0, 0, "", false}}},
    {"building",
     {{1, 0, 0, "", 0, 0, "", false},
      {2, 0, 0, "", 0, 0, "", true},
      {3, 0, 0, "", 0, 0, "", false},
      {4, 0, 0, "", 0, 0, "", true},
      {5, 1, 0, "", 1, 0, "", true},
      {6, 0, 1, "3|School House at 20,20 // |19", 0, 1, "!SET_HOUSE 13 20 20 //", true},
      {7, 1, 1, "3|School House at 20,20 // note|19", 1, 1, "!SET_HOUSE 13 20 20 //note", true},
      {8, 0, 0, "", 0, 0, "", false}}},
    {"Village", {{1, 0, 0, "", 0, 0, "", false}}},
};

// Each table entry is joined to its KindCases entry by name, so a misspelt kindCase stops the test
// at the ASSERT below.
TEST_F(TreeEdit, EveryPositionOnEveryKindOfNode) {
  for (const TPositionCase& pc : PositionCases) {
    const TKindCase* c = std::find_if(std::begin(KindCases), std::end(KindCases),
                                      [&](const TKindCase& k) { return k.name == std::string(pc.kindCase); });
    ASSERT_NE(c, std::end(KindCases));
    std::vector<int> enabled;
    for (const TEffect& e : pc.effects) {
      SCOPED_TRACE(std::string(c->name) + ", position " + std::to_string(e.position));
      // Reloaded for each position, so every operation starts from the same mission and its
      // effects do not add up.
      if (c->multiplayer) LoadMultiplayer(3); else LoadSinglePlayer();
      QTreeWidgetItem* within = c->within ? Find(c->within) : nullptr;
      Select(Find(c->node, within));
      TTreeMenu menu = InitialTreeMenu();
      PrepareTreeMenu(tree(), menu);
      const TTreeMenuItem& item = menu[std::size_t(e.position - 1)];
      ASSERT_TRUE(item.Enabled);
      const auto rows = Rows();
      const auto script = Script();
      // Confirmations such as "delete all" or "delete team" are answered Yes, so the operation
      // goes through.
      prompts.answer(prompts::Yes);
      // Every comment request of the operation receives "note", which is where the "//note" lines
      // and "// note" captions in PositionCases come from.
      RunTreeOp(item.Op, tree(), [](const QString&, const QString&, const QString&) {
        return QStringLiteral("note");
      });
      const auto rowsAfter = Rows();
      const auto scriptAfter = Script();
      EXPECT_EQ(int(Removed(rows, rowsAfter).size()), e.rowsRemoved);
      EXPECT_EQ(int(Added(rows, rowsAfter).size()), e.rowsAdded);
      if (*e.rowShown) {
        const auto added = Added(rows, rowsAfter);
        EXPECT_NE(std::find(added.begin(), added.end(), e.rowShown), added.end())
            << e.rowShown;
      }
      EXPECT_EQ(int(Removed(script, scriptAfter).size()), e.linesRemoved);
      EXPECT_EQ(int(Added(script, scriptAfter).size()), e.linesAdded);
      if (*e.lineShown) {
        const auto added = Added(script, scriptAfter);
        EXPECT_NE(std::find(added.begin(), added.end(), e.lineShown), added.end())
            << e.lineShown;
      }
      // The document must count as changed exactly when the table marks the effect as modified.
      EXPECT_EQ(host.fileHasSaved, !e.modified);
      enabled.push_back(e.position);
    }
    // The table names every enabled position of the kind.
    if (c->multiplayer) LoadMultiplayer(3); else LoadSinglePlayer();
    Select(Find(c->node, c->within ? Find(c->within) : nullptr));
    TTreeMenu menu = InitialTreeMenu();
    PrepareTreeMenu(tree(), menu);
    // Positions listed in the table must be enabled and all others disabled, which catches a
    // position that is enabled but untested.
    for (int p = 1; p <= TreeMenuPositions; ++p) {
      EXPECT_EQ(menu[std::size_t(p - 1)].Enabled,
                std::find(enabled.begin(), enabled.end(), p) != enabled.end())
          << c->name << ", position " << p;
    }
  }
}

// ---------------------------------------------------------------------------
// Moving, deleting, duplicating, comments

// The captions of a node's children.
QStringList Children(QTreeWidgetItem* node) {
  // The captions of the direct children only, in their order under the node.
  QStringList out;
  for (int i = 0; i < node->childCount(); ++i) out << node->child(i)->text(0);
  return out;
}

// Four roads under one group. The cases run in sequence, each starting from the order the previous
// one left.
TEST_F(TreeEdit, MovesKeepANodeAmongItsSiblings) {
  Load("!SET_MAP \"m.map\"\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
       "!SET_STREET 1 1\r\n!SET_STREET 2 2\r\n!SET_STREET 3 3\r\n!SET_STREET 4 4\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n");
  QTreeWidgetItem* roads = Find(rsroads, Team(1));
  ASSERT_EQ(roads->childCount(), 4);
  // Worked example: from 1,2,3,4, moving "Road at 3,3" down gives 1,2,4,3. A move past either end
  // returns false and changes nothing.
  const struct {
    const char* node;
    bool down;
    bool moved;
    QStringList order;
  } cases[] = {
      {"Road at 1,1", false, false, {"Road at 1,1", "Road at 2,2", "Road at 3,3", "Road at 4,4"}},
      {"Road at 4,4", true, false, {"Road at 1,1", "Road at 2,2", "Road at 3,3", "Road at 4,4"}},
      {"Road at 3,3", true, true, {"Road at 1,1", "Road at 2,2", "Road at 4,4", "Road at 3,3"}},
      {"Road at 2,2", true, true, {"Road at 1,1", "Road at 4,4", "Road at 2,2", "Road at 3,3"}},
      {"Road at 1,1", true, true, {"Road at 4,4", "Road at 1,1", "Road at 2,2", "Road at 3,3"}},
      {"Road at 3,3", false, true, {"Road at 4,4", "Road at 1,1", "Road at 3,3", "Road at 2,2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.node) + (c.down ? " down" : " up"));
    // Reset for each case, so a case that does not move must leave the document unchanged.
    host.fileHasSaved = true;
    QTreeWidgetItem* node = Find(c.node, roads);
    Select(node);
    EXPECT_EQ(c.down ? TVNodeMoveDown(tree()) : TVNodeMoveUp(tree()), c.moved);
    EXPECT_EQ(Children(roads), c.order);
    EXPECT_EQ(tree()->currentItem(), node);
    EXPECT_EQ(host.fileHasSaved, !c.moved);
  }
  // The script follows the tree's order.
  const QString script = WriteText();
  // The four positions must rise strictly in this order, which is the final order of the tree
  // after all six cases.
  const qsizetype at[] = {script.indexOf("!SET_STREET 4 4"), script.indexOf("!SET_STREET 1 1"),
                          script.indexOf("!SET_STREET 3 3"), script.indexOf("!SET_STREET 2 2")};
  EXPECT_TRUE(at[0] >= 0 && at[0] < at[1] && at[1] < at[2] && at[2] < at[3]) << script.toStdString();
}

TEST_F(TreeEdit, DeletingANodeFreesEverythingBelowItFirst) {
  LoadSinglePlayer();
  // Drawn once, so that the house has its pictures; then held still again.
  Draw();
  MissionData->Busy = true;
  QTreeWidgetItem* village = Find(" " + rsvillage, Team(1));
  QTreeWidgetItem* house = Find("School House", village);
  // Kept outside the object, so the test can see the picture freed once the object goes.
  TMapImageRef picture = NodeData(house)->Image;
  ASSERT_FALSE(picture.isNull());
  // The house is selected on the map before its village is deleted. Deleting the parent must clear
  // a selection held by an object below it.
  MissionData->SelectObject(NodeData(house));
  Select(village);
  EXPECT_TRUE(TVDeleteNode(tree()));
  EXPECT_TRUE(picture.isNull());
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_EQ(Find(" " + rsvillage, Team(1)), nullptr);
  EXPECT_EQ(tree()->currentItem(), Team(1));
  EXPECT_FALSE(host.fileHasSaved);
}

// A No answer keeps the children and leaves the document unchanged. A Yes empties the group but
// keeps the group node itself; both attempts ask the same question.
TEST_F(TreeEdit, DeleteAllAsksAndKeepsTheGroup) {
  LoadSinglePlayer();
  QTreeWidgetItem* buildings = Find(rsbuildings, Team(1));
  Select(buildings);
  prompts.answer(prompts::No);
  EXPECT_FALSE(TVDeleteAllNode(tree()));
  EXPECT_EQ(buildings->childCount(), 2);
  EXPECT_TRUE(host.fileHasSaved);
  prompts.answer(prompts::Yes);
  EXPECT_TRUE(TVDeleteAllNode(tree()));
  EXPECT_EQ(buildings->childCount(), 0);
  EXPECT_EQ(Find(rsbuildings, Team(1)), buildings);
  EXPECT_EQ(prompts.messages(), QStringList({rssuredeleteallitems, rssuredeleteallitems}));
}

// One troop group with a food command; the duplicate must repeat both of its lines.
TEST_F(TreeEdit, DuplicateCopiesEveryValueAboveTheSource) {
  Load("!SET_MAP \"m.map\"\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
       "!SET_GROUP 14 16 16 4 3 9 // guards\r\n!SET_GROUP_FOOD\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n");
  QTreeWidgetItem* troops = Find(rstroops, Team(1));
  ASSERT_EQ(troops->childCount(), 1);
  QTreeWidgetItem* source = troops->child(0);
  Select(source);
  const auto before = Script();
  ASSERT_TRUE(TVDuplicateNode(tree()));
  ASSERT_EQ(troops->childCount(), 2);
  // The copy is inserted in front of the source, at index 0, while the source stays current.
  QTreeWidgetItem* copy = troops->child(0);
  EXPECT_EQ(troops->child(1), source);
  EXPECT_EQ(tree()->currentItem(), source);
  EXPECT_EQ(copy->text(0), source->text(0));
  EXPECT_EQ(NodePicture(copy), NodePicture(source));
  const TGenericMissionObject* c = NodeData(copy);
  EXPECT_NE(c, NodeData(source));
  EXPECT_FALSE(c->Confirmed);
  // Each has pictures of its own once the map is drawn.
  Draw();
  EXPECT_FALSE(NodeData(source)->Image.isNull());
  EXPECT_NE(c->Image, NodeData(source)->Image);
  EXPECT_FALSE(c->Image.isNull());
  // The copy writes the same commands as its source.
  const auto added = Added(before, Script());
  // Two lines are added, the !SET_GROUP and !SET_GROUP_FOOD of the copy, and each must already
  // appear in the original script.
  ASSERT_EQ(added.size(), 2u) << ::testing::PrintToString(added);
  for (const std::string& line : added) {
    EXPECT_NE(std::find(before.begin(), before.end(), line), before.end()) << line;
  }
  // Deleting the source leaves the copy.
  TVDeleteNode(tree());
  ASSERT_EQ(troops->childCount(), 1);
  EXPECT_EQ(troops->child(0), copy);
  EXPECT_EQ(Script(), before);
}

TEST_F(TreeEdit, SetCommentReplacesWhatFollowsTheSlashes) {
  LoadSinglePlayer();
  QTreeWidgetItem* house = Find("Storehouse", Team(1));
  QTreeWidgetItem* alliance = Find(" Team 2", Team(1));
  // The alliance entry gets a comment first, to show that Set comment replaces the old text rather
  // than appending to it.
  NodeData(alliance)->Comment = "kept";
  // The captions differ in spacing: the alliance entry shows "//" right after "Enemies", while the
  // team and the building put a space before it.
  const struct {
    QTreeWidgetItem* node;
    const char* caption;
  } cases[] = {
      {Team(1), "Team 1 (Human) // new words"},
      {house, "Storehouse at 10,10 // new words"},
      {alliance, " Team 2: Enemies// new words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Select(c.node);
    host.fileHasSaved = true;
    QString asked;
    EXPECT_TRUE(TVSetComment(tree(), [&](const QString& title, const QString& prompt,
                                         const QString& current) {
      EXPECT_EQ(title, "Set comment");
      EXPECT_EQ(prompt, "Please enter the comment for this item");
      asked = current;
      return QStringLiteral("new words");
    }));
    EXPECT_EQ(c.node->text(0), c.caption);
    EXPECT_EQ(NodeData(c.node)->Comment, "new words");
    EXPECT_FALSE(host.fileHasSaved);
  }
  const auto script = Script();
  // In the script the comment follows "//" with no space.
  EXPECT_NE(std::find(script.begin(), script.end(), "!SET_HOUSE 11 10 10 //new words"),
            script.end());
}

// ---------------------------------------------------------------------------
// Teams

QStringList TopLevel(QTreeWidget* tree) {
  QStringList out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
  return out;
}

// The alliance entries of a team: caption and the team they name.
QStringList Alliances(QTreeWidgetItem* team) {
  // Assumes the team has an Alliances group. Each entry is shown as its caption followed by the
  // zero-based PlayerIndex it names.
  QStringList out;
  QTreeWidgetItem* group = TMissionData::FindNode(team->treeWidget(), rsalliances, team);
  for (int i = 0; i < group->childCount(); ++i) {
    out << group->child(i)->text(0) + " = " +
               QString::number(NodeData(group->child(i))->PlayerIndex);
  }
  return out;
}

TEST_F(TreeEdit, DeletingTeamTwoOfFourRenumbersTheRest) {
  LoadSinglePlayer(4);
  // The comment carries the team number too, and follows it.
  Find(TeamCaptionPrefix(3))->setText(0, "Team 3 (AI) // team 3");
  Select(Team(2));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVDeleteTeamNode(tree()));
  EXPECT_EQ(prompts.messages(), QStringList({rsaresuredeleteteam}));
  EXPECT_EQ(TopLevel(tree()),
            QStringList({"Generic", "Team 1 (Human) // ", "Team 2 (AI) // team 2", "Team 3 (AI) // "}));
  // After renumbering, team n carries PlayerIndex n - 1. The alliance entries follow, so no team
  // still names the deleted one.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(NodeData(Team(n))->PlayerIndex, n - 1);
  EXPECT_EQ(Alliances(Team(1)), QStringList({" Team 2: Enemies = 1", " Team 3: Enemies = 2"}));
  EXPECT_EQ(Alliances(Team(2)), QStringList({" Team 1: Enemies = 0", " Team 3: Enemies = 2"}));
  EXPECT_EQ(Alliances(Team(3)), QStringList({" Team 1: Enemies = 0", " Team 2: Enemies = 1"}));
  EXPECT_EQ(tree()->currentItem(), Find(rsgeneric));
  // The road of the former team 3 is now team 2's.
  EXPECT_NE(Find("Road at 50,50", Team(2)), nullptr);
  EXPECT_FALSE(host.fileHasSaved);
}

TEST_F(TreeEdit, DeletingAMultiplayerTeamRenumbersTheRest) {
  LoadMultiplayer(4);
  Select(Team(2));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVDeleteTeamNode(tree()));
  EXPECT_EQ(TopLevel(tree()), QStringList({"Generic", "Team 1 //", "Team 2 //", "Team 3 //"}));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(NodeData(Team(n))->PlayerIndex, n - 1);
  // Roads at 12,20 and 13,20 belonged to teams 3 and 4 and move down one team number; team 2's
  // road at 11,20 is gone from the whole tree.
  EXPECT_NE(Find("Road at 12,20", Team(2)), nullptr);
  EXPECT_NE(Find("Road at 13,20", Team(3)), nullptr);
  EXPECT_EQ(Find("Road at 11,20"), nullptr);
}

// The captions below Generic's goal, lost goal and message groups, and the
// script's lines of those commands.
QStringList GoalCaptions(QTreeWidget* tree) {
  // Lists caption and PlayerIndex for the children of the three Generic groups. A group that is
  // missing adds nothing.
  QStringList out;
  for (const QString* group : {&rsgoals, &rslostgoals, &rsmessages}) {
    const QTreeWidgetItem* node = TMissionData::FindNode(tree, *group, TMissionData::FindNode(tree, rsgeneric));
    for (int i = 0; node && i < node->childCount(); ++i) {
      out << node->child(i)->text(0) + " = " + QString::number(NodeData(node->child(i))->PlayerIndex);
    }
  }
  return out;
}

std::vector<std::string> GoalLines(const std::vector<std::string>& script) {
  std::vector<std::string> out;
  for (const std::string& line : script) {
    // rfind(prefix, 0) == 0 is a starts-with test. "!ADD_LOST_GOAL" does not start with
    // "!ADD_GOAL", so no line is counted twice. The message command is also written as !ADD_GOAL
    // and is counted.
    if (line.rfind("!ADD_GOAL", 0) == 0 || line.rfind("!ADD_LOST_GOAL", 0) == 0) out.push_back(line);
  }
  return out;
}

// A goal and a lost goal of the human team 1 name one player of four; team
// 2 goes. A message's fourth number is its delay, not a player.
TEST_F(TreeEdit, DeletingATeamTakesItsGoalsAndMovesTheLaterTeamsGoalsDown) {
  const struct {
    const char* name;
    bool multiplayer;
    int named;  // the player the goals name, from 1
    int after;  // the player they name afterwards; 0: they went with the team
  } cases[] = {
      {"an earlier team", false, 1, 1},
      {"the deleted team", false, 2, 0},
      {"a later team", false, 3, 2},
      {"the last team", false, 4, 3},
      {"no team", false, 9, 9},
      // A multiplayer mission holds no goals: its teams go as before.
      {"multiplayer", true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.multiplayer) {
      LoadMultiplayer(4);
    } else {
      QByteArray script = SinglePlayerScript;
      script.replace("!SET_MAX_PLAYER 3", "!SET_MAX_PLAYER 4");
      // Goals name players from 0 in the script. For example, named = 3 writes index 2, and after
      // team 2 goes the expected line uses index 1.
      const QByteArray index = QByteArray::number(c.named - 1);
      script.replace("!CENTER_SCREEN 10 10\r\n", "!CENTER_SCREEN 10 10\r\n!ADD_GOAL 4 1 0 " + index +
                                                     " //rival\r\n!ADD_LOST_GOAL 3 0 0 " + index +
                                                     " //keep\r\n!ADD_GOAL 2 0 5 3 //note\r\n");
      script += "!SET_CURR_PLAYER 3\r\n!SET_AI_PLAYER\r\n";
      Load(script);
    }
    const QString named = "of player " + QString::number(c.named);
    const QString after = "of player " + QString::number(c.after);
    // Worked example: after = 2 gives "of player 2" and index 1. When after is 0 the index "-1" is
    // never used, because the goal lines are expected only when after is not 0.
    const QString index = QString::number(c.after - 1);
    QStringList captions;
    std::vector<std::string> lines;
    if (!c.multiplayer) {
      ASSERT_EQ(GoalCaptions(tree()),
                QStringList({"Destroy all troops " + named + " // rival = " + QString::number(c.named - 1),
                             "Retain important buildings " + named + " // keep = " + QString::number(c.named - 1),
                             "Message 5 after 3 // note = 0"}));
      if (c.after != 0) {
        captions << "Destroy all troops " + after + " // rival = " + index
                 << "Retain important buildings " + after + " // keep = " + index;
        lines.push_back(("!ADD_GOAL 4 1 0 " + index + " //rival").toStdString());
        lines.push_back(("!ADD_LOST_GOAL 3 0 0 " + index + " //keep").toStdString());
      }
      captions << "Message 5 after 3 // note = 0";
      lines.push_back("!ADD_GOAL 2 0 5 3 //note");
    }
    prompts.clear();
    Select(Team(2));
    prompts.answer(prompts::Yes);
    ASSERT_TRUE(TVDeleteTeamNode(tree()));
    // The question grows by a second paragraph naming team 2 only when goals would go with the
    // team.
    EXPECT_EQ(prompts.messages(),
              QStringList({c.after == 0 && !c.multiplayer
                               ? rsaresuredeleteteam + "\n\n" + rsdeleteteamgoals.arg(2)
                               : rsaresuredeleteteam}));
    EXPECT_EQ(GoalCaptions(tree()), captions);
    const std::vector<std::string> script = Script();
    EXPECT_EQ(GoalLines(script), lines);
    // The saved mission reads back as the tree stands.
    Load(codepage::toBytes(WriteText()));
    EXPECT_EQ(GoalCaptions(tree()), captions);
  }
}

TEST_F(TreeEdit, DeleteTeamRefusals) {
  const struct {
    const char* name;
    int teams;
    int team;
    int answer;
    QString message;
  } cases[] = {
      {"two teams", 2, 2, prompts::Yes, rscannotseclast},
      {"the human team", 3, 1, prompts::Yes, rscannotonlyhuman},
      {"answered No", 3, 2, prompts::No, rsaresuredeleteteam},
  };
  // Each refusal shows exactly one message and leaves both the rows and the saved state as they
  // were.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSinglePlayer(c.teams);
    prompts.clear();
    const auto before = Rows();
    Select(Team(c.team));
    prompts.answer(c.answer);
    EXPECT_FALSE(TVDeleteTeamNode(tree()));
    EXPECT_EQ(prompts.messages(), QStringList({c.message}));
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(host.fileHasSaved);
  }
}

TEST_F(TreeEdit, AddingATeamToThreeMakesItAnEnemyOfEach) {
  LoadSinglePlayer(3);
  Select(Team(2));
  ASSERT_TRUE(TVAddTeamNode(tree()));
  // The new team gets the next number whichever team was current; here Team 2 was selected and the
  // new one is Team 4.
  QTreeWidgetItem* added = Team(4);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->text(0), "Team 4 (AI) // ");
  // Picture 3 is the one computer teams show in these tests, and 2 the one human teams show.
  EXPECT_EQ(NodePicture(added), 3);
  EXPECT_EQ(NodeData(added)->TeamType, httAI);
  EXPECT_EQ(NodeData(added)->PlayerIndex, 3);
  EXPECT_NE(Find(rsai, added), nullptr);
  EXPECT_EQ(Alliances(added), QStringList({" Team 1: Enemies = 0", " Team 2: Enemies = 1",
                                           " Team 3: Enemies = 2"}));
  for (int n = 1; n <= 3; ++n) {
    // Each older team gains its entry for the new team at the end of its alliance list.
    EXPECT_EQ(Alliances(Team(n)).last(), " Team 4: Enemies = 3");
  }
  EXPECT_FALSE(host.fileHasSaved);
}

TEST_F(TreeEdit, TeamLimits) {
  const struct {
    const char* name;
    bool multiplayer;
    int teams;
    QString message;
    bool modified;  // a refused multiplayer team still marks the document
  } cases[] = {
      {"ninth team", false, 8, rseightmax, false},
      {"seventh multiplayer team", true, 6, rssixmax, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The loaded count is already at the limit: 8 single-player teams or 6 multiplayer teams, so
    // one more is refused.
    if (c.multiplayer) LoadMultiplayer(c.teams); else LoadSinglePlayer(c.teams);
    prompts.clear();
    ASSERT_EQ(MissionData->CountTeamNodes(), c.teams);
    const auto before = Rows();
    Select(Team(1));
    EXPECT_FALSE(TVAddTeamNode(tree()));
    EXPECT_EQ(prompts.messages(), QStringList({c.message}));
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(host.fileHasSaved, !c.modified);
  }
}

// Making team 3 human turns team 1 into a computer team. Team 3 loses its AI node, and team 1 gets
// the AI subtree with its auto-build node.
TEST_F(TreeEdit, SetAsHumanSwapsTheAISubtree) {
  LoadSinglePlayer(3);
  Select(Team(3));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVSetToHumanNode(tree()));
  EXPECT_EQ(TopLevel(tree()), QStringList({"Generic", "Team 1 (AI) // ", "Team 2 (AI) // ",
                                           "Team 3 (Human) // "}));
  EXPECT_EQ(NodeData(Team(1))->TeamType, httAI);
  EXPECT_EQ(NodeData(Team(3))->TeamType, httHuman);
  EXPECT_EQ(NodePicture(Team(1)), 3);
  EXPECT_EQ(NodePicture(Team(3)), 2);
  EXPECT_EQ(Find(rsai, Team(3)), nullptr);
  EXPECT_NE(Find(rsaiautobuild, Team(1)), nullptr);
  // And back.
  Select(Team(1));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVSetToHumanNode(tree()));
  EXPECT_EQ(TopLevel(tree()), QStringList({"Generic", "Team 1 (Human) // ", "Team 2 (AI) // ",
                                           "Team 3 (AI) // "}));
  EXPECT_EQ(Find(rsai, Team(1)), nullptr);
  EXPECT_NE(Find(rsai, Team(3)), nullptr);
  // Already human: told so, nothing changes.
  const auto rows = Rows();
  prompts.clear();
  host.fileHasSaved = true;
  prompts.answer(prompts::Yes);
  EXPECT_FALSE(TVSetToHumanNode(tree()));
  EXPECT_EQ(prompts.messages(), QStringList({rschanginghuman, rsthatteamhuman}));
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(host.fileHasSaved);
}

// A computer team whose AI subtree is gone, and a human team that already
// has one: the change neither fails nor gives a team two AI subtrees.
TEST_F(TreeEdit, SetAsHumanWithMissingOrExistingAISubtrees) {
  LoadSinglePlayer(3);
  // Deleting a QTreeWidgetItem removes it from its tree, so team 2 is left as a computer team
  // without an AI subtree.
  delete Find(rsai, Team(2));
  // The human team already carries an AI subtree.
  CurrentTeam = 0;
  MissionData->AddAINodes();
  Select(Team(2));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVSetToHumanNode(tree()));
  EXPECT_EQ(Team(2)->text(0), "Team 2 (Human) // ");
  int aiNodes = 0;
  // After the swap team 1 is a computer team and must hold exactly one AI node, not one it had
  // plus one added.
  for (int i = 0; i < Team(1)->childCount(); ++i) aiNodes += Team(1)->child(i)->text(0) == rsai;
  EXPECT_EQ(aiNodes, 1);
  EXPECT_EQ(Team(1)->text(0), "Team 1 (AI) // ");
}

// ---------------------------------------------------------------------------
// The map after a team is deleted

// Four teams with pictures on the same tiles, so that what covers what
// depends on the stacking of several teams' pictures.
const char* const OverlappingScript =
    "!SET_MAP \"data\\mission\\sMaps\\vale.map\"\r\n"
    "!SET_MAX_PLAYER 4\r\n"
    "!SET_CURR_PLAYER 0\r\n"
    "!SET_HUMAN_PLAYER 0\r\n"
    "!SET_HOUSE 11 10 10\r\n"
    "!SET_STREET 12 12\r\n"
    "!SET_UNIT 0 14 14\r\n"
    "!SET_CURR_PLAYER 1\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_HOUSE 13 11 10\r\n"
    "!SET_UNIT 1 14 14\r\n"
    "!SET_STREET 13 12\r\n"
    "!SET_CURR_PLAYER 2\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_HOUSE 13 10 11\r\n"
    "!SET_UNIT 2 14 14\r\n"
    "!SET_STREET 12 13\r\n"
    "!SET_CURR_PLAYER 3\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_UNIT 3 14 14\r\n"
    "!SET_STREET 14 12\r\n";

// The map as the user sees it: every shown picture, bottom first, with its
// place, size and picture, and the picture found on top at each of them.
std::string PictureRow(const QGraphicsItem* item) {
  // Position and size are cut to whole numbers. The source image's cache key is added only for
  // TMapImage items that have one, so two rows match only when they show the same image.
  const auto* picture = dynamic_cast<const TMapImage*>(item);
  const QRectF box = item->sceneBoundingRect();
  std::string row = std::to_string(int(box.x())) + "," + std::to_string(int(box.y())) + " " +
                    std::to_string(int(box.width())) + "x" + std::to_string(int(box.height()));
  if (picture && picture->SourceImage()) row += " #" + std::to_string(picture->SourceImage()->cacheKey());
  return row + " " + item->toolTip().toStdString();
}

std::vector<std::string> ShownMap(QGraphicsScene& scene) {
  std::vector<std::string> rows;
  // The rectangle is widened by one on each side, so items lying on the edge of the bounding
  // rectangle are included. Items come bottom first.
  const QList<QGraphicsItem*> items = scene.items(scene.itemsBoundingRect().adjusted(-1, -1, 1, 1),
                                                   Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
  for (QGraphicsItem* item : items) {
    const QRectF box = item->sceneBoundingRect();
    std::string row = PictureRow(item);
    // The topmost item at the picture's centre. The row ends in "under 1" when the picture itself
    // is on top there, and "under 0" when something covers it.
    const QList<QGraphicsItem*> top = scene.items(box.center(), Qt::IntersectsItemShape, Qt::DescendingOrder);
    if (!top.isEmpty()) row += " under " + std::to_string(top.first() == item);
    rows.push_back(row);
  }
  return rows;
}

struct TDeleteMapCase {
  const char* name;
  bool indexed;
  bool together;
};

class DeleteTeamMap : public TreeEdit, public ::testing::WithParamInterface<TDeleteMapCase> {};

TEST_P(DeleteTeamMap, ShowsWhatAFreshLoadOfTheResultShows) {
  const TDeleteMapCase& c = GetParam();
  // Together cases set 1 and the others 100000; the previous value returns when the test ends.
  QScopedValueRollback<qsizetype> together(MapPicturesFreedTogether, c.together ? 1 : 100000);
  Load(OverlappingScript);
  Draw();
  QGraphicsScene& scene = *host.MapScene();
  SetMapSceneIndexed(&scene, c.indexed);
  (void)scene.items(QPointF());
  std::vector<TMapImageRef> teamPictures;
  // The iterator would run on past Team 2's subtree. The condition stops it at the first later
  // node that has no parent, which is the next top-level node.
  for (QTreeWidgetItemIterator it(Team(2)); *it && (*it == Team(2) || (*it)->parent()); ++it) {
    if (const TGenericMissionObject* obj = NodeData(*it)) {
      for (TMapImage* picture : {obj->Image.data(), obj->DamageImage.data(), obj->TeamMarker.data()}) {
        if (picture) teamPictures.emplace_back(picture);
      }
    }
  }
  // At least six pictures must be recorded, so the comparison covers more than one or two objects.
  ASSERT_GE(teamPictures.size(), 6u);
  Select(Team(2));
  prompts.answer(prompts::Yes);
  ASSERT_TRUE(TVDeleteTeamNode(tree()));
  for (const TMapImageRef& picture : teamPictures) EXPECT_TRUE(picture.isNull());
  const std::vector<std::string> afterDelete = ShownMap(scene);
  const int itemsAfterDelete = int(scene.items().size());

  // The deleted team's result is written, reloaded and drawn. The scene must then show the same
  // rows and hold the same number of items as right after the deletion.
  Load(codepage::toBytes(WriteText()));
  Draw();
  EXPECT_EQ(afterDelete, ShownMap(scene));
  EXPECT_EQ(itemsAfterDelete, int(scene.items().size()));
}

// Every combination of an indexed or unindexed scene with pictures freed one by one or together.
// The names come from the name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTeamMap,
    ::testing::Values(TDeleteMapCase{"OneByOneWithoutIndex", false, false},
                      TDeleteMapCase{"TogetherWithoutIndex", false, true},
                      TDeleteMapCase{"OneByOneIndexed", true, false},
                      TDeleteMapCase{"TogetherIndexed", true, true}),
    [](const ::testing::TestParamInfo<TDeleteMapCase>& testCase) { return std::string(testCase.param.name); });

// ---------------------------------------------------------------------------
// Pictures of deleted objects left hidden on a large map

// What the map's scene and the mission find at each point, top first: the
// scene answers the pointer, tooltips and paints; the mission its clicks.
std::vector<std::string> AtPoints(QGraphicsScene& scene, const std::vector<QPoint>& tiles) {
  std::vector<std::string> rows;
  for (const QPoint& tile : tiles) {
    // The point is the centre of the tile in scene units. For example, tile (2, 3) maps to 2.5 and
    // 3.5 tile sizes.
    const QPointF point((tile.x() + 0.5) * TMapData::TileSize, (tile.y() + 0.5) * TMapData::TileSize);
    std::string row = std::to_string(tile.x()) + "," + std::to_string(tile.y()) + ":";
    for (QGraphicsItem* item : scene.items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
      row += " [" + PictureRow(item) + "]";
    }
    // The second half of the row is what the mission reports for a click on the tile: the caption
    // of the object's node, or "-".
    const TGenericMissionObject* obj = MissionData->ObjectAtTile(tile.x(), tile.y());
    row += " object " + (obj && obj->Node ? obj->Node->text(0).toStdString() : std::string("-"));
    rows.push_back(row);
  }
  return rows;
}

struct THiddenCase {
  const char* name;
  qsizetype hiddenFrom;  // how many pictures a map holds for freed ones to wait hidden
  bool together;         // the pictures that go at last go all together
  int teamsDeleted;      // team 2, so many times
  bool buildingDeleted;  // the first building of team 1
  bool hiddenLeft;       // pictures still wait hidden after the deletions
};

class HiddenPictures : public TreeEdit, public ::testing::WithParamInterface<THiddenCase> {
 protected:
  // Every object of the node and below it.
  static void ObjectsBelow(const QTreeWidgetItem* node, std::vector<TGenericMissionObject*>& objects) {
    // Preorder: the node's own object first, then each child's subtree.
    if (TGenericMissionObject* obj = NodeData(node)) objects.push_back(obj);
    for (int i = 0; i < node->childCount(); ++i) ObjectsBelow(node->child(i), objects);
  }
  // The pictures and tiles of the objects about to be deleted.
  void Note(const QTreeWidgetItem* node) {
    std::vector<TGenericMissionObject*> objects;
    ObjectsBelow(node, objects);
    for (const TGenericMissionObject* obj : objects) {
      for (TMapImage* picture : {obj->Image.data(), obj->DamageImage.data(), obj->TeamMarker.data()}) {
        if (picture) deleted.emplace_back(picture);
      }
      // Only objects that are drawn on the map give a tile to probe.
      if (TGenericMissionObject::IsDrawnOnMap(obj->ObjectType)) tiles.emplace_back(obj->X, obj->Y);
    }
  }
  void ExpectBounded(const char* after) {
    // The pictures waiting hidden must stay fewer than half of all existing pictures. Each noted
    // picture that has not been freed yet must be invisible.
    EXPECT_LT(2 * HiddenMapPictures(), TMapImage::Existing()) << after;
    for (const TMapImageRef& picture : deleted) {
      if (picture) {
        EXPECT_FALSE(picture->isVisible()) << after;
      }
    }
  }

  std::vector<TMapImageRef> deleted;
  std::vector<QPoint> tiles;
};

TEST_P(HiddenPictures, TheMapShowsAndFindsWhatAFreshLoadOfTheResultDoes) {
  const THiddenCase& c = GetParam();
  QScopedValueRollback<qsizetype> hiddenFrom(MapPicturesHiddenFrom, c.hiddenFrom);
  QScopedValueRollback<qsizetype> together(MapPicturesFreedTogether, c.together ? 1 : 100000);
  Load(OverlappingScript);
  Draw();
  QGraphicsScene& scene = *host.MapScene();
  SetMapSceneIndexed(&scene, true);
  (void)scene.items(QPointF());
  // Takes the first node with a building object in preorder, starting from Team 1.
  if (c.buildingDeleted) {
    QTreeWidgetItem* building = nullptr;
    for (QTreeWidgetItemIterator it(Team(1)); *it && !building; ++it) {
      const TGenericMissionObject* obj = NodeData(*it);
      if (obj && obj->ObjectType == hvoBuilding) building = *it;
    }
    Select(building);
    Note(building);
    ASSERT_TRUE(TVDeleteNode(tree()));
    ExpectBounded("the building");
  }
  // Team 2 is deleted again on each round; after the first round it is the former team 3.
  for (int i = 0; i < c.teamsDeleted; ++i) {
    Note(Team(2));
    Select(Team(2));
    prompts.answer(prompts::Yes);
    ASSERT_TRUE(TVDeleteTeamNode(tree()));
    ExpectBounded("a team");
  }
  ASSERT_FALSE(deleted.empty());
  // Whether pictures are still waiting hidden depends on the case's threshold and on how many
  // deletions ran.
  EXPECT_EQ(HiddenMapPictures() > 0, c.hiddenLeft);
  const std::vector<std::string> shown = ShownMap(scene);
  const std::vector<std::string> found = AtPoints(scene, tiles);

  // A new map frees every picture still hidden before it draws.
  {
    QGraphicsView view(&scene);
    QLabel miniMap;
    const PictureLists lists = testpictures::make(81);
    TMapData map(view, miniMap, lists, QPixmap(5, 5));
    map.FreeMapObjectImages();
  }
  EXPECT_EQ(HiddenMapPictures(), 0);
  for (const TMapImageRef& picture : deleted) EXPECT_TRUE(picture.isNull());
  // With the hidden pictures freed, a redraw must show the same map as before.
  Draw();
  EXPECT_EQ(ShownMap(scene), shown);

  Load(codepage::toBytes(WriteText()));
  Draw();
  // A fresh load of the written result must show the same map and report the same objects at the
  // noted tiles as the edited mission did.
  EXPECT_EQ(ShownMap(scene), shown);
  EXPECT_EQ(AtPoints(scene, tiles), found);
}

// The first case uses a threshold of 100000 and leaves nothing hidden. The others use 1, so
// deleted pictures wait hidden until enough deletions have run to free them, one by one or
// together.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenPictures,
    ::testing::Values(THiddenCase{"FewPicturesFreedAtOnce", 100000, false, 1, true, false},
                      THiddenCase{"TeamHidden", 1, false, 1, false, true},
                      THiddenCase{"BuildingHidden", 1, false, 0, true, true},
                      THiddenCase{"BuildingAndTeamHidden", 1, false, 1, true, true},
                      THiddenCase{"AsManyAsTheRestFreedOneByOne", 1, false, 2, false, false},
                      THiddenCase{"AsManyAsTheRestFreedTogether", 1, true, 2, false, false}),
    [](const ::testing::TestParamInfo<THiddenCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
