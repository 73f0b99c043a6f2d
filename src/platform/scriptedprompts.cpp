/*
 * Answers each prompt from the queue for its kind, first in first out, and records every request
 * before answering so a test can check both. Construction installs this object and destruction
 * reinstalls what it replaced, so nested instances should end in reverse order.
 */
#include "platform/scriptedprompts.h"

#include <QDialog>

namespace prompts {

ScriptedPrompts::ScriptedPrompts() { previous_ = install(this); }

ScriptedPrompts::~ScriptedPrompts() { install(previous_); }

QStringList ScriptedPrompts::messages() const {
  QStringList out;
  for (const Record& r : records_) {
    if (r.kind == Record::MessageBox) out << r.message.text;
  }
  return out;
}

int ScriptedPrompts::message(const Message& m) {
  records_.append({Record::MessageBox, m, {}, {}});
  if (!answers_.empty()) {
    const int a = answers_.front();
    answers_.pop_front();
    return a;
  }
  if (m.defaultButton != NoButton) return m.defaultButton;
  // With no default button, the set button bit of smallest value up to Close answers.
  for (int b = 1; b <= Close; b <<= 1) {
    if (m.buttons & b) return b;
  }
  return Ok;
}

QString ScriptedPrompts::nextPath(Record::Kind kind, const FileRequest& r) {
  records_.append({kind, {}, r, {}});
  // An empty queue gives an empty path, which callers take as a cancel.
  if (paths_.empty()) return {};
  QString p = paths_.front();
  paths_.pop_front();
  return p;
}

QString ScriptedPrompts::openFile(const FileRequest& r) { return nextPath(Record::OpenFile, r); }
QString ScriptedPrompts::saveFile(const FileRequest& r) { return nextPath(Record::SaveFile, r); }
QString ScriptedPrompts::folder(const FileRequest& r) { return nextPath(Record::Folder, r); }

int ScriptedPrompts::runModal(QDialog& dialog) {
  records_.append({Record::Modal, {}, {}, dialog.objectName()});
  // The callback's code is also stored as the dialog's result, so code reading result() sees it.
  if (modals_.empty()) return QDialog::Rejected;
  auto f = std::move(modals_.front());
  modals_.pop_front();
  const int result = f(dialog);
  dialog.setResult(result);
  return result;
}

}  // namespace prompts
