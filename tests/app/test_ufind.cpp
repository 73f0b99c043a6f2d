/*
 * Tests the text search function and the Find and Replace dialogs. SearchText returns the start
 * index of a match, or -1 if there is none. Searching forward finds the first match that starts at
 * or after the caret. Searching backward finds the last match that ends at or before it. Without
 * matchCase, only the letters a to z fold. The dialog tests check object names, sizes, captions
 * and default check states, and they check that Enter in an edit accepts the dialog. They also
 * check how the two check boxes map onto TSynSearchOptions.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QTest>

#include "app/ufind.h"
#include "app/ureplace.h"
#include "mission/ustrings.h"

TEST(SearchText, FindsTheFirstMatchOnOrAfterForwardsAndTheLastEndingBeforeBackwards) {
  const struct {
    const char* name;
    const char* text;
    const char* pattern;
    qsizetype from;
    bool matchCase, backwards;
    qsizetype found;
  } cases[] = {
      {"forward from the start", "a b a", "a", 0, false, false, 0},
      {"a match starting at the caret", "a b a", "a", 4, false, false, 4},
      {"forward past the last", "a b a", "a", 5, false, false, -1},
      {"backward from the end", "a b a", "a", 5, false, true, 4},
      {"a match ending at the caret", "a b a", "a", 1, false, true, 0},
      {"backward before the first", "a b a", "a", 0, false, true, -1},
      {"a match around the caret is neither before nor after", "xfoox", "foo", 2, false, true, -1},
      {"adjacent", "foofoo", "foo", 3, false, false, 3},
      {"overlapping, forward", "aaa", "aa", 1, false, false, 1},
      {"overlapping, backward", "aaa", "aa", 3, false, true, 1},
      {"case folded", "xFoO", "foo", 0, false, false, 1},
      {"case matched", "FOO foo", "foo", 0, true, false, 4},
      {"case matched backwards", "foo FOO", "foo", 7, true, true, 0},
      {"only a to z fold", "\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", 1, false, false, -1},
      {"letters outside a to z match themselves", "x \xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", 0, false, false, 2},
      {"empty pattern", "abc", "", 0, false, false, -1},
      {"pattern longer than the text", "ab", "abc", 0, false, false, -1},
      {"caret beyond the text", "ab", "b", 99, false, true, 1},
      {"caret before the text", "ab", "a", -5, false, false, 0},
  };
  // Here are some worked cases. In "aaa", a backward search for "aa" from 3 has matches at 0 and
  // 1, and both end at or before 3, so the last one, 1, wins. In "xfoox" with the caret at 2, the
  // match at 1 ends at 4, past the caret, so a backward search gives -1. A caret of 99 acts as the
  // text's end, and -5 acts as its start. In the accented cases, letters that differ only in case
  // still do not match each other.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SearchText(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), c.from, c.matchCase, c.backwards),
              c.found);
  }
}

TEST(FindWindow, CaptionsOptionsAndEnterActingAsFind) {
  TfrmFind find;
  EXPECT_EQ(find.objectName(), QStringLiteral("frmFind"));
  EXPECT_EQ(find.size(), QSize(257, 179));
  EXPECT_EQ(find.windowTitle(), QStringLiteral("Find"));
  EXPECT_EQ(find.findChild<QLabel*>(QStringLiteral("lblFind"))->text(), QStringLiteral("Find"));
  EXPECT_EQ(find.findChild<QGroupBox*>(QStringLiteral("cgOptions"))->title(), QStringLiteral("Options"));
  EXPECT_EQ(find.findChild<QCheckBox*>(QStringLiteral("cbMatchCase"))->text(), QStringLiteral("Match Case"));
  EXPECT_EQ(find.findChild<QCheckBox*>(QStringLiteral("cbFromCursor"))->text(), QStringLiteral("From Cursor"));
  EXPECT_EQ(find.findChild<QPushButton*>(QStringLiteral("btnFind"))->text(), QStringLiteral("Find"));
  EXPECT_EQ(find.findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("Close"));
  EXPECT_FALSE(find.cbMatchCase->isChecked());
  EXPECT_FALSE(find.cbFromCursor->isChecked());

  find.edtText->setText(QStringLiteral("word"));
  QTest::keyClick(find.edtText, Qt::Key_Return);
  // Enter in the edit acts as the Find button: the dialog is accepted with OKResult and the text
  // is copied into SearchText.
  EXPECT_EQ(find.result(), TfrmFind::OKResult);
  EXPECT_EQ(find.SearchText, QStringLiteral("word"));
  // With From Cursor unchecked, the options include ssoEntireScope, and with Match Case unchecked,
  // they lack ssoMatchCase.
  EXPECT_EQ(find.SearchOptions, TSynSearchOptions(ssoEntireScope));
  find.cbMatchCase->setChecked(true);
  find.cbFromCursor->setChecked(true);
  find.btnFind->click();
  // Checking From Cursor removes ssoEntireScope, so both boxes checked give ssoMatchCase alone.
  EXPECT_EQ(find.SearchOptions, TSynSearchOptions(ssoMatchCase));
  find.btnClose->click();
  EXPECT_EQ(find.result(), TfrmFind::CancelResult);
}

TEST(ReplaceWindow, CaptionsOptionsAndEnterInEitherEditActingAsFind) {
  TfrmReplace replace;
  EXPECT_EQ(replace.objectName(), QStringLiteral("frmReplace"));
  EXPECT_EQ(replace.size(), QSize(262, 220));
  EXPECT_TRUE(replace.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(replace.windowTitle(), QStringLiteral("Replace"));
  EXPECT_EQ(replace.findChild<QLabel*>(QStringLiteral("lblFind"))->text(), QStringLiteral("Find"));
  EXPECT_EQ(replace.findChild<QLabel*>(QStringLiteral("lblReplace"))->text(), QStringLiteral("Replace With"));
  EXPECT_EQ(replace.findChild<QGroupBox*>(QStringLiteral("cgOptions"))->title(), QStringLiteral("Options"));
  EXPECT_FALSE(replace.cbMatchCase->isChecked());
  // Unlike Find, Replace starts with From Cursor checked, which is why its options below come out
  // empty.
  EXPECT_TRUE(replace.cbFromCursor->isChecked());

  replace.edtFindText->setText(QStringLiteral("old"));
  replace.edtReplaceText->setText(QStringLiteral("new"));
  // The keypad's Enter as well as the main one.
  const QPair<Qt::Key, Qt::KeyboardModifiers> enterKeys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                             {Qt::Key_Enter, Qt::KeypadModifier}};
  for (QLineEdit* edit : {replace.edtFindText, replace.edtReplaceText}) {
    for (const auto& [key, modifiers] : enterKeys) {
      // The result is reset before each key, so each of the four edit and key pairs must accept
      // the dialog on its own.
      replace.setResult(0);
      QTest::keyClick(edit, key, modifiers);
      EXPECT_EQ(replace.result(), TfrmReplace::OKResult);
    }
  }
  EXPECT_EQ(replace.FindText, QStringLiteral("old"));
  EXPECT_EQ(replace.ReplaceText, QStringLiteral("new"));
  // Match Case is off and From Cursor is on, which leaves no option set.
  EXPECT_EQ(replace.SearchOptions, TSynSearchOptions());
}
