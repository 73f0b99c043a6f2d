// The main window's side of editing the mission tree: the tree menu's eight
// items follow what the menu was last prepared for, and the tree's events
// keep the menu and the map in step with the selection. The work itself is
// done by the tree operations, which need no window.

#include <QAction>
#include <QLineEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/uEditMapFile.h"
#include "app/umain.h"
#include "app/umain_treeprops.h"
#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "platform/eventhook.h"
#include "platform/prompts.h"

namespace {

// The eight menu actions in position order. Item i of this list is item i of TreeMenu, a pairing
// that ConnectTreeHandlers and ApplyTreeMenu both rely on.
QList<QAction*> TreeMenuActions(const TfrmHoVEd& w) {
  return {w.pmiProperties, w.pmiMoveUp, w.MenuItem3, w.MenuItem5,
          w.MenuItem4,     w.MenuItem6, w.MenuItem7, w.MenuItem8};
}

}  // namespace

void TfrmHoVEd::ConnectTreeHandlers() {
  // TreeMenu gets its defaults before any action is connected, since each handler reads it.
  TreeMenu = treeedit::InitialTreeMenu();
  const QList<QAction*> items = TreeMenuActions(*this);
  for (int i = 0; i < items.size(); ++i) {
    // A shortcut runs what its position was last prepared for.
    connect(items[i], &QAction::triggered, this, [this, i] {
      // The action does nothing while a document operation is under way.
      if (DocumentOperationUnderWay()) return;
      // MyInputBox is handed over as the comment prompt, so the tree operations themselves need no
      // window.
      treeedit::RunTreeOp(TreeMenu[std::size_t(i)].Op, TreeView,
                          [this](const QString& c, const QString& p, const QString& d) {
                            return MyInputBox(c, p, d);
                          });
    });
  }
  // aboutToShow rebuilds the menu from the current node just before it opens.
  connect(pmTreeView, &QMenu::aboutToShow, this, &TfrmHoVEd::pmTreeViewPopup);
  connect(TreeView, &QTreeWidget::currentItemChanged, this, &TfrmHoVEd::TreeViewChange);
  connect(TreeView, &QTreeWidget::itemClicked, this, &TfrmHoVEd::TreeViewClick);
  connect(TreeView, &QTreeWidget::itemSelectionChanged, this,
          &TfrmHoVEd::TreeViewSelectionChanged);
  connect(TreeView, &QTreeWidget::itemDoubleClicked, this, &TfrmHoVEd::TreeViewDblClick);
  // The main menu's Properties does the same as a double click on the tree.
  connect(mmiProperties, &QAction::triggered, this, &TfrmHoVEd::TreeViewDblClick);
  connect(mmiDelete, &QAction::triggered, this, &TfrmHoVEd::TVDeleteNode);
  connect(mmiCycle, &QAction::triggered, this, &TfrmHoVEd::mmiCycleClick);
  // The hook returns false for every event, so the tree still handles each event itself; the hook
  // only watches.
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
    if (watched == TreeView && event->type() == QEvent::KeyPress) {
      // After the tree has moved its selection for the key.
      QMetaObject::invokeMethod(this, &TfrmHoVEd::TreeViewKeyPress, Qt::QueuedConnection);
    } else if (watched == TreeView->viewport() && event->type() == QEvent::MouseButtonRelease) {
      TreeViewMouseUp();
    }
    return false;
  });
  TreeView->installEventFilter(hook);
  TreeView->viewport()->installEventFilter(hook);
}

void TfrmHoVEd::ApplyTreeMenu() {
  const QList<QAction*> items = TreeMenuActions(*this);
  for (int i = 0; i < items.size(); ++i) {
    const treeedit::TTreeMenuItem& item = TreeMenu[std::size_t(i)];
    items[i]->setText(item.Caption);
    // A picture index outside ilPM leaves the action's current icon in place.
    if (item.Picture >= 0 && item.Picture < ilPM.size()) items[i]->setIcon(ilPM[item.Picture]);
    items[i]->setEnabled(item.Enabled);
  }
}

// Also called from the selection, click and key handlers, so the actions and their shortcuts
// follow the current node even when the menu is never opened.
void TfrmHoVEd::pmTreeViewPopup() {
  treeedit::PrepareTreeMenu(TreeView, TreeMenu);
  ApplyTreeMenu();
}

void TfrmHoVEd::TreeViewChange() {
  // Marks the mission for refresh.
  if (MissionData) MissionData->NeedsRefresh = true;
  pmTreeViewPopup();
}

void TfrmHoVEd::TreeViewClick() { pmTreeViewPopup(); }
void TfrmHoVEd::TreeViewKeyPress() { pmTreeViewPopup(); }

void TfrmHoVEd::TreeViewMouseUp() {
  if (MapData) MapData->SetPanning(false);
}

