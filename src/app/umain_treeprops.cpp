/*
 * Edits the properties of the tree's selected mission object. TreeItemProperties picks one of
 * three paths by the object's kind: a setting flipped in place by ToggleSetting, the map file
 * through the road's EditMapFile, or a dialog through the road's EditObject, for which
 * EditThroughBridge supplies the bridge dialog of each kind. SetItemCaption then rebuilds the
 * node's caption and picture from the object, and the map selection is refreshed. A node still
 * carrying NewItemPicture whose object comes back unconfirmed is deleted again, and errors are
 * reported under the last section reached.
 */
#include "app/umain_treeprops.h"

#include <QStringList>
#include <QTreeWidget>
#include <exception>

#include "app/umain_treeedit.h"
#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

namespace treeedit {

namespace {

QString Num(int Value) { return QString::number(Value); }

// Gives "X,Y"; for example X 12 and Y 7 give "12,7".
QString Position(const TGenericMissionObject& O) { return Num(O.X) + QLatin1Char(',') + Num(O.Y); }

// The separator is added even when Comment is empty, so an empty comment still leaves " // " at
// the end of the caption.
QString WithComment(const TGenericMissionObject& O) { return QStringLiteral(" // ") + O.Comment; }

QString YesNo(bool Value) { return Value ? rsyesreal : rsnoreal; }

// The tree picture of a kind whose picture follows its game code; NoPicture
// (the node keeps its picture) outside the code table.
template <std::size_t N>
int CodePicture(const std::array<int, N>& Codes, int Index, int Base) {
  // An index outside the table gives NoPicture, and SetItemCaption then leaves the node's picture
  // alone. Inside it, the picture is the code plus Base; a code of 3 with Base 40 gives picture
  // 43.
  if (Index < 0 || Index >= int(N)) return NoPicture;
  return Codes[std::size_t(Index)] + Base;
}

QString ColourCaption(const QString& Title, const TGenericMissionObject& O, const QString& Custom) {
  QString caption = Title + QStringLiteral(": ") + ColourName(O.ColourIndex);
  // hvcUnknown has no name of its own, so the kind's custom value follows in brackets, for example
  // "Title: <name> (5)".
  if (O.ColourIndex == hvcUnknown) caption += QStringLiteral(" (") + Custom + QLatin1Char(')');
  return caption;
}

// Types not listed give NoPicture, so the node keeps the picture it had.
int MissionTypePicture(int Type) {
  switch (Type) {
    case hovmNormal: return 121;
    case hovmAllFighting: return 4;
    case hovmMultiplayer: return 145;
    case hovmMultiplayerAllFighting: return 151;
    default: return NoPicture;
  }
}

// Troop orders: at most one of moving and attacking survives an edit, and
// its flag follows the target the dialog left.
void SettleTroopOrders(TGenericMissionObject& O) {
  // Both flags are cleared first, so a target of -1 leaves its order off. A move target wins:
  // MoveX 5 with AttackX 3 ends with Moving true and the attack target reset to -1.
  O.Moving = false;
  O.Attacking = false;
  if (O.MoveX != -1) {
    O.AttackX = -1;
    O.AttackY = -1;
    O.Moving = true;
  } else if (O.AttackX != -1) {
    O.Attacking = true;
  }
}

}  // namespace

// A null object comes back null. Kinds with no dialog come back unchanged, and the caller then
// keeps the node's caption.
TGenericMissionObject* EditThroughBridge(THoVEditBridge& Bridge, TGenericMissionObject* Obj) {
  if (!Obj) return Obj;
  using TEdit = TGenericMissionObject* (THoVEditBridge::*)(THoVObjectType, const QStringList&, bool,
                                                           TGenericMissionObject*);
  TEdit edit = nullptr;
  switch (Obj->ObjectType) {
    case hvoBuilding: edit = &THoVEditBridge::EditLineBuildingDlg; break;
    case hvoUnit: case hvoAnimals: edit = &THoVEditBridge::EditLineXYDropDownDlg; break;
    case hvoRoad: case hvoPloughfield: case hvoWineField: case hvoSendMessage:
    case hvoCenterScreen: case hvoAIStartPosition: case hvoDefenceFormation:
      edit = &THoVEditBridge::EditLineXYDlg;
      break;
    case hvoUnitByStoreHouse: case hvoBlockHouse: case hvoAllowHouse:
      edit = &THoVEditBridge::EditLineDropDownDlg;
      break;
    case hvoWare: case hvoWareToSecond: case hvoWareToAll: case hvoWeapon: case hvoMiniMapColor:
      edit = &THoVEditBridge::EditLineNumDropDownDlg;
      break;
    case hvoGoal: case hvoLostGoal: edit = &THoVEditBridge::EditLineNumDropDownDropDownDlg; break;
    case hvoClearUp: edit = &THoVEditBridge::EditLineXYNumDlg; break;
    case hvoAIMaxRecruts: case hvoAIRecrutTimer: case hvoAIMaxSerfs: case hvoAIMaxLabours:
    case hvoAIMaxTroups: case hvoAITownDefence: case hvoAIAggressiveness:
      edit = &THoVEditBridge::EditLineNumDlg;
      break;
    case hvoTroups: edit = &THoVEditBridge::EditLineTroupDlg; break;
    case hvoAIDefence: edit = &THoVEditBridge::EditLineAIDefenceDlg; break;
    case hvoAIAttack: edit = &THoVEditBridge::EditLineAIAttackDlg; break;
    case hvoTeamColor: edit = &THoVEditBridge::EditLineColorDlg; break;
    default: return Obj;
  }
  // Each dialog gets the kind, an empty list, true and the object; the pointer it returns replaces
  // the caller's object.
  return (Bridge.*edit)(Obj->ObjectType, QStringList(), true, Obj);
}

// Returns true for the kinds set without a dialog, even when nothing changed. For example, an ally
// type other than allied or enemy is left as it is.
bool ToggleSetting(TGenericMissionObject& O, bool Multiplayer) {
  switch (O.ObjectType) {
    case hvoAlly:
      if (O.AllyType == hvalAllied) {
        O.AllyType = hvalEnemy;
      } else if (O.AllyType == hvalEnemy) {
        O.AllyType = hvalAllied;
      }
      return true;
    case hvoClearAll:
    case hvoAllowAllBuildings:
      O.Enabled = !O.Enabled;
      return true;
    case hvoAllFighting:
      if (Multiplayer) {
        // Only the pair of the current game mode alternates. A type outside that pair goes to the
        // pair's first member; hovmAllFighting in a multiplayer mission becomes hovmMultiplayer.
        O.MissionType = O.MissionType == hovmMultiplayer ? hovmMultiplayerAllFighting : hovmMultiplayer;
      } else {
        O.MissionType = O.MissionType == hovmNormal ? hovmAllFighting : hovmNormal;
      }
      return true;
    case hvoAINoBuild:
      // Yes -> Smart -> No -> Yes; Enabled is the no-build mark.
      if (O.Enabled) {
        O.Enabled = false;
        O.AutoBuild = false;
      } else if (O.AutoBuild) {
        O.Enabled = true;
        O.AutoBuild = false;
      } else {
        O.AutoBuild = true;
      }
      return true;
    default:
      return false;
  }
}

// A null node does nothing. Kinds not listed in the switch keep their text and picture, and a kind
// whose picture is NoPicture keeps only its picture.
void SetItemCaption(QTreeWidgetItem* Node, TGenericMissionObject& O) {
  if (!Node) return;
  O.Node = Node;
  const QString at = QStringLiteral(" ") + rsat + QStringLiteral(" ") + Position(O);
  const QString sep = QStringLiteral(": ");
  QString caption;
  int picture = NoPicture;
  switch (O.ObjectType) {
    // The kinds on the map share the caption the map refresh gives them.
    case hvoBuilding: case hvoUnit: case hvoAnimals: case hvoClearUp: case hvoCenterScreen:
    case hvoAIStartPosition: case hvoAIDefence: case hvoTroups:
      O.UpdateMapCaption();
      return;
    case hvoRoad:
    case hvoPloughfield:
    case hvoWineField:
      O.UpdateMapCaption();
      // The pictures are 35 for roads, 36 for plough fields and 37 for wine fields.
      SetNodePicture(Node, O.ObjectType == hvoRoad ? 35 : O.ObjectType == hvoPloughfield ? 36 : 37);
      return;
    case hvoSendMessage:
      caption = rsmessage + QStringLiteral(" ") + Num(O.MessageIndex) + QStringLiteral(" ") +
                rsafter + QStringLiteral(" ") + Num(O.MessageDelay) + WithComment(O);
      picture = 125;
      break;
    case hvoUnitByStoreHouse:
      caption = ListName(&THoVDialogTextObject::UnitNames, O.UnitType);
      picture = CodePicture(UnitCodes, O.UnitType, 40);
      break;
    case hvoBlockHouse:
    case hvoAllowHouse:
      caption = ListName(&THoVDialogTextObject::BuildingNames, O.BuildingType);
      picture = CodePicture(BuildingCodes, O.BuildingType, 6);
      break;
    case hvoWare:
    case hvoWareToSecond:
    case hvoWareToAll:
      caption = Num(O.Amount) + QStringLiteral(" ") + ListName(&THoVDialogTextObject::WareNames, O.WareType);
      picture = CodePicture(WareCodes, O.WareType, 67);
      break;
    case hvoWeapon:
      caption = Num(O.Amount) + QStringLiteral(" ") +
                ListName(&THoVDialogTextObject::WeaponNames, O.WeaponType);
      picture = CodePicture(WeaponCodes, O.WeaponType, 67);
      break;
    case hvoAlly:
      // Players are shown counting from 1, so PlayerIndex 0 reads as team 1.
      caption = QStringLiteral(" ") + TeamCaptionPrefix(O.PlayerIndex + 1) + sep +
                ListName(&THoVDialogTextObject::AllyNames, O.AllyType);
      picture = O.AllyType == hvalAllied ? 117 : 118;
      break;
    case hvoGoal:
    case hvoLostGoal:
      caption = TMissionData::GoalStatusText(&O) + QStringLiteral(" ") +
                ListName(&THoVDialogTextObject::GoalTypeNames, O.GoalType) + QStringLiteral(" ") +
                rsofplayer + QStringLiteral(" ") + Num(O.PlayerIndex + 1);
      // A MessageIndex of 0 means no message, and the message part is left out.
      if (O.MessageIndex != 0) {
        caption += QStringLiteral(" ") + rsandshowmessage + QStringLiteral(" ") + Num(O.MessageIndex);
      }
      caption += WithComment(O);
      picture = O.ObjectType == hvoGoal ? 124 : 123;
      break;
    case hvoClearAll:
      caption = rsclearentiremap + sep + YesNo(O.Enabled);
      picture = O.Enabled ? 150 : 149;
      break;
    case hvoAllowAllBuildings:
      caption = rsallowallbuildings + sep + YesNo(O.Enabled);
      picture = O.Enabled ? 127 : 126;
      break;
    case hvoAIMaxRecruts: case hvoAIRecrutTimer: case hvoAIMaxSerfs: case hvoAIMaxLabours:
    case hvoAIMaxTroups: case hvoAITownDefence: case hvoAIAggressiveness: {
      // The label up to the last colon of the current text is kept, and only the value is
      // replaced. "Max serfs: 10" with Amount -1 becomes "Max serfs: " followed by the default
      // text. Text with no colon keeps no label at all.
      const QString old = Node->text(0);
      caption = old.left(old.lastIndexOf(QLatin1Char(':')) + 1) + QStringLiteral(" ") +
                (O.Amount == -1 ? rsdefault : Num(O.Amount));
      break;
    }
    case hvoAINoBuild:
      if (O.Enabled) {
        caption = rsaiautobuild + sep + rsnoreal;
        picture = 128;
      } else if (O.AutoBuild) {
        caption = rsaiautobuild + sep + rssmart;
        picture = 152;
      } else {
        caption = rsaiautobuild + sep + rsyesreal;
        picture = 129;
      }
      break;
    case hvoAllFighting:
      caption = rsmissiontype + sep + ListName(&THoVDialogTextObject::MissionTypeNames, O.MissionType);
      picture = MissionTypePicture(O.MissionType);
      break;
    case hvoDefenceFormation:
      // If either value is -1, both are set to -1, so a default formation never keeps half a
      // setting.
      if (O.Rows == -1 || O.Amount == -1) {
        O.Rows = -1;
        O.Amount = -1;
        caption = AIGroupName(O.AITroopType) + sep + rsdefault;
      } else {
        caption = AIGroupName(O.AITroopType) + sep + Num(O.Rows) + QStringLiteral(" ") + rsrows +
                  QStringLiteral(", ") + Num(O.Amount) + QStringLiteral(" ") + rsmen;
      }
      break;
    case hvoAIAttack:
      caption = rstype + sep + ListName(&THoVDialogTextObject::AIAttackTypeNames, O.AttackType) +
                QStringLiteral(" ") + rstarget + sep +
                ListName(&THoVDialogTextObject::AIAttackTargetNames, O.AttackTarget) + WithComment(O);
      picture = 138;
      break;
    case hvoMiniMapColor:
      caption = ColourCaption(rsminimapcolor, O, Num(O.MapColour));
      picture = 120;
      break;
    case hvoTeamColor:
      caption = ColourCaption(rscolor, O, O.Remap);
      picture = 119;
      break;
    case hvoSetMap:
      caption = rsmapfile + sep + QLatin1Char('"') + O.MapFile + QLatin1Char('"');
      break;
    default:
      return;
  }
  Node->setText(0, caption);
  if (picture != NoPicture) SetNodePicture(Node, picture);
}

void TreeItemProperties(QTreeWidget* Tree, const TPropertiesRoad& Road) {
  // The section names the stage reached and is passed to the error report.
  QString section = QStringLiteral("01: Preperations");
  try {
    QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
    TGenericMissionObject* obj = NodeData(node);
    // A group's object has no kind of its own: like a folder, it has
    // nothing to edit and the document stays as it was.
    if (node && node->parent() && obj && obj->ObjectType != hvoNull) {
      // Before any dialog opens: a cancelled dialog still leaves the
      // document modified.
      if (MissionHost) MissionHost->SetFileHasSaved(false);
      // This is read before SetItemCaption runs, because SetItemCaption can replace the node's
      // picture.
      const bool isNew = NodePicture(node) == NewItemPicture;
      section = QStringLiteral("02: Opening dialog");
      const THoVObjectType kind = obj->ObjectType;
      if (kind == hvoTroups) {
        // Targets whose order is off are reset to -1 before the dialog sees them;
        // SettleTroopOrders then rebuilds the flags from what the dialog leaves.
        if (!obj->Attacking) obj->AttackX = obj->AttackY = -1;
        if (!obj->Moving) obj->MoveX = obj->MoveY = -1;
      }
      // The multiplayer pair of mission types is used only when MissionData exists and reports a
      // multiplayer mission.
      if (ToggleSetting(*obj, MissionData && MissionData->IsMultiplayerMission())) {
        SetItemCaption(node, *obj);
      } else if (kind == hvoSetMap) {
        QString mapFile = obj->MapFile;
        // The dialog works on a copy, and the file is only written back when EditMapFile returns
        // true. The caption and the map reload follow either way.
        if (Road.EditMapFile && Road.EditMapFile(mapFile)) obj->MapFile = mapFile;
        SetItemCaption(node, *obj);
        if (Road.ReloadMap) Road.ReloadMap();
      } else {
        // Kinds without a dialog come back untouched and keep their caption.
        if (Road.EditObject) {
          // If EditObject returns null, the original object stays in use.
          if (TGenericMissionObject* edited = Road.EditObject(obj)) obj = edited;
        }
        if (kind == hvoTroups) SettleTroopOrders(*obj);
        SetItemCaption(node, *obj);
      }
      if (MissionData) MissionData->NeedsRefresh = true;
      if (isNew && !obj->Confirmed) {
        // TVDeleteNode removes the current item, which is still this node, so a cancelled new
        // object leaves no trace in the tree.
        TVDeleteNode(Tree);
      }
    }
    section = QStringLiteral("03: Updating graphical display");
    if (MissionData) {
      // The current item is read again because it may have just been deleted. Objects without an
      // Image are deselected on the map.
      TGenericMissionObject* selected = Tree ? NodeData(Tree->currentItem()) : nullptr;
      MissionData->SelectObject(selected && selected->Image ? selected : nullptr);
      MissionData->RefreshMission();
    }
  } catch (...) {
    // Errors that ReportCaughtError does not handle go on to the caller unchanged.
    if (!TMissionData::ReportCaughtError(std::current_exception(),
                                         QStringLiteral("Edit Tree View Item"), section, QString(),
                                         QString())) {
      throw;
    }
  }
}

}  // namespace treeedit
