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

// The document as a road found it, for what a road that stopped leaves.
struct KeptDocument {
  QString path;
  QByteArray onDisk;
  QString text;
  int caret = 0;
};

// Opens vale.dat, shows the Script page and makes the human team's line
// "!SET_CURR_PLAYER 0" followed by Typed, the caret left inside it.
KeptDocument TypeBehindTheHumanTeam(Fixture& f, const QString& Typed) {
  TfrmHoVEd& w = *f.window;
  KeptDocument kept;
  kept.path = OpenMission(f);
  kept.onDisk = f.readFile(kept.path);
  w.pcMain->setCurrentWidget(w.tsScript);
  QTextCursor caret = w.SynEdit->document()->find(QStringLiteral("!SET_CURR_PLAYER 0"));
  EXPECT_FALSE(caret.isNull());
  caret.movePosition(QTextCursor::StartOfBlock);
  caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  caret.insertText(QStringLiteral("!SET_CURR_PLAYER 0") + Typed);
  caret.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
  w.SynEdit->setTextCursor(caret);
  kept.text = w.SynEdit->toPlainText();
  kept.caret = caret.position();
  f.script.clear();
  return kept;
}

// A road that stopped before writing: the file as it was and no copy, the
// document modified under its name on the Script page with the text and
// caret as typed, and the road gone no further.
void ExpectAllKept(const Fixture& f, const KeptDocument& kept) {
  const TfrmHoVEd& w = *f.window;
  EXPECT_EQ(f.readFile(kept.path), kept.onDisk);
  EXPECT_FALSE(QFile::exists(f.missions + QStringLiteral("copy.dat")));
  EXPECT_FALSE(w.FileHasSaved);
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("[vale.dat] *")));
  EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
  EXPECT_EQ(w.PreviousMainPage, w.tsScript);
  EXPECT_TRUE(w.mmiEdit->menuAction()->isEnabled());
  EXPECT_EQ(w.SynEdit->toPlainText(), kept.text);
  EXPECT_EQ(w.SynEdit->textCursor().position(), kept.caret);
  EXPECT_TRUE(f.terminated.isEmpty());
  EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
  ExpectPanelsShown(w);
}

