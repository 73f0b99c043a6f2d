// The editor operations of the add and edit roads, the free attack
// numbers, and the reading of the caret line that picks the edit operation.

#include "dialogs/uHoVObjectDialogs_bridge.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "dialogs/uHoVObjectDialogs_bridge_text.h"
#include "dialogs/uHoVObjectDialogs_convert.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

THoVEditBridge::THoVEditBridge(THoVBridgeHost Host) : host_(std::move(Host)) {}

QString THoVEditBridge::LeftStrTo(const QString& S, const QString& Sub) {
  if (Sub.isEmpty()) return QString();
  // An occurrence counts only while two characters of S remain from it.
  for (qsizetype i = 0; S.size() - i >= 2; ++i) {
    if (QStringView(S).mid(i).startsWith(Sub)) return S.left(i);
  }
  return QString();
}

QStringList THoVEditBridge::GetParams(const QString& S) {
  QStringList words;
  for (const QString& part : S.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    qsizetype from = 0;
    qsizetype to = part.size();
    while (from < to && part[from].unicode() < 0x20) ++from;
    while (to > from && part[to - 1].unicode() < 0x20) --to;
    // A word of nothing but control characters is no parameter.
    if (to > from) words << part.mid(from, to - from);
  }
  return words;
}

THoVObjectType THoVEditBridge::ReturnTypeFromCommand(const QString& Command) {
  if (Command == QLatin1String("!SET_AI_ATTACK") || Command == QLatin1String("!COPY_AI_ATTACK")) return hvoAIAttack;
  THoVObjectType found = hvoNull;
  for (int kind = 0; kind < THoVObjectTypeCount; ++kind) {
    if (Command == QLatin1Char('!') + QLatin1String(CommandFixed[std::size_t(kind)].Command)) {
      found = THoVObjectType(kind);
    }
  }
  return found;
}

void THoVEditBridge::MarkModified() {
  if (host_.SetFileHasSaved) host_.SetFileHasSaved(false);
}

namespace {

// The caret at Column of Block (at its end when the line is shorter), set
// at once: stepping there character by character takes seconds on a line
// of some thousand blanks.
QTextCursor CaretAt(const QTextBlock& Block, int Column) {
  QTextCursor cursor(Block);
  cursor.setPosition(Block.position() + std::clamp(Column, 0, Block.length() - 1));
  return cursor;
}

}  // namespace

QTextCursor THoVEditBridge::BeginEdit() const {
  // Undo puts the caret where the cursor stood that opened the edit block:
  // opened at the caret, undo brings the user back to the change.
  QTextCursor group = host_.Editor->textCursor();
  group.beginEditBlock();
  return group;
}

void THoVEditBridge::AddTextAtCurrent(const QString& S) {
  QPlainTextEdit* editor = host_.Editor;
  QTextCursor cursor = BeginEdit();
  const int column = cursor.positionInBlock();
  if (editor->document()->isEmpty()) {
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(S);
  } else {
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("\n") + S);
  }
  cursor.endEditBlock();
  editor->setTextCursor(CaretAt(cursor.block(), std::min(column, int(S.size()))));
  MarkModified();
}

void THoVEditBridge::ReplaceTextAtCurrent(const QString& S) {
  QPlainTextEdit* editor = host_.Editor;
  QTextCursor cursor = BeginEdit();
  const int column = cursor.positionInBlock();
  cursor.movePosition(QTextCursor::StartOfBlock);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(S);
  cursor.endEditBlock();
  editor->setTextCursor(CaretAt(cursor.block(), std::min(column, int(S.size()))));
  MarkModified();
}

namespace {

// The numbers that the script's "!COPY_AI_ATTACK" lines carry, as written.
QSet<QString> TakenAttackNumbers(const QTextDocument& Document) {
  QSet<QString> taken;
  for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
    const QStringList words = THoVEditBridge::GetParams(bridgetext::FromCommand(block.text()));
    if (words.size() >= 2 && words[0] == QLatin1String("!COPY_AI_ATTACK")) taken.insert(words[1]);
  }
  return taken;
}

}  // namespace

bool THoVEditBridge::AIAttackSlotFree(int Index) const {
  return !TakenAttackNumbers(*host_.Editor->document()).contains(QString::number(Index));
}

int THoVEditBridge::GetFreeAIAttackSlot() const {
  const QSet<QString> taken = TakenAttackNumbers(*host_.Editor->document());
  for (int index = 0; index < bridgetext::AttackNumberLimit; ++index) {
    if (!taken.contains(QString::number(index))) return index;
  }
  prompts::error(QString(), rsnoaiattackavalibe);
  return bridgetext::AttackNumberLimit;
}

QString THoVEditBridge::CommandForMessages(THoVObjectType ObjectType, const QStringList& Params) const {
  if (!line_.Command.isEmpty()) return line_.Command;
  QStringList words = {QLatin1Char('!') + CommandKeyword(ObjectType)};
  return (words + Params).join(QLatin1Char(' '));
}