void TfrmHoVEd::TreeViewSelectionChanged() {
  pmTreeViewPopup();
  // Only runs when the tree has nodes. The current item's object, which may be null, becomes
  // MissionData's selection.
  if (MissionData && TreeView->topLevelItemCount() > 0) {
    MissionData->SelectObject(NodeData(TreeView->currentItem()));
  }
}

// The tree's edits wait for no load: while one builds the tree they do
// nothing.
namespace {

// Runs Op on the tree unless a document operation is under way. The bool result of the operation
// is discarded.
template <class Edit>
void EditTree(const TfrmHoVEd& Window, Edit Op) {
  if (!Window.DocumentOperationUnderWay()) Op(Window.TreeView);
}

}  // namespace

void TfrmHoVEd::TVExpandNode() { treeedit::TVExpandNode(TreeView); }
void TfrmHoVEd::TVNodeMoveUp() { EditTree(*this, treeedit::TVNodeMoveUp); }
void TfrmHoVEd::TVNodeMoveDown() { EditTree(*this, treeedit::TVNodeMoveDown); }
void TfrmHoVEd::TVAddNode() { EditTree(*this, treeedit::TVAddNode); }
void TfrmHoVEd::TVAddChildNode() { EditTree(*this, treeedit::TVAddChildNode); }
void TfrmHoVEd::TVDeleteNode() { EditTree(*this, treeedit::TVDeleteNode); }
void TfrmHoVEd::TVDeleteAllNode() { EditTree(*this, treeedit::TVDeleteAllNode); }
void TfrmHoVEd::TVDuplicateNode() { EditTree(*this, treeedit::TVDuplicateNode); }
void TfrmHoVEd::TVAddTeamNode() { EditTree(*this, treeedit::TVAddTeamNode); }
void TfrmHoVEd::TVDeleteTeamNode() { EditTree(*this, treeedit::TVDeleteTeamNode); }
void TfrmHoVEd::TVSetToHumanNode() { EditTree(*this, treeedit::TVSetToHumanNode); }

void TfrmHoVEd::MenuItem7Click() {
  if (DocumentOperationUnderWay()) return;
  treeedit::TVSetComment(TreeView, [this](const QString& c, const QString& p, const QString& d) {
    return MyInputBox(c, p, d);
  });
}

// Has no document-operation check; it centres on the mission's selected object, if there is one.
void TfrmHoVEd::MenuItem8Click() { treeedit::TVCentreScreen(); }

void TfrmHoVEd::mmiCycleClick() {
  if (DocumentOperationUnderWay()) return;
  // Cycles only when the current node holds a mission object.
  if (MissionData && NodeData(TreeView->currentItem())) MissionData->CycleObjectsAtCursor(false);
}

QString TfrmHoVEd::MyInputBox(const QString& Caption, const QString& Prompt,
                              const QString& Default) {
  THoVEditCommentDlgForm form(this);
  // The form's layout is worked out for 96 pixels per inch; on any other
  // density it is put where it is surely seen, the screen's centre.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Example: at 144 logical dots per inch, a form 400 pixels wide on a 1920-pixel-wide screen is
    // moved to x = 760.
    if (qRound(screen->logicalDotsPerInch()) != THoVBaseDlgForm::PixelsPerInch) {
      const QRect area = screen->geometry();
      form.move(area.width() / 2 - form.width() / 2, area.height() / 2 - form.height() / 2);
    }
  }
  form.setWindowTitle(Caption);
  form.lblPrompt->setText(Prompt);
  form.edtText->setText(Default);
  // Any result other than Accepted returns Default, so cancelling keeps the earlier value.
  if (prompts::current().runModal(form) != QDialog::Accepted) return Default;
  return form.edtText->text();
}

// MapFile is read and written: it changes only when the dialog closes with OK. The result is false
// when there is no dialog or on cancel.
bool TfrmHoVEd::RunMapFileDialog(QString& MapFile) {
  if (!frmEditMap) return false;
  frmEditMap->edtMapFile->setText(MapFile);
  frmEditMap->HoVDir = HoVDir;
  if (prompts::current().runModal(*frmEditMap) != TfrmEditMap::OKResult) return false;
  MapFile = frmEditMap->MapFile;
  return true;
}

void TfrmHoVEd::TreeViewDblClick() {
  if (DocumentOperationUnderWay()) return;
  // The callbacks through which the properties step reaches the window: the bridge edits the
  // object, the map dialog picks a file, and ReloadMissionMap reloads from HoVDir.
  treeedit::TPropertiesRoad road;
  road.EditObject = [this](TGenericMissionObject* Obj) {
    return treeedit::EditThroughBridge(*bridge_, Obj);
  };
  road.EditMapFile = [this](QString& MapFile) { return RunMapFileDialog(MapFile); };
  road.ReloadMap = [this] { ReloadMissionMap(HoVDir); };
  treeedit::TreeItemProperties(TreeView, road);
}
