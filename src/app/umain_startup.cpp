// The life of the process as the main window sees it: start-up with the
// splash window and the first-run timer, the command line, leaving the
// program, the language change with its restart, Help and About.

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QCheckBox>
#include <memory>

#include "app/appenvironment.h"
#include "app/uEditMapFile.h"
#include "app/uinit.h"
#include "app/umain.h"
#include "app/umain_document.h"
#include "app/unewfile.h"
#include "app/ureplace.h"
#include "app/umain_host.h"
#include "app/umain_synedit.h"
#include "app/usethovdir.h"
#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/gamepath.h"
#include "platform/inifile.h"
#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"
#include "platform/prompts.h"

namespace {

// The splash stays up this long at a normal start.
constexpr int kSplashWait = 3000;
// The map cursor picture of the map-object list.
constexpr int kCursorPicture = 41;
// The game folder the first-run dialog proposes, and the one a Cancel
// there stores. Off Windows the game's own drive letters mean nothing, so
// the user's home folder stands for both.
QString proposedGameFolder() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\Program Files\\HoV - Emberwake");
#else
  return QDir::homePath();
#endif
}
QString cancelledGameFolder() {
#ifdef Q_OS_WIN
  return QStringLiteral("C:\\");
#else
  return QDir::homePath();
#endif
}
const QString kNoSplash = QStringLiteral("--NoSplash");
const QString kNoSplashDeleteSettings = QStringLiteral("--NoSplashF");
// The document name of a mission not yet saved; it stays in English.
const QString kUntitled = QStringLiteral("Untitled");

QString firstArgument() {
  const QStringList& arguments = appEnvironment().arguments;
  return arguments.isEmpty() ? QString() : arguments.first();
}

// Choosing a language whose catalogue is not there would restart into
// English without a word.
void TellWhenCatalogueIsMissing(const QString& Code) {
  if (Code == QLatin1String("en")) return;
  const QString path = CataloguePath(Code);
  if (QFileInfo(path).isFile()) return;
  prompts::information(QString(), rscataloguemissing.arg(QDir::toNativeSeparators(path)));
}

void terminateProgram(int code) {
  if (const auto& terminate = appEnvironment().terminate) terminate(code);
}

}  // namespace

void TfrmHoVEd::ConnectStartupHandlers() {
  connect(tmrFirstRun, &QTimer::timeout, this, &TfrmHoVEd::tmrFirstRunTimer);
  connect(mmiExit, &QAction::triggered, this, &TfrmHoVEd::mmiExitClick);
  const struct {
    QAction* item;
    void (TfrmHoVEd::*handler)();
  } languages[] = {
      {mmiEnglish, &TfrmHoVEd::mmiEnglishClick}, {mmiGerman, &TfrmHoVEd::mmiGermanClick},
      {mmiDutch, &TfrmHoVEd::mmiDutchClick},     {mmiPolish, &TfrmHoVEd::mmiPolishClick},
      {mmiBosnian, &TfrmHoVEd::mmiBosnianClick}, {mmiRussian, &TfrmHoVEd::mmiRussianClick},
  };
  for (const auto& l : languages) {
    connect(l.item, &QAction::triggered, this, [this, handler = l.handler] {
      // The check marks follow the stored language, not the click.
      SetLanguageMarks();
      (this->*handler)();
    });
  }
  connect(mmiSetHoVDir, &QAction::triggered, this, &TfrmHoVEd::mmiSetHoVDirClick);
  connect(mmiHelpBtn, &QAction::triggered, this, &TfrmHoVEd::mmiHelpBtnClick);
  connect(mmiShowLastHint, &QAction::triggered, this, &TfrmHoVEd::mmiShowLastHintClick);
  connect(mmiAbout, &QAction::triggered, this, &TfrmHoVEd::mmiAboutClick);
  connect(btnCloseHint, &QPushButton::clicked, this, &TfrmHoVEd::btnCloseHintClick);
  connect(sePanelWidth, &QSpinBox::valueChanged, this, &TfrmHoVEd::sePanelWidthChange);
  connect(seScrollSpeed, &QSpinBox::valueChanged, this, &TfrmHoVEd::seScrollSpeedChange);
  connect(cbAutoScroll, &QCheckBox::toggled, this, &TfrmHoVEd::cbAutoScrollChange);
  connect(cbAutoCenter, &QCheckBox::toggled, this, &TfrmHoVEd::cbAutoScrollChange);
  connect(cbPanning, &QCheckBox::toggled, this, &TfrmHoVEd::cbPanningChange);
  connect(cbPlayerNumbers, &QCheckBox::toggled, this, &TfrmHoVEd::cbPlayerNumbersChange);
  connect(pcMain, &QTabWidget::currentChanged, this, &TfrmHoVEd::pcMainChange);
  connect(pcMapItems, &QTabWidget::currentChanged, this, &TfrmHoVEd::pcMapItemsChange);
}

