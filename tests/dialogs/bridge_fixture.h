#pragma once
// The dialogs' bridge over a plain script editor, with the English
// vocabulary, scripted prompts and a record of the modified marks.

#include <QPlainTextEdit>
#include <QTextBlock>

#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "platform/scriptedprompts.h"
#include "support/englishvocabulary.h"

namespace bridgetest {

class Fixture {
 public:
  Fixture() {
    THoVBridgeHost host;
    host.Editor = &editor;
    host.Owner = &editor;
    host.SetFileHasSaved = [this](bool Value) { marks.append(Value); };
    host.EditMapFile = [this](QString& MapFile) {
      mapDialogStartedWith.append(MapFile);
      if (mapAnswer.isEmpty()) return false;
      MapFile = mapAnswer;
      return true;
    };
    bridge = std::make_unique<THoVEditBridge>(std::move(host));
  }

  // The script, with the caret at the start of line Caret (from 0).
  void setScript(const QString& Text, int Caret = 0) {
    editor.setPlainText(Text);
    QTextCursor cursor(editor.document()->findBlockByNumber(Caret));
    editor.setTextCursor(cursor);
    marks.clear();
    script.clear();
  }
  QString text() const { return editor.toPlainText(); }
  int caretLine() const { return editor.textCursor().blockNumber(); }
  // How many modal windows were run.
  int modalRuns() const {
    int n = 0;
    for (const auto& r : script.records()) n += r.kind == prompts::ScriptedPrompts::Record::Modal ? 1 : 0;
    return n;
  }
  // Undoes everything the editor can undo.
  void undoAll() {
    while (editor.document()->isUndoAvailable()) editor.undo();
  }

  EnglishVocabulary english;
  prompts::ScriptedPrompts script;
  QPlainTextEdit editor;
  std::unique_ptr<THoVEditBridge> bridge;
  QList<bool> marks;
  QStringList mapDialogStartedWith;
  QString mapAnswer;  // empty: the map-file dialog is cancelled
};

}  // namespace bridgetest
