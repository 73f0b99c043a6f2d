// Editing an AI attack: from the script, the whole block of lines around
// the caret ("!SET_AI_ATTACK TYPE" .. "!COPY_AI_ATTACK <number>"), read from
// the bottom up and replaced by the regenerated block; from the mission
// tree, the attack object.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "dialogs/uHoVObjectDialogs_bridge_run.h"
#include "dialogs/uHoVObjectDialogs_bridge_text.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

using bridgetext::TParamReader;

namespace {

const QLatin1String EndTag("!COPY_AI_ATTACK");

// The words of a line from its first "!" on.
QStringList LineWords(const QTextBlock& Block) {
  return THoVEditBridge::GetParams(bridgetext::FromCommand(Block.text()));
}

bool IsEndTag(const QStringList& Words) { return Words.size() >= 2 && Words[0] == EndTag; }

// Where the attack's block stands in the script.
struct TBlockPlace {
  int StartLine = -1;
  int EndLine = -1;
};

// Reads the attack block that holds or follows the caret line into Record.
// Shows why and returns no place when the block cannot be read.
TBlockPlace ReadAttackBlock(const QTextDocument& Document, int CaretLine, THoVEditAIAttackObject& Record) {
  TBlockPlace place;
  for (QTextBlock block = Document.findBlockByNumber(CaretLine); block.isValid(); block = block.next()) {
    if (IsEndTag(LineWords(block))) {
      place.EndLine = block.blockNumber();
      break;
    }
  }
  if (place.EndLine < 0) {
    prompts::error(QString(), rsnoaiattackendtag);
    return {};
  }

  bool badTarget = false;
  for (QTextBlock block = Document.findBlockByNumber(place.EndLine); block.isValid(); block = block.previous()) {
    const bool endLine = block.blockNumber() == place.EndLine;
    const QString text = bridgetext::FromCommand(block.text());
    const QStringList words = THoVEditBridge::GetParams(text);
    // The end tag of the attack above: this block has no start tag, and
    // reading on would take that attack's lines for this one's.
    if (!endLine && IsEndTag(words)) break;
    if (text.size() <= 2 || words.isEmpty()) continue;
    const QString keyword = words.size() >= 2 ? words[0] + QLatin1Char(' ') + words[1] : words[0] + QLatin1Char(' ');
    const QStringList params = endLine ? words.mid(1) : words.mid(2);
    TParamReader p(params, text);

    if (keyword == QLatin1String("!SET_AI_ATTACK TYPE")) {
      int type = 0;
      if (!p.Number(0, type)) return {};
      if (type < 0 || type > 2) {
        prompts::warning(QString(), rserrorwith + rsaiattacktitle + QLatin1Char(' ') + rstype + QLatin1Char(' ') +
                                        params[0] + rsinvaliduse + QLatin1Char('0') + rsto + QLatin1Char('2'));
        return {};
      }
      if (badTarget) return {};
      Record.AttackType = type;
      place.StartLine = block.blockNumber();
      return place;
    }
    if (keyword == QLatin1String("!SET_AI_ATTACK TOTAL_AMOUNT") && !p.Number(0, Record.TotalAmount)) return {};
    if (keyword == QLatin1String("!SET_AI_ATTACK COUNTER") && !p.Number(0, Record.Counter)) return {};
    if (keyword == QLatin1String("!SET_AI_ATTACK RANGE") && !p.Number(0, Record.Range)) return {};
    if (params.value(0).startsWith(QLatin1String("TAKE")) || keyword == QLatin1String("!SET_AI_ATTACK TAKEALL")) {
      Record.TakeAll = true;
    }
    if (keyword == QLatin1String("!SET_AI_ATTACK TARGET")) {
      int target = 0;
      if (!p.Number(0, target)) return {};
      if (target < 0 || target > 3) {
        // Every wrong target is reported before the edit is given up.
        prompts::warning(QString(), rserrorwith + rsaiattacktitle + QLatin1Char(' ') + rstarget + QLatin1Char(' ') +
                                        params[0] + rsinvaliduse + QLatin1Char('0') + rsto + QLatin1Char('3'));
        badTarget = true;
      } else {
        Record.Target = target;
      }
    }
    if (keyword == QLatin1String("!SET_AI_ATTACK POSITION") && (!p.Number(0, Record.X) || !p.Number(1, Record.Y))) {
      return {};
    }
    if (keyword == QLatin1String("!SET_AI_ATTACK TROUP_AMOUNT")) {
      int* const amounts[] = {&Record.Melee, &Record.AntiHorse, &Record.Ranged, &Record.Mounted};
      const QString group = params.value(0);
      for (int g = 0; g < int(std::size(amounts)); ++g) {
        if (group == QString::number(g) && !p.Number(1, *amounts[g])) return {};
      }
      Record.TakeAll = false;
    }
  }
  prompts::error(QString(), rsnoaiattackstarttag);
  return {};
}

// The position at the end of Block's text, before its line break.
int LineEnd(const QTextBlock& Block) { return Block.position() + Block.length() - 1; }

// A line the attack's edit rewrites: a setting or the end tag.
bool IsBlockLine(const QStringList& Words) {
  return !Words.isEmpty() && (Words[0] == QLatin1String("!SET_AI_ATTACK") || Words[0] == EndTag);
}

// What the lines of the block at Place hold besides the attack: every
// other line as written, and each second command written on one of the
// attack's lines, in their order.
QStringList LinesNotOfTheBlock(const QTextDocument& Document, const TBlockPlace& Place) {
  QStringList kept;
  for (QTextBlock block = Document.findBlockByNumber(Place.StartLine);
       block.isValid() && block.blockNumber() <= Place.EndLine; block = block.next()) {
    if (!IsBlockLine(LineWords(block))) {
      kept << block.text();
      continue;
    }
    const QString rest = bridgetext::SplitSecondCommand(bridgetext::FromCommand(block.text())).Rest;
    if (!rest.isEmpty()) kept << rest;
  }
  return kept;
}

}  // namespace

