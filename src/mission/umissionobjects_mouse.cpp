// The mouse on the map: the cursor tile, selecting and cycling the objects
// of a tile, dragging an object, panning, the edge-scroll flags, the map's
// pop-up menu and the properties call. Positions arrive in content pixels of
// the map view; a tile is 40 by 40 of them.

#include <QGraphicsView>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <utility>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "picturelists.h"

namespace {

// Turns pointer positions on the map into tiles and drives what the mouse does to mission objects:
// selecting, cycling through stacked objects, dragging, panning, edge scrolling and opening the
// pop-up menu or properties. The tile queries look in two places. Some walk the host tree,
// skipping its first node, and test each object's position and building ground plan; others read
// the object lists of TileGrid cells. MapMouseMove keeps CursorX/CursorY current, and the press,
// release, click and double-click handlers all call it or read the cursor tile it sets. State
// shared with MissionData includes Busy, Pressing, Dragging, DragObject, DragOffsetX/Y, CycleIndex
// and CentreOnRelease.
constexpr int TileSize = TMapData::TileSize;

// Tile (X, Y) in content pixels rounds toward zero, as the position of a
// picture plus the pointer within it always did.
int TileOf(int Pixel) { return Pixel / TileSize; }

// Calls f with the object of every node of the tree but the first, in tree
// order.
template <typename F>
void ForEachTreeObject(F&& f) {
  QTreeWidget* tree = HostTreeView();
  if (!tree) return;
  QTreeWidgetItemIterator it(tree);
  if (*it) ++it;
  for (; *it; ++it) {
    // Nodes whose NodeData gives no object are skipped without calling f.
    if (TGenericMissionObject* obj = NodeData(*it)) f(obj);
  }
}

// The kinds that count as standing on tile (0, 0), where every object
// without a position of its own also seems to stand.
bool CountsAtOrigin(const TGenericMissionObject* obj) {
  switch (obj->ObjectType) {
    case hvoRoad: case hvoWineField: case hvoPloughfield: case hvoCenterScreen:
    case hvoBuilding: case hvoUnit: case hvoAnimals: case hvoAIStartPosition:
    case hvoClearUp: case hvoMoveTroups: case hvoTroups: case hvoTroupAttack:
    case hvoAIDefence: case hvoSetStorehouse:
      return true;
    // An AI attack counts only when it targets a custom X/Y position.
    case hvoAIAttack:
      return obj->AttackTarget == haatCustomXY;
    default:
      return false;
  }
}

// Anywhere but (0, 0) only the position is compared; at (0, 0) the object must also be one of the
// CountsAtOrigin kinds.
bool StandsOn(const TGenericMissionObject* obj, int x, int y) {
  if (obj->X != x || obj->Y != y) return false;
  return x != 0 || y != 0 || CountsAtOrigin(obj);
}

// How many tiles of a building's ground plan equal (x, y); with skipOwn the
// building's own position is not counted.
int GroundPlanHits(const TGenericMissionObject* obj, int x, int y, bool skipOwn) {
  // Only buildings have a ground plan; no mission data or an unknown BuildingType gives 0 hits.
  if (obj->ObjectType != hvoBuilding || !MissionData) return 0;
  const TOffsetData8* e = MissionData->ObjectOffsets.Building(obj->BuildingType);
  if (!e) return 0;
  const int bx = obj->X;
  const int by = obj->Y;
  int hits = 0;
  // k counts rows upward from by, and l counts columns leftward from bx; the extra column l ==
  // FootLeft + 1 stands for bx + 1 when FootRight is set. For example, FootUp 1, FootLeft 1 and
  // FootRight at (10, 10) give x 10, 9, 11 on rows 10 and 9, which is six tiles before any cut.
  for (int k = 0; k <= e->FootUp; ++k) {
    for (int l = 0; l <= e->FootLeft + 1; ++l) {
      int cx = bx - l;
      if (l == e->FootLeft + 1) {
        if (!e->FootRight) continue;
        cx = bx + 1;
      }
      const int cy = by - k;
      // CutRightTop drops the top tile of the right-hand column; CutLeftTop on the next line drops
      // the top tile of the leftmost column.
      if (e->CutRightTop && cx == bx + 1 && k == e->FootUp) continue;
      if (e->CutLeftTop && l == e->FootLeft && k == e->FootUp) continue;
      // SeveralObjectsOnTile has already counted the building's own tile through StandsOn, so it
      // passes skipOwn to avoid counting that tile twice.
      if (skipOwn && l == 0 && k == 0) continue;
      if (cx == x && cy == y) ++hits;
    }
  }
  return hits;
}

// Selects obj's node in the tree and makes obj the selected object; the
// window's own selection handling, where there is one, does the same again.
void SelectInTree(TGenericMissionObject* obj) {
  if (!obj || !MissionData) return;
  // The current item is only moved when the node belongs to the host's tree.
  if (QTreeWidget* tree = HostTreeView(); tree && obj->Node && obj->Node->treeWidget() == tree) {
    tree->setCurrentItem(obj->Node);
  }
  MissionData->SelectObject(obj);
}

// Gives Busy back the value it had, on every way out.
class BusyRestore {
 public:
  // The destructor writes value_ to Busy on any exit from the scope, including one by exception.
  explicit BusyRestore(bool value) : value_(value) {}
  ~BusyRestore() {
    if (MissionData) MissionData->Busy = value_;
  }
  BusyRestore(const BusyRestore&) = delete;
  BusyRestore& operator=(const BusyRestore&) = delete;

