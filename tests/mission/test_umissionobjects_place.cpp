/*
 * Tests the placement tools: a tool is chosen with SetCurrentlyPlacingItem, then map tiles are
 * pressed, dragged and released through the MapMouseTest fixture. The PlacementTools fixture loads
 * a 60 by 60 map and gives the host stub road-tool and delete callbacks. Each test builds a
 * mission with one or two teams and picks the target team through host.teamText. After placing
 * objects it reads the tree back to check which folder got a node, with what caption, picture,
 * position and fields. Tests also check that the document is marked as changed, that Busy ends
 * cleared and that refused placements add nothing.
 */
#include <functional>

#include "mission/mapmouse_fixture.h"

namespace {

class PlacementTools : public MapMouseTest {
 protected:
  void SetUp() override {
    // The road-tool callback selects cpRoad; the building tool calls it after placing, which is
    // how the tool in use turns into cpRoad.
    host.roadTool = [] { MissionData->SetCurrentlyPlacingItem(cpRoad); };
    // What the window's delete does: the parent selected, the node gone.
    host.deleteNode = [this] {
      QTreeWidgetItem* node = tree()->currentItem();
      if (!node) return;
      // The parent is made current before the delete, so that the current item is not the one
      // being freed.
      if (node->parent()) tree()->setCurrentItem(node->parent());
      delete node;
    };
    loadMap(60, 60);
  }

  // Two single-player teams, the second a computer team with its AI nodes,
  // and a centre-screen setting and map revealers under "Generic".
  void buildTwoTeams() {
    buildSinglePlayer(2);
    teamObject(1)->TeamType = httHuman;
    teamObject(2)->TeamType = httAI;
    // AddAINodes is run with CurrentTeam set to 1, and the old value is restored afterwards; the
    // tests then find the AI nodes under teamNode(2).
    const int saved = CurrentTeam;
    CurrentTeam = 1;
    MissionData->AddAINodes();
    CurrentTeam = saved;
    // A centre-screen setting at (1, 1) under Generic. The centre-screen tool moves this node
    // rather than adding one, and the delete test counts on it sharing tile (1, 1) with a road.
    auto* centre = new TGenericMissionObject(hvoCenterScreen);
    centre->X = 1;
    centre->Y = 1;
    AddChildNode(generic, rscenterscreenat + " 1,1", 38, centre);
    // A hvoNull node with ChildType hvoClearUp becomes the map revealer folder that the clear-up
    // tool adds to.
    auto* revealers = new TGenericMissionObject(hvoNull);
    revealers->ChildType = hvoClearUp;
    AddChildNode(generic, rsclearups, 98, revealers);
    refresh();
  }

  TGenericMissionObject* teamObject(int number) { return NodeData(teamNode(number)); }

  // Shows every kind hidden, so new nodes keep the captions the tools give them.
  void hideEveryKind() {
    for (THostCheckBox box : {THostCheckBox::cbBuildings, THostCheckBox::cbRoads,
                              THostCheckBox::cbFields, THostCheckBox::cbUnits,
                              THostCheckBox::cbOther, THostCheckBox::cbAI}) {
      host.checked[box] = false;
    }
  }

  // Chooses the tool and clicks tile (x, y) with it.
  void place(TCurrentlyPlacingItem tool, int x, int y) {
    MissionData->SetCurrentlyPlacingItem(tool);
    // Moving first makes the cursor tile (x, y) before the click arrives.
    move(tile(x, y));
    click(tile(x, y));
  }

