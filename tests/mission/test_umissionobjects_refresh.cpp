#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSet>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "missionmap_fixture.h"

namespace {

class RefreshTest : public MissionMapTest {
 protected:
  // Roads, buildings, units and fields in turns, for teams 1 and 2 in
  // turns, spread over a 28 by 28 part of the map.
  std::vector<TGenericMissionObject*> addMixedObjects(int count, int rowStep) {
    const THoVObjectType kinds[] = {hvoRoad, hvoBuilding, hvoUnit, hvoPloughfield};
    const QString groups[] = {rsroads, rsbuildings, rsunits, rsploughfields};
    std::vector<TGenericMissionObject*> objects;
    for (int i = 0; i < count; ++i) {
      const int k = i % 4;
      objects.push_back(add(under(teamNode(1 + i % 2), groups[k]), kinds[k], (i * 7) % 28,
                            (i * rowStep) % 28));
    }
    return objects;
  }
};

TEST_F(RefreshTest, WhileBusyNothingIsDrawnAndTheRequestWaits) {
  buildSinglePlayer(1);
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 2);
  MissionData->Busy = true;
  refresh();
  EXPECT_TRUE(MissionData->NeedsRefresh);
  EXPECT_EQ(road->Node, nullptr);
  EXPECT_EQ(MissionData->TileGrid.At(2, 2)->ObjectCount(), 0);

  MissionData->Busy = false;
  MissionData->RefreshMission();
  EXPECT_FALSE(MissionData->NeedsRefresh);
  ASSERT_NE(road->Node, nullptr);
  EXPECT_EQ(road->Node->text(0), "Road at 2,2");
}

TEST_F(RefreshTest, WhileBusyTheMapPanelIsLeftAlone) {
  // An unload frees every object, and each asks for a refresh: hiding and
  // showing the panel for each would cost the square of the mission.
  buildSinglePlayer(1);
  host.pageVisible.clear();
  MissionData->Busy = true;
  refresh();
  EXPECT_FALSE(host.pageVisible.contains(TMapPageControl::pnlScrollBoxHolder));
}

TEST_F(RefreshTest, WithoutARequestOnlyTheMissionsMapIsLoaded) {
  host.hovDir = dir.path();
  ASSERT_TRUE(QDir(dir.path()).mkpath("maps"));
  ASSERT_TRUE(testmaps::writeMapFile(dir.filePath("maps/test.map"), 20, 20));
  buildSinglePlayer(1);
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 2);
  const struct {
    const char* mapFile;
    bool loadedBefore;
    bool loads;
  } cases[] = {
      {"\"maps\\test.map\"", false, true},
      {"maps\\test.map", false, true},
      {"maps\\missing.map", false, false},
      {"\"\"", false, false},
      {"maps\\test.map", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mapFile);
    mapFile->MapFile = c.mapFile;
    map->FileName = c.loadedBefore ? QStringLiteral("/elsewhere/old.map") : QString();
    host.calls.clear();
    host.mapFileText.clear();
    MissionData->NeedsRefresh = false;
    MissionData->RefreshMission();
    EXPECT_EQ(host.calls.value("btnLoadMapClick"), c.loads ? 1 : 0);
    // Named as the file system writes it, not with the script's separators.
    EXPECT_EQ(host.mapFileText, c.loads ? dir.filePath("maps/test.map") : QString());
    EXPECT_EQ(road->Node, nullptr);  // nothing drawn
  }
}

TEST_F(RefreshTest, TheMapLoadItStartsRedrawsTheWholeMission) {
  host.hovDir = dir.path();
  ASSERT_TRUE(testmaps::writeMapFile(dir.filePath("m.map"), 20, 20));
  buildSinglePlayer(1);
  mapFile->MapFile = "m.map";
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 2);
  // What the map panel does: load, then place the map's objects, whose
  // placing ends in a redraw.
  host.loadMap = [this] {
    MissionData->NeedsRefresh = true;
    ASSERT_TRUE(map->LoadFromFile(dir.filePath("m.map")));
    map->DrawMiniMap();
    map->CreateMapObjectImages();
  };
  MissionData->NeedsRefresh = false;
  MissionData->RefreshMission();
  EXPECT_EQ(host.calls.value("btnLoadMapClick"), 1);
  EXPECT_FALSE(MissionData->NeedsRefresh);
  ASSERT_NE(road->Node, nullptr);
  EXPECT_EQ(road->Node->text(0), "Road at 2,2");
  EXPECT_EQ(miniMapPixel(2, 2), MasterColour(82));
}

