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

// Qt's raster painting hands every fill taller or wider than about a
// hundred pixels (the frame lines of a page control reaching down the
// window, the map's terrain) to the global thread pool and waits for it.
// With a thread per core, the first paint of the main window starts them
// all and every frame line waits on them; the fills are far quicker than
// the hand-over, so one helper thread does them all.
void KeepPaintingOnOneHelperThread();

class THoVApplication : public QApplication {
  Q_OBJECT
 public:
  THoVApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
