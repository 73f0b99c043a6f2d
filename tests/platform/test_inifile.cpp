/*
 * Exercises IniFile, which holds sections and keys in memory, parses text, writes CRLF text back,
 * and loads and saves a file. The tests cover the order keys are written in, lenient reading with
 * defaults, reading UTF-8 or else the current code page while writing UTF-8, and saves that fail
 * without leaving a partial or new file behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "platform/codepage.h"
#include "platform/inifile.h"

TEST(IniFile, WritesSectionsAndKeysInFirstWrittenOrderWithBooleansAsDigits) {
  IniFile ini;
  ini.writeString("Main", "HoVDir", "C:\\");
  ini.writeString("Main", "Language", "en");
  ini.writeInteger("MapTab", "ScrollSpeed", 12);
  ini.writeBool("MapTab", "AutoScroll", false);
  ini.writeBool("MapTab", "Panning", true);
  ini.writeString("main", "language", "de");  // names compare without case; a rewrite keeps its place
  EXPECT_EQ(ini.toBytes(),
            QByteArray("[Main]\r\nHoVDir=C:\\\r\nLanguage=de\r\n\r\n"
                       "[MapTab]\r\nScrollSpeed=12\r\nAutoScroll=0\r\nPanning=1\r\n\r\n"));
}

TEST(IniFile, ReadsHandWrittenFilesWithDefaultsForWhatIsMissingOrMalformed) {
  IniFile ini;
  // The text mixes LF and CRLF line ends and starts with a comment line, and each key is read with
  // a default that shows whether the stored value was used.
  ini.parse("; a comment\n[MapTab]\nPanning=0\r\nScrollSpeed=fast\nAutoCenter=1yes\nAutoScroll=\n"
            "LeftPanelWidth= 300 \n[Main]\nHoVDir=/games/hov=1\n");
  const struct {
    const char* key;
    bool def;
    bool expected;
  } bools[] = {
      {"Panning", true, false},    // "0" is false
      {"AutoCenter", false, true}, // only the first character counts
      {"AutoScroll", true, true},  // empty reads as the default
      {"Missing", true, true},
  };
  for (const auto& b : bools) EXPECT_EQ(ini.readBool("MapTab", b.key, b.def), b.expected) << b.key;
  // A non-numeric value gives back the default 12, and surrounding spaces are trimmed, so " 300 "
  // reads as 300.
  EXPECT_EQ(ini.readInteger("MapTab", "ScrollSpeed", 12), 12);
  EXPECT_EQ(ini.readInteger("MapTab", "LeftPanelWidth", 200), 300);
  EXPECT_EQ(ini.readString("Main", "HoVDir", "C:\\"), "/games/hov=1");  // value is all after the first "="
  EXPECT_EQ(ini.readString("Main", "Language", "en"), "en");
  // A missing section also gives back the default, here a single space.
  EXPECT_EQ(ini.readString("RecentFiles", "One", " "), " ");
}

TEST(IniFile, ReadsUtf8OrElseTheCodePageAndWritesUtf8) {
  const struct {
    const char* name;
    const char* codePage;  // nullptr: Latin-1
    QByteArray file;
    QString value;
  } cases[] = {
      {"earlier Latin-1 file", nullptr, "[RecentFiles]\nOne=C:\\Miss\xe9on.dat\n",
       QString::fromUtf8("C:\\Miss\u00e9on.dat")},
      {"earlier Cyrillic file", "windows-1251", "[RecentFiles]\nOne=C:\\\xcc\xe8\xf1\xf1\xe8\xff.dat\n",
       QString::fromUtf8("C:\\\u041c\u0438\u0441\u0441\u0438\u044f.dat")},
      {"UTF-8 file", nullptr, "[RecentFiles]\nOne=C:\\\xc5\x81\xc3\xb3" "d\xc5\xba \xe6\x97\xa5.dat\n",
       QString::fromUtf8("C:\\\u0141\u00f3d\u017a \u65e5.dat")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.codePage) {
      // The code page set before load is the fallback for bytes that are not valid UTF-8;
      // resetToLatin1 below restores Latin-1 for the next case.
      ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(c.codePage)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("hovedit.ini");
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // A Stale key after the value checks that keys the test never touches survive the round trip
      // in their place.
      f.write(c.file + "Stale=x\n");
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("RecentFiles", "One", ""), c.value);
    ini.writeString("RecentFiles", "Two", " ");
    ASSERT_TRUE(ini.save());
    codepage::resetToLatin1();
    // Replaced whole, as UTF-8, and read back the same whatever the code page.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The new key Two follows the existing keys of its section, each line ends in CRLF, and the
    // section ends with a blank line.
    EXPECT_EQ(f.readAll(), "[RecentFiles]\r\nOne=" + c.value.toUtf8() + "\r\nStale=x\r\nTwo= \r\n\r\n");
    IniFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.readString("RecentFiles", "One", ""), c.value);
  }
}

TEST(IniFile, AFailedSaveReportsFailureAndLeavesNoFile) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath("no-such-folder/hovedit.ini"));
  ini.writeString("Main", "Language", "en");
  // The folder is missing, so save fails and creates nothing; a missing file makes load fail while
  // reads still return their defaults.
  EXPECT_FALSE(ini.save());
  EXPECT_FALSE(QFile::exists(dir.filePath("no-such-folder/hovedit.ini")));
  IniFile missing(dir.filePath("absent.ini"));
  EXPECT_FALSE(missing.load());
  EXPECT_EQ(missing.readInteger("MapTab", "ScrollSpeed", 12), 12);
}

TEST(IniFile, AShortWriteLeavesTheOldFileInPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath("hovedit.ini");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Main]\r\nLanguage=de\r\n\r\n");
  }
  IniFile ini(path);
  for (int i = 0; i < 20; ++i) ini.writeString("RecentFiles", QString("Key%1").arg(i), "C:\\missions\\a.dat");

  // Files may not grow past 40 bytes: the disk takes only part of the text.
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // A 40-byte RLIMIT_FSIZE makes any write past that size fail, and SIGXFSZ is ignored so the
  // write comes back short instead of ending the process; both are restored before any assertion
  // can return early.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = ini.save();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The old file keeps its bytes and no other file remains in the folder, so the file is replaced
  // only when the whole text is written.
  EXPECT_EQ(f.readAll(), QByteArray("[Main]\r\nLanguage=de\r\n\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"hovedit.ini"});
}