 private:
  bool value_;
};

void ReportMouseError(const QString& function, const QString& section) {
  // Only the function and section vary; the other report fields are fixed as "Unknown" and empty.
  TMissionData::ReportError(function, QStringLiteral("Unknown"), section, QString(), QString());
}

}  // namespace

// ---------------------------------------------------------------------------
// Tile queries

bool TMissionData::TileHasObjects(int X, int Y) const {
  // Exact positions are tested first, and ground plans only if none matched. Every node is still
  // visited, but found stops further tests.
  bool found = false;
  ForEachTreeObject([&](const TGenericMissionObject* obj) {
    if (!found && StandsOn(obj, X, Y)) found = true;
  });
  if (found) return true;
  ForEachTreeObject([&](const TGenericMissionObject* obj) {
    if (!found && GroundPlanHits(obj, X, Y, false) > 0) found = true;
  });
  return found;
}

// The ground-plan pass adds to the count from the first pass. For example, a unit standing on (5,
// 5) plus a building whose plan covers (5, 5) from elsewhere gives 1 + 1 = 2, which is true.
bool TMissionData::SeveralObjectsOnTile(int X, int Y) const {
  int hits = 0;
  ForEachTreeObject([&](const TGenericMissionObject* obj) {
    if (StandsOn(obj, X, Y)) ++hits;
  });
  if (hits >= 2) return true;
  ForEachTreeObject([&](const TGenericMissionObject* obj) {
    hits += GroundPlanHits(obj, X, Y, true);
  });
  return hits >= 2;
}

// The last object in tree order standing exactly on the tile wins. If none stands there, the last
// building whose plan covers it is taken; null means neither. Unlike StandsOn, this skips the (0,
// 0) kind check.
TGenericMissionObject* TMissionData::ObjectAtTile(int X, int Y) const {
  TGenericMissionObject* standing = nullptr;
  TGenericMissionObject* covering = nullptr;
  ForEachTreeObject([&](TGenericMissionObject* obj) {
    if (obj->X == X && obj->Y == Y) standing = obj;
    if (GroundPlanHits(obj, X, Y, false) > 0) covering = obj;
  });
  return standing ? standing : covering;
}