  // Captions of the folder's direct children, in tree order.
  QStringList captions(QTreeWidgetItem* folder) {
    QStringList list;
    for (int i = 0; i < folder->childCount(); ++i) list << folder->child(i)->text(0);
    return list;
  }
};

TEST_F(PlacementTools, EachToolAddsItsNodeToItsFolder) {
  buildTwoTeams();
  hideEveryKind();
  TMissionData* md = MissionData;
  // Team nodes hold village and people subfolders whose captions start with a space.
  auto village = [this](int team, const QString& folder) {
    return under(under(teamNode(team), " " + rsvillage), folder);
  };
  auto people = [this](int team, const QString& folder) {
    return under(under(teamNode(team), " " + rspeople), folder);
  };
  // Each row gives a tool, the Place* settings it reads, the team named in the selector and the
  // clicked tile. It also gives the folder that must get the node and the node's caption, picture,
  // object type, stored position and type-specific fields. The school house row is clicked on (9,
  // 10) yet stored at (10, 10), one column right of its entrance. The troops row expects an empty
  // caption.
  const struct {
    const char* name;
    TCurrentlyPlacingItem tool;
    std::function<void()> parameters;
    int team;
    QPoint at;
    std::function<QTreeWidgetItem*()> folder;
    QString caption;
    int picture;
    THoVObjectType kind;
    QPoint position;
    std::function<void(const TGenericMissionObject&)> fields;
  } rows[] = {
      {"road", cpRoad, [] {}, 1, {3, 4}, [&] { return village(1, rsroads); }, "Road at 3,4", 35,
       hvoRoad, {3, 4}, [](const TGenericMissionObject&) {}},
      {"field", cpPloughfield, [] {}, 1, {3, 5}, [&] { return village(1, rsploughfields); },
       "Field at 3,5", 36, hvoPloughfield, {3, 5}, [](const TGenericMissionObject&) {}},
      {"wine field", cpWineField, [] {}, 2, {3, 6}, [&] { return village(2, rswinefields); },
       "Wine Field at 3,6", 37, hvoWineField, {3, 6}, [](const TGenericMissionObject&) {}},
      {"school house", cpBuilding, [md] { md->PlaceBuildingType = hvbSchoolHouse; }, 1, {9, 10},
       [&] { return village(1, rsbuildings); }, "Building at 9,10", BuildingCodes[0] + 6,
       hvoBuilding, {10, 10},
       [](const TGenericMissionObject& o) { EXPECT_EQ(o.BuildingType, hvbSchoolHouse); }},
      {"unit", cpUnit, [md] { md->PlaceUnitType = hvuBaker; }, 2, {4, 4},
       [&] { return people(2, rsunits); }, "Unit at 4,4", UnitCodes[hvuBaker] + 40, hvoUnit,
       {4, 4}, [](const TGenericMissionObject& o) { EXPECT_EQ(o.UnitType, hvuBaker); }},
      {"troops", cpTroops,
       [md] {
         md->PlaceTroopType = hvtKnight;
         md->PlaceNumMen = 12;
         md->PlaceNumRows = 4;
         md->PlaceDirection = 3;
         md->PlaceFullHealth = true;
       },
       1, {6, 6}, [&] { return people(1, rstroops); }, "", TroopCodes[hvtKnight] + 86, hvoTroups,
       {6, 6},
       [](const TGenericMissionObject& o) {
         EXPECT_EQ(o.TroopType, hvtKnight);
         EXPECT_EQ(o.Amount, 12);
         EXPECT_EQ(o.Rows, 4);
         EXPECT_EQ(o.Direction, 3);
         EXPECT_TRUE(o.FullCondition);
         EXPECT_EQ(QRect(o.MoveX, o.MoveY, o.AttackX, o.AttackY), QRect(-1, -1, -1, -1));
       }},
      // Animals and map revealers of a single-player mission belong to no team.
      {"animal", cpAnimal, [md] { md->PlaceAnimalType = hvaFish; }, 2, {7, 7},
       [&] { return under(generic, rsanimals); }, "Animal at 7,7", AnimalCodes[hvaFish] + 31,
       hvoAnimals, {7, 7}, [](const TGenericMissionObject& o) { EXPECT_EQ(o.AnimalType, hvaFish); }},
      {"map revealer", cpClearUp, [md] { md->PlaceClearUpRadius = 10; }, 1, {5, 7},
       [&] { return under(generic, rsclearups); }, "Radius 10 at 5,7", 98, hvoClearUp, {5, 7},
       [](const TGenericMissionObject& o) { EXPECT_EQ(o.Radius, 10); }},
      {"AI defence", cpAIDefence,
       [md] {
         md->PlaceAITroopType = hatRanged;
         md->PlaceDirection = 5;
         md->PlaceDefenceRadius = 7;
         md->PlaceAILine = halBack;
       },
       2, {8, 8}, [&] { return under(teamNode(2), rsaidefencepositions); },
       "AI Defence Positions at 8,8 // ", 86, hvoAIDefence, {8, 8},
       [](const TGenericMissionObject& o) {
         EXPECT_EQ(o.AITroopType, hatRanged);
         EXPECT_EQ(o.Direction, 5);
         EXPECT_EQ(o.Radius, 7);
         EXPECT_EQ(o.AILine, halBack);
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Applies the tool's settings and picks the team, and sets fileHasSaved so the placement must
    // clear it.
    r.parameters();
    host.teamText = rsteam + " " + QString::number(r.team);
    host.fileHasSaved = true;
    const int before = TreeNodeCount(tree());
    place(r.tool, r.at.x(), r.at.y());

    QTreeWidgetItem* folder = r.folder();
    ASSERT_NE(folder, nullptr);
    ASSERT_GT(folder->childCount(), 0);
    // The newest node is the folder's last child.
    QTreeWidgetItem* node = folder->child(folder->childCount() - 1);
    // Exactly one node is added anywhere in the tree.
    EXPECT_EQ(TreeNodeCount(tree()), before + 1);
    EXPECT_EQ(node->text(0), r.caption);
    EXPECT_EQ(NodePicture(node), r.picture);
    EXPECT_EQ(tree()->currentItem(), node);
    EXPECT_FALSE(host.fileHasSaved);
    const TGenericMissionObject* obj = NodeData(node);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->ObjectType, r.kind);
    EXPECT_EQ(QPoint(obj->X, obj->Y), r.position);
    r.fields(*obj);
    EXPECT_FALSE(MissionData->Busy);
    // Clears the tool so that the next row starts from none.
    MissionData->SetCurrentlyPlacingItem(cpNull);
  }
}

TEST_F(PlacementTools, DrawnNodesTakeTheirMapCaptions) {
  buildTwoTeams();
  host.teamText = "Team 1";
  place(cpRoad, 3, 4);
  QTreeWidgetItem* roads = under(under(teamNode(1), " " + rsvillage), rsroads);
  ASSERT_EQ(roads->childCount(), 1);
  const TGenericMissionObject* road = NodeData(roads->child(0));
  // The new road is entered in the tile grid at (3, 4) and becomes the selection.
  EXPECT_TRUE(MissionData->TileHasObject(road, 3, 4));
  EXPECT_EQ(MissionData->SelectedObject, road);
}

TEST_F(PlacementTools, RoadsAreRefusedOnRoadsAndEntrancesButStillMarkTheDocument) {
  buildTwoTeams();
  host.teamText = "Team 1";
  QTreeWidgetItem* village = under(teamNode(1), " " + rsvillage);
  auto* school = add(under(village, rsbuildings), hvoBuilding, 10, 10);
  school->BuildingType = hvbSchoolHouse;
  refresh();

  place(cpRoad, 3, 3);
  host.fileHasSaved = true;
  // A second road on (3, 3) is refused, yet the attempt still clears fileHasSaved.
  place(cpRoad, 3, 3);
  EXPECT_EQ(under(village, rsroads)->childCount(), 1);
  EXPECT_FALSE(host.fileHasSaved);

  place(cpRoad, 9, 10);  // the school house's entrance
  EXPECT_EQ(under(village, rsroads)->childCount(), 1);
  // A field on the entrance is accepted, unlike a road: the fields folder gets its first node.
  place(cpPloughfield, 9, 10);
  EXPECT_EQ(under(village, rsploughfields)->childCount(), 1);
}

TEST_F(PlacementTools, HoldingTheButtonPaintsEachTileEnteredOnce) {
  buildTwoTeams();
  host.teamText = "Team 1";
  MissionData->SetCurrentlyPlacingItem(cpRoad);
  move(tile(10, 10));
  press(tile(10, 10));
  // The held button paints (11, 10) to (14, 10); moving back over (13, 10) and (12, 10) adds
  // nothing, so five roads remain in the order painted.
  for (int x = 11; x <= 14; ++x) move(tile(x, 10), Qt::LeftButton);
  move(tile(13, 10), Qt::LeftButton);
  move(tile(12, 10), Qt::LeftButton);
  release(tile(12, 10));
  move(tile(12, 11));  // no button, no tool held
  QTreeWidgetItem* roads = under(under(teamNode(1), " " + rsvillage), rsroads);
  QStringList positions;
  for (int i = 0; i < roads->childCount(); ++i) {
    const TGenericMissionObject* o = NodeData(roads->child(i));
    positions << QString("%1,%2").arg(o->X).arg(o->Y);
  }
  EXPECT_EQ(positions, QStringList({"10,10", "11,10", "12,10", "13,10", "14,10"}));
}

TEST_F(PlacementTools, BuildingHandsThePaletteBackToTheRoadTool) {
  buildTwoTeams();
  hideEveryKind();
  host.teamText = "Team 1";
  MissionData->PlaceBuildingType = hvbSchoolHouse;
  MissionData->SetCurrentlyPlacingItem(cpBuilding);
  move(tile(9, 10));
  press(tile(9, 10));
  // The press places the building and calls imgVPRoadClick once, so the tool becomes cpRoad, and
  // the drag on to (9, 11) paints a road there.
  EXPECT_EQ(host.calls.value("imgVPRoadClick"), 1);
  EXPECT_EQ(MissionData->CurrentlyPlacing, cpRoad);
  move(tile(9, 11), Qt::LeftButton);
  release(tile(9, 11));

  QTreeWidgetItem* village = under(teamNode(1), " " + rsvillage);
  // The building's caption names the clicked tile (9, 10), not its stored position.
  EXPECT_EQ(captions(under(village, rsbuildings)), QStringList({"Building at 9,10"}));
  EXPECT_EQ(captions(under(village, rsroads)), QStringList({"Road at 9,11"}));
}

TEST_F(PlacementTools, MultiplayerPlacementGoesToTheChosenSuppliesLevel) {
  buildMultiplayer(2);
  host.teamText = "Team 2";
  MissionData->PlaceUnitType = hvuSerf;
  // Each supplies-section index is paired with the level node whose units folder must receive the
  // unit; x moves on one column per row to tell the units apart.
  const struct {
    int section;
    QString level;
  } rows[] = {
      {1, rsstartingsupplies + ": " + rssstroops},
      {0, rsstartingsupplies + ": " + rsnone},
      {2, rsstartingsupplies + ": " + rssstab},
  };
  int x = 3;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.section);
    host.mpSection = r.section;
    place(cpUnit, x, 3);
    QTreeWidgetItem* units = under(under(teamNode(2), r.level), rsunits);
    ASSERT_EQ(units->childCount(), 1);
    EXPECT_EQ(NodeData(units->child(0))->X, x);
    ++x;
  }
  // Team 1 got nothing.
  for (const auto& r : rows) EXPECT_EQ(under(under(teamNode(1), r.level), rsunits)->childCount(), 0);
}

