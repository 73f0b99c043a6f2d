// File, New: a fresh mission made from a template script through the
// ordinary reader, so that the tree, the map and the script the editor then
// shows are those of any mission opened.

#include <QCoreApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <exception>

#include "app/umain.h"
#include "app/umain_document.h"
#include "app/umain_synedit.h"
#include "app/unewfile.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

namespace {

// An unload leaves a "Loading... Please wait" node in the tree until the
// mission after it stands; a New that ends early must not leave it behind.
void RemoveLoadingNodes(QTreeWidget* Tree) {
  for (int i = 0; i < 2; ++i) {
    if (QTreeWidgetItem* loading = TMissionData::FindNode(Tree, rsloadingwait)) delete loading;
  }
}

}  // namespace

void TfrmHoVEd::mmiNewFileClick() { btnNewClick(); }

void TfrmHoVEd::btnNewClick() {
  if (DocumentOperationUnderWay()) return;
  const TDocumentOperation operation(*this);
  // Shown only in an error report: how far the new mission came.
  QString section;
  const auto create = [this, &section] {
    section = QStringLiteral("01: Testing has saved");
    if (!AskToSaveChanges()) return;

    section = QStringLiteral("02: Displaying dialog");
    if (frmNewFile == nullptr) return;
    // A map the user would not take brings the window back with what it
    // held; the document keeps its modified mark meanwhile.
    int result = TfrmNewFile::RetryResult;
    while (result == TfrmNewFile::RetryResult) {
      frmNewFile->HoVDir = HoVDir;
      result = prompts::current().runModal(*frmNewFile);
      if (result == TfrmNewFile::RetryResult) section = QStringLiteral("03.2: Dialog result retry");
    }
    if (result != TfrmNewFile::OKResult) return;

    section = QStringLiteral("03.1: Dialog result ok. Adding data to synedit");
    // The new mission takes the document's place: the old text's re-parse
    // on the way and the template's own ask nothing.
    QScopedValueRollback<bool> replacing(replacingDocument_, true);
    activateWindow();
    ShowMapPageForNewDocument();
    pcPlacment->setCurrentWidget(tsPLVillage);
    imgVPRoadClick(imgVPRoad);
    pcMapItems->setCurrentWidget(tsTreeView);
    SetCurrentlyEditName(QString::fromLatin1(UntitledName));
    SetFileHasSaved(false);
    SynEdit->setPlainText(
        NewMissionTemplate(frmNewFile->MapFile, frmNewFile->MissionType(), frmNewFile->seTeams->value())
            .join(QLatin1Char('\n')));

    TLoadingView view(*this, true);
    TBusyReset busy;
    section = QStringLiteral("04: Running Reloading treeview");
    ReloadTreeview(true);

    section = QStringLiteral("05: Setting some stuff");
    if (TreeView->topLevelItemCount() > 0) TreeView->setCurrentItem(TreeView->topLevelItem(0));
    lblStatus->setText(rsloadingimages);
    QCoreApplication::processEvents();

    section = QStringLiteral("06: Updating images");
    if (MissionData) MissionData->RefreshMission();

    section = QStringLiteral("07: Reloading synedit from treeview");
    ReloadSynedit();

    section = QStringLiteral("08: Finalising some stuff");
    MainPageChangeWork();
    if (QTreeWidgetItem* generic = TMissionData::FindNode(TreeView, rsgeneric)) TreeView->setCurrentItem(generic);
    pcMapItems->setEnabled(true);
  };

  try {
    create();
  } catch (...) {
    RemoveLoadingNodes(TreeView);
    if (!TMissionData::ReportCaughtError(std::current_exception(), QStringLiteral("Creating new file"), section,
                                         QString(), QString())) {
      throw;
    }
    return;
  }
  section = QStringLiteral("99: Finishing");
  RemoveLoadingNodes(TreeView);
}
