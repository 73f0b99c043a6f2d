#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "platform/codepage.h"
#include "script/umissionread.h"
#include "script/golden_missions.h"
#include "script/writer_fixture.h"
#include "support/mapfiles.h"

namespace {

// Reads the text into a fresh tree and mission state, as the window's
// re-parse of the editor text does.
void ReadBack(const QString& text) {
  MissionData->UnloadMission(false);
  delete MissionData;
  MissionData = new TMissionData();
  MissionData->Busy = true;
  MissionData->LoadMission(QString(), codepage::toBytes(text), false);
}

class WrittenScriptReadBack : public WriterFixture<> {
 protected:
  // A script the writer wrote reads back whole, without a command passed
  // over, and writes again as the same script, and so does that one.
  void ExpectSettled(const QString& first) {
    ReadBack(first);
    EXPECT_EQ(MissionData->LoadSummary.FirstLines, QStringList());
    const QString second = WriteText();
    ReadBack(second);
    const QString third = WriteText();
    EXPECT_EQ(ScriptLines(second), ScriptLines(third));
    EXPECT_EQ(ScriptLines(first), ScriptLines(second));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("\n").toStdString();
  }
};

// Written, read and written again, a golden mission settles: the second
// and the third writes are the same script, and the first differs from
// them in nothing the reader keeps.
TEST_F(WrittenScriptReadBack, SettlesAfterOneRound) {
  const struct {
    const char* name;
    void (*build)(QTreeWidget*);
  } missions[] = {
      {"two teams, defaults", BuildTwoTeamDefaultMission},
      {"multiplayer, defaults", BuildOneTeamMultiplayerMission},
      {"rich single player", BuildRichMission},
  };
  for (const auto& m : missions) {
    SCOPED_TRACE(m.name);
    ResetTree();
    m.build(tree());
    ExpectSettled(WriteText());
  }
}

}  // namespace

// Scripts the editor did not write itself settle too: whatever the first
// write makes of them, the second and third writes are the same script.
TEST_F(WrittenScriptReadBack, ForeignScriptsSettleAfterTheFirstWrite) {
  const char* const scripts[] = {
      // A human player set twice, the second time after the current
      // player's block has begun.
      "!SET_MAP!SET_MAX_PLAYER!SET_CURR_PLAYER \n!SET_HUMAN_PLAYER!SET_HUMAN_PLAYER 1"
      "!SET_CURR_PLAYER 1\r!BLOCK_HOUSE _",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    ReadBack(QString::fromLatin1(script));
    const QString first = WriteText();
    ReadBack(first);
    const QString second = WriteText();
    ReadBack(second);
    const QString third = WriteText();
    EXPECT_EQ(ScriptLines(second), ScriptLines(third)) << first.toStdString();
  }
}

// A mission whose human teams list different entries keeps every entry of
// each block: the first write has each one under every human team, and
// from there on the script stays as it is.
TEST_F(WrittenScriptReadBack, HumanTeamsWithDifferentListsKeepEveryEntry) {
  // Each entry as written, and how often each human team's block holds it.
  const struct {
    const char* line;
    int times;
  } entries[] = {
      {"!CLEAR_UP 10 10 5 //", 1},          {"!CLEAR_UP 30 30 5 //", 1},
      {"!ADD_GOAL 1 0 0 1 //", 1},          {"!ADD_GOAL 3 1 7 1 //second", 1},
      {"!ADD_LOST_GOAL 4 1 0 0 //", 1},     {"!ADD_LOST_GOAL 4 1 0 1 //", 1},
      {"!ADD_GOAL 2 0 3 100 //", 1},        {"!ADD_GOAL 2 0 4 100 //", 1},
      {"!SET_UNIT 25 20 20 //fish", 2},     {"!BLOCK_HOUSE 13 // School House", 1},
      {"!BLOCK_HOUSE 14 // Quarry", 1},     {"!RELEASE_HOUSE 12 // Stables", 1},
      {"!RELEASE_HOUSE 27 // Inn", 1},
  };
  ReadBack(QString::fromLatin1(kHumanTeamsWithDifferentLists));
  EXPECT_EQ(MissionData->LoadSummary.FirstLines, QStringList());
  const QString first = WriteText();
  const std::vector<std::string> lines = ScriptLines(first);
  for (const auto& e : entries) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(e.line)), 2 * e.times) << e.line;
  }
  ExpectSettled(first);
}

