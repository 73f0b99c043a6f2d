/*
 * Tests the mission map's mouse handling through the MapMouseTest fixture: pointer moves, clicks,
 * drags, right-button panning and menus, double-clicks, the edge-scroll flags and the tile queries
 * these rest on. Each test builds a mission tree and adds objects to team folders with add(). It
 * then calls refresh() so the objects reach the tile grid. Synthetic events are fed through move,
 * press, release, click and doubleClick. The checks cover the selection, the tree's current node,
 * object positions, and the counters and flags of the host stub, including that Busy and Dragging
 * end up cleared.
 */
#include <stdexcept>

#include "mission/mapmouse_fixture.h"

namespace {

class MissionMouse : public MapMouseTest {
 protected:
  // One single-player team on a 60 by 60 map.
  void SetUp() override {
    buildSinglePlayer(1);
    loadMap(60, 60);
  }
  // Finds the child with the given caption under team 1's node; the captions passed in are the rs
  // resource strings.
  QTreeWidgetItem* folder(const QString& caption) { return under(teamNode(1), caption); }
  // Adds a building to team 1's buildings folder and sets its type afterwards, a school house by
  // default; the tests treat a school house's entrance as the tile one column left of (x, y).
  TGenericMissionObject* building(int x, int y, THoVBuildingTypes type = hvbSchoolHouse) {
    TGenericMissionObject* obj = add(folder(rsbuildings), hvoBuilding, x, y);
    obj->BuildingType = type;
    return obj;
  }
  // True when any message collected by the prompts stub contains text as a substring, false when
  // there are none.
  bool messageHas(const QString& text) const {
    for (const QString& m : prompts.messages()) {
      if (m.contains(text)) return true;
    }
    return false;
  }
};

// Tiles are 40 pixels square, so tile (12, 30) puts the cursor image at (12 * 40, 30 * 40) = (480,
// 1200), and status panel 2 gets the tile's coordinates.
TEST_F(MissionMouse, PointerMovesTheCursorTileAndItsStatusText) {
  move(tile(12, 30));
  EXPECT_EQ(QPoint(map->CursorX, map->CursorY), QPoint(12, 30));
  EXPECT_EQ(host.status.value(2), "Cursor X: 12 Y:30");
  EXPECT_EQ(map->CursorImage->pos().toPoint(), QPoint(480, 1200));

  // Within the same tile nothing is rewritten.
  host.status[2] = "unchanged";
  // One pixel in from the left and on the bottom pixel row this is still tile (12, 30), so the
  // text planted above must survive.
  move(QPoint(12 * 40 + 1, 30 * 40 + 39));
  EXPECT_EQ(host.status.value(2), "unchanged");

  // Before start-up has finished the pointer changes nothing.
  host.formReady = false;
  // Tile (3, 4) differs from the current one, so the unchanged cursor comes only from the
  // not-ready state.
  move(tile(3, 4));
  EXPECT_EQ(QPoint(map->CursorX, map->CursorY), QPoint(12, 30));
}

TEST_F(MissionMouse, ClickSelectsAndCtrlClickCyclesTheObjectsOfATile) {
  TGenericMissionObject* road = add(folder(rsroads), hvoRoad, 5, 5);
  TGenericMissionObject* unit = add(folder(rsunits), hvoUnit, 5, 5);
  TGenericMissionObject* other = add(folder(rsunits), hvoUnit, 8, 8);
  refresh();

  // Road and unit share tile (5, 5), with the road added first; each step clicks a point, with or
  // without Ctrl, and names the object that must be selected afterwards.
  const struct {
    QPoint at;
    bool ctrl;
    TGenericMissionObject* expected;
  } steps[] = {
      {tile(5, 5), false, unit},   // the first click moves on from slot 0
      {tile(5, 5), false, unit},   // the selected object stays while it is on the tile
      {tile(5, 5), true, road},    // Ctrl cycles, wrapping to slot 0
      {tile(5, 5), true, unit},
      {tile(5, 5), false, unit},
      {tile(8, 8), false, other},  // another tile selects its object
  };
  // After each click the map selection and the tree's current node must agree, and no click may
  // leave Busy or Dragging set.
  for (const auto& s : steps) {
    click(s.at, s.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(selected(), s.expected) << s.at.x() << "," << s.at.y() << " ctrl " << s.ctrl;
    EXPECT_EQ(NodeData(tree()->currentItem()), s.expected);
    EXPECT_FALSE(MissionData->Busy);
    EXPECT_FALSE(MissionData->Dragging);
  }
  // Nothing moved, so the document is untouched.
  EXPECT_EQ(host.calls.value("SetFileHasSaved"), 0);
}

TEST_F(MissionMouse, DraggedBuildingKeepsTheTileItWasGrabbedBy) {
  TGenericMissionObject* school = building(10, 10);
  refresh();
  click(tile(9, 10));  // the school house's entrance, one column left of it
  ASSERT_EQ(selected(), school);

  // A left press on the building that is already selected starts a drag.
  press(tile(9, 10));
  ASSERT_TRUE(MissionData->Dragging);
  move(tile(20, 20), Qt::LeftButton);
  // The marker follows; the building waits for the release.
  EXPECT_EQ(positionOf(MissionData->SelectionImage),
            MissionData->SelectionMarkerPosition(school, 21, 20));
  EXPECT_EQ(QPoint(school->X, school->Y), QPoint(10, 10));
  release(tile(20, 20));

  // The building was grabbed on its entrance (9, 10), one column left of its position (10, 10); a
  // drop on (20, 20) keeps that offset, 20 + 1 = 21, so the entrance ends under the pointer.
  EXPECT_EQ(QPoint(school->X, school->Y), QPoint(21, 20));
  // The move leaves the document marked as changed.
  EXPECT_FALSE(host.fileHasSaved);
  EXPECT_EQ(NodeData(tree()->currentItem()), school);
  EXPECT_EQ(selected(), school);
  // The drop tile (20, 20) lies in the moved building's ground plan.
  EXPECT_TRUE(MissionData->TileHasObject(school, 20, 20));
  EXPECT_FALSE(MissionData->Dragging);
  // The release ends the drag: neither the flag nor the held object remains.
  EXPECT_EQ(MissionData->DragObject, nullptr);
}

TEST_F(MissionMouse, DropOffTheMapLeavesTheObjectAndTheDocumentAlone) {
  TGenericMissionObject* road = add(folder(rsroads), hvoRoad, 58, 5);
  refresh();
  click(tile(58, 5));
  ASSERT_EQ(selected(), road);
  // The counters are cleared so that only calls made by the drag are counted.
  host.calls.clear();

  press(tile(58, 5));
  // Column 61 lies off the 60 by 60 map.
  move(tile(61, 5), Qt::LeftButton);
  release(tile(61, 5));
  EXPECT_EQ(QPoint(road->X, road->Y), QPoint(58, 5));
  EXPECT_EQ(host.calls.value("SetFileHasSaved"), 0);
  EXPECT_FALSE(MissionData->Dragging);
}

TEST_F(MissionMouse, EdgeFlagsFollowThePointerInsideTheView) {
  host.viewSize = QSize(1000, 600);
  struct Flags {
    bool left, up, right, down;
    bool operator==(const Flags&) const = default;
  };
  // Each row sets auto scroll and dragging, moves to a point in view coordinates, and names the
  // flags and timer state expected. With auto scroll alone, 5 pixels from the left sets nothing,
  // 20 sets left, and y 85 sets nothing. While dragging, 5 from the left and 30 from the top do
  // set flags, and (970, 570) in the 1000 by 600 view sets both right and down.
  const struct {
    bool autoScroll;
    bool dragging;
    QPoint at;  // inside the visible part
    Flags expected;
    bool timer;
  } rows[] = {
      {true, false, {5, 300}, {false, false, false, false}, true},  // too near the edge
      {true, false, {20, 300}, {true, false, false, false}, true},
      {true, false, {990, 300}, {false, false, true, false}, true},
      {true, false, {500, 590}, {false, false, false, true}, true},
      {true, false, {500, 85}, {false, false, false, false}, true},
      {false, true, {5, 300}, {true, false, false, false}, true},   // dragging: up to the edge
      {false, true, {500, 30}, {false, true, false, false}, true},
      {false, true, {970, 570}, {false, false, true, true}, true},
  };
  for (const auto& r : rows) {
    host.autoScrollBox = r.autoScroll;
    MissionData->Dragging = r.dragging;
    // The flags are cleared first so that only this move can set them.
    map->ScrollLeft = map->ScrollUp = map->ScrollRight = map->ScrollDown = false;
    // The timer starts in the opposite state to the one expected, so the check shows that the move
    // switched it.
    host.scrollTimer = !r.timer;
    // The view is scrolled away from the corner: the flags look at the
    // visible part only.
    host.scroll = QPoint(400, 200);
    // The view is scrolled by (400, 200), so adding the scroll turns the row's view point into the
    // scene point the move needs.
    move(r.at + host.scroll);
    EXPECT_EQ((Flags{map->ScrollLeft, map->ScrollUp, map->ScrollRight, map->ScrollDown}),
              r.expected)
        << r.at.x() << "," << r.at.y();
    EXPECT_EQ(host.scrollTimer, r.timer);
  }
  MissionData->Dragging = false;

  // Without auto scroll or a drag the timer stops and the flags stay.
  host.autoScrollBox = false;
  map->ScrollLeft = true;
  // With the (400, 200) scroll this is view point (300, 300), well clear of every edge.
  move(QPoint(700, 500));
  EXPECT_FALSE(host.scrollTimer);
  EXPECT_TRUE(map->ScrollLeft);
}

TEST_F(MissionMouse, RightDragPansTheViewAndKeepsTheGrabbedTileUnderThePointer) {
  // Gives the grab cursor a shape that the viewport check below can recognise.
  pictures.crGrabHand = QCursor(Qt::ClosedHandCursor);
  host.scroll = QPoint(800, 800);
  move(tile(10, 10));
  press(tile(10, 10), Qt::RightButton);
  // Two tiles right is 80 pixels, so the view scrolls from x 800 to 720 and the grabbed tile (10,
  // 10) stays under the pointer as the cursor tile.
  move(tile(12, 10), Qt::RightButton);
  EXPECT_TRUE(map->Panning);
  EXPECT_EQ(host.scroll, QPoint(720, 800));
  EXPECT_EQ(QPoint(map->CursorX, map->CursorY), QPoint(10, 10));
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);

  // The release ends the pan without a menu.
  release(tile(12, 10), Qt::RightButton);
  EXPECT_FALSE(map->Panning);
  // The cursor shape goes back to the arrow when the pan ends.
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(host.calls.value("PopupMapMenu"), 0);

  // With panning switched off the right button only moves the cursor.
  host.panningBox = false;
  press(tile(12, 10), Qt::RightButton);
  move(tile(14, 10), Qt::RightButton);
  EXPECT_FALSE(map->Panning);
  EXPECT_EQ(host.scroll, QPoint(720, 800));
  release(tile(14, 10), Qt::RightButton);
}

TEST_F(MissionMouse, RightReleaseOpensTheMenuOnlyOverObjects) {
  TGenericMissionObject* road = add(folder(rsroads), hvoRoad, 5, 5);
  TGenericMissionObject* unit = add(folder(rsunits), hvoUnit, 8, 8);
  refresh();
  click(tile(8, 8));
  ASSERT_EQ(selected(), unit);

  // Right press and release on empty tile (3, 3) open no menu.
  move(tile(3, 3));
  press(tile(3, 3), Qt::RightButton);
  release(tile(3, 3), Qt::RightButton);
  EXPECT_EQ(host.calls.value("PopupMapMenu"), 0);

  // Over the road's tile the release calls pmMapPopup and PopupMapMenu once each, and the road
  // there takes the selection from the unit.
  move(tile(5, 5));
  press(tile(5, 5), Qt::RightButton);
  release(tile(5, 5), Qt::RightButton);
  EXPECT_EQ(host.calls.value("pmMapPopup"), 1);
  EXPECT_EQ(host.calls.value("PopupMapMenu"), 1);
  EXPECT_EQ(selected(), road);
  EXPECT_FALSE(MissionData->Busy);
}

TEST_F(MissionMouse, DoubleClickAsksTheWindowForPropertiesOnlyOverAnObject) {
  TGenericMissionObject* road = add(folder(rsroads), hvoRoad, 5, 5);
  refresh();
  doubleClick(tile(5, 5));
  EXPECT_EQ(host.calls.value("TreeViewDblClick"), 1);
  EXPECT_EQ(NodeData(tree()->currentItem()), road);

  // An empty tile leaves the count at 1.
  doubleClick(tile(3, 3));
  EXPECT_EQ(host.calls.value("TreeViewDblClick"), 1);

  // With a tool the double-click is two presses of the tool.
  MissionData->SetCurrentlyPlacingItem(cpRoad);
  doubleClick(tile(7, 7));
  EXPECT_EQ(host.calls.value("TreeViewDblClick"), 1);
}

TEST_F(MissionMouse, TileQueriesCountPositionsAndGroundPlans) {
  // Objects without a position of their own do not stand on (0, 0).
  add(generic, hvoGoal, 0, 0);
  EXPECT_FALSE(MissionData->TileHasObjects(0, 0));
  // A building at (0, 0) does count, unlike the goal added under Generic.
  building(0, 0);
  EXPECT_TRUE(MissionData->TileHasObjects(0, 0));

  TGenericMissionObject* school = building(10, 10);
  EXPECT_TRUE(MissionData->TileHasObjects(9, 9));  // inside its ground plan
  // (11, 10), right of the building's position, is outside its ground plan.
  EXPECT_FALSE(MissionData->TileHasObjects(11, 10));
  EXPECT_FALSE(MissionData->SeveralObjectsOnTile(9, 9));
  // So far there is one object on the entrance tile and one on the position tile.
  EXPECT_FALSE(MissionData->SeveralObjectsOnTile(10, 10));
  EXPECT_EQ(MissionData->ObjectAtTile(9, 9), school);
  TGenericMissionObject* unit = add(folder(rsunits), hvoUnit, 9, 9);
  EXPECT_TRUE(MissionData->SeveralObjectsOnTile(9, 9));
  // With two objects on (9, 9), ObjectAtTile answers with the unit rather than the building.
  EXPECT_EQ(MissionData->ObjectAtTile(9, 9), unit);
}

TEST_F(MissionMouse, HandlersReportFailuresAndLeaveBusyCleared) {
  add(folder(rsroads), hvoRoad, 5, 5);
  refresh();
  // Each row names the handler and the section its error message must quote, and an action that
  // makes a host stub throw inside that handler.
  const struct {
    const char* function;
    const char* section;
    std::function<void()> act;
  } rows[] = {
      {"Mouse Down Event", "Starting",
       [&] {
         // The building tool hands over to the road tool, which fails.
         host.roadTool = [] { throw std::runtime_error("palette"); };
         MissionData->PlaceBuildingType = hvbInn;
         MissionData->SetCurrentlyPlacingItem(cpBuilding);
         move(tile(20, 20));
         press(tile(20, 20));
         release(tile(20, 20));
         // The tool is reset so that the next row starts with no tool.
         MissionData->SetCurrentlyPlacingItem(cpNull);
       }},
      {"Mouse Up Event", "Checking for right click menu",
       [&] {
         // The menu stub throws, so the right release over the road at (5, 5) fails in the menu
         // section.
         host.popupMenu = [] { throw std::runtime_error("menu"); };
         move(tile(5, 5));
         press(tile(5, 5), Qt::RightButton);
         release(tile(5, 5), Qt::RightButton);
       }},
      {"Mouse Click Event", "Selecting",
       [&] {
         // Clears the selection and makes label setting throw, then calls the click handler
         // directly on cursor tile (5, 5).
         MissionData->SelectObject(nullptr);
         host.labelSet = [](THostLabel) { throw std::runtime_error("label"); };
         map->SetCursorTile(5, 5);
         TGenericMissionObject::MapImageClick();
       }},
  };
  // Each failure must give exactly one message naming the function, an unknown type and the
  // section, and Busy must be cleared although the handler threw.
  for (const auto& r : rows) {
    prompts.clear();
    r.act();
    ASSERT_EQ(prompts.messages().size(), 1) << r.function;
    const QString text = prompts.messages().first();
    EXPECT_TRUE(text.contains(QStringLiteral("Function: ") + r.function)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Type: Unknown"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Section: ") + r.section)) << text.toStdString();
    EXPECT_FALSE(MissionData->Busy) << r.function;
  }
  // Removes the throwing label stub after the rows.
  host.labelSet = nullptr;
}

}  // namespace
