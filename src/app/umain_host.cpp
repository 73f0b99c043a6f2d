/*
 * Carries the mission layer's calls through to the main window: each override either forwards to a
 * TfrmHoVEd method or reads or writes one of its widgets. The enum values the mission layer passes
 * are turned into widget pointers by the private switch lookups, and every getter and setter built
 * on them treats a value with no widget as unchecked, empty or a no-op. Only a reference to the
 * window is kept, so the window must outlive the host.
 */
#include "app/umain_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"

#include "app/umain.h"
#include "app/umain_document.h"
#include "mission/umissionobjects.h"

// Stores the reference only; the host neither owns the window nor copies it.
THoVEdMissionHost::THoVEdMissionHost(TfrmHoVEd& Window) : window_(Window) {}

QTreeWidget* THoVEdMissionHost::TreeView() { return window_.TreeView; }
QGraphicsScene* THoVEdMissionHost::MapScene() { return window_.sbMapScene; }

// Works on whatever item is current in the tree when the call arrives.
void THoVEdMissionHost::ProccesDeleteAll() { ::ProccesDeleteAll(window_.TreeView->currentItem()); }
void THoVEdMissionHost::TVDeleteNode() { window_.TVDeleteNode(); }
void THoVEdMissionHost::SetFileHasSaved(bool Value) { window_.SetFileHasSaved(Value); }
// The window's handler is given the road image as the control that was clicked.
void THoVEdMissionHost::imgVPRoadClick() { window_.imgVPRoadClick(window_.imgVPRoad); }
void THoVEdMissionHost::btnLoadMapClick() {
  // A redraw that loads the mission's map lets events run as a load does.
  const TDocumentOperation operation(window_);
  window_.btnLoadMapClick();
}
void THoVEdMissionHost::TreeViewDblClick() { window_.TreeViewDblClick(); }
void THoVEdMissionHost::pmMapPopup() { window_.pmMapPopup(); }
bool THoVEdMissionHost::GetDisplayJoke() { return window_.GetDisplayJoke(); }
void THoVEdMissionHost::SetDisplayJoke(bool Value) { window_.SetDisplayJoke(Value); }
bool THoVEdMissionHost::ReloadTreeview(bool Quiet) { return window_.ReloadTreeview(Quiet); }

// Returns a copy of the folder path as it stands now, not a link to it.
QString THoVEdMissionHost::HoVDir() const { return window_.HoVDir; }
bool THoVEdMissionHost::FormReady() const { return window_.FormReady; }

const QPixmap* THoVEdMissionHost::MapObjectImages(int Index) const {
  // Entries beyond the list, and every entry before start-up made them,
  // hold no picture.
  return window_.MapObjectImage(Index);
}

// Each enumerator maps to exactly one check box on the window.
QCheckBox* THoVEdMissionHost::CheckBox(THostCheckBox Box) const {
  switch (Box) {
    case THostCheckBox::cbTeam1: return window_.cbTeam1;
    case THostCheckBox::cbTeam2: return window_.cbTeam2;
    case THostCheckBox::cbTeam3: return window_.cbTeam3;
    case THostCheckBox::cbTeam4: return window_.cbTeam4;
    case THostCheckBox::cbTeam5: return window_.cbTeam5;
    case THostCheckBox::cbTeam6: return window_.cbTeam6;
    case THostCheckBox::cbTeam7: return window_.cbTeam7;
    case THostCheckBox::cbTeam8: return window_.cbTeam8;
    case THostCheckBox::cbBuildings: return window_.cbBuildings;
    case THostCheckBox::cbRoads: return window_.cbRoads;
    case THostCheckBox::cbFields: return window_.cbFields;
    case THostCheckBox::cbUnits: return window_.cbUnits;
    case THostCheckBox::cbOther: return window_.cbOther;
    case THostCheckBox::cbAI: return window_.cbAI;
    case THostCheckBox::cbMPNone: return window_.cbMPNone;
    case THostCheckBox::cbMPTroops: return window_.cbMPTroops;
    case THostCheckBox::cbMPTaB: return window_.cbMPTaB;
    case THostCheckBox::cbPlayerNumbers: return window_.cbPlayerNumbers;
    case THostCheckBox::cbMapObjects: return window_.cbMapObjects;
    case THostCheckBox::cbAutoCenter: return window_.cbAutoCenter;
  }
  // Reached only for a value outside the enumerators, for example one made by a cast.
  return nullptr;
}

