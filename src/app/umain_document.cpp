// The document: its name and modified mark with the window caption and the
// status panels, the roads that open a mission (encoded or plain, from the
// dialog, the recent files or the command line), the recent-file list, and
// Save, Save As and Save Non-Encoded File.

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <initializer_list>

#include "app/umain.h"
#include "app/umain_document.h"
#include "app/umain_host.h"
#include "app/umain_synedit.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/panelstatusbar.h"
#include "platform/prompts.h"

namespace {

// Where the document's folder + name and its modified mark show.
constexpr int kScriptModifiedPanel = 1;
constexpr int kScriptPathPanel = 2;
constexpr int kMapModifiedPanel = 3;
constexpr int kMapPathPanel = 4;

QString EncodedFilter() {
  return rshovfile + QStringLiteral(" (*.dat);;") + rsallfiles + QStringLiteral(" (*)");
}

QString PlainFilter() {
  return rsallfiles + QStringLiteral(" (*);;") + rstextfiles + QStringLiteral(" (*.txt);;") + rshovfile +
         QStringLiteral(" (*.dat)");
}

// A file path cut into its folder (with its separator) and its name. Both
// the file system's "/" and the game's "\" separate, and a file straight
// below the root keeps its name.
void SplitFilePath(const QString& Path, QString& Folder, QString& Name) {
  const qsizetype cut = std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\')));
  Name = Path.mid(cut + 1);
  Folder = Path.left(cut + 1);
}

}  // namespace

TLoadingView::TLoadingView(TfrmHoVEd& Window, bool Show) : window_(Window), shown_(Show) {
  if (!shown_) return;
  window_.pnlScrollBoxHolder->hide();
  window_.pnlLeftTab->hide();
  window_.lblLoading->show();
  window_.lblStatus->show();
  window_.SetDisplayJoke(true);
}

TLoadingView::~TLoadingView() {
  if (!shown_) return;
  window_.lblLoading->hide();
  window_.lblStatus->hide();
  window_.SetDisplayJoke(false);
  window_.pnlScrollBoxHolder->show();
  window_.pnlLeftTab->show();
}

TDocumentOperation::TDocumentOperation(TfrmHoVEd& Window) : window_(Window) {
  if (window_.documentOperations_++ == 0) window_.SetDocumentControlsEnabled(false);
}

TDocumentOperation::~TDocumentOperation() {
  if (--window_.documentOperations_ > 0) return;
  window_.SetDocumentControlsEnabled(true);
  if (!window_.closePending_) return;
  window_.closePending_ = false;
  // From the event loop, so that the close asks its question (and may save)
  // as an operation of its own.
  QMetaObject::invokeMethod(
      &window_, [window = &window_] { window->close(); }, Qt::QueuedConnection);
}

void TfrmHoVEd::SetDocumentControlsEnabled(bool Enabled) {
  // The menu bar takes its items' shortcuts with it.
  menuBar()->setEnabled(Enabled);
  for (QWidget* control : std::initializer_list<QWidget*>{btnNew, btnOpen, btnSaveAs, btnSave, edtMapFile, btnBrowse,
                                                          pcMissionEditor}) {
    control->setEnabled(Enabled);
  }
  if (auto* tabs = pcMain->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) tabs->setEnabled(Enabled);
  // The text stays readable, and the operation's own steps still write it.
  SynEdit->setReadOnly(!Enabled);
}

bool TfrmHoVEd::RunDocumentOperation(const std::function<void()>& Work) {
  if (DocumentOperationUnderWay()) return false;
  const TDocumentOperation operation(*this);
  Work();
  return true;
}

TBusyReset::~TBusyReset() {
  if (MissionData) MissionData->Busy = false;
}

TMapAttempt::TMapAttempt(bool& Open) : open_(Open) {
  if (open_) return;
  open_ = outer_ = true;
  if (MapData) MapData->RefusedFileName.clear();
}

TMapAttempt::~TMapAttempt() {
  if (outer_) open_ = false;
}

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