// Reads the TileGrid cell's list rather than the tree; a null Obj or a tile outside the grid gives
// false.
bool TMissionData::TileHasObject(const TGenericMissionObject* Obj, int X, int Y) const {
  const TRoadLocation* cell = TileGrid.At(X, Y);
  if (!cell || !Obj) return false;
  for (const TGenericMissionObject* o : cell->Objects) {
    if (o == Obj) return true;
  }
  return false;
}

bool TMissionData::TileHasObjectOfType(THoVObjectType Kind, int X, int Y) const {
  const TRoadLocation* cell = TileGrid.At(X, Y);
  if (!cell) return false;
  for (const TGenericMissionObject* o : cell->Objects) {
    if (o->ObjectType == Kind) return true;
  }
  return false;
}

// Bounds are half-open: X runs from 0 to SizeX - 1. With no map, every tile counts as off the map.
bool TMissionData::TileOnMap(int X, int Y) {
  return MapData && X >= 0 && Y >= 0 && X < MapData->SizeX && Y < MapData->SizeY;
}

// ---------------------------------------------------------------------------
// Cycling

void TMissionData::CycleObjectsAtCursor(bool) {
  if (!MapData) return;
  const TRoadLocation* cell = TileGrid.At(MapData->CursorX, MapData->CursorY);
  if (!cell || cell->ObjectCount() == 0) return;
  const int n = cell->ObjectCount();
  // Steps to the next object in the cell and wraps to 0. With 3 objects, CycleIndex 1 selects
  // index 2, and CycleIndex 2 gives next 3, which is out of range, so index 0. A single object is
  // always index 0. The bool argument is not read.
  const int next = CycleIndex + 1;
  if (n > 1 && next >= 0 && next < n) {
    SelectInTree(cell->Objects[std::size_t(next)]);
    CycleIndex = next;
  } else {
    SelectInTree(cell->Objects[0]);
    CycleIndex = 0;
  }
}

// ---------------------------------------------------------------------------
// Pointer move, leave and panning

void TMapData::MapMouseLeave() {}

// Panning is set even when there is no view, so CheckPanning and MapMouseMove still see it.
void TMapData::SetPanning(bool Value) {
  Panning = Value;
  if (!sbMap_) return;
  if (Value) {
    sbMap_->viewport()->setCursor(pictures_.crGrabHand);
  } else {
    sbMap_->viewport()->unsetCursor();
  }
}

void TMapData::CheckPanning(Qt::MouseButtons Buttons) {
  // Ends a pan as soon as the right button is no longer held.
  if (!(Buttons & Qt::RightButton)) SetPanning(false);
}

