// The placement tools: the preview that follows the cursor tile, and the
// application of a tool to the cursor tile, which adds a command node to the
// mission tree, moves one of the mission's single objects or deletes an
// object.

#include <QTreeWidget>

#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

namespace {

// Converts tile coordinates to pixels: a tile at column X starts at pixel X * TileSize, and a
// preview offset is added on top of that.
constexpr int TileSize = TMapData::TileSize;

// Returns nullptr when no host is set, and callers hand that straight to SetSourceImage.
const QPixmap* MasterPicture(int index) {
  return MissionHost ? MissionHost->MapObjectImages(index) : nullptr;
}

template <std::size_t N>
int CodeOf(const std::array<int, N>& codes, int index) {
  // An index outside the table gives -1, and each caller places nothing on -1. For example, with a
  // four-entry table, index 4 or -1 both give -1.
  return index >= 0 && index < int(N) ? codes[std::size_t(index)] : -1;
}

QString At(int x, int y) {
  // Builds the suffix added to node captions: a space, rsat, another space, then "x,y". For x=12,
  // y=7 that is " " + rsat + " 12,7".
  return QLatin1Char(' ') + rsat + QLatin1Char(' ') + QString::number(x) + QLatin1Char(',') +
         QString::number(y);
}

// The preview's picture and its offset from the tile's top-left corner. A
// parameter outside its table shows the invisible picture.
struct Preview {
  int picture;
  int dx = 0;
  int dy = 0;
};

// A type whose table lookup returns null falls through to the invisible picture, as do cpNull and
// unknown tools. For a building, the preview moves EntranceShift tiles along x beyond SelOffsetX,
// so it lines up with the stored X that PlaceCurrentItem gives the building.
Preview PreviewOf(const TMissionData& md, TCurrentlyPlacingItem item) {
  const TObjectOffsets& o = md.ObjectOffsets;
  switch (item) {
    case cpRoad: return {o.RoadPreviewPicture};
    case cpPloughfield: return {o.FieldPreviewPicture};
    case cpWineField: return {o.WineFieldPreviewPicture};
    case cpDelete: return {o.DeletePicture};
    case cpBuilding:
      if (const TOffsetData8* e = o.Building(md.PlaceBuildingType)) {
        return {e->SelPicture, e->SelOffsetX + TileSize * e->EntranceShift, e->SelOffsetY};
      }
      break;
    case cpAnimal:
      if (const TOffsetData8* e = o.Animal(md.PlaceAnimalType)) {
        return {e->SelPicture, e->SelOffsetX, e->SelOffsetY};
      }
      break;
    case cpUnit:
      if (const TOffsetData8* e = o.Unit(md.PlaceUnitType)) {
        return {e->SelPicture, e->SelOffsetX, e->SelOffsetY};
      }
      break;
    case cpClearUp: return {o.ClearUpSelPicture};
    case cpCenterScreen: return {o.CentreSelPicture, o.CentreOffsetX, o.CentreOffsetY};
    case cpAIStartPos: return {o.AIStartSelPicture, o.AIStartOffsetX, o.AIStartOffsetY};
    case cpAIDefence:
      if (const TOffsetData8* e = o.AIDefenceEntry(md.PlaceAITroopType, md.PlaceDirection)) {
        return {e->SelPicture, e->SelOffsetX, e->SelOffsetY};
      }
      break;
    case cpTroops:
      if (const TTreeOffsetData* e = o.TroopIcon(md.PlaceTroopType)) {
        return {e->Picture, e->OffsetX, e->OffsetY};
      }
      break;
    default:
      break;
  }
  return {o.InvisiblePicture};
}

bool IsHumanTeam(QTreeWidgetItem* team) {
  // A null team, or a node without data, counts as not human.
  const TGenericMissionObject* obj = NodeData(team);
  return obj && obj->TeamType == httHuman;
}

// The kinds the delete tool removes.
bool Deletable(const TGenericMissionObject* obj) {
  // The centre-screen and AI-start-position objects are not listed, so the delete tool passes over
  // them; PlaceCurrentItem only moves them. An AI attack is removed only when its target is a
  // custom position.
  switch (obj->ObjectType) {
    case hvoBuilding: case hvoRoad: case hvoPloughfield: case hvoWineField: case hvoAnimals:
    case hvoUnit: case hvoClearUp: case hvoAIDefence: case hvoTroups:
      return true;
    case hvoAIAttack:
      return obj->AttackTarget == haatCustomXY;
    default:
      return false;
  }
}

// Gives Busy back its value and redraws once the tool's work is done. A
// failure skips the redraw but still gives Busy back.
class PlacementScope {
 public:
  // Saves the caller's Busy and sets it, so that any RefreshMission called during the placement
  // returns at once.
  explicit PlacementScope(TMissionData& md) : md_(md), busy_(md.Busy) { md_.Busy = true; }
  ~PlacementScope() { md_.Busy = busy_; }
  // Busy must be cleared before RefreshMission, or the refresh would return without drawing. The
  // destructor then puts back the saved value, so an outer caller that was busy stays busy.
  void Finish() {
    md_.Busy = false;
    md_.RefreshMission();
  }
  PlacementScope(const PlacementScope&) = delete;
  PlacementScope& operator=(const PlacementScope&) = delete;