void THoVEditBridge::RewriteCaretLine(const QString& S) {
  QPlainTextEdit* editor = host_.Editor;
  // One undo step for the line, its indentation and a kept second command.
  // The kept command goes in first, so that redo, which leaves the caret
  // at the last change, leaves it on the rewritten line.
  QTextCursor group = BeginEdit();
  if (!line_.Rest.isEmpty()) {
    const QTextCursor caret = editor->textCursor();
    const int line = caret.blockNumber();
    const int column = caret.positionInBlock();
    QTextCursor below = caret;
    below.clearSelection();
    below.movePosition(QTextCursor::EndOfBlock);
    below.insertText(QStringLiteral("\n") + line_.Rest);
    // A caret at the line's end is carried along by the insertion onto the
    // kept command's line; the rewrite below must replace its own line.
    editor->setTextCursor(CaretAt(editor->document()->findBlockByNumber(line), column));
  }
  ReplaceTextAtCurrent(S);
  QTextCursor cursor = editor->textCursor();
  const int column = cursor.positionInBlock();
  if (!line_.Indentation.isEmpty() && !cursor.block().text().startsWith(line_.Indentation)) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(line_.Indentation);
  }
  group.endEditBlock();
  editor->setTextCursor(CaretAt(cursor.block(), column + int(line_.Indentation.size())));
}

bool THoVEditBridge::TakeResult(bool Confirmed, bool FromObject, const QString& Line, TGenericMissionObject* Obj) {
  if (!Confirmed) return false;
  if (!FromObject) {
    RewriteCaretLine(Line);
    return false;
  }
  Obj->Confirmed = true;
  return true;
}

void THoVEditBridge::EditCurrentLine() {
  const QString line = host_.Editor->textCursor().block().text();
  const qsizetype bang = line.indexOf(QLatin1Char('!'));
  // A line without a command is left alone without a word.
  if (bang < 0) return;
  const QString command = bridgetext::FromCommand(line);
  // A second command written on the same line is kept on a line of its own;
  // blanks that end the command (the writer puts one after some keywords)
  // are no part of it.
  const bridgetext::TCommandSplit split = bridgetext::SplitSecondCommand(command);
  if (split.First.size() <= 2) return;
  QStringList words = GetParams(split.First);
  if (words.isEmpty()) return;

  struct Reset {
    TLineEdit& line;
    ~Reset() { line = TLineEdit(); }
  } reset{line_};
  line_.Indentation = LeftStrTo(line, QStringLiteral("!"));
  line_.Command = split.First;
  line_.Rest = split.Rest;

  if (words[0] == QLatin1String("!SET_MAP")) {
    QString mapFile = words.value(1);
    mapFile.remove(QLatin1Char('"'));
    if (host_.EditMapFile && host_.EditMapFile(mapFile)) {
      RewriteCaretLine(QStringLiteral("!SET_MAP \"") + mapFile + QLatin1Char('"'));
    }
    return;
  }

  THoVObjectType kind = ReturnTypeFromCommand(words[0]);
  QStringList params = words.mid(1);
  if (kind == hvoNull && words.size() >= 2) {
    const THoVObjectType twoWords = ReturnTypeFromCommand(words[0] + QLatin1Char(' ') + words[1]);
    if (twoWords != hvoNull) {
      kind = twoWords;
      params = words.mid(2);
    }
  }
  if (kind == hvoClearAll) kind = hvoClearUp;

  switch (CommandFixed[std::size_t(kind)].Layout) {
    case hovEditNoDlg:
      DisplayEditNoDlgForm(kind, hvmEdit);
      return;
    case hovEditXY:
      // Goals and messages share "!ADD_GOAL"; a message has the condition 2.
      if (kind == hvoSendMessage && params.value(0) != QLatin1String("2")) {
        EditLineNumDropDownDropDownDlg(hvoGoal, params, false, nullptr);
      } else {
        EditLineXYDlg(kind, params, false, nullptr);
      }
      return;
    case hovEditDropDown:
      EditLineDropDownDlg(kind, params, false, nullptr);
      return;
    case hovEditXYDropDown:
      EditLineXYDropDownDlg(kind, params, false, nullptr);
      return;
    case hovEditNumDropDown:
      EditLineNumDropDownDlg(kind, params, false, nullptr);
      return;
    case hovEditNum:
      EditLineNumDlg(kind, params, false, nullptr);
      return;
    case hovEditXYNum:
      EditLineXYNumDlg(kind, params, false, nullptr);
      return;
    case hovEditNumDropDownDropDown:
      EditLineNumDropDownDropDownDlg(kind, params, false, nullptr);
      return;
    case hovEditXYDir:
      EditLineXYDirDlg(kind, params);
      return;
    case hovEditTroup:
      EditLineTroupDlg(kind, params, false, nullptr);
      return;
    case hovEditAIDefence:
      EditLineAIDefenceDlg(kind, params, false, nullptr);
      return;
    case hovEditAIAttack:
      EditLineAIAttackDlg(kind, params, false, nullptr);
      return;
    case hovEditNull:
    case hovEditBuilding:
      break;
  }
  prompts::warning(QString(), rserror + rscommand + command + rsisunknown);
}