void TMapData::MapMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers, int X, int Y) {
  TMissionHost* host = MissionHost;
  // Nothing happens until the host form is ready.
  if (!host || !host->FormReady()) return;
  TMissionData* md = MissionData;
  const int tx = TileOf(X);
  const int ty = TileOf(Y);
  const bool newTile = tx != CursorX || ty != CursorY;

  // Since TileOf rounds toward zero, pixels -39 to 39 all give tile 0, and only a tile with a
  // negative part is left out here.
  if (newTile && tx >= 0 && ty >= 0) {
    host->SetStatusText(2, rscursorx + QStringLiteral(": ") + QString::number(tx) +
                               QLatin1Char(' ') + rsyum + QLatin1Char(':') + QString::number(ty));
    SetCursorTile(tx, ty);
    // While the tool is held, each new tile under the pointer gets the current item placed.
    if (md && md->ToolHeld) md->PlaceCurrentItem();

    // After a right-button release sets PanRestart, the anchor starts at the new tile, so the
    // first move after it does not scroll.
    if (PanRestart) {
      PanX = CursorX;
      PanY = CursorY;
    }
    if ((Buttons & Qt::RightButton) && host->PanningChecked()) {
      if (CursorX != PanX || CursorY != PanY) {
        SetPanning(true);
        const QSize view = host->MapViewSize();
        QPoint scroll = host->MapScrollPosition();
        // The view moves by the tiles between the anchor and the cursor, against the pointer.
        // Anchor 10 and cursor 12 give dx = -80, scrolling 80 pixels left, and the cursor goes
        // back to the anchor tile.
        const int dx = (PanX - CursorX) * TileSize;
        // When the far edge would pass the map, the scroll is set to the map width minus half a
        // tile minus the view. With SizeX 100 and a view 800 wide, that is 4000 - 40 - 800 + 20 =
        // 3180; in that case the cursor is not reset.
        if (scroll.x() + view.width() + dx > SizeX * TileSize) {
          scroll.setX(SizeX * TileSize - TileSize - view.width() + TileSize / 2);
        } else {
          scroll.setX(scroll.x() + dx);
          CursorX = PanX;
        }
        const int dy = (PanY - CursorY) * TileSize;
        if (scroll.y() + view.height() + dy > SizeY * TileSize) {
          scroll.setY(SizeY * TileSize - TileSize - view.height() + TileSize / 2);
        } else {
          scroll.setY(scroll.y() + dy);
          CursorY = PanY;
        }
        SetCursorTile(CursorX, CursorY);
        host->SetMapScrollPosition(scroll.x(), scroll.y());
      }
    } else {
      // Without the right button, or with panning unchecked, any pan ends and PanRestart is
      // dropped.
      SetPanning(false);
      PanRestart = false;
    }
    PanX = CursorX;
    PanY = CursorY;

    // The drag marker follows the cursor. A building keeps the offset between the pressed tile and
    // its own position.
    if (md && !Panning && md->Dragging && md->SelectedObject && md->SelectionImage) {
      int dropX = CursorX;
      int dropY = CursorY;
      if (md->SelectedObject->ObjectType == hvoBuilding) {
        dropX += md->DragOffsetX;
        dropY += md->DragOffsetY;
      }
      const QPoint at = md->SelectionMarkerPosition(md->SelectedObject, dropX, dropY);
      md->SelectionImage->SetPosition(at.x(), at.y());
    }
  }
  // Runs on every tile change, negative or not, as long as no pan is running.
  if (newTile && md && !Panning && md->CurrentlyPlacing != cpNull) {
    md->MovePlacingPreview(CursorX, CursorY);
  }

  // The edge-scroll flags, from the pointer's place inside the visible part.
  const QPoint scroll = host->MapScrollPosition();
  const QSize view = host->MapViewSize();
  const int px = X - scroll.x();
  const int py = Y - scroll.y();
  const int w = view.width();
  const int h = view.height();
  // While dragging, a 40-pixel band at each edge of the visible part sets a flag; with a view 800
  // wide, px <= 40 scrolls left and px >= 760 scrolls right. Auto scroll uses bands from 10 to 80
  // pixels in. In the last case the flags keep their last values and only the timer stops.
  if (md && md->Dragging) {
    host->SetScrollTimerEnabled(true);
    ScrollLeft = px <= 40;
    ScrollUp = py <= 40;
    ScrollRight = px >= w - 40;
    ScrollDown = py >= h - 40;
  } else if (host->AutoScrollChecked()) {
    host->SetScrollTimerEnabled(true);
    ScrollLeft = px >= 10 && px <= 80;
    ScrollUp = py >= 10 && py <= 80;
    ScrollRight = px >= w - 80 && px <= w + 40;
    ScrollDown = py >= h - 80;
  } else {
    host->SetScrollTimerEnabled(false);
  }
}

// ---------------------------------------------------------------------------
// Press, release, click and double-click

