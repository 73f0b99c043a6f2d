/*
 * Checks what running the properties of a mission-tree node does to that node. The fixture builds
 * a single-player tree of a generic folder, a human team and an AI team. It wires the properties
 * road so an object edit goes through the dialogs' bridge, the map-file dialog answers from
 * chosenMap and counts its runs, and each reload is counted. Each test makes a node current, may
 * queue a scripted answer for the modal dialog, runs TreeItemProperties, and then reads the node's
 * caption, picture and object and the host's saved flag.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QSpinBox>
#include <functional>

#include "app/umain_treeedit.h"
#include "app/umain_treeprops.h"
#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "script/writer_fixture.h"

namespace {

using namespace treeedit;

// One row per object kind with a dialog: where its node is found, how a new object is filled,
// which spin box OK changes and to what, and the captions expected after OK and after Cancel;
// okPicture is expected after both answers.
struct TKindCase {
  const char* name;
  THoVObjectType kind;
  const char* group;  // the group the new object goes into, or the setting's caption
  // True looks for the group under the AI team first, false under the human team.
  bool inAITeam;
  // Fills a newly made object before it is added; empty where the row's node is an existing
  // setting or the object's defaults are wanted.
  std::function<void(TGenericMissionObject&)> setup;
  // Object name of the QSpinBox that the OK answer sets to value; null accepts the dialog
  // unchanged, so such rows have the same caption after OK and Cancel.
  const char* spin;
  int value;
  const char* okCaption;
  int okPicture;
  const char* cancelCaption;
};

// A two-team mission built by code, the properties run through the real
// command dialogs' object road with scripted answers.
class TreeProps : public WriterFixture<> {
 protected:
  TreeProps() {
    THoVBridgeHost h;
    // The bridge's modified mark reaches the host, where the tests read it as fileHasSaved.
    h.SetFileHasSaved = [this](bool v) { host.SetFileHasSaved(v); };
    bridge = std::make_unique<THoVEditBridge>(std::move(h));
    // Object edits run the command dialogs through the bridge, so the scripted modal answers reach
    // them.
    road.EditObject = [this](TGenericMissionObject* o) { return EditThroughBridge(*bridge, o); };
    // Counts each map-file dialog; with chosenMap empty it answers as cancelled and leaves File as
    // it was, otherwise File becomes chosenMap.
    road.EditMapFile = [this](QString& file) {
      ++mapDialogs;
      if (chosenMap.isEmpty()) return false;
      file = chosenMap;
      return true;
    };
    road.ReloadMap = [this] { ++reloads; };
    host.deleteNode = [this] { TVDeleteNode(tree()); };
    // Building here gives every test the two-team tree; tests that loop call Build again so each
    // case starts from a fresh one.
    Build();
  }
  void Build() {
    ResetTree();
    // The map path is the one the map-file test expects to see before it picks another.
    generic = trees::AddSinglePlayerGeneric(tree(), "data\\mission\\sMaps\\a.map");
    human = trees::AddSinglePlayerTeam(tree(), 0, 2, httHuman);
    ai = trees::AddSinglePlayerTeam(tree(), 1, 2, httAI);
  }
  // Runs the properties of Node; the dialog is answered by Answer.
  void Properties(QTreeWidgetItem* node, std::function<int(QDialog&)> answer = {}) {
    // TreeItemProperties works on the tree's current item, so the node is made current first.
    tree()->setCurrentItem(node);
    // With no answer queued nothing answers a modal; toggles, folders and the map file open none.
    if (answer) prompts.onModal(std::move(answer));
    TreeItemProperties(tree(), road);
  }

  // The node of a case: its setting, or a new object in its group.
  QTreeWidgetItem* CaseNode(const TKindCase& c) {
    QTreeWidgetItem* team = c.inAITeam ? ai : human;
    // The group is looked for under the chosen team first and, failing that, under the generic
    // folder; a group found in neither gives nullptr, which the test asserts against.
    QTreeWidgetItem* group = TMissionData::FindNode(tree(), c.group, team);
    if (!group) group = TMissionData::FindNode(tree(), c.group, generic);
    if (!group) return nullptr;
    TGenericMissionObject* obj = NodeData(group);
    // A node whose own object already has the case's kind, such as AI Max Recruits, is a setting
    // and is edited in place rather than given a child.
    if (obj && obj->ObjectType == c.kind) return group;  // a setting of its own
    auto* o = new TGenericMissionObject(c.kind);
    if (c.setup) c.setup(*o);
    // A new object gets picture 0, so the picture checked after Properties is the one the edit
    // set.
    return AddChildNode(group, "item", 0, o);
  }

  std::unique_ptr<THoVEditBridge> bridge;
  TPropertiesRoad road;
  // Empty means the map-file dialog is cancelled.
  QString chosenMap;
  int mapDialogs = 0;
  int reloads = 0;
  // The three nodes Build adds; each Build replaces them.
  QTreeWidgetItem* generic = nullptr;
  QTreeWidgetItem* human = nullptr;
  QTreeWidgetItem* ai = nullptr;
};

// OK after the spin named Spin (when there is one) takes Value.
std::function<int(QDialog&)> Ok(const char* spin = nullptr, int value = 0) {
  // Captures spin and value by copy, so the answer stays valid after Ok returns; a named spin box
  // that is missing fails the test, but the dialog is still accepted.
  return [spin, value](QDialog& d) {
    if (spin) {
      auto* box = d.findChild<QSpinBox*>(QLatin1String(spin));
      EXPECT_NE(box, nullptr) << spin;
      if (box) box->setValue(value);
    }
    return int(QDialog::Accepted);
  };
}

// Rejects without touching any widget, so the object keeps the values it had.
int Cancel(QDialog&) { return QDialog::Rejected; }


// Every kind with a dialog: what its caption and picture are after OK (with
// one value changed) and after Cancel (the object as it was).
const std::vector<TKindCase>& KindCases() {
  // Built once on first call. For example, in the building row the new object is a School House at
  // 5,6 with comment c. OK sets seX to 33, so the caption becomes "School House at 33,6 // c",
  // while Cancel keeps "School House at 5,6 // c"; both show picture 19. Settings rows with no
  // setup start from their defaults, such as the AI start's 1,1, which OK turns into 33,1.
  static const std::vector<TKindCase> cases = {
      {"building", hvoBuilding, "Buildings", false,
       [](TGenericMissionObject& o) { o.BuildingType = hvbSchoolHouse, o.X = 5, o.Y = 6, o.Comment = "c"; },
       "seX", 33, "School House at 33,6 // c", 19, "School House at 5,6 // c"},
      {"unit", hvoUnit, "Units", false,
       [](TGenericMissionObject& o) { o.UnitType = hvuSerf, o.X = 5, o.Y = 6, o.Comment = "c"; },
       "seX", 33, "Serf at 33,6 // c", 40, "Serf at 5,6 // c"},
      {"road", hvoRoad, "Roads", false, [](TGenericMissionObject& o) { o.X = 5, o.Y = 6; }, "seX", 33,
       "Road at 33,6", 35, "Road at 5,6"},
      {"field", hvoPloughfield, "Fields", false, [](TGenericMissionObject& o) { o.X = 5, o.Y = 6; },
       "seY", 44, "Field at 5,44", 36, "Field at 5,6"},
      {"wine field", hvoWineField, "Wine Fields", false,
       [](TGenericMissionObject& o) { o.X = 5, o.Y = 6; }, "seY", 44, "Wine Field at 5,44", 37,
       "Wine Field at 5,6"},
      {"map revealer", hvoClearUp, "Map Revealers", false,
       [](TGenericMissionObject& o) { o.X = 5, o.Y = 6, o.Radius = 4, o.Comment = "c"; }, "seX", 33,
       "Radius 4 at 33,6 // c", 98, "Radius 4 at 5,6 // c"},
      {"wares", hvoWare, "Wares", false,
       [](TGenericMissionObject& o) { o.WareType = hvwTreeTrunk, o.Amount = 5; }, "seNum", 7,
       "7 Tree Trunks", 67, "5 Tree Trunks"},
      {"AI setting", hvoAIMaxRecruts, "AI Max Recruits", true, {}, "seNum", 12, "AI Max Recruits: 12",
       131, "AI Max Recruits: Default"},
      {"AI start", hvoAIStartPosition, "AI Start Position", true, {}, "seX", 33,
       "AI Start Position: 33,1", 130, "AI Start Position: 1,1"},
      {"centre screen", hvoCenterScreen, "Centre Screen at", false, {}, "seY", 44,
       "Centre Screen at 1,44", 38, "Centre Screen at 1,1"},
      {"defence position", hvoAIDefence, "AI Defence Positions", true,
       [](TGenericMissionObject& o) { o.X = 5, o.Y = 6, o.Comment = "c"; }, "seX", 33,
       "Melee at 33,6 // c", 101, "Melee at 5,6 // c"},
      {"team colour", hvoTeamColor, "Colour", false, {}, nullptr, 0, "Colour: Red", 119,
       "Colour: Red"},
      {"minimap colour", hvoMiniMapColor, "Minimap Colour", false, {}, nullptr, 0,
       "Minimap Colour: Red", 120, "Minimap Colour: Red"},
      {"message", hvoSendMessage, "Messages", false,
       [](TGenericMissionObject& o) { o.MessageIndex = 3, o.MessageDelay = 40, o.Comment = "c"; },
       nullptr, 0, "Message 3 after 40 // c", 125, "Message 3 after 40 // c"},
      {"blocked building", hvoBlockHouse, "Blocked Buildings", false,
       [](TGenericMissionObject& o) { o.BuildingType = hvbSchoolHouse; }, nullptr, 0, "School House",
       19, "School House"},
      {"defence formation", hvoDefenceFormation, "Melee", true, {}, nullptr, 0, "Melee: Default",
       101, "Melee: Default"},
      {"animal", hvoAnimals, "Animals", false,
       [](TGenericMissionObject& o) { o.AnimalType = hvaWolf, o.X = 5, o.Y = 6, o.Comment = "c"; },
       "seX", 33, "Wolf at 33,6 // c", 55, "Wolf at 5,6 // c"},
      {"weapons", hvoWeapon, " Weapons", false,
       [](TGenericMissionObject& o) { o.WeaponType = hvweWoodenShield, o.Amount = 5; }, "seNum", 7,
       "7 Wooden Shields", 83, "5 Wooden Shields"},
      {"wares to all", hvoWareToAll, "Wares to All", false,
       [](TGenericMissionObject& o) { o.WareType = hvwTreeTrunk, o.Amount = 5; }, "seNum", 7,
       "7 Tree Trunks", 67, "5 Tree Trunks"},
      {"unit at storehouse", hvoUnitByStoreHouse, "Units at storehouse", false,
       [](TGenericMissionObject& o) { o.UnitType = hvuSerf; }, nullptr, 0, "Serf", 40, "Serf"},
      {"allowed building", hvoAllowHouse, "Pre-allowed Buildings", false,
       [](TGenericMissionObject& o) { o.BuildingType = hvbInn; }, nullptr, 0, "Inn", 33, "Inn"},
      {"goal", hvoGoal, "Goals", false,
       [](TGenericMissionObject& o) { o.GoalType = hvgBuildings, o.PlayerIndex = 1, o.Comment = "c"; },
       nullptr, 0, "Destroy important buildings of player 2 // c", 124,
       "Destroy important buildings of player 2 // c"},
      {"lost goal", hvoLostGoal, "Lost Goals", false,
       [](TGenericMissionObject& o) { o.GoalType = hvgTroups, o.MessageIndex = 4, o.Comment = "c"; },
       nullptr, 0, "Retain all troops of player 1 then show message 4 // c", 123,
       "Retain all troops of player 1 then show message 4 // c"},
      {"troops", hvoTroups, "Troops", false,
       [](TGenericMissionObject& o) {
         // The comma operator chains the assignments into one statement, run left to right.
         o.TroopType = hvtMilitia, o.Amount = 4, o.X = 5, o.Y = 6, o.Comment = "c";
       },
       "seX", 33, "4 Militia at 33,6 // c", 100, "4 Militia at 5,6 // c"},
      {"AI attack", hvoAIAttack, "AI Attacks", true,
       [](TGenericMissionObject& o) { o.Comment = "c"; }, nullptr, 0,
       "Type: Repeating Target: Closest Unit // c", 138, "Type: Repeating Target: Closest Unit // c"},
  };
  return cases;
}

TEST_F(TreeProps, EachKindGetsItsCaptionAndPictureAfterOkAndCancel) {
  for (const TKindCase& c : KindCases()) {
    for (bool ok : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (ok ? " OK" : " Cancel"));
      // Each kind and answer gets a fresh tree, so no node from an earlier pass is found.
      Build();
      QTreeWidgetItem* node = CaseNode(c);
      ASSERT_NE(node, nullptr);
      // Set true first, so the check below shows that the properties cleared it.
      host.fileHasSaved = true;
      Properties(node, ok ? Ok(c.spin, c.value) : std::function<int(QDialog&)>(Cancel));
      EXPECT_EQ(node->text(0).toStdString(), std::string(ok ? c.okCaption : c.cancelCaption));
      // The same picture is expected after Cancel: a cancelled new item does not keep its picture
      // 0.
      EXPECT_EQ(NodePicture(node), c.okPicture);
      // Confirmed is set only by an accepted dialog.
      EXPECT_EQ(NodeData(node)->Confirmed, ok);
      // Marked before the dialog, so Cancel leaves it marked too.
      EXPECT_FALSE(host.fileHasSaved);
      // No message box may be shown for any kind.
      EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("\n").toStdString();
    }
  }
}

// Adding a child to Buildings runs the new item's properties: Cancel removes the item again, OK
// keeps it with its dialog values.
TEST_F(TreeProps, AnAddedItemStaysOnOkAndGoesOnCancel) {
  QTreeWidgetItem* buildings = TMissionData::FindNode(tree(), rsbuildings, human);
  tree()->setCurrentItem(buildings);
  // The new item's properties run through this hook, which lets the queued answers below reach its
  // dialog.
  host.dblClick = [this] { TreeItemProperties(tree(), road); };
  prompts.onModal(Cancel);
  EXPECT_TRUE(TVAddChildNode(tree()));
  EXPECT_EQ(buildings->childCount(), 0);
  // Even a cancelled add leaves the file marked as changed.
  EXPECT_FALSE(host.fileHasSaved);

  tree()->setCurrentItem(buildings);
  prompts.onModal(Ok("seX", 12));
  EXPECT_TRUE(TVAddChildNode(tree()));
  ASSERT_EQ(buildings->childCount(), 1);
  // After OK the item no longer shows the new-item picture.
  EXPECT_NE(NodePicture(buildings->child(0)), NewItemPicture);
  // The OK answer's seX of 12 shows in the caption.
  EXPECT_TRUE(buildings->child(0)->text(0).contains(" at 12,"));

  // Add Item (After) on it, cancelled: the group is as it was.
  prompts.onModal(Cancel);
  // The cancelled add after the item leaves the group with its one child.
  EXPECT_TRUE(TVAddNode(tree()));
  EXPECT_EQ(buildings->childCount(), 1);
}

// Toggle settings change at each Properties call without a dialog. Each row lists the caption and
// picture after successive calls: alliance goes Allied then Enemies, and AI Auto Build steps
// through three states, Smart, No, Yes.
TEST_F(TreeProps, TogglesCycleInPlace) {
  const struct {
    const char* name;
    const char* setting;
    bool inAITeam;
    std::vector<std::pair<const char*, int>> steps;  // caption and picture after each toggle
  } cases[] = {
      {"alliance", " Team 2", false,
       {{" Team 2: Allied", 117}, {" Team 2: Enemies", 118}}},
      {"reveal map", "Reveal Entire Map", false,
       {{"Reveal Entire Map: Yes", 150}, {"Reveal Entire Map: No", 149}}},
      {"pre-allow", "Pre-allow All Buildings", false,
       {{"Pre-allow All Buildings: Yes", 127}, {"Pre-allow All Buildings: No", 126}}},
      {"mission type", "Mission Type", false,
       {{"Mission Type: All Fighting", 4}, {"Mission Type: Normal", 121}}},
      {"auto build", "AI Auto Build", true,
       {{"AI Auto Build: Smart", 152}, {"AI Auto Build: No", 128}, {"AI Auto Build: Yes", 129}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    // AI settings are looked for under the AI team, the rest with no team given.
    QTreeWidgetItem* node =
        TMissionData::FindNode(tree(), c.setting, c.inAITeam ? ai : nullptr);
    ASSERT_NE(node, nullptr);
    for (const auto& [caption, picture] : c.steps) {
      Properties(node);
      EXPECT_EQ(node->text(0), caption);
      EXPECT_EQ(NodePicture(node), picture);
    }
  }
  // Across all rows, no prompt of any kind was recorded.
  EXPECT_TRUE(prompts.records().isEmpty());
}

// In a multiplayer mission the mission-type toggle moves between the two multiplayer types only.
TEST_F(TreeProps, MultiplayerMissionTypeStaysMultiplayer) {
  ResetTree();
  trees::AddMultiplayerGeneric(tree(), "m.map");
  trees::AddMultiplayerTeam(tree(), 0);
  QTreeWidgetItem* node = TMissionData::FindNode(tree(), rsmissiontype);
  for (const char* caption : {"Mission Type: Multiplayer All Fighting", "Mission Type: Multiplayer"}) {
    Properties(node);
    EXPECT_EQ(node->text(0), caption);
  }
}

TEST_F(TreeProps, FoldersTeamsAndGroupsAreLeftAlone) {
  // A folder, a team, a group and the AI folder each open nothing: their caption and the saved
  // flag stay as they were.
  for (QTreeWidgetItem* node : {generic, human, TMissionData::FindNode(tree(), rsbuildings, human),
                                TMissionData::FindNode(tree(), rsai, ai)}) {
    SCOPED_TRACE(node->text(0).toStdString());
    const QString caption = node->text(0);
    host.fileHasSaved = true;
    Properties(node);
    EXPECT_EQ(node->text(0), caption);
    EXPECT_TRUE(host.fileHasSaved);
  }
  EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_F(TreeProps, MapFileGoesThroughTheMapDialogAndAsksForAReload) {
  QTreeWidgetItem* node = TMissionData::FindNode(tree(), rsmapfile);
  Properties(node);  // cancelled
  // chosenMap is still empty, so the map-file dialog cancels and the caption keeps a.map.
  EXPECT_EQ(node->text(0), "Map File: \"data\\mission\\sMaps\\a.map\"");
  chosenMap = "data\\mission\\sMaps\\b.map";
  Properties(node);
  EXPECT_EQ(node->text(0), "Map File: \"data\\mission\\sMaps\\b.map\"");
  EXPECT_EQ(NodeData(node)->MapFile, chosenMap);
  // Both Properties calls ran the map-file dialog.
  EXPECT_EQ(mapDialogs, 2);
  EXPECT_EQ(reloads, 2);  // the reload itself loads only a changed, existing map
}

// Stored values outside their lists show "Unknown" and keep their numbers.
TEST_F(TreeProps, ValuesOutsideTheListsShowUnknown) {
  QTreeWidgetItem* group = TMissionData::FindNode(tree(), rswares, human);
  auto* o = new TGenericMissionObject(hvoWare);
  // 99 lies outside the ware list; the cast stores it as it is.
  o->WareType = THoVWareTypes(99);
  o->Amount = 3;
  QTreeWidgetItem* node = AddChildNode(group, "item", 7, o);
  // The caption is made straight from the object, without a dialog.
  SetItemCaption(node, *o);
  EXPECT_EQ(node->text(0), "3 Unknown");
  // SetItemCaption leaves the picture at the 7 given on adding.
  EXPECT_EQ(NodePicture(node), 7);
  EXPECT_EQ(o->WareType, 99);
}

}  // namespace
