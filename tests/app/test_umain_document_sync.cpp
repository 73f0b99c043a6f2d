#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/document_fixture.h"
#include "app/umain_synedit.h"
#include "platform/errors.h"
#include "platform/panelstatusbar.h"

using document::Encode;
using document::Fixture;
using document::MissionScript;
using document::OpenMission;
using document::ScriptLinesWithoutDate;
using document::TreeCaptions;

namespace {

void ExpectPanelsShown(const TfrmHoVEd& w) {
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
  EXPECT_TRUE(w.lblLoading->isHidden());
  EXPECT_TRUE(w.lblStatus->isHidden());
  EXPECT_FALSE(w.GetDisplayJoke());
}

// Each road that re-parses the Script page's text before it writes or
// leaves it, as the user takes it.
using Kind = prompts::ScriptedPrompts::Record::Kind;

struct SaveRoad {
  const char* name;
  std::function<void(Fixture&)> run;
  QStringList messagesBefore;  // what the road asks before the re-parse speaks
  bool writes = true;          // the road writes the mission when it goes on
};

std::vector<SaveRoad> SaveRoads() {
  const QString question = QStringLiteral("vale.dat has not been saved. Do you want to save it now?");
  return {
      {"Save", [](Fixture& f) { f.window->mmiSave->trigger(); }, {}},
      {"the Save button", [](Fixture& f) { f.window->btnSave->click(); }, {}},
      {"Save As",
       [](Fixture& f) {
         f.script.choosePath(f.missions + QStringLiteral("copy.dat"));
         f.window->mmiSaveAs->trigger();
       },
       {}},
      {"Save Non-Encoded File",
       [](Fixture& f) {
         f.script.choosePath(f.missions + QStringLiteral("copy.dat"));
         f.window->mmiSaveNonEncodedFile->trigger();
       },
       {}},
      {"the Map page", [](Fixture& f) { f.window->pcMain->setCurrentWidget(f.window->tsGUI); }, {}, false},
      {"Yes at Exit",
       [](Fixture& f) {
         f.script.answer(prompts::Yes);
         f.window->mmiExit->trigger();
       },
       {question}},
      {"Yes when closing the window",
       [](Fixture& f) {
         f.script.answer(prompts::Yes);
         f.window->close();
       },
       {question}},
      {"Yes at Load",
       [](Fixture& f) {
         f.script.answer(prompts::Yes);
         f.script.choosePath(f.writeMission(QStringLiteral("next.dat"), MissionScript()));
         f.window->mmiLoad->trigger();
       },
       {question}},
      {"Yes at New",
       [](Fixture& f) {
         f.script.answer(prompts::Yes);
         f.script.onModal([](QDialog&) { return TfrmNewFile::OKResult; });
         f.window->mmiNewFile->trigger();
       },
       {question}},
      {"Yes at the language change",
       [](Fixture& f) {
         f.script.answer(prompts::Yes);  // restart now?
         f.script.answer(prompts::Yes);  // save?
         f.window->mmiEnglish->trigger();
       },
       {rschangelang, question}},
  };
}

}  // namespace

TEST(DocumentSync, EnteringTheScriptPageRegeneratesTheTextFromTheTree) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  OpenMission(f);
  ASSERT_TRUE(w.FileHasSaved);
  w.SynEdit->setPlainText(QStringLiteral("old text"));
  w.SetFileHasSaved(true);

  w.pcMain->setCurrentWidget(w.tsScript);
  const QByteArray expected = codepage::toBytes(MissionData->SaveMission(QString(), false, true));
  // The editor holds the writer's script, line for line.
  const QString text = w.SynEdit->toPlainText();
  EXPECT_EQ(ScriptLinesWithoutDate(codepage::toBytes(text).replace("\n", "\r\n")), ScriptLinesWithoutDate(expected));
  EXPECT_FALSE(w.FileHasSaved);
  EXPECT_EQ(w.PreviousMainPage, w.tsScript);
  EXPECT_TRUE(w.mmiEdit->menuAction()->isEnabled());
  EXPECT_EQ(w.mmiFind->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_TRUE(f.script.messages().isEmpty());
}

