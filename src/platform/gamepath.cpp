/*
 * Turns the game's backslash paths into file-system paths, matching each component against the
 * real folder entries when the exact spelling is missing. It also tests or computes where a file
 * lies below a folder. toFilePath goes through resolve, which splits the path and hands each
 * component to appendMatched in turn. isInside and relativeGamePath both go through below, which
 * compares resolved component lists. join only builds the game-style string and touches no disk.
 */
#include "platform/gamepath.h"

#include <QDir>
#include <QFileInfo>

namespace gamepath {

namespace {

QString slashes(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p;
}

// Appends one component to `base`, taking the folder's own spelling when the
// component does not exist as written.
QString appendMatched(const QString& base, const QString& component) {
  // The path as written; it is the result for "." and "..", for an existing entry, and when no
  // entry matches.
  const QString direct = base.isEmpty() ? component
                         : base.endsWith(QLatin1Char('/')) ? base + component
                                                           : base + QLatin1Char('/') + component;
  // Never looked up, because the listing below leaves out "." and "..".
  if (component == QLatin1String(".") || component == QLatin1String("..")) return direct;
  if (QFileInfo::exists(direct)) return direct;
  // Entries come sorted by name, so when several differ only in case ("Data", "data") the first in
  // that order wins. A missing base lists nothing, and the written spelling stays.
  const QDir dir(base.isEmpty() ? QStringLiteral(".") : base);
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (QString::compare(entry, component, Qt::CaseInsensitive) == 0) {
      return base.isEmpty() ? entry
             : base.endsWith(QLatin1Char('/')) ? base + entry
                                               : base + QLatin1Char('/') + entry;
    }
  }
  return direct;
}

QString resolve(QString base, const QString& relative) {
  // Empty parts are dropped, so doubled and leading separators vanish; the caller supplies "/" as
  // the base for an absolute path.
  const QStringList parts = slashes(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& part : parts) base = appendMatched(base, part);
  return base;
}

Qt::CaseSensitivity fileNameCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return Qt::CaseInsensitive;
#else
  return Qt::CaseSensitive;
#endif
}

// Absolute, cleaned, and with links resolved where the path exists, so that
// two spellings of one place compare equal.
QStringList components(const QString& path) {
  const QFileInfo info(slashes(path));
  QString absolute = info.exists() ? info.canonicalFilePath() : QString();
  if (absolute.isEmpty()) absolute = QDir::cleanPath(info.absoluteFilePath());
  return absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The components of `filePath` below `folder`; empty when it is not inside.
QStringList below(const QString& folder, const QString& filePath) {
  if (folder.trimmed().isEmpty() || filePath.trimmed().isEmpty()) return {};
  const QStringList outer = components(folder);
  const QStringList inner = components(filePath);
  // A path equal to the folder has no components below it and counts as outside.
  if (inner.size() <= outer.size()) return {};
  for (qsizetype i = 0; i < outer.size(); ++i) {
    // For example "/g/hov" against "/g/hov2/m.map" stops at "hov" versus "hov2"; case counts
    // except on Windows and macOS.
    if (QString::compare(outer[i], inner[i], fileNameCase()) != 0) return {};
  }
  return inner.mid(outer.size());
}

}  // namespace

QString toFilePath(const QString& folder, const QString& gamePath) {
  return resolve(slashes(folder), gamePath);
}

QString toFilePath(const QString& path) {
  const QString p = slashes(path);
  return resolve(p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString(), p);
}

QString join(const QString& folder, const QString& gamePath) {
  QString path = folder + QLatin1Char('\\') + gamePath;
  while (path.contains(QStringLiteral("\\\\"))) path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
  return path;
}

bool isInside(const QString& folder, const QString& filePath) {
  return !below(folder, filePath).isEmpty();
}

QString relativeGamePath(const QString& folder, const QString& filePath) {
  // For example /g and /g/data/x.map give data\x.map.
  return below(folder, filePath).join(QLatin1Char('\\'));
}

}  // namespace gamepath
