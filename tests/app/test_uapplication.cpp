/*
 * Tests the handler for exceptions that escape to the top of the program. EscapedExceptionText
 * turns a captured exception into a message that ends with the OK/Cancel advice.
 * HandleEscapedException shows that text in an error box with OK and Cancel buttons. It returns
 * true to go on, or calls the terminate callback with 1 and returns false. A second test checks
 * that KeepPaintingOnOneHelperThread lowers the global thread pool to one thread without changing
 * what a widget paints.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <stdexcept>

#include "app/uapplication.h"
#include "platform/errors.h"
#include "platform/scriptedprompts.h"

namespace {

// Runs f and returns whatever it threw, or a null pointer if it returned normally. This gives each
// case a live exception_ptr of a chosen type.
std::exception_ptr thrown(std::function<void()> f) {
  try {
    f();
  } catch (...) {
    return std::current_exception();
  }
  return {};
}

}  // namespace

TEST(GeneralErrorHandler, ShowsWhatEscapedWithOKToGoOnAndCancelToEnd) {
  const struct {
    const char* name;
    std::exception_ptr error;
    QString firstLine;
  } cases[] = {
      {"a standard exception", thrown([] { throw std::runtime_error("list index out of bounds"); }),
       QStringLiteral("list index out of bounds")},
      {"one of our kinds", thrown([] { throw HovError(ErrorKind::AccessViolation, "no node"); }),
       QStringLiteral("Access Violation: no node")},
      {"anything else", thrown([] { throw 42; }), QStringLiteral("Unknown exception")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first line depends on the exception's type. A standard exception gives its what() text,
    // and HovError gives "<kind name>: <message>". Any other thrown value gives a fixed "Unknown
    // exception".
    const QString text = EscapedExceptionText(c.error);
    EXPECT_EQ(text, c.firstLine +
                        QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."));

    prompts::ScriptedPrompts script;
    QList<int> ended;
    auto terminate = [&ended](int code) { ended.append(code); };
    script.answer(prompts::Ok);
    // OK means carry on, so terminate must not be called.
    EXPECT_TRUE(HandleEscapedException(c.error, terminate));
    EXPECT_TRUE(ended.isEmpty());
    script.answer(prompts::Cancel);
    // Cancel must end the program exactly once, with exit code 1.
    EXPECT_FALSE(HandleEscapedException(c.error, terminate));
    EXPECT_EQ(ended, QList<int>{1});
    ASSERT_EQ(script.records().size(), 2);
    EXPECT_EQ(script.records()[0].message.icon, prompts::Icon::Error);
    EXPECT_EQ(script.records()[0].message.buttons, prompts::Ok | prompts::Cancel);
    EXPECT_EQ(script.records()[0].message.text, text);
  }
}

// Painting with one helper thread paints what painting with one per core
// paints: a page control reaching down a tall window, whose frame lines are
// the fills Qt hands to its threads.
TEST(PaintingThreads, OneHelperThreadPaintsTheSameAsOnePerCore) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int before = pool->maxThreadCount();
  auto paint = [] {
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Map"));
    tabs.addTab(new QWidget, QStringLiteral("Script"));
    tabs.resize(1200, 900);
    return tabs.grab().toImage();
  };
  // At least two threads are forced so that the two runs differ in thread count even on a
  // single-core machine.
  pool->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
  const QImage perCore = paint();
  KeepPaintingOnOneHelperThread();
  EXPECT_EQ(pool->maxThreadCount(), 1);
  const QImage oneHelper = paint();
  // The pool is restored before any ASSERT can return early, so a failure cannot leave later tests
  // with a one-thread pool.
  pool->setMaxThreadCount(before);
  ASSERT_FALSE(perCore.isNull());
  EXPECT_EQ(oneHelper, perCore);
}
