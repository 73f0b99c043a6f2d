/*
 * Fills an AppEnvironment from the running QCoreApplication and keeps one as a function-local
 * static that callers may overwrite. Each action member wraps the matching Qt call.
 */
#include "app/appenvironment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

AppEnvironment AppEnvironment::fromApplication() {
  AppEnvironment env;
  env.programFile = QCoreApplication::applicationFilePath();
  env.programFolder = QCoreApplication::applicationDirPath();
  // Guarantees the trailing slash, so a file name can be appended directly.
  if (!env.programFolder.endsWith(QLatin1Char('/'))) env.programFolder += QLatin1Char('/');
  env.configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  env.arguments = QCoreApplication::arguments().mid(1);
#ifdef Q_OS_WIN
  env.helpViewer = QStringLiteral("hh.exe");
#endif
  env.sleep = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  env.startDetached = [](const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
  };
  env.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  env.terminate = [](int code) { QCoreApplication::exit(code); };
  return env;
}

AppEnvironment& appEnvironment() {
  static AppEnvironment env = AppEnvironment::fromApplication();
  return env;
}
