/*
 * Tests how mission objects are drawn, using the fixture's helpers to build a single-player or
 * multiplayer tree, add objects under its nodes and call refresh(). After a refresh each test
 * checks what the objects show: map pictures and their pixel positions, team markers, damage
 * overlays, minimap dots, tile-grid cells, and tree captions and icons. cellsHolding is the shared
 * check for grid placement. Host check boxes act as filters: the tests switch them between
 * refreshes and turn each one back on afterwards, so later cases start with every box checked.
 */
#include <QSignalSpy>
#include <climits>
#include <set>
#include <vector>

#include "missionmap_fixture.h"

namespace {

using DrawTest = MissionMapTest;

// Returns every cell whose Objects list holds this exact pointer, scanning both axes from
// TTileGrid::First to TTileGrid::Last inclusive. The set is empty when the object sits on no cell,
// which is how later tests show that hidden or off-grid objects left the grid.
std::set<std::pair<int, int>> cellsHolding(const TMissionData& md, const TGenericMissionObject* obj) {
  std::set<std::pair<int, int>> cells;
  for (int x = TTileGrid::First; x <= TTileGrid::Last; ++x) {
    for (int y = TTileGrid::First; y <= TTileGrid::Last; ++y) {
      const auto& objects = md.TileGrid.At(x, y)->Objects;
      if (std::find(objects.begin(), objects.end(), obj) != objects.end()) cells.insert({x, y});
    }
  }
  return cells;
}

TEST_F(DrawTest, BuildingsCoverTheirGroundPlanAndMarkTheirEntrance) {
  buildSinglePlayer(1);
  QTreeWidgetItem* buildings = under(teamNode(1), rsbuildings);
  // Each case's ground plan is the inclusive rectangle left..right by top..bottom, minus the cut
  // cells. For example, the Inn at 10,10 spans x 8..11 and y 8..10, which is 12 cells, and cutting
  // 8,8 leaves 11. The marker sits on the entrance tile's corner at 40 pixels a tile, so entrance
  // 9,10 gives 360,400 and entrance 11,10 gives 440,400.
  const struct {
    THoVBuildingTypes type;
    int x, y;
    int left, right, top, bottom;
    std::vector<std::pair<int, int>> cut;
    QPoint entrance, picture, marker;
  } cases[] = {
      {hvbSchoolHouse, 10, 10, 8, 10, 8, 10, {}, {9, 10}, {311, 293}, {360, 400}},
      {hvbInn, 10, 10, 8, 11, 8, 10, {{8, 8}}, {9, 10}, {330, 295}, {360, 400}},
      {hvbBakery, 10, 10, 9, 11, 8, 10, {}, {11, 10}, {356, 302}, {440, 400}},
      {hvbButchers, 10, 10, 9, 11, 8, 10, {{11, 8}}, {11, 10}, {353, 329}, {440, 400}},
      {hvbArmorSmithy, 10, 10, 8, 11, 8, 10, {{8, 8}, {11, 8}}, {9, 10}, {333, 321}, {360, 400}},
      {hvbBarracks, 10, 10, 8, 11, 7, 10, {}, {9, 10}, {308, 245}, {360, 400}},
      {hvbGoldMine, 10, 10, 9, 10, 10, 10, {}, {10, 10}, {352, 346}, {400, 400}},
      // At the corner only row and column -1 of the ground plan fit.
      {hvbSchoolHouse, 0, 0, -1, 0, -1, 0, {}, {-1, 0}, {-89, -107}, {-40, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "building " << c.type << " at " << c.x << "," << c.y);
    // Every case puts a new house on the same tile, so the previous case's node is deleted at the
    // end of the loop before the next house is added.
    TGenericMissionObject* house = add(buildings, hvoBuilding, c.x, c.y);
    house->BuildingType = c.type;
    refresh();

    std::set<std::pair<int, int>> expected;
    for (int x = c.left; x <= c.right; ++x) {
      for (int y = c.top; y <= c.bottom; ++y) expected.insert({x, y});
    }
    for (const auto& cut : c.cut) expected.erase(cut);
    EXPECT_EQ(cellsHolding(*MissionData, house), expected);

    // Only the entrance cell of the plan is marked occupied, linked to roads and a building tile,
    // and it carries the house's own picture.
    const TRoadLocation* entrance = MissionData->TileGrid.At(c.entrance.x(), c.entrance.y());
    EXPECT_TRUE(entrance->Occupied && entrance->RoadLink && entrance->BuildingTile);
    EXPECT_EQ(entrance->TilePicture, house->Image);
    // The rest of the ground plan is not occupied.
    for (const auto& [x, y] : expected) {
      if (QPoint(x, y) != c.entrance) {
        EXPECT_FALSE(MissionData->TileGrid.At(x, y)->Occupied);
      }
    }
    EXPECT_EQ(pictureOf(house->Image), MissionData->ObjectOffsets.Buildings[c.type].Picture);
    EXPECT_EQ(positionOf(house->Image), c.picture);
    EXPECT_EQ(pictureOf(house->TeamMarker), 75);
    EXPECT_EQ(positionOf(house->TeamMarker), c.marker);
    EXPECT_TRUE(house->TeamMarker->isVisible());
    // Removes this case's node so the next case's house at 10,10 is checked on its own.
    delete house->Node;
  }
}

TEST_F(DrawTest, EachKindShowsItsPictureMarkerAndMinimapDot) {
  loadMap(60, 60);
  buildSinglePlayer(2);
  QTreeWidgetItem* team = teamNode(2);
  // Each kind is compared with its picture number, its offset from the tile's pixel corner, its
  // marker picture (-1 means the marker is hidden) and its minimap colour.
  const struct {
    THoVObjectType kind;
    QTreeWidgetItem* parent;
    int type;  // the kind's type field, if any
    int picture;
    QPoint offset;      // of the picture from the tile's corner
    int marker;         // -1: hidden
    int dot;
  } cases[] = {
      {hvoRoad, under(team, rsroads), 0, 29, {0, 0}, 68, 83},
      {hvoPloughfield, under(team, rsploughfields), 0, 39, {0, 0}, 68, 83},
      {hvoWineField, under(team, rswinefields), 0, 40, {0, 0}, 68, 83},
      {hvoAnimals, under(generic, rsanimals), hvaWolf, 89, {-4, 8}, -1, 97},
      {hvoUnit, under(team, rsunits), hvuSerf, 106, {10, -10}, 68, 83},
      {hvoUnit, under(team, rsunits), hvuRecruit, 119, {11, -9}, 68, 83},
      {hvoClearUp, generic, 0, 136, {0, 0}, -1, 97},
      {hvoCenterScreen, generic, 0, 139, {-5, -5}, -1, 97},
      {hvoAIStartPosition, team, 0, 143, {-5, -5}, 68, 83},
      {hvoAIDefence, team, hatRanged, 176, {-5, -5}, 68, 83},
      {hvoTroups, under(team, rstroops), hvtBowman, 207, {10, -20}, 68, 83},
  };
  std::vector<TGenericMissionObject*> objects;
  int i = 0;
  for (const auto& c : cases) {
    // Objects go at x = 5, 8, 11 ... 35 on row 6, so each one has a tile to itself on the 60 by 60
    // map, and each cell check below can expect exactly one object.
    TGenericMissionObject* obj = add(c.parent, c.kind, 5 + 3 * i++, 6);
    // The one type value is written to all four type fields, so whichever field the kind reads
    // gets it.
    obj->AnimalType = THoVAnimalTypes(c.type);
    obj->UnitType = THoVUnitsTypes(c.type);
    obj->AITroopType = THoVAITroupTypes(c.type);
    obj->TroopType = THoVTroupTypes(c.type);
    obj->Direction = 3;
    if (c.kind == hvoTroups) obj->Direction = 2;
    obj->Radius = 10;
    objects.push_back(obj);
  }
  refresh();

  for (std::size_t k = 0; k < objects.size(); ++k) {
    const auto& c = cases[k];
    const TGenericMissionObject* obj = objects[k];
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " type " << c.type);
    // The tile's pixel corner is the position times 40. The first road at 5,6 is drawn at 200,240,
    // and the serf, fifth at 17,6 with offset 10,-10, is drawn at 690,230.
    const QPoint tile(obj->X * 40, obj->Y * 40);
    EXPECT_EQ(pictureOf(obj->Image), c.picture);
    EXPECT_EQ(positionOf(obj->Image), tile + c.offset);
    EXPECT_TRUE(obj->Image->isVisible());
    if (c.marker < 0) {
      EXPECT_FALSE(obj->TeamMarker->isVisible());
    } else {
      EXPECT_TRUE(obj->TeamMarker->isVisible());
      EXPECT_EQ(pictureOf(obj->TeamMarker), c.marker);
      EXPECT_EQ(positionOf(obj->TeamMarker), tile);
    }
    // Wolves, revealers and screen centres in the generic part get colour 97, while team 2's
    // objects get 83.
    EXPECT_EQ(miniMapPixel(obj->X, obj->Y), MasterColour(c.dot));
    const TRoadLocation* cell = MissionData->TileGrid.At(obj->X, obj->Y);
    EXPECT_TRUE(cell->Occupied);
    ASSERT_EQ(cell->ObjectCount(), 1);
    EXPECT_EQ(cell->Objects[0], obj);
    EXPECT_EQ(cell->TilePicture, obj->Image);
  }
  // The control shows the canvas with the dots.
  EXPECT_EQ(miniMap.pixmap().toImage().pixel(5, 6), MasterColour(83));
}

TEST_F(DrawTest, RevealersAndCentresCarryTheTeamColourOnlyInMultiplayer) {
  loadMap(40, 40);
  buildMultiplayer(2);
  // The team's first supply level holds a revealer, and the team's centre-screen node already
  // carries an object.
  QTreeWidgetItem* none = under(teamNode(2), rsstartingsupplies);
  TGenericMissionObject* revealer = add(under(none, rsclearups), hvoClearUp, 4, 4);
  revealer->Radius = 7;
  refresh();
  TGenericMissionObject* centre = NodeData(under(teamNode(2), rscenterscreenat));
  for (const TGenericMissionObject* obj : {revealer, centre}) {
    EXPECT_TRUE(obj->TeamMarker->isVisible());
    EXPECT_EQ(pictureOf(obj->TeamMarker), 68);
    EXPECT_EQ(miniMapPixel(obj->X, obj->Y), MasterColour(83));
  }
  // In multiplayer both carry marker 68 and team 2's dot 83, unlike the single-player case where
  // revealers and centres show no marker.
  EXPECT_EQ(pictureOf(revealer->Image), 134);  // radius 7 has no sign of its own
}

TEST_F(DrawTest, DrawnNodesGetTheirCaptionAndTreePicture) {
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  const struct {
    THoVObjectType kind;
    void (*setup)(TGenericMissionObject*);
    const char* caption;
    int picture;
  } cases[] = {
      {hvoBuilding, [](TGenericMissionObject* o) { o->BuildingType = hvbStorehouse; },
       "Storehouse at 3,4 // ", 17},
      {hvoBuilding,
       [](TGenericMissionObject* o) {
         // A non-zero damage adds "with damage N" to the caption, and a comment follows "// ".
         // Buildings print "// " even when the comment is empty.
         o->Damage = 12;
         o->Comment = "main";
       },
       "School House at 3,4 with damage 12 // main", 19},
      {hvoRoad, nullptr, "Road at 3,4", 144},
      {hvoPloughfield, nullptr, "Field at 3,4", 144},
      {hvoWineField, nullptr, "Wine Field at 3,4", 144},
      {hvoAnimals,
       [](TGenericMissionObject* o) {
         o->AnimalType = hvaSeaDuck;
         o->Comment = "x";
       },
       "Duck at 3,4 // x", 62},
      {hvoUnit, [](TGenericMissionObject* o) { o->UnitType = hvuRecruit; },
       "Recruit at 3,4 // ", 53},
      {hvoClearUp, [](TGenericMissionObject* o) { o->Radius = 7; }, "Radius 7 at 3,4 // ", 98},
      {hvoCenterScreen, nullptr, "Centre Screen at 3,4", 38},
      {hvoAIStartPosition, nullptr, "AI Start Position: 3,4", 130},
      {hvoAIDefence, [](TGenericMissionObject* o) { o->AITroopType = hatRanged; },
       "Ranged at 3,4 // ", 103},
      {hvoTroups,
       [](TGenericMissionObject* o) {
         o->Amount = 12;
         o->TroopType = hvtKnight;
         // MoveX of -1 leaves out the moving part, and FullCondition adds "on full health". In the
         // out-of-table test, default zeros still print "Moving to 0,0", so only -1 drops a part
         // here.
         o->MoveX = -1;
         o->AttackX = 5;
         o->AttackY = 6;
         o->FullCondition = true;
       },
       "12 Knight at 3,4 Attacking To 5,6 on full health // ", 108},
      {hvoTroups,
       [](TGenericMissionObject* o) {
         o->Amount = 3;
         o->MoveX = 7;
         o->MoveY = 8;
         // AttackX of -1 drops the attack part, and the default troop type is captioned Militia.
         o->AttackX = -1;
       },
       "3 Militia at 3,4 Moving to 7,8 // ", 100},
      // Kinds not drawn here keep what they had.
      {hvoAIAttack, nullptr, "new", 144},
      {hvoMoveTroups, nullptr, "new", 144},
      {hvoWare, nullptr, "new", 144},
  };
  std::vector<TGenericMissionObject*> objects;
  for (const auto& c : cases) {
    TGenericMissionObject* obj = add(team, c.kind, 3, 4);
    if (c.setup) c.setup(obj);
    objects.push_back(obj);
  }
  refresh();
  for (std::size_t k = 0; k < objects.size(); ++k) {
    SCOPED_TRACE(cases[k].caption);
    // The added nodes are the team's last children in the order they were added, so case k sits at
    // childCount - 16 + k among the 16 cases.
    QTreeWidgetItem* node = team->child(team->childCount() - int(objects.size()) + int(k));
    EXPECT_EQ(NodeData(node), objects[k]);
    EXPECT_EQ(node->text(0), QString::fromUtf8(cases[k].caption));
    EXPECT_EQ(NodePicture(node), cases[k].picture);
    // The refresh told every object its node.
    EXPECT_EQ(objects[k]->Node, node);
  }
}

// A redraw compares the caption it would give with the one shown, piece by
// piece: whatever way the shown one differs, it is replaced, and one that is
// the same is not set again.
TEST_F(DrawTest, ARedrawRewritesACaptionWhereverItDiffers) {
  buildSinglePlayer(1);
  TGenericMissionObject* house = add(teamNode(1), hvoBuilding, 3, 4);
  house->Damage = 12;
  house->Comment = "main";
  refresh();
  const QString expected = "School House at 3,4 with damage 12 // main";
  ASSERT_EQ(house->Node->text(0), expected);
  const char* shownTexts[] = {
      "School House at 3,4 with damage 12 // main",   // the same
      "School House at 3,4 with damage 12 // mai",    // cut short
      "School House at 3,4 with damage 12 // main.",  // longer
      "School House at 3,4  with damage 12 // main",  // a blank more in the middle
      "School House at 3,5 with damage 12 // main",   // one digit
      "School House at 3,4 with damage 1 // main",    // a number cut short
      "School House at 3,4 with damage 123 // main",  // a number longer
      "school House at 3,4 with damage 12 // main",   // the first letter
      "School House at 3,4 with damage 12 // mainmain",
      "School House",
      "",
  };
  for (const char* shown : shownTexts) {
    SCOPED_TRACE(shown);
    house->Node->setText(0, QString::fromUtf8(shown));
    // The spy is made after setText so that the test's own change is not counted. Any dataChanged
    // signal must then come from the refresh rewriting the caption.
    QSignalSpy changed(tree()->model(), &QAbstractItemModel::dataChanged);
    refresh();
    EXPECT_EQ(house->Node->text(0), expected);
    // A signal is expected only when the shown text differs from the built caption, including a
    // change of a single character.
    EXPECT_EQ(changed.isEmpty(), expected == QString::fromUtf8(shown));
  }
}

TEST_F(DrawTest, ShownAloneAnObjectFindsItsNodeInTheTree) {
  buildSinglePlayer(1);
  TGenericMissionObject* road = add(under(teamNode(1), rsroads), hvoRoad, 2, 3);
  // Adding an object does not link it to a node. ShowOnMap, called alone without a refresh, has to
  // find the node itself.
  ASSERT_EQ(road->Node, nullptr);
  road->ShowOnMap();
  ASSERT_NE(road->Node, nullptr);
  EXPECT_EQ(NodeData(road->Node), road);
  EXPECT_EQ(road->Node->text(0), "Road at 2,3");
  // Team indexes count from 0, so a road under team 1 reports 0.
  EXPECT_EQ(road->GetTeamIndex(), 0);
}

TEST_F(DrawTest, DamageOverlayFollowsTheDamage) {
  buildSinglePlayer(1);
  TGenericMissionObject* house = add(under(teamNode(1), rsbuildings), hvoBuilding, 10, 10);
  house->Damage = 5;
  refresh();
  EXPECT_TRUE(house->DamageImage->isVisible());
  // Damage 5 shows overlay picture 63, placed at 367,325 for a house at 10,10, while the house's
  // own marker sits at 360,400.
  EXPECT_EQ(pictureOf(house->DamageImage), 63);
  EXPECT_EQ(positionOf(house->DamageImage), QPoint(367, 325));
  house->Damage = 0;
  refresh();
  // Setting damage back to 0 hides the overlay rather than leaving its last picture.
  EXPECT_FALSE(house->DamageImage->isVisible());
}

TEST_F(DrawTest, MarkersFollowTeamsAndTheTeamNumberSwitch) {
  loadMap(40, 40);
  buildSinglePlayer(3);
  TGenericMissionObject* road1 = add(under(teamNode(1), rsroads), hvoRoad, 1, 1);
  TGenericMissionObject* road3 = add(under(teamNode(3), rsroads), hvoRoad, 3, 1);
  TGenericMissionObject* house3 = add(under(teamNode(3), rsbuildings), hvoBuilding, 10, 10);
  refresh();
  // Road markers follow the team index: team 1 gives 67 and team 3 gives 69. Building markers
  // follow the same pattern from 75, so team 3 gives 77.
  EXPECT_EQ(pictureOf(road1->TeamMarker), 67);
  EXPECT_EQ(pictureOf(road3->TeamMarker), 69);
  EXPECT_EQ(pictureOf(house3->TeamMarker), 77);
  EXPECT_EQ(miniMapPixel(3, 1), MasterColour(84));

  // With player numbers switched off, every team shares plain marker 64, and it stays visible.
  host.SetChecked(THostCheckBox::cbPlayerNumbers, false);
  refresh();
  for (const TGenericMissionObject* obj : {road1, road3, house3}) {
    EXPECT_EQ(pictureOf(obj->TeamMarker), 64);
    EXPECT_TRUE(obj->TeamMarker->isVisible());
  }
}

TEST_F(DrawTest, ObjectsOutsideAnyKnownTeamGetNoMarkerAndANeutralDot) {
  loadMap(40, 40);
  buildSinglePlayer(1);
  // Team root objects numbered past the eight teams the pictures know.
  QTreeWidgetItem* ninth = AddTopLevelNode(tree(), "Team 9", 2);
  // Team index 8 is past the eight teams the marker pictures cover, so the objects are treated
  // like objects with no team at all.
  MissionData->AttachTeamObject(ninth, 8);
  TGenericMissionObject* lost = add(ninth, hvoPloughfield, 2, 2);
  TGenericMissionObject* loose = add(generic, hvoPloughfield, 4, 4);  // no team at all
  TGenericMissionObject* house = add(ninth, hvoBuilding, 10, 10);
  refresh();
  for (const TGenericMissionObject* obj : {lost, loose, house}) {
    EXPECT_EQ(pictureOf(obj->TeamMarker), 64);
    EXPECT_FALSE(obj->TeamMarker->isVisible());
    EXPECT_EQ(miniMapPixel(obj->X, obj->Y), MasterColour(97));
  }
  // Only the marker and dot fall back. The object's own picture is still drawn.
  EXPECT_EQ(pictureOf(lost->Image), 39);
}

TEST_F(DrawTest, FiltersHideWhatTheirBoxesName) {
  buildSinglePlayer(2);
  QTreeWidgetItem* t1 = teamNode(1);
  QTreeWidgetItem* t2 = teamNode(2);
  TGenericMissionObject* road = add(under(t1, rsroads), hvoRoad, 1, 1);
  TGenericMissionObject* house = add(under(t1, rsbuildings), hvoBuilding, 10, 10);
  house->Damage = 3;
  TGenericMissionObject* field = add(under(t1, rsploughfields), hvoPloughfield, 2, 1);
  TGenericMissionObject* wine = add(under(t1, rswinefields), hvoWineField, 3, 1);
  TGenericMissionObject* start = add(t1, hvoAIStartPosition, 4, 1);
  TGenericMissionObject* defence = add(t1, hvoAIDefence, 5, 1);
  TGenericMissionObject* unit = add(under(t2, rsunits), hvoUnit, 6, 1);
  TGenericMissionObject* troops = add(under(t2, rstroops), hvoTroups, 7, 1);
  TGenericMissionObject* animal = add(under(generic, rsanimals), hvoAnimals, 8, 1);
  TGenericMissionObject* revealer = add(generic, hvoClearUp, 9, 1);
  TGenericMissionObject* centre = add(generic, hvoCenterScreen, 11, 1);
  const std::vector<TGenericMissionObject*> all = {road,  house,  field, wine,     start, defence,
                                                   unit,  troops, animal, revealer, centre};
  const struct {
    THostCheckBox box;
    std::vector<TGenericMissionObject*> filtered;
  } cases[] = {
      {THostCheckBox::cbTeam2, {unit, troops}},
      {THostCheckBox::cbTeam1, {road, house, field, wine, start, defence}},
      {THostCheckBox::cbBuildings, {house}},
      {THostCheckBox::cbRoads, {road}},
      {THostCheckBox::cbFields, {field, wine}},
      {THostCheckBox::cbUnits, {unit, troops, animal}},
      {THostCheckBox::cbOther, {revealer, centre}},
      {THostCheckBox::cbAI, {start, defence}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.box));
    // Each case starts from a full redraw, because the previous box was checked again at the end
    // of the loop.
    refresh();  // everything drawn first
    host.SetChecked(c.box, false);
    refresh();
    for (TGenericMissionObject* obj : all) {
      const bool filtered =
          std::find(c.filtered.begin(), c.filtered.end(), obj) != c.filtered.end();
      // Picture 64 marks a hidden object. Hidden objects also lose their marker and leave every
      // grid cell. The units box covers generic animals too, and a team box covers everything
      // under that team.
      EXPECT_EQ(pictureOf(obj->Image) == 64, filtered) << obj->ObjectType;
      if (filtered) {
        EXPECT_EQ(pictureOf(obj->TeamMarker), 64);
        EXPECT_TRUE(cellsHolding(*MissionData, obj).empty());
      }
    }
    // The damage overlay of a hidden building is hidden with it.
    if (c.box == THostCheckBox::cbBuildings) {
      EXPECT_EQ(pictureOf(house->DamageImage), 64);
    }
    host.SetChecked(c.box, true);
  }
}

