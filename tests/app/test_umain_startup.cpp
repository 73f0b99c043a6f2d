/*
 * Tests the main window's start-up and exit: Display_Form with its 100 ms first-run timer, the
 * three answers to the first-run dialog, and how the first command-line argument sets the wait,
 * the kept settings and error messages. They also cover language changes that restart the program
 * through the splash's tmrRebootMainForm, unsaved-changes questions on leaving, help and about,
 * and catalogues applied to the other windows. The Fixture records sleeps, started processes,
 * terminate codes, opened URLs and scripted prompts, which the tests read instead of real side
 * effects. Prompt answers must be queued with script.answer before the action that raises them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "app/startup_fixture.h"
#include "app/umain_synedit.h"
#include "platform/panelstatusbar.h"

using startup::Fixture;
using startup::SettingsBytes;

namespace {

// The trailing blank is part of the title.
const QString kTitleUntitled = QStringLiteral("Hollowvale Mission Editor [Untitled] ");

// The mission-state pictures (selection marker, placement preview) on the map.
int mapPictureCount(const TfrmHoVEd& w) {
  int n = 0;
  // Only TMapImage items are counted; other scene items are ignored.
  for (QGraphicsItem* item : w.sbMapScene->items()) n += dynamic_cast<TMapImage*>(item) != nullptr;
  return n;
}

int modalCount(const Fixture& f) {
  int n = 0;
  // Only modal records count, so plain messages do not inflate the number of first-run dialogs.
  for (const auto& r : f.script.records()) n += r.kind == prompts::ScriptedPrompts::Record::Modal;
  return n;
}

}  // namespace

TEST(StartUp, AFirstStartEndsReadyWithTheUntitledDocumentAndTheSettingsWritten) {
  Fixture f;
  QString welcome, folder, language;
  bool languageShown = false;
  f.answerDialog([&](TfrmGetHoVDir& d) {
    welcome = d.lblWelcome->text();
    folder = d.edtHoVDir->text();
    language = d.GetLang();
    languageShown = d.gbLanguage->isVisibleTo(&d);
    return TfrmGetHoVDir::CancelResult;
  });
  TfrmHoVEd& w = *f.window;
  // Start-up is driven by hand instead of f.start(), so the state between the window showing and
  // the timer firing can be checked; both false keep the wait and the settings file.
  w.Display_Form(false, false);
  // Before the first-run work: the window shows, the splash stays in front,
  // the timer is armed and nothing is written.
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(f.splash->isVisible());
  EXPECT_TRUE(w.tmrFirstRun->isActive());
  EXPECT_EQ(w.tmrFirstRun->interval(), 100);
  EXPECT_FALSE(w.FormReady);
  EXPECT_FALSE(QFile::exists(f.settingsPath()));
  ASSERT_NE(MissionData, nullptr);
  ASSERT_NE(MapData, nullptr);
  EXPECT_EQ(mapPictureCount(w), 2);
  // The 3000 ms splash wait is recorded, not really slept.
  EXPECT_EQ(f.sleeps, QList<int>{3000});

  // Calling the timer slot directly runs the first-run work at once: the timer stops, FormReady
  // and ConfigWritable become true and the splash hides.
  w.tmrFirstRunTimer();
  EXPECT_FALSE(w.tmrFirstRun->isActive());
  EXPECT_TRUE(w.FormReady);
  EXPECT_TRUE(w.ConfigWritable);
  // The provisional mission state gave way to the one used from now on.
  EXPECT_NE(MissionData, nullptr);
  EXPECT_EQ(mapPictureCount(w), 2);
  EXPECT_EQ(MissionHost != nullptr && MissionHost->TreeView() == w.TreeView, true);
  EXPECT_FALSE(f.splash->isVisible());

  // The first-run dialog as the first start shows it.
  EXPECT_EQ(modalCount(f), 1);
  EXPECT_EQ(welcome, QStringLiteral("Welcome to Tamsel's Hollowvale Mission Editor!"));
  // Off Windows the game's own folder cannot exist: the home folder is proposed.
  EXPECT_EQ(folder, QDir::homePath());
  EXPECT_EQ(language, QStringLiteral("en"));
  EXPECT_TRUE(languageShown);

  // Pages, tabs and the document.
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
  EXPECT_EQ(w.pcMapItems->currentWidget(), w.tsTreeView);
  EXPECT_EQ(w.pcPlacment->currentWidget(), w.tsPLVillage);
  EXPECT_EQ(w.pcMissionEditor->currentWidget(), w.tsMission);
  EXPECT_FALSE(w.pcMapItems->isEnabled());
  EXPECT_TRUE(w.pnlScrollBoxHolder->isVisibleTo(&w));
  EXPECT_EQ(w.PreviousMainPage, w.tsGUI);
  EXPECT_FALSE(w.mmiEdit->menuAction()->isEnabled());
  EXPECT_TRUE(w.mmiCopy->shortcut().isEmpty());
  EXPECT_TRUE(w.mmiFind->shortcut().isEmpty());
  EXPECT_EQ(w.CurrentPaletteImage, w.imgVPRoad);
  EXPECT_EQ(w.windowTitle(), kTitleUntitled);
  EXPECT_TRUE(w.FileHasSaved);
  EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("Untitled"));
  // An untitled document lives in the program folder, and status panel 4 shows that full path.
  EXPECT_EQ(w.CurrentlyEditPath, f.programFolder);
  EXPECT_EQ(w.stbGUI->panelText(4), f.programFolder + QStringLiteral("Untitled"));
  EXPECT_EQ(w.sbStatusBarScript->panelText(0), QStringLiteral("1: 1"));
  EXPECT_EQ(w.sbStatusBarScript->panelText(1), QString());
  EXPECT_FALSE(w.GetDisplayJoke());
  // LastJoke is already set within 1..25 even though the joke display is off.
  EXPECT_GE(w.LastJoke, 1);
  EXPECT_LE(w.LastJoke, 25);
  EXPECT_NE(w.MapObjectImage(309), nullptr);
  EXPECT_NE(w.TreeImage(80), nullptr);

  // Cancel: the home folder, no Windows path, and the settings file with it.
  EXPECT_EQ(w.HoVDir, QDir::homePath());
  EXPECT_EQ(f.settings(), SettingsBytes(QDir::homePath().toUtf8(), "en", ""));
  EXPECT_TRUE(f.script.messages().isEmpty());
  // The first-run work does not run twice.
  w.tmrFirstRunTimer();
  EXPECT_EQ(modalCount(f), 1);
}

TEST(StartUp, TheAIDefenceListShowsTheVocabularysNamesOnAStartWithoutSettings) {
  // --NoSplashF skips the wait but discards the stored settings after their language is read, so
  // the first-run dialog still comes up.
  Fixture f({QStringLiteral("--NoSplashF")});
  f.writeSettings(SettingsBytes("D:\\HoV", "de", " "));
  f.writeCatalogue(QStringLiteral("de"), {{"Front Line", "Vorderste Linie"},
                                          {"Back Line", "Hintere Linie"},
                                          {"Browse", "Durchsuchen"},
                                          {"Version", "Fassung"}});
  QString language;
  f.answerDialog([&](TfrmGetHoVDir& d) {
    language = d.GetLang();
    return TfrmGetHoVDir::CancelResult;
  });
  f.start();
  // The German catalogue was applied, the file deleted after its language
  // was read, and the first-run dialog came up in German.
  EXPECT_EQ(modalCount(f), 1);
  EXPECT_EQ(language, QStringLiteral("de"));
  EXPECT_EQ(f.dialog->btnBrowse->text(), QStringLiteral("Durchsuchen"));
  // The version label joins the translated "Version" with the number.
  EXPECT_EQ(f.splash->lblVersion->text(), QStringLiteral("Fassung 0.9"));
  TfrmHoVEd& w = *f.window;
  // Checking DialogText shows that the vocabulary itself was translated, not just the combo box
  // filled from it.
  EXPECT_EQ(DialogText->AILineNames[halBack], QStringLiteral("Hintere Linie"));
  EXPECT_EQ(w.cbAIDefenceStatus->itemText(0), QStringLiteral("Vorderste Linie"));
  EXPECT_EQ(w.cbAIDefenceStatus->itemText(1), QStringLiteral("Hintere Linie"));
  EXPECT_EQ(w.cbAIDefenceStatus->currentIndex(), 0);
  EXPECT_TRUE(f.sleeps.isEmpty());
  // The file written after the dialog keeps the language in force.
  EXPECT_EQ(f.settings(), SettingsBytes(QDir::homePath().toUtf8(), "de", ""));
}

TEST(StartUp, TheFirstCommandLineArgumentDecidesTheWaitAndTheMessage) {
  // Only the first argument matters. --NoSplashAgain behaves like --NoSplash, --NoSplashF also
  // drops the settings, and the lower-case --nosplash is taken as a missing file name.
  const struct {
    const char* name;
    QString argument;  // "<file>" stands for an existing mission file
    bool settingsKept;
    bool waits;
    QString message;
  } cases[] = {
      {"none", QString(), true, true, QString()},
      {"an existing file", QStringLiteral("<file>"), true, true, QString()},
      {"--NoSplash and more", QStringLiteral("--NoSplashAgain"), true, false, QString()},
      {"--NoSplash", QStringLiteral("--NoSplash"), true, false, QString()},
      {"--NoSplashF", QStringLiteral("--NoSplashF"), false, false, QString()},
      {"anything else", QStringLiteral("no-such.dat"), true, true,
       QStringLiteral("Error: File does not exist: no-such.dat")},
      {"lower case option", QStringLiteral("--nosplash"), true, true,
       QStringLiteral("Error: File does not exist: --nosplash")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString mission;
    // Each case gets a fresh fixture, destroyed at the end of its iteration.
    auto holder = std::make_unique<Fixture>(c.argument.isEmpty() ? QStringList() : QStringList{c.argument});
    Fixture* f = holder.get();
    if (c.argument == QLatin1String("<file>")) {
      // A mission in a folder whose name has a blank.
      mission = f->programFolder + QStringLiteral("my missions/vale.dat");
      f->writeEncoded(mission, "!SET_MAP \"x.map\"");
      appEnvironment().arguments = QStringList{mission};
    }
    f->writeSettings(SettingsBytes("D:\\HoV", "en", " "));
    f->answerDialog([](TfrmGetHoVDir&) { return TfrmGetHoVDir::CancelResult; });
    f->start();
    // Only the --NoSplash family skips the 3000 ms wait.
    EXPECT_EQ(f->sleeps, c.waits ? QList<int>{3000} : QList<int>{});
    EXPECT_EQ(f->script.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // Kept settings mean no first-run dialog; only --NoSplashF leads to one.
    EXPECT_EQ(modalCount(*f), c.settingsKept ? 0 : 1);
    EXPECT_EQ(f->window->HoVDir, c.settingsKept ? QStringLiteral("D:\\HoV") : QDir::homePath());
    // FileName stays empty unless a mission was opened; InitialDir then becomes its folder with a
    // trailing slash, blank and all.
    EXPECT_EQ(f->window->OpenDialog.FileName, mission);
    if (!mission.isEmpty()) {
      EXPECT_EQ(f->window->OpenDialog.InitialDir, f->programFolder + QStringLiteral("my missions/"));
    }
  }
}

TEST(StartUp, ABareFileNameOpensTheFileFoundNotOneInTheProgramFolder) {
  // A bare name is looked up in the current folder, not the program folder.
  Fixture f({QStringLiteral("here.dat")});
  f.writeEncoded(f.currentFolder + QStringLiteral("here.dat"), "!SET_MAP \"m.map\"\r\n");
  f.writeSettings(SettingsBytes());
  f.start();
  EXPECT_TRUE(f.script.messages().isEmpty());
  EXPECT_EQ(f.window->OpenDialog.FileName, f.currentFolder + QStringLiteral("here.dat"));
  EXPECT_EQ(f.window->OpenDialog.InitialDir, f.currentFolder);
}

TEST(StartUp, DisplayFormCanSkipTheWaitAndDeleteTheSettings) {
  Fixture f;
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  // true, true skips the wait and removes the settings file.
  f.window->Display_Form(true, true);
  EXPECT_TRUE(f.sleeps.isEmpty());
  EXPECT_FALSE(QFile::exists(f.settingsPath()));
}

TEST(StartUp, TheFirstRunDialogsThreeAnswers) {
  // OK with an existing game folder that has a missions folder.
  {
    Fixture f;
    const QString game = f.programFolder + QStringLiteral("Game");
    QDir().mkpath(game + QStringLiteral("/data/mission"));
    f.answerDialog([&](TfrmGetHoVDir& d) {
      // OK is enabled for the proposed home folder and stays enabled for the game folder typed
      // next.
      EXPECT_TRUE(d.btnOK->isEnabled());  // the home folder proposed exists
      d.edtHoVDir->setText(game);
      EXPECT_TRUE(d.btnOK->isEnabled());
      d.btnOK->click();
      return d.result();
    });
    f.start();
    EXPECT_EQ(f.window->HoVDir, game);
    // OK on a folder holding data/mission also points the open dialog there.
    EXPECT_EQ(f.window->OpenDialog.InitialDir, game + QStringLiteral("/data/mission"));
    EXPECT_EQ(f.settings(), SettingsBytes(game.toLatin1(), "en", ""));
    // OK causes no restart.
    EXPECT_TRUE(f.started.isEmpty());
  }
  // Cancel.
  {
    Fixture f;
    f.answerDialog([](TfrmGetHoVDir& d) {
      d.btnCancel->click();
      return d.result();
    });
    f.start();
    EXPECT_EQ(f.window->HoVDir, QDir::homePath());
    EXPECT_EQ(f.settings(), SettingsBytes(QDir::homePath().toUtf8(), "en", ""));
    EXPECT_TRUE(f.window->isVisible());
  }
  // A language chosen: stored, and the program restarts with "--NoSplashF".
  {
    Fixture f;
    f.answerDialog([](TfrmGetHoVDir& d) {
      // Choosing a language radio button is the whole answer: the language is stored, the window
      // hides and the reboot timer is armed.
      d.rbPolish->click();
      return d.result();
    });
    f.start();
    EXPECT_EQ(f.window->LanguageCode, QStringLiteral("pl"));
    EXPECT_TRUE(f.settings().contains("Language=pl\r\n"));
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_TRUE(f.splash->tmrRebootMainForm->isActive());
    EXPECT_TRUE(f.started.isEmpty());
    // Firing the timer by hand starts the program's own executable with --NoSplashF and terminates
    // with code 0.
    f.splash->tmrRebootMainFormTimer();
    EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
    ASSERT_EQ(f.started.size(), 1);
    EXPECT_EQ(f.started[0].first, f.programFolder + QStringLiteral("hovedit"));
    EXPECT_EQ(f.started[0].second, QStringList{QStringLiteral("--NoSplashF")});
    EXPECT_EQ(f.terminated, QList<int>{0});
  }
}

TEST(StartUp, TheMenusLanguageChangeRestartsWithPathAndArgumentApart) {
  // The program folder name contains a blank.
  Fixture f({}, QStringLiteral("Program Files/Hollowvale Editor"));
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  f.start();
  TfrmHoVEd& w = *f.window;
  f.writeCatalogue(QStringLiteral("nl"), {{"Browse", "Bladeren"}});
  // The document is saved, so only the restart question is asked.
  f.script.answer(prompts::Yes);  // restart now? The document is saved.
  w.mmiDutch->trigger();
  EXPECT_EQ(f.script.messages(), QStringList{rschangelang});
  EXPECT_TRUE(f.settings().contains("Language=nl\r\n"));
  EXPECT_TRUE(w.mmiDutch->isChecked());
  EXPECT_FALSE(w.isVisible());
  // A restart from the menu keeps the settings, so its argument is --NoSplash, not --NoSplashF.
  EXPECT_FALSE(f.splash->RestartDeletesSettings);
  ASSERT_TRUE(f.splash->tmrRebootMainForm->isActive());
  f.splash->tmrRebootMainFormTimer();
  ASSERT_EQ(f.started.size(), 1);
  EXPECT_EQ(f.started[0].first, f.programFolder + QStringLiteral("hovedit"));
  // Path and argument are passed apart, so the blank in the path needs no quoting.
  EXPECT_TRUE(f.started[0].first.contains(QLatin1Char(' ')));
  EXPECT_EQ(f.started[0].second, QStringList{QStringLiteral("--NoSplash")});
  EXPECT_EQ(f.terminated, QList<int>{0});
}

TEST(StartUp, ALanguageWithoutItsCatalogueSaysThatEnglishStays) {
  // Both ways of choosing German, each with and without its catalogue.
  for (const bool fromMenu : {true, false}) {
    for (const bool present : {false, true}) {
      SCOPED_TRACE(std::string(fromMenu ? "menu" : "first-run dialog") + (present ? ", catalogue" : ", none"));
      Fixture f;
      if (present) f.writeCatalogue(QStringLiteral("de"), {{"Browse", "Durchsuchen"}});
      if (fromMenu) {
        f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
        f.start();
        f.script.answer(prompts::Yes);  // restart now?
        f.window->mmiGerman->trigger();
      } else {
        f.answerDialog([](TfrmGetHoVDir& d) {
          d.rbGerman->click();
          return d.result();
        });
        f.start();
      }
      const QString notice = rscataloguemissing.arg(QDir::toNativeSeparators(CataloguePath(QStringLiteral("de"))));
      // This relies on native separators being forward slashes on the test platform.
      EXPECT_TRUE(notice.contains(QStringLiteral("lang/hovedit.de.mo")));
      // The notice appears exactly when the catalogue is missing; on failure, the joined messages
      // are printed.
      EXPECT_EQ(f.script.messages().contains(notice), !present) << f.script.messages().join(QLatin1Char('|')).toStdString();
      // Told or not, the choice is stored and the restart goes ahead.
      EXPECT_TRUE(f.settings().contains("Language=de\r\n"));
      EXPECT_TRUE(f.splash->tmrRebootMainForm->isActive());
    }
  }
}

TEST(StartUp, LeavingTheProgramAsksAboutUnsavedChanges) {
  const struct {
    const char* name;
    bool saved;
    int answer;  // to the unsaved-changes question
    bool ends;
  } cases[] = {
      {"saved document", true, prompts::NoButton, true},
      {"No", false, prompts::No, true},
      {"Cancel", false, prompts::Cancel, false},
      // Yes on the untitled document without a mission saves nothing, and
      // says so: the program stays open.
      {"Yes without a successful save", false, prompts::Yes, false},
  };
  for (const bool fromMenu : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromMenu ? " (Exit)" : " (window closed)"));
      Fixture f;
      f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
      f.start();
      TfrmHoVEd& w = *f.window;
      w.SetFileHasSaved(c.saved);
      // The file is removed after start, so its reappearance shows that the exit path wrote it,
      // and only when the program ends.
      QFile::remove(f.settingsPath());
      if (c.answer != prompts::NoButton) f.script.answer(c.answer);
      bool closed = false;
      if (fromMenu) {
        w.mmiExit->trigger();
      } else {
        // close() returns whether the window accepted being closed.
        closed = w.close();
      }
      QStringList messages;
      if (!c.saved) messages << QStringLiteral("Untitled has not been saved. Do you want to save it now?");
      if (c.answer == prompts::Yes) messages << QStringLiteral("There is no mission to save.");
      EXPECT_EQ(f.script.messages(), messages);
      // Ending is observed as a recorded terminate with code 0.
      EXPECT_EQ(f.terminated, c.ends ? QList<int>{0} : QList<int>{});
      EXPECT_EQ(QFile::exists(f.settingsPath()), c.ends);
      if (!fromMenu) {
        EXPECT_EQ(closed, c.ends);
      }
    }
  }
}

TEST(StartUp, HelpStartsTheViewerWithTheHelpFilesPath) {
  Fixture f({}, QStringLiteral("Hollowvale Editor"));
  TfrmHoVEd& w = *f.window;
  const QString help = f.programFolder + QStringLiteral("hovedit.chm");

  // Without the help file: one error message and nothing started or opened.
  w.mmiHelpBtn->trigger();
  EXPECT_EQ(f.script.messages(),
            QStringList{QStringLiteral("Error: hovedit.chm Help file not found. Reinstalling may fix this.")});
  EXPECT_TRUE(f.started.isEmpty());
  EXPECT_TRUE(f.opened.isEmpty());

  ASSERT_TRUE(f.writeFile(help, "help"));
  // With a viewer named, it is started with the help path in native separators.
  appEnvironment().helpViewer = QStringLiteral("hh.exe");
  w.mmiHelpBtn->trigger();
  ASSERT_EQ(f.started.size(), 1);
  EXPECT_EQ(f.started[0].first, QStringLiteral("hh.exe"));
  EXPECT_EQ(f.started[0].second, QStringList{QDir::toNativeSeparators(help)});

  // With no viewer, the file is opened as a local URL, and no new message is added.
  appEnvironment().helpViewer.clear();
  w.mmiHelpBtn->trigger();
  EXPECT_EQ(f.opened, QList<QUrl>{QUrl::fromLocalFile(help)});
  EXPECT_EQ(f.script.messages().size(), 1);
}

TEST(StartUp, AboutNamesTheProgramAndItsVersion) {
  Fixture f;
  f.window->mmiAbout->trigger();
  // About produces exactly one prompt record.
  ASSERT_EQ(f.script.records().size(), 1);
  const prompts::Message& m = f.script.records()[0].message;
  EXPECT_EQ(m.title, QStringLiteral("About"));
  EXPECT_TRUE(m.text.startsWith(QStringLiteral("Hollowvale Mission Editor\nVersion 0.9\n")));
}

TEST(StartUp, TheMapFileWindowTakesTheStoredLanguage) {
  // --NoSplash keeps the stored settings, so "de" is applied to the map-file window at start.
  Fixture f({QStringLiteral("--NoSplash")});
  f.writeSettings(SettingsBytes("D:\\HoV", "de", " "));
  f.writeCatalogue(QStringLiteral("de"), {{"Edit Map File", "Kartendatei bearbeiten"}, {"Browse", "Durchsuchen"}});
  f.start();
  EXPECT_EQ(f.mapDialog->windowTitle(), QStringLiteral("Kartendatei bearbeiten"));
  EXPECT_EQ(f.mapDialog->btnBrowse->text(), QStringLiteral("Durchsuchen"));
}

TEST(StartUp, TheNewMissionFindAndReplaceWindowsTakeTheStoredLanguage) {
  Fixture f({QStringLiteral("--NoSplash")});
  f.writeSettings(SettingsBytes("D:\\HoV", "de", " "));
  f.writeCatalogue(QStringLiteral("de"), {{"Create New File", "Neue Datei erstellen"},
                                          {"Multiplayer", "Mehrspieler"},
                                          {"Find", "Suchen"},
                                          {"Replace", "Ersetzen"},
                                          {"Match Case", "Gross/klein"}});
  f.start();
  EXPECT_EQ(f.newFileDialog->windowTitle(), QStringLiteral("Neue Datei erstellen"));
  // hovmMultiplayer indexes the mission-type combo box.
  EXPECT_EQ(f.newFileDialog->cbMissionType->itemText(hovmMultiplayer), QStringLiteral("Mehrspieler"));
  EXPECT_EQ(f.findDialog->windowTitle(), QStringLiteral("Suchen"));
  EXPECT_EQ(f.findDialog->btnFind->text(), QStringLiteral("Suchen"));
  EXPECT_EQ(f.replaceDialog->windowTitle(), QStringLiteral("Ersetzen"));
  EXPECT_EQ(f.replaceDialog->cbMatchCase->text(), QStringLiteral("Gross/klein"));
}