// The script a road that went on wrote: the copy where it made one, else
// vale.dat, decoded unless it was written plain.
QByteArray WrittenScript(const Fixture& f, const QString& path) {
  const QString copy = f.missions + QStringLiteral("copy.dat");
  const QByteArray script = f.readFile(QFile::exists(copy) ? copy : path);
  return script.startsWith("!SET_MAP") ? script : Encode(script);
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

// A text that another document replaces is never written: the save
// question already gave it up, and nothing more is said about what it
// holds.
TEST(DocumentSync, ATextGivenUpForAnotherDocumentIsNotRefusedOrAskedAbout) {
  const struct {
    const char* name;
    QString typed;
  } texts[] = {
      {"a character where reading stops", QStringLiteral(" // half \u00BD way")},
      {"characters the code page lacks", QStringLiteral(" // \u0436\u0443\u043A")},
  };
  const struct {
    const char* name;
    std::function<void(Fixture&)> run;
    const char* document;
  } roads[] = {
      {"No at Load",
       [](Fixture& f) {
         f.script.choosePath(f.writeMission(QStringLiteral("next.dat"), MissionScript()));
         f.window->mmiLoad->trigger();
       },
       "next.dat"},
      {"No at New",
       [](Fixture& f) {
         f.script.onModal([](QDialog&) { return TfrmNewFile::OKResult; });
         f.window->mmiNewFile->trigger();
       },
       "Untitled"},
  };
  for (const auto& t : texts) {
    for (const auto& r : roads) {
      SCOPED_TRACE(std::string(t.name) + ", " + r.name);
      Fixture f;
      const KeptDocument kept = TypeBehindTheHumanTeam(f, t.typed);
      f.script.answer(prompts::No);
      r.run(f);
      EXPECT_EQ(f.script.messages(),
                QStringList{QStringLiteral("vale.dat has not been saved. Do you want to save it now?")});
      EXPECT_EQ(f.readFile(kept.path), kept.onDisk);
      EXPECT_EQ(f.window->CurrentlyEditName, QString::fromLatin1(r.document));
      EXPECT_EQ(f.window->pcMain->currentWidget(), f.window->tsGUI);
    }
  }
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

// The file is written from the tree, which keeps a comment only after its
// command: one on a line of its own is not written, and is not asked about.
TEST(DocumentSync, ACommentOnALineOfItsOwnIsNotWrittenAndOneAfterACommandIs) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->appendPlainText(
      QStringLiteral("!SET_CURR_PLAYER 1\n// own line \u0436\n!SET_UNIT 3 60 61 // after the unit"));
  w.mmiSave->trigger();
  EXPECT_TRUE(f.script.messages().isEmpty());
  const QByteArray script = Encode(f.readFile(path));
  EXPECT_TRUE(script.contains("!SET_UNIT 3 60 61 //after the unit\r\n")) << script.toStdString();
  EXPECT_FALSE(script.contains("own line"));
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
    ExpectAllKept(f, {path, onDisk, typed, caret.position()});
    for (const auto& r : f.script.records()) {
      EXPECT_TRUE(r.kind == Kind::MessageBox || r.kind == Kind::SaveFile) << int(r.kind);
    }

    // Yes goes on without the line, asked once: the road's own steps after
    // it (a new document's re-parse of the old text) ask nothing more.
    f.script.clear();
    f.script.answer(prompts::Yes);  // the road's own questions are all Yes
    c.run(f);
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{named});
    if (c.writes) {
      const QByteArray script = WrittenScript(f, path);
      EXPECT_NE(script, document::MissionScript());
      EXPECT_TRUE(script.contains("!SET_CURR_PLAYER 0"));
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

// "\u00BD" is written encoded as the byte where reading a mission file stops:
// the game, and the editor reopening it, would lose everything after it.
// Every road refuses such a text before anything is written, naming the
// line and the character, as it refuses a text without a mission.
TEST(DocumentSync, ACharacterWhereReadingAFileStopsIsSavedByNoRoad) {
  for (const auto& c : SaveRoads()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    const KeptDocument kept = TypeBehindTheHumanTeam(f, QStringLiteral(" // half \u00BD way"));
    const int line = f.window->SynEdit->textCursor().blockNumber() + 1;

    // Every box answered with its default.
    c.run(f);
    const QString refused =
        QStringLiteral(
            "The Script page can not be written into a mission file: line %1 holds the character \"\u00BD\", where "
            "reading the file would stop, so everything after it would be lost.\n\nLine %1: !SET_CURR_PLAYER 0 // "
            "half \u00BD way")
            .arg(line);
    EXPECT_EQ(f.script.messages().join(QLatin1Char('|')).toStdString(),
              (c.messagesBefore + QStringList{refused}).join(QLatin1Char('|')).toStdString());
    // Refused before a name is asked.
    for (const auto& r : f.script.records()) {
      EXPECT_TRUE(r.kind == Kind::MessageBox) << int(r.kind);
    }
    ExpectAllKept(f, kept);
  }
}

// The code page has no byte for "\u0436": written, the comment would hold
// "?" in its place. Each road names the line in the question it asks about
// what the file loses, No by default; Yes writes the "?".
TEST(DocumentSync, ACharacterTheCodePageLacksIsWrittenAsAQuestionMarkOnlyWhenTheUserSaysSo) {
  for (const auto& c : SaveRoads()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    const KeptDocument kept = TypeBehindTheHumanTeam(f, QStringLiteral(" // the \u0436\u0443\u043A it\u2019s"));
    const int line = f.window->SynEdit->textCursor().blockNumber() + 1;

    c.run(f);
    const QString named =
        QStringLiteral(
            "These lines of the Script page hold characters that the code page ISO-8859-1 has no byte for:\n\n"
            "Line %1: !SET_CURR_PLAYER 0 // the \u0436\u0443\u043A it\u2019s (\"\u0436\", \"\u0443\", \"\u043A\", "
            "\"\u2019\" would be written as \"?\")\n\nGo on all the same?")
            .arg(line);
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{named});
    const auto& asked = f.script.records().last();
    EXPECT_EQ(asked.message.defaultButton, prompts::No);
    EXPECT_EQ(asked.message.buttons, prompts::Yes | prompts::No);
    for (const auto& r : f.script.records()) {
      EXPECT_TRUE(r.kind == Kind::MessageBox || r.kind == Kind::SaveFile) << int(r.kind);
    }
    ExpectAllKept(f, kept);

    f.script.clear();
    f.script.answer(prompts::Yes);  // the road's own questions are all Yes
    c.run(f);
    EXPECT_EQ(f.script.messages(), c.messagesBefore + QStringList{named});
    if (c.writes) {
      const QByteArray script = WrittenScript(f, kept.path);
      EXPECT_TRUE(script.contains("!SET_CURR_PLAYER 0 //the ??? it?s\r\n")) << script.toStdString();
    } else {
      EXPECT_EQ(f.window->pcMain->currentWidget(), f.window->tsGUI);
    }
  }
}

// Lines the re-parse passes over and lines that would hold "?" are asked
// about at once; a line passed over is named only as such.
TEST(DocumentSync, OneQuestionNamesTheLinesPassedOverAndThoseThatWouldHoldAQuestionMark) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  OpenMission(f);
  w.pcMain->setCurrentWidget(w.tsScript);
  const int first = w.SynEdit->document()->blockCount() + 1;
  w.SynEdit->appendPlainText(QStringLiteral("!NOPE \u0436\n!SET_STREET 50 50 // \u0436"));
  for (int i = 0; i < 11; ++i) w.SynEdit->appendPlainText(QStringLiteral("!SET_STREET 51 51 // \u0443"));
  f.script.clear();
  w.pcMain->setCurrentWidget(w.tsGUI);
  ASSERT_EQ(f.script.messages().size(), 1);
  const QStringList lines = f.script.messages()[0].split(QLatin1Char('\n'));
  EXPECT_EQ(lines.mid(0, 4),
            (QStringList{
                QStringLiteral("The mission read from the Script page passes over these lines, so they would be lost:"),
                QString(), QStringLiteral("Line %1: !NOPE ? (not a command)").arg(first), QString()}));
  EXPECT_EQ(lines.value(4),
            QStringLiteral("These lines of the Script page hold characters that the code page ISO-8859-1 has no "
                           "byte for:"));
  EXPECT_EQ(
      lines.value(6),
      QStringLiteral("Line %1: !SET_STREET 50 50 // \u0436 (\"\u0436\" would be written as \"?\")").arg(first + 1));
  EXPECT_EQ(
      lines.value(15),
      QStringLiteral("Line %1: !SET_STREET 51 51 // \u0443 (\"\u0443\" would be written as \"?\")").arg(first + 10));
  EXPECT_EQ(lines.value(16), QStringLiteral("... and 2 more"));
  EXPECT_EQ(lines.mid(17), (QStringList{QString(), QStringLiteral("Go on all the same?")}));
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
}