TEST_F(RefreshTest, RoadsJoinTheirNeighbours) {
  buildSinglePlayer(1);
  QTreeWidgetItem* roads = under(teamNode(1), rsroads);
  struct Road {
    int x, y, picture;
  };
  const std::vector<Road> cases[] = {
      {{5, 5, 29}},
      {{5, 5, 30}, {6, 5, 30}, {7, 5, 30}},
      {{5, 5, 30}, {6, 5, 36}, {7, 5, 30}, {6, 6, 29}},
      {{5, 5, 28}, {4, 5, 30}, {6, 5, 30}, {5, 4, 29}, {5, 6, 29}},
      {{5, 5, 32}, {6, 5, 30}, {5, 6, 29}},
      {{5, 5, 34}, {6, 5, 30}, {5, 4, 29}},
      {{5, 5, 31}, {4, 5, 30}, {5, 6, 29}},
      {{5, 5, 33}, {4, 5, 30}, {5, 4, 29}},
      {{5, 5, 37}, {4, 5, 30}, {5, 4, 29}, {5, 6, 29}},
      {{5, 5, 38}, {6, 5, 30}, {5, 4, 29}, {5, 6, 29}},
      {{5, 5, 35}, {4, 5, 30}, {6, 5, 30}, {5, 4, 29}},
      {{5, 5, 36}, {4, 5, 30}, {6, 5, 30}, {5, 6, 29}},
      // Roads on the map's first row and column have no neighbours beyond.
      {{0, 0, 32}, {1, 0, 30}, {0, 1, 29}},
  };
  for (const auto& roadSet : cases) {
    SCOPED_TRACE(testing::Message() << "first road " << roadSet[0].x << "," << roadSet[0].y
                                    << " of " << roadSet.size());
    MissionData->Busy = true;
    while (roads->childCount() > 0) delete roads->child(0);
    MissionData->Busy = false;
    std::vector<TGenericMissionObject*> objects;
    for (const Road& r : roadSet) objects.push_back(add(roads, hvoRoad, r.x, r.y));
    refresh();
    for (std::size_t i = 0; i < roadSet.size(); ++i) {
      EXPECT_EQ(pictureOf(objects[i]->Image), roadSet[i].picture)
          << roadSet[i].x << "," << roadSet[i].y;
    }
  }
}

TEST_F(RefreshTest, RoadsJoinEntrancesAndHideUnderThem) {
  buildSinglePlayer(1);
  TGenericMissionObject* house = add(under(teamNode(1), rsbuildings), hvoBuilding, 10, 10);
  QTreeWidgetItem* roads = under(teamNode(1), rsroads);
  TGenericMissionObject* beside = add(roads, hvoRoad, 8, 10);
  TGenericMissionObject* below = add(roads, hvoRoad, 9, 11);
  TGenericMissionObject* onEntrance = add(roads, hvoRoad, 9, 10);
  refresh();
  EXPECT_EQ(pictureOf(beside->Image), 30);
  EXPECT_EQ(pictureOf(below->Image), 29);
  // The entrance stays the building's: the road under it is neither a road of
  // the grid nor re-pictured, and is drawn behind the building.
  const TRoadLocation* entrance = MissionData->TileGrid.At(9, 10);
  EXPECT_TRUE(entrance->BuildingTile);
  EXPECT_EQ(entrance->TilePicture, house->Image);
  EXPECT_EQ(std::count(entrance->Objects.begin(), entrance->Objects.end(), onEntrance), 0);
  EXPECT_EQ(pictureOf(onEntrance->Image), -1);
  EXPECT_EQ(positionOf(onEntrance->Image), QPoint(360, 400));
  EXPECT_LT(onEntrance->Image->zValue(), house->Image->zValue());
  EXPECT_GT(onEntrance->Image->zValue(), TMapData::TerrainZ);
  EXPECT_EQ(onEntrance->Node->text(0), "Road at 9,10");
}