void TGenericMissionObject::MapImageMouseDown(Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                              Qt::KeyboardModifiers Keys, int X, int Y) {
  TMissionData* md = MissionData;
  if (!md) return;
  QString section = QStringLiteral("Starting");
  try {
    // No refresh may run during the press; whatever happens, the press
    // leaves Busy cleared.
    md->Busy = true;
    BusyRestore restore(false);
    // A press never keeps the tool held from before; only a left press while placing sets it again
    // below.
    md->ToolHeld = false;
    // What the press selects is centred on by Auto Centre at the release
    // (see SelectObject).
    const QScopedValueRollback pressing(md->Pressing, true);
    // Cleared here so that only a selection made during this press asks for centring at the
    // release.
    md->CentreOnRelease = false;
    if (md->CurrentlyPlacing == cpNull) {
      // The move is run first so that CursorX/CursorY are the pressed tile before anything reads
      // them.
      if (MapData) MapData->MapMouseMove(Buttons, Keys, X, Y);
      md->DragObject = nullptr;
      md->Dragging = false;
      const int cx = MapData ? MapData->CursorX : 0;
      const int cy = MapData ? MapData->CursorY : 0;
      if (Button == Qt::LeftButton && md->TileHasObjects(cx, cy)) {
        // Ctrl steps through stacked objects even when the selection is already on the tile;
        // otherwise a selection elsewhere is replaced by the cell's next object.
        if (!md->TileHasObject(md->SelectedObject, cx, cy) || (Keys & Qt::ControlModifier)) {
          md->CycleObjectsAtCursor(false);
        }
        TGenericMissionObject* selected = md->SelectedObject;
        // A drag starts only if the selection, possibly just changed, is in the cursor cell's
        // TileGrid list.
        if (selected && md->TileHasObject(selected, cx, cy)) {
          md->Dragging = true;
          md->DragObject = selected;
          if (selected->ObjectType == hvoBuilding) {
            // A building at (12, 8) pressed at tile (11, 7) gets offset (1, 1), so a release at
            // (20, 20) puts it at (21, 21).
            md->DragOffsetX = selected->X - cx;
            md->DragOffsetY = selected->Y - cy;
          }
        }
      }
    } else if (Button == Qt::LeftButton && MissionHost && MissionHost->PlacementPageCurrent()) {
      // Holding the tool lets MapMouseMove place again on each new tile until the release clears
      // ToolHeld.
      md->ToolHeld = true;
      md->PlaceCurrentItem();
    }
    // section names the stage reached, for the error report in the catch.
    section = QStringLiteral("Ending");
  } catch (...) {
    ReportMouseError(QStringLiteral("Mouse Down Event"), section);
  }
}