void TfrmHoVEd::sbMapResize() {
  if (!FormReady || MapData == nullptr) return;
  MapData->SizeMiniMapFrame(std::max(3, sbMap->width() / TMapData::TileSize),
                            std::max(3, sbMap->height() / TMapData::TileSize));
}

void TfrmHoVEd::GenerateImagesFromImageList() {
  // A mission shows only some of the pictures: each is drawn at its first
  // use rather than all of them here.
  ImagesFromImageListMade = true;
}

namespace {

template <std::size_t N>
const QPixmap* imageFromList(std::array<QPixmap, N>& images, const PictureList& list, bool made, int index) {
  if (index < 0 || std::size_t(index) >= images.size()) return nullptr;
  QPixmap& picture = images[std::size_t(index)];
  if (picture.isNull() && made && index < list.size()) picture = list[index];
  return picture.isNull() ? nullptr : &picture;
}

}  // namespace

const QPixmap* TfrmHoVEd::MapObjectImage(int Index) {
  return imageFromList(MapObjectImages, ilMapObjects, ImagesFromImageListMade, Index);
}

const QPixmap* TfrmHoVEd::TreeImage(int Index) {
  return imageFromList(TreeImages, ilTrees, ImagesFromImageListMade, Index);
}

QString TfrmHoVEd::RightStrTo(const QString& S, const QString& Sub) {
  // From the whole of S down to its first two characters: the first prefix
  // that ends with Sub gives the text behind it.
  for (qsizetype length = S.size(); length >= 2; --length) {
    if (QStringView(S).left(length).endsWith(Sub)) return S.mid(length);
  }
  return QString();
}

// ---------------------------------------------------------------------------
// Opening

void TfrmHoVEd::TheOpenFile(bool SkipDialog) { OpenMission(SkipDialog, false); }
void TfrmHoVEd::TheOpenNonEncodedFile(bool SkipDialog) { OpenMission(SkipDialog, true); }
void TfrmHoVEd::btnOpenClick() { TheOpenFile(false); }
void TfrmHoVEd::mmiLoadClick() { TheOpenFile(false); }
void TfrmHoVEd::mmiLoadNonEncodedClick() { TheOpenNonEncodedFile(false); }

void TfrmHoVEd::OpenMission(bool SkipDialog, bool NonEncoded) {
  if (DocumentOperationUnderWay()) return;
  const TDocumentOperation operation(*this);
  // Cancel, or Yes with a save that did not happen, keeps the document.
  // No gives the changes up, but only once another document takes this
  // one's place: a dialog cancelled or a file that cannot be opened
  // leaves it modified.
  if (!AskToSaveChanges()) return;

  QString file = OpenDialog.FileName;
  if (!SkipDialog) {
    prompts::FileRequest request;
    request.title = OpenDialogTitle;
    // The dialog shows the last file opened, or starts in its first folder.
    request.directory = QFileInfo(OpenDialog.FileName).isFile() ? OpenDialog.FileName : OpenDialog.InitialDir;
    request.filter = NonEncoded ? PlainFilter() : EncodedFilter();
    file = prompts::current().openFile(request);
    if (file.isEmpty()) return;
    OpenDialog.FileName = file;
  }
  if (!QFileInfo(file).isFile()) {
    prompts::error(QString(), file + rsdoesnotexist);
    return;
  }
  if (!TMissionData::IsValidMission(file, QByteArray(), NonEncoded)) return;

  // The file takes the document's place from here on.
  if (!FileHasSaved) SetFileHasSaved(true);
  QString folder, name;
  SplitFilePath(file, folder, name);
  SetCurrentlyEditName(name);
  SetFCurrentlyEditPath(folder);
  if (!NonEncoded) SetMostRecentFile(CurrentlyEditPath + CurrentlyEditName);

  TMapAttempt attempt(mapAttemptOpen_);
  ShowMapPageForNewDocument();
  pcPlacment->setCurrentWidget(tsPLVillage);
  imgVPRoadClick(imgVPRoad);
  pcMapItems->setCurrentWidget(tsTreeView);

  TLoadingView view(*this, true);
  TBusyReset busy;
  lblStatus->setText(rsunloadingcurrentmission);
  QCoreApplication::processEvents();

  if (MissionData) MissionData->UnloadMission(false);
  delete MissionData;
  MissionData = new TMissionData;
  MissionData->Busy = true;
  MissionData->LoadMission(file, QByteArray(), NonEncoded);
  ShowLoadSummary();
  if (TreeView->topLevelItemCount() > 0) TreeView->setCurrentItem(TreeView->topLevelItem(0));

  QCoreApplication::processEvents();
  lblStatus->setText(rsloadingmap);
  QCoreApplication::processEvents();
  pcMapItems->setEnabled(true);
  ReloadMissionMap(HoVDir);

  QCoreApplication::processEvents();
  lblStatus->setText(rsloadingimages);
  QCoreApplication::processEvents();
  if (MissionData) {
    MissionData->Busy = false;
    MissionData->RefreshMission();
  }
  if (QTreeWidgetItem* generic = TMissionData::FindNode(TreeView, rsgeneric)) TreeView->setCurrentItem(generic);
}