TEST_F(PlacementTools, CentreScreenMovesTheExistingSettingOnly) {
  buildTwoTeams();
  host.teamText = "Team 1";
  const int before = TreeNodeCount(tree());
  place(cpCenterScreen, 12, 13);
  QTreeWidgetItem* node = TMissionData::FindNode(tree(), rscenterscreenat);
  // The node count is unchanged: the setting made by buildTwoTeams is moved and renamed, not
  // duplicated.
  EXPECT_EQ(TreeNodeCount(tree()), before);
  EXPECT_EQ(node->text(0), "Centre Screen at 12,13");
  EXPECT_EQ(QPoint(NodeData(node)->X, NodeData(node)->Y), QPoint(12, 13));
  EXPECT_EQ(tree()->currentItem(), node);
}

TEST_F(PlacementTools, AIToolsAskForAnAITeamOnceAndStopPainting) {
  buildTwoTeams();
  host.teamText = "Team 1";  // the human team
  // On the human team each AI tool prompts once over a whole press, drag and release, and ToolHeld
  // stays false after the press, so the drag paints nothing.
  for (TCurrentlyPlacingItem tool : {cpAIStartPos, cpAIDefence}) {
    SCOPED_TRACE(int(tool));
    prompts.clear();
    MissionData->SetCurrentlyPlacingItem(tool);
    move(tile(20, 20));
    press(tile(20, 20));
    EXPECT_FALSE(MissionData->ToolHeld);
    move(tile(21, 20), Qt::LeftButton);
    release(tile(21, 20));
    EXPECT_EQ(prompts.messages(), QStringList({"Please select an AI team"}));
  }

  // The computer team's start position moves.
  prompts.clear();
  host.teamText = "Team 2";
  // On the computer team the start position node moves to the clicked tile, and no prompt appears.
  place(cpAIStartPos, 22, 23);
  QTreeWidgetItem* start = TMissionData::FindNode(tree(), rsaistartposition, teamNode(2));
  EXPECT_EQ(start->text(0), "AI Start Position: 22,23");
  EXPECT_EQ(NodeData(start)->X, 22);
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PlacementTools, AIStartPositionDoesNothingInMultiplayer) {
  buildMultiplayer(2);
  host.teamText = "Team 1";
  const int before = TreeNodeCount(tree());
  // In multiplayer the AI start tool neither prompts nor adds a node.
  place(cpAIStartPos, 5, 5);
  EXPECT_TRUE(prompts.messages().isEmpty());
  EXPECT_EQ(TreeNodeCount(tree()), before);
}

