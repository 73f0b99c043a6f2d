#pragma once
// Catalogue fixtures made by test code: hand-built .mo bytes in either byte
// order, .po texts compiled with the real msgfmt, and a sandbox that runs
// LoadLanguage in a temporary current folder and puts every global back.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"

namespace fixture {

using MoEntries = QList<QPair<QByteArray, QByteArray>>;

inline void putU32(QByteArray* out, quint32 v, bool bigEndian) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  if (bigEndian) {
    out->append(b[3]).append(b[2]).append(b[1]).append(b[0]);
  } else {
    out->append(b, 4);
  }
}

// A GNU .mo file holding `entries` (msgid, msgstr); the header entry (empty
// msgid) is added when `header` is not empty.
inline QByteArray buildMo(MoEntries entries, bool bigEndian, const QByteArray& header = {}) {
  if (!header.isEmpty()) entries.prepend({QByteArray(), header});
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const quint32 n = quint32(entries.size());
  const quint32 originals = 28;
  const quint32 translations = originals + 8 * n;
  quint32 data = translations + 8 * n;
  QByteArray out;
  putU32(&out, 0x950412de, bigEndian);
  putU32(&out, 0, bigEndian);
  putU32(&out, n, bigEndian);
  putU32(&out, originals, bigEndian);
  putU32(&out, translations, bigEndian);
  putU32(&out, 0, bigEndian);
  putU32(&out, 0, bigEndian);
  QByteArray strings;
  QByteArray idTable, textTable;
  for (const auto& e : entries) {
    putU32(&idTable, quint32(e.first.size()), bigEndian);
    putU32(&idTable, data + quint32(strings.size()), bigEndian);
    strings.append(e.first).append('\0');
  }
  for (const auto& e : entries) {
    putU32(&textTable, quint32(e.second.size()), bigEndian);
    putU32(&textTable, data + quint32(strings.size()), bigEndian);
    strings.append(e.second).append('\0');
  }
  return out + idTable + textTable + strings;
}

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