TEST_F(DrawTest, SupplyLevelFiltersHideTheirLevelInMultiplayer) {
  buildMultiplayer(1);
  QTreeWidgetItem* team = teamNode(1);
  std::vector<TGenericMissionObject*> houses;
  for (int level = 0; level < 3; ++level) {
    // Children 1 to 3 of a multiplayer team node are its supply levels 0 to 2, and each level gets
    // its own house 4 tiles apart.
    QTreeWidgetItem* levelNode = team->child(1 + level);
    houses.push_back(add(under(levelNode, rsbuildings), hvoBuilding, 5 + 4 * level, 5));
  }
  const struct {
    THostCheckBox box;
    int level;
  } cases[] = {{THostCheckBox::cbMPNone, 0},
               {THostCheckBox::cbMPTroops, 1},
               {THostCheckBox::cbMPTaB, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    host.SetChecked(c.box, false);
    refresh();
    for (int level = 0; level < 3; ++level) {
      // Unchecking a level's box hides only the house under that level.
      EXPECT_EQ(pictureOf(houses[level]->Image) == 64, level == c.level) << level;
    }
    host.SetChecked(c.box, true);
  }
}

TEST_F(DrawTest, ValuesOutsideTheTablesDrawNothingAndNeverIndexThem) {
  loadMap(40, 40);
  buildSinglePlayer(1);
  QTreeWidgetItem* team = teamNode(1);
  const struct {
    THoVObjectType kind;
    void (*setup)(TGenericMissionObject*);
    int x, y;
    bool onGrid;  // the object still stands on its tile
    const char* caption;
    int icon;
  } cases[] = {
      {hvoBuilding, [](TGenericMissionObject* o) { o->BuildingType = THoVBuildingTypes(28); },
       10, 10, true, "Unknown at 10,10 // ", 144},
      {hvoBuilding, [](TGenericMissionObject* o) { o->BuildingType = THoVBuildingTypes(-1); },
       10, 10, true, "Unknown at 10,10 // ", 144},
      {hvoUnit, [](TGenericMissionObject* o) { o->UnitType = THoVUnitsTypes(14); }, 10, 10,
       true, "Unknown at 10,10 // ", 144},
      {hvoAnimals, [](TGenericMissionObject* o) { o->AnimalType = THoVAnimalTypes(8); }, 10,
       10, true, "Unknown at 10,10 // ", 144},
      {hvoTroups, [](TGenericMissionObject* o) { o->TroopType = THoVTroupTypes(16); }, 10, 10,
       true, "0 Unknown at 10,10 Moving to 0,0 Attacking To 0,0 // ", 144},
      {hvoTroups, [](TGenericMissionObject* o) { o->Direction = 8; }, 10, 10, true,
       "0 Militia at 10,10 Moving to 0,0 Attacking To 0,0 // ", 100},
      {hvoTroups, [](TGenericMissionObject* o) { o->Direction = -1; }, 10, 10, true,
       "0 Militia at 10,10 Moving to 0,0 Attacking To 0,0 // ", 100},
      {hvoAIDefence, [](TGenericMissionObject* o) { o->AITroopType = THoVAITroupTypes(4); },
       10, 10, true, "Unknown at 10,10 // ", 144},
      {hvoAIDefence, [](TGenericMissionObject* o) { o->Direction = 9; }, 10, 10, true,
       "Melee at 10,10 // ", 101},
      {hvoRoad, nullptr, -2, 5, false, "Road at -2,5", 144},
      {hvoRoad, nullptr, TTileGrid::Last + 1, 0, false, "Road at 221,0", 144},
      {hvoPloughfield, nullptr, INT_MAX, INT_MIN, false, "Field at 2147483647,-2147483648", 144},
      {hvoBuilding, nullptr, INT_MIN, 3, false, "School House at -2147483648,3 // ", 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TGenericMissionObject* obj = add(team, c.kind, c.x, c.y);
    if (c.setup) c.setup(obj);
    refresh();
    // An unknown type is captioned "Unknown" with icon 144. An out-of-range Direction keeps the
    // normal caption and icon. An off-grid position still prints its numbers, for example Last + 1
    // = 221.
    EXPECT_EQ(obj->Node->text(0), QString::fromUtf8(c.caption));
    EXPECT_EQ(NodePicture(obj->Node), c.icon);
    if (c.onGrid) {
      EXPECT_EQ(pictureOf(obj->Image), 64);
      // An on-grid object with an unknown value gets the empty picture 64 at its tile corner,
      // 400,400 for tile 10,10, and still takes that one cell.
      EXPECT_EQ(positionOf(obj->Image), QPoint(400, 400));
      EXPECT_EQ(cellsHolding(*MissionData, obj), (std::set<std::pair<int, int>>{{10, 10}}));
      // Marker pictures for team 1 here are 64 for animals, 75 for buildings and 67 for the other
      // kinds.
      const int marker = c.kind == hvoAnimals ? 64 : c.kind == hvoBuilding ? 75 : 67;
      EXPECT_EQ(pictureOf(obj->TeamMarker), marker);
    } else {
      EXPECT_FALSE(obj->Image->isVisible());
      EXPECT_FALSE(obj->TeamMarker->isVisible());
      EXPECT_TRUE(cellsHolding(*MissionData, obj).empty());
    }
    // Selecting it marks its tile plainly (troops keep their crossed
    // swords, which go by kind alone), or nothing off the grid.
    host.TreeView()->setCurrentItem(obj->Node);
    // A troop with a known type shows crossed swords 309 at 404,407. Any other on-grid object
    // shows the plain selection 41 at the tile corner. Off the grid, the selection image is
    // hidden.
    MissionData->SelectObject(obj);
    EXPECT_EQ(MissionData->SelectionImage->isVisible(), c.onGrid);
    if (c.onGrid) {
      const bool swords = c.kind == hvoTroups && c.icon != 144;
      EXPECT_EQ(pictureOf(MissionData->SelectionImage), swords ? 309 : 41);
      EXPECT_EQ(positionOf(MissionData->SelectionImage), swords ? QPoint(404, 407) : QPoint(400, 400));
    }
    // Deletes the case's node before the next case reuses tile 10,10.
    delete obj->Node;
  }
}

TEST_F(DrawTest, AFullTileTakesNoMoreObjects) {
  buildSinglePlayer(1);
  QTreeWidgetItem* fields = under(teamNode(1), rsploughfields);
  // Adds 44 more fields than a tile can hold, all on tile 3,3.
  for (int i = 0; i < TRoadLocation::MaxObjects + 44; ++i) add(fields, hvoPloughfield, 3, 3);
  refresh();
  EXPECT_EQ(MissionData->TileGrid.At(3, 3)->ObjectCount(), TRoadLocation::MaxObjects);
  // The tile's list stops at MaxObjects entries, and CountVisibleOnTile reports one fewer than
  // that.
  EXPECT_EQ(MissionData->CountVisibleOnTile(3, 3), TRoadLocation::MaxObjects - 1);
}

}  // namespace