QLabel* THoVEdMissionHost::Label(THostLabel Which) const {
  switch (Which) {
    case THostLabel::lblSelected: return window_.lblSelected;
    case THostLabel::lblNumObjectsOnSqaure: return window_.lblNumObjectsOnSqaure;
    case THostLabel::lblStatus: return window_.lblStatus;
    case THostLabel::lblLoading: return window_.lblLoading;
  }
  return nullptr;
}

// A box that cannot be found reads as unchecked.
bool THoVEdMissionHost::IsChecked(THostCheckBox Box) const {
  const QCheckBox* box = CheckBox(Box);
  return box != nullptr && box->isChecked();
}

// Qt emits the box's change signals only when Value differs from its current state, so setting the
// same value again triggers nothing.
void THoVEdMissionHost::SetChecked(THostCheckBox Box, bool Value) {
  if (QCheckBox* box = CheckBox(Box)) box->setChecked(Value);
}

QString THoVEdMissionHost::LabelText(THostLabel Which) const {
  const QLabel* label = Label(Which);
  return label != nullptr ? label->text() : QString();
}

// A label that cannot be found leaves the call with no effect.
void THoVEdMissionHost::SetLabelText(THostLabel Which, const QString& Text) {
  if (QLabel* label = Label(Which)) label->setText(Text);
}

// pnlScrollBoxHolder can be reached both here and through SetControlVisible.
QWidget* THoVEdMissionHost::MapPageControl(TMapPageControl Control) const {
  switch (Control) {
    case TMapPageControl::pnlScrollBoxHolder: return window_.pnlScrollBoxHolder;
    case TMapPageControl::lblMultiplayerSection: return window_.lblMultiplayerSection;
    case TMapPageControl::cbMultiplayerSection: return window_.cbMultiplayerSection;
    case TMapPageControl::lblAIStartPosition: return window_.lblAIStartPosition;
    case TMapPageControl::imgAPAIStartPosition: return window_.imgAPAIStartPosition;
    case TMapPageControl::imgAPAIDefenceMelee: return window_.imgAPAIDefenceMelee;
    case TMapPageControl::imgAPAIDefenceAntiHorse: return window_.imgAPAIDefenceAntiHorse;
    case TMapPageControl::imgAPAIDefenceMounted: return window_.imgAPAIDefenceMounted;
    case TMapPageControl::imgAPAIDefenceRanged: return window_.imgAPAIDefenceRanged;
    case TMapPageControl::lblAIDefence: return window_.lblAIDefence;
    case TMapPageControl::lblMPSection: return window_.lblMPSection;
  }
  return nullptr;
}

bool THoVEdMissionHost::MapPageControlVisible(TMapPageControl Control) const {
  // The control's own flag, not whether its page happens to be showing.
  const QWidget* w = MapPageControl(Control);
  return w != nullptr && !w->isHidden();
}

void THoVEdMissionHost::SetMapPageControlVisible(TMapPageControl Control, bool Visible) {
  if (QWidget* w = MapPageControl(Control)) w->setVisible(Visible);
}

void THoVEdMissionHost::SetMapPageControlEnabled(TMapPageControl Control, bool Enabled) {
  if (QWidget* w = MapPageControl(Control)) w->setEnabled(Enabled);
}

void THoVEdMissionHost::SetCheckBoxEnabled(THostCheckBox Box, bool Enabled) {
  if (QCheckBox* box = CheckBox(Box)) box->setEnabled(Enabled);
}

