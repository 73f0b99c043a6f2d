#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/umain_synedit.h"

namespace {

// The highlighter's format at `column` of line `line`, or an empty format.
QTextCharFormat formatAt(const QTextDocument& doc, int line, int column) {
  const QTextBlock block = doc.findBlockByNumber(line);
  for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
    if (column >= r.start && column < r.start + r.length) return r.format;
  }
  return {};
}

struct Editor {
  TSynEdit edit;
  TSynAnySyn highlighter;
  explicit Editor(const QString& text) {
    highlighter.setDocument(edit.document());
    edit.setPlainText(text);
    highlighter.rehighlight();
  }
  const QTextDocument& doc() const { return *edit.document(); }
};

TEST(ScriptHighlighter, ColoursCommandsNumbersBraceCommentsAndStrings) {
  Editor e(QStringLiteral("!SET_MAP \"data\\x.map\" {a note} 12 // said\n"
                          "!set_house 5 P1 SET_MAPX -3"));
  const QColor maroon(0x80, 0, 0), fuchsia(0xFF, 0, 0xFF), blue(0, 0, 0xFF), red(0xFF, 0, 0);
  const struct {
    int line, column;
    QColor colour;  // invalid: no colour of the highlighter
    bool bold;
  } cases[] = {
      {0, 0, maroon, false},    // "!" belongs to the command word
      {0, 7, maroon, false},    // ...P
      {0, 9, red, false},       // opening quote
      {0, 16, red, false},      // inside the string
      {0, 20, red, false},      // closing quote
      {0, 22, blue, true},      // "{"
      {0, 29, blue, true},      // "}"
      {0, 31, fuchsia, true},   // "12"
      {0, 32, fuchsia, true},
      {0, 34, QColor(), false}, // "//" starts no comment here
      {0, 37, QColor(), false},
      {1, 1, maroon, false},    // words match whatever their case
      {1, 11, fuchsia, true},   // "5"
      {1, 14, QColor(), false}, // "P1" is a word, not a number
      {1, 16, QColor(), false}, // "SET_MAPX" is not a command word
      {1, 26, fuchsia, true},   // the digits of "-3"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " column " << c.column);
    const QTextCharFormat f = formatAt(e.doc(), c.line, c.column);
    if (!c.colour.isValid()) {
      EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
      continue;
    }
    EXPECT_EQ(f.foreground().color(), c.colour);
    EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
  }
}

TEST(ScriptHighlighter, BraceCommentRunsOverSeveralLines) {
  Editor e(QStringLiteral("!CLEAR_UP { first\nsecond 7\nthird } 8\n!ADD_GOAL"));
  const QColor blue(0, 0, 0xFF);
  EXPECT_EQ(formatAt(e.doc(), 0, 12).foreground().color(), blue);
  EXPECT_EQ(formatAt(e.doc(), 1, 0).foreground().color(), blue);
  EXPECT_EQ(formatAt(e.doc(), 1, 7).foreground().color(), blue);  // a number inside stays comment
  EXPECT_EQ(formatAt(e.doc(), 2, 6).foreground().color(), blue);
  EXPECT_EQ(formatAt(e.doc(), 2, 8).foreground().color(), QColor(0xFF, 0, 0xFF));
  EXPECT_EQ(formatAt(e.doc(), 3, 2).foreground().color(), QColor(0x80, 0, 0));
}

TEST(ScriptHighlighter, KnowsTheSixtySevenCommandWords) {
  EXPECT_EQ(TSynAnySyn::Constants().size(), 67);
  QStringList words = TSynAnySyn::Constants();
  EXPECT_EQ(words.removeDuplicates(), 0);
}

TEST(ScriptEditor, EnterKeepsTheIndentAndDropsTrailingBlanks) {
  TSynEdit edit;
  edit.setPlainText(QStringLiteral("  !SET_MAP   "));
  QTextCursor end = edit.textCursor();
  end.movePosition(QTextCursor::End);
  edit.setTextCursor(end);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, QStringLiteral("x"));
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("  !SET_MAP\n  x"));
  // One undo takes the whole line break back.
  edit.undo();
  edit.undo();
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("  !SET_MAP   "));
}

TEST(ScriptEditor, TabTypesBlanksToTheNextTabStop) {
  TSynEdit edit;
  QTest::keyClicks(&edit, QStringLiteral("abc"));
  QTest::keyClick(&edit, Qt::Key_Tab);
  QTest::keyClicks(&edit, QStringLiteral("d"));
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc     d"));
  EXPECT_FALSE(edit.toPlainText().contains(QLatin1Char('\t')));
}

// The editor takes its face when it first shows; text put in before that
// is laid out in it too: narrow and wide letters take the same room.
TEST(ScriptEditor, WritesInItsFixedPitchFaceOnceShown) {
  TSynEdit edit;
  edit.setPlainText(QStringLiteral("iiiiiiii\nMMMMMMMM"));
  edit.resize(400, 200);
  edit.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(edit.font().pixelSize(), 16);
  EXPECT_EQ(edit.font().families().value(0), QStringLiteral("Courier New"));
  EXPECT_EQ(edit.font().styleHint(), QFont::TypeWriter);
  EXPECT_EQ(edit.tabStopDistance(), edit.fontMetrics().horizontalAdvance(QLatin1Char(' ')) * TSynEdit::TabWidth);
  QTextCursor narrow(edit.document()->findBlockByNumber(0));
  narrow.movePosition(QTextCursor::EndOfBlock);
  QTextCursor wide(edit.document()->findBlockByNumber(1));
  wide.movePosition(QTextCursor::EndOfBlock);
  EXPECT_EQ(edit.cursorRect(narrow).left(), edit.cursorRect(wide).left());
  EXPECT_GT(edit.cursorRect(narrow).left(), 8 * 7);
}

}  // namespace