void TfrmHoVEd::SwitchMainPage(QWidget* Page) {
  QScopedValueRollback<bool> own(ownPageSwitch_, true);
  pcMain->setCurrentWidget(Page);
}

void TfrmHoVEd::ShowMapPageForNewDocument() {
  // From the Script page this re-parses the old text first; what it passes
  // over goes with the text the new document replaces.
  QScopedValueRollback<bool> replacing(replacingDocument_, true);
  SwitchMainPage(tsGUI);
  if (pcMain->currentWidget() == tsGUI) return;
  // A text the reader refuses keeps the Script page; a new document takes
  // its place all the same, since the question about unsaved changes
  // before it already saved or gave up that text.
  PreviousMainPage = tsGUI;
  SwitchMainPage(tsGUI);
}

void TfrmHoVEd::ShowLoadSummary() {
  const QString text = MissionData ? MissionData->LoadSummary.StatusText() : QString();
  lblPassedOver->setText(text);
  lblPassedOver->setToolTip(MissionData ? MissionData->LoadSummary.ToolTip() : QString());
  lblPassedOver->setVisible(!text.isEmpty());
}

// ---------------------------------------------------------------------------
// Recent files

void TfrmHoVEd::SetMostRecentFile(const QString& FileName) {
  bool found = false;
  for (int i = 0; i < int(RecentFiles.size()); ++i) {
    if (RecentFiles[size_t(i)] != FileName) continue;
    found = true;
    const QString moved = RecentFiles[size_t(i)];
    for (int j = i; j > 0; --j) SetRecentFile(j, RecentFiles[size_t(j - 1)], false);
    if (i > 0) SetRecentFile(0, moved, false);
  }
  if (found) return;
  for (int j = int(RecentFiles.size()) - 1; j > 0; --j) SetRecentFile(j, RecentFiles[size_t(j - 1)], false);
  SetRecentFile(0, FileName, false);
}

namespace {

void OpenRecent(TfrmHoVEd& Window, int Index) {
  const QString entry = Window.GetRecentFile(Index);
  // An entry never set holds a single blank: there is nothing to open.
  if (entry.trimmed().isEmpty() || Window.DocumentOperationUnderWay()) return;
  Window.OpenDialog.FileName = entry;
  Window.TheOpenFile(true);
}

}  // namespace

void TfrmHoVEd::mmiRecentFileOneClick() { OpenRecent(*this, 0); }
void TfrmHoVEd::mmiRecentFileTwoClick() { OpenRecent(*this, 1); }
void TfrmHoVEd::mmiRecentFileThreeClick() { OpenRecent(*this, 2); }
void TfrmHoVEd::mmiRecentFileFourClick() { OpenRecent(*this, 3); }

// ---------------------------------------------------------------------------
// Saving

bool TfrmHoVEd::WriteMission(const QString& FileName, bool Encoded) {
  if (MissionData == nullptr) return false;
  bool written = false;
  // The writer reports its own failures.
  MissionData->SaveMission(FileName, Encoded, false, &written);
  return written;
}