namespace {

// The code page the case asks for, Latin-1 again afterwards.
struct CodePageFor {
  explicit CodePageFor(const char* name) {
    if (name) {
      EXPECT_TRUE(codepage::setCodePage(QString::fromLatin1(name)));
    }
  }
  ~CodePageFor() { codepage::resetToLatin1(); }
  CodePageFor(const CodePageFor&) = delete;
  CodePageFor& operator=(const CodePageFor&) = delete;
};

QString MapPathOfTree(QTreeWidget* tree) {
  const TGenericMissionObject* map = NodeData(TMissionData::FindNode(tree, rsmapfile));
  return map ? map->MapFile : QStringLiteral("<no map node>");
}

}  // namespace

// A new mission's script names its map in quotes; saved to a file and
// opened again, the map must be the one chosen. The refusal says why
// exactly for the names that come back as another map.
TEST_F(WrittenScriptReadBack, AMapPathIsRefusedExactlyWhenTheSavedMissionWouldNameAnotherMap) {
  const QString folder = QStringLiteral("data\\mission\\sMaps\\");
  struct Case {
    testmaps::MapName map;
    const char* codePage;  // nullptr: Latin-1
  };
  std::vector<Case> cases = {
      {{"plain", folder + QStringLiteral("vale.map"), QString()}, nullptr},
      {{"a per cent sign, brackets and doubled separators", folder + QStringLiteral("100%_(1)\\\\x//y.map"),
        QString()},
       nullptr},
      {{"a line break", folder + QStringLiteral("my\nmap.map"), rsmapnamecontrol}, nullptr},
      {{"a double quote", folder + QStringLiteral("my\"map.map"), rsmapnamequote}, nullptr},
      {{"an exclamation mark", folder + QStringLiteral("go!.map"), rsmapnamemark}, nullptr},
      {{"the byte that ends a file", folder + QStringLiteral("half\u00bd.map"),
        QStringLiteral("the character \"\u00bd\", where reading a mission file stops")},
       nullptr},
      {{"Cyrillic under windows-1251", folder + QStringLiteral("\u043a\u0430\u0440\u0442\u0430.map"), QString()},
       "windows-1251"},
      {{"a character beyond the first plane", folder + QStringLiteral("m\U0001F5FA.map"),
        QStringLiteral("the character \"\U0001F5FA\", which the code page ISO-8859-1 has no byte for")},
       nullptr},
  };
  for (const testmaps::MapName& name : testmaps::scriptMapNames()) cases.push_back({name, nullptr});
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString saved = dir.filePath(QStringLiteral("new.dat"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map.name);
    const CodePageFor codePage(c.codePage);
    const QString& path = c.map.path;
    EXPECT_EQ(missionread::MapPathRefusal(path), c.map.refusal());

    ReadBack(QStringLiteral("!SET_MAP \"") + path + QStringLiteral("\"\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n"
                                                                    "!SET_HUMAN_PLAYER 0\r\n"));
    bool written = false;
    MissionData->SaveMission(saved, true, false, &written);
    ASSERT_TRUE(written);
    MissionData->UnloadMission(false);
    delete MissionData;
    MissionData = new TMissionData();
    MissionData->Busy = true;
    MissionData->LoadMission(saved, QByteArray(), false);
    EXPECT_EQ(MapPathOfTree(tree()) == path, c.map.reason.isEmpty()) << MapPathOfTree(tree()).toStdString();
  }
}
