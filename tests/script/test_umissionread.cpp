/*
 * Tests the mission reader: file and text loading into the tree, where reading stops at the
 * end-of-text mark, the validity check and its messages, script normalisation, the code-page
 * checks on Script page text, number parsing, and how commands build, renumber and drop team
 * nodes. MissionFileTest adds a temporary folder to ReaderTest, writes bytes there and loads them
 * through LoadMission. The other tests call Load with text and compare captions, NodeData fields
 * or every row. Tests that run several cases call Reset between loads so each one starts from an
 * empty tree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mission/umissionobjects.h"
#include "platform/codepage.h"
#include "script/umissionread.h"
#include "support/missiongen.h"
#include "support/readerfixture.h"

namespace {

// This is the encoded form the file tests use: every byte is XORed with 0xA7, so applying it twice
// gives back the plain bytes. For example, 0xBD XOR 0xA7 is 0x1A, which is 26.
QByteArray Encode(QByteArray plain) {
  for (char& b : plain) b = char(b ^ 0xA7);
  return plain;
}

// Two teams, with comments on a team line and on a building; Team 2's road from the last command
// is what most file tests look at.
const QByteArray kScript =
    "!SET_MAP \"data\\mission\\sMaps\\a.map\"\r\n"
    "!SET_MAX_PLAYER 2\r\n"
    "!SET_CURR_PLAYER 0 // first\r\n"
    "!SET_HUMAN_PLAYER 0\r\n"
    "!SET_HOUSE 11 10 12 // store\r\n"
    "!SET_CURR_PLAYER 1\r\n"
    "!SET_AI_PLAYER\r\n"
    "!SET_STREET 3 4\r\n";

// There is one message for text, one for an encoded file and one for a plain file, and each file
// message points to the other way of loading.
const QString kCorruptText = "Error: Mission does not contain \"!SET_MAP\". The data is corrupt.";
const QString kCorruptEncoded =
    "Error: Mission does not contain \"!SET_MAP\". The file is corrupt or not a valid Hollowvale "
    "mission file. \nPossibly the file is unencoded, in which case you should select "
    "\"File->Load Non-encoded File\" from the main menu.";
const QString kCorruptPlain =
    "Error: Mission does not contain \"!SET_MAP\". The file is corrupt or not a valid Hollowvale "
    "mission file. \nPossibly the file is encoded, in which case you should load it normally, "
    "not with \"Load Non-encoded File\"";

class MissionFileTest : public ReaderTest {
 protected:
  // Writes the bytes into the temporary folder and returns the full path. A failed open is
  // recorded as a test failure, but the function still returns the path.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // A path with an empty byte array is the file form of the call, matching the IsValidMission
  // calls below; Busy is set to true before every file load.
  void LoadFile(const QString& path, bool nonEncoded) {
    MissionData->Busy = true;
    MissionData->LoadMission(path, QByteArray(), nonEncoded);
  }
  // Team 2's road comes from the last command of kScript, so anything cut off at the end of a
  // script shows up here first.
  QStringList Team2Roads() { return Captions(Node({"Team 2", "Roads"})); }

  QTemporaryDir dir;
};

// The rows loaded from the editor text are the reference, and each file form must reproduce them
// exactly.
TEST_F(MissionFileTest, EncodedAndPlainFilesReadAsTheEditorTextDoes) {
  // Load reads kScript as editor text, so the rows taken below are the ones each file must match.
  Load(kScript);
  const std::vector<NodeRow> fromText = AllRows();
  ASSERT_NE(Node({"Team 1", "Buildings", "Storehouse at 10,12 // store"}), nullptr);
  ASSERT_EQ(Team2Roads(), QStringList{"Road at 3,4"});

  const struct {
    const char* name;
    QByteArray bytes;
    bool nonEncoded;
  } files[] = {{"encoded.dat", Encode(kScript), false}, {"plain.dat", kScript, true}};
  for (const auto& f : files) {
    Reset();
    LoadFile(Write(f.name, f.bytes), f.nonEncoded);
    EXPECT_EQ(AllRows(), fromText) << f.name;
  }
  EXPECT_TRUE(prompts.messages().isEmpty());
}

// Opening checks the file and then loads it; what the check read must not
// stand in for a file that changed in between.
TEST_F(MissionFileTest, LoadReadsTheScriptAsItIsNotAsItWasChecked) {
  // The changed copy differs from kScript only in Team 2's road.
  QByteArray changed = kScript;
  changed.replace("!SET_STREET 3 4", "!SET_STREET 5 6");
  // A file is read as far as it would be read back after being saved
  // encoded, where 0xBD becomes the stored 26 that ends it; the editor's
  // text is read whole.
  const QByteArray marked = kScript + '\xBD' + "!SET_STREET 9 9\r\n";
  // Reading the marked bytes whole gives both roads; stopping at 0xBD leaves only 3,4.
  const QStringList wholeMarked = {"Road at 3,4", "Road at 9,9"};
  enum From { File, Text };
  const struct {
    const char* name;
    From checkedFrom;
    QByteArray checked;
    From loadedFrom;
    QByteArray loaded;
    QStringList roads;
  } cases[] = {
      {"file as checked", File, kScript, File, kScript, {"Road at 3,4"}},
      {"file changed after its check", File, kScript, File, changed, {"Road at 5,6"}},
      {"text as checked", Text, kScript, Text, kScript, {"Road at 3,4"}},
      {"other text than checked", Text, kScript, Text, changed, {"Road at 5,6"}},
      {"text of the bytes of a checked file", File, marked, Text, marked, wholeMarked},
      {"file of the bytes of a checked text", Text, marked, File, marked, {"Road at 3,4"}},
      {"text checked twice", Text, marked, Text, marked, wholeMarked},
  };
  // Each case runs a check from a file or from text and then loads from a file or from text. The
  // expected roads depend only on what was loaded and how. For example, in "file of the bytes of a
  // checked text" the check saw all of the marked text, but the plain file load stops at 0xBD,
  // which leaves only road 3,4.
  for (const auto& c : cases) {
    Reset();
    const QString path = dir.filePath("checked.dat");
    if (c.checkedFrom == File) {
      Write("checked.dat", c.checked);
      // The file check is made with nonEncoded true, the same mode LoadFile uses below.
      ASSERT_TRUE(TMissionData::IsValidMission(path, QByteArray(), true)) << c.name;
    } else {
      ASSERT_TRUE(TMissionData::IsValidMission(QString(), c.checked, false)) << c.name;
    }
    if (c.loadedFrom == File) {
      Write("checked.dat", c.loaded);
      // The file is written again before loading, so a change made after the check reaches the
      // load.
      LoadFile(path, true);
    } else {
      // When text is both checked and loaded unchanged, it is checked a second time before the
      // load, which covers "text checked twice".
      if (c.checkedFrom == c.loadedFrom && c.checked == c.loaded) {
        ASSERT_TRUE(TMissionData::IsValidMission(QString(), c.loaded, false)) << c.name;
      }
      Load(c.loaded);
    }
    EXPECT_EQ(Team2Roads(), c.roads) << c.name;
  }
  EXPECT_TRUE(prompts.messages().isEmpty());
}

// A stored 26 ends the reading of a file whether it is read plain or encoded, and so does a plain
// 0xBD, which encoding turns into 26. Without either mark, the whole file is read.
TEST_F(MissionFileTest, EndOfTextMarkEndsTheScript) {
  const QByteArray after = "!SET_STREET 9 9\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    bool nonEncoded;
    QStringList roads;
  } cases[] = {
      {"plain file with a stored 26", kScript + '\x1A' + after, true, {"Road at 3,4"}},
      // The stored 26 of an encoded file is the encoding of 0xBD.
      {"encoded file with a stored 26", Encode(kScript + '\xBD' + after), false, {"Road at 3,4"}},
      // A plain file holding 0xBD loses the rest in the encoded round trip.
      {"plain file holding 0xBD", kScript + '\xBD' + after, true, {"Road at 3,4"}},
      {"plain file without a mark", kScript + after, true, {"Road at 3,4", "Road at 9,9"}},
  };
  for (const auto& c : cases) {
    Reset();
    // Every case rewrites the same file name and reloads it after a Reset.
    LoadFile(Write("mission.dat", c.bytes), c.nonEncoded);
    EXPECT_EQ(Team2Roads(), c.roads) << c.name;
  }
  // The editor's text is read whole.
  Reset();
  // Editor text keeps both roads even with 0xBD in it.
  Load(kScript + '\xBD' + after);
  EXPECT_EQ(Team2Roads(), (QStringList{"Road at 3,4", "Road at 9,9"}));
}

namespace {

// Puts the program's code page back to Latin-1 whatever a test did.
struct Latin1Guard {
  // The destructor also runs when an ASSERT returns early from the test, so a later test never
  // inherits windows-1251.
  ~Latin1Guard() { codepage::resetToLatin1(); }
};

}  // namespace

// Every character a code page has a byte for, written into a comment of a
// saved file, encoded and plain: the command after it is lost in one of the
// two exactly when the character is one where reading stops.
TEST_F(MissionFileTest, EveryCharacterWhereReadingAFileStopsIsKnownAsSuch) {
  const Latin1Guard guard;
  // The test is run under two code pages, since a byte can stand for a different character in
  // each.
  for (const char* charset : {"ISO-8859-1", "windows-1251"}) {
    ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(charset)));
    // This counts how many bytes from 1 to 255 map to a character that EndsReading reports; the
    // count is checked against 2 for each code page.
    int stopping = 0;
    for (int b = 1; b < 256; ++b) {
      // This is the character that the current code page gives byte b.
      const QChar c = codepage::toText(QByteArray(1, char(b)))[0];
      // The character sits inside a comment, and the road 9,9 after it survives only if reading
      // goes past it.
      const QString text = codepage::toText(kScript) + QStringLiteral("!SET_STREET 5 5 // a") + c +
                           QStringLiteral("b\r\n!SET_STREET 9 9\r\n");
      const QByteArray bytes = codepage::toBytes(text);
      stopping += missionread::EndsReading(c) ? 1 : 0;
      bool lost = false;
      // The bytes are loaded both encoded and plain, and a road missing in either load counts as
      // lost.
      for (const bool nonEncoded : {false, true}) {
        Reset();
        LoadFile(Write("mission.dat", nonEncoded ? bytes : Encode(bytes)), nonEncoded);
        lost = lost || !Team2Roads().contains(QStringLiteral("Road at 9,9"));
      }
      // For every byte, lost and EndsReading must agree both ways: no stop may go unreported, and
      // no reported character may fail to stop reading.
      EXPECT_EQ(lost, missionread::EndsReading(c)) << charset << ", byte " << b;
    }
    // The end of text itself and the character written as its encoded form.
    EXPECT_EQ(stopping, 2) << charset;
  }
}

TEST_F(MissionFileTest, EndOfTextPassLeavesTheProgramFolderAlone) {
  // The temp.dat path in the program folder must not exist before or after an encoded load.
  const QString temp = QDir(QCoreApplication::applicationDirPath()).filePath("temp.dat");
  ASSERT_FALSE(QFile::exists(temp));
  LoadFile(Write("mission.dat", Encode(kScript)), false);
  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_EQ(Team2Roads(), QStringList{"Road at 3,4"});
}

TEST_F(MissionFileTest, ValidityCheckNeedsTheMapKeywordAndNamesTheLikelyMistake) {
  // Text checks the bytes directly. Encoded and EncodedReadPlain write encoded bytes, and Plain
  // and EncodedReadPlain read with nonEncoded true, so the last two kinds read a file in the wrong
  // mode.
  enum Kind { Text, Encoded, Plain, EncodedReadPlain, PlainReadEncoded };
  const struct {
    const char* name;
    Kind kind;
    QByteArray script;
    bool valid;
    QString message;
  } cases[] = {
      {"text", Text, kScript, true, ""},
      // Only the command itself counts: another keyword that starts like it
      // would open a mission that has no map and can never be saved.
      {"map colour only", Text, "!SET_MAP_COLOR 5\r\n", false, kCorruptText},
      {"map colour in a file", Encoded, "!SET_MAP_COLOR 5\r\n", false, kCorruptEncoded},
      {"map colour, then the map", Text, "!SET_MAP_COLOR 5\r\n!SET_MAP\t\"m.map\"\r\n", true, ""},
      {"quote straight after it", Text, "!SET_MAP\"m.map\"\r\n", true, ""},
      {"last word of the text", Text, "!SET_MAX_PLAYER 2\r\n!SET_MAP", false, kCorruptText},
      {"behind the encoded end of text", Encoded, "!SET_MAX_PLAYER 2\xBD\r\n!SET_MAP m.map\r\n", false,
       kCorruptEncoded},
      {"in a comment", Text, "// !SET_MAP later\r\n", true, ""},
      {"lower case", Text, "!set_map a.map\r\n", false, kCorruptText},
      {"encoded file", Encoded, kScript, true, ""},
      {"plain file", Plain, kScript, true, ""},
      {"encoded file without it", Encoded, "!SET_MAX_PLAYER 2\r\n", false, kCorruptEncoded},
      {"plain file without it", Plain, "!SET_MAX_PLAYER 2\r\n", false, kCorruptPlain},
      {"encoded file read plain", EncodedReadPlain, kScript, false, kCorruptPlain},
      {"plain file read encoded", PlainReadEncoded, kScript, false, kCorruptEncoded},
  };
  // The prompts are cleared so that each case's messages are compared on their own.
  for (const auto& c : cases) {
    prompts.clear();
    bool valid = false;
    if (c.kind == Text) {
      valid = TMissionData::IsValidMission(QString(), c.script, false);
    } else {
      const bool encodedBytes = c.kind == Encoded || c.kind == EncodedReadPlain;
      const bool readPlain = c.kind == Plain || c.kind == EncodedReadPlain;
      const QString path = Write("check.dat", encodedBytes ? Encode(c.script) : c.script);
      valid = TMissionData::IsValidMission(path, QByteArray(), readPlain);
    }
    EXPECT_EQ(valid, c.valid) << c.name;
    // An empty expected message means no prompt at all.
    const QStringList expected = c.message.isEmpty() ? QStringList() : QStringList{c.message};
    EXPECT_EQ(prompts.messages(), expected) << c.name;
  }
  // Without a source there is nothing to check.
  prompts.clear();
  // A path to a file that does not exist passes the check with no message; the missing file is
  // reported only when it is loaded, as the test below shows.
  EXPECT_TRUE(TMissionData::IsValidMission(dir.filePath("none.dat"), QByteArray(), false));
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(MissionFileTest, FileThatCannotBeReadGivesAMessageNotAnException) {
  // A folder exists but cannot be read as a file, whoever runs the test.
  const QString path = dir.filePath("folder.dat");
  ASSERT_TRUE(QDir().mkdir(path));

  bool valid = true;
  // A folder cannot be opened as a file, so the check returns false with a message instead of
  // throwing.
  EXPECT_NO_THROW(valid = TMissionData::IsValidMission(path, QByteArray(), false));
  EXPECT_FALSE(valid);
  EXPECT_EQ(prompts.messages(), QStringList{"Error: File cannot be read: \"" + path + "\""});

  prompts.clear();
  // Loading the same folder produces exactly one report, and that report names the load function,
  // an input/output error and the decoding section; no top-level node is built.
  EXPECT_NO_THROW(LoadFile(path, false));
  ASSERT_EQ(prompts.messages().size(), 1);
  const QString report = prompts.messages()[0];
  EXPECT_TRUE(report.contains("Function: Load Function\r\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("Type: Input output error\r\n"));
  EXPECT_TRUE(report.contains("Section: 01: Decoding file\r\n"));
  EXPECT_EQ(host.tree->topLevelItemCount(), 0);
}

TEST_F(MissionFileTest, LoadWithoutSourceOrMapKeywordBuildsNothing) {
  LoadFile(dir.filePath("none.dat"), false);
  EXPECT_EQ(prompts.messages(),
            QStringList{"Error: File does not exist: \"" + dir.filePath("none.dat") + "\""});

  prompts.clear();
  // An encoded file without the map keyword gives the same encoded corrupt message at load as at
  // the check, and the tree stays empty.
  LoadFile(Write("bad.dat", Encode("!SET_MAX_PLAYER 2\r\n")), false);
  EXPECT_EQ(prompts.messages(), QStringList{kCorruptEncoded});
  EXPECT_EQ(host.tree->topLevelItemCount(), 0);
}

TEST_F(MissionFileTest, LoadShowsItsStepsAndAHintPage) {
  // The joke flag is cleared first, so the load alone must set it back to true.
  host.joke = false;
  Load(kScript);
  EXPECT_TRUE(host.joke);  // left up for the caller
  // After loading, the override cursor is removed, and the status label still shows the last step,
  // "Finalising load".
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(host.labels.value(THostLabel::lblStatus), "Finalising load");
}

TEST(ScriptNormalisation, LineEndsTabsQuotesAndCommandsBecomeSingleBlankWords) {
  const struct {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"!A\tB", " !A B"},
      {"a\nb", "a \r b"},
      {"a\rb", "a \r b"},
      {"a\r\nb", "a \r \r b"},
      {"!SET_MAP \"my maps\\x.map\"", " !SET_MAP my maps\\x.map "},
      {"!A 1!B 2", " !A 1 !B 2"},
      {"a      b", "a b"},
      {"!A//c\r\n", " !A//c \r \r "},
      {"a \t b\"\"\"c  \r  !d", "a b c \r !d"},
      {"  a" + QByteArray(1000, ' ') + "b ", " a b "},
  };
  for (const auto& c : cases) {
    // Each case is normalised once, and normalising the result again must change nothing and pass
    // IsNormalised. For example, "a\r\nb" becomes "a \r \r b": the \r and the \n each become their
    // own \r word with blanks around it.
    const QByteArray once = missionread::NormaliseScript(c.in);
    EXPECT_EQ(once, c.out) << c.in.toStdString();
    EXPECT_EQ(missionread::NormaliseScript(once), once) << c.in.toStdString();
    EXPECT_TRUE(missionread::IsNormalised(once)) << c.in.toStdString();
  }
}

// A file's text is normalised a second time only when that would change it.
TEST(ScriptNormalisation, ATextThatASecondPassKeepsIsKnownAsNormalised) {
  const struct {
    QByteArray text;
    bool normalised;
  } cases[] = {
      {"", true},
      {"abc", true},
      {" !A 1 \r !B 2 // c \r ", true},
      {"a b", true},
      {"a  b", false},
      {"a \rb", false},
      {"a\r b", false},
      {"a \r", false},
      {"!A", false},
      {"a!A", false},
      {"a\tb", false},
      {"a\"b", false},
      {"a\nb", false},
      {"a" + QByteArray((qsizetype(1) << 20) + 1, ' ') + "b", false},
  };
  // IsNormalised must say true exactly when normalising leaves the text as it is; a run of 2^20+1
  // blanks comes out as 2, so that text counts as not normalised.
  for (const auto& c : cases) {
    EXPECT_EQ(missionread::IsNormalised(c.text), c.normalised) << c.text.left(20).toStdString();
    EXPECT_EQ(missionread::NormaliseScript(c.text) == c.text, c.normalised)
        << c.text.left(20).toStdString();
  }
}

// Runs of blanks are halved twenty times at most: one of more than 2^20
// blanks keeps more than one, as the reader has always left it.
TEST(ScriptNormalisation, BlankRunsBeyondTwentyHalvingsKeepTheirRest) {
  // The expected counts match a run of n blanks going to n/2 rounded up, twenty times over: 2^20
  // gives 1, 2^20+1 gives 2, and 2^21+1 gives 3, while the run of three before c always ends as
  // one blank.
  const qsizetype halved = qsizetype(1) << 20;
  const struct {
    qsizetype blanks;
    qsizetype left;
  } cases[] = {{halved, 1}, {halved + 1, 2}, {2 * halved + 1, 3}};
  for (const auto& c : cases) {
    const QByteArray text = "a" + QByteArray(c.blanks, ' ') + "b" + QByteArray(3, ' ') + "c";
    EXPECT_EQ(missionread::NormaliseScript(text), "a" + QByteArray(c.left, ' ') + "b c") << c.blanks;
  }
}

// What the Script page holds that a mission file can not: the first
// character where reading the file would stop is refused, named with its
// line; the characters the code page has no byte for are named by line,
// where the line's text reaches the file.
TEST(ScriptText, ACharacterWhereReadingStopsIsRefusedWithItsLine) {
  // The message gives the 1-based line, the character itself or its U+ code for the control
  // character, and the trimmed line text. Only the first refused character is named, characters
  // the code page lacks are not refused, and nothing refused means an empty string.
  const Latin1Guard guard;
  const QString head = QStringLiteral("!SET_MAP \"a.map\"\n!SET_MAX_PLAYER 2\n");
  const QString refused = QStringLiteral(
      "The Script page can not be written into a mission file: line %1 holds the character \"%2\", where reading "
      "the file would stop, so everything after it would be lost.\n\nLine %1: %3");
  const struct {
    const char* name;
    const char* charset;
    QString text;
    QString message;
  } cases[] = {
      {"a half in a comment", "ISO-8859-1", head + QStringLiteral("  !SET_CURR_PLAYER 0 // half \u00BD way  \n!X"),
       refused.arg(3).arg(QStringLiteral("\u00BD"), QStringLiteral("!SET_CURR_PLAYER 0 // half \u00BD way"))},
      {"the first of two, on the last line", "ISO-8859-1", head + QStringLiteral("!SET_MAP \u00BD\u001A"),
       refused.arg(3).arg(QStringLiteral("\u00BD"), QStringLiteral("!SET_MAP \u00BD\u001A"))},
      {"the end of text itself", "ISO-8859-1", QStringLiteral("// a\u001Ab\n") + head,
       refused.arg(1).arg(QStringLiteral("U+001A"), QStringLiteral("// a\u001Ab"))},
      {"letters the code page lacks", "ISO-8859-1", head + QStringLiteral("// \u0436\u0443\u043A \u2019"), QString()},
      {"a half where the code page lacks it", "windows-1251", head + QStringLiteral("// \u00BD"), QString()},
      {"the code page's own character at that byte", "windows-1251", head + QStringLiteral("// \u0405"),
       refused.arg(3).arg(QStringLiteral("\u0405"), QStringLiteral("// \u0405"))},
      {"nothing", "ISO-8859-1", QString(), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The code page is set for each case, and the guard restores Latin-1 when the test ends.
    ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(c.charset)));
    EXPECT_EQ(missionread::ScriptTextRefusal(c.text), c.message);
  }
}

// Each entry from LinesWithoutBytes has a 1-based Line, its Characters in first-seen order with
// each listed only once, and a Text equal to the trimmed source line. Only what follows a line's
// first command is checked, and a character beyond the first plane is counted as a single entry.
TEST(ScriptText, LinesWhoseWrittenTextWouldHoldAQuestionMarkAreNamed) {
  const Latin1Guard guard;
  using Lines = QList<std::pair<int, QStringList>>;
  const struct {
    const char* name;
    const char* charset;
    QString text;
    Lines named;
  } cases[] = {
      {"a comment after a command",
       "ISO-8859-1",
       QStringLiteral("!SET_MAX_PLAYER 2\n!SET_CURR_PLAYER 0 // \u0436\u0443\u0436"),
       {{2, {"\u0436", "\u0443"}}}},
      {"a typographic apostrophe", "ISO-8859-1", QStringLiteral("\t!SET_STREET 1 1 // it\u2019s"), {{1, {"\u2019"}}}},
      {"the map's name",
       "ISO-8859-1",
       QStringLiteral("!SET_MAP \"data\\mission\\sMaps\\\u0436.map\""),
       {{1, {"\u0436"}}}},
      {"a character beyond the first plane, whole",
       "ISO-8859-1",
       QStringLiteral("!SET_STREET 1 1 // \U0001F600"),
       {{1, {"\U0001F600"}}}},
      {"only what follows the line's first command",
       "ISO-8859-1",
       QStringLiteral("\u0436 !SET_STREET 1 1 // \u0443"),
       {{1, {"\u0443"}}}},
      {"a comment on a line of its own is not written",
       "ISO-8859-1",
       QStringLiteral("// \u0436\u0443\u043A\n// !"),
       {}},
      {"nor what stands before a command", "ISO-8859-1", QStringLiteral("\u0436\u0443\u043A !SET_STREET 1 1"), {}},
      {"Latin-1 letters have their bytes", "ISO-8859-1", QStringLiteral("!SET_STREET 1 1 // caf\u00E9 \u00BD"), {}},
      {"Cyrillic letters have theirs in windows-1251",
       "windows-1251",
       QStringLiteral("!SET_STREET 1 1 // \u0436\u0443\u043A\n\n!SET_STREET 2 2 // caf\u00E9"),
       {{3, {"\u00E9"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(c.charset)));
    Lines named;
    // The text is split on '\n' alone, so Line - 1 indexes this list directly.
    const QStringList lines = c.text.split(QLatin1Char('\n'));
    for (const auto& l : missionread::LinesWithoutBytes(c.text)) {
      named.append({l.Line, l.Characters});
      EXPECT_EQ(l.Text, lines.value(l.Line - 1).trimmed());
    }
    EXPECT_EQ(named, c.named);
  }
}

TEST(ScriptNumbers, OnlyWholeNumbersConvert) {
  const struct {
    QByteArray word;
    int value;
  } cases[] = {{"12", 12},  {"-3", -3},       {"+4", 4},           {"", 7},
               {"\r", 7},   {"1x", 7},        {"0x10", 7},         {"-", 7},
               {"2147483647", 2147483647},    {"2147483648", 7},   {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    // Anything that is not a whole decimal number within int range gives back the default of 7: an
    // empty word, "\r", trailing letters, hex, a lone sign, or 2147483648. A leading '+' and the
    // int minimum are both accepted.
    EXPECT_EQ(missionread::ScriptNumber(c.word, 7), c.value) << c.word.toStdString();
  }
}

// Scripts whose commands are cut apart in unusual ways; each result is the
// roads of team 1 and whether its last troop group is on full health.
TEST_F(ReaderTest, ScannerFindsCommandsByTheirBlanks) {
  // The header names both teams, goes back to team 0 and adds one troop group there. Each case's
  // roads and health flag therefore belong to Team 1.
  const QByteArray header =
      "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_CURR_PLAYER 1\r\n"
      "!SET_CURR_PLAYER 0\r\n!SET_GROUP 14 1 1 0 1 1\r\n";
  const struct {
    const char* name;
    QByteArray body;
    QStringList roads;
    bool fullHealth;
  } cases[] = {
      {"glued commands", "!SET_STREET 1 1!SET_STREET 2 2\r\n", {"Road at 1,1", "Road at 2,2"}, false},
      {"lone line feeds and returns", "!SET_STREET 1 1\n!SET_STREET 2 2\r", {"Road at 1,1", "Road at 2,2"}, false},
      {"tabs", "!SET_STREET\t3\t4\r\n", {"Road at 3,4"}, false},
      {"comment glued to the keyword", "!SET_STREET//c 1 1\r\n", {}, false},
      {"lone exclamation mark", "! SET_STREET 1 1\r\n", {}, false},
      {"lower case keyword", "!set_street 1 1\r\n", {}, false},
      {"last word with a line end", "!SET_GROUP_FOOD\r\n", {}, true},
      {"last word of the text", "!SET_GROUP_FOOD", {}, false},
      {"parameters run over the line end", "!SET_STREET 5\r\n!SET_GROUP_FOOD\r\n", {"Road at 5,\r"}, true},
  };
  for (const auto& c : cases) {
    Reset();
    // Each case is read as the header followed by its body, on a freshly reset tree.
    Load(header + c.body);
    EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), c.roads) << c.name;
    QTreeWidgetItem* troops = Node({"Team 1", "Troops"});
    // The header's single troop group must be the only one, whatever the body holds.
    ASSERT_EQ(troops->childCount(), 1) << c.name;
    EXPECT_EQ(NodeData(troops->child(0))->FullCondition, c.fullHealth) << c.name;
  }
}

TEST_F(ReaderTest, QuotedMapPathKeepsItsFirstWord) {
  // Normalising removes the quotes, so the path becomes two words and only "my" is kept.
  Load("!SET_MAP \"my maps\\a.map\"\r\n");
  QTreeWidgetItem* map = Node({"Generic", "Map File"});
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->text(0), "Map File: \"my\"");
  EXPECT_EQ(NodeData(map)->MapFile, "my");
}

TEST_F(ReaderTest, AMapPathIsNeverTheLineEndOrTheNextCommand) {
  const struct {
    const char* name;
    QByteArray script;
    int lostGoals;
  } cases[] = {
      {"no path", "!SET_MAP\r\n!SET_MAX_PLAYER 1\r\n", 0},
      {"empty quotes, as the writer writes no path", "!SET_MAP \"\"\r\n", 0},
      {"a command instead", "!SET_MAP !ADD_LOST_GOAL 1 0 0 0\r\n", 1},
      {"multiplayer, no path", "!SET_MULTIPLAYER\r\n!SET_MAP\r\n", 0},
  };
  // The map path stays empty when it is missing, when it is empty quotes, or when the next word is
  // a command; in the last case the command is still read, which gives one lost goal.
  for (const auto& c : cases) {
    Reset();
    Load(c.script);
    QTreeWidgetItem* map = Node({"Generic", "Map File"});
    ASSERT_NE(map, nullptr) << c.name;
    EXPECT_EQ(map->text(0), "Map File: \"\"") << c.name;
    EXPECT_EQ(NodeData(map)->MapFile, "") << c.name;
    const QTreeWidgetItem* lost = Node({"Generic", "Lost Goals"});
    // The Lost Goals node may be absent, which counts as no lost goals.
    EXPECT_EQ(lost ? lost->childCount() : 0, c.lostGoals) << c.name;
  }
}

TEST_F(ReaderTest, TeamsNeverNamedAreRemovedAndTheRestRenumbered) {
  // Only team index 1 is named, so teams 0 and 2 are dropped. The survivor becomes Team 1 with
  // PlayerIndex 0 and has no alliances. Its caption's comment reads "kept 1", while its stored
  // Comment stays "kept 2".
  Load("!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n"
       "!SET_CURR_PLAYER 1 // kept 2\r\n!SET_HUMAN_PLAYER 1\r\n!SET_STREET 5 5\r\n");
  EXPECT_EQ(TopLevelCaptions(), (QStringList{"Generic", "Team 1 (Human) // kept 1"}));
  QTreeWidgetItem* team = Node({"Team 1"});
  EXPECT_EQ(NodeData(team)->PlayerIndex, 0);
  EXPECT_EQ(NodeData(team)->Comment, "kept 2");
  EXPECT_EQ(Captions(Node({"Team 1", "Alliances"})), QStringList());
  EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), QStringList{"Road at 5,5"});
  EXPECT_EQ(MissionData->CountTeamNodes(), 1);
}

// However many teams there are and wherever the idle ones stand, each of
// them goes, the last one too.
TEST_F(ReaderTest, EveryIdleTeamGoesWhereverItStands) {
  // Up to eight teams are declared, and only the listed ones are enabled. For example, "7" alone
  // leaves a single Team 1, and an empty list leaves no teams.
  const struct {
    QByteArray named;  // the teams the script enables, 0-based
    QStringList teams;
  } cases[] = {
      {"0 1 2 3 4 5 6", {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6", "Team 7"}},
      {"1 2 3 4 5 6", {"Team 1", "Team 2", "Team 3", "Team 4", "Team 5", "Team 6"}},
      {"7", {"Team 1"}},
      {"0 7", {"Team 1", "Team 2"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    QByteArray script = "!SET_MAP a.map\r\n!SET_MAX_PLAYER 8\r\n";
    for (const QByteArray& team : c.named.split(' ')) {
      // Each named team gets its own SET_CURR_PLAYER and SET_AI_PLAYER lines.
      if (!team.isEmpty()) script += "!SET_CURR_PLAYER " + team + "\r\n!SET_AI_PLAYER\r\n";
    }
    Reset();
    Load(script);
    QStringList teams;
    // The Generic caption is skipped, and only the first two words, "Team N", are kept from each
    // team caption.
    for (const QString& caption : TopLevelCaptions().mid(1)) teams << caption.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(teams, c.teams) << c.named.toStdString();
    EXPECT_EQ(MissionData->CountTeamNodes(), c.teams.size()) << c.named.toStdString();
  }
}

TEST_F(ReaderTest, TeamsAfterARemovedOneMoveDownWithTheirAlliances) {
  // Team 0 is never named, so teams 1 and 2 move down to Team 1 and Team 2. Their alliance nodes
  // follow, with captions and PlayerIndex values renumbered, and the caption comment "wave 3"
  // becomes "wave 2".
  Load("!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_HUMAN_PLAYER 1\r\n"
       "!SET_CURR_PLAYER 2 // wave 3\r\n!SET_AI_PLAYER\r\n");
  EXPECT_EQ(TopLevelCaptions(),
            (QStringList{"Generic", "Team 1 (Human) // ", "Team 2 (AI) // wave 2"}));
  EXPECT_EQ(NodeData(Node({"Team 2"}))->PlayerIndex, 1);
  EXPECT_EQ(Captions(Node({"Team 1", "Alliances"})), QStringList{" Team 2: Enemies"});
  EXPECT_EQ(NodeData(Node({"Team 1", "Alliances", " Team 2"}))->PlayerIndex, 1);
  EXPECT_EQ(Captions(Node({"Team 2", "Alliances"})), QStringList{" Team 1: Enemies"});
  EXPECT_EQ(NodeData(Node({"Team 2", "Alliances", " Team 1"}))->PlayerIndex, 0);
}

TEST_F(ReaderTest, MultiplayerKeepsEveryTeam) {
  // In multiplayer all three declared teams are kept, even though none is named.
  Load("!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n");
  EXPECT_EQ(TopLevelCaptions(), (QStringList{"Generic", "Team 1 //", "Team 2 //", "Team 3 //"}));
}

TEST_F(ReaderTest, EveryLoadStartsAtTheFirstTeamAndLevel) {
  // Left over from an earlier load or from tree editing.
  CurrentTeam = 1;
  MissionData->StartingSuppliesLevel = 2;
  Load("!SET_MAX_PLAYER 2\r\n!SET_STREET 3 4\r\n!SET_CURR_PLAYER 0\r\n!SET_CURR_PLAYER 1\r\n"
       "!SET_MAP a.map\r\n");
  EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), QStringList{"Road at 3,4"});
  EXPECT_EQ(Captions(Node({"Team 2", "Roads"})), QStringList());

  Reset();
  CurrentTeam = 0;
  MissionData->StartingSuppliesLevel = 2;
  Load("!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_HOUSE 11 5 5\r\n");
  EXPECT_EQ(Captions(Node({"Team 1", "Starting Supplies: None", "Buildings"})),
            QStringList{"Storehouse at 5,5 // "});
}

}  // namespace

namespace {

TEST_F(ReaderTest, GeneratedMissionIsReadWithoutComplaint) {
  // Every generated command starts with '!', so counting them checks that the script holds 400
  // commands across 8 teams.
  const QByteArray script = GenerateSinglePlayerMission(400, 8);
  EXPECT_EQ(script.count('!'), 400);
  Load(script);
  EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
  EXPECT_EQ(MissionData->CountTeamNodes(), 8);
  // Every team must end up with both roads and troops.
  for (int team = 1; team <= 8; ++team) {
    EXPECT_FALSE(Captions(Node({"Team " + QString::number(team), "Roads"})).isEmpty()) << team;
    EXPECT_FALSE(Captions(Node({"Team " + QString::number(team), "Troops"})).isEmpty()) << team;
  }
}

// A load holds back the nodes that runs of commands add to their groups and
// joins them later. A frame keyword between every two commands has each
// node join at once: the tree must come out the same either way.
TEST_F(ReaderTest, NodesHeldBackJoinTheTreeAsIfAddedAtOnce) {
  // The handmade script switches between teams and follows buildings and groups with commands that
  // change them, such as damage, movement, attack and food.
  const QByteArray handmade =
      "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
      "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n!SET_CURR_PLAYER 0\r\n"
      "!SET_HOUSE 5 10 10 // first\r\n!SET_STREET 3 4\r\n!SET_HOUSE_DAMAGE 40\r\n"
      "!SET_GROUP 14 8 8 2 1 6\r\n!SET_STREET 4 4\r\n!SEND_GROUP 9 9 1\r\n!ATTACK_POSITION 3 3\r\n"
      "!SET_UNIT 2 7 7\r\n!SET_UNIT 20 6 6\r\n!ADD_WARE 5 50\r\n!SET_GROUP_FOOD\r\n"
      "!SET_CURR_PLAYER 1\r\n!SET_HOUSE 5 20 20\r\n!SET_AI_DEFENSE 3 3 0 1 5 0\r\n"
      "!SET_HOUSE_DAMAGE 10\r\n!SET_CURR_PLAYER 0\r\n!SET_HOUSE 6 11 11\r\n!SET_HOUSE_DAMAGE 7\r\n";
  for (const QByteArray& script : {handmade, GenerateSinglePlayerMission(600, 4)}) {
    QByteArray joined;
    for (const QByteArray& line : script.split('\n')) {
      // Lines are split on '\n' and keep their '\r'. Every non-blank line is followed by
      // "\n!ENDIF\r\n".
      if (!line.trimmed().isEmpty()) joined += line + "\n!ENDIF\r\n";
    }
    Load(script);
    const std::vector<NodeRow> held = AllRows();
    Reset();
    Load(joined);
    // The held-back load must give the same rows as the joined one, and more than 40 rows ensures
    // the comparison covers a real tree.
    EXPECT_EQ(held, AllRows());
    EXPECT_GT(held.size(), std::size_t(40));
    // The tree is reset again, so the next script's first load starts empty.
    Reset();
  }
}

}  // namespace