void TfrmHoVEd::InstallMissionHost() {
  if (!host_) host_ = std::make_unique<THoVEdMissionHost>(*this);
  MissionHost = host_.get();
  // One icon per picture, shared by every node that shows it: a large
  // mission's tens of thousands of nodes show a few dozen pictures.
  auto icons = std::make_shared<QVector<QIcon>>(imTreeView.size());
  TreePictureIcon = [this, icons](int Picture) {
    if (Picture < 0 || Picture >= imTreeView.size() || Picture >= icons->size()) return QIcon();
    QIcon& icon = (*icons)[Picture];
    if (icon.isNull()) icon = QIcon(imTreeView[Picture]);
    return icon;
  };
}

void TfrmHoVEd::Display_Form(bool DeleteIni, bool NoSplashDelay) {
  const QString argument = firstArgument();
  QCoreApplication::processEvents();
  if (frmInit) frmInit->show();
  QCoreApplication::processEvents();

  // The language comes first: every window and the vocabulary follow it.
  QString code = QStringLiteral("en");
  const QString settings = SettingsFileName();
  if (QFileInfo(settings).isFile()) {
    IniFile ini(settings);
    ini.load();
    code = ini.readString(QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("en"));
    if (DeleteIni || argument == kNoSplashDeleteSettings) QFile::remove(settings);
  }

  if (DialogText == nullptr) DialogText = new THoVDialogTextObject;
  {
    // One catalogue for every window and the vocabulary, found and read once.
    const LanguageCatalogueReuse oneCatalogue;
    if (frmGetHoVDir) frmGetHoVDir->Activate_Form(code);
    if (frmInit) frmInit->Activate_Form(code);
    if (frmEditMap) frmEditMap->Activate_Form(code);
    if (frmNewFile) frmNewFile->Activate_Form(code);
    if (frmFind) frmFind->Activate_Form(code);
    if (frmReplace) frmReplace->Activate_Form(code);
    Activate_Form(code);
    DialogText->LoadLanguage(code);
  }
  // The captions were set before the vocabulary was loaded; the defence
  // line names come from the vocabulary.
  FillAIDefenceStatus();

  // The mission state exists before the map, whose cursor it shares.
  InstallMissionHost();
  delete MissionData;
  MissionData = new TMissionData;
  delete MapData;
  MapData = new TMapData(*sbMap, *imMiniMap, PictureLists::instance(), ilMapObjects.value(kCursorPicture));
  MapData->CreateViewImages();
  ownsMissionState_ = true;
  QCoreApplication::processEvents();

  const bool wait = !NoSplashDelay && !argument.startsWith(kNoSplash);
  // The splash stays up without processing events, as at any start.
  if (wait && appEnvironment().sleep) appEnvironment().sleep(kSplashWait);

  QCoreApplication::processEvents();
  if (frmInit) frmInit->show();
  show();
  if (frmInit) {
    frmInit->show();
    frmInit->raise();
  }
  tmrFirstRun->start();
}

void TfrmHoVEd::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Shown by the program, not restored by the window system.
  if (!event->spontaneous()) FormShow();
}

