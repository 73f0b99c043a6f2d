#pragma once
// Catalogue fixtures made by test code: hand-built .mo bytes in either byte
// order (support/mofiles.h), .po texts compiled with the real msgfmt, and a
// sandbox that runs LoadLanguage in a temporary current folder and puts
// every global back.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "support/mofiles.h"

namespace fixture {

inline QString msgfmtPath() { return QStringLiteral(HOVEDIT_MSGFMT_PATH); }

// Compiles a .po text with msgfmt into `moPath`; false when msgfmt fails.
inline bool compilePo(const QByteArray& po, const QString& moPath) {
  const QString poPath = moPath + QStringLiteral(".po");
  QFile f(poPath);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(po);
  f.close();
  QProcess p;
  p.start(msgfmtPath(), {QStringLiteral("-o"), moPath, poPath});
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QByteArray poHeader(const QByteArray& charset) {
  return "msgid \"\"\nmsgstr \"\"\n\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=" + charset +
         "\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n\n";
}

inline QByteArray poEntry(const QByteArray& id, const QByteArray& text) {
  return "msgid \"" + id + "\"\nmsgstr \"" + text + "\"\n\n";
}

// Runs LoadLanguage inside a temporary current folder with a "lang" folder
// and its own DialogText; everything global is restored afterwards.
class LanguageSandbox {
 public:
  LanguageSandbox() : previousDir_(QDir::currentPath()), previousDialogText_(DialogText) {
    QDir(dir_.path()).mkpath(QStringLiteral("lang"));
    QDir::setCurrent(dir_.path());
    DialogText = &text;
  }
  ~LanguageSandbox() {
    QDir::setCurrent(previousDir_);
    DialogText = previousDialogText_;
    ustrings::resetToEnglish();
    codepage::resetToLatin1();
  }
  LanguageSandbox(const LanguageSandbox&) = delete;
  LanguageSandbox& operator=(const LanguageSandbox&) = delete;

  QString moPath(const QString& code) const {
    return dir_.path() + QStringLiteral("/lang/hovedit.") + code + QStringLiteral(".mo");
  }
  bool writeMo(const QString& code, const QByteArray& bytes) const {
    QFile f(moPath(code));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  THoVDialogTextObject text;

 private:
  QTemporaryDir dir_;
  QString previousDir_;
  THoVDialogTextObject* previousDialogText_;
};

}  // namespace fixture
