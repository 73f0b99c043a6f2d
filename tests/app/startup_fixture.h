#pragma once
// Start-up driven headless: a program folder and a current folder of their
// own, the three windows the program makes at start, scripted prompts, and
// an environment that records what the program would sleep, start, open
// and end instead of doing it. Every global goes back as it was.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "app/appenvironment.h"
#include "app/uEditMapFile.h"
#include "app/ufind.h"
#include "app/uinit.h"
#include "app/umain.h"
#include "app/unewfile.h"
#include "app/ureplace.h"
#include "app/usethovdir.h"
#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/scriptedprompts.h"
#include "platform/screencursor.h"
#include "support/catalogue_fixture.h"

namespace startup {

// The bytes of the settings file with every default and the given game
// folder, language and recent files.
inline QByteArray SettingsBytes(const QByteArray& hovDir = "C:\\", const QByteArray& language = "en",
                                const QByteArray& recent = "", const QByteArray& mapTab =
                                    "LeftPanelWidth=200\r\nScrollSpeed=12\r\nAutoScroll=0\r\nAutoCenter=0\r\nPanning=1\r\n",
                                const QByteArray& playerNumbers = "1") {
  return "[Main]\r\nHoVDir=" + hovDir + "\r\nLanguage=" + language + "\r\n\r\n[RecentFiles]\r\nOne=" + recent +
         "\r\nTwo=" + recent + "\r\nThree=" + recent + "\r\nFour=" + recent + "\r\n\r\n[MapTab]\r\n" + mapTab +
         "\r\n[Display]\r\nPlayerNumbers=" + playerNumbers + "\r\n\r\n";
}

class Fixture {
 public:
  explicit Fixture(const QStringList& arguments = {}, const QString& programFolderName = QStringLiteral("program"))
      : previousEnvironment_(appEnvironment()),
        previousHome_(qgetenv("HOME")),
        previousFolder_(QDir::currentPath()),
        previousDialogText_(DialogText),
        previousHost_(MissionHost) {
    QDir root(root_.path());
    root.mkpath(programFolderName);
    root.mkpath(QStringLiteral("current/lang"));
    // A home folder of its own: the first start proposes it off Windows.
    root.mkpath(QStringLiteral("home"));
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    programFolder = root.filePath(programFolderName) + QLatin1Char('/');
    currentFolder = root.filePath(QStringLiteral("current")) + QLatin1Char('/');
    QDir::setCurrent(currentFolder);

    AppEnvironment env;
    env.programFile = programFolder + QStringLiteral("hovedit");
    env.programFolder = programFolder;
    env.configFolder = root.filePath(QStringLiteral("config"));
    env.arguments = arguments;
    env.sleep = [this](int ms) { sleeps.append(ms); };
    env.startDetached = [this](const QString& program, const QStringList& args) {
      started.append({program, args});
      return true;
    };
    env.openUrl = [this](const QUrl& url) {
      opened.append(url);
      return true;
    };
    env.terminate = [this](int code) { terminated.append(code); };
    appEnvironment() = env;

    DialogText = nullptr;
    MissionData = nullptr;
    MapData = nullptr;
    window = std::make_unique<TfrmHoVEd>();
    dialog = std::make_unique<TfrmGetHoVDir>();
    splash = std::make_unique<TfrmInit>();
    frmHoVEd = window.get();
    frmGetHoVDir = dialog.get();
    frmInit = splash.get();
    // The map-file window
    mapDialog = std::make_unique<TfrmEditMap>();
    frmEditMap = mapDialog.get();
    // The new-mission, find and replace windows
    newFileDialog = std::make_unique<TfrmNewFile>();
    frmNewFile = newFileDialog.get();
    findDialog = std::make_unique<TfrmFind>();
    frmFind = findDialog.get();
    replaceDialog = std::make_unique<TfrmReplace>();
    frmReplace = replaceDialog.get();
  }

  ~Fixture() {
    replaceDialog.reset();
    frmReplace = nullptr;
    findDialog.reset();
    frmFind = nullptr;
    newFileDialog.reset();
    frmNewFile = nullptr;
    mapDialog.reset();
    frmEditMap = nullptr;
    splash.reset();
    dialog.reset();
    window.reset();
    frmInit = nullptr;
    frmGetHoVDir = nullptr;
    frmHoVEd = nullptr;
    delete DialogText;
    DialogText = previousDialogText_;
    MissionHost = previousHost_;
    appEnvironment() = previousEnvironment_;
    QDir::setCurrent(previousFolder_);
    qputenv("HOME", previousHome_);
    ustrings::resetToEnglish();
    codepage::resetToLatin1();
    screencursor::set(Qt::ArrowCursor);
  }

  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  QString settingsPath() const { return programFolder + QStringLiteral("hovedit.ini"); }
  bool writeFile(const QString& path, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
  void writeSettings(const QByteArray& bytes) const { writeFile(settingsPath(), bytes); }
  // A mission file in the game's encoded form.
  bool writeEncoded(const QString& path, QByteArray script) const {
    for (char& c : script) c = char(c ^ char(0xA7));
    return writeFile(path, script);
  }
  QByteArray readFile(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QByteArray settings() const { return readFile(settingsPath()); }
  // A catalogue in the current folder's "lang" folder.
  void writeCatalogue(const QString& code, const fixture::MoEntries& entries) const {
    writeFile(currentFolder + QStringLiteral("lang/hovedit.") + code + QStringLiteral(".mo"),
              fixture::buildMo(entries, false, "Content-Type: text/plain; charset=UTF-8\n"));
  }

  // Start-up as the program runs it: Display_Form, then the first-run work
  // that the timer would run once the event loop turns.
  void start(bool DeleteIni = false, bool NoSplashDelay = false) {
    window->Display_Form(DeleteIni, NoSplashDelay);
    window->tmrFirstRunTimer();
  }

  // Answers the first-run dialog (or the Options dialog) once.
  void answerDialog(std::function<int(TfrmGetHoVDir&)> f) {
    script.onModal([f = std::move(f)](QDialog& d) { return f(static_cast<TfrmGetHoVDir&>(d)); });
  }

  QString programFolder;
  QString currentFolder;
  prompts::ScriptedPrompts script;
  QList<int> sleeps;
  QList<QPair<QString, QStringList>> started;
  QList<QUrl> opened;
  QList<int> terminated;
  std::unique_ptr<TfrmHoVEd> window;
  std::unique_ptr<TfrmGetHoVDir> dialog;
  std::unique_ptr<TfrmInit> splash;
  std::unique_ptr<TfrmEditMap> mapDialog;
  std::unique_ptr<TfrmNewFile> newFileDialog;
  std::unique_ptr<TfrmFind> findDialog;
  std::unique_ptr<TfrmReplace> replaceDialog;

 private:
  QTemporaryDir root_;
  AppEnvironment previousEnvironment_;
  QByteArray previousHome_;
  QString previousFolder_;
  THoVDialogTextObject* previousDialogText_;
  TMissionHost* previousHost_;
};

}  // namespace startup
