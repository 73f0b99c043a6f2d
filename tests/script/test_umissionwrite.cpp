/*
 * Drives SaveMission end to end against a fake host window and a prompt recorder, checking the
 * bytes on disk, the text it returns and the error reports it raises. Each test builds a small
 * mission tree, then saves it plain, encoded or as text, from the map page or the script page.
 * Reparsing and busy-view hosts replace host calls so that the tests can see what the save does to
 * the mission state it was called on and to the window around it. Real failures are forced: a
 * missing folder, a file-size limit, a deleted node, a thrown fault.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

#include "platform/codepage.h"
#include "script/writer_fixture.h"

namespace {

using SaveMission = WriterFixture<>;

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// equals an expected empty content.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Succeeds only if every byte was written, so a short write fails the ASSERT that prepares a test.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void BuildSmallMission(QTreeWidget* tree, const QString& map = "data\\mission\\sMaps\\a.map") {
  trees::AddSinglePlayerGeneric(tree, map);
  trees::AddSinglePlayerTeam(tree, 0, 2, httHuman);
  trees::AddSinglePlayerTeam(tree, 1, 2, httAI);
}

// The error report's lines that name the failure.
QStringList ReportDetails(const prompts::ScriptedPrompts& prompts) {
  // Keeps the matching lines of every recorded message in order, so a test can compare the whole
  // list and also catch a second report.
  QStringList details;
  for (const QString& m : prompts.messages()) {
    for (const QString& line : m.split("\r\n")) {
      // The prefixes must match the report text exactly, spelling included, or the line is
      // dropped.
      if (line.startsWith("Function: ") || line.startsWith("Type: ") ||
          line.startsWith("Section: ") || line.startsWith("Last command proccessed: ")) {
        details << line;
      }
    }
  }
  return details;
}

TEST_F(SaveMission, FilesHoldTheTextEncodedOrPlainWithNothingAroundIt) {
  BuildSmallMission(tree());
  // A name outside ASCII reaches the file as its byte in the code page.
  words.BuildingNames[hvbInn] = QString::fromUtf8("Gasthaus \xc3\xa9");
  trees::AddTo(tree()->topLevelItem(0), rsallowedbuildings, hvoAllowHouse)->BuildingType = hvbInn;
  const QByteArray text = codepage::toBytes(WriteText());
  // The code page turns the UTF-8 pair into a single byte here, and the line ends in CRLF.
  ASSERT_TRUE(text.contains(QByteArray("!RELEASE_HOUSE 27 // Gasthaus \xe9\r\n")));
  ASSERT_TRUE(text.endsWith(QByteArray(kFooterLast)));
  // The footer reads back as no command.
  EXPECT_FALSE(text.mid(text.indexOf("// Saved by")).contains('!'));

  QTemporaryDir dir;
  // Both file forms are checked against the same generated text.
  for (bool encoded : {true, false}) {
    SCOPED_TRACE(encoded ? "encoded" : "plain");
    const QString path = dir.filePath(encoded ? "enc.dat" : "plain.dat");
    bool written = false;
    EXPECT_EQ(MissionData->SaveMission(path, encoded, false, &written), QString());
    EXPECT_TRUE(written);
    QByteArray bytes = ReadFile(path);
    // Equal sizes show that neither form adds a header, padding or a trailing byte around the
    // text.
    ASSERT_EQ(bytes.size(), text.size());
    if (encoded) {
      EXPECT_EQ(bytes.left(2), QByteArray("\x86\xf4"));  // "!S" combined with the key
      // XOR with 0xA7 undoes the encoding byte by byte, so the rest of the loop compares plain
      // bytes in both cases.
      for (char& c : bytes) c = char(c ^ 0xA7);
    }
    // Apart from the footer's clock, the same bytes.
    EXPECT_EQ(bytes.left(bytes.indexOf("// Saved by")), text.left(text.indexOf("// Saved by")));
    EXPECT_TRUE(bytes.endsWith(QByteArray(kFooterLast)));
  }
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SaveMission, AnExistingFileIsReplacedWhole) {
  BuildSmallMission(tree());
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  // A longer file than the mission shows that the save truncates it and does not overwrite only
  // its start.
  ASSERT_TRUE(WriteFile(path, QByteArray(100000, '#')));
  bool written = false;
  MissionData->SaveMission(path, false, false, &written);
  EXPECT_TRUE(written);
  const QByteArray bytes = ReadFile(path);
  EXPECT_TRUE(bytes.startsWith("!SET_MAP"));
  EXPECT_FALSE(bytes.contains('#'));
}

TEST_F(SaveMission, AsTextNeitherReparsesNorWritesEvenFromTheScriptPage) {
  BuildSmallMission(tree());
  host.scriptPage = true;
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  bool written = false;
  // With the third argument true, the script comes back as the result. Written is still true, and
  // neither a re-parse nor a file follows.
  const QString text = MissionData->SaveMission(path, true, true, &written);
  EXPECT_TRUE(written);
  EXPECT_TRUE(text.startsWith("!SET_MAP \"data\\mission\\sMaps\\a.map\"\r\n"));
  EXPECT_TRUE(text.endsWith(kFooterLast));
  // QMap::value gives 0 for a call never recorded.
  EXPECT_EQ(host.calls.value("ReloadTreeview"), 0);
  EXPECT_FALSE(QFile::exists(path));
}

// A window whose re-parse does to the writer what the real one does: it
// frees the mission state the save was called on, makes a new one and
// reads the editor text into a new tree.
class ReparsingHost : public FakeMissionHost {
 public:
  // The re-parse runs only when the fake host accepts it; otherwise false goes back and the
  // mission state is left alone.
  bool ReloadTreeview(bool Quiet) override {
    if (!FakeMissionHost::ReloadTreeview(Quiet)) return false;
    // From here on, the object the save was called on is deleted, so the writer must take the new
    // MissionData and never touch the old one again.
    MissionData->UnloadMission(false);
    delete MissionData;
    MissionData = new TMissionData();
    MissionData->Busy = true;
    MissionData->LoadMission(QString(), editorText, false);
    return true;
  }
  QByteArray editorText =
      "!SET_MAP \"data\\mission\\sMaps\\reparsed.map\"\r\n"
      "!SET_MAX_PLAYER 1\r\n"
      "!SET_CURR_PLAYER 0 //edited\r\n"
      "!SET_HUMAN_PLAYER 0\r\n";
};
using SaveFromScriptPage = WriterFixture<ReparsingHost>;

TEST_F(SaveFromScriptPage, WritesTheReparsedTreeWithoutTheFreedMissionState) {
  BuildSmallMission(tree());
  host.scriptPage = true;
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  TMissionData* before = MissionData;
  bool written = false;
  EXPECT_EQ(before->SaveMission(path, false, false, &written), QString());
  EXPECT_TRUE(written);
  EXPECT_EQ(host.calls.value("ReloadTreeview"), 1);
  EXPECT_NE(MissionData, nullptr);
  const QByteArray bytes = ReadFile(path);
  // The file shows the re-parsed text, not the built tree: another map, one player and the
  // "edited" name after the comment marker.
  EXPECT_TRUE(bytes.startsWith("!SET_MAP \"data\\mission\\sMaps\\reparsed.map\"\r\n"
                               "!SET_MAX_PLAYER 1\r\n\r\n"
                               "!SET_CURR_PLAYER 0 //edited\r\n"));
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SaveFromScriptPage, ATextTheReparseRefusedWritesNothing) {
  BuildSmallMission(tree());
  host.scriptPage = true;
  host.reparseAccepted = false;
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  // Starting from true lets the test see SaveMission clear the flag.
  bool written = true;
  EXPECT_EQ(MissionData->SaveMission(path, false, false, &written), QString());
  EXPECT_FALSE(written);
  EXPECT_EQ(host.calls.value("ReloadTreeview"), 1);
  EXPECT_FALSE(QFile::exists(path));
  // The re-parse has said why; the save adds nothing.
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SaveMission, FromTheMapPageTheTreeIsWrittenAsItIs) {
  BuildSmallMission(tree());
  QTemporaryDir dir;
  MissionData->SaveMission(dir.filePath("m.dat"), false, false);
  EXPECT_EQ(host.calls.value("ReloadTreeview"), 0);
}

TEST_F(SaveMission, AMissingFolderIsReportedAsAFileWritingFailure) {
  BuildSmallMission(tree());
  QTemporaryDir dir;
  const QString path = dir.filePath("no/such/folder/m.dat");
  bool written = true;
  EXPECT_EQ(MissionData->SaveMission(path, true, false, &written), QString());
  EXPECT_FALSE(written);
  EXPECT_FALSE(QFile::exists(path));
  // The last command named is the last one generated before the file write failed.
  EXPECT_EQ(ReportDetails(prompts), QStringList({"Function: Save Function",
                                                 "Type: Input output error",
                                                 "Section: 06: File Writing",
                                                 "Last command proccessed: !SET_ALLIANCE"}));
}

// Writes past a small file-size limit fail the way a full disk does; the
// signal the limit raises is ignored so that the write just fails.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored before the limit is lowered, so a write past the limit returns an error
  // instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is raised again before the signal's old handler returns, so no later write can meet
  // a lowered limit with the default action in place.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(SaveMission, AFailedWriteLeavesTheExistingFileAsItWas) {
  BuildSmallMission(tree());
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  ASSERT_TRUE(WriteFile(path, "old mission"));
  bool written = true;
  {
    // A 200-byte limit is smaller than the small mission's script, so the write fails partway. The
    // block ends the limit before the file is read back.
    FileSizeLimit limit(200);
    MissionData->SaveMission(path, true, false, &written);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(path), QByteArray("old mission"));
  // Only the old file remains, so a failed save leaves no extra file in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"m.dat"}));
  const QStringList details = ReportDetails(prompts);
  ASSERT_EQ(details.size(), 4);
  EXPECT_EQ(details[1], "Type: Input output error");
  EXPECT_EQ(details[2], "Section: 06: File Writing");
}

TEST_F(SaveMission, AFailedGenerationTouchesNoFile) {
  BuildSmallMission(tree());
  // Without the centre-screen node, generation fails before any file is opened.
  delete TMissionData::FindNode(tree(), rscenterscreenat);
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dat");
  ASSERT_TRUE(WriteFile(path, "old mission"));
  bool written = true;
  EXPECT_EQ(MissionData->SaveMission(path, false, false, &written), QString());
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(path), QByteArray("old mission"));
  EXPECT_EQ(ReportDetails(prompts).value(1), "Type: Access Violation");
}

// A window that logs the busy view as the writer sets it up and takes it
// down; on request its tree fails with an error outside the reported kinds
// once the busy view is up.
class BusyViewHost : public FakeMissionHost {
 public:
  // Logs the name at the control's position in the table, in call order, so the tests can compare
  // the exact sequence.
  void SetControlVisible(THostControl Control, bool Visible) override {
    FakeMissionHost::SetControlVisible(Control, Visible);
    static const char* names[] = {"pnlScrollBoxHolder", "pnlLeftTab", "lblLoading", "lblStatus"};
    log.push_back(std::string(Visible ? "show " : "hide ") + names[int(Control)]);
  }
  void SetDisplayJoke(bool Value) override {
    FakeMissionHost::SetDisplayJoke(Value);
    log.push_back(Value ? "joke on" : "joke off");
    // Busy follows the hint page, so TreeView throws only between "joke on" and "joke off".
    busy = Value;
  }
  QTreeWidget* TreeView() override {
    if (failInside && busy) throw std::logic_error("program fault");
    return FakeMissionHost::TreeView();
  }
  std::vector<std::string> log;
  bool failInside = false;
  bool busy = false;
};
using SaveBusyView = WriterFixture<BusyViewHost>;

const std::vector<std::string> kBusyViewUp = {"hide pnlScrollBoxHolder", "hide pnlLeftTab",
                                              "show lblLoading", "show lblStatus"};
// Hiding the loading labels and the hint comes before showing the normal panels again.
const std::vector<std::string> kBusyViewDown = {"hide lblLoading", "hide lblStatus", "joke off",
                                                "show pnlScrollBoxHolder", "show pnlLeftTab"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(SaveBusyView, IsTakenDownAfterSuccessAndFailureAlike) {
  BuildSmallMission(tree());
  QTemporaryDir dir;
  const struct {
    const char* name;
    bool jokeBefore;
    QString path;
  } cases[] = {
      {"saved", false, dir.filePath("m.dat")},
      {"hint page already showing", true, dir.filePath("m.dat")},
      {"failed", false, dir.filePath("missing/m.dat")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.log.clear();
    host.joke = c.jokeBefore;
    MissionData->SaveMission(c.path, true, false);
    const std::vector<std::string> expected =
        Concat(c.jokeBefore ? kBusyViewUp : Concat(kBusyViewUp, {"joke on"}), kBusyViewDown);
    EXPECT_EQ(host.log, expected);
    EXPECT_FALSE(host.joke);
    // A set override cursor would have to be restored by the end of each save.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(SaveBusyView, IsTakenDownWhenAProgramFaultPassesThrough) {
  BuildSmallMission(tree());
  host.failInside = true;
  // The fault leaves SaveMission uncaught, and the teardown still runs as it unwinds.
  EXPECT_THROW(MissionData->SaveMission(QString(), false, true), std::logic_error);
  EXPECT_EQ(host.log, Concat(Concat(kBusyViewUp, {"joke on"}), kBusyViewDown));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // A fault outside the reported kinds produces no error prompt.
  EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
