#include "fuzzsupport.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

namespace {
// QApplication keeps references to these for its whole life.
int appArgc = 1;
char appName[] = "hovedit_fuzz";
char* appArgv[] = {appName, nullptr};
prompts::ScriptedPrompts* scripted = nullptr;
}  // namespace

void start() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // libFuzzer's own flags stay out of Qt's sight.
  new QApplication(appArgc, appArgv);
  scripted = new prompts::ScriptedPrompts;
}

prompts::ScriptedPrompts& prompts() { return *scripted; }

void fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, condition);
  // What the reader said may tell why.
  if (scripted) {
    for (const QString& text : scripted->messages()) {
      std::fprintf(stderr, "message box: %s\n", qPrintable(QString(text).replace(QLatin1Char('\r'), QString())));
    }
  }
  std::abort();
}

}  // namespace fuzzsupport
