// The map redrawn from the mission tree as a whole: the grid rebuilt, every
// object put back, roads joined, pictures stacked, the selection re-applied
// and the team controls of the placement page brought up to date. Also the
// selection of an object and the two selection labels.
//
// The redraw protocol: whoever changes the mission sets NeedsRefresh and
// calls RefreshMission; while Busy is set the refresh does nothing and the
// request waits for the first refresh after it.

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"

namespace {

constexpr int TileSize = TMapData::TileSize;

const QPixmap* MasterPicture(int index) {
  return MissionHost ? MissionHost->MapObjectImages(index) : nullptr;
}

bool Checked(THostCheckBox box) { return MissionHost && MissionHost->IsChecked(box); }

// Hides the map panel for the length of a refresh and gives it back its
// visibility on every way out, a failure included.
class MapPanelHidden {
 public:
  MapPanelHidden() : host_(MissionHost) {
    if (!host_) return;
    wasVisible_ = host_->MapPageControlVisible(TMapPageControl::pnlScrollBoxHolder);
    host_->SetMapPageControlVisible(TMapPageControl::pnlScrollBoxHolder, false);
  }
  ~MapPanelHidden() {
    if (host_ && MissionHost == host_) {
      host_->SetMapPageControlVisible(TMapPageControl::pnlScrollBoxHolder, wasVisible_);
    }
  }
  MapPanelHidden(const MapPanelHidden&) = delete;
  MapPanelHidden& operator=(const MapPanelHidden&) = delete;