void TfrmHoVEd::btnSaveClick() {
  RunDocumentOperation([this] { SaveDocument(); });
}

void TfrmHoVEd::SaveDocument() {
  if (CurrentlyEditName == QLatin1String(UntitledName)) {
    SaveMissionAs(true);
    return;
  }
  // A file that was not written leaves the document as it was, so that
  // leaving the program asks again.
  if (WriteMission(CurrentlyEditPath + CurrentlyEditName, true)) SetFileHasSaved(true);
}

void TfrmHoVEd::mmiSaveClick() { btnSaveClick(); }
void TfrmHoVEd::btnSaveAsClick() {
  RunDocumentOperation([this] { SaveMissionAs(true); });
}
void TfrmHoVEd::mmiSaveAsClick() { btnSaveAsClick(); }
void TfrmHoVEd::mmiSaveNonEncodedFileClick() {
  RunDocumentOperation([this] { SaveMissionAs(false); });
}

void TfrmHoVEd::SaveMissionAs(bool Encoded) {
  // Asking for a name first would only end in the same message; from the
  // Script page the save re-parses the text, which may hold a mission, and
  // a text the reader refuses (it says why) is saved under no name.
  if (pcMain->currentWidget() == tsScript) {
    if (!ScriptTextAccepted()) return;
  } else if (!TMissionData::FindNode(TreeView, rsgeneric)) {
    prompts::error(QString(), rsnomissiontosave);
    return;
  }
  prompts::FileRequest request;
  request.title = SaveDialogTitle;
  // The dialog starts in the document's folder with its name proposed.
  request.directory = CurrentlyEditPath + CurrentlyEditName;
  request.filter = Encoded ? EncodedFilter() : PlainFilter();
  request.defaultSuffix = Encoded ? QStringLiteral("dat") : QString();
  const QString file = prompts::current().saveFile(request);
  if (file.isEmpty()) return;
  // The document takes the new name only once it is really there.
  if (!WriteMission(file, Encoded)) return;
  SetFileHasSaved(true);
  QString folder, name;
  SplitFilePath(file, folder, name);
  SetCurrentlyEditName(name);
  SetFCurrentlyEditPath(folder);
}

// ---------------------------------------------------------------------------
// Wiring

void TfrmHoVEd::ConnectDocumentHandlers() {
  const struct {
    QAction* item;
    void (TfrmHoVEd::*handler)();
  } items[] = {
      {mmiLoad, &TfrmHoVEd::mmiLoadClick},
      {mmiLoadNonEncoded, &TfrmHoVEd::mmiLoadNonEncodedClick},
      {mmiRecentFileOne, &TfrmHoVEd::mmiRecentFileOneClick},
      {mmiRecentFileTwo, &TfrmHoVEd::mmiRecentFileTwoClick},
      {mmiRecentFileThree, &TfrmHoVEd::mmiRecentFileThreeClick},
      {mmiRecentFileFour, &TfrmHoVEd::mmiRecentFileFourClick},
      {mmiSave, &TfrmHoVEd::mmiSaveClick},
      {mmiSaveAs, &TfrmHoVEd::mmiSaveAsClick},
      {mmiSaveNonEncodedFile, &TfrmHoVEd::mmiSaveNonEncodedFileClick},
  };
  for (const auto& i : items) connect(i.item, &QAction::triggered, this, i.handler);
  connect(btnOpen, &QPushButton::clicked, this, &TfrmHoVEd::btnOpenClick);
  connect(btnSave, &QPushButton::clicked, this, &TfrmHoVEd::btnSaveClick);
  connect(btnSaveAs, &QPushButton::clicked, this, &TfrmHoVEd::btnSaveAsClick);
  // Formatting (the highlighter's colours) changes no character and so no
  // document.
  connect(SynEdit->document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (removed != 0 || added != 0) SynEditChange();
  });
  connect(SynEdit, &TSynEdit::CommandProcessed, this, &TfrmHoVEd::SynEditCommandProcessed);
  connect(SynEdit, &TSynEdit::KeyPressed, this, &TfrmHoVEd::SynEditKeyPress);
}
