// The Script page's Edit menu: the editor's undo, redo and clipboard, the
// caret panel, and Find, Find Next, Find Previous and Replace over the
// script's text.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>

#include "app/ufind.h"
#include "app/umain.h"
#include "app/umain_synedit.h"
#include "app/ureplace.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

namespace {

// The editor's text with every character where the editor counts it, line
// breaks included, so that offsets into it are caret positions.
QString EditorText(const TSynEdit& Editor) { return Editor.document()->toRawText(); }

void Select(TSynEdit& Editor, qsizetype Start, qsizetype Length, bool CaretAtStart) {
  QTextCursor cursor = Editor.textCursor();
  const int start = int(Start);
  const int end = int(Start + Length);
  cursor.setPosition(CaretAtStart ? end : start);
  cursor.setPosition(CaretAtStart ? start : end, QTextCursor::KeepAnchor);
  Editor.setTextCursor(cursor);
  Editor.ensureCursorVisible();
}

}  // namespace

void CentreOnMainWindow(QWidget& Window) {
  if (frmHoVEd == nullptr || !frmHoVEd->isVisible()) return;
  Window.move(frmHoVEd->frameGeometry().center() - Window.rect().center());
}

void FocusTextBoxOnShow(QLineEdit& Edit) {
  Edit.setFocus();
  Edit.selectAll();
}

void TfrmHoVEd::ConnectEditHandlers() {
  const struct {
    QAction* item;
    void (TfrmHoVEd::*handler)();
  } items[] = {
      {mmiUndo, &TfrmHoVEd::mmiUndoClick},         {mmiRedo, &TfrmHoVEd::mmiRedoClick},
      {mmiCut, &TfrmHoVEd::mmiCutClick},           {mmiCopy, &TfrmHoVEd::mmiCopyClick},
      {mmiPaste, &TfrmHoVEd::mmiPasteClick},       {mmiSelectAll, &TfrmHoVEd::mmiSelectAllClick},
      {mmiFind, &TfrmHoVEd::mmiFindClick},         {mmiFindNext, &TfrmHoVEd::mmiFindNextClick},
      {mmiFindLast, &TfrmHoVEd::mmiFindLastClick}, {mmiReplace, &TfrmHoVEd::mmiReplaceClick},
      {mmiNewFile, &TfrmHoVEd::mmiNewFileClick},
  };
  for (const auto& i : items) connect(i.item, &QAction::triggered, this, i.handler);
  connect(btnNew, &QPushButton::clicked, this, &TfrmHoVEd::btnNewClick);
  connect(SynEdit, &TSynEdit::Clicked, this, &TfrmHoVEd::SynEditClick);
  connect(SynEdit, &TSynEdit::Entered, this, &TfrmHoVEd::SynEditEnter);
  connect(SynEdit, &QPlainTextEdit::cursorPositionChanged, this, &TfrmHoVEd::SynEditStatusChange);
}

// The text waits for no load or save: while one runs, what would change
// it does nothing.
void TfrmHoVEd::mmiUndoClick() {
  if (!DocumentOperationUnderWay()) SynEdit->undo();
}
void TfrmHoVEd::mmiRedoClick() {
  if (!DocumentOperationUnderWay()) SynEdit->redo();
}
void TfrmHoVEd::mmiCutClick() {
  if (!DocumentOperationUnderWay()) SynEdit->cut();
}
void TfrmHoVEd::mmiCopyClick() { SynEdit->copy(); }
void TfrmHoVEd::mmiPasteClick() {
  if (!DocumentOperationUnderWay()) SynEdit->paste();
}
void TfrmHoVEd::mmiSelectAllClick() { SynEdit->selectAll(); }

void TfrmHoVEd::SynEditClick() { UpdateCaretPanel(); }
void TfrmHoVEd::SynEditEnter() { UpdateCaretPanel(); }
void TfrmHoVEd::SynEditStatusChange() { UpdateCaretPanel(); }

bool TfrmHoVEd::SearchEditor(const QString& Text, TSynSearchOptions Options, qsizetype From) {
  const bool backwards = Options.testFlag(ssoBackwards);
  const qsizetype at =
      SearchText(EditorText(*SynEdit), Text, From, Options.testFlag(ssoMatchCase), backwards);
  if (at < 0) return false;
  Select(*SynEdit, at, Text.size(), backwards);
  return true;
}