 private:
  TMissionHost* host_;
  bool wasVisible_ = false;
};

// Sets a flag for the length of a scope, also when it is left by a failure.
class FlagSet {
 public:
  explicit FlagSet(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagSet() { flag_ = false; }
  FlagSet(const FlagSet&) = delete;
  FlagSet& operator=(const FlagSet&) = delete;

 private:
  bool& flag_;
};

// The entry of the road pictures for a road whose left, right, upper and
// lower neighbours are or are not road links.
int RoadJoin(bool l, bool r, bool u, bool d) {
  enum { All, LeftRight, Straight, TLeft, TUp, TRight, TDown, CornerBL, CornerBR, CornerUL, CornerUR };
  if (!l && !r) return Straight;
  if (!u && !d) return LeftRight;
  if (l && r) return u && d ? All : (u ? TUp : TDown);
  if (r) return u && d ? TRight : (u ? CornerUR : CornerBR);
  return u && d ? TLeft : (u ? CornerUL : CornerBL);
}

bool IsGroundKind(THoVObjectType kind) {
  return kind == hvoPloughfield || kind == hvoRoad || kind == hvoWineField;
}

bool IsStandingKind(THoVObjectType kind) {
  switch (kind) {
    case hvoAnimals: case hvoUnit: case hvoTroups: case hvoAIAttack: case hvoClearUp:
    case hvoCenterScreen: case hvoAIStartPosition: case hvoAIDefence:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

// Every later call of BringToFront stands in front of every earlier one.
qreal front = 0;

// A redraw brings every picture of the map to the front once more, almost
// always in the order of the redraw before, less what was deleted since.
// Fresh stacking values would change every picture and have the scene sort
// and file all of them again before the next paint, however little changed.
// So a redraw collects its order first and, when that is the last one's
// less pictures since deleted, and nothing came to the front in between,
// gives each picture the value it already has: those values rise along
// the order just as fresh ones would, above everything stacked before.
struct Restacking {
  bool collecting = false;
  std::vector<QGraphicsItem*> order;
  // For each of order, the picture and its place among the waiting ones
  // when it was waiting to join the scene as it was brought to the front,
  // else nullptr. Taken then, the place needs no second look at the picture.
  struct Waiting {
    TMapImage* picture;
    qsizetype slot;
  };
  std::vector<Waiting> waiting;
  std::vector<QGraphicsItem*> lastOrder;
  std::vector<qreal> lastZ;
  QSet<const QGraphicsItem*> gone;
  qreal lastEnd = 0;
} restacking;

// Where each picture of the order stood in the last order, or empty when
// the order is not the last one less deleted pictures.
std::vector<std::size_t> PlacesInLastOrder(const Restacking& r) {
  std::vector<std::size_t> places;
  places.reserve(r.order.size());
  std::size_t j = 0;
  for (QGraphicsItem* item : r.order) {
    for (; j < r.lastOrder.size() && r.lastOrder[j] != item; ++j) {
      if (!r.gone.contains(r.lastOrder[j])) return {};
    }
    if (j == r.lastOrder.size()) return {};
    places.push_back(j++);
  }
  for (; j < r.lastOrder.size(); ++j) {
    if (!r.gone.contains(r.lastOrder[j])) return {};
  }
  return places;
}

class RestackingPass {
 public:
  RestackingPass() {
    restacking.collecting = true;
    restacking.order.clear();
    restacking.waiting.clear();
  }
  ~RestackingPass() {
    Restacking& r = restacking;
    r.collecting = false;
    std::vector<std::size_t> places;
    if (front == r.lastEnd && !r.order.empty()) places = PlacesInLastOrder(r);
    std::vector<qreal> z(r.order.size());
    const bool fresh = places.empty();
    for (std::size_t i = 0; i < r.order.size(); ++i) {
      z[i] = fresh ? ++front : r.lastZ[places[i]];
      // A picture that waits to join the scene takes its value as it joins,
      // with the rest of the work on it: a load's tens of thousands of
      // pictures are then each fetched from memory once rather than twice.
      const Restacking::Waiting& w = r.waiting[i];
      if (w.picture && StackWhenJoining(w.picture, w.slot, z[i])) continue;
      // A value the picture already has changes nothing, and asking the
      // picture to take it again still costs a call through the scene's
      // notifications for every picture of the map. A fresh value is new
      // to every picture: no need to look at the one it has.
      if (fresh || r.order[i]->zValue() != z[i]) r.order[i]->setZValue(z[i]);
    }
    r.lastEnd = front;
    std::swap(r.order, r.lastOrder);
    r.lastZ = std::move(z);
    r.gone.clear();
  }
  RestackingPass(const RestackingPass&) = delete;
  RestackingPass& operator=(const RestackingPass&) = delete;
};

}  // namespace

namespace {

void BringToFront(QGraphicsItem* Item, Restacking::Waiting Waiting) {
  if (!Item) return;
  if (restacking.collecting) {
    restacking.order.push_back(Item);
    restacking.waiting.push_back(Waiting);
  } else {
    // A value the picture was to take as it joins is out of date now.
    if (Waiting.picture) {
      StackWhenJoining(Waiting.picture, Waiting.slot, std::numeric_limits<qreal>::quiet_NaN());
    }
    Item->setZValue(++front);
  }
}

}  // namespace

void BringToFront(QGraphicsItem* Item) { BringToFront(Item, {nullptr, -1}); }

void BringToFront(TMapImage* Item, qsizetype SlotHint) {
  const qsizetype slot = WaitingSlotOf(Item, SlotHint);
  BringToFront(Item, {slot >= 0 ? Item : nullptr, slot});
}

void ForgetStacking() {
  // Swapped out rather than cleared, so that the memory goes too.
  restacking = Restacking();
}

void ForgetStackedPicture(const QGraphicsItem* Item) {
  Restacking& r = restacking;
  if (r.collecting) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < r.order.size(); ++i) {
      if (r.order[i] == Item) continue;
      r.order[kept] = r.order[i];
      r.waiting[kept++] = r.waiting[i];
    }
    r.order.resize(kept);
    r.waiting.resize(kept);
  }
  if (!r.lastOrder.empty()) r.gone.insert(Item);
}

void ConnectMapRefresh(TMapData& Map) {
  Map.OnMapObjectsPlaced = [] {
    if (MissionData) MissionData->RefreshMission();
  };
}

// ---------------------------------------------------------------------------
// The refresh

void TMissionData::RefreshMission() {
  // While busy the panel would only be hidden and shown again at once;
  // doing even that for every object freed by an unload makes unloading
  // a large mission cost the square of its size.
  if (Busy || drawing_) return;
  // However the refresh ends, the map's pictures are where they stay until
  // the next change: the scene indexes them once for the scroll steps.
  // The pictures a load made join the scene now, placed and stacked, and
  // after the index is made: it files them when it first needs to, and the
  // making looks through only the pictures that were there before.
  struct IndexOnLeaving {
    ~IndexOnLeaving() {
      QGraphicsScene* scene = HostMapScene();
      SetMapSceneIndexed(scene, true);
      const QRectF joined = JoinWaitingPictures(scene);
      if (scene && (scene->sceneRect() | joined) != scene->sceneRect()) {
        FileMapSceneWithin(scene, scene->sceneRect() | joined);
      }
    }
  } index;
  MapPanelHidden hidden;
  QTreeWidget* tree = HostTreeView();

  // A selected object that the filters hid gives the selection back to the
  // "Generic" node.
  if (tree && SelectedObject && SelectedObject->Image && !SelectedObject->Image->isVisible()) {
    if (QTreeWidgetItem* generic = FindNode(tree, rsgeneric)) tree->setCurrentItem(generic);
  }

  LoadMissionMap();

  if (!NeedsRefresh) return;
  NeedsRefresh = false;
  // Every object asks this while it is drawn; the answer cannot change
  // before the redraw is done.
  drawingMultiplayer_ = IsMultiplayerMission();

  RestackingPass restack;
  {
    FlagSet drawing(drawing_);
    // Objects drawn for the first time make their pictures here; they join
    // the scene with the rest when the redraw is done.
    const TMapPicturesWait pictures;
    EmptyGrid();
    // The terrain-only minimap; the objects' dots are drawn again below.
    if (MapData) MapData->MiniMapCanvas = MapData->MiniMapBitmap;

    if (tree && tree->topLevelItemCount() > 0) {
      QTreeWidgetItemIterator it(tree);
      ++it;  // the "Generic" node holds nothing drawn
      for (; *it; ++it) {
        TGenericMissionObject* obj = NodeData(*it);
        if (!obj) continue;
        // The node being visited is the one the object would be searched in.
        if (!obj->Node) obj->Node = *it;
        obj->ShowOnMap();
      }
      if (MapData) MapData->ShowMiniMap();
      JoinRoads();
      RestackPictures();
      SelectObject(NodeData(tree->currentItem()));
    } else {
      // Nothing is left to draw: nothing may be left selected or entered
      // either, since the objects the grid held may be gone.
      if (MapData) MapData->ShowMiniMap();
      SelectObject(nullptr);
    }
  }

  UpdateTeamSelector();
  LayoutPlacementPage();
  BringToFront(SelectionImage);
  BringToFront(PlacingImage);
  if (MapData) BringToFront(MapData->CursorImage);
  UpdateSelectionLabels();
}

void TMissionData::LoadMissionMap() {
  TMissionHost* host = MissionHost;
  if (!host || !MapData || !MapData->FileName.isEmpty()) return;
  const TGenericMissionObject* setting = NodeData(FindNode(host->TreeView(), rsmapfile));
  if (!setting) return;
  QString file = setting->MapFile;
  file.remove(QLatin1Char('"'));
  if (file.isEmpty()) return;
  // A map named but missing under the game folder is passed over in silence.
  const QString folder = host->HoVDir();
  const QString path = gamepath::toFilePath(folder, file);
  if (!QFileInfo(path).isFile()) return;
  // A map refused once is tried again only when the user asks: a redraw
  // that retried it would report it again and redraw once more.
  if (gamepath::toFilePath(path) == MapData->RefusedFileName) return;
  host->SetMapFileText(path);
  host->btnLoadMapClick();
}

void TMissionData::JoinRoads() {
  auto link = [this](int x, int y) {
    const TRoadLocation* cell = TileGrid.At(x, y);
    return cell && cell->RoadLink;
  };
  for (int y = 0; y <= TTileGrid::Last; ++y) {
    for (int x = 0; x <= TTileGrid::Last; ++x) {
      TRoadLocation* cell = TileGrid.At(x, y);
      if (!cell->Occupied || !cell->TilePicture || cell->BuildingTile || !cell->RoadLink) continue;
      const int join = RoadJoin(link(x - 1, y), link(x + 1, y), link(x, y - 1), link(x, y + 1));
      if (cell->RoadPicture) {
        cell->RoadPicture->SetSourceImage(MasterPicture(ObjectOffsets.RoadPictures[join]));
      }
      BringToFront(cell->TilePicture);
    }
  }
}

void TMissionData::RestackPictures() {
  const bool showMapObjects = Checked(THostCheckBox::cbMapObjects);
  const QPixmap* invisible = MasterPicture(ObjectOffsets.InvisiblePicture);

  // Ground first: fields and roads, the map's own objects, then buildings,
  // row by row so that lower rows cover upper ones.
  for (int y = 0; y <= TTileGrid::Last; ++y) {
    for (int x = 0; x <= TTileGrid::Last; ++x) {
      const TRoadLocation* cell = TileGrid.At(x, y);
      if (cell->Occupied) {
        for (TGenericMissionObject* obj : cell->Objects) {
          if (!IsGroundKind(obj->ObjectType)) continue;
          BringToFront(obj->Image, obj->waitingSlots_[0]);
          BringToFront(obj->TeamMarker, obj->waitingSlots_[1]);
        }
      }
      // Map tiles count from 1, grid positions from 0.
      const int tx = x + 1;
      const int ty = y + 1;
      if (MapData && tx <= TMapData::MaxMapSize && ty <= TMapData::MaxMapSize) {
        if (QGraphicsPixmapItem* picture = MapData->ObjectImages[tx][ty]) {
          BringToFront(picture);
          const QPixmap* source = invisible;
          if (showMapObjects) {
            const int m = MapData->Tiles[tx][ty].MapObject;
            source = nullptr;
            if (m >= 0 && m < int(ObjectOffsets.MapObjects.size()) && MissionHost) {
              source = MissionHost->TreeImages(ObjectOffsets.MapObjects[m].Picture);
            }
          }
          // Setting a picture moves the item in the scene's index even
          // when it stays the same, and every redraw comes here for every
          // map object.
          const QPixmap wanted = source ? *source : QPixmap();
          if (picture->pixmap().cacheKey() != wanted.cacheKey()) picture->setPixmap(wanted);
        }
      }
      if (cell->Occupied) {
        for (TGenericMissionObject* obj : cell->Objects) {
          if (obj->ObjectType != hvoBuilding) continue;
          BringToFront(obj->Image, obj->waitingSlots_[0]);
          BringToFront(obj->DamageImage, obj->waitingSlots_[2]);
          BringToFront(obj->TeamMarker, obj->waitingSlots_[1]);
        }
      }
    }
  }

  // Then everything standing on the ground, and all team markers again.
  for (int y = 0; y <= TTileGrid::Last; ++y) {
    for (int x = 0; x <= TTileGrid::Last; ++x) {
      const TRoadLocation* cell = TileGrid.At(x, y);
      if (!cell->Occupied) continue;
      for (TGenericMissionObject* obj : cell->Objects) {
        if (IsStandingKind(obj->ObjectType)) BringToFront(obj->Image, obj->waitingSlots_[0]);
        BringToFront(obj->TeamMarker, obj->waitingSlots_[1]);
      }
    }
  }
}

void TMissionData::UpdateTeamSelector() {
  TMissionHost* host = MissionHost;
  if (!host) return;
  const QString remembered = host->TeamSelectorText();
  host->ClearTeamSelector();
  std::array<QString, TObjectOffsets::Teams + 1> teams;
  for (int n = 1; n <= TObjectOffsets::Teams; ++n) teams[std::size_t(n)] = rsteam + QLatin1Char(' ') + QString::number(n);
  // Which teams have a node anywhere in the tree, as FindNode would answer
  // for each, found in one walk rather than one search per team.
  std::array<bool, TObjectOffsets::Teams + 1> present{};
  if (QTreeWidget* tree = host->TreeView()) {
    int found = 0;
    auto look = [&](const QTreeWidgetItem* node) {
      const QString caption = node->text(0);
      for (int n = 1; n <= TObjectOffsets::Teams; ++n) {
        if (!present[std::size_t(n)] && CaptionStartsWith(caption, teams[std::size_t(n)])) {
          present[std::size_t(n)] = true;
          ++found;
        }
      }
    };
    // The teams are nodes of the top level: when all are there, no walk
    // over the tens of thousands of nodes below them is needed. Otherwise
    // the walk ends once every team is found.
    for (int i = 0; i < tree->topLevelItemCount() && found < TObjectOffsets::Teams; ++i) {
      look(tree->topLevelItem(i));
    }
    for (QTreeWidgetItemIterator it(tree); *it && found < TObjectOffsets::Teams; ++it) look(*it);
  }
  for (int n = 1; n <= TObjectOffsets::Teams; ++n) {
    const QString& team = teams[std::size_t(n)];
    const THostCheckBox box = THostCheckBox(int(THostCheckBox::cbTeam1) + n - 1);
    if (present[std::size_t(n)]) {
      host->SetCheckBoxEnabled(box, true);
      host->AddTeamSelectorItem(team);
      if (remembered == team) host->SetTeamSelectorText(team);
    } else {
      host->SetCheckBoxEnabled(box, false);
    }
  }
}

void TMissionData::LayoutPlacementPage() {
  TMissionHost* host = MissionHost;
  if (!host) return;
  const bool multiplayer = IsMultiplayerMission();
  host->SetMapPageControlVisible(TMapPageControl::lblMultiplayerSection, multiplayer);
  host->SetMapPageControlVisible(TMapPageControl::cbMultiplayerSection, multiplayer);
  // The AI tools belong to single-player missions, the supply-level filters
  // to multiplayer ones.
  for (TMapPageControl c :
       {TMapPageControl::lblAIStartPosition, TMapPageControl::imgAPAIStartPosition,
        TMapPageControl::imgAPAIDefenceMelee, TMapPageControl::imgAPAIDefenceAntiHorse,
        TMapPageControl::imgAPAIDefenceMounted, TMapPageControl::imgAPAIDefenceRanged,
        TMapPageControl::lblAIDefence}) {
    host->SetMapPageControlEnabled(c, !multiplayer);
  }
  host->SetMapPageControlEnabled(TMapPageControl::lblMPSection, multiplayer);
  for (THostCheckBox b :
       {THostCheckBox::cbMPTaB, THostCheckBox::cbMPTroops, THostCheckBox::cbMPNone}) {
    host->SetCheckBoxEnabled(b, multiplayer);
  }
  if (host->TeamSelectorText().isEmpty()) host->SetTeamSelectorText(rsteam + QStringLiteral(" 1"));
}

// ---------------------------------------------------------------------------
// Selection

QPoint TMissionData::SelectionMarkerPosition(const TGenericMissionObject* Obj, int X, int Y,
                                             int* Picture) const {
  const TObjectOffsets& o = ObjectOffsets;
  const int px = X * TileSize;
  const int py = Y * TileSize;
  int picture = o.CursorPicture;
  int left = px;
  int top = py;
  auto use = [&](int p, int dx, int dy) {
    picture = p;
    left = px + dx;
    top = py + dy;
  };
  // A type or direction outside its table keeps the plain tile marker.
  switch (Obj ? Obj->ObjectType : hvoNull) {
    case hvoRoad: picture = o.RoadPreviewPicture; break;
    case hvoPloughfield: picture = o.FieldPreviewPicture; break;
    case hvoWineField: picture = o.WineFieldPreviewPicture; break;
    case hvoClearUp: picture = o.ClearUpSelPicture; break;
    case hvoBuilding:
      if (const TOffsetData8* e = o.Building(Obj->BuildingType)) {
        use(e->SelPicture, e->SelOffsetX, e->SelOffsetY);
      }
      break;
    case hvoAnimals:
      if (const TOffsetData8* e = o.Animal(Obj->AnimalType)) {
        use(e->SelPicture, e->SelOffsetX, e->SelOffsetY);
      }
      break;
    case hvoUnit:
      if (const TOffsetData8* e = o.Unit(Obj->UnitType)) {
        use(e->SelPicture, e->SelOffsetX, e->SelOffsetY);
      }
      break;
    case hvoCenterScreen: use(o.CentreSelPicture, o.CentreOffsetX, o.CentreOffsetY); break;
    case hvoAIStartPosition:
      use(o.AIStartSelPicture, o.AIStartOffsetX, o.AIStartOffsetY);
      break;
    case hvoAIDefence:
      if (const TOffsetData8* e = o.AIDefenceEntry(Obj->AITroopType, Obj->Direction)) {
        use(e->SelPicture, e->SelOffsetX, e->SelOffsetY);
      }
      break;
    case hvoTroups:
      if (const TTreeOffsetData* e = o.TroopIcon(Obj->TroopType)) {
        use(e->Picture, e->OffsetX, e->OffsetY);
      }
      break;
    default:
      break;
  }
  if (Picture) *Picture = picture;
  return QPoint(left, top);
}

void TMissionData::SelectObject(TGenericMissionObject* Obj) {
  SelectedObject = Obj;
  TMapImage* marker = SelectionImage;
  // A position off the grid has no tile to mark.
  if (Obj && Obj->Image && Obj->ObjectType != hvoNull && TTileGrid::Contains(Obj->X, Obj->Y)) {
    int picture = 0;
    const QPoint at = SelectionMarkerPosition(Obj, Obj->X, Obj->Y, &picture);
    if (marker) {
      marker->SetSourceImage(MasterPicture(picture));
      marker->SetPosition(at.x(), at.y());
      marker->setVisible(true);
    }
    if (MissionHost && Checked(THostCheckBox::cbAutoCenter)) {
      // While the pointer holds a tool or an object on the map, the view
      // stays still under it: moved, it would put the next tile a tool
      // paints, or the tile an object is dropped on, where the pointer never
      // was. The release centres once, on the object selected last.
      if (Pressing || ToolHeld || Dragging) {
        CentreOnRelease = true;
      } else {
        CentreOnRelease = false;
        CentreViewOn(*Obj);
      }
    }
  } else if (marker) {
    marker->setVisible(false);
  }
  UpdateSelectionLabels();
}

void TMissionData::CentreViewOn(const TGenericMissionObject& Obj) {
  if (!MissionHost) return;
  const QSize view = MissionHost->MapViewSize();
  MissionHost->SetMapScrollPosition(Obj.X * TileSize - view.width() / 2, Obj.Y * TileSize - view.height() / 2);
}

void TMissionData::UpdateSelectionLabels() {
  TMissionHost* host = MissionHost;
  if (!host) return;
  const TGenericMissionObject* S = SelectedObject;
  QTreeWidget* tree = host->TreeView();
  const TGenericMissionObject* current = tree ? NodeData(tree->currentItem()) : nullptr;
  const QString sep = QStringLiteral(": ");
  if (S && current && current->Image) {
    const QString gap = QStringLiteral("    ");
    host->SetLabelText(THostLabel::lblSelected,
                       rsselected + sep + S->GetDisplayName() + gap + rsteam + sep +
                           QString::number(S->GetTeamIndex() + 1) + gap + rsx + sep +
                           QString::number(S->X) + QLatin1Char(' ') + rsy + sep +
                           QString::number(S->Y));
    // Slot 0 is not counted; the one added stands for it.
    host->SetLabelText(THostLabel::lblNumObjectsOnSqaure,
                       QString::number(CountVisibleOnTile(S->X, S->Y) + 1) +
                           QLatin1Char(' ') + rsitemsontile);
  } else {
    host->SetLabelText(THostLabel::lblSelected, rsselected + sep + rsnone);
    host->SetLabelText(THostLabel::lblNumObjectsOnSqaure,
                       QStringLiteral("0 ") + rsitemsontile);
  }
}

int TMissionData::CountVisibleOnTile(int X, int Y) const {
  const TRoadLocation* cell = TileGrid.At(X, Y);
  if (!cell) return 0;
  int count = 0;
  for (int i = 1; i < cell->ObjectCount(); ++i) {
    const TGenericMissionObject* obj = cell->Objects[std::size_t(i)];
    if (obj->Image && obj->Image->isVisible()) ++count;
  }
  return count;
}
