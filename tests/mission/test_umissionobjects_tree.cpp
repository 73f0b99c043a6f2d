/*
 * Checks how the mission tree is built, searched and torn down through the global MissionData,
 * which works on the tree supplied by FakeMissionHost. Team, multiplayer-team and AI subtrees are
 * compared row by row through SubtreeRows, which lists a node and its descendants depth first,
 * giving each row's depth, caption, picture and two hvo values. FindNode, CountTeamNodes and
 * IsMultiplayerMission only read the tree. UnloadMission and RemoveLoadingNode swap the tree's
 * content for a single loading node and back. The globals CurrentTeam and TreePictureIcon are set
 * by some tests and put back to 0 and nullptr before the test ends, so later tests see the
 * defaults.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "support/englishvocabulary.h"
#include "support/fakemissionhost.h"

namespace {

// Fills the two hvo columns of NodeRow for rows whose node has no value in them.
constexpr int None = -1;

// A single-player mission of `teams` teams as the reader builds it: a
// "Generic" node with a mission-type value node, then the team nodes.
void BuildSinglePlayer(FakeMissionHost& host, int teams) {
  QTreeWidget* tree = host.TreeView();
  // Generic is made first, so it is top-level item 0 and the teams start at item 1; the FindNode
  // test relies on that order.
  TMissionTreeNode* generic = AddTopLevelNode(tree, "Generic", 122);
  auto* type = new TGenericMissionObject(hvoAllFighting);
  type->MissionType = hovmNormal;
  AddChildNode(generic, "Mission Type: Normal", 150, type);
  for (int t = 0; t < teams; ++t) {
    TMissionTreeNode* team = AddTopLevelNode(tree, QString("Team %1").arg(t + 1), 2);
    // The last argument is the highest team index, not the team count. For example, teams = 3
    // gives the calls (0, 2), (1, 2) and (2, 2).
    MissionData->AddTeamNodes(team, t, teams - 1);
  }
}

TEST(MissionTree, SinglePlayerTeamSubtreeListsTheOtherTeamsAndDefaultColours) {
  EnglishVocabulary vocabulary;
  FakeMissionHost host;
  TMissionTreeNode* team = AddTopLevelNode(host.TreeView(), "Team 2", 3);
  // Team index 1 with highest index 3 means four teams. The alliances therefore list indices 0, 2
  // and 3, captioned Team 1, 3 and 4, each as an enemy.
  MissionData->AddTeamNodes(team, 1, 3);

  const std::vector<NodeRow> expected = {
      {0, "Team 2", 3, hvoCurTeam, hvoNull},
      {1, "Player Options", 140, None, None},
      {2, "Alliances", 116, hvoNull, hvoAlly},
      {3, " Team 1: Enemies", 118, hvoAlly, hvoNull},
      {3, " Team 3: Enemies", 118, hvoAlly, hvoNull},
      {3, " Team 4: Enemies", 118, hvoAlly, hvoNull},
      {2, "Colour: Light Blue", 119, hvoTeamColor, hvoNull},
      {2, "Minimap Colour: Light Blue", 120, hvoMiniMapColor, hvoNull},
      {1, " Village", 141, None, None},
      {2, "Buildings", 5, hvoNull, hvoBuilding},
      {2, "Roads", 35, hvoNull, hvoRoad},
      {2, "Fields", 36, hvoNull, hvoPloughfield},
      {2, "Wine Fields", 37, hvoNull, hvoWineField},
      {1, " People", 142, None, None},
      {2, "Units", 39, hvoNull, hvoUnit},
      {2, "Units at storehouse", 63, hvoNull, hvoUnitByStoreHouse},
      {2, "Troops", 99, hvoNull, hvoTroups},
      {1, " Supplies", 143, None, None},
      {2, "Wares", 66, hvoNull, hvoWare},
      {2, "Wares to Second", 95, hvoNull, hvoWareToSecond},
      {2, " Weapons", 97, hvoNull, hvoWeapon},
  };
  EXPECT_EQ(SubtreeRows(team), expected);

  // The team's own node object carries its index, but it starts with an unknown team type and
  // disabled.
  const TGenericMissionObject* root = NodeData(team);
  EXPECT_EQ(root->PlayerIndex, 1);
  EXPECT_EQ(root->TeamType, httUnknown);
  EXPECT_FALSE(root->Enabled);

  // Alliances is the first child of Player Options, which is the team's first child.
  QTreeWidgetItem* alliances = team->child(0)->child(0);
  const int others[] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    const TGenericMissionObject* ally = NodeData(alliances->child(i));
    EXPECT_EQ(ally->PlayerIndex, others[i]);
    EXPECT_EQ(ally->AllyType, hvalEnemy);
    EXPECT_EQ(ally->Node, alliances->child(i));
  }
  // Children 1 and 2 of Player Options are the colour and minimap-colour nodes. Both start at the
  // team's default colour, with an empty remap and a map colour of 0.
  for (int i = 1; i <= 2; ++i) {
    const TGenericMissionObject* colour = NodeData(team->child(0)->child(i));
    EXPECT_EQ(colour->ColourIndex, hvcLightBlue);
    EXPECT_TRUE(colour->Remap.isEmpty());
    EXPECT_EQ(colour->MapColour, 0);
  }
}

// Team indices 0 to 5 each get their own default colour. Indices 6 and 7 both fall back to black.
TEST(MissionTree, DefaultColourOfEachTeam) {
  EnglishVocabulary vocabulary;
  const struct {
    int team;
    const char* caption;
    THoVColorTypes row;
  } cases[] = {
      {0, "Colour: Red", hvcRed},          {1, "Colour: Light Blue", hvcLightBlue},
      {2, "Colour: Lime Green", hvcLimeGreen}, {3, "Colour: Purple", hvcPurple},
      {4, "Colour: Yellow", hvcYellow},    {5, "Colour: Grey Brown", hvcGreyBrown},
      {6, "Colour: Black", hvcBlack},      {7, "Colour: Black", hvcBlack},
  };
  FakeMissionHost host;
  for (const auto& c : cases) {
    TMissionTreeNode* team = AddTopLevelNode(host.TreeView(), "Team", 2);
    // A highest index of 7 means eight teams, so every index from 0 to 7 is valid here.
    MissionData->AddTeamNodes(team, c.team, 7);
    QTreeWidgetItem* colour = team->child(0)->child(1);
    EXPECT_EQ(colour->text(0), c.caption) << c.team;
    EXPECT_EQ(NodeData(colour)->ColourIndex, c.row) << c.team;
    // The minimap colour node, child 2 of Player Options, starts on the same colour row as the
    // colour node.
    EXPECT_EQ(NodeData(team->child(0)->child(2))->ColourIndex, c.row) << c.team;
  }
}

TEST(MissionTree, MultiplayerTeamSubtreeHasThreeSupplyLevels) {
  EnglishVocabulary vocabulary;
  FakeMissionHost host;
  TMissionTreeNode* team = AddTopLevelNode(host.TreeView(), "Team 1", 2);
  MissionData->AddMultiplayerTeamNodes(team);

  // The team node heads the expected rows, followed by its centre-screen row; the supply levels
  // are appended below.
  std::vector<NodeRow> expected = {
      {0, "Team 1", 2, None, None},
      {1, "Centre Screen at 1,1", 38, hvoCenterScreen, hvoCenterScreen},
  };
  const struct {
    const char* caption;
    int picture;
  } levels[] = {
      {"Starting Supplies: None", 148},
      {"Starting Supplies: Troops (also includes the contents of 'None')", 147},
      {"Starting Supplies: Troops and Buildings (Also includes the contents of the other two)",
       146},
  };
  // The three supply-level blocks have identical children and differ only in caption and picture.
  // Each block is 16 rows, so the expected list ends with 2 + 3 × 16 = 50 rows.
  for (const auto& level : levels) {
    const std::vector<NodeRow> rows = {
        {1, level.caption, level.picture, None, None},
        {2, "Map Revealers", 98, hvoNull, hvoClearUp},
        {2, "Reveal Entire Map: No", 149, hvoClearAll, hvoNull},
        {2, "Buildings", 5, hvoNull, hvoBuilding},
        {2, "Roads", 35, hvoNull, hvoRoad},
        {2, "Fields", 36, hvoNull, hvoPloughfield},
        {2, "Wine Fields", 37, hvoNull, hvoWineField},
        {2, "Blocked Buildings", 64, hvoNull, hvoBlockHouse},
        {2, "Pre-allowed Buildings", 65, hvoNull, hvoAllowHouse},
        {2, "Pre-allow All Buildings: No", 126, hvoAllowAllBuildings, hvoNull},
        {2, "Units", 39, hvoNull, hvoUnit},
        {2, "Units at storehouse", 63, hvoNull, hvoUnitByStoreHouse},
        {2, "Troops", 99, hvoNull, hvoTroups},
        {2, "Wares", 66, hvoNull, hvoWare},
        {2, "Wares to Second", 95, hvoNull, hvoWareToSecond},
        {2, " Weapons", 97, hvoNull, hvoWeapon},
    };
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  EXPECT_EQ(SubtreeRows(team), expected);

  // The centre-screen object sits at 1,1, matching its caption, and is given a map image when
  // created.
  const TGenericMissionObject* centre = NodeData(team->child(0));
  EXPECT_EQ(centre->X, 1);
  EXPECT_EQ(centre->Y, 1);
  EXPECT_NE(centre->Image, nullptr);
  // Child 1 of the team is the first supply level ("None"). Its second child, "Reveal Entire Map",
  // starts disabled.
  EXPECT_FALSE(NodeData(team->child(1)->child(1))->Enabled);
}

TEST(MissionTree, AISubtreeIsTheLastChildOfTheCurrentTeam) {
  EnglishVocabulary vocabulary;
  FakeMissionHost host;
  BuildSinglePlayer(host, 3);
  // AddAINodes works on the team at CurrentTeam, so index 1 places the AI subtree under "Team 2".
  CurrentTeam = 1;
  MissionData->AddAINodes();
  CurrentTeam = 0;

  QTreeWidgetItem* team = MissionData->FindNode(host.TreeView(), "Team 2");
  ASSERT_NE(team, nullptr);
  // The AI subtree is appended after the team's other children, so it is the last child.
  QTreeWidgetItem* ai = team->child(team->childCount() - 1);
  const std::vector<NodeRow> expected = {
      {0, "AI", 3, None, None},
      {1, "AI Auto Build: Yes", 129, hvoAINoBuild, hvoNull},
      {1, "AI Defence Formations", 136, None, None},
      {2, "Melee: Default", 101, hvoDefenceFormation, hvoNull},
      {2, "Anti-horse: Default", 105, hvoDefenceFormation, hvoNull},
      {2, "Ranged: Default", 103, hvoDefenceFormation, hvoNull},
      {2, "Mounted: Default", 107, hvoDefenceFormation, hvoNull},
      {1, "AI Defence Positions", 137, hvoNull, hvoAIDefence},
      {1, "AI Attacks", 138, hvoNull, hvoAIAttack},
      {1, "AI Start Position: 1,1", 130, hvoAIStartPosition, hvoNull},
      {1, "AI Recruit Timer: 0", 132, hvoAIRecrutTimer, hvoNull},
      {1, "AI Max Recruits: Default", 131, hvoAIMaxRecruts, hvoNull},
      {1, "AI Max Labours: Default", 133, hvoAIMaxLabours, hvoNull},
      {1, "AI Serf Factor: Default", 134, hvoAIMaxSerfs, hvoNull},
      {1, "AI Town Defence: 100", 139, hvoAITownDefence, hvoNull},
      {1, "AI Aggressiveness: Default", 153, hvoAIAggressiveness, hvoNull},
      {1, "Max Troops (EWK Only): Default", 135, hvoAIMaxTroups, hvoNull},
  };
  EXPECT_EQ(SubtreeRows(ai), expected);

  const TGenericMissionObject* build = NodeData(ai->child(0));
  EXPECT_FALSE(build->Enabled);
  EXPECT_FALSE(build->AutoBuild);
  // The four formation nodes take troop types 0 to 3 in caption order. An amount and rows of -1
  // match their "Default" captions.
  for (int g = 0; g < 4; ++g) {
    const TGenericMissionObject* f = NodeData(ai->child(1)->child(g));
    EXPECT_EQ(f->AITroopType, g);
    EXPECT_EQ(f->Amount, -1);
    EXPECT_EQ(f->Rows, -1);
  }
  // The children of the AI node are, in order: auto build, formations, defence positions, attacks,
  // start position. That makes the start position child 4.
  const TGenericMissionObject* start = NodeData(ai->child(4));
  EXPECT_EQ(start->X, 1);
  EXPECT_EQ(start->Y, 1);
  // Made without a node: it finds it when first shown on the map.
  EXPECT_EQ(start->Node, nullptr);
  // Children 5 to 11 run from the recruit timer to max troops. The recruit timer is 0 and town
  // defence is 100; -1 is shown as "Default" in the other captions.
  const int amounts[] = {0, -1, -1, -1, 100, -1, -1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(NodeData(ai->child(5 + i))->Amount, amounts[i]);

  // The other teams are untouched.
  QTreeWidgetItem* first = MissionData->FindNode(host.TreeView(), "Team 1");
  // " Supplies" is the last child that AddTeamNodes gives a team, so Team 1 has received no AI
  // subtree.
  EXPECT_EQ(first->child(first->childCount() - 1)->text(0), " Supplies");
}

TEST(MissionTree, AISubtreeForATeamNotInTheTreeAddsNothing) {
  FakeMissionHost host;
  BuildSinglePlayer(host, 2);
  const int before = TreeNodeCount(host.TreeView());
  // There is no "Team 6" in a two-team tree, so AddAINodes finds no team node and adds nothing.
  CurrentTeam = 5;
  MissionData->AddAINodes();
  EXPECT_EQ(TreeNodeCount(host.TreeView()), before);
  CurrentTeam = 0;
}

// Covers FindNode's matching rules: the prefix ignores case, but only for the letters a to z. With
// a parent, the search covers only the parent's descendants, depth first, and skips the parent
// itself. Without a parent, the search covers the whole tree.
TEST(MissionTree, FindNodeMatchesCaptionPrefixes) {
  FakeMissionHost host;
  BuildSinglePlayer(host, 2);
  QTreeWidget* tree = host.TreeView();
  QTreeWidgetItem* team1 = tree->topLevelItem(1);
  QTreeWidgetItem* team2 = tree->topLevelItem(2);
  // Within a team, child 0 is Player Options, child 1 is Village (Buildings is its first child),
  // child 2 is People and child 3 is Supplies.
  QTreeWidgetItem* people1 = team1->child(2);
  QTreeWidgetItem* buildings1 = team1->child(1)->child(0);
  QTreeWidgetItem* buildings2 = team2->child(1)->child(0);
  QTreeWidgetItem* supplies1 = team1->child(3);
  // The caption starts with a capital letter outside a to z, so only exact-case matching can reach
  // it.
  QTreeWidgetItem* odd = AddTopLevelNode(tree, QString::fromUtf8("\xc3\x84rger zz"), 1);

  const struct {
    const char* name;
    QString prefix;
    QTreeWidgetItem* parent;
    QTreeWidgetItem* expected;
  } cases[] = {
      {"case is ignored", "team 1", nullptr, team1},
      {"whatever follows the prefix", "TEAM 2", nullptr, team2},
      {"empty prefix gives the first node", "", nullptr, tree->topLevelItem(0)},
      {"first match depth first", "Buildings", nullptr, buildings1},
      {"shorter sibling first", "Units", people1, people1->child(0)},
      {"longer prefix", "units AT", people1, people1->child(1)},
      {"only the parent's descendants", "Buildings", team2, buildings2},
      {"parent itself is not tried", "Team 1", team1, nullptr},
      {"parent without children", "", buildings1, nullptr},
      {"last node of its level does not run on", "Team 2", supplies1, nullptr},
      {"leading blank is part of the caption", " team 2", team1, team1->child(0)->child(0)->child(0)},
      {"no match", "Nothing", nullptr, nullptr},
      {"prefix longer than every caption", "Team 1 and a lot more text than any caption",
       nullptr, nullptr},
      {"only a to z are folded", QString::fromUtf8("\xc3\xa4RGER"), nullptr, nullptr},
      {"other letters compare as they stand", QString::fromUtf8("\xc3\x84rGER Z"), nullptr, odd},
  };
  // Calls with no parent argument elsewhere search the whole tree, the same as passing nullptr
  // here.
  for (const auto& c : cases) {
    EXPECT_EQ(TMissionData::FindNode(tree, c.prefix, c.parent), c.expected) << c.name;
  }
}

TEST(MissionTree, FindNodeOnAnEmptyTreeGivesNothing) {
  FakeMissionHost host;
  // Neither an empty tree nor a null tree gives a node, even for the empty prefix that would
  // otherwise match the first node.
  EXPECT_EQ(TMissionData::FindNode(host.TreeView(), ""), nullptr);
  EXPECT_EQ(TMissionData::FindNode(nullptr, ""), nullptr);
}

TEST(MissionTree, CountTeamNodesCountsTeamCaptionsOnly) {
  FakeMissionHost host;
  EXPECT_EQ(MissionData->CountTeamNodes(), 0);
  BuildSinglePlayer(host, 3);
  // Three teams with six alliance entries between them.
  EXPECT_EQ(MissionData->CountTeamNodes(), 3);
  // After unloading, only the loading node is left, so no team is counted.
  MissionData->UnloadMission(false);
  EXPECT_EQ(MissionData->CountTeamNodes(), 0);
}

// The answer comes from the mission type stored in the object under the "Mission Type" node. Only
// the two multiplayer types give true; any other value, such as 7, gives false.
TEST(MissionTree, MultiplayerMissionFollowsTheMissionTypeNode) {
  const struct {
    THoVMissionTypes type;
    bool multiplayer;
  } cases[] = {{hovmNormal, false},
               {hovmAllFighting, false},
               {hovmMultiplayer, true},
               {hovmMultiplayerAllFighting, true},
               {THoVMissionTypes(7), false}};
  for (const auto& c : cases) {
    FakeMissionHost host;
    TMissionTreeNode* generic = AddTopLevelNode(host.TreeView(), "Generic", 122);
    auto* type = new TGenericMissionObject(hvoAllFighting);
    type->MissionType = c.type;
    AddChildNode(generic, "Mission Type: x", 150, type);
    EXPECT_EQ(MissionData->IsMultiplayerMission(), c.multiplayer) << int(c.type);
  }
  FakeMissionHost host;
  EXPECT_FALSE(MissionData->IsMultiplayerMission());
  // A "Mission Type" node that carries no object also gives false.
  AddTopLevelNode(host.TreeView(), "Mission Type: no object", 150);
  EXPECT_FALSE(MissionData->IsMultiplayerMission());
}

TEST(MissionTree, UnloadLeavesExactlyTheLoadingNodeSelected) {
  FakeMissionHost host;
  BuildSinglePlayer(host, 3);
  CurrentTeam = 2;
  MissionData->AddAINodes();
  CurrentTeam = 0;
  QTreeWidgetItem* buildings = MissionData->FindNode(host.TreeView(), "Buildings");
  auto* house = new TGenericMissionObject(hvoBuilding);
  TMissionTreeNode* houseNode = AddChildNode(buildings, "School House at 1,1 // ", 19, house);
  house->Node = houseNode;
  host.TreeView()->setCurrentItem(houseNode);
  MissionData->SelectObject(house);
  // The house's image reference is taken before unloading, so it can be checked once the house
  // object has been freed.
  TMapImageRef housePicture = house->Image;
  // NeedsRefresh is cleared here so that the true value checked after unloading can only have come
  // from the unload.
  MissionData->NeedsRefresh = false;

  // The tree now holds several teams, an AI subtree and a selected house, so the unload has to
  // clear every kind of node and the selection.
  MissionData->UnloadMission(false);

  QTreeWidget* tree = host.TreeView();
  ASSERT_EQ(TreeNodeCount(tree), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Loading... Please wait");
  EXPECT_EQ(NodeData(tree->topLevelItem(0)), nullptr);
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  EXPECT_TRUE(housePicture.isNull());
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_TRUE(MissionData->SelectionImage.isNull());
  EXPECT_FALSE(MissionData->Busy);
  // The redraws the freed objects asked for were held back.
  EXPECT_TRUE(MissionData->NeedsRefresh);
}

TEST(MissionTree, UnloadOfAnEmptyTreeLeavesItEmpty) {
  FakeMissionHost host;
  // On an empty tree, unloading adds no loading node.
  MissionData->UnloadMission(false);
  EXPECT_EQ(TreeNodeCount(host.TreeView()), 0);
  EXPECT_FALSE(MissionData->Busy);
}

TEST(MissionTree, RemoveLoadingNodeOnceGenericExists) {
  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  BuildSinglePlayer(host, 1);
  // Unloading leaves only the loading node, which the following steps try to remove.
  MissionData->UnloadMission(false);

  // The loading node alone stays.
  MissionData->RemoveLoadingNode();
  EXPECT_EQ(TreeNodeCount(tree), 1);

  // Without "Generic" nothing happens.
  AddTopLevelNode(tree, "Team 1", 2);
  MissionData->RemoveLoadingNode();
  EXPECT_EQ(tree->topLevelItemCount(), 2);

  TMissionTreeNode* generic = AddTopLevelNode(tree, "Generic", 122);
  // Only now is there a top-level "Generic", so the loading node is removed.
  MissionData->RemoveLoadingNode();
  // The remaining nodes keep their order, and Generic becomes the current item.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Team 1");
  EXPECT_EQ(tree->topLevelItem(1), generic);
  EXPECT_EQ(tree->currentItem(), generic);
}

TEST(MissionTree, NodePictureGoesThroughTheInstalledIconHook) {
  FakeMissionHost host;
  std::vector<int> asked;
  // Node creation asks this hook for each node's icon and records the picture number it was asked
  // for.
  TreePictureIcon = [&asked](int picture) {
    asked.push_back(picture);
    QPixmap p(4, 4);
    p.fill(Qt::red);
    return QIcon(p);
  };
  TMissionTreeNode* node = AddTopLevelNode(host.TreeView(), "Generic", 122);
  // The hook is cleared straight after use because the lambda refers to the local vector.
  // NodePicture still returns the stored number without the hook.
  TreePictureIcon = nullptr;
  EXPECT_EQ(NodePicture(node), 122);
  EXPECT_EQ(asked, std::vector<int>{122});
  EXPECT_FALSE(node->icon(0).isNull());
}

// The tree hears of a node's picture only when the picture it shows changes.
TEST(MissionTree, ANodeShowingItsPictureAlreadyIsLeftAlone) {
  FakeMissionHost host;
  std::map<int, QIcon> icons;
  for (int picture : {5, 6}) {
    QPixmap p(4, 4);
    p.fill(picture == 5 ? Qt::red : Qt::blue);
    icons[picture] = QIcon(p);
  }
  // Each picture maps to one fixed icon, so the shown icon can be identified by its cacheKey.
  TreePictureIcon = [&icons](int picture) { return icons[picture]; };
  TMissionTreeNode* node = AddTopLevelNode(host.TreeView(), "Team 1", 5);
  const struct {
    int picture;
    bool changes;
  } steps[] = {{5, false}, {6, true}, {6, false}, {5, true}, {NoPicture, true}, {5, true}};
  for (const auto& s : steps) {
    // A new spy for each step, so each step counts only its own signal.
    QSignalSpy changed(host.TreeView()->model(), &QAbstractItemModel::dataChanged);
    SetNodePicture(node, s.picture);
    EXPECT_EQ(!changed.isEmpty(), s.changes) << s.picture;
    EXPECT_EQ(NodePicture(node), s.picture);
    EXPECT_EQ(node->icon(0).cacheKey(), s.picture == NoPicture ? QIcon().cacheKey() : icons[s.picture].cacheKey())
        << s.picture;
  }
  // Cleared because the lambda refers to the local map, which is destroyed at the end of this
  // test.
  TreePictureIcon = nullptr;
}

}  // namespace

// A redraw compares each node's caption with what its object shows through
// the node's own copy: the copy must follow every way the text is set.
TEST(MissionTree, ANodesCaptionFollowsItsTextHoweverItIsSet) {
  QTreeWidget tree;
  auto* node = new TMissionTreeNode(QStringLiteral("Road at 1,1"));
  tree.addTopLevelItem(node);
  // Column 0 of the only top-level item, used to edit the caption through the model the way the
  // tree's editor would.
  const QModelIndex index = tree.model()->index(0, 0);
  // The steps change column 0 through setText, the display and edit roles, a non-text value and
  // the model. The last steps change other columns and roles, which must leave Caption()
  // unchanged.
  const struct {
    const char* how;
    std::function<void()> set;
  } steps[] = {
      {"as made", [] {}},
      {"setText", [&] { node->setText(0, QStringLiteral("Road at 2,2")); }},
      {"the same text again", [&] { node->setText(0, QStringLiteral("Road at 2,2")); }},
      {"display role", [&] { node->setData(0, Qt::DisplayRole, QStringLiteral("Field at 3,3")); }},
      {"edit role", [&] { node->setData(0, Qt::EditRole, QStringLiteral("Wine field at 4,4")); }},
      {"a number", [&] { node->setData(0, Qt::DisplayRole, 42); }},
      {"edited in the tree", [&] { tree.model()->setData(index, QStringLiteral("Unit at 5,5")); }},
      {"another column", [&] { node->setText(1, QStringLiteral("second column")); }},
      {"another role", [&] { node->setData(0, Qt::ToolTipRole, QStringLiteral("tip")); }},
      {"emptied", [&] { node->setText(0, QString()); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.how);
    step.set();
    EXPECT_EQ(node->Caption(), node->text(0));
  }
  // Once the text is emptied, the caption is an empty string as well.
  EXPECT_EQ(node->Caption(), QString());
}