 private:
  TMissionData& md_;
  bool busy_;
};

}  // namespace

void TMissionData::MovePlacingPreview(int X, int Y) {
  // The offset is looked up again on every move, because the placed type or direction may have
  // changed since the tool was chosen.
  if (!PlacingImage) return;
  const Preview p = PreviewOf(*this, CurrentlyPlacing);
  PlacingImage->SetPosition(X * TileSize + p.dx, Y * TileSize + p.dy);
}

void TMissionData::SetCurrentlyPlacingItem(TCurrentlyPlacingItem Item) {
  // The tool is stored even without a preview image, so placing still works.
  CurrentlyPlacing = Item;
  if (!PlacingImage) return;
  if (Item == cpNull) {
    PlacingImage->SetSourceImage(MasterPicture(ObjectOffsets.InvisiblePicture));
    return;
  }
  const Preview p = PreviewOf(*this, Item);
  PlacingImage->SetSourceImage(MasterPicture(p.picture));
  // Without map data, the preview sits at tile 0,0.
  const int cx = MapData ? MapData->CursorX : 0;
  const int cy = MapData ? MapData->CursorY : 0;
  PlacingImage->SetPosition(cx * TileSize + p.dx, cy * TileSize + p.dy);
  PlacingImage->setVisible(true);
}

