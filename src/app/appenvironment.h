#pragma once
// What the program takes from the machine it runs on: its own file and
// folder, its command line, and the few things it starts or waits for.
// The program fills it from the running application at start; tests put
// in their own folders, arguments and recorders so that nothing sleeps,
// starts a process or ends the test run.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

struct AppEnvironment {
  QString programFile;    // full path of the program
  QString programFolder;  // the program's folder, ending in "/"
  // Where the settings go when the program's folder cannot be written.
  QString configFolder;
  QStringList arguments;  // the command line after the program's name
  // The help viewer started with the help file's path; empty: the
  // desktop's viewer for the file.
  QString helpViewer;

  std::function<void(int milliseconds)> sleep;
  std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
  std::function<bool(const QUrl& url)> openUrl;
  // Ends the event loop and with it the program.
  std::function<void(int exitCode)> terminate;

  // The environment of the running application.
  static AppEnvironment fromApplication();
};

// The environment in force; the running application's until replaced.
AppEnvironment& appEnvironment();
