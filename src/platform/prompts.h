#pragma once
// Every message box, file dialog and modal window of the program goes
// through the current Prompts object. The program installs QtPrompts; tests
// install ScriptedPrompts, which answers from a script and records every
// text, so no test ever blocks on a modal loop.

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace prompts {

enum class Icon { Information, Warning, Error, Question };

// Buttons, combinable as flags. The answer of a message box is one of them.
enum Button : int {
  NoButton = 0,
  Ok = 1 << 0,
  Cancel = 1 << 1,
  Yes = 1 << 2,
  No = 1 << 3,
  YesToAll = 1 << 4,
  Close = 1 << 5,
};

struct Message {
  Icon icon = Icon::Information;
  QString title;
  QString text;
  int buttons = Ok;
  int defaultButton = NoButton;
};

struct FileRequest {
  QString title;
  QString directory;  // where browsing starts
  QString filter;     // "Mission (*.dat);;All files (*)"
  QString defaultSuffix;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Shows a message box and returns the button pressed.
  virtual int message(const Message& m) = 0;
  // Returns the chosen file or folder path, or an empty string on cancel.
  virtual QString openFile(const FileRequest& r) = 0;
  virtual QString saveFile(const FileRequest& r) = 0;
  virtual QString folder(const FileRequest& r) = 0;
  // Runs a modal window and returns its result code.
  virtual int runModal(QDialog& dialog) = 0;
};

// The prompts in force; QtPrompts unless something else was installed.
Prompts& current();
// Installs p (not owned) and returns what was installed before; nullptr
// restores the Qt implementation.
Prompts* install(Prompts* p);

// Shorthands for the common boxes.
int information(const QString& title, const QString& text);
int warning(const QString& title, const QString& text);
int error(const QString& title, const QString& text);
int question(const QString& title, const QString& text, int buttons, int defaultButton = NoButton);

class QtPrompts : public Prompts {
 public:
  int message(const Message& m) override;
  QString openFile(const FileRequest& r) override;
  QString saveFile(const FileRequest& r) override;
  QString folder(const FileRequest& r) override;
  int runModal(QDialog& dialog) override;
};

}  // namespace prompts
