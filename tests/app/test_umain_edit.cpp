/*
 * Drives the script page's Find, Find Next, Find Previous, Replace, Undo, Redo and Edit menu items
 * on a fixture window. It then checks the editor's text, selection, caret line and status panel,
 * and the message boxes the fixture recorded. A test queues its dialog handling with
 * f.script.onModal and f.script.answer before it triggers a menu action, because the modal dialog
 * opens during the trigger and takes the queued handler. Most tests are tables of cases run in a
 * loop, each under SCOPED_TRACE so a failure names its case. f.script.clear() runs before each
 * measured action so messages() holds only what that action produced.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "app/document_fixture.h"
#include "app/umain_synedit.h"
#include "platform/panelstatusbar.h"

using document::Fixture;

namespace {

// Which menu item a Step triggers: Find opens the Find window, Next and Previous repeat the last
// search without it.
enum class Do { Find, Next, Previous };

// One action and what it must leave behind; the text, case and cursor fields are only read when
// the action is Find.
struct Step {
  Do action;
  const char* text = "";  // for Find
  bool matchCase = false;
  bool fromCursor = false;
  // Equal start and end mean no selection, and then the caret-position check in the test loop is
  // skipped.
  int start = -1, end = -1;  // the selection afterwards
  // Empty means no box at all; the test loop swaps the literal "<dear>" for the full not-found
  // sentence.
  const char* message = "";  // the box shown, if any
};

// Types the search into the Find window and presses Enter in the edit.
void AnswerFind(Fixture& f, const Step& s) {
  // The lambda copies the Step, so it keeps its own values when the fixture calls it later as the
  // dialog opens.
  f.script.onModal([s](QDialog& d) {
    // The next modal dialog is taken to be the Find window; the cast is not checked.
    auto& find = static_cast<TfrmFind&>(d);
    find.edtText->setText(QString::fromUtf8(s.text));
    find.cbMatchCase->setChecked(s.matchCase);
    find.cbFromCursor->setChecked(s.fromCursor);
    // Enter in the text field ends the dialog, and the handler returns the dialog's result to the
    // modal call.
    QTest::keyClick(find.edtText, Qt::Key_Return);
    return find.result();
  });
}

// setPosition with the default MoveAnchor collapses any selection, so the caret stands alone at
// the given position.
void Place(TfrmHoVEd& w, int caret) {
  QTextCursor cursor = w.SynEdit->textCursor();
  cursor.setPosition(caret);
  w.SynEdit->setTextCursor(cursor);
}

// The window on its Script page with Text and the caret at Caret.
TfrmHoVEd& ShowScript(Fixture& f, const char* Text, int Caret) {
  // The Script page is made current before the text is set, so the script editor is the page
  // shown.
  TfrmHoVEd& w = *f.window;
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->setPlainText(QString::fromUtf8(Text));
  Place(w, Caret);
  return w;
}

}  // namespace

// Worked trace of the first case, "a b a b a" with the caret at 5: Find without From Cursor
// searches the whole text, so it selects 0..1. Next selects 4..5, then 8..9. A further Next finds
// nothing, says so, and keeps 8..9. Previous walks back the same way, and a final Next resumes
// from 0..1 to 4..5.
TEST(ScriptFind, FindNextAndPreviousSelectWhatTheSearchFoundAndSayWhenNothingIs) {
  // The box shown when Find itself finds nothing; the text is quoted with "foo" because every case
  // using it searches for "foo".
  const QString dear = QStringLiteral("Oh dear. I can't find \"foo\" in the current file. Sorry.");
  const struct {
    const char* name;
    const char* text;
    int caret;
    std::vector<Step> steps;
  } cases[] = {
      {"forward and back over every match",
       "a b a b a",
       5,
       {{Do::Find, "a", false, false, 0, 1},
        {Do::Next, "", false, false, 4, 5},
        {Do::Next, "", false, false, 8, 9},
        {Do::Next, "", false, false, 8, 9, "I can't find any more of \"a\" after your cursor. Sorry."},
        {Do::Previous, "", false, false, 4, 5},
        {Do::Previous, "", false, false, 0, 1},
        {Do::Previous, "", false, false, 0, 1, "I can't find any more of \"a\" before your cursor. Sorry."},
        {Do::Next, "", false, false, 4, 5}}},
      {"from the cursor only what follows it", "foo bar", 5, {{Do::Find, "foo", false, true, 5, 5, "<dear>"}}},
      {"the whole text from its start", "foo bar foo", 5, {{Do::Find, "foo", false, false, 0, 3}}},
      {"from the cursor on", "foo bar foo", 1, {{Do::Find, "foo", false, true, 8, 11}}},
      {"case matched", "Foo foo", 0, {{Do::Find, "foo", true, false, 4, 7}, {Do::Previous, "", false, false, 4, 7,
                                                                               "I can't find any more of \"foo\" before your cursor. Sorry."}}},
      {"case ignored", "x FOO", 0, {{Do::Find, "foo", false, false, 2, 5}}},
      {"only a to z fold", "\xC3\x84pfel \xC3\xA4pfel", 0, {{Do::Find, "\xC3\xA4PFEL", false, false, 6, 11}}},
      {"adjacent matches", "foofoo", 0, {{Do::Find, "foo", false, false, 0, 3}, {Do::Next, "", false, false, 3, 6},
                                         {Do::Previous, "", false, false, 0, 3}}},
      {"overlapping matches", "aaaa", 0, {{Do::Find, "aa", false, false, 0, 2}, {Do::Next, "", false, false, 2, 4},
                                          {Do::Previous, "", false, false, 0, 2}}},
      {"across lines", "ab\ncd ab", 0, {{Do::Find, "ab", false, true, 0, 2}, {Do::Next, "", false, false, 6, 8}}},
      // The match from before is still selected; the search itself found
      // nothing after the caret.
      {"a selection that holds the text is no match found", "foo foo", 0,
       {{Do::Find, "foo", false, false, 0, 3}, {Do::Next, "", false, false, 4, 7},
        {Do::Find, "foo", false, true, 4, 7, "<dear>"}}},
      {"nothing anywhere", "bar", 0, {{Do::Find, "foo", false, false, 0, 0, "<dear>"}}},
  };
  // Each case builds its own Fixture and window, so no search text or selection carries over from
  // the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = ShowScript(f, c.text, c.caret);
    int number = 0;
    for (const Step& s : c.steps) {
      // Steps are numbered from 1 in the failure trace.
      SCOPED_TRACE(++number);
      // Clearing here keeps boxes from earlier steps out of this step's check.
      f.script.clear();
      switch (s.action) {
        case Do::Find:
          AnswerFind(f, s);
          w.mmiFind->trigger();
          break;
        case Do::Next:
          w.mmiFindNext->trigger();
          break;
        case Do::Previous:
          w.mmiFindLast->trigger();
          break;
      }
      // The "<dear>" marker is swapped for the long not-found sentence; any other message is
      // compared as written.
      const QString message = QString::fromUtf8(s.message) == QLatin1String("<dear>") ? dear : QString::fromUtf8(s.message);
      // An empty message means the step must show no box at all.
      EXPECT_EQ(f.script.messages(), message.isEmpty() ? QStringList() : QStringList{message});
      const QTextCursor caret = w.SynEdit->textCursor();
      EXPECT_EQ(caret.selectionStart(), s.start);
      EXPECT_EQ(caret.selectionEnd(), s.end);
      // Backwards the caret stands at the start of what was found; a search
      // that found nothing leaves it where it was.
      if (s.start != s.end && message.isEmpty()) {
        // SearchBackwards is read after the step, so Previous expects the caret at the start of
        // the match (4..5 leaves it at 4), while Find and Next expect it at the end.
        EXPECT_EQ(caret.position(), w.SearchBackwards ? s.start : s.end);
      }
    }
  }
}

// The first Find uses Match Case without From Cursor. The second opening of the window must show
// the same text and option, and Close must end it without a search.
TEST(ScriptFind, TheWindowKeepsItsTextAndOptionsAndCloseSearchesNothing) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.SynEdit->setPlainText(QStringLiteral("foo foo"));
  AnswerFind(f, {Do::Find, "foo", true, false});
  w.mmiFind->trigger();
  EXPECT_EQ(frmFind->SearchText, QStringLiteral("foo"));
  // Without From Cursor the stored options include ssoEntireScope alongside the match-case flag.
  EXPECT_EQ(frmFind->SearchOptions, TSynSearchOptions(ssoMatchCase | ssoEntireScope));
  // Collapsing the selection the first Find made lets the final check prove that Close selected
  // nothing.
  Place(w, 0);
  f.script.clear();
  f.script.onModal([](QDialog& d) {
    auto& find = static_cast<TfrmFind&>(d);
    EXPECT_EQ(find.edtText->text(), QStringLiteral("foo"));
    EXPECT_TRUE(find.cbMatchCase->isChecked());
    find.btnClose->click();
    return find.result();
  });
  w.mmiFind->trigger();
  EXPECT_TRUE(f.script.messages().isEmpty());
  // Any selection here would come from a search run on Close.
  EXPECT_FALSE(w.SynEdit->textCursor().hasSelection());
}

namespace {

// answers are the buttons given to successive "Match found. Replace?" boxes, questions is how many
// of those boxes must appear, and notFound adds the final not-found box.
struct ReplaceCase {
  const char* name;
  const char* text;
  int caret;
  const char* find;
  const char* replacement;
  bool matchCase, fromCursor;
  std::vector<int> answers;
  const char* result;
  int questions;
  bool notFound;
  int start, end;  // the selection afterwards
};

void AnswerReplace(Fixture& f, const ReplaceCase& c) {
  f.script.onModal([c](QDialog& d) {
    auto& replace = static_cast<TfrmReplace&>(d);
    replace.edtFindText->setText(QString::fromUtf8(c.find));
    replace.edtReplaceText->setText(QString::fromUtf8(c.replacement));
    replace.cbMatchCase->setChecked(c.matchCase);
    replace.cbFromCursor->setChecked(c.fromCursor);
    // Enter is pressed in the Replace With field to end the dialog.
    QTest::keyClick(replace.edtReplaceText, Qt::Key_Return);
    return replace.result();
  });
  // The answers are consumed in order, one for each box the replace run shows.
  for (int a : c.answers) f.script.answer(a);
}

// Runs Replace on the case's text with its answers and checks the whole
// text, the questions asked, the selection left and the modified mark.
void RunReplace(const ReplaceCase& c) {
  using namespace prompts;
  SCOPED_TRACE(c.name);
  Fixture f;
  TfrmHoVEd& w = ShowScript(f, c.text, c.caret);
  // Marking the file saved first lets the last check show whether Replace cleared the mark; it
  // stays true only when the text came out unchanged.
  w.SetFileHasSaved(true);
  f.script.clear();
  AnswerReplace(f, c);

  w.mmiReplace->trigger();
  EXPECT_EQ(w.SynEdit->toPlainText(), QString::fromUtf8(c.result)) << w.SynEdit->toPlainText().toStdString();
  QStringList expected;
  // One question is expected for each match the run offered.
  for (int i = 0; i < c.questions; ++i) expected << QStringLiteral("Match found. Replace?");
  // The not-found box quotes the search text, for example "a" gives "a" Not found. in quotes.
  if (c.notFound) expected << QStringLiteral("\"") + QString::fromUtf8(c.find) + QStringLiteral("\" Not found.");
  EXPECT_EQ(f.script.messages(), expected);
  for (const auto& r : f.script.records()) {
    if (r.message.text != rsmatchfound) continue;
    // Every question offers Yes, No, Yes to All and Close.
    EXPECT_EQ(r.message.buttons, Yes | No | YesToAll | Close);
  }
  EXPECT_EQ(w.SynEdit->textCursor().selectionStart(), c.start);
  EXPECT_EQ(w.SynEdit->textCursor().selectionEnd(), c.end);
  // A run that changed nothing, as with No, No on "foofoo", must leave the file marked saved.
  EXPECT_EQ(w.FileHasSaved, QString::fromUtf8(c.result) == QString::fromUtf8(c.text));
}

}  // namespace

// Trace of "no, yes, close" on "a b a b a": the matches are at 0, 4 and 8. No keeps the first, Yes
// turns the second into x, and Close stops at the third with 8..9 still selected. That makes three
// questions and no not-found box. In "a a" with "aa", the search resumes behind each inserted
// "aa", so its own a is never offered.
TEST(ScriptReplace, EachMatchIsOfferedInTurnAndTheAnswersAreFollowed) {
  using namespace prompts;
  const ReplaceCase cases[] = {
      {"yes to each", "a b a b a", 0, "a", "x", false, true, {Yes, Yes, Yes}, "x b x b x", 3, true, 9, 9},
      {"no, yes, close", "a b a b a", 0, "a", "x", false, true, {No, Yes, Close}, "a b x b a", 3, false, 8, 9},
      {"yes to all at once", "a b a b a", 0, "a", "x", false, true, {YesToAll}, "x b x b x", 1, false, 9, 9},
      {"no, then yes to all", "a b a b a", 0, "a", "xy", false, true, {No, YesToAll}, "a b xy b xy", 2, false, 11,
       11},
      {"close at once selects the next match", "a b a b a", 0, "a", "x", false, true, {Close}, "a b a b a", 1, false,
       4, 5},
      {"from the cursor on", "a b a b a", 3, "a", "x", false, true, {YesToAll}, "a b x b x", 1, false, 9, 9},
      {"declining never skips the match right after", "foofoo", 0, "foo", "x", false, true, {No, No}, "foofoo", 2,
       true, 3, 6},
      {"a replacement holding the text is passed over", "a a", 0, "a", "aa", false, true, {Yes, Yes}, "aa aa", 2, true,
       5, 5},
      {"the whole text although the caret stands behind the first match", "foo bar", 3, "foo", "x", false, false,
       {Yes}, "x bar", 1, true, 1, 1},
      {"case matched", "A a", 0, "a", "x", true, true, {Yes}, "A x", 1, true, 3, 3},
      {"nothing to replace", "b c", 0, "a", "x", false, true, {}, "b c", 0, true, 0, 0},
  };
  for (const ReplaceCase& c : cases) RunReplace(c);
}

// A line break in the replacement (as pasted into Replace With) is one
// character of the editor's text whichever way it was written; the search
// goes on behind it and no later match is hit beside its place.
TEST(ScriptReplace, ALineBreakInTheReplacementIsOneCharacterOfTheText) {
  using namespace prompts;
  // Each "ab" becomes three characters whichever line break the replacement used, so "ababab"
  // grows to 9 characters and the caret ends at 9. In the script-lines case the caret ends at 88:
  // two full pairs of lines take 62 characters, and the third inserted "!SET_FIELD 4
  // 4\n!SET_STREET" adds 26.
  const ReplaceCase cases[] = {
      {"CR LF, yes to all", "ababab", 0, "ab", "1\r\n2", false, true, {YesToAll}, "1\n21\n21\n2", 1, false, 9, 9},
      {"CR LF, yes to each", "ababab", 0, "ab", "1\r\n2", false, true, {Yes, Yes, Yes}, "1\n21\n21\n2", 3, true, 9, 9},
      {"LF, yes to all", "ababab", 0, "ab", "1\n2", false, true, {YesToAll}, "1\n21\n21\n2", 1, false, 9, 9},
      {"LF, yes to each", "ababab", 0, "ab", "1\n2", false, true, {Yes, Yes, Yes}, "1\n21\n21\n2", 3, true, 9, 9},
      {"CR, yes to all", "ababab", 0, "ab", "1\r2", false, true, {YesToAll}, "1\n21\n21\n2", 1, false, 9, 9},
      {"CR, yes to each", "ababab", 0, "ab", "1\r2", false, true, {Yes, Yes, Yes}, "1\n21\n21\n2", 3, true, 9, 9},
      {"CR LF among script lines, yes to all", "!SET_STREET 1 1\n!SET_STREET 2 2\n!SET_STREET 3 3", 0, "!SET_STREET",
       "!SET_FIELD 4 4\r\n!SET_STREET", false, true, {YesToAll},
       "!SET_FIELD 4 4\n!SET_STREET 1 1\n!SET_FIELD 4 4\n!SET_STREET 2 2\n!SET_FIELD 4 4\n!SET_STREET 3 3", 1, false,
       88, 88},
      {"two CR LF, yes then no then yes", "a-a-a", 0, "a", "\r\nb\r\n", false, true, {Yes, No, Yes},
       "\nb\n-a-\nb\n", 3, true, 9, 9},
  };
  for (const ReplaceCase& c : cases) RunReplace(c);
}

// Yes to All must undo in one step and restore the whole text. After Yes, Yes, Close, one undo
// removes only the second replacement, leaving "x b a b a".
TEST(ScriptReplace, YesToAllIsOneUndoStepAndEachYesOneOfItsOwn) {
  using namespace prompts;
  const struct {
    const char* name;
    std::vector<int> answers;
    const char* afterOneUndo;
  } cases[] = {
      {"yes to all", {YesToAll}, "a b a b a"},
      {"yes, yes, close", {Yes, Yes, Close}, "x b a b a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    w.pcMain->setCurrentWidget(w.tsScript);
    w.SynEdit->setPlainText(QStringLiteral("a b a b a"));
    // Only find, replacement, the options and answers matter to AnswerReplace; the other fields
    // are left empty.
    AnswerReplace(f, {"", "", 0, "a", "x", false, false, c.answers, "", 0, false, 0, 0});
    w.mmiReplace->trigger();
    w.mmiUndo->trigger();
    EXPECT_EQ(w.SynEdit->toPlainText(), QString::fromUtf8(c.afterOneUndo));
  }
}

// The first Replace here runs without From Cursor; afterwards the stored options lack
// ssoEntireScope, so the next Replace starts from the caret, and the find and replace texts are
// kept.
TEST(ScriptReplace, FromTheWholeTextOnlyOnceThenFromTheCaret) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.SynEdit->setPlainText(QStringLiteral("a a"));
  AnswerReplace(f, {"", "", 0, "a", "x", false, false, {prompts::Close}, "", 0, false, 0, 0});
  w.mmiReplace->trigger();
  EXPECT_FALSE(frmReplace->SearchOptions.testFlag(ssoEntireScope));
  EXPECT_EQ(frmReplace->FindText, QStringLiteral("a"));
  EXPECT_EQ(frmReplace->ReplaceText, QStringLiteral("x"));
}

namespace {

// Sixty lines, line N "!SET_STREET N 1", with some lines replaced.
QString NumberedScript(const std::map<int, QString>& Lines) {
  // Sixty lines numbered 0 to 59, joined without a final line break, so line N is block N of the
  // editor.
  QStringList lines;
  for (int i = 0; i < 60; ++i) {
    const auto it = Lines.find(i);
    lines << (it != Lines.end() ? it->second : QStringLiteral("!SET_STREET %1 1").arg(i));
  }
  return lines.join(QLatin1Char('\n'));
}

QString AttackLines(const char* Extra) {
  // Nine lines, with Extra inserted as the third.
  return QStringLiteral(
             "!SET_AI_ATTACK TYPE 0 //Repeating\n!SET_AI_ATTACK TOTAL_AMOUNT 20\n%1\n"
             "!SET_AI_ATTACK TROUP_AMOUNT 0 0 //Melee\n!SET_AI_ATTACK TROUP_AMOUNT 1 0 //Anti-horse\n"
             "!SET_AI_ATTACK TROUP_AMOUNT 2 0 //Ranged\n!SET_AI_ATTACK TROUP_AMOUNT 3 0 //Mounted\n"
             "!SET_AI_ATTACK TARGET 0 //Closest Unit\n!COPY_AI_ATTACK 0")
      .arg(QString::fromUtf8(Extra));
}

// The caret's line, and whether the caret is in sight.
int CaretLine(const TfrmHoVEd& w) { return w.SynEdit->textCursor().blockNumber(); }
// The caret counts as in sight when the centre of its rectangle lies inside the viewport.
bool CaretInSight(const TfrmHoVEd& w) { return w.SynEdit->viewport()->rect().contains(w.SynEdit->cursorRect().center()); }

}  // namespace

// Undo and redo of each edit the program makes in the script leave the
// caret at the change and bring it into sight, also when the view was
// scrolled away: undo where the caret stood when the edit began, redo on
// the last line the edit wrote.
TEST(ScriptUndo, UndoAndRedoOfTheProgramsEditsLeaveTheCaretAtTheChange) {
  using namespace prompts;
  const struct {
    const char* name;
    std::map<int, QString> lines;
    int caret;
    std::function<void(Fixture&)> edit;
    int undoLine, redoLine;
  } cases[] = {
      {"a command button's line", {}, 40, [](Fixture& f) {
         f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
         f.window->findChild<QPushButton*>(QStringLiteral("btnRoad"))->click();
       }, 40, 41},
      {"an attack added by its button", {}, 40, [](Fixture& f) {
         f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
         f.window->findChild<QPushButton*>(QStringLiteral("btnAIMAttack"))->click();
       }, 40, 48},
      {"Edit Current Line with a second command", {{40, "  !SET_STREET 40 1 !SET_FIELD 2 2"}}, 40, [](Fixture& f) {
         f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
         f.window->mmiEditLine->trigger();
       }, 40, 40},
      {"Edit Current Line on an attack block",
       [] {
         std::map<int, QString> lines;
         const QStringList block = AttackLines("// wave").split(QLatin1Char('\n'));
         for (int i = 0; i < int(block.size()); ++i) lines[40 + i] = block[i];
         return lines;
       }(),
       43, [](Fixture& f) {
         f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
         f.window->mmiEditLine->trigger();
       }, 43, 47},
      {"Replace, Yes", {{45, "!SET_STREET 45 1 //mark"}}, 30, [](Fixture& f) {
         AnswerReplace(f, {"", "", 0, "//mark", "//done", false, true, {Yes}, "", 0, false, 0, 0});
         f.window->mmiReplace->trigger();
       }, 45, 45},
      {"Replace, Yes to All", {{45, "!SET_STREET 45 1 //mark"}, {50, "!SET_STREET 50 1 //mark"}}, 30, [](Fixture& f) {
         AnswerReplace(f, {"", "", 0, "//mark", "//done", false, true, {YesToAll}, "", 0, false, 0, 0});
         f.window->mmiReplace->trigger();
       }, 45, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    w.pcMain->setCurrentWidget(w.tsScript);
    w.resize(800, 600);
    w.show();
    const QString script = NumberedScript(c.lines);
    w.SynEdit->setPlainText(script);
    w.SynEdit->setTextCursor(QTextCursor(w.SynEdit->document()->findBlockByNumber(c.caret)));
    f.script.clear();
    c.edit(f);
    // An edit that changed nothing would make the undo and redo checks pass trivially; the failure
    // output lists the boxes it showed.
    ASSERT_NE(w.SynEdit->toPlainText(), script) << f.script.messages().join(QLatin1Char('|')).toStdString();
    const QString edited = w.SynEdit->toPlainText();

    // Scrolling away before undo proves that undo itself brings the caret back into view.
    w.SynEdit->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(CaretInSight(w));
    w.mmiUndo->trigger();
    EXPECT_EQ(w.SynEdit->toPlainText(), script);
    EXPECT_EQ(CaretLine(w), c.undoLine);
    EXPECT_TRUE(CaretInSight(w));

    // The view is scrolled away again so that redo, too, must scroll the caret into sight.
    w.SynEdit->verticalScrollBar()->setValue(0);
    w.mmiRedo->trigger();
    EXPECT_EQ(w.SynEdit->toPlainText(), edited);
    EXPECT_EQ(CaretLine(w), c.redoLine);
    EXPECT_TRUE(CaretInSight(w));
  }
}

TEST(ScriptEditMenu, TheItemsActOnTheEditor) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->setPlainText(QStringLiteral("one two"));
  QTextCursor cursor = w.SynEdit->textCursor();
  cursor.setPosition(0);
  // KeepAnchor extends the selection to 0..4, which is "one " with its trailing space.
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  w.SynEdit->setTextCursor(cursor);
  w.mmiCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one "));
  w.mmiCut->trigger();
  EXPECT_EQ(w.SynEdit->toPlainText(), QStringLiteral("two"));
  w.SynEdit->moveCursor(QTextCursor::End);
  w.mmiPaste->trigger();
  // The paste went to the end, after moveCursor(End), so "one " follows "two".
  EXPECT_EQ(w.SynEdit->toPlainText(), QStringLiteral("twoone "));
  // Undo takes back only the paste, not the cut before it.
  w.mmiUndo->trigger();
  EXPECT_EQ(w.SynEdit->toPlainText(), QStringLiteral("two"));
  w.mmiRedo->trigger();
  EXPECT_EQ(w.SynEdit->toPlainText(), QStringLiteral("twoone "));
  w.mmiSelectAll->trigger();
  EXPECT_EQ(w.SynEdit->textCursor().selectedText(), QStringLiteral("twoone "));
}

TEST(ScriptEditMenu, TheCaretPanelShowsLineThenColumn) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.pcMain->setCurrentWidget(w.tsScript);
  w.resize(800, 600);
  w.show();
  w.SynEdit->setPlainText(QStringLiteral("one\ntwo three"));
  const struct {
    const char* name;
    std::function<void()> act;
    QString panel;
  } cases[] = {
      {"a caret move", [&w] { Place(w, 6); }, QStringLiteral("2: 3")},
      {"the focus", [&w] {
         QFocusEvent in(QEvent::FocusIn);
         // A focus-in event alone must rewrite the panel for the caret left by the case before.
         QApplication::sendEvent(w.SynEdit, &in);
       }, QStringLiteral("2: 3")},
      {"a click", [&w] {
         const QRect line = w.SynEdit->cursorRect(w.SynEdit->document()->findBlockByNumber(0).isValid()
                                                      ? QTextCursor(w.SynEdit->document()->findBlockByNumber(0))
                                                      : QTextCursor());
         QTest::mouseClick(w.SynEdit->viewport(), Qt::LeftButton, {}, line.center() + QPoint(1, 0));
       }, QStringLiteral("1: 1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing panel 0 first makes each case prove that its own action wrote the text.
    w.sbStatusBarScript->setPanelText(0, QString());
    c.act();
    EXPECT_EQ(w.sbStatusBarScript->panelText(0), c.panel);
  }
}
