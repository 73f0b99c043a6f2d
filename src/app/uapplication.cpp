/*
 * Keeps exceptions from leaving the event loop. notify wraps every event delivery in a try block
 * and hands anything that escapes to HandleEscapedException. That shows EscapedExceptionText in an
 * OK/Cancel error box and, on Cancel, calls the environment's terminate with code 1. The
 * constructor also sets up saving, painting threads and the style before any window exists.
 */
#include "app/uapplication.h"

#include <QThreadPool>
#include <stdexcept>

#include "app/appenvironment.h"
#include "platform/errors.h"
#include "platform/programstyle.h"
#include "platform/prompts.h"
#include "platform/safesave.h"

QString EscapedExceptionText(std::exception_ptr Error) {
  QString what;
  try {
    // Rethrowing is the way to reach the type held by an exception_ptr. HovError is tried first,
    // so its kind comes before the message.
    std::rethrow_exception(Error);
  } catch (const HovError& e) {
    what = errorKindText(e.kind()) + QStringLiteral(": ") + QString::fromStdString(e.what());
  } catch (const std::exception& e) {
    what = QString::fromStdString(e.what());
  } catch (...) {
    what = QStringLiteral("Unknown exception");
  }
  return what + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

bool HandleEscapedException(std::exception_ptr Error, const std::function<void(int)>& Terminate) {
  const int answer = prompts::current().message(
      {prompts::Icon::Error, QString(), EscapedExceptionText(Error), prompts::Ok | prompts::Cancel, prompts::Ok});
  if (answer == prompts::Cancel) {
    if (Terminate) Terminate(1);
    return false;
  }
  return true;
}

void KeepPaintingOnOneHelperThread() {
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

THoVApplication::THoVApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // A save over the file-size limit is then reported like any other failed
  // write, rather than ending the program with the user's work.
  safesave::ignoreFileSizeSignal();
  KeepPaintingOnOneHelperThread();
  setStyle(NewProgramStyle());
}

bool THoVApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleEscapedException(std::current_exception(), appEnvironment().terminate);
    // After OK, the event counts as not handled and the loop goes on.
    return false;
  }
}