TEST(DocumentSync, LeavingTheScriptPageReparsesAValidTextAndKeepsTheTreeOtherwise) {
  const struct {
    const char* name;
    QString text;  // "<script>" stands for the regenerated script
    QString added;
    bool reparsed;
    bool left;  // the Map page came up
    QString message;
  } cases[] = {
      {"a street added", QStringLiteral("<script>"), QStringLiteral("\n!SET_CURR_PLAYER 0\n!SET_STREET 50 50\n"), true,
       true, QString()},
      {"a street added as the last line, with no line break after it", QStringLiteral("<script>"),
       QStringLiteral("\n!SET_CURR_PLAYER 0\n!SET_STREET 50 50"), true, true, QString()},
      {"empty text", QString(), QString(), false, true, QString()},
      // The user's text must not be replaced by the old tree's script on
      // the way back: the page stays, with the text as typed.
      {"text without a map", QStringLiteral("!SET_MAX_PLAYER 2\n!SET_STREET 50 50"), QString(), false, false,
       rserrormissioniscorruptnotfile},
      {"map colour but no map", QStringLiteral("!SET_MAP_COLOR 3\n!SET_STREET 50 50\n"), QString(), false, false,
       rserrormissioniscorruptnotfile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    OpenMission(f);
    const QStringList before = TreeCaptions(w.TreeView);
    TMissionData* const oldState = MissionData;
    w.pcMain->setCurrentWidget(w.tsScript);
    const QString script = w.SynEdit->toPlainText();
    const QString typed = (c.text == QLatin1String("<script>") ? script : c.text) + c.added;
    w.SynEdit->setPlainText(typed);
    w.SetFileHasSaved(true);
    f.script.clear();

    w.pcMain->setCurrentWidget(w.tsGUI);
    EXPECT_EQ(f.script.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    QWidget* const page = c.left ? w.tsGUI : w.tsScript;
    EXPECT_EQ(w.pcMain->currentWidget(), page);
    EXPECT_EQ(w.PreviousMainPage, page);
    EXPECT_EQ(w.mmiEdit->menuAction()->isEnabled(), !c.left);
    EXPECT_EQ(w.mmiFind->shortcut().isEmpty(), c.left);
    ExpectPanelsShown(w);
    ASSERT_NE(MissionData, nullptr);
    EXPECT_FALSE(MissionData->Busy);
    EXPECT_EQ(MissionData->TileGrid.At(50, 50)->Occupied, c.reparsed);
    EXPECT_TRUE(MissionData->TileGrid.At(10, 10)->Occupied);
    if (c.reparsed) {
      EXPECT_EQ(TreeCaptions(w.TreeView).size(), before.size() + 1);
      EXPECT_FALSE(w.FileHasSaved);
    } else {
      EXPECT_EQ(MissionData, oldState);
      EXPECT_EQ(TreeCaptions(w.TreeView), before);
      EXPECT_TRUE(w.FileHasSaved);
    }
    if (!c.left) {
      EXPECT_EQ(w.SynEdit->toPlainText(), typed);
      // Once the text holds a mission again, the page may be left: without
      // the lines before the map command, if there are any, when the user
      // says so.
      f.script.clear();
      f.script.answer(prompts::Yes);
      w.SynEdit->setPlainText(typed + QStringLiteral("\n!SET_MAP \"m.map\"\n"));
      w.pcMain->setCurrentWidget(w.tsGUI);
      EXPECT_EQ(f.script.messages().filter(rspassedoverask).size(), f.script.messages().size());
      EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
      EXPECT_NE(TreeCaptions(w.TreeView), before);
    }
  }
}

TEST(DocumentSync, OpeningFromTheScriptPageReparsesTheOldTextFirstAndEndsModified) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->appendPlainText(QStringLiteral("!SET_CURR_PLAYER 0\n!SET_STREET 50 50"));
  const QString next = f.writeMission(QStringLiteral("next.dat"), MissionScript());
  f.script.clear();
  // The unsaved text is given up.
  f.script.answer(prompts::No);
  f.script.choosePath(next);
  w.TheOpenFile(false);
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
  EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("next.dat"));
  // The re-parse on the way marked the new document modified.
  EXPECT_FALSE(w.FileHasSaved);
  // The new mission replaced what the re-parse built.
  EXPECT_FALSE(MissionData->TileGrid.At(50, 50)->Occupied);
  ExpectPanelsShown(w);
}

