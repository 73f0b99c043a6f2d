// The document's name and modified mark with the window caption and the
// status panels, and the page-change work that start-up runs.

#include <QAction>
#include <QGraphicsView>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/umain.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/panelstatusbar.h"

namespace {

// Where the document's folder + name and its modified mark show.
constexpr int kScriptModifiedPanel = 1;
constexpr int kScriptPathPanel = 2;
constexpr int kMapModifiedPanel = 3;
constexpr int kMapPathPanel = 4;

}  // namespace

void TfrmHoVEd::SetFileHasSaved(bool Value) {
  FileHasSaved = Value;
  const QString path = CurrentlyEditPath + CurrentlyEditName;
  sbStatusBarScript->setPanelText(kScriptPathPanel, path);
  stbGUI->setPanelText(kMapPathPanel, path);
  setWindowTitle(maintitle + QStringLiteral(" [") + CurrentlyEditName + (Value ? QStringLiteral("] ") : QStringLiteral("] *")));
  const QString modified = Value ? QString() : rsmodified;
  sbStatusBarScript->setPanelText(kScriptModifiedPanel, modified);
  stbGUI->setPanelText(kMapModifiedPanel, modified);
}

void TfrmHoVEd::SetCurrentlyEditName(const QString& Name) {
  CurrentlyEditName = Name;
  setWindowTitle(maintitle + QStringLiteral(" [") + CurrentlyEditName +
                 (FileHasSaved ? QStringLiteral("] ") : QStringLiteral("] *")));
  const QString path = CurrentlyEditPath + CurrentlyEditName;
  sbStatusBarScript->setPanelText(kScriptPathPanel, path);
  stbGUI->setPanelText(kMapPathPanel, path);
}

void TfrmHoVEd::SetFCurrentlyEditPath(const QString& Path) {
  CurrentlyEditPath = Path;
  // A folder always ends in a separator, so that folder + name is a path;
  // both the game's "\" and the file system's "/" count.
  if (!CurrentlyEditPath.endsWith(QLatin1Char('\\')) && !CurrentlyEditPath.endsWith(QLatin1Char('/'))) {
    CurrentlyEditPath += QLatin1Char('/');
  }
  const QString path = CurrentlyEditPath + CurrentlyEditName;
  sbStatusBarScript->setPanelText(kScriptPathPanel, path);
  stbGUI->setPanelText(kMapPathPanel, path);
}

// Saving arrives with the document cycle; until then nothing is written and
// the document keeps its modified mark.
void TfrmHoVEd::btnSaveClick() {}

// Opening arrives with the document cycle; the name stays in OpenDialog.
void TfrmHoVEd::TheOpenFile(bool) {}

void TfrmHoVEd::pcMainChange() {
  if (SuppressMainChange) return;
  ReloadMissionMap(HoVDir);
  const bool script = pcMain->currentWidget() == tsScript;
  mmiEdit->menuAction()->setEnabled(script);
  // Re-parsing the text when leaving the Script page, and regenerating it
  // when entering, arrive with the document cycle.
  PreviousMainPage = pcMain->currentWidget();
  if (TreeView->topLevelItemCount() > 0 && TreeView->selectedItems().isEmpty()) {
    if (QTreeWidgetItem* generic = TMissionData::FindNode(TreeView, rsgeneric)) TreeView->setCurrentItem(generic);
  }
  // The editing shortcuts act only where there is text to edit.
  const struct {
    QAction* item;
    QKeySequence keys;
  } shortcuts[] = {
      {mmiUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {mmiRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      {mmiEditLine, QKeySequence(Qt::CTRL | Qt::Key_E)},
      {mmiCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
      {mmiCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
      {mmiPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
      {mmiSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
      {mmiFind, QKeySequence(Qt::CTRL | Qt::Key_F)},
      {mmiFindNext, QKeySequence(Qt::Key_F3)},
      {mmiFindLast, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
      {mmiReplace, QKeySequence(Qt::CTRL | Qt::Key_R)},
  };
  for (const auto& s : shortcuts) s.item->setShortcut(script ? s.keys : QKeySequence());
}

void TfrmHoVEd::sbMapResize() {
  if (!FormReady || MapData == nullptr) return;
  MapData->SizeMiniMapFrame(std::max(3, sbMap->width() / TMapData::TileSize),
                            std::max(3, sbMap->height() / TMapData::TileSize));
}

void TfrmHoVEd::GenerateImagesFromImageList() {
  const qsizetype objects = std::min<qsizetype>(ilMapObjects.size(), qsizetype(MapObjectImages.size()));
  for (qsizetype i = 0; i < objects; ++i) MapObjectImages[size_t(i)] = ilMapObjects[i];
  const qsizetype trees = std::min<qsizetype>(ilTrees.size(), qsizetype(TreeImages.size()));
  for (qsizetype i = 0; i < trees; ++i) TreeImages[size_t(i)] = ilTrees[i];
}