void TfrmHoVEd::mmiFindClick() {
  if (DocumentOperationUnderWay()) return;
  if (frmFind == nullptr || prompts::current().runModal(*frmFind) != TfrmFind::OKResult) return;
  const TSynSearchOptions options = frmFind->SearchOptions;
  const qsizetype from = options.testFlag(ssoEntireScope) ? 0 : SynEdit->textCursor().position();
  const bool found = SearchEditor(frmFind->SearchText, options & ~ssoBackwards, from);
  SearchBackwards = false;
  if (!found) prompts::warning(QString(), rscantfindstart + frmFind->SearchText + rscantfindend);
}

void TfrmHoVEd::mmiFindNextClick() {
  if (DocumentOperationUnderWay()) return;
  const QString text = frmFind ? frmFind->SearchText : QString();
  const TSynSearchOptions options = frmFind ? frmFind->SearchOptions : TSynSearchOptions();
  const QTextCursor caret = SynEdit->textCursor();
  // A match the last search left selected is passed over whichever end
  // the caret stands at.
  const qsizetype from = caret.hasSelection() && SameSearchText(caret.selectedText(), text, options.testFlag(ssoMatchCase))
                             ? caret.selectionEnd()
                             : caret.position();
  const bool found = SearchEditor(text, options & ~(ssoEntireScope | ssoBackwards), from);
  SearchBackwards = false;
  if (!found) prompts::warning(QString(), rscantfindfbstart + text + rscantfindafter);
}

void TfrmHoVEd::mmiFindLastClick() {
  if (DocumentOperationUnderWay()) return;
  const QString text = frmFind ? frmFind->SearchText : QString();
  const TSynSearchOptions options = frmFind ? frmFind->SearchOptions : TSynSearchOptions();
  const QTextCursor caret = SynEdit->textCursor();
  const qsizetype from = caret.hasSelection() && SameSearchText(caret.selectedText(), text, options.testFlag(ssoMatchCase))
                             ? caret.selectionStart()
                             : caret.position();
  const bool found = SearchEditor(text, (options & ~ssoEntireScope) | ssoBackwards, from);
  SearchBackwards = true;
  if (!found) prompts::warning(QString(), rscantfindfbstart + text + rscantfindbefore);
}

void TfrmHoVEd::mmiReplaceClick() {
  if (DocumentOperationUnderWay()) return;
  if (frmReplace == nullptr || prompts::current().runModal(*frmReplace) != TfrmReplace::OKResult) return;
  const QString find = frmReplace->FindText;
  const QString replacement = frmReplace->ReplaceText;
  const bool matchCase = frmReplace->SearchOptions.testFlag(ssoMatchCase);
  qsizetype from = frmReplace->SearchOptions.testFlag(ssoEntireScope) ? 0 : SynEdit->textCursor().position();
  // Later runs go on from the caret.
  frmReplace->SearchOptions &= ~ssoEntireScope;

  for (;;) {
    const qsizetype at = SearchText(EditorText(*SynEdit), find, from, matchCase, false);
    if (at < 0) {
      prompts::warning(QString(), QLatin1Char('"') + find + rsnotfound);
      break;
    }
    Select(*SynEdit, at, find.size(), false);
    const int answer = prompts::current().message({prompts::Icon::Question, QString(), rsmatchfound,
                                                   prompts::Yes | prompts::No | prompts::YesToAll | prompts::Close,
                                                   prompts::Yes});
    if (answer == prompts::Yes) {
      QTextCursor cursor = SynEdit->textCursor();
      cursor.insertText(replacement);
      SynEdit->setTextCursor(cursor);
      // The editor stores CR LF, and a CR alone, as one line break: the
      // search goes on behind what it holds, not behind what was typed.
      from = cursor.position();
    } else if (answer == prompts::No) {
      // Straight after the declined match, where the next one may begin.
      from = at + find.size();
    } else {
      if (answer == prompts::YesToAll) {
        // Every match from this one on, as one step of the undo history.
        QTextCursor cursor = SynEdit->textCursor();
        cursor.beginEditBlock();
        qsizetype shift = 0;
        const QString text = EditorText(*SynEdit);
        for (qsizetype match = at; match >= 0; match = SearchText(text, find, match + find.size(), matchCase, false)) {
          const int start = int(match + shift);
          cursor.setPosition(start);
          cursor.setPosition(int(start + find.size()), QTextCursor::KeepAnchor);
          cursor.insertText(replacement);
          shift += cursor.position() - start - find.size();
        }
        cursor.endEditBlock();
        SynEdit->setTextCursor(cursor);
      }
      break;
    }
  }
  // The next match after the caret shows selected, when there is one.
  SearchEditor(find, matchCase ? TSynSearchOptions(ssoMatchCase) : TSynSearchOptions(),
               SynEdit->textCursor().position());
}
