#include "platform/safesave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace safesave {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// A new file beside Target under a short name of its own: the file's name
// plus a suffix could pass the file system's limit on the length of a
// name, when the file's own name is near it.
bool CreateTemporary(const QString& Target, QFile& Temp, QString* Reason) {
  const QString folder = QFileInfo(Target).absolutePath() + QLatin1Char('/');
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name = QStringLiteral(".hovedit-") +
                         QString::number(QRandomGenerator::global()->generate(), 36) +
                         QStringLiteral(".tmp");
    Temp.setFileName(folder + name);
    // Unbuffered, so that a write the disk refuses fails at the write.
    if (Temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    if (!Temp.exists()) break;  // not a clash of names: the folder refuses
  }
  *Reason = Temp.errorString();
  return false;
}

}  // namespace

bool write(const QString& Path, const QByteArray& Bytes, QString* Reason) {
  QString reason;
  if (!Reason) Reason = &reason;
  const QFileInfo info(Path);
  // A link is written through to its file, which stays where it is.
  const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
  const QFileInfo existing(target);
  if (existing.isDir()) {
    *Reason = SystemReason(EISDIR);
    return false;
  }
  if (existing.exists() && !existing.isWritable()) {
    *Reason = SystemReason(EACCES);
    return false;
  }

  QFile temp;
  if (!CreateTemporary(target, temp, Reason)) return false;
  auto fail = [&](const QString& why) {
    *Reason = why;
    temp.close();
    temp.remove();
    return false;
  };
  // A disk that takes only part of the bytes says why at the next write.
  for (qint64 done = 0; done < Bytes.size();) {
    const qint64 written = temp.write(Bytes.constData() + done, Bytes.size() - done);
    if (written <= 0) {
      return fail(temp.error() != QFileDevice::NoError ? temp.errorString() : SystemReason(errno));
    }
    done += written;
  }
#ifdef Q_OS_UNIX
  // On the disk before it replaces the old file, which would otherwise be
  // lost with a new one still in the cache.
  if (::fsync(temp.handle()) != 0) return fail(SystemReason(errno));
#endif
  if (existing.exists()) temp.setPermissions(existing.permissions());
  temp.close();
  if (temp.error() != QFileDevice::NoError) return fail(temp.errorString());

  std::error_code error;
  std::filesystem::rename(NativePath(temp.fileName()), NativePath(target), error);
  if (error) return fail(QString::fromLocal8Bit(error.message()));
  return true;
}

void ignoreFileSizeSignal() {
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace safesave
