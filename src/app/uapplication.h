#pragma once
// The application object of the editor. No exception may cross the event
// loop: whatever escapes an event handler is caught here and shown in the
// general error box, whose OK goes on and whose Cancel ends the program.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// The text of the general error box for what escaped.
QString EscapedExceptionText(std::exception_ptr Error);

// Shows the general error box for Error. Cancel calls Terminate with exit
// code 1; returns whether the program goes on.
bool HandleEscapedException(std::exception_ptr Error, const std::function<void(int)>& Terminate);

class THoVApplication : public QApplication {
  Q_OBJECT
 public:
  THoVApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