TEST(DocumentSync, SavingFromTheScriptPageWritesTheTextAsEdited) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->appendPlainText(QStringLiteral("!SET_CURR_PLAYER 1\n!SET_UNIT 3 60 61"));
  w.mmiSave->trigger();
  EXPECT_TRUE(f.script.messages().isEmpty());
  EXPECT_TRUE(w.FileHasSaved);
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
  EXPECT_TRUE(MissionData->TileGrid.At(60, 61)->Occupied);
  EXPECT_TRUE(Encode(f.readFile(path)).contains("!SET_UNIT 3 60 61"));
  ExpectPanelsShown(w);
}

TEST(DocumentSync, EditorKeysMarkTheDocumentModifiedAndMoveTheCaretPanel) {
  const struct {
    const char* name;
    Qt::Key key;
    QString panel;
  } cases[] = {
      {"a character", Qt::Key_A, QStringLiteral("1: 2")},
      {"an arrow key", Qt::Key_Down, QStringLiteral("2: 1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    w.SynEdit->setPlainText(QStringLiteral("one\ntwo"));
    w.SynEdit->moveCursor(QTextCursor::Start);
    w.SetFileHasSaved(true);
    QTest::keyClick(w.SynEdit, c.key);
    EXPECT_FALSE(w.FileHasSaved);
    EXPECT_EQ(w.sbStatusBarScript->panelText(0), c.panel);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("] *")));
  }
  // A modifier on its own changes nothing.
  Fixture f;
  f.window->SetFileHasSaved(true);
  QTest::keyClick(f.window->SynEdit, Qt::Key_Shift);
  EXPECT_TRUE(f.window->FileHasSaved);
}

TEST(DocumentSync, AFailureDuringAReparseIsReportedAndPutsThePanelsBack) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  // Shared with the handler: the tree still signals while the fixture tears
  // the window down, after this test body has ended.
  auto armed = std::make_shared<bool>(true);
  // Raised when the unload selects its loading node.
  QObject::connect(w.TreeView, &QTreeWidget::currentItemChanged, w.TreeView, [armed] {
    if (!*armed) return;
    *armed = false;
    throw HovError(ErrorKind::InOutError, "disk gone");
  });
  f.script.clear();
  w.pcMain->setCurrentWidget(w.tsGUI);
  EXPECT_FALSE(*armed);
  ASSERT_EQ(f.script.messages().size(), 1);
  const QString report = f.script.messages()[0];
  EXPECT_TRUE(report.contains(QStringLiteral("Function: Reloading Treeview from Syn Edit"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Section: 02: Unloading and resetting mission data")))
      << report.toStdString();
  ExpectPanelsShown(w);
  ASSERT_NE(MissionData, nullptr);
  EXPECT_FALSE(MissionData->Busy);
}

TEST(DocumentSync, AScriptTextTheReaderRefusesIsSavedByNoRoadAndStopsTheRoadThatAskedToSave) {
  for (const auto& c : SaveRoads()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = OpenMission(f);
    const QByteArray onDisk = f.readFile(path);
    const QStringList tree = TreeCaptions(w.TreeView);
    w.pcMain->setCurrentWidget(w.tsScript);
    const QString typed = QStringLiteral("!SET_MAX_PLAYER 2\n!SET_CURR_PLAYER 0\n!SET_STREET 50 50\n");
    w.SynEdit->setPlainText(typed);
    f.script.clear();

    c.run(f);
    // The refusal says why, once; nothing after it.
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{rserrormissioniscorruptnotfile});
    EXPECT_EQ(f.readFile(path), onDisk);
    EXPECT_FALSE(QFile::exists(f.missions + QStringLiteral("copy.dat")));
    EXPECT_FALSE(w.FileHasSaved);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("[vale.dat] *")));
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
    EXPECT_EQ(w.CurrentlyEditPath, f.missions);
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
    EXPECT_EQ(w.SynEdit->toPlainText(), typed);
    EXPECT_EQ(TreeCaptions(w.TreeView), tree);
    // The road that asked went no further.
    EXPECT_TRUE(f.terminated.isEmpty());
    EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
    for (const auto& r : f.script.records()) {
      EXPECT_TRUE(r.kind == Kind::MessageBox) << int(r.kind);
    }
    ExpectPanelsShown(w);
  }
}

