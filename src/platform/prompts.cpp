/*
 * Routes every message box and file or folder dialog through one replaceable Prompts object. The
 * free shorthands build a Message and pass it to current(). current() gives the installed object
 * or, when none is installed, a QtPrompts made on first use and kept for the program's life.
 * QtPrompts turns each request into a Qt dialog parented to the active window.
 */
#include "platform/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace prompts {

namespace {
QtPrompts& qtPrompts() {
  static QtPrompts instance;
  return instance;
}
// Not owned: install only swaps the pointer, so the caller keeps the object alive while it is
// installed.
Prompts* installed = nullptr;

QString applicationTitle(const QString& title) {
  // An empty title falls back to the application name.
  return title.isEmpty() ? QApplication::applicationName() : title;
}
}  // namespace

Prompts& current() { return installed ? *installed : qtPrompts(); }

Prompts* install(Prompts* p) {
  Prompts* before = installed;
  installed = p;
  return before;
}

int information(const QString& title, const QString& text) {
  return current().message({Icon::Information, title, text, Ok, Ok});
}
int warning(const QString& title, const QString& text) {
  return current().message({Icon::Warning, title, text, Ok, Ok});
}
int error(const QString& title, const QString& text) {
  return current().message({Icon::Error, title, text, Ok, Ok});
}
int question(const QString& title, const QString& text, int buttons, int defaultButton) {
  return current().message({Icon::Question, title, text, buttons, defaultButton});
}

int QtPrompts::message(const Message& m) {
  static const struct {
    int ours;
    QMessageBox::StandardButton qt;
  } kButtons[] = {
      {Ok, QMessageBox::Ok},   {Cancel, QMessageBox::Cancel},     {Yes, QMessageBox::Yes},
      {No, QMessageBox::No},   {YesToAll, QMessageBox::YesToAll}, {Close, QMessageBox::Close},
  };
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (m.icon) {
    case Icon::Information: icon = QMessageBox::Information; break;
    case Icon::Warning: icon = QMessageBox::Warning; break;
    case Icon::Error: icon = QMessageBox::Critical; break;
    case Icon::Question: icon = QMessageBox::Question; break;
  }
  QMessageBox box(icon, applicationTitle(m.title), m.text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Buttons are added in table order, whatever order the flags were combined in.
  for (const auto& b : kButtons) {
    if (m.buttons & b.ours) box.addButton(b.qt);
    if (m.defaultButton == b.ours) box.setDefaultButton(b.qt);
  }
  // The StandardButton that exec returns is mapped back through the same table.
  const int pressed = box.exec();
  for (const auto& b : kButtons) {
    if (pressed == b.qt) return b.ours;
  }
  // Closed with Escape or the window's close button: the gentlest answer.
  if (m.buttons & Cancel) return Cancel;
  // So Yes|No|Cancel gives Cancel, Yes|No gives No, and a box with only Ok gives Ok.
  if (m.buttons & No) return No;
  if (m.buttons & Close) return Close;
  return Ok;
}

QString QtPrompts::openFile(const FileRequest& r) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, r.directory, r.filter);
}

QString QtPrompts::saveFile(const FileRequest& r) {
  // A dialog object rather than the static helper, because only the object takes a default suffix.
  QFileDialog dialog(QApplication::activeWindow(), r.title, r.directory, r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(r.defaultSuffix);
  // Cancel gives an empty string, as Prompts promises.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtPrompts::folder(const FileRequest& r) {
  return QFileDialog::getExistingDirectory(QApplication::activeWindow(), r.title, r.directory);
}

int QtPrompts::runModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace prompts