// Gives an empty string while the selector holds no items.
QString THoVEdMissionHost::TeamSelectorText() const { return window_.cbTeam->currentText(); }
void THoVEdMissionHost::ClearTeamSelector() { window_.cbTeam->clear(); }
void THoVEdMissionHost::AddTeamSelectorItem(const QString& Text) { window_.cbTeam->addItem(Text); }

// findText matches the whole text, case-sensitively; text not in the list leaves the current
// choice unchanged.
void THoVEdMissionHost::SetTeamSelectorText(const QString& Text) {
  const int index = window_.cbTeam->findText(Text);
  if (index >= 0) window_.cbTeam->setCurrentIndex(index);
}

void THoVEdMissionHost::SetMapFileText(const QString& Text) { window_.edtMapFile->setText(Text); }

const QPixmap* THoVEdMissionHost::TreeImages(int Index) const { return window_.TreeImage(Index); }

// The viewport's size excludes the scroll bars and the frame, so it is the area the map is drawn
// in.
QSize THoVEdMissionHost::MapViewSize() const { return window_.sbMap->viewport()->size(); }

// QScrollBar::setValue clamps each value into the bar's range, so a position past the map's edge
// stops at the edge.
void THoVEdMissionHost::SetMapScrollPosition(int X, int Y) {
  window_.sbMap->horizontalScrollBar()->setValue(X);
  window_.sbMap->verticalScrollBar()->setValue(Y);
}

// Map mouse and placement tools
bool THoVEdMissionHost::PlacementPageCurrent() const {
  return window_.pcMapItems->currentWidget() == window_.tsPlacement;
}
int THoVEdMissionHost::MultiplayerSectionIndex() const {
  return window_.cbMultiplayerSection->currentIndex();
}
bool THoVEdMissionHost::PanningChecked() const { return window_.cbPanning->isChecked(); }
bool THoVEdMissionHost::AutoScrollChecked() const { return window_.cbAutoScroll->isChecked(); }

QPoint THoVEdMissionHost::MapScrollPosition() const {
  return QPoint(window_.sbMap->horizontalScrollBar()->value(),
                window_.sbMap->verticalScrollBar()->value());
}

// start is called only on an idle timer, because calling it on a running QTimer restarts the
// interval and would delay the next tick; stopping an idle timer does nothing.
void THoVEdMissionHost::SetScrollTimerEnabled(bool On) {
  if (On && !window_.tmrScroll->isActive()) window_.tmrScroll->start();
  if (!On) window_.tmrScroll->stop();
}

// Panel is an index into stbGUI's panels.
void THoVEdMissionHost::SetStatusText(int Panel, const QString& Text) {
  window_.stbGUI->setPanelText(Panel, Text);
}

// Opens at the mouse pointer's screen position, not at a map coordinate.
void THoVEdMissionHost::PopupMapMenu() { window_.pmMap->popup(QCursor::pos()); }

// Saving scripts

bool THoVEdMissionHost::ScriptPageShowing() const {
  // pcMain is checked for null so the call can be answered before the window's widgets exist.
  return window_.pcMain != nullptr && window_.pcMain->currentWidget() == window_.tsScript;
}

bool THoVEdMissionHost::DocumentOperationUnderWay() const { return window_.DocumentOperationUnderWay(); }

// A value with no matching case leaves w null and nothing changes.
void THoVEdMissionHost::SetControlVisible(THostControl Control, bool Visible) {
  QWidget* w = nullptr;
  switch (Control) {
    case THostControl::pnlScrollBoxHolder: w = window_.pnlScrollBoxHolder; break;
    case THostControl::pnlLeftTab: w = window_.pnlLeftTab; break;
    case THostControl::lblLoading: w = window_.lblLoading; break;
    case THostControl::lblStatus: w = window_.lblStatus; break;
  }
  if (w) w->setVisible(Visible);
}