TEST(DocumentSync, ALineTheReparsePassesOverIsDroppedOnlyWhenTheUserSaysSo) {
  for (const auto& c : SaveRoads()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = OpenMission(f);
    const QByteArray onDisk = f.readFile(path);
    w.pcMain->setCurrentWidget(w.tsScript);
    // Team 1 is human: it has no AI settings to take the line.
    w.SynEdit->appendPlainText(QStringLiteral("!SET_CURR_PLAYER 0\n!SET_AI_CHARACTER RECRUTS 5"));
    const QString typed = w.SynEdit->toPlainText();
    const int line = w.SynEdit->document()->blockCount();
    QTextCursor caret = w.SynEdit->textCursor();
    caret.setPosition(int(typed.indexOf(QStringLiteral("RECRUTS"))));
    w.SynEdit->setTextCursor(caret);
    f.script.clear();

    // Every box answered with its default.
    c.run(f);
    const QString named = QStringLiteral(
                              "The mission read from the Script page passes over these lines, so they would be lost:"
                              "\n\nLine %1: !SET_AI_CHARACTER RECRUTS 5 (an AI setting in the section of team 1, a "
                              "human team)\n\nGo on without them?")
                              .arg(line);
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{named});
    const auto& asked = f.script.records().last();
    EXPECT_EQ(asked.message.defaultButton, prompts::No);
    EXPECT_EQ(asked.message.buttons, prompts::Yes | prompts::No);
    EXPECT_EQ(f.readFile(path), onDisk);
    EXPECT_FALSE(QFile::exists(f.missions + QStringLiteral("copy.dat")));
    EXPECT_FALSE(w.FileHasSaved);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("[vale.dat] *")));
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
    EXPECT_EQ(w.PreviousMainPage, w.tsScript);
    EXPECT_TRUE(w.mmiEdit->menuAction()->isEnabled());
    EXPECT_EQ(w.SynEdit->toPlainText(), typed);
    EXPECT_EQ(w.SynEdit->textCursor().position(), caret.position());
    // The road that asked went no further.
    EXPECT_TRUE(f.terminated.isEmpty());
    EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
    for (const auto& r : f.script.records()) {
      EXPECT_TRUE(r.kind == Kind::MessageBox || r.kind == Kind::SaveFile) << int(r.kind);
    }
    ExpectPanelsShown(w);

    // Yes goes on without the line, asked once: the road's own steps after
    // it (a new document's re-parse of the old text) ask nothing more.
    f.script.clear();
    f.script.answer(prompts::Yes);  // the road's own questions are all Yes
    c.run(f);
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{named});
    if (c.writes) {
      const QString written = QFile::exists(f.missions + QStringLiteral("copy.dat"))
                                  ? f.missions + QStringLiteral("copy.dat")
                                  : path;
      QByteArray script = f.readFile(written);
      EXPECT_NE(script, onDisk);
      if (!script.startsWith("!SET_MAP")) script = Encode(script);  // all but Save Non-Encoded File
      EXPECT_TRUE(script.contains("!SET_CURR_PLAYER 0")) << written.toStdString();
      EXPECT_FALSE(script.contains("RECRUTS"));
    } else {
      EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
    }
  }
}

TEST(DocumentSync, TheQuestionNamesTenLinesWithWhyAndCountsTheRest) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  const int first = w.SynEdit->document()->blockCount() + 1;
  w.SynEdit->appendPlainText(QStringLiteral("!SET_HOUSE 99 3 4\n!NOPE 1"));
  for (int i = 0; i < 11; ++i) w.SynEdit->appendPlainText(QStringLiteral("!NOPE"));
  f.script.clear();
  w.pcMain->setCurrentWidget(w.tsGUI);
  ASSERT_EQ(f.script.messages().size(), 1);
  QStringList lines = f.script.messages()[0].split(QLatin1Char('\n'));
  EXPECT_EQ(lines.value(2), QStringLiteral("Line %1: !SET_HOUSE 99 3 4 (no building with code 99)").arg(first));
  EXPECT_EQ(lines.value(3), QStringLiteral("Line %1: !NOPE 1 (not a command)").arg(first + 1));
  EXPECT_EQ(lines.value(11), QStringLiteral("Line %1: !NOPE (not a command)").arg(first + 9));
  EXPECT_EQ(lines.value(12), QStringLiteral("... and 3 more"));
  EXPECT_EQ(lines.mid(13), (QStringList{QString(), QStringLiteral("Go on without them?")}));
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
}
