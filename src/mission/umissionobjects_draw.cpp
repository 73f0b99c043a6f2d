// Putting one object of the mission on the map: its picture, the grid cells
// it occupies, its team marker and minimap dot, then its node's caption and
// tree picture. The team and kind filters, and the tile grid itself.
//
// Positions, types, directions and teams may come straight from a script, so
// each is checked before it picks a grid cell or a table entry: a position
// off the grid draws nothing, an unknown type or direction shows the
// invisible picture (the object stays on its tile, so it can still be
// selected and mended), an unknown team gets no marker and a neutral dot.

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <charconv>
#include <iterator>

#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

namespace {

constexpr int TileSize = TMapData::TileSize;

const TObjectOffsets& Offsets() {
  return MissionData ? MissionData->ObjectOffsets : DefaultObjectOffsets();
}

const QPixmap* MasterPicture(int index) {
  return MissionHost ? MissionHost->MapObjectImages(index) : nullptr;
}

bool Checked(THostCheckBox box) { return !MissionHost || MissionHost->IsChecked(box); }

void SetPicture(TMapImage* image, int picture) {
  if (image) image->SetSourceImage(MasterPicture(picture));
}

void ShowAt(TMapImage* image, int picture, int left, int top) {
  if (!image) return;
  image->SetSourceImage(MasterPicture(picture));
  image->SetPosition(left, top);
  image->setVisible(true);
}

// A marker that must show nothing: the invisible picture, and hidden.
void ShowNothing(TMapImage* image) {
  SetPicture(image, Offsets().InvisiblePicture);
  if (image) image->setVisible(false);
}

template <std::size_t N>
QString NameFrom(std::array<QString, N> THoVDialogTextObject::*list, int index) {
  if (!DialogText || index < 0 || index >= int(N)) return rsunknown;
  return (DialogText->*list)[std::size_t(index)];
}

// The tree picture of a kind whose picture follows its game code; NoPicture
// (the node keeps its picture) for an index outside the code table.
template <std::size_t N>
int CodePicture(const std::array<int, N>& codes, int index, int base) {
  if (index < 0 || index >= int(N)) return NoPicture;
  return codes[std::size_t(index)] + base;
}

// The node (not the first one) whose data is obj.
QTreeWidgetItem* FindNodeOf(const TGenericMissionObject* obj) {
  QTreeWidget* tree = HostTreeView();
  if (!tree) return nullptr;
  QTreeWidgetItemIterator it(tree);
  if (*it) ++it;
  for (; *it; ++it) {
    if (NodeData(*it) == obj) return *it;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// The grid

void TRoadLocation::Clear() {
  Occupied = false;
  RoadLink = false;
  BuildingTile = false;
  TilePicture = nullptr;
  RoadPicture = nullptr;
  Objects.clear();
}

bool TTileGrid::Contains(int X, int Y) {
  return X >= First && X <= Last && Y >= First && Y <= Last;
}

TRoadLocation* TTileGrid::At(int X, int Y) {
  if (!Contains(X, Y)) return nullptr;
  if (cells_.empty()) cells_.resize(std::size_t(Size) * Size);
  return &cells_[std::size_t(X - First) * Size + std::size_t(Y - First)];
}

const TRoadLocation* TTileGrid::At(int X, int Y) const {
  if (!Contains(X, Y)) return nullptr;
  static const TRoadLocation empty;
  if (cells_.empty()) return &empty;
  return &cells_[std::size_t(X - First) * Size + std::size_t(Y - First)];
}

void TTileGrid::Clear() {
  for (TRoadLocation& cell : cells_) cell.Clear();
}

bool TMissionData::AddToCellSlots(int X, int Y, TGenericMissionObject* Obj) {
  TRoadLocation* cell = TileGrid.At(X, Y);
  if (!cell || cell->ObjectCount() >= TRoadLocation::MaxObjects) return false;
  cell->Objects.push_back(Obj);
  const int previous = Obj->enteredRound_ == gridRound_ ? Obj->lastEntered_ : 0;
  enteredCells_.push_back({QPoint(X, Y), previous});
  Obj->enteredRound_ = gridRound_;
  Obj->lastEntered_ = int(enteredCells_.size());
  return true;
}

bool TMissionData::EnterInCell(int X, int Y, TGenericMissionObject* Obj) {
  if (!AddToCellSlots(X, Y, Obj)) return false;
  TRoadLocation* cell = TileGrid.At(X, Y);
  cell->Occupied = true;
  cell->TilePicture = Obj->Image;
  return true;
}

void TMissionData::ForgetObject(const TGenericMissionObject* Obj) {
  if (!Obj || Obj->enteredRound_ != gridRound_) return;
  for (int entry = Obj->lastEntered_; entry > 0 && std::size_t(entry) <= enteredCells_.size();) {
    const TEnteredCell& e = enteredCells_[std::size_t(entry) - 1];
    if (TRoadLocation* cell = TileGrid.At(e.Cell.x(), e.Cell.y())) {
      auto& objects = cell->Objects;
      objects.erase(std::remove(objects.begin(), objects.end(), Obj), objects.end());
    }
    entry = e.Previous;
  }
  Obj->enteredRound_ = 0;
  Obj->lastEntered_ = 0;
}

std::uint64_t TMissionData::NextGridRound() {
  static std::uint64_t rounds = 0;
  return ++rounds;
}

void TMissionData::EmptyGrid() {
  TileGrid.Clear();
  gridRound_ = NextGridRound();
  enteredCells_.clear();
}

// ---------------------------------------------------------------------------
// Filters

bool TGenericMissionObject::FilteredOut() {
  if (!Image) return false;
  bool result = false;
  auto filter = [this, &result] {
    const int invisible = Offsets().InvisiblePicture;
    SetPicture(Image, invisible);
    SetPicture(DamageImage, invisible);
    result = true;
  };

  const int team = GetTeamIndex();
  if (team >= 0 && team < TObjectOffsets::Teams &&
      !Checked(THostCheckBox(int(THostCheckBox::cbTeam1) + team))) {
    filter();
  }

  const struct {
    THostCheckBox box;
    THoVObjectType kinds[3];
  } kindFilters[] = {
      {THostCheckBox::cbBuildings, {hvoBuilding, hvoBuilding, hvoBuilding}},
      {THostCheckBox::cbRoads, {hvoRoad, hvoRoad, hvoRoad}},
      {THostCheckBox::cbFields, {hvoPloughfield, hvoWineField, hvoWineField}},
      {THostCheckBox::cbUnits, {hvoUnit, hvoTroups, hvoAnimals}},
      {THostCheckBox::cbOther, {hvoClearUp, hvoCenterScreen, hvoCenterScreen}},
      {THostCheckBox::cbAI, {hvoAIDefence, hvoAIStartPosition, hvoAIAttack}},
  };
  for (const auto& f : kindFilters) {
    if (std::find(std::begin(f.kinds), std::end(f.kinds), ObjectType) != std::end(f.kinds) &&
        !Checked(f.box)) {
      filter();
    }
  }

  if (MissionData && MissionData->IsMultiplayerMission()) {
    // Objects of a starting-supplies level sit two levels below it.
    const QTreeWidgetItem* level = Node && Node->parent() ? Node->parent()->parent() : nullptr;
    const struct {
      THostCheckBox box;
      const QString* name;
    } levels[] = {{THostCheckBox::cbMPNone, &rsnone},
                  {THostCheckBox::cbMPTroops, &rstroops},
                  {THostCheckBox::cbMPTaB, &rstroopsandbuildings}};
    for (const auto& l : levels) {
      if (!level || Checked(l.box)) continue;
      const QTreeWidgetItem* found = TMissionData::FindNode(
          HostTreeView(), rsstartingsupplies + QStringLiteral(": ") + *l.name);
      if (found && found->text(0) == level->text(0)) filter();
    }
  }
  return result;
}

// ---------------------------------------------------------------------------
// Putting an object on the map

void TGenericMissionObject::AddBuildingToTiles() {
  const TOffsetData8* e = Offsets().Building(BuildingType);
  if (!e || !MissionData) return;
  const int s = e->FootRight ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (e->GroundPlan[i][j]) MissionData->AddToCellSlots(X - i + s, Y - j, this);
    }
  }
}

void TGenericMissionObject::ShowOnMap() {
  if (!Node) Node = FindNodeOf(this);
  MakeMapPictures();
  if (FilteredOut()) {
    SetPicture(TeamMarker, Offsets().InvisiblePicture);
    return;
  }
  switch (ObjectType) {
    case hvoBuilding: case hvoRoad: case hvoPloughfield: case hvoWineField: case hvoAnimals:
    case hvoUnit: case hvoClearUp: case hvoCenterScreen: case hvoAIStartPosition:
    case hvoAIDefence: case hvoTroups:
      break;
    default:
      return;  // orders and attacks own pictures but are not drawn here
  }
  TMissionData* md = MissionData;
  if (!md) return;
  const TObjectOffsets& o = md->ObjectOffsets;

  if (!TTileGrid::Contains(X, Y)) {
    // Off the grid there is no tile to draw on.
    if (Image) Image->setVisible(false);
    if (DamageImage) DamageImage->setVisible(false);
    if (TeamMarker) TeamMarker->setVisible(false);
    UpdateMapCaption();
    return;
  }

  const int px = X * TileSize;
  const int py = Y * TileSize;
  const int teamNumber = GetTeamIndex() + 1;

  auto dot = [this](int picture) {
    const QPixmap* pixmap = MasterPicture(picture);
    if (MapData && pixmap) MapData->DrawMiniMapPixel(X, Y, *pixmap);
  };
  auto neutralDot = [&] { dot(o.NeutralMiniMapPicture); };
  auto teamDot = [&] {
    const int picture = o.TeamMiniMapPicture(teamNumber);
    if (picture < 0) {
      neutralDot();
    } else {
      dot(picture);
    }
  };
  // The marker: a team's picture at (left, top) when team numbers are shown.
  auto marker = [&](int picture, int left, int top) {
    if (!Checked(THostCheckBox::cbPlayerNumbers)) {
      SetPicture(TeamMarker, o.InvisiblePicture);
    } else if (picture < 0) {
      ShowNothing(TeamMarker);
    } else {
      ShowAt(TeamMarker, picture, left, top);
    }
  };
  auto normalMarker = [&] { marker(o.TeamMarkerPicture(teamNumber), px, py); };
  auto multiplayerMarkerAndDot = [&] {
    if (md->IsMultiplayerMission()) {
      normalMarker();
      teamDot();
    } else {
      ShowNothing(TeamMarker);
      neutralDot();
    }
  };
  // An entry's picture at its offsets, or nothing for a missing entry.
  auto showEntry = [&](const TOffsetData8* e) {
    if (e) {
      ShowAt(Image, e->Picture, px + e->OffsetX, py + e->OffsetY);
    } else {
      ShowAt(Image, o.InvisiblePicture, px, py);
    }
  };

  switch (ObjectType) {
    case hvoBuilding: {
      const TOffsetData8* e = o.Building(BuildingType);
      showEntry(e);
      if (Damage > 0) {
        ShowAt(DamageImage, o.DamagePicture, px + o.DamageOffsetX, py + o.DamageOffsetY);
      } else if (DamageImage) {
        DamageImage->setVisible(false);
      }
      const int entranceX = e ? X - e->EntranceShift : X;
      if (e) {
        if (TRoadLocation* entrance = md->TileGrid.At(entranceX, Y)) {
          entrance->Occupied = true;
          entrance->RoadLink = true;
          entrance->BuildingTile = true;
          entrance->TilePicture = Image;
        }
        AddBuildingToTiles();
      } else {
        // Without a ground plan it stands on its own tile only.
        md->EnterInCell(X, Y, this);
      }
      marker(o.TeamHousePicture(teamNumber), entranceX * TileSize, py);
      teamDot();
      break;
    }
    case hvoRoad: {
      TRoadLocation* cell = md->TileGrid.At(X, Y);
      if (Image) {
        Image->SetPosition(px, py);
        Image->setVisible(true);
      }
      if (cell->BuildingTile) {
        // Under a building's entrance: behind the building, and not a road
        // of the grid.
        if (Image) Image->setZValue(BehindObjectsZ);
        break;
      }
      if (md->EnterInCell(X, Y, this)) {
        cell->RoadLink = true;
        cell->BuildingTile = false;
        cell->RoadPicture = Image;
      }
      normalMarker();
      teamDot();
      break;
    }
    case hvoPloughfield:
    case hvoWineField:
      ShowAt(Image, ObjectType == hvoPloughfield ? o.FieldPicture : o.WineFieldPicture, px, py);
      md->EnterInCell(X, Y, this);
      normalMarker();
      teamDot();
      break;
    case hvoAnimals:
      showEntry(o.Animal(AnimalType));
      md->EnterInCell(X, Y, this);
      ShowNothing(TeamMarker);
      neutralDot();
      break;
    case hvoUnit:
      showEntry(o.Unit(UnitType));
      md->EnterInCell(X, Y, this);
      normalMarker();
      teamDot();
      break;
    case hvoClearUp:
      ShowAt(Image, ClearUpPicture(Radius), px, py);
      md->EnterInCell(X, Y, this);
      multiplayerMarkerAndDot();
      break;
    case hvoCenterScreen:
      ShowAt(Image, o.CentrePicture, px + o.CentreOffsetX, py + o.CentreOffsetY);
      md->EnterInCell(X, Y, this);
      multiplayerMarkerAndDot();
      break;
    case hvoAIStartPosition:
      ShowAt(Image, o.AIStartPicture, px + o.AIStartOffsetX, py + o.AIStartOffsetY);
      md->EnterInCell(X, Y, this);
      normalMarker();
      teamDot();
      break;
    case hvoAIDefence:
      showEntry(o.AIDefenceEntry(AITroopType, Direction));
      md->EnterInCell(X, Y, this);
      normalMarker();
      teamDot();
      break;
    case hvoTroups:
      showEntry(o.Troop(TroopType, Direction));
      md->EnterInCell(X, Y, this);
      normalMarker();
      teamDot();
      break;
    default:
      break;
  }
  UpdateMapCaption();
}

QString AIGroupName(int AITroopType) {
  const QString* words[THoVAITroupTypesCount] = {&rsmelee, &rsantihorse, &rsranged, &rsmounted};
  if (AITroopType < 0 || AITroopType >= THoVAITroupTypesCount) return rsunknown;
  return *words[AITroopType];
}

namespace {

// Every redraw makes the caption of every object drawn, almost always the
// one its node already shows. The pieces are compared with that caption as
// they come; only a caption that differs is built, in a buffer kept between
// calls, and a node gets a copy of its own only then.
class TCaptionText {
 public:
  TCaptionText(QStringView shown, QString& buffer) : shown_(shown), s_(buffer) {}
  TCaptionText& operator<<(QStringView text) {
    Put(text);
    return *this;
  }
  TCaptionText& operator<<(QLatin1StringView text) {
    Put(text);
    return *this;
  }
  TCaptionText& operator<<(int n) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    Put(QLatin1StringView(digits, end - digits));
    return *this;
  }
  TCaptionText& Position(int x, int y) { return *this << x << QLatin1StringView(",") << y; }