TEST_F(RefreshTest, PicturesStackByPassAndRow) {
  loadMap(40, 40, [](int x, int y) {
    return testmaps::TileBytes{5, 0, x == 21 && y == 21 ? 1 : 255};
  });
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  TGenericMissionObject* house = add(under(team, rsbuildings), hvoBuilding, 10, 10);
  house->Damage = 1;
  TGenericMissionObject* unit = add(under(team, rsunits), hvoUnit, 10, 5);
  TGenericMissionObject* troops = add(under(team, rstroops), hvoTroups, 9, 9);
  TGenericMissionObject* upper = add(under(team, rsploughfields), hvoPloughfield, 3, 3);
  TGenericMissionObject* lower = add(under(team, rsploughfields), hvoPloughfield, 3, 4);
  TGenericMissionObject* road = add(under(team, rsroads), hvoRoad, 20, 20);
  TGenericMissionObject* above = add(under(team, rsunits), hvoUnit, 20, 19);
  refresh();
  const QGraphicsItem* tree = map->ObjectImages[21][21];
  ASSERT_NE(tree, nullptr);
  auto z = [](const QGraphicsItem* item) { return item->zValue(); };

  // Whatever their rows, units and troops stand in front of buildings.
  EXPECT_GT(z(unit->Image), z(house->Image));
  EXPECT_GT(z(troops->Image), z(house->Image));
  EXPECT_GT(z(house->DamageImage), z(house->Image));
  EXPECT_GT(z(house->TeamMarker), z(house->DamageImage));
  // Of two fields the lower covers the upper.
  EXPECT_GT(z(lower->Image), z(upper->Image));
  // The map's tree covers the road on its tile and stands behind units.
  EXPECT_GT(z(tree), z(road->Image));
  EXPECT_GT(z(above->Image), z(tree));
  // Markers come last among the objects; selection, preview and cursor on top.
  EXPECT_GT(z(unit->TeamMarker), z(unit->Image));
  const qreal objectsTop = std::max({z(unit->TeamMarker), z(above->TeamMarker),
                                     z(troops->TeamMarker), z(house->TeamMarker)});
  EXPECT_GT(z(MissionData->SelectionImage), objectsTop);
  EXPECT_GT(z(MissionData->PlacingImage), z(MissionData->SelectionImage));
  EXPECT_GT(z(map->CursorImage), z(MissionData->PlacingImage));
}

