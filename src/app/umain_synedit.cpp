/*
 * Colours script text line by line and sets up the editor that shows it. The highlighter scans
 * each line once from left to right. It carries an open brace comment from one line to the next
 * through the block state, and it checks words against a set built from the upper-case constant
 * list. The editor fixes its palette, wrapping and visible blanks when it is built, and applies
 * its font on first show. It rewrites Tab and Return itself and leaves other keys to the base
 * class, draws the right-edge line after the base paint, and reports keys, clicks and focus
 * through signals.
 */
#include "app/umain_synedit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

namespace {

// Characters that make up a word; "!" belongs to the word it starts.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('!'); }

// True only for a non-empty run of digits, so "12" is a number while "1a", "!5" and an empty view
// are not.
bool allDigits(QStringView word) {
  for (QChar c : word) {
    if (!c.isDigit()) return false;
  }
  return !word.isEmpty();
}

// InBraceComment marks a line that ends inside an open "{" comment; the next line reads it back
// through previousBlockState().
enum BlockState { Normal = 0, InBraceComment = 1 };

}  // namespace

TSynAnySyn::TSynAnySyn(QObject* parent) : QSyntaxHighlighter(parent) {
  ConstantAttri.setForeground(QColor(0x80, 0x00, 0x00));
  NumberAttri.setForeground(QColor(0xFF, 0x00, 0xFF));
  NumberAttri.setFontWeight(QFont::Bold);
  CommentAttri.setForeground(QColor(0x00, 0x00, 0xFF));
  CommentAttri.setFontWeight(QFont::Bold);
  StringAttri.setForeground(QColor(0xFF, 0x00, 0x00));
  // The list is copied into a set so that highlightBlock can test a word with one lookup.
  for (const QString& word : Constants()) constants_.insert(word);
}

// A function-local static, built on the first call and shared by every highlighter.
const QStringList& TSynAnySyn::Constants() {
  static const QStringList words = {
      "ADD_ATTACK_MAIN_POS", "ADD_ATTACK_SUB_POS", "ADD_GOAL", "ADD_LOST_GOAL", "ADD_WARE", "ADD_WARE_TO_ALL",
      "ADD_WARE_TO_SECOND", "ADD_WEAPON", "ATTACK_FACTOR", "ATTACK_POSITION", "BLOCK_HOUSE", "CENTER_SCREEN",
      "CLEAR_UP", "CONSTRUCTORS", "COPY_AI_ATTACK", "COUNTER", "DISTRIBUTE_MULTIPLAYER_POSITIONS",
      "ENABLE_PLAYER", "ENDIF", "IF", "MANY_WARES", "MAX_SOLDIER", "MEDIUM_WARES", "MISC", "POSITION", "RANGE",
      "RECRUT_COUNT", "RECRUTS", "RELEASE_ALL_HOUSES", "RELEASE_HOUSE", "REMOVE", "SEND_GROUP", "SET_AI_ATTACK",
      "SET_AI_CHARACTER", "SET_AI_DEFENSE", "SET_AI_NO_BUILD", "SET_AI_PLAYER", "SET_AI_START_POSITION",
      "SET_ALLIANCE", "SET_ATTACK", "SET_CURR_PLAYER", "SET_FIELD", "SET_GROUP", "SET_GROUP_FOOD", "SET_HOUSE",
      "SET_HOUSE_DAMAGE", "SET_HUMAN_PLAYER", "SET_MAP", "SET_MAP_COLOR", "SET_MAX_PLAYER", "SET_MULTIPLAYER",
      "SET_NEW_REMAP", "SET_STOCK", "SET_STREET", "SET_TACTIC", "SET_UNIT", "SET_UNIT_BY_STOCK", "SET_WINEFIELD",
      "TAKEALL", "TARGET", "TOTAL_AMOUNT", "TOWN_DEFENSE", "TROUP_AMOUNT", "TROUP_PARAM", "TYPE", "VALID_PLAYER",
      "WORKER_FACTOR",
  };
  return words;
}