void TMissionData::PlaceCurrentItem() {
  // The scope comes first so that every way out of this method gives Busy back.
  PlacementScope scope(*this);
  TMissionHost* host = MissionHost;
  QTreeWidget* tree = HostTreeView();
  const int cx = MapData ? MapData->CursorX : 0;
  const int cy = MapData ? MapData->CursorY : 0;
  // Placing off the map, with no tool or off the placement page does
  // nothing but the redraw.
  if (!host || !tree || CurrentlyPlacing == cpNull || !host->PlacementPageCurrent() ||
      !TileOnMap(cx, cy)) {
    scope.Finish();
    return;
  }

  const bool multiplayer = IsMultiplayerMission();
  const QString teamText = host->TeamSelectorText();
  // An empty prefix would match the first node of all.
  QTreeWidgetItem* team = teamText.isEmpty() ? nullptr : FindNode(tree, teamText);
  QTreeWidgetItem* level = nullptr;
  // In multiplayer, supplies go under the team's starting-supplies node for the chosen section:
  // index 1 is troops, 2 is rssstab, and anything else is rsnone. For index 1 the search is for
  // rsstartingsupplies + ": " + rssstroops under the team.
  if (multiplayer && team) {
    QString levelName = rsnone;
    switch (host->MultiplayerSectionIndex()) {
      case 1: levelName = rssstroops; break;
      case 2: levelName = rssstab; break;
      default: break;
    }
    level = FindNode(tree, rsstartingsupplies + QStringLiteral(": ") + levelName, team);
  }

  // The file is marked unsaved and a redraw is requested even when the switch below ends up
  // placing nothing.
  host->SetFileHasSaved(false);
  NeedsRefresh = true;

  // A folder below its owner; never a search of the whole tree, which would
  // land in another team's folder.
  auto folderUnder = [tree](QTreeWidgetItem* owner, const QString& caption) -> QTreeWidgetItem* {
    return owner ? FindNode(tree, caption, owner) : nullptr;
  };
  // The folder owner is the section level in multiplayer and the team otherwise. If it was not
  // found, folderUnder gives null and addNode adds nothing.
  QTreeWidgetItem* supplies = multiplayer ? level : team;
  QTreeWidgetItem* generic = FindNode(tree, rsgeneric);

  // Adds a node of kind `kind` under folder unless the cursor tile already
  // holds one; returns its object or nullptr.
  auto addNode = [&](QTreeWidgetItem* folder, THoVObjectType kind, const QString& caption,
                     int picture) -> TGenericMissionObject* {
    // The same kind never goes twice onto one tile. A negative picture means the type had no code.
    if (!folder || picture < 0 || TileHasObjectOfType(kind, cx, cy)) return nullptr;
    auto* obj = new TGenericMissionObject(kind);
    obj->X = cx;
    obj->Y = cy;
    QTreeWidgetItem* node = AddChildNode(folder, caption, picture, obj);
    tree->setCurrentItem(node);
    return obj;
  };

  switch (CurrentlyPlacing) {
    case cpRoad: {
      // A road never covers a building's entrance.
      bool entrance = false;
      if (const TRoadLocation* cell = TileGrid.At(cx, cy)) {
        for (const TGenericMissionObject* o : cell->Objects) {
          // A building's entrance is its stored X minus EntranceShift, on its own row. For
          // example, a building placed at cursor x=10 with shift 2 is stored at X=12, so a road at
          // 10 is refused.
          if (o->ObjectType != hvoBuilding || o->Y != cy) continue;
          const TOffsetData8* e = ObjectOffsets.Building(o->BuildingType);
          if (e && o->X - e->EntranceShift == cx) entrance = true;
        }
      }
      if (!entrance) {
        addNode(folderUnder(supplies, rsroads), hvoRoad, rsroadtitle + At(cx, cy), 35);
      }
      break;
    }
    case cpPloughfield:
      addNode(folderUnder(supplies, rsploughfields), hvoPloughfield,
              rsploughfieldtitle + At(cx, cy), 36);
      break;
    case cpWineField:
      addNode(folderUnder(supplies, rswinefields), hvoWineField, rswinefieldtitle + At(cx, cy),
              37);
      break;
    case cpBuilding: {
      const TOffsetData8* e = ObjectOffsets.Building(PlaceBuildingType);
      const int code = CodeOf(BuildingCodes, PlaceBuildingType);
      // A type with no offset entry or no code adds nothing; its tree picture is the code plus 6.
      if (!e || code < 0) break;
      if (TGenericMissionObject* obj =
              addNode(folderUnder(supplies, rsbuildings), hvoBuilding,
                      rsbuildingtitle + At(cx, cy), code + 6)) {
        obj->BuildingType = THoVBuildingTypes(PlaceBuildingType);
        // This overrides the X that addNode set, so that the cursor tile becomes the entrance tile
        // that the road check looks for.
        obj->X = cx + e->EntranceShift;
        // The next press, or the next tile with the button still held,
        // lays road from the new building.
        host->imgVPRoadClick();
      }
      break;
    }
    case cpAnimal: {
      const int code = CodeOf(AnimalCodes, PlaceAnimalType);
      if (code < 0) break;
      if (TGenericMissionObject* obj = addNode(folderUnder(generic, rsanimals), hvoAnimals,
                                               rsanimaltitle + At(cx, cy), code + 31)) {
        obj->AnimalType = THoVAnimalTypes(PlaceAnimalType);
      }
      break;
    }
    case cpUnit: {
      const int code = CodeOf(UnitCodes, PlaceUnitType);
      if (code < 0) break;
      if (TGenericMissionObject* obj = addNode(folderUnder(supplies, rsunits), hvoUnit,
                                               rsunittitle + At(cx, cy), code + 40)) {
        obj->UnitType = THoVUnitsTypes(PlaceUnitType);
      }
      break;
    }
    case cpClearUp: {
      // Clear-ups go under the section level in multiplayer and under Generic otherwise.
      QTreeWidgetItem* owner = multiplayer ? level : generic;
      if (TGenericMissionObject* obj = addNode(
              folderUnder(owner, rsclearups), hvoClearUp,
              rsradius + QLatin1Char(' ') + QString::number(PlaceClearUpRadius) + At(cx, cy), 98)) {
        obj->Radius = PlaceClearUpRadius;
      }
      break;
    }
    case cpAIDefence: {
      QTreeWidgetItem* folder = folderUnder(team, rsaidefencepositions);
      // Without an AI defence folder, only a human team gets the warning, and ToolHeld is cleared
      // with it. With no team, or a non-human team, nothing happens.
      if (!folder) {
        if (IsHumanTeam(team)) {
          ToolHeld = false;
          prompts::warning(QString(), rspleaseselectaiteam);
        }
        break;
      }
      if (TGenericMissionObject* obj =
              addNode(folder, hvoAIDefence,
                      rsaidefencepositions + At(cx, cy) + QStringLiteral(" // "), 86)) {
        obj->AITroopType = THoVAITroupTypes(PlaceAITroopType);
        obj->Direction = PlaceDirection;
        obj->Radius = PlaceDefenceRadius;
        obj->AILine = THoVAILineTypes(PlaceAILine);
      }
      break;
    }
    case cpTroops: {
      const int code = CodeOf(TroopCodes, PlaceTroopType);
      if (code < 0) break;
      if (TGenericMissionObject* obj =
              addNode(folderUnder(supplies, rstroops), hvoTroups, QString(), code + 86)) {
        obj->TroopType = THoVTroupTypes(PlaceTroopType);
        obj->Amount = PlaceNumMen;
        obj->Rows = PlaceNumRows;
        obj->Direction = PlaceDirection;
        obj->FullCondition = PlaceFullHealth;
        // Move and attack coordinates start at -1, and the node caption starts empty.
        obj->MoveX = -1;
        obj->MoveY = -1;
        obj->AttackX = -1;
        obj->AttackY = -1;
      }
      break;
    }
    case cpCenterScreen: {
      // The centre-screen object is moved, never added. In multiplayer it is searched under the
      // team, otherwise the first match in the whole tree is used; a node without data leaves
      // everything as it was.
      QTreeWidgetItem* node = nullptr;
      if (multiplayer) {
        node = folderUnder(team, rscenterscreenat);
      } else {
        node = FindNode(tree, rscenterscreenat);
      }
      TGenericMissionObject* obj = NodeData(node);
      if (!obj) break;
      node->setText(0, rscenterscreenat + QLatin1Char(' ') + QString::number(cx) +
                           QLatin1Char(',') + QString::number(cy));
      SetNodePicture(node, 38);
      obj->X = cx;
      obj->Y = cy;
      tree->setCurrentItem(node);
      break;
    }
    case cpAIStartPos: {
      // The AI start position is moved only in single-player missions. The warning comes only when
      // the human team has no such node at all; a node with no data is passed over silently.
      if (multiplayer) break;
      QTreeWidgetItem* node = folderUnder(team, rsaistartposition);
      TGenericMissionObject* obj = NodeData(node);
      if (obj) {
        node->setText(0, rsaistartposition + QStringLiteral(": ") + QString::number(cx) +
                             QLatin1Char(',') + QString::number(cy));
        SetNodePicture(node, 130);
        obj->X = cx;
        obj->Y = cy;
        tree->setCurrentItem(node);
      } else if (!node && IsHumanTeam(team)) {
        ToolHeld = false;
        prompts::warning(QString(), rspleaseselectaiteam);
      }
      break;
    }
    case cpDelete: {
      // At most one object is deleted per press: the first one in the cell's order that is
      // visible, deletable and has its node in this tree.
      const TRoadLocation* cell = TileGrid.At(cx, cy);
      if (!cell) break;
      for (TGenericMissionObject* o : cell->Objects) {
        if (!o->Image || !o->Image->isVisible() || !o->Node || !Deletable(o)) continue;
        if (o->Node->treeWidget() != tree) continue;
        tree->setCurrentItem(o->Node);
        // The cell changes under the loop as the object goes: stop here.
        host->TVDeleteNode();
        break;
      }
      break;
    }
    default:
      break;
  }
  // On the normal path the redraw runs here. If anything above fails by an exception, the scope's
  // destructor only gives back Busy, with no redraw.
  scope.Finish();
}
