/*
 * Tests safesave::write, which replaces a file's contents whole or, on failure, keeps the old
 * file, returns false and hands back the system's error text. The cases cover new and existing
 * files, names at the file system's length limit, permissions kept across a replace, a missing
 * folder, a directory in the file's place, and a write over the file-size limit run in a forked
 * child.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/safesave.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // A missing file reads as a marker text, so a comparison shows that the file is absent rather
  // than empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WritePlain(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file name of exactly `length` bytes ending in ".dat".
QString NameOfLength(int length) { return QString(length - 4, QLatin1Char('m')) + QStringLiteral(".dat"); }

}  // namespace

TEST(SafeSave, WritesNewAndExistingFilesWholeAndLeavesNothingElseBehind) {
  const struct {
    const char* name;
    QString file;
    bool existing;
  } cases[] = {
      {"new file", QStringLiteral("new.dat"), false},
      {"existing file", QStringLiteral("old.dat"), true},
      // The longest names a file system takes: a temporary name made by
      // adding to them would be refused.
      {"249-byte name", NameOfLength(249), true},
      {"255-byte name", NameOfLength(255), true},
      {"255-byte new name", NameOfLength(255), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    if (c.existing) {
      ASSERT_TRUE(WritePlain(path, "a longer old text than the new one"));
      // An unusual mode on the old file checks that the replacement carries it over.
      ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    QString reason = QStringLiteral("<untouched>");
    EXPECT_TRUE(safesave::write(path, "new text", &reason)) << reason.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("new text"));
    // Hidden files are listed too, so any leftover file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.file});
    if (c.existing) {
      // ReadUser and WriteUser appear as well because QFile reports the current user's rights next
      // to the owner's, and here they are the same user.
      EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadUser | QFile::WriteUser);
    }
  }
}

TEST(SafeSave, AFileThatCannotBeWrittenKeepsItsOldContentsAndGivesTheSystemsReason) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.dat"));
  ASSERT_TRUE(WritePlain(old, "old"));
  const struct {
    const char* name;
    QString path;
    QString reason;
  } cases[] = {
      {"name too long", dir.filePath(NameOfLength(256)), QStringLiteral("File name too long")},
      {"missing folder", dir.filePath(QStringLiteral("gone/m.dat")), QStringLiteral("No such file or directory")},
      {"a folder in its place", dir.path(), QStringLiteral("Is a directory")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString reason;
    EXPECT_FALSE(safesave::write(c.path, "new", &reason));
    // The reason is compared as the system's own message text for the failed call.
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.dat")});
    EXPECT_EQ(ReadAll(old), QByteArray("old"));
  }
}

// Under a file-size limit the system ends a process whose write passes it,
// unless the process ignores that signal. Run in a child process, so that
// neither the limit nor the signal touch the tests.
TEST(SafeSave, AWriteOverTheFileSizeLimitFailsWithItsReasonInsteadOfEndingTheProgram) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("m.dat"));
  ASSERT_TRUE(WritePlain(path, "old"));
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // ignoreFileSizeSignal runs before the limit is lowered, so the 1000-byte write fails with its
  // error instead of ending the child.
  if (child == 0) {
    safesave::ignoreFileSizeSignal();
    const rlimit small{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(2);
    QString reason;
    const bool written = safesave::write(path, QByteArray(1000, 'x'), &reason);
    const bool kept = ReadAll(path) == "old" && QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1;
    // _exit skips the test framework's shutdown in the child; code 0 means the write failed with
    // the expected reason and the old file stayed alone, 2 means the limit could not be set.
    _exit(!written && reason == QLatin1String("File too large") && kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // This is checked first, since a child ended by SIGXFSZ has no exit code to read.
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
}