TGenericMissionObject* THoVEditBridge::EditLineAIAttackDlg(THoVObjectType ObjectType, const QStringList&,
                                                           bool FromObject, TGenericMissionObject* Obj) {
  THoVEditAIAttackObject record(ObjectType);
  bridgerun::NewAttack(record);

  QPlainTextEdit* editor = host_.Editor;
  TBlockPlace place;
  if (FromObject) {
    if (!Obj) return Obj;
    record.AttackType = Obj->AttackType;
    record.X = Obj->X;
    record.Y = Obj->Y;
    record.Target = Obj->AttackTarget;
    record.TotalAmount = Obj->Amount;
    record.Counter = Obj->AttackCounter;
    record.Melee = Obj->TroopAmounts[0];
    record.AntiHorse = Obj->TroopAmounts[1];
    record.Ranged = Obj->TroopAmounts[2];
    record.Mounted = Obj->TroopAmounts[3];
    record.TakeAll = Obj->TakeAll;
    record.Range = Obj->AttackRange;
  } else {
    place = ReadAttackBlock(*editor->document(), editor->textCursor().blockNumber(), record);
    if (place.StartLine < 0) return Obj;
  }

  record.SetMode(hvmEdit);
  if (!bridgerun::Execute<THoVEditAIAttackDlg>(host_.Owner, ObjectType, record)) return Obj;

  if (FromObject) {
    Obj->Confirmed = true;
    if (record.AttackType >= 0 && record.AttackType < THoVAIAttackTypesCount) {
      Obj->AttackType = THoVAIAttackTypes(record.AttackType);
    }
    Obj->X = record.X;
    Obj->Y = record.Y;
    if (record.Target >= 0 && record.Target < THoVAIAttackTargetTypesCount) {
      Obj->AttackTarget = THoVAIAttackTargetTypes(record.Target);
    }
    Obj->Amount = record.TotalAmount;
    Obj->AttackCounter = record.Counter;
    Obj->TroopAmounts = {record.Melee, record.AntiHorse, record.Ranged, record.Mounted};
    Obj->TakeAll = record.TakeAll;
    Obj->AttackRange = record.Range;
    return Obj;
  }

  // The block's own lines go and the new block takes their place as one
  // undo step; what else stood among them, and a second command written on
  // one of them, stays below the new block. The number is chosen once the
  // old block is gone, so the attack keeps its number unless a lower one is
  // free.
  QTextDocument* document = editor->document();
  const QStringList kept = LinesNotOfTheBlock(*document, place);
  QTextCursor cursor = BeginEdit();
  // The kept lines go in first, so that redo, which leaves the caret at the
  // last change, leaves it in the new block.
  if (!kept.isEmpty()) {
    cursor.setPosition(LineEnd(document->findBlockByNumber(place.EndLine)));
    cursor.insertText(QLatin1Char('\n') + kept.join(QLatin1Char('\n')));
  }
  cursor.setPosition(document->findBlockByNumber(place.StartLine).position());
  cursor.setPosition(LineEnd(document->findBlockByNumber(place.EndLine)), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  const QStringList lines = record.GetLines(GetFreeAIAttackSlot());
  cursor.insertText(lines.join(QLatin1Char('\n')));
  const QTextBlock endTag = document->findBlockByNumber(place.StartLine + int(lines.size()) - 1);
  if (!line_.Indentation.isEmpty() && !endTag.text().startsWith(line_.Indentation)) {
    QTextCursor indent(endTag);
    indent.insertText(line_.Indentation);
  }
  cursor.endEditBlock();
  editor->setTextCursor(QTextCursor(endTag));
  MarkModified();
  return Obj;
}