TEST_F(PlacementTools, DeleteRemovesOneDeletableObjectPerClick) {
  buildTwoTeams();
  host.teamText = "Team 1";
  QTreeWidgetItem* roads = under(under(teamNode(1), " " + rsvillage), rsroads);
  add(roads, hvoRoad, 1, 1);  // shares the tile with the centre-screen setting
  refresh();

  // The first delete on (1, 1) removes the road through TVDeleteNode. The second finds only the
  // centre-screen setting and leaves it, so the call count stays 1.
  place(cpDelete, 1, 1);
  EXPECT_EQ(roads->childCount(), 0);
  EXPECT_EQ(host.calls.value("TVDeleteNode"), 1);
  place(cpDelete, 1, 1);
  EXPECT_EQ(host.calls.value("TVDeleteNode"), 1);
  EXPECT_NE(TMissionData::FindNode(tree(), rscenterscreenat), nullptr);
}

TEST_F(PlacementTools, NothingIsPlacedWithoutTheTeamOrOffTheMap) {
  buildTwoTeams();
  const int before = TreeNodeCount(tree());
  // An unknown team and an empty selector text must each block every tool listed.
  for (const QString& team : {QStringLiteral("Team 5"), QString()}) {
    SCOPED_TRACE(team.toStdString());
    for (TCurrentlyPlacingItem tool : {cpRoad, cpBuilding, cpUnit, cpTroops, cpAIDefence}) {
      // Each redraw puts an existing team back into the selector.
      host.teamText = team;
      place(tool, 4, 4);
    }
    EXPECT_EQ(TreeNodeCount(tree()), before);
  }

  host.teamText = "Team 1";
  host.calls.clear();
  place(cpRoad, 61, 4);  // beyond the 60-tile map
  EXPECT_EQ(TreeNodeCount(tree()), before);
  // Nothing is placed off the map, and SetFileHasSaved is not called either.
  EXPECT_EQ(host.calls.value("SetFileHasSaved"), 0);

  // Off the placement page the tool does nothing either.
  host.placementPage = false;
  place(cpRoad, 4, 4);
  EXPECT_EQ(TreeNodeCount(tree()), before);
  EXPECT_FALSE(MissionData->Busy);
}