  // Whether the pieces made another caption than the one shown, which is
  // then the buffer's text.
  bool Changed() {
    if (!matching_) return true;
    if (at_ == shown_.size()) return false;
    s_.truncate(0);
    s_.append(shown_.first(at_));
    return true;
  }

 private:
  template <typename Text>
  void Put(Text text) {
    if (matching_) {
      if (text.size() <= shown_.size() - at_ && shown_.sliced(at_, text.size()) == text) {
        at_ += text.size();
        return;
      }
      matching_ = false;
      s_.truncate(0);
      s_.append(shown_.first(at_));
    }
    s_.append(text);
  }

  QStringView shown_;
  qsizetype at_ = 0;  // how much of shown_ the pieces so far gave again
  bool matching_ = true;
  QString& s_;
};

}  // namespace

void TGenericMissionObject::UpdateMapCaption() {
  if (!Node) return;
  // Kept while the pieces are compared with it: a shared copy of the
  // node's own caption, made without allocating.
  const QString shown = NodeCaption(Node);
  static QString buffer;
  TCaptionText caption(shown, buffer);
  const QLatin1StringView blank(" ");
  auto at = [&] { caption << blank << rsat << blank; caption.Position(X, Y); };
  auto comment = [&] { caption << QLatin1StringView(" // ") << Comment; };
  int picture = NoPicture;
  switch (ObjectType) {
    case hvoBuilding:
      caption << NameFrom(&THoVDialogTextObject::BuildingNames, BuildingType);
      at();
      if (Damage != 0) caption << blank << rswithdamage << blank << Damage;
      comment();
      picture = CodePicture(BuildingCodes, BuildingType, 6);
      break;
    case hvoRoad:
      caption << rsroad;
      at();
      break;
    case hvoPloughfield:
      caption << rsploughfield;
      at();
      break;
    case hvoWineField:
      caption << rswinefield;
      at();
      break;
    case hvoAnimals:
      caption << NameFrom(&THoVDialogTextObject::AnimalNames, AnimalType);
      at();
      comment();
      picture = CodePicture(AnimalCodes, AnimalType, 31);
      break;
    case hvoUnit:
      caption << NameFrom(&THoVDialogTextObject::UnitNames, UnitType);
      at();
      comment();
      picture = CodePicture(UnitCodes, UnitType, 40);
      break;
    case hvoClearUp:
      caption << rsradius << blank << Radius;
      at();
      comment();
      picture = 98;
      break;
    case hvoCenterScreen:
      caption << rscenterscreenat << blank;
      caption.Position(X, Y);
      picture = 38;
      break;
    case hvoAIStartPosition:
      caption << rsaistartposition << QLatin1StringView(": ");
      caption.Position(X, Y);
      picture = 130;
      break;
    case hvoAIDefence: {
      // The formation pictures are those of axe fighters, lance carriers,
      // bowmen and scouts.
      constexpr int troops[THoVAITroupTypesCount] = {hvtAxeFighter, hvtLanceCarrier, hvtBowman,
                                                     hvtScout};
      const bool known = AITroopType >= 0 && AITroopType < THoVAITroupTypesCount;
      caption << AIGroupName(AITroopType);
      at();
      comment();
      if (known) picture = TroopCodes[std::size_t(troops[AITroopType])] + 86;
      break;
    }
    case hvoTroups:
      caption << Amount << blank << NameFrom(&THoVDialogTextObject::TroopNames, TroopType);
      at();
      if (MoveX != -1) {
        caption << blank << rsmovingto << blank;
        caption.Position(MoveX, MoveY);
      }
      if (AttackX != -1) {
        caption << blank << rsattackingto << blank;
        caption.Position(AttackX, AttackY);
      }
      if (FullCondition) caption << blank << rsonfullhealth;
      comment();
      picture = CodePicture(TroopCodes, TroopType, 86);
      break;
    default:
      return;
  }
  if (caption.Changed()) Node->setText(0, QString(buffer.constData(), buffer.size()));
  if (picture != NoPicture) SetNodePicture(Node, picture);
}