// A redraw brings a building forward once for every tile of its ground
// plan and every team marker twice: each keeps the place of its last time.
TEST_F(RefreshTest, APictureBroughtForwardSeveralTimesKeepsItsLastPlace) {
  loadMap(40, 40);
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  TGenericMissionObject* house = add(under(team, rsbuildings), hvoBuilding, 10, 10);
  TGenericMissionObject* road = add(under(team, rsroads), hvoRoad, 3, 2);
  refresh();
  // The rows of the ground plan, from the grid the redraw filled.
  int top = TTileGrid::Last;
  int bottom = TTileGrid::First;
  for (int y = TTileGrid::First; y <= TTileGrid::Last; ++y) {
    for (int x = TTileGrid::First; x <= TTileGrid::Last; ++x) {
      const auto& objects = MissionData->TileGrid.At(x, y)->Objects;
      if (std::find(objects.begin(), objects.end(), house) == objects.end()) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_LT(top, bottom);
  TGenericMissionObject* field = add(under(team, rsploughfields), hvoPloughfield, 30, bottom - 1);
  refresh();
  auto z = [](const QGraphicsItem* item) { return item->zValue(); };
  // Its last time is its lowest row: it covers a field of a row above that.
  EXPECT_GT(z(house->Image), z(field->Image));
  // A marker's last time is with everything standing on the ground, after
  // every building, including those of lower rows.
  EXPECT_GT(z(road->TeamMarker), z(house->Image));
  EXPECT_GT(z(road->TeamMarker), z(field->Image));
}

TEST_F(RefreshTest, MapObjectsFollowTheirSwitch) {
  loadMap(20, 20, [](int x, int y) { return testmaps::TileBytes{5, 0, x == 3 && y == 4 ? 1 : 255}; });
  buildSinglePlayer(1);
  QGraphicsPixmapItem* tree = map->ObjectImages[3][4];
  ASSERT_NE(tree, nullptr);
  const int treePicture = MapObjectOffsets()[1].Picture;
  host.SetChecked(THostCheckBox::cbMapObjects, false);
  refresh();
  EXPECT_EQ(tree->pixmap().cacheKey(), host.images[64].cacheKey());
  host.SetChecked(THostCheckBox::cbMapObjects, true);
  refresh();
  EXPECT_EQ(tree->pixmap().cacheKey(), host.trees[treePicture].cacheKey());
}

TEST_F(RefreshTest, TeamSelectorListsTheTeamsOfTheTree) {
  buildGeneric();
  for (int n : {1, 2, 4}) {
    QTreeWidgetItem* team = AddTopLevelNode(tree(), rsteam + " " + QString::number(n), 2);
    MissionData->AddTeamNodes(team, n - 1, 3);
  }
  const struct {
    const char* remembered;
    const char* text;
  } cases[] = {{"Team 3", "Team 1"}, {"Team 4", "Team 4"}, {"", "Team 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remembered);
    host.teamText = c.remembered;
    refresh();
    EXPECT_EQ(host.teamItems, QStringList({"Team 1", "Team 2", "Team 4"}));
    EXPECT_EQ(host.teamText, c.text);
    for (int n = 1; n <= 8; ++n) {
      const auto box = THostCheckBox(int(THostCheckBox::cbTeam1) + n - 1);
      EXPECT_EQ(host.boxEnabled.value(box), n == 1 || n == 2 || n == 4) << n;
    }
  }
}

TEST_F(RefreshTest, PlacementPageFollowsTheMissionType) {
  const TMapPageControl aiControls[] = {
      TMapPageControl::lblAIStartPosition,      TMapPageControl::imgAPAIStartPosition,
      TMapPageControl::imgAPAIDefenceMelee,     TMapPageControl::imgAPAIDefenceAntiHorse,
      TMapPageControl::imgAPAIDefenceMounted,   TMapPageControl::imgAPAIDefenceRanged,
      TMapPageControl::lblAIDefence};
  for (bool multiplayer : {false, true, false}) {
    SCOPED_TRACE(multiplayer);
    MissionData->Busy = true;
    tree()->clear();
    MissionData->Busy = false;
    if (multiplayer) {
      buildMultiplayer(2);
    } else {
      buildSinglePlayer(2);
    }
    refresh();
    EXPECT_EQ(host.pageVisible.value(TMapPageControl::lblMultiplayerSection), multiplayer);
    EXPECT_EQ(host.pageVisible.value(TMapPageControl::cbMultiplayerSection), multiplayer);
    for (TMapPageControl c : aiControls) EXPECT_EQ(host.pageEnabled.value(c), !multiplayer);
    EXPECT_EQ(host.pageEnabled.value(TMapPageControl::lblMPSection), multiplayer);
    for (THostCheckBox b :
         {THostCheckBox::cbMPNone, THostCheckBox::cbMPTroops, THostCheckBox::cbMPTaB}) {
      EXPECT_EQ(host.boxEnabled.value(b), multiplayer);
    }
  }
}

TEST_F(RefreshTest, SelectionMarkerFitsTheSelectedKind) {
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  const struct {
    THoVObjectType kind;
    int x, y;
    int type, direction;
    int picture;
    QPoint position;
  } cases[] = {
      {hvoBuilding, 10, 10, hvbSchoolHouse, 0, 43, {320, 320}},
      {hvoBuilding, 10, 10, hvbBarracks, 0, 42, {320, 280}},
      {hvoTroups, 10, 10, hvtKnight, 3, 309, {404, 407}},
      {hvoCenterScreen, 0, 0, 0, 0, 140, {-5, -5}},
      {hvoRoad, 5, 6, 0, 0, 59, {200, 240}},
      {hvoPloughfield, 5, 6, 0, 0, 60, {200, 240}},
      {hvoWineField, 5, 6, 0, 0, 61, {200, 240}},
      {hvoClearUp, 5, 6, 0, 0, 138, {200, 240}},
      {hvoAnimals, 5, 6, hvaCrab, 0, 105, {209, 251}},
      {hvoUnit, 5, 6, hvuMiner, 0, 120, {203, 243}},
      {hvoAIStartPosition, 5, 6, 0, 0, 144, {195, 235}},
      {hvoAIDefence, 5, 6, hatMounted, 2, 156, {195, 235}},
      {hvoAIAttack, 5, 6, 0, 0, 41, {200, 240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    TGenericMissionObject* obj = add(team, c.kind, c.x, c.y);
    obj->BuildingType = THoVBuildingTypes(c.type);
    obj->TroopType = THoVTroupTypes(c.type);
    obj->AnimalType = THoVAnimalTypes(c.type);
    obj->UnitType = THoVUnitsTypes(c.type);
    obj->AITroopType = THoVAITroupTypes(c.type);
    obj->Direction = c.direction;
    tree()->setCurrentItem(obj->Node ? obj->Node : team->child(team->childCount() - 1));
    refresh();
    EXPECT_EQ(MissionData->SelectedObject, obj);
    EXPECT_TRUE(MissionData->SelectionImage->isVisible());
    EXPECT_EQ(pictureOf(MissionData->SelectionImage), c.picture);
    EXPECT_EQ(positionOf(MissionData->SelectionImage), c.position);
    delete obj->Node;
  }

  // Nothing, or something without a map picture, hides the marker.
  TGenericMissionObject* ware = add(team, hvoWare, 0, 0);
  tree()->setCurrentItem(team->child(team->childCount() - 1));
  refresh();
  EXPECT_EQ(MissionData->SelectedObject, ware);
  EXPECT_FALSE(MissionData->SelectionImage->isVisible());
  MissionData->SelectObject(nullptr);
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_FALSE(MissionData->SelectionImage->isVisible());
}

TEST_F(RefreshTest, AutoCentreScrollsTheSelectionToTheMiddle) {
  buildSinglePlayer(1);
  TGenericMissionObject* unit = add(under(teamNode(1), rsunits), hvoUnit, 50, 40);
  host.viewSize = QSize(1000, 600);
  for (bool centre : {false, true}) {
    host.SetChecked(THostCheckBox::cbAutoCenter, centre);
    host.scroll = QPoint(-1, -1);
    MissionData->SelectObject(unit);
    EXPECT_EQ(host.scroll, centre ? QPoint(1500, 1300) : QPoint(-1, -1));
  }
}

TEST_F(RefreshTest, LabelsNameTheSelectionAndCountItsTile) {
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  refresh();
  EXPECT_EQ(host.LabelText(THostLabel::lblSelected), "Selected: None");
  EXPECT_EQ(host.LabelText(THostLabel::lblNumObjectsOnSqaure), "0 items on tile");

  TGenericMissionObject* road = add(under(team, rsroads), hvoRoad, 5, 6);
  add(under(team, rsploughfields), hvoPloughfield, 5, 6);
  add(under(team, rsunits), hvoUnit, 5, 6);
  refresh();
  tree()->setCurrentItem(road->Node);
  MissionData->SelectObject(road);
  EXPECT_EQ(host.LabelText(THostLabel::lblSelected),
            "Selected: Road    Team: 1    X (right): 5 Y (down): 6");
  EXPECT_EQ(host.LabelText(THostLabel::lblNumObjectsOnSqaure), "3 items on tile");

  // A filtered object leaves the tile.
  host.SetChecked(THostCheckBox::cbUnits, false);
  refresh();
  EXPECT_EQ(host.LabelText(THostLabel::lblNumObjectsOnSqaure), "2 items on tile");

  // The tree's selected node has no map picture.
  TGenericMissionObject* ware = add(team, hvoWare, 0, 0);
  tree()->setCurrentItem(team->child(team->childCount() - 1));
  ASSERT_EQ(NodeData(tree()->currentItem()), ware);
  MissionData->SelectObject(road);
  EXPECT_EQ(host.LabelText(THostLabel::lblSelected), "Selected: None");
  EXPECT_EQ(host.LabelText(THostLabel::lblNumObjectsOnSqaure), "0 items on tile");
}

TEST_F(RefreshTest, AnObjectThatCanNoLongerBeShownGivesTheSelectionBack) {
  buildSinglePlayer(1);
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 5, 6);
  refresh();
  tree()->setCurrentItem(road->Node);
  refresh();
  EXPECT_EQ(MissionData->SelectedObject, road);

  road->X = 5000;  // off the map: its picture goes
  refresh();
  EXPECT_FALSE(road->Image->isVisible());
  EXPECT_FALSE(MissionData->SelectionImage->isVisible());
  refresh();
  EXPECT_EQ(tree()->currentItem(), generic);
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
}

TEST_F(RefreshTest, AnEmptyTreeEmptiesTheGridAndTheSelection) {
  loadMap(20, 20);
  TGenericMissionObject loose(hvoRoad);
  loose.X = 2;
  loose.Y = 2;
  MissionData->EnterInCell(2, 2, &loose);
  MissionData->SelectObject(&loose);
  ASSERT_TRUE(MissionData->SelectionImage->isVisible());
  map->DrawMiniMapPixel(2, 2, host.images[82]);

  refresh();
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_FALSE(MissionData->SelectionImage->isVisible());
  EXPECT_FALSE(MissionData->TileGrid.At(2, 2)->Occupied);
  EXPECT_EQ(MissionData->TileGrid.At(2, 2)->ObjectCount(), 0);
  EXPECT_EQ(miniMapPixel(2, 2), testpictures::miniMapColour(5));
  EXPECT_EQ(host.LabelText(THostLabel::lblSelected), "Selected: None");
  for (int n = 0; n < 8; ++n) {
    EXPECT_FALSE(host.boxEnabled.value(THostCheckBox(int(THostCheckBox::cbTeam1) + n), true));
  }
  EXPECT_EQ(host.teamText, "Team 1");
}

TEST_F(RefreshTest, RemovedObjectsLeaveTheGridAndTheMinimap) {
  loadMap(20, 20);
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  TGenericMissionObject* road = add(under(team, rsroads), hvoRoad, 2, 2);
  TGenericMissionObject* field = add(under(team, rsploughfields), hvoPloughfield, 2, 2);
  TGenericMissionObject* house = add(under(team, rsbuildings), hvoBuilding, 10, 10);
  refresh();
  ASSERT_EQ(miniMapPixel(10, 10), MasterColour(82));

  // Freed while the view is held still: out of the grid at once.
  MissionData->Busy = true;
  delete road->Node;
  delete house->Node;
  const auto& left = MissionData->TileGrid.At(2, 2)->Objects;
  EXPECT_EQ(std::vector<TGenericMissionObject*>(left.begin(), left.end()),
            std::vector<TGenericMissionObject*>({field}));
  EXPECT_EQ(MissionData->TileGrid.At(9, 9)->ObjectCount(), 0);
  EXPECT_EQ(MissionData->CountVisibleOnTile(2, 2), 0);
  MissionData->Busy = false;

  MissionData->RefreshMission();
  EXPECT_EQ(miniMapPixel(10, 10), testpictures::miniMapColour(5));
  EXPECT_EQ(miniMapPixel(2, 2), MasterColour(82));
}

TEST_F(RefreshTest, TheMapPanelGetsItsVisibilityBackOnEveryWayOut) {
  host.hovDir = dir.path();
  ASSERT_TRUE(testmaps::writeMapFile(dir.filePath("m.map"), 20, 20));
  buildSinglePlayer(1);
  for (bool visible : {true, false}) {
    for (bool busy : {false, true}) {
      host.SetMapPageControlVisible(TMapPageControl::pnlScrollBoxHolder, visible);
      MissionData->Busy = busy;
      refresh();
      EXPECT_EQ(host.MapPageControlVisible(TMapPageControl::pnlScrollBoxHolder), visible);
      MissionData->Busy = false;
    }
  }

  // A map that fails to load reaches the caller; the panel is back all the
  // same and the request is still there for the next refresh.
  mapFile->MapFile = "m.map";
  host.SetMapPageControlVisible(TMapPageControl::pnlScrollBoxHolder, true);
  host.loadMap = [] { throw std::runtime_error("unreadable map"); };
  EXPECT_THROW(refresh(), std::runtime_error);
  EXPECT_TRUE(host.MapPageControlVisible(TMapPageControl::pnlScrollBoxHolder));
  EXPECT_TRUE(MissionData->NeedsRefresh);
  host.loadMap = nullptr;
  map->FileName = dir.filePath("m.map");
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 2);
  MissionData->RefreshMission();
  EXPECT_EQ(road->Node->text(0), "Road at 2,2");
}

TEST_F(RefreshTest, ANewMissionStateTakesOverTheMapsRedraw) {
  map->OnMapObjectsPlaced = nullptr;
  delete MissionData;
  MissionData = new TMissionData();
  ASSERT_TRUE(map->OnMapObjectsPlaced);
  buildSinglePlayer(1);
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 2);
  loadMap(20, 20);  // places the map's objects, which ends in the redraw
  EXPECT_FALSE(MissionData->NeedsRefresh);
  ASSERT_NE(road->Node, nullptr);
  EXPECT_EQ(road->Node->text(0), "Road at 2,2");
}

}  // namespace

namespace {

// The visible items a full scan finds over each part of the map, against
// what the scene's own search answers there.
void ExpectIndexAgreesWithScan(QGraphicsScene& scene, const char* step) {
  const QList<QGraphicsItem*> all = scene.items();
  for (int top = 0; top < 30 * 40; top += 170) {
    for (int left = 0; left < 30 * 40; left += 230) {
      const QRectF part(left + 0.5, top + 0.5, 399, 299);
      QSet<QGraphicsItem*> scanned;
      for (QGraphicsItem* item : all) {
        if (item->isVisible() && item->sceneBoundingRect().intersects(part)) scanned.insert(item);
      }
      QSet<QGraphicsItem*> found;
      for (QGraphicsItem* item : scene.items(part, Qt::IntersectsItemBoundingRect)) {
        // A terrain picture not drawn yet has no size; the scene counts it
        // as a point.
        if (!item->sceneBoundingRect().isEmpty()) found.insert(item);
      }
      EXPECT_EQ(found, scanned)
          << step << " at " << left << "," << top;
    }
  }
}

}  // namespace

TEST_F(RefreshTest, TheIndexedSceneFindsWhatAFullScanFindsAfterEveryChange) {
  QGraphicsScene& scene = *host.scene;
  // Trees on every seventh tile of every fifth row.
  loadMap(30, 30, testmaps::stripes);
  buildSinglePlayer(2);
  const std::vector<TGenericMissionObject*> objects = addMixedObjects(60, 11);
  refresh();
  // Scroll steps search the index, which a redraw leaves in place.
  EXPECT_EQ(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
  ExpectIndexAgreesWithScan(scene, "loaded");

  // Dragged across the map, one object after another, each drop redrawn.
  for (int i = 0; i < 6; ++i) {
    objects[std::size_t(i)]->X = 27 - i;
    objects[std::size_t(i)]->Y = 2 + 4 * i;
    refresh();
  }
  ExpectIndexAgreesWithScan(scene, "dragged");

  // Deleted, and one placed where they stood.
  delete objects[7]->Node;
  delete objects[8]->Node;
  add(under(teamNode(1), rsunits), hvoUnit, 20, 20);
  refresh();
  EXPECT_EQ(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
  ExpectIndexAgreesWithScan(scene, "deleted");

  // Another map under the same mission.
  loadMap(30, 30, [](int x, int y) { return testmaps::TileBytes{5, 0, (x + y) % 3 == 0 ? 2 : 255}; });
  EXPECT_EQ(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
  ExpectIndexAgreesWithScan(scene, "new map");

  // Unloaded and drawn again from an empty tree.
  MissionData->UnloadMission(true);
  refresh();
  ExpectIndexAgreesWithScan(scene, "unloaded");
}

TEST_F(RefreshTest, PicturesMadeByALoadJoinTheIndexedSceneWithTheRedraw) {
  QGraphicsScene& scene = *host.scene;
  loadMap(30, 30, testmaps::stripes);
  buildSinglePlayer(2);
  std::vector<TGenericMissionObject*> objects;
  {
    const TMapPicturesWait wait;  // as a load makes them
    objects = addMixedObjects(60, 11);
    // Far beyond the map, where the scene's bounds do not reach yet.
    objects.push_back(add(under(teamNode(1), rsunits), hvoUnit, 150, 120));
  }
  EXPECT_EQ(objects.back()->Image->scene(), nullptr);
  refresh();
  for (const TGenericMissionObject* obj : objects) {
    EXPECT_EQ(obj->Image->scene(), &scene);
    EXPECT_EQ(obj->TeamMarker->scene(), &scene);
  }
  EXPECT_EQ(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
  ExpectIndexAgreesWithScan(scene, "loaded");
  const QRectF far = objects.back()->Image->sceneBoundingRect();
  EXPECT_TRUE(scene.sceneRect().contains(far));
  EXPECT_TRUE(scene.items(far).contains(objects.back()->Image.data()));
}

namespace {

// Every item of the scene, back to front; items of equal stacking in the
// scene's own order.
QList<QGraphicsItem*> BackToFront(QGraphicsScene& scene) { return scene.items(Qt::AscendingOrder); }

std::map<const QGraphicsItem*, qreal> ZValues(QGraphicsScene& scene) {
  std::map<const QGraphicsItem*, qreal> z;
  for (const QGraphicsItem* item : scene.items()) z[item] = item->zValue();
  return z;
}

}  // namespace

TEST_F(RefreshTest, ARedrawStacksAsAFreshStackingWouldAfterEveryChange) {
  QGraphicsScene& scene = *host.scene;
  loadMap(30, 30, testmaps::stripes);
  buildSinglePlayer(2);
  const std::vector<TGenericMissionObject*> objects = addMixedObjects(24, 5);
  refresh();

  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"unchanged", [] {}},
      {"deleted", [&] {
         delete objects[5]->Node;
         delete objects[10]->Node;
       }},
      {"moved", [&] {
         objects[3]->X = 25;
         objects[3]->Y = 2;
       }},
      {"added", [&] { add(under(teamNode(1), rsunits), hvoUnit, 12, 12); }},
      {"deleted again", [&] { delete objects[7]->Node; }},
      {"hidden", [&] { host.checked[THostCheckBox::cbUnits] = false; }},
      {"shown", [&] { host.checked[THostCheckBox::cbUnits] = true; }},
  };
  for (const auto& s : steps) {
    s.change();
    refresh();
    const QList<QGraphicsItem*> redrawn = BackToFront(scene);
    // Anything brought to the front in between has every picture stacked
    // afresh by the next redraw.
    QGraphicsRectItem elsewhere;
    BringToFront(&elsewhere);
    refresh();
    EXPECT_EQ(BackToFront(scene), redrawn) << s.step;
  }

  // A redraw of an unchanged mission leaves every picture where it stands.
  refresh();
  const auto before = ZValues(scene);
  refresh();
  EXPECT_EQ(ZValues(scene), before);
}

// The pictures a load makes take their stacking as they join the scene
// after the redraw; they must stand as a fresh stacking of them on the
// scene puts them.
TEST_F(RefreshTest, PicturesMadeByALoadStackAsAFreshStackingWould) {
  QGraphicsScene& scene = *host.scene;
  loadMap(30, 30, testmaps::stripes);
  buildSinglePlayer(2);
  std::vector<TGenericMissionObject*> objects;
  {
    const TMapPicturesWait wait;
    objects = addMixedObjects(40, 7);
  }
  refresh();
  const QList<QGraphicsItem*> joined = BackToFront(scene);
  QGraphicsRectItem elsewhere;
  BringToFront(&elsewhere);
  refresh();
  EXPECT_EQ(BackToFront(scene), joined);
  EXPECT_GT(joined.size(), 80);
}