void TfrmHoVEd::FormShow() {
  // Once start-up has finished neither the first-run work nor the splash
  // comes back.
  if (FormReady) return;
  tmrFirstRun->start();
  if (frmInit) {
    frmInit->show();
    frmInit->raise();
    frmInit->activateWindow();
  }
}

void TfrmHoVEd::tmrFirstRunTimer() {
  tmrFirstRun->stop();
  if (FormReady) return;  // the first-run work runs once per process
  AppEnvironment& env = appEnvironment();
  if (frmInit) frmInit->show();

  GenerateImagesFromImageList();
  InitRandomJokes();
  LastJoke = -1;
  SetDisplayJoke(true);
  SetDisplayJoke(false);

  pcMain->setCurrentWidget(tsGUI);
  pcMapItems->setCurrentWidget(tsTreeView);
  pcPlacment->setCurrentWidget(tsPLVillage);

  const QTextCursor caret = SynEdit->textCursor();
  sbStatusBarScript->setPanelText(
      0, QString::number(caret.blockNumber() + 1) + QStringLiteral(": ") + QString::number(caret.positionInBlock() + 1));

  SetCurrentlyEditName(kUntitled);
  SetFCurrentlyEditPath(env.programFolder);
  SetFileHasSaved(true);
  pcMissionEditor->setCurrentWidget(tsMission);
  pcMapItemsChange();

  // The mission state used from now on, whose pictures stand on the map
  // that now exists.
  delete MissionData;
  MissionData = new TMissionData;

  pnlScrollBoxHolder->show();
  sbMapResize();
  pcMainChange();

  // The left panel's tabs wait for the first mission.
  pcMapItems->setEnabled(false);
  CurrentPaletteImage = imgVPRoad;

  // Every page is visited once, without its page-change work.
  SuppressMapItemsChange = true;
  for (QWidget* page : {tsOptions, tsPlacement, tsTreeView}) pcMapItems->setCurrentWidget(page);
  SuppressMapItemsChange = false;
  SuppressMainChange = true;
  for (QWidget* page : {tsScript, tsGUI}) pcMain->setCurrentWidget(page);
  SuppressMainChange = false;
  for (QWidget* page : {tsPLOther, tsPLUnits, tsPLVillage}) pcPlacment->setCurrentWidget(page);

  FormReady = true;

  if (QFileInfo(SettingsFileName()).isFile()) {
    LanguageCode = QStringLiteral("en");
    LoadConfig(true);
    ConfigWritable = true;
  } else if (frmGetHoVDir) {
    frmGetHoVDir->SetLang(LanguageCode);
    frmGetHoVDir->SetHovDir(proposedGameFolder());
    frmGetHoVDir->SetMessageValue(welcomemessage);
    frmGetHoVDir->gbLanguage->show();
    const int result = prompts::current().runModal(*frmGetHoVDir);
    ConfigWritable = true;
    if (result == TfrmGetHoVDir::OKResult) {
      HoVDir = frmGetHoVDir->HoVDir;
      SaveConfig();
      const QString missions = gamepath::toFilePath(HoVDir + QStringLiteral("\\data\\mission"));
      if (QFileInfo(missions).isDir()) OpenDialog.InitialDir = missions;
    } else if (result == TfrmGetHoVDir::LanguageResult) {
      LanguageCode = frmGetHoVDir->GetLang();
      TellWhenCatalogueIsMissing(LanguageCode);
      SaveConfig();
      ExitForm(10);
    } else {
      SetHoVDir(cancelledGameFolder());
    }
  }

  ConfigWritable = true;
  SaveConfig();
  sbMapResize();
  if (frmInit) frmInit->hide();

  if (!env.arguments.isEmpty()) {
    const QString argument = env.arguments.first();
    const QFileInfo file(argument);
    if (file.isFile()) {
      // The file opened is the file found: a bare name is taken from the
      // folder it was found in.
      OpenDialog.FileName = file.absoluteFilePath();
      OpenDialog.InitialDir = file.absolutePath() + QLatin1Char('/');
      TheOpenFile(true);
    } else if (!argument.startsWith(kNoSplash)) {
      prompts::error(QString(), rserrorfiledoesntexist + argument);
    }
  }
  tmrFirstRun->stop();
}

