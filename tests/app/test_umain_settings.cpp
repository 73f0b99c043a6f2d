/*
 * Tests the main window's settings file: the defaults written at a first start, an immediate
 * rewrite after each option change, silence before start-up has finished, and lenient reading of
 * hand-written files that are then rewritten in a fixed order. They also cover clamping of the
 * panel width, a failed write, falling back to the configuration folder, the language marks and
 * the game-folder dialog. Each test builds a Fixture, optionally seeds the file with
 * writeSettings, then starts the window. The checks compare exact CRLF bytes against SettingsBytes
 * or look for single key lines. Only changes made after start (or startCancelled) are written.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <sys/resource.h>

#include "app/startup_fixture.h"

using startup::Fixture;
using startup::SettingsBytes;

namespace {

// A first start whose first-run dialog is answered with Cancel.
void startCancelled(Fixture& f) {
  // The callback answers the modal first-run dialog in place of a user; CancelResult keeps the
  // home folder and "en", so the file written afterwards equals SettingsBytes(homePath, "en", "").
  f.answerDialog([](TfrmGetHoVDir&) { return TfrmGetHoVDir::CancelResult; });
  f.start();
}

}  // namespace

// With no settings file, start shows the first-run dialog. After Cancel, the recent files are
// written as empty strings, not the single blank a loaded file gives them.
TEST(Settings, FirstStartWritesEveryDefault) {
  Fixture f;
  startCancelled(f);
  // The recent files were never set, so they are written empty.
  EXPECT_EQ(f.settings(), SettingsBytes(QDir::homePath().toUtf8(), "en", ""));
}

// Each entry pairs one change with the exact CRLF-terminated line that must be in the file
// straight after it, so a change saved only later fails under its own trace.
TEST(Settings, EveryOptionChangeRewritesTheFileAtOnce) {
  Fixture f;
  startCancelled(f);
  TfrmHoVEd& w = *f.window;
  const struct {
    const char* change;
    std::function<void()> act;
    QByteArray line;
  } changes[] = {
      {"auto scroll on", [&] { w.cbAutoScroll->setChecked(true); }, "AutoScroll=1\r\n"},
      {"auto centre on", [&] { w.cbAutoCenter->setChecked(true); }, "AutoCenter=1\r\n"},
      {"panning off", [&] { w.cbPanning->setChecked(false); }, "Panning=0\r\n"},
      {"player numbers off", [&] { w.cbPlayerNumbers->setChecked(false); }, "PlayerNumbers=0\r\n"},
      {"panel width", [&] { w.sePanelWidth->setValue(350); }, "LeftPanelWidth=350\r\n"},
      {"scroll speed", [&] { w.seScrollSpeed->setValue(30); }, "ScrollSpeed=30\r\n"},
      {"recent file", [&] { w.SetRecentFile(1, QStringLiteral("C:\\m\\a.dat"), false); }, "Two=C:\\m\\a.dat\r\n"},
      {"game folder", [&] { w.SetHoVDir(QStringLiteral("D:\\HoV")); }, "HoVDir=D:\\HoV\r\n"},
      {"language", [&] { w.SetLanguageCode(QStringLiteral("nl")); }, "Language=nl\r\n"},
  };
  // Changes accumulate in table order; each step checks only its own line, and the full comparison
  // below proves no earlier line was lost.
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    c.act();
    EXPECT_TRUE(f.settings().contains(c.line));
  }
  // The spin box value must also resize the left panel, not only be stored.
  EXPECT_EQ(w.pnlLeftTab->width(), 350);
  // Key order is fixed by section, not by change order: HoVDir and Language were set last yet come
  // first. SetRecentFile(1, …) fills the second slot, "Two", and the other three stay empty.
  EXPECT_EQ(f.settings(),
            "[Main]\r\nHoVDir=D:\\HoV\r\nLanguage=nl\r\n\r\n"
            "[RecentFiles]\r\nOne=\r\nTwo=C:\\m\\a.dat\r\nThree=\r\nFour=\r\n\r\n"
            "[MapTab]\r\nLeftPanelWidth=350\r\nScrollSpeed=30\r\nAutoScroll=1\r\nAutoCenter=1\r\nPanning=0\r\n\r\n"
            "[Display]\r\nPlayerNumbers=0\r\n\r\n");
  // A recent-file change asked not to save leaves the file alone.
  const QByteArray before = f.settings();
  // With the last argument true, the menu text updates but the file bytes stay identical.
  w.SetRecentFile(0, QStringLiteral("x.dat"), true);
  EXPECT_EQ(f.settings(), before);
  EXPECT_EQ(w.mmiRecentFileOne->text(), QStringLiteral("x.dat"));
}

// The fixture is never started, so these widget changes and setters must create no file and raise
// no prompt of any kind.
TEST(Settings, NothingIsWrittenBeforeStartUpHasFinished) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.cbAutoScroll->setChecked(true);
  w.sePanelWidth->setValue(300);
  w.SetHoVDir(QStringLiteral("D:\\"));
  w.SetLanguageCode(QStringLiteral("de"));
  w.SetRecentFile(0, QStringLiteral("a.dat"), false);
  EXPECT_FALSE(QFile::exists(f.settingsPath()));
  EXPECT_TRUE(f.script.records().isEmpty());
}

// A file holding only HoVDir still yields every other value: "en", one blank per recent file,
// width 200, speed 12, auto scroll and auto centre off, panning and player numbers on.
TEST(Settings, MissingSectionsAndKeysReadAsTheirDefaults) {
  Fixture f;
  f.writeSettings("[Main]\r\nHoVDir=D:\\Games\\HoV\r\n");
  f.start();
  TfrmHoVEd& w = *f.window;
  EXPECT_EQ(w.HoVDir, QStringLiteral("D:\\Games\\HoV"));
  EXPECT_EQ(w.LanguageCode, QStringLiteral("en"));
  // GetRecentFile is indexed 0 to 3, matching the four menu items checked next.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.GetRecentFile(i), QStringLiteral(" ")) << i;
  for (QAction* item : {w.mmiRecentFileOne, w.mmiRecentFileTwo, w.mmiRecentFileThree, w.mmiRecentFileFour}) {
    EXPECT_EQ(item->text(), QStringLiteral(" "));
  }
  EXPECT_EQ(w.sePanelWidth->value(), 200);
  EXPECT_EQ(w.seScrollSpeed->value(), 12);
  EXPECT_FALSE(w.cbAutoScroll->isChecked());
  EXPECT_FALSE(w.cbAutoCenter->isChecked());
  EXPECT_TRUE(w.cbPanning->isChecked());
  EXPECT_TRUE(w.cbPlayerNumbers->isChecked());
  // No first-run dialog; the file is rewritten whole, defaults included.
  EXPECT_TRUE(f.script.records().isEmpty());
  // Although nothing changed, start-up rewrites the whole file, now including every default key.
  EXPECT_EQ(f.settings(), SettingsBytes("D:\\Games\\HoV", "en", " "));
}

TEST(Settings, HandWrittenFileIsReadWhateverItsOrderAndRewrittenInOurs) {
  Fixture f;
  // Sections out of order, LF line ends, an unknown key and malformed values, all in one file.
  f.writeSettings(
      "[MapTab]\nPanning=0\nAutoScroll=1\nScrollSpeed=fast\nAutoCenter=10\n"
      "[Display]\nPlayerNumbers=yes\n"
      "[Main]\nLanguage=en\nHoVDir=E:\\HoV\nStale=x\n");
  f.start();
  TfrmHoVEd& w = *f.window;
  EXPECT_FALSE(w.cbPanning->isChecked());
  EXPECT_TRUE(w.cbAutoScroll->isChecked());
  EXPECT_TRUE(w.cbAutoCenter->isChecked());        // starts with "1"
  EXPECT_FALSE(w.cbPlayerNumbers->isChecked());    // any other text is false
  // "fast" does not parse as a number, so the speed stays 12 and 12 is written back.
  EXPECT_EQ(w.seScrollSpeed->value(), 12);         // not a number: the default
  EXPECT_EQ(w.mmiRecentFileThree->text(), QStringLiteral(" "));
  // The rewrite uses CRLF and the fixed order, drops Stale=x and normalises AutoCenter=10 to 1;
  // the extra arguments carry the MapTab lines and the PlayerNumbers value.
  EXPECT_EQ(f.settings(), SettingsBytes("E:\\HoV", "en", " ",
                                        "LeftPanelWidth=200\r\nScrollSpeed=12\r\nAutoScroll=1\r\nAutoCenter=1\r\n"
                                        "Panning=0\r\n",
                                        "0"));
}

TEST(Settings, LeftPanelWidthStaysWithinItsRange) {
  const struct {
    QByteArray stored;
    int width;
  } cases[] = {{"50", 100}, {"900", 800}, {"350", 350}, {"100", 100}, {"800", 800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.constData());
    // Each case needs its own fixture, because the file must be seeded before start.
    Fixture f;
    f.writeSettings("[MapTab]\r\nLeftPanelWidth=" + c.stored + "\r\n");
    f.start();
    EXPECT_EQ(f.window->sePanelWidth->value(), c.width);
    EXPECT_EQ(f.window->pnlLeftTab->width(), c.width);
    // The clamped value, not the stored one, is what gets written back.
    EXPECT_TRUE(f.settings().contains("LeftPanelWidth=" + QByteArray::number(c.width) + "\r\n"));
  }
}

TEST(Settings, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
  Fixture f;
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  f.start();
  const QByteArray before = f.settings();
  ASSERT_EQ(before, SettingsBytes("D:\\HoV", "en", " "));

  // Files may not grow past 40 bytes, so the new settings cannot be
  // written; the write fails as it would on a full or failing disk.
  rlimit previous{};
  // The current limit is saved first so it can be restored; otherwise the 40-byte cap would stay
  // on the whole test process.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
  // turns the overflow into a failed write.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // Two changes cause two failed writes, yet the message list below must hold rsconfignotwritten
  // only once.
  f.window->cbAutoScroll->setChecked(true);
  f.window->seScrollSpeed->setValue(40);
  // Limit and handler are restored before any check, so reading the file and the later write work
  // normally.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(f.settings(), before);
  EXPECT_EQ(f.script.messages(), QStringList{rsconfignotwritten});
  // Only hovedit.ini is in the program folder, so the failed writes left no extra file beside it.
  EXPECT_EQ(QDir(f.programFolder).entryList(QDir::Files), QStringList{QStringLiteral("hovedit.ini")});
  // Once the disk takes it again the settings are written as they stand.
  f.window->seScrollSpeed->setValue(41);
  // AutoCenter=0 directly after AutoScroll=1 also pins the key order within MapTab.
  EXPECT_TRUE(f.settings().contains("AutoScroll=1\r\nAutoCenter=0\r\n"));
  EXPECT_TRUE(f.settings().contains("ScrollSpeed=41\r\n"));
}

TEST(Settings, AProgramFolderThatCannotBeWrittenSendsThemToTheConfigurationFolder) {
  Fixture f;
  // A "folder" under a plain file cannot be written, whoever runs the test.
  ASSERT_TRUE(f.writeFile(f.programFolder + QStringLiteral("plain"), "x"));
  AppEnvironment& env = appEnvironment();
  // The path runs through "plain", which is a regular file, so no folder can be created there.
  env.programFolder = f.programFolder + QStringLiteral("plain/bin/");
  const QString expected = QDir(env.configFolder).filePath(QStringLiteral("hovedit.ini"));
  // SettingsFileName already resolves into configFolder before start.
  EXPECT_EQ(TfrmHoVEd::SettingsFileName(), expected);
  startCancelled(f);
  EXPECT_EQ(f.readFile(expected), SettingsBytes(QDir::homePath().toUtf8(), "en", ""));
  // The fallback is silent: no message is shown.
  EXPECT_TRUE(f.script.messages().isEmpty());
}

TEST(Settings, LoadConfigWithoutAFileSaysSoAndKeepsTheFields) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  // The marker value shows that a failed load overwrites nothing.
  w.HoVDir = QStringLiteral("kept");
  w.LoadConfig(true);
  EXPECT_EQ(f.script.messages(), QStringList{QStringLiteral("Error: Configuration file hovedit.ini: File not found.")});
  EXPECT_EQ(w.HoVDir, QStringLiteral("kept"));
}

TEST(Settings, LanguageMarksFollowTheStoredLanguageWhenTheRestartIsCancelled) {
  Fixture f;
  // Catalogues for de and ru exist, so choosing either raises no missing-catalogue notice that
  // would consume a queued answer.
  f.writeSettings(SettingsBytes("C:\\", "pl", " "));
  for (const char* code : {"de", "ru"}) f.writeCatalogue(QString::fromLatin1(code), {{"Browse", "Browse"}});
  f.start();
  TfrmHoVEd& w = *f.window;
  EXPECT_TRUE(w.mmiPolish->isChecked());
  // Marks the document unsaved, so the restart question is followed by a save question.
  w.SetFileHasSaved(false);
  // Answers are taken in the order the prompts appear: Yes to restarting now, then Cancel to
  // saving, which stops the restart.
  f.script.answer(prompts::Yes);     // restart now?
  f.script.answer(prompts::Cancel);  // save the document?
  w.mmiGerman->trigger();
  // The language was stored before the restart was cancelled, so the German mark follows the file
  // while the window stays up and no reboot timer runs.
  EXPECT_TRUE(w.mmiGerman->isChecked());
  EXPECT_FALSE(w.mmiPolish->isChecked());
  EXPECT_TRUE(f.settings().contains("Language=de\r\n"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());

  // Answering No to the restart leaves the marks as they were.
  f.script.answer(prompts::No);
  w.mmiRussian->trigger();
  EXPECT_TRUE(w.mmiGerman->isChecked());
  EXPECT_FALSE(w.mmiRussian->isChecked());
  EXPECT_TRUE(f.settings().contains("Language=de\r\n"));
}

TEST(Settings, SetHoVDirectoryAsksForTheFolderOnly) {
  Fixture f;
  startCancelled(f);
  TfrmHoVEd& w = *f.window;
  const QString game = f.programFolder + QStringLiteral("game");
  QDir().mkpath(game);
  // Placeholders that only the callback overwrites, so a dialog that never showed would fail the
  // checks below.
  QString welcome = QStringLiteral("<not shown>");
  bool languageShown = true;
  f.answerDialog([&](TfrmGetHoVDir& d) {
    welcome = d.lblWelcome->text();
    languageShown = d.gbLanguage->isVisibleTo(&d);
    // From the Options menu the dialog opens on the home folder, with no welcome text and the
    // language group hidden.
    EXPECT_EQ(d.edtHoVDir->text(), QDir::homePath());
    d.edtHoVDir->setText(game);
    d.btnOK->click();
    return d.result();
  });
  w.mmiSetHoVDir->trigger();
  EXPECT_EQ(welcome, QString());
  EXPECT_FALSE(languageShown);
  EXPECT_EQ(w.HoVDir, game);
  EXPECT_TRUE(f.settings().contains("HoVDir=" + game.toLatin1() + "\r\n"));

  // Cancel changes nothing, and the language box stays hidden.
  f.answerDialog([&](TfrmGetHoVDir& d) {
    languageShown = d.gbLanguage->isVisibleTo(&d);
    // A folder typed and then cancelled must not reach HoVDir.
    d.edtHoVDir->setText(QStringLiteral("/"));
    d.btnCancel->click();
    return d.result();
  });
  w.mmiSetHoVDir->trigger();
  EXPECT_FALSE(languageShown);
  EXPECT_EQ(w.HoVDir, game);
}

// The game-folder dialog used with the mouse, at the first start or from
// the Options menu, and then shown again from the Options menu: a folder
// typed over the one it shows, ended with Enter, is the one written.
TEST(Settings, AFolderTypedAtTheNextShowingOfTheGameFolderDialogIsWritten) {
  // The four ways of using the dialog the first time; after each one, the second showing must
  // accept a typed folder.
  const struct {
    const char* road;
    bool firstStart;
    bool browse;  // Browse and OK; Cancel otherwise
  } cases[] = {
      {"first start, Browse, OK", true, true},
      {"first start, Cancel", true, false},
      {"Options, Browse, OK", false, true},
      {"Options, Cancel", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    Fixture f;
    const QString browsed = f.programFolder + QStringLiteral("browsed");
    const QString typed = f.programFolder + QStringLiteral("typed");
    QDir().mkpath(browsed);
    QDir().mkpath(typed);
    // The dialog is shown so that mouse clicks reach real widgets; for Browse, choosePath queues
    // the folder the browse step returns, before OK is clicked.
    const auto useWithTheMouse = [&](TfrmGetHoVDir& d) {
      d.show();
      if (c.browse) {
        f.script.choosePath(browsed);
        QTest::mouseClick(d.btnBrowse, Qt::LeftButton);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
      } else {
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
      }
      return d.result();
    };
    // For a first start the callback answers the first-run dialog; otherwise a cancelled start
    // comes first and the callback answers the Options menu showing.
    if (c.firstStart) {
      f.answerDialog(useWithTheMouse);
      f.start();
    } else {
      startCancelled(f);
      f.answerDialog(useWithTheMouse);
      f.window->mmiSetHoVDir->trigger();
    }
    f.answerDialog([&](TfrmGetHoVDir& d) {
      d.show();
      // The keys go where the window's focus is.
      QWidget* keys = d.focusWidget() ? d.focusWidget() : &d;
      // Ctrl+A selects the shown text so the typed path replaces it; Return must close the dialog.
      QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(keys, typed);
      QTest::keyClick(keys, Qt::Key_Return);
      EXPECT_TRUE(d.isHidden());
      return d.result();
    });
    f.window->mmiSetHoVDir->trigger();
    // Compared as std::string so that a failure prints both paths.
    EXPECT_EQ(f.window->HoVDir.toStdString(), typed.toStdString());
    EXPECT_TRUE(f.settings().contains("HoVDir=" + typed.toUtf8() + "\r\n"));
  }
}

TEST(Settings, ANewGameFolderHoldingTheMissionsMapNamesItForLoading) {
  Fixture f;
  startCancelled(f);
  TfrmHoVEd& w = *f.window;
  auto* mapFile = new TGenericMissionObject(hvoSetMap);
  // The map path is quoted and uses backslashes, as it would in a mission file.
  mapFile->MapFile = QStringLiteral("\"data\\mission\\sMaps\\vale.map\"");
  AddTopLevelNode(w.TreeView, rsmapfile + QStringLiteral(": vale"), 0, mapFile);
  const QString game = f.programFolder + QStringLiteral("HoV");
  ASSERT_TRUE(f.writeFile(game + QStringLiteral("/data/mission/sMaps/vale.map"), "map"));

  // A folder without it: the map box names where the map was looked for.
  w.SetHoVDir(f.programFolder + QStringLiteral("elsewhere"));
  EXPECT_EQ(w.edtMapFile->text(), f.programFolder + QStringLiteral("elsewhere/data/mission/sMaps/vale.map"));
  w.SetHoVDir(game);
  EXPECT_EQ(w.edtMapFile->text(), game + QStringLiteral("/data/mission/sMaps/vale.map"));
  // Only the last folder set is stored.
  EXPECT_TRUE(f.settings().contains("HoVDir=" + game.toLatin1() + "\r\n"));
}
