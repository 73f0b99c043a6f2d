// Keeping the two views of the mission in step: leaving the Script page
// re-parses the text into a fresh tree, entering it regenerates the text
// from the tree; and the script editor's events that mark the document
// modified.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSet>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <exception>
#include <optional>
#include <utility>

#include "app/umain.h"
#include "app/umain_document.h"
#include "app/umain_host.h"
#include "app/umain_synedit.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/panelstatusbar.h"
#include "platform/prompts.h"
#include "script/umissionread.h"

void TfrmHoVEd::pcMainChange() {
  if (SuppressMainChange) return;
  // Taken at once: a switch that arrives while this one's work lets
  // events run is not the operation's own.
  const bool own = std::exchange(ownPageSwitch_, false);
  if (DocumentOperationUnderWay() && !own) {
    // The page that is being loaded, saved or re-parsed stays on show.
    QScopedValueRollback<bool> suppress(SuppressMainChange, true);
    if (PreviousMainPage) pcMain->setCurrentWidget(PreviousMainPage);
    return;
  }
  const TDocumentOperation operation(*this);
  MainPageChangeWork();
}

void TfrmHoVEd::MainPageChangeWork() {
  const bool script = pcMain->currentWidget() == tsScript;
  const bool reparse = !script && PreviousMainPage == tsScript;
  // The tree could not take the text's place, or would take it without
  // lines the user keeps: the user's text stays as it is, on the page it
  // is edited on.
  const auto stayOnScriptPage = [this] {
    QScopedValueRollback<bool> suppress(SuppressMainChange, true);
    pcMain->setCurrentWidget(tsScript);
  };
  if (reparse && !ScriptTextAccepted()) {
    stayOnScriptPage();
    return;
  }
  std::optional<TMapAttempt> attempt;
  if (reparse) attempt.emplace(mapAttemptOpen_);
  ReloadMissionMap(HoVDir);
  if (reparse) {
    if (!ReloadTreeview(false)) {
      stayOnScriptPage();
      return;
    }
  } else if (script && PreviousMainPage == tsGUI) {
    ReloadSynedit();
  }
  mmiEdit->menuAction()->setEnabled(script);
  PreviousMainPage = pcMain->currentWidget();
  if (TreeView->topLevelItemCount() > 0 && TreeView->selectedItems().isEmpty()) {
    if (QTreeWidgetItem* generic = TMissionData::FindNode(TreeView, rsgeneric)) TreeView->setCurrentItem(generic);
  }
  // The editing shortcuts act only where there is text to edit.
  const struct {
    QAction* item;
    QKeySequence keys;
  } shortcuts[] = {
      {mmiUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {mmiRedo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      {mmiEditLine, QKeySequence(Qt::CTRL | Qt::Key_E)},
      {mmiCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
      {mmiCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
      {mmiPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
      {mmiSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
      {mmiFind, QKeySequence(Qt::CTRL | Qt::Key_F)},
      {mmiFindNext, QKeySequence(Qt::Key_F3)},
      {mmiFindLast, QKeySequence(Qt::SHIFT | Qt::Key_F3)},
      {mmiReplace, QKeySequence(Qt::CTRL | Qt::Key_R)},
  };
  for (const auto& s : shortcuts) s.item->setShortcut(script ? s.keys : QKeySequence());
}

namespace {

// The editor's text as the reader takes it. Every line of the editor ends
// in a line break, the last one too: the reader takes a command only once
// something follows it.
QByteArray EditorScript(const QString& text) {
  return codepage::toBytes(text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n'));
}

}  // namespace

bool TfrmHoVEd::ScriptTextAccepted() const {
  const QString text = SynEdit->toPlainText();
  // An empty text re-parses nothing and so loses nothing.
  return text.isEmpty() || ScriptTextAccepted(text, EditorScript(text));
}

bool TfrmHoVEd::ScriptTextAccepted(const QString& Text, const QByteArray& Script) const {
  // A text without "!SET_MAP" is refused with a message; the tree stays.
  if (!TMissionData::IsValidMission(QString(), Script, false)) return false;
  // The text a new document replaces is never written.
  if (replacingDocument_) return true;
  // Written, the text would be read only up to such a character.
  const QString refusal = missionread::ScriptTextRefusal(Text);
  if (refusal.isEmpty()) return true;
  prompts::error(QString(), refusal);
  return false;
}

bool TfrmHoVEd::ReloadTreeview(bool Quiet) {
  const QString text = SynEdit->toPlainText();
  // An empty text re-parses nothing and so loses nothing.
  if (text.isEmpty()) return true;
  const QByteArray script = EditorScript(text);
  if (!ScriptTextAccepted(text, script)) return false;

  if (!ReparseScriptText(script, Quiet)) return false;
  return GoOnWithWhatTheFileLoses(text);
}

bool TfrmHoVEd::ReparseScriptText(const QByteArray& script, bool Quiet) {
  // Shown only in an error report: how far the re-parse came.
  QString section = QStringLiteral("01: Setup");
  const TDocumentOperation operation(*this);
  TLoadingView view(*this, !Quiet);
  TBusyReset busy;
  try {
    pcPlacment->setCurrentWidget(tsPLVillage);
    imgVPRoadClick(imgVPRoad);
    pcMapItems->setCurrentWidget(tsTreeView);

    section = QStringLiteral("02: Unloading and resetting mission data");
    lblStatus->setText(rsunloadingcurrentmission);
    if (MissionData) MissionData->UnloadMission(false);
    delete MissionData;
    MissionData = new TMissionData;

    section = QStringLiteral("03: Processing data from synedit");
    MissionData->Busy = true;
    // What it passes over is asked about once the loading view is gone,
    // not reported on the way.
    MissionData->LoadMission(QString(), script, false, true);
    MissionData->Busy = false;
    ShowLoadSummary();

    section = QStringLiteral("04: Updating images");
    if (QTreeWidgetItem* generic = TMissionData::FindNode(TreeView, rsgeneric)) TreeView->setCurrentItem(generic);
    MissionData->RefreshMission();
    SetFileHasSaved(false);

    section = QStringLiteral("05: Loading map");
    lblStatus->setText(rsfinalisingload);
    ReloadMissionMap(HoVDir);
    section = QStringLiteral("06: Unsetting stuff");
  } catch (...) {
    if (!TMissionData::ReportCaughtError(std::current_exception(), QStringLiteral("Reloading Treeview from Syn Edit"),
                                         section, QString(), QString())) {
      throw;
    }
    // What was built is only part of the text.
    return false;
  }
  return true;
}

namespace {

// The first lines of a question's list, each as Line gives it, and how many
// more there are.
template <class TList, class TLine>
QString NamedLines(const TList& Lines, qsizetype Count, TLine Line) {
  QStringList named;
  for (qsizetype i = 0; i < Lines.size() && i < TLoadSummary::AskedLines; ++i) named.append(Line(Lines[i]));
  if (Count > named.size()) named.append(rspassedovermore.arg(Count - named.size()));
  return named.join(QLatin1Char('\n'));
}

}  // namespace

bool TfrmHoVEd::GoOnWithWhatTheFileLoses(const QString& Text) {
  if (replacingDocument_ || !MissionData) return true;
  const TLoadSummary& summary = MissionData->LoadSummary;
  // A line the re-parse passed over is named once, as passed over.
  QSet<int> passedOver;
  for (const TPassedOverLine& line : summary.Lines) passedOver.insert(line.Line);
  QList<missionread::TLineWithoutBytes> withoutBytes = missionread::LinesWithoutBytes(Text);
  withoutBytes.removeIf([&](const missionread::TLineWithoutBytes& l) { return passedOver.contains(l.Line); });
  if (summary.Count == 0 && withoutBytes.isEmpty()) return true;

  QStringList parts;
  if (summary.Count > 0) {
    parts << rspassedoverask << NamedLines(summary.Lines, summary.Count, [](const TPassedOverLine& line) {
      return line.Line == 0 ? line.Why : rspassedoverlinewhy.arg(line.Line).arg(line.Command, line.Why);
    });
  }
  if (!withoutBytes.isEmpty()) {
    parts << rsnobyteask.arg(codepage::name())
          << NamedLines(withoutBytes, withoutBytes.size(), [](const missionread::TLineWithoutBytes& line) {
               QStringList quoted;
               for (const QString& c : line.Characters) quoted << QLatin1Char('"') + c + QLatin1Char('"');
               return rspassedoverlinewhy.arg(line.Line).arg(line.Text,
                                                             rsnobytewhy.arg(quoted.join(QStringLiteral(", "))));
             });
  }
  parts << (withoutBytes.isEmpty() ? rspassedovergoon : rsnobytegoon);
  // Giving the lines up is the user's choice, never the default.
  return prompts::question(QString(), parts.join(QStringLiteral("\n\n")), prompts::Yes | prompts::No, prompts::No) ==
         prompts::Yes;
}

void TfrmHoVEd::ReloadSynedit() {
  if (TreeView->topLevelItemCount() == 0 || MissionData == nullptr) return;
  SynEdit->setPlainText(MissionData->SaveMission(QString(), false, true));
  SetFileHasSaved(false);
}

void TfrmHoVEd::UpdateCaretPanel() {
  const QTextCursor caret = SynEdit->textCursor();
  sbStatusBarScript->setPanelText(
      0, QString::number(caret.blockNumber() + 1) + QStringLiteral(": ") + QString::number(caret.positionInBlock() + 1));
}

void TfrmHoVEd::SynEditChange() {
  SetFileHasSaved(false);
  UpdateCaretPanel();
}

void TfrmHoVEd::SynEditCommandProcessed() {
  SetFileHasSaved(false);
  UpdateCaretPanel();
}

void TfrmHoVEd::SynEditKeyPress() { UpdateCaretPanel(); }