TEST_F(PlacementTools, PreviewShowsTheToolOnTheCursorTile) {
  buildTwoTeams();
  const TObjectOffsets& o = MissionData->ObjectOffsets;
  move(tile(10, 12));
  MissionData->PlaceTroopType = hvtKnight;
  MissionData->SetCurrentlyPlacingItem(cpTroops);
  const TTreeOffsetData* icon = o.TroopIcon(hvtKnight);
  EXPECT_EQ(pictureOf(MissionData->PlacingImage), icon->Picture);
  // Tile (10, 12) is pixel (400, 480), and the troop icon is drawn there shifted by its table
  // offsets.
  EXPECT_EQ(positionOf(MissionData->PlacingImage), QPoint(400 + icon->OffsetX, 480 + icon->OffsetY));
  EXPECT_TRUE(MissionData->PlacingImage->isVisible());

  // The building preview stands where a building entered on the cursor tile
  // stands, and follows the pointer.
  MissionData->PlaceBuildingType = hvbSchoolHouse;
  MissionData->SetCurrentlyPlacingItem(cpBuilding);
  move(tile(11, 12));
  const TOffsetData8* school = o.Building(hvbSchoolHouse);
  EXPECT_EQ(pictureOf(MissionData->PlacingImage), school->SelPicture);
  // At tile (11, 12), pixel (440, 480), the building preview adds its selection offsets and
  // EntranceShift tiles of 40 pixels to x.
  EXPECT_EQ(positionOf(MissionData->PlacingImage),
            QPoint(440 + school->SelOffsetX + 40 * school->EntranceShift, 480 + school->SelOffsetY));

  MissionData->SetCurrentlyPlacingItem(cpNull);
  // With no tool the preview takes the invisible picture.
  EXPECT_EQ(pictureOf(MissionData->PlacingImage), o.InvisiblePicture);
}

}  // namespace
