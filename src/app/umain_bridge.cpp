// The main window's side of adding and editing commands through their
// dialogs: the Script page's command buttons, Edit Current Line, and the
// operations the mission tree's item properties call. The work is done by
// the dialogs' bridge over the script editor; the window supplies the
// editor, the modified mark and the map-file dialog.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/uEditMapFile.h"
#include "app/umain.h"
#include "app/umain_synedit.h"
#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "platform/prompts.h"

// Routes the window's command buttons, its Edit Current Line actions and the mission tree's
// item-property calls to one THoVEditBridge, which does the dialog work over the script editor.
// The host hands the bridge the editor, the window as owner, and two callbacks: one sets the
// modified mark and one runs the map-file dialog. The bridge is created only here, so
// ConnectBridgeHandlers must run before any forwarder below that dereferences bridge_. The static
// text helpers are the exception, since they never touch bridge_. The button and menu handlers
// drop their click while a document operation is under way; the item-property operations forward
// at once.
void TfrmHoVEd::ConnectBridgeHandlers() {
  THoVBridgeHost host;
  host.Editor = SynEdit;
  host.Owner = this;
  // The bridge reaches the caption and status panels through this callback: true clears the "*"
  // mark and false sets it, as SetFileHasSaved does.
  host.SetFileHasSaved = [this](bool Value) { SetFileHasSaved(Value); };
  // MapFile is passed by reference, so the dialog's choice reaches the bridge through it,
  // alongside the returned result.
  host.EditMapFile = [this](QString& MapFile) { return RunMapFileDialog(MapFile); };
  // The host's callbacks capture this, so they stay valid only while the window lives; bridge_ is
  // a member and goes with it.
  bridge_ = std::make_unique<THoVEditBridge>(std::move(host));

  // Every command button adds the command of its kind; the launcher is the
  // one of the kind's dialog layout.
  const struct {
    QPushButton* button;
    THoVObjectType kind;
  } buttons[] = {
      {btnClearUp, hvoClearUp},
      {btnCentreScreen, hvoCenterScreen},
      {btnAddGoal, hvoGoal},
      {btnAddLostGoal, hvoLostGoal},
      {btnDisplayMessage, hvoSendMessage},
      {btnAllFighting, hvoAllFighting},
      {btnClearAll, hvoClearAll},
      {btnMaxTeams, hvoMaxTeams},
      {btnCurTeam, hvoCurTeam},
      {btnEnableTeam, hvoEnableTeam},
      {btnTeamColor, hvoTeamColor},
      {btnTeamMiniColor, hvoMiniMapColor},
      {btnAllied, hvoAlly},
      {btnAITeam, hvoAITeam},
      {btnHumanTeam, hvoHumanTeam},
      {btnAddBuilding, hvoBuilding},
      {btnBuildingDamage, hvoBuildingDamage},
      {btnRoad, hvoRoad},
      {btnField, hvoPloughfield},
      {btnWineField, hvoWineField},
      {btnBlockBuilding, hvoBlockHouse},
      {btnAllowBuilding, hvoAllowHouse},
      {btnAllowAllBuildings, hvoAllowAllBuildings},
      {btnAddGruop, hvoTroups},
      {btnMoveGroup, hvoMoveTroups},
      {btnGroupAttack, hvoTroupAttack},
      {btnTroopCondition, hvoTroupFood},
      {btnAddUnitByStorehouse, hvoUnitByStoreHouse},
      {btnAddUnit, hvoUnit},
      {btnAddAnimal, hvoAnimals},
      {btnAddWares, hvoWare},
      {btnAddWaresToSecond, hvoWareToSecond},
      {btnAddWaresToAll, hvoWareToAll},
      {btnAddWeapons, hvoWeapon},
      {btnAINoBuild, hvoAINoBuild},
      {btnAIStartPosition, hvoAIStartPosition},
      {btnAIRecrutCounter, hvoAIRecrutTimer},
      {btnAIMaxRecruts, hvoAIMaxRecruts},
      {btnAIMaxSerfs, hvoAIMaxSerfs},
      {btnAIMaxLabours, hvoAIMaxLabours},
      {btnAIMaxTroups, hvoAIMaxTroups},
      {btnAITownDefence, hvoAITownDefence},
      {btnAIMDefence, hvoAIDefence},
      {btnAIMTroupParams, hvoDefenceFormation},
      {btnAIMAttack, hvoAIAttack},
      {btnAIAggressiveness, hvoAIAggressiveness},
  };
  // The table is a local array that ends with this function, so each lambda must not hold a
  // reference into it.
  for (const auto& b : buttons) {
    // Copying the kind lets the lambda capture a plain value that outlives the table. For example,
    // btnRoad's lambda keeps hvoRoad itself.
    const THoVObjectType kind = b.kind;
    // With this as the context object, Qt drops the connection when the window goes, and the
    // clicked signal's checked argument is ignored.
    connect(b.button, &QPushButton::clicked, this, [this, kind] { btnAddCommandClick(kind); });
  }
  // The main menu item and the popup item share one handler, so both go through the same
  // document-operation check.
  connect(mmiEditLine, &QAction::triggered, this, &TfrmHoVEd::btnEditLineClick);
  connect(pmiEditLine, &QAction::triggered, this, &TfrmHoVEd::btnEditLineClick);
}