// Comments and strings are tested before words, so a "{" inside quotes is string text and a quote
// inside braces is comment text.
void TSynAnySyn::highlightBlock(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  // The state is reset first so that a line which no longer ends inside a comment gets Normal. A
  // changed state makes the highlighter redo the following line as well.
  setCurrentBlockState(Normal);
  // The first line sees -1 here, so it starts in Normal. Example: after an open "{ note", the line
  // "x } SET_MAP 3" is comment up to and including "}", and SET_MAP and 3 are then scanned as
  // usual.
  if (previousBlockState() == InBraceComment) {
    const qsizetype end = text.indexOf(QLatin1Char('}'));
    // No closing brace on this line: the whole line is comment and the state passes on to the next
    // line.
    if (end < 0) {
      setFormat(0, int(n), CommentAttri);
      setCurrentBlockState(InBraceComment);
      return;
    }
    setFormat(0, int(end + 1), CommentAttri);
    i = end + 1;
  }
  while (i < n) {
    const QChar c = text[i];
    if (c == QLatin1Char('{')) {
      const qsizetype end = text.indexOf(QLatin1Char('}'), i + 1);
      if (end < 0) {
        setFormat(int(i), int(n - i), CommentAttri);
        setCurrentBlockState(InBraceComment);
        return;
      }
      setFormat(int(i), int(end - i + 1), CommentAttri);
      i = end + 1;
    } else if (c == QLatin1Char('"')) {
      const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
      // An unclosed quote colours up to the end of the line but sets no state, so the next line
      // starts outside the string. Example: a quote at 2 closed at 6 gives a length of 5.
      const qsizetype length = end < 0 ? n - i : end - i + 1;
      setFormat(int(i), int(length), StringAttri);
      i += length;
    } else if (isWordChar(c)) {
      const qsizetype start = i;
      while (i < n && isWordChar(text[i])) ++i;
      const QStringView word = QStringView(text).mid(start, i - start);
      if (allDigits(word)) {
        setFormat(int(start), int(i - start), NumberAttri);
      } else {
        QStringView core = word;
        while (core.startsWith(QLatin1Char('!'))) core = core.mid(1);
        if (constants_.contains(core.toString().toUpper())) setFormat(int(start), int(i - start), ConstantAttri);
      }
    } else {
      // Blanks and punctuation are stepped over without colour.
      ++i;
    }
  }
}

TSynEdit::TSynEdit(QWidget* parent) : QPlainTextEdit(parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::black);
  pal.setColor(QPalette::Base, Qt::white);
  setPalette(pal);
  // No wrapping, so a line's columns stay on one row and the column-255 edge keeps its place.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  QTextOption option = document()->defaultTextOption();
  // Tabs and spaces are drawn visibly in the text.
  option.setFlags(option.flags() | QTextOption::ShowTabsAndSpaces);
  document()->setDefaultTextOption(option);
}

void TSynEdit::ApplyEditorFont() {
  // The flag makes every later show a no-op, so the font is set only once.
  if (editorFontApplied_) return;
  editorFontApplied_ = true;
  // Courier where the system has it under one of its usual names; a mono
  // face whose bold keeps the regular line height otherwise, so that bold
  // numbers do not make their lines taller.
  QFont font;
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Courier")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(16);
  setFont(font);
  // The tab stop is measured after setFont, so it uses the new face: the width of one space times
  // TabWidth, for example 9 pixels times 8 gives 72.
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * TabWidth);
}

void TSynEdit::showEvent(QShowEvent* event) {
  ApplyEditorFont();
  QPlainTextEdit::showEvent(event);
}

void TSynEdit::keyPressEvent(QKeyEvent* event) {
  // True only when the key yields printable text, so arrow keys, Backspace and Return emit no
  // KeyPressed.
  const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint();
  // A modifier pressed on its own commands nothing.
  const int key = event->key();
  const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                            key == Qt::Key_Meta || key == Qt::Key_AltGr;
  // Both signals come after HandleKey, so their receivers see the text and caret already changed.
  HandleKey(event);
  if (typed) emit KeyPressed();
  if (!modifierOnly) emit CommandProcessed();
}

void TSynEdit::HandleKey(QKeyEvent* event) {
  // A read-only editor leaves Tab and Return to the base class as well.
  if (isReadOnly()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  // Shift is not excluded, so Shift+Return still indents.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  QTextCursor cursor = textCursor();
  if (plain && event->key() == Qt::Key_Tab) {
    const int column = cursor.positionInBlock();
    // Pads to the next multiple of TabWidth: column 3 gets 5 blanks and reaches 8, while column 8
    // gets a full 8.
    cursor.insertText(QString(TabWidth - column % TabWidth, QLatin1Char(' ')));
    setTextCursor(cursor);
    return;
  }
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // One edit block, so a single undo takes back the whole line break.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Blanks that would end the broken line go; the new line takes over the
    // indent of the line it was broken from.
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    qsizetype indent = 0;
    while (indent < before.size() && before[indent].isSpace()) ++indent;
    qsizetype trailing = 0;
    while (trailing < before.size() && before[before.size() - 1 - trailing] == QLatin1Char(' ')) ++trailing;
    if (trailing > 0) {
      // KeepAnchor selects the trailing blanks leftward from the caret, so removeSelectedText
      // deletes just them.
      cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(trailing));
      cursor.removeSelectedText();
    }
    // Text to the right of the caret moves to the new line, after the copied indent.
    cursor.insertBlock();
    cursor.insertText(before.left(indent));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TSynEdit::paintEvent(QPaintEvent* event) {
  // The base class paints first, so the edge line is drawn over the text.
  QPlainTextEdit::paintEvent(event);
  const qreal x = contentOffset().x() + document()->documentMargin() +
                  fontMetrics().horizontalAdvance(QLatin1Char('M')) * RightEdge;
  // Nothing is drawn when the edge lies outside the visible viewport.
  if (x < 0 || x > viewport()->width()) return;
  QPainter p(viewport());
  p.setPen(QColor(192, 192, 192));
  p.drawLine(QPointF(x, 0), QPointF(x, viewport()->height()));
}

void TSynEdit::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // Emitted after the base class has handled the release, so the caret is already placed.
  emit Clicked();
}

void TSynEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  // Emitted after the base focus handling has run.
  emit Entered();
}