bool TfrmHoVEd::AskToSaveChanges() {
  if (FileHasSaved) return true;
  const int answer = prompts::question(QString(), CurrentlyEditName + rswanttosave,
                                       prompts::Yes | prompts::No | prompts::Cancel, prompts::Yes);
  if (answer == prompts::Yes) {
    SaveDocument();
    // Only a document that really was saved lets the caller go on.
    return FileHasSaved;
  }
  return answer == prompts::No;
}

bool TfrmHoVEd::FormCloseQuery() {
  if (!AskToSaveChanges()) return false;
  SaveConfig();
  terminateProgram(0);
  return true;
}

void TfrmHoVEd::closeEvent(QCloseEvent* event) {
  bool close = false;
  if (!RunDocumentOperation([this, &close] { close = FormCloseQuery(); })) {
    // Asked once the mission under way stands whole.
    closePending_ = true;
  }
  if (close) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmHoVEd::mmiExitClick() {
  RunDocumentOperation([this] {
    if (!AskToSaveChanges()) return;
    SaveConfig();
    ExitForm(1);
  });
}

void TfrmHoVEd::mmiEnglishClick() { ChangeLangFromMenu(QStringLiteral("en")); }
void TfrmHoVEd::mmiGermanClick() { ChangeLangFromMenu(QStringLiteral("de")); }
void TfrmHoVEd::mmiDutchClick() { ChangeLangFromMenu(QStringLiteral("nl")); }
void TfrmHoVEd::mmiPolishClick() { ChangeLangFromMenu(QStringLiteral("pl")); }
void TfrmHoVEd::mmiBosnianClick() { ChangeLangFromMenu(QStringLiteral("bs")); }
void TfrmHoVEd::mmiRussianClick() { ChangeLangFromMenu(QStringLiteral("ru")); }

void TfrmHoVEd::ChangeLangFromMenu(const QString& Code) {
  // Its question may save the document.
  if (DocumentOperationUnderWay()) return;
  const TDocumentOperation operation(*this);
  TellWhenCatalogueIsMissing(Code);
  if (prompts::question(QString(), rschangelang, prompts::Yes | prompts::No, prompts::Yes) != prompts::Yes) return;
  SetLanguageCode(Code);
  // Cancel keeps the program running; the language stored takes effect at
  // the next start.
  if (!AskToSaveChanges()) return;
  SaveConfig();
  ExitForm(4);
}

void TfrmHoVEd::ExitForm(int Mode) {
  if (Mode != 4 && Mode != 10) {
    terminateProgram(0);
    return;
  }
  LoadConfig(false);
  if (frmInit) frmInit->RestartDeletesSettings = Mode == 10;
  hide();
  if (frmInit) frmInit->tmrRebootMainForm->start();
}

void TfrmHoVEd::mmiHelpBtnClick() {
  const AppEnvironment& env = appEnvironment();
  const QString file = env.programFolder + HelpFileTitle;
  if (!QFileInfo(file).isFile()) {
    prompts::error(QString(), rserror + HelpFileTitle + rshelpnotfound);
    return;
  }
  if (!env.helpViewer.isEmpty()) {
    if (env.startDetached) env.startDetached(env.helpViewer, {QDir::toNativeSeparators(file)});
  } else if (env.openUrl) {
    env.openUrl(QUrl::fromLocalFile(file));
  }
}

void TfrmHoVEd::mmiAboutClick() {
  prompts::information(rsmenuabout, rsapptitle + QLatin1Char('\n') + rsversion + QLatin1Char(' ') +
                                        QString::fromLatin1(ProgramVersion) +
                                        QStringLiteral("\n\nWritten by the Hollowvale editor team, 2024.\n"
                                                       "https://hollowvale.example/editor - editor@hollowvale.example"));
}
