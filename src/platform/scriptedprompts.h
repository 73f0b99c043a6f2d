#pragma once
// A Prompts implementation for tests: answers come from a queue, every
// request is recorded, and modal windows are handed to a callback instead
// of running an event loop.

#include <QList>
#include <deque>
#include <functional>

#include "platform/prompts.h"

namespace prompts {

class ScriptedPrompts : public Prompts {
 public:
  struct Record {
    enum Kind { MessageBox, OpenFile, SaveFile, Folder, Modal } kind;
    Message message;       // for MessageBox
    FileRequest file;      // for the file requests
    QString dialogName;    // objectName() of a modal window
  };

  ScriptedPrompts();   // installs itself
  ~ScriptedPrompts() override;  // restores what was installed before

  // Queues the answers for the next message boxes. A box with nothing
  // queued answers its default button, or the first of its buttons.
  void answer(int button) { answers_.push_back(button); }
  // Queues the paths for the next file or folder requests ("" = cancel).
  void choosePath(const QString& path) { paths_.push_back(path); }
  // Queues what the next modal windows do: the callback may fill the
  // window's controls and returns the window's result code.
  void onModal(std::function<int(QDialog&)> f) { modals_.push_back(std::move(f)); }

  const QList<Record>& records() const { return records_; }
  // The texts of the message boxes shown so far.
  QStringList messages() const;
  void clear() { records_.clear(); }

  int message(const Message& m) override;
  QString openFile(const FileRequest& r) override;
  QString saveFile(const FileRequest& r) override;
  QString folder(const FileRequest& r) override;
  int runModal(QDialog& dialog) override;

 private:
  QString nextPath(Record::Kind kind, const FileRequest& r);

  Prompts* previous_ = nullptr;
  std::deque<int> answers_;
  std::deque<QString> paths_;
  std::deque<std::function<int(QDialog&)>> modals_;
  QList<Record> records_;
};

}  // namespace prompts