// The script's text waits for no load or save: while one runs they do
// nothing.
void TfrmHoVEd::btnAddCommandClick(THoVObjectType ObjectType) {
  // A click that arrives while a load, save or re-parse lets events run is dropped, not queued.
  // Adding into a mission that is still being built would mix two documents.
  if (!DocumentOperationUnderWay()) bridge_->AddCommand(ObjectType);
}
void TfrmHoVEd::btnEditLineClick() {
  // The current line is handed to the bridge only when no document operation is running; otherwise
  // the action does nothing.
  if (!DocumentOperationUnderWay()) bridge_->EditCurrentLine();
}

// Unlike the button handlers, these text operations do not check DocumentOperationUnderWay and act
// on the editor at once.
void TfrmHoVEd::AddTextAtCurrent(const QString& S) { bridge_->AddTextAtCurrent(S); }
void TfrmHoVEd::ReplaceTextAtCurrent(const QString& S) { bridge_->ReplaceTextAtCurrent(S); }
// The attack-slot queries are const and answer from the bridge's view of the script; the window
// keeps no slot state of its own.
bool TfrmHoVEd::AIAttackSlotFree(int Index) const { return bridge_->AIAttackSlotFree(Index); }
int TfrmHoVEd::GetFreeAIAttackSlot() const { return bridge_->GetFreeAIAttackSlot(); }
// These three helpers are static bridge functions, so they work even before ConnectBridgeHandlers
// has created bridge_.
QString TfrmHoVEd::LeftStrTo(const QString& S, const QString& Sub) { return THoVEditBridge::LeftStrTo(S, Sub); }
QStringList TfrmHoVEd::GetParams(const QString& S) { return THoVEditBridge::GetParams(S); }
THoVObjectType TfrmHoVEd::ReturnTypeFromCommand(const QString& Command) {
  return THoVEditBridge::ReturnTypeFromCommand(Command);
}

// Each Display form forwards its object type and mode unchanged to the bridge method of the same
// dialog layout; the window adds no checks of its own.
void TfrmHoVEd::DisplayEditXYForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditXYForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditXYNumForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditXYNumForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditXYDirForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditXYDirForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditTroupForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditTroupForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditAIDefenceForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditAIDefenceForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditAIAttackForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditAIAttackForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditXYDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditXYDropDownForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditDropDownForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditNumDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditNumDropDownForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditNumDropDownDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditNumDropDownDropDownForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditNumForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditNumForm(ObjectType, Mode);
}
void TfrmHoVEd::DisplayEditNoDlgForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  bridge_->DisplayEditNoDlgForm(ObjectType, Mode);
}

// Each EditLine dialog passes the parsed parameters, FromObject and Obj through unchanged and
// returns whatever mission object the bridge gives back.
TGenericMissionObject* TfrmHoVEd::EditLineXYDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                                TGenericMissionObject* Obj) {
  return bridge_->EditLineXYDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineXYDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                        bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineXYDropDownDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineBuildingDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                      bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineBuildingDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                      bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineDropDownDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineNumDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                         bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineNumDropDownDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineColorDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                   bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineColorDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineNumDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                                 TGenericMissionObject* Obj) {
  return bridge_->EditLineNumDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineNumDropDownDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                                 bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineNumDropDownDropDownDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineXYNumDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                   bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineXYNumDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineTroupDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                   bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineTroupDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineAIDefenceDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                       bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineAIDefenceDlg(ObjectType, Params, FromObject, Obj);
}
TGenericMissionObject* TfrmHoVEd::EditLineAIAttackDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                      bool FromObject, TGenericMissionObject* Obj) {
  return bridge_->EditLineAIAttackDlg(ObjectType, Params, FromObject, Obj);
}
// The direction dialog is the one EditLine variant without FromObject or Obj, and it returns
// nothing to its caller.
void TfrmHoVEd::EditLineXYDirDlg(THoVObjectType ObjectType, const QStringList& Params) {
  bridge_->EditLineXYDirDlg(ObjectType, Params);
}