void TGenericMissionObject::MapImageMouseUp(Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                            Qt::KeyboardModifiers Keys, int X, int Y) {
  TMissionData* md = MissionData;
  if (!md) return;
  QString section = QStringLiteral("Checking if panning");
  try {
    // A release that ends a pan only stops the pan and updates the cursor; Busy, the drag and the
    // refresh are left alone.
    if (MapData && MapData->Panning) {
      section = QStringLiteral("Stopping pan");
      MapData->SetPanning(false);
      MapData->MapMouseMove(Buttons, Keys, X, Y);
      return;
    }
    md->Busy = true;
    BusyRestore restore(false);

    section = QStringLiteral("Checking for right click menu");
    if (Button == Qt::RightButton && MapData) {
      // The next move re-anchors the pan at the tile under the pointer.
      MapData->PanRestart = true;
      MapData->MapMouseMove(Buttons, Keys, X, Y);
      const int tx = MapData->CursorX;
      const int ty = MapData->CursorY;
      if (md->TileHasObjects(tx, ty)) {
        QTreeWidget* tree = HostTreeView();
        // The cell's next object is chosen when the tree's current node has no object or the
        // selected object is not in this cell.
        const bool selectedHasObject = tree && NodeData(tree->currentItem());
        if (!selectedHasObject || !md->TileHasObject(md->SelectedObject, tx, ty)) {
          md->CycleObjectsAtCursor(false);
        }
        if (MissionHost) {
          MissionHost->pmMapPopup();
          MissionHost->PopupMapMenu();
        }
      }
    }
    md->ToolHeld = false;

    section = QStringLiteral("Checking for drag release");
    if (md->CurrentlyPlacing == cpNull) {
      if (Button == Qt::LeftButton && md->Dragging && MapData) {
        // Any left release that ends a drag asks for a refresh, even one that does not move the
        // object.
        md->NeedsRefresh = true;
        if (TGenericMissionObject* obj = md->DragObject) {
          section = QStringLiteral("Drag release. Updating XY");
          int dropX = MapData->CursorX;
          int dropY = MapData->CursorY;
          if (obj->ObjectType == hvoBuilding) {
            dropX += md->DragOffsetX;
            dropY += md->DragOffsetY;
          }
          // A drop off the map leaves the object where it was.
          if (TMissionData::TileOnMap(dropX, dropY) && (dropX != obj->X || dropY != obj->Y)) {
            obj->X = dropX;
            obj->Y = dropY;
            if (MissionHost) MissionHost->SetFileHasSaved(false);
          }
          section = QStringLiteral("Drag release. Updating Node");
          // The selection goes to what ObjectAtTile finds at the release tile, and after that the
          // tree's current node is set to the dragged object's node.
          md->SelectObject(md->ObjectAtTile(MapData->CursorX, MapData->CursorY));
          QTreeWidget* tree = HostTreeView();
          if (tree && obj->Node && obj->Node->treeWidget() == tree) tree->setCurrentItem(obj->Node);
        }
      }
      // Every release outside placing mode ends a drag, whichever button was released.
      md->Dragging = false;
      md->DragObject = nullptr;
    }

    section = QStringLiteral("Finishing");
    // Busy is cleared before RefreshMission so that the refresh is not held back; BusyRestore
    // clears it again on the way out.
    md->Busy = false;
    md->RefreshMission();
    // Reads and clears CentreOnRelease in one step; if it was set, the selection is made again now
    // that Pressing is back to false.
    if (std::exchange(md->CentreOnRelease, false)) md->SelectObject(md->SelectedObject);
  } catch (...) {
    ReportMouseError(QStringLiteral("Mouse Up Event"), section);
  }
}

void TGenericMissionObject::MapImageClick() {
  TMissionData* md = MissionData;
  if (!md) return;
  QString section = QStringLiteral("Begining");
  try {
    // Unlike press and release, a click puts back whatever Busy value it found rather than
    // clearing it.
    BusyRestore restore(md->Busy);
    md->Busy = true;
    section = QStringLiteral("Testng for select");
    if (md->CurrentlyPlacing == cpNull && MapData &&
        !md->TileHasObject(md->SelectedObject, MapData->CursorX, MapData->CursorY)) {
      section = QStringLiteral("Selecting");
      md->CycleObjectsAtCursor(false);
      md->NeedsRefresh = true;
    }
    section = QStringLiteral("Ending");
  } catch (...) {
    ReportMouseError(QStringLiteral("Mouse Click Event"), section);
  }
}

void TGenericMissionObject::MapImageDblClick(int X, int Y) {
  TMissionData* md = MissionData;
  if (!md || md->CurrentlyPlacing != cpNull || !MapData) return;
  // The release is run as a left release first, so a pending drag drops before the properties are
  // opened.
  MapImageMouseUp(Qt::LeftButton, Qt::NoButton, Qt::NoModifier, X, Y);
  // Stops if the release replaced the mission data or a drag is still running.
  if (md != MissionData || md->Dragging) return;
  const int cx = MapData->CursorX;
  const int cy = MapData->CursorY;
  // The cycled selection makes the tree's node match the cursor tile before the properties open.
  if (!md->TileHasObject(md->SelectedObject, cx, cy)) md->CycleObjectsAtCursor(false);
  // The properties dialog is the window's: it edits the tree's selected node.
  if (md->ObjectAtTile(cx, cy) && MissionHost) MissionHost->TreeViewDblClick();
}
