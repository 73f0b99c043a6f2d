/*
 * Checks the script text the single-player writer makes from trees built in code, either against
 * whole expected scripts or by counting lines and searching for runs of them. Each test fills the
 * fixture's tree, with a golden builder or the trees helpers, then calls WriteText, which saves to
 * text and expects the save to succeed. ScriptLines splits the result at CR LF and masks the
 * footer's date. kEmptyTeamGroups and Join assemble expected scripts from repeated blocks, and
 * HasRun checks a local neighbourhood where a whole script would hold too much else. The last test
 * turns to failed saves, where nothing is written and one report names a section and the last
 * command.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "script/golden_missions.h"
#include "script/writer_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using SinglePlayerScript = WriterFixture<>;

// The ten group blocks of a team's common section, all empty.
const Lines kEmptyTeamGroups = {
    "",  "// Buildings",           "", "", "// Roads",           "", "",
    "// Fields",                   "", "", "// Wine Fields",     "", "",
    "// Units",                    "", "", "// Units at storehouse", "", "",
    "// Wares",                    "", "", "// Wares to Second", "", "",
    "// Weapons",                  "", "", "// Troops",          "",
};

// Whether `part` stands in `lines` as consecutive lines.
bool HasRun(const Lines& lines, const Lines& part) {
  // std::search returns the first match of the whole run, so the lines must be adjacent and in
  // order; an empty part matches at the start, so HasRun(lines, {}) is true.
  return std::search(lines.begin(), lines.end(), part.begin(), part.end()) != lines.end();
}

// Concatenates the parts in the order given, so an expected script reads top to bottom: the header
// and human block, the empty groups, the AI block, the empty groups again, then the footer.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The human team 0 carries every mission-wide list (Reveal Maps to Pre-allowed Buildings), each
// written as a header with nothing under it; the AI team 1 gets the AI sections instead, with a
// bare "!SET_AI_PLAYER" header because auto-build is off.
TEST_F(SinglePlayerScript, TwoTeamMissionWithEveryDefault) {
  BuildTwoTeamDefaultMission(tree());

  const Lines expected = Join({
      {
          "!SET_MAP \"data\\mission\\sMaps\\golden.map\"",
          "!SET_MAX_PLAYER 2",
          "",
          "!SET_CURR_PLAYER 0 //the player",
          "!SET_HUMAN_PLAYER 0",
          "!ENABLE_PLAYER 0",
          "",
          "!CENTER_SCREEN 1 1",
          "",
          "// Reveal Maps",
          "",
          "// Goals",
          "",
          "// Lost Goals",
          "",
          "// Messages",
          "",
          "// Animals",
          "",
          "// Blocked Buildings",
          "",
          "",
          "// Pre-allowed Buildings",
          "",
          "",
          "",
          "// Colour",
          "!SET_NEW_REMAP 24 25 26 27 28 29 30 31 // Red",
          "!SET_MAP_COLOR 229 // Red",
          "",
          "",
          "// Alliances",
          "",
      },
      kEmptyTeamGroups,
      {
          "",
          "!SET_CURR_PLAYER 1 //",
          "!ENABLE_PLAYER 1",
          "!SET_AI_PLAYER",
          "",
          "!SET_AI_START_POSITION 1 1",
          "!SET_AI_CHARACTER RECRUT_COUNT 0",
          "// AI Defence Formations",
          "",
          "// AI Defence Positions",
          "",
          "// AI Attacks",
          "!SET_AI_CHARACTER TOWN_DEFENSE 100",
          "",
          "// Colour",
          "!SET_NEW_REMAP 32 33 34 35 36 37 38 39 // Light Blue",
          "!SET_MAP_COLOR 36 // Light Blue",
          "",
          "",
          "// Alliances",
          "",
      },
      kEmptyTeamGroups,
      {
          "",
          "",
          "// Wares to All",
          "",
          "",
          "",
          "",
          "",
          "// Saved by Hollowvale Mission Editor on <date>",
          kFooterLast,
      },
  });
  // Whole-vector equality, so one extra or missing blank line, or a stray CR or LF left inside a
  // line, fails the test.
  EXPECT_EQ(ScriptLines(WriteText()), expected);
}

// One mission that uses every line the writer knows; the expected text also fixes layout rules
// such as packing several streets or wine fields onto one line.
TEST_F(SinglePlayerScript, RichMissionWithEveryKindOfLine) {
  BuildRichMission(tree());

  // Five streets become a line of four and a line of one, and both the single-street and
  // single-field lines end with a trailing space. Attacks are numbered 0 to 3 by COPY_AI_ATTACK.
  // An attack with TAKEALL has no TROUP_AMOUNT lines, while one without it lists all four troop
  // kinds.
  const Lines expected = {
      "!SET_MAP \"data\\mission\\sMaps\\rich.map\"",
      "!SET_TACTIC",
      "!SET_MAX_PLAYER 2",
      "",
      "!SET_CURR_PLAYER 0 //hero",
      "!SET_HUMAN_PLAYER 0",
      "!ENABLE_PLAYER 0",
      "",
      "!CENTER_SCREEN 10 12",
      "",
      "// Reveal Maps",
      "!CLEAR_UP 5 6 8 //start",
      "!CLEAR_UP 255",
      "",
      "// Goals",
      "!ADD_GOAL 3 1 0 1 //beat blue",
      "",
      "// Lost Goals",
      "!ADD_LOST_GOAL 4 0 5 0 //",
      "",
      "// Messages",
      "!ADD_GOAL 2 0 7 600 //hello",
      "",
      "// Animals",
      "!SET_UNIT 24 30 31 //",
      "",
      "// Blocked Buildings",
      "!BLOCK_HOUSE 21 // Barracks",
      "",
      "",
      "// Pre-allowed Buildings",
      "!RELEASE_HOUSE 27 // Inn",
      "",
      "!RELEASE_ALL_HOUSES",
      "",
      "",
      "// Colour",
      "!SET_NEW_REMAP 1 2 3 4 5 6 7 8 // Custom",
      "!SET_MAP_COLOR 99 // Custom",
      "",
      "",
      "// Alliances",
      "!SET_ALLIANCE 1 1",
      "",
      "",
      "// Buildings",
      "!SET_HOUSE 11 20 21 //main",
      "!SET_HOUSE 13 24 21 //",
      "!SET_HOUSE_DAMAGE 50",
      "",
      "",
      "// Roads",
      "!SET_STREET 20 22 !SET_STREET 21 22 !SET_STREET 22 22 !SET_STREET 23 22",
      "!SET_STREET 24 22 ",
      "",
      "// Fields",
      "!SET_FIELD 30 30 ",
      "",
      "// Wine Fields",
      "!SET_WINEFIELD 1 2 !SET_WINEFIELD 1 3 !SET_WINEFIELD 1 4 !SET_WINEFIELD 1 5",
      "",
      "",
      "// Units",
      "!SET_UNIT 0 22 23 //u",
      "",
      "",
      "// Units at storehouse",
      "!SET_UNIT_BY_STOCK 9 // Labourer",
      "",
      "",
      "// Wares",
      "!ADD_WARE 1 80 // Stone",
      "!ADD_WARE 2 30000 // Timber",
      "",
      "",
      "// Wares to Second",
      "!ADD_WARE_TO_SECOND 5 10 // Coal",
      "",
      "",
      "// Weapons",
      "!ADD_WEAPON 24 40000 // Longbow",
      "",
      "",
      "// Troops",
      "!SET_GROUP 14 25 25 2 3 9 //m",
      "!SEND_GROUP 30 31 4",
      "!SET_GROUP_FOOD",
      "!SET_GROUP 17 26 26 0 1 1 //",
      "!ATTACK_POSITION 40 41",
      "!SET_GROUP 22 27 27 7 2 4 //k",
      "",
      "",
      "!SET_CURR_PLAYER 1 //enemy",
      "!ENABLE_PLAYER 1",
      "!SET_AI_PLAYER 1",
      "",
      "!SET_AI_START_POSITION 50 51",
      "!SET_AI_CHARACTER WORKER_FACTOR 3",
      "!SET_AI_CHARACTER CONSTRUCTORS 4",
      "!SET_AI_CHARACTER RECRUT_COUNT 0",
      "!SET_AI_CHARACTER RECRUTS 6",
      "!SET_AI_CHARACTER MAX_SOLDIER 100",
      "// AI Defence Formations",
      "!SET_AI_CHARACTER TROUP_PARAM 0 5 2 // Melee",
      "!SET_AI_CHARACTER TROUP_PARAM 2 8 4 // Ranged",
      "",
      "// AI Defence Positions",
      "!SET_AI_DEFENSE 60 61 2 2 10 1 //wall",
      "",
      "// AI Attacks",
      "!SET_AI_ATTACK TYPE 1 //Once Off",
      "!SET_AI_ATTACK TOTAL_AMOUNT 20",
      "!SET_AI_ATTACK COUNTER 0",
      "!SET_AI_ATTACK TROUP_AMOUNT 0 1 //Melee",
      "!SET_AI_ATTACK TROUP_AMOUNT 1 2 //Anti-horse",
      "!SET_AI_ATTACK TROUP_AMOUNT 2 3 //Ranged",
      "!SET_AI_ATTACK TROUP_AMOUNT 3 4 //Mounted",
      "!SET_AI_ATTACK TARGET 0 //Closest Unit",
      "!COPY_AI_ATTACK 0 //first",
      "",
      "!SET_AI_ATTACK TYPE 0 //Repeating",
      "!SET_AI_ATTACK TOTAL_AMOUNT 10",
      "!SET_AI_ATTACK RANGE 0",
      "!SET_AI_ATTACK TAKEALL",
      "!SET_AI_ATTACK TARGET 1 //Closest Building From Army",
      "!COPY_AI_ATTACK 1 //",
      "",
      "!SET_AI_ATTACK TYPE 2 //Repeating Combo",
      "!SET_AI_ATTACK TOTAL_AMOUNT 12",
      "!SET_AI_ATTACK COUNTER 3",
      "!SET_AI_ATTACK RANGE 30",
      "!SET_AI_ATTACK TROUP_AMOUNT 0 0 //Melee",
      "!SET_AI_ATTACK TROUP_AMOUNT 1 0 //Anti-horse",
      "!SET_AI_ATTACK TROUP_AMOUNT 2 5 //Ranged",
      "!SET_AI_ATTACK TROUP_AMOUNT 3 0 //Mounted",
      "!SET_AI_ATTACK TARGET 2 //Closest Building From Start Position",
      "!COPY_AI_ATTACK 2 //c",
      "",
      "!SET_AI_ATTACK TYPE 2 //Repeating Combo",
      "!SET_AI_ATTACK TOTAL_AMOUNT 6",
      "!SET_AI_ATTACK TAKEALL",
      "!SET_AI_ATTACK TARGET 3 //Custom X Y",
      "!SET_AI_ATTACK POSITION 70 71",
      "!COPY_AI_ATTACK 3 //custom",
      "",
      "!SET_AI_CHARACTER TOWN_DEFENSE 80",
      "!SET_AI_CHARACTER ATTACK_FACTOR 150",
      "",
      "// Colour",
      "!SET_NEW_REMAP 32 33 34 35 36 37 38 39 // Light Blue",
      "!SET_MAP_COLOR 36 // Light Blue",
      "",
      "",
      "// Alliances",
      "",
      "",
      "// Buildings",
      "!SET_HOUSE 21 55 56 //",
      "",
      "",
      "// Roads",
      "",
      "",
      "// Fields",
      "",
      "",
      "// Wine Fields",
      "",
      "",
      "// Units",
      "",
      "",
      "// Units at storehouse",
      "",
      "",
      "// Wares",
      "",
      "",
      "// Wares to Second",
      "",
      "",
      "// Weapons",
      "",
      "",
      "// Troops",
      "",
      "",
      "",
      "// Wares to All",
      "!ADD_WARE_TO_ALL 1 50 // Stone",
      "!ADD_WARE_TO_ALL 7 30000 // Gold",
      "",
      "",
      "",
      "",
      "",
      "// Saved by Hollowvale Mission Editor on <date>",
      kFooterLast,
  };
  EXPECT_EQ(ScriptLines(WriteText()), expected);
}

// Mission-wide lists follow each human team, so their count equals the number of human teams. AI
// sections follow only AI teams. A team of unknown kind still gets the "!SET_AI_PLAYER" header but
// no AI sections. Every team, whatever its kind, gets its own Troops group.
TEST_F(SinglePlayerScript, MissionWideListsFollowEveryHumanTeamAndOnlyThose) {
  const struct {
    const char* name;
    std::vector<TTeamTypes> kinds;
    int missionWide;  // how often the Generic lists are written
    int aiSections;
    // Counted as an exact line, so "!SET_AI_PLAYER 1" from an auto-building team would not count;
    // every team here keeps its default and writes the bare header.
    int aiHeaders;    // "!SET_AI_PLAYER" lines
  } cases[] = {
      {"no human", {httAI, httAI}, 0, 2, 2},
      {"two humans", {httHuman, httAI, httHuman}, 2, 1, 1},
      {"unknown kind", {httHuman, httUnknown}, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetTree();
    trees::AddSinglePlayerGeneric(tree(), "m.map");
    const int n = int(c.kinds.size());
    // Team indexes run 0 to n-1, and each team is told the total n.
    for (int i = 0; i < n; ++i) trees::AddSinglePlayerTeam(tree(), i, n, c.kinds[std::size_t(i)]);
    const Lines lines = ScriptLines(WriteText());
    // The whole line must match; a header with a trailing comment would count zero.
    const auto count = [&](const std::string& line) {
      return int(std::count(lines.begin(), lines.end(), line));
    };
    EXPECT_EQ(count("!CENTER_SCREEN 1 1"), c.missionWide);
    EXPECT_EQ(count("// Goals"), c.missionWide);
    EXPECT_EQ(count("// Pre-allowed Buildings"), c.missionWide);
    EXPECT_EQ(count("// AI Attacks"), c.aiSections);
    EXPECT_EQ(count("!SET_AI_PLAYER"), c.aiHeaders);
    EXPECT_EQ(count("// Troops"), n);
  }
}

// The AI auto-build node holds two flags: AutoBuild, and Enabled, which here stands for "no
// build". The header gets " 1" only when auto-build is on and no-build is off. "!SET_AI_NO_BUILD "
// follows town defence whenever no-build is set, whatever auto-build says.
TEST_F(SinglePlayerScript, AutoBuildAndNoBuildMarks) {
  const struct {
    bool autoBuild;
    bool noBuild;
    const char* header;
    bool noBuildLine;
  } cases[] = {
      {false, false, "!SET_AI_PLAYER", false},
      {true, false, "!SET_AI_PLAYER 1", false},
      {true, true, "!SET_AI_PLAYER", true},
      {false, true, "!SET_AI_PLAYER", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoBuild << c.noBuild);
    ResetTree();
    trees::AddSinglePlayerGeneric(tree(), "m.map");
    trees::AddSinglePlayerTeam(tree(), 0, 2, httHuman);
    QTreeWidgetItem* ai = trees::AddSinglePlayerTeam(tree(), 1, 2, httAI);
    TGenericMissionObject* setting = trees::ValueOf(ai, rsaiautobuild);
    setting->AutoBuild = c.autoBuild;
    // Enabled on this node is the no-build mark, not a switch that turns the team on.
    setting->Enabled = c.noBuild;
    // Worked case: autoBuild true and noBuild true gives true && !true, which is false, so the
    // header stays "!SET_AI_PLAYER", as the third row expects.
    EXPECT_EQ(TMissionData::IsAIAutoBuild(1), c.autoBuild && !c.noBuild);
    const Lines lines = ScriptLines(WriteText());
    EXPECT_TRUE(HasRun(lines, {"!ENABLE_PLAYER 1", c.header, ""}));
    // Without no-build, town defence is followed straight by the blank line and the Colour header,
    // so nothing else may slip in between.
    const Lines end = c.noBuildLine
                          ? Lines{"!SET_AI_CHARACTER TOWN_DEFENSE 100", "!SET_AI_NO_BUILD ", ""}
                          : Lines{"!SET_AI_CHARACTER TOWN_DEFENSE 100", "", "// Colour"};
    EXPECT_TRUE(HasRun(lines, end));
  }
  // Team 0 is human and has no AI node, so the answer is false rather than a failure.
  EXPECT_FALSE(TMissionData::IsAIAutoBuild(0));  // a human team has no AI node
  EXPECT_FALSE(TMissionData::IsAIAutoBuild(5));  // no such team
}

// An amount of -1 drops the recruit-count line, so the start position runs straight into the
// formations header. Town defence is still written with the stored -1. A tree with no max-troops
// node still saves, because WriteText expects written to be true.
TEST_F(SinglePlayerScript, DefaultAmountsAreLeftOutButTownDefenceIsAlwaysWritten) {
  trees::AddSinglePlayerGeneric(tree(), "m.map");
  QTreeWidgetItem* ai = trees::AddSinglePlayerTeam(tree(), 0, 1, httAI);
  trees::ValueOf(ai, rsairecruittimer)->Amount = -1;
  trees::ValueOf(ai, rsaitowndefence)->Amount = -1;
  delete TMissionData::FindNode(tree(), rsmaxtroops, ai);  // an older tree without it
  const Lines lines = ScriptLines(WriteText());
  EXPECT_TRUE(HasRun(lines, {"!SET_AI_START_POSITION 1 1", "// AI Defence Formations", ""}));
  EXPECT_TRUE(HasRun(lines, {"// AI Attacks", "!SET_AI_CHARACTER TOWN_DEFENSE -1", ""}));
}

// Numbers kept as they were read, outside every table, go back as they
// came, with "Unknown" where a name would stand.
TEST_F(SinglePlayerScript, OutOfRangeValuesAreWrittenBackAsStored) {
  QTreeWidgetItem* generic = trees::AddSinglePlayerGeneric(tree(), "m.map");
  TGenericMissionObject* o = trees::AddTo(generic, rsgoals, hvoGoal);
  // Comma expressions set several fields in one statement. Goal type 9, status 3 and player 12 all
  // lie outside their tables.
  o->GoalType = THoVGoalTypes(9), o->GoalStatus = THoVGoalStatusTypes(3), o->PlayerIndex = 12;
  trees::AddTo(generic, rsblockedbuildings, hvoBlockHouse)->BuildingType = THoVBuildingTypes(-2);
  QTreeWidgetItem* human = trees::AddSinglePlayerTeam(tree(), 0, 2, httHuman);
  o = trees::ValueOf(human, rscolor);
  o->ColourIndex = THoVColorTypes(90), o->Remap = "9 9 9 9 9 9 9 9";
  o = trees::ValueOf(human, rsminimapcolor);
  // A colour index of -1 with map colour 300 is written as the raw 300 with "Unknown" as its name.
  o->ColourIndex = THoVColorTypes(-1), o->MapColour = 300;
  trees::AddTo(human, rsunitsatstorehouse, hvoUnitByStoreHouse)->UnitType = THoVUnitsTypes(14);
  o = trees::AddTo(human, rswares, hvoWare);
  o->WareType = THoVWareTypes(28), o->Amount = 1;
  o = trees::AddTo(human, rstroops, hvoTroups);
  // Troop type 40 is outside the troop table; direction 9 and one row of one unit are written back
  // as they are.
  o->TroopType = THoVTroupTypes(40), o->Direction = 9, o->Rows = 1, o->Amount = 1;
  QTreeWidgetItem* ai = trees::AddSinglePlayerTeam(tree(), 1, 2, httAI);
  o = trees::AddTo(ai, rsaidefencepositions, hvoAIDefence);
  o->AITroopType = THoVAITroupTypes(6), o->AILine = THoVAILineTypes(5), o->Direction = 8;
  o = trees::AddTo(ai, rsaiattacks, hvoAIAttack);
  o->AttackType = THoVAIAttackTypes(7), o->AttackTarget = THoVAIAttackTargetTypes(9);
  // Attack kind 7 and target 9 are outside their tables; TAKEALL is set so the block has no troop
  // amounts.
  o->TakeAll = true;

  // Positions, amounts and comments left unset come out as 0 and an empty "//", as the expected
  // lines show.
  const Lines lines = ScriptLines(WriteText());
  for (const char* line : {
           "!ADD_GOAL 9 3 0 12 //",
           "!BLOCK_HOUSE -2 // Unknown",
           "!SET_NEW_REMAP 9 9 9 9 9 9 9 9 // Unknown",
           "!SET_MAP_COLOR 300 // Unknown",
           "!SET_UNIT_BY_STOCK 14 // Unknown",
           "!ADD_WARE 28 1 // Unknown",
           "!SET_GROUP 40 0 0 9 1 1 //",
           "!SET_AI_DEFENSE 0 0 8 6 0 5 //",
       }) {
    // Exactly once: a line written twice, such as under both teams, fails just as a missing one
    // does.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }
  // An unknown attack kind is neither once off nor a combo: no counter.
  EXPECT_TRUE(HasRun(lines, {"!SET_AI_ATTACK TYPE 7 //Unknown", "!SET_AI_ATTACK TOTAL_AMOUNT 0",
                             "!SET_AI_ATTACK TAKEALL", "!SET_AI_ATTACK TARGET 9 //Unknown",
                             "!COPY_AI_ATTACK 0 //", ""}));
}

// A node the layout needs is missing: the save stops with a report naming
// where it was, and nothing is written.
TEST_F(SinglePlayerScript, AMissingNodeEndsTheSaveWithAReport) {
  // Each case removes one node and names the section and the last command the report must give.
  // "N/A" appears when the map file fails before any command is written.
  const struct {
    const char* node;
    int team;  // below which team (from 1), 0 for "Generic"
    const char* section;
    const char* lastCommand;
  } cases[] = {
      {"Map File", 0, "01: Headers", "N/A"},
      {"Centre Screen at", 0, "03: Player 1 Human Specific Code", "!ENABLE_PLAYER"},
      {"Map Revealers", 0, "03: Player 1 Human Specific Code", "!CENTER_SCREEN"},
      {"Roads", 1, "05: Player 1 Common Code", "!SET_ALLIANCE"},
      {"AI Town Defence", 2, "04: Player 2 AI Specific Code",
       "!SET_AI_CHARACTER TROUP_PARAM 3"},
      {"Ranged", 2, "04: Player 2 AI Specific Code", "!SET_AI_CHARACTER TROUP_PARAM 1"},
      {"Team 2", -1, "02: Player 2 Headers", "!SET_ALLIANCE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    ResetTree();
    prompts.clear();
    QTreeWidgetItem* generic = trees::AddSinglePlayerGeneric(tree(), "m.map");
    QTreeWidgetItem* teams[] = {trees::AddSinglePlayerTeam(tree(), 0, 2, httHuman),
                                trees::AddSinglePlayerTeam(tree(), 1, 2, httAI)};
    // Team -1 searches the whole tree with a null parent, 0 searches under Generic, and 1 and 2
    // index into teams.
    QTreeWidgetItem* parent = c.team < 0 ? nullptr : c.team == 0 ? generic : teams[c.team - 1];
    QTreeWidgetItem* gone = TMissionData::FindNode(tree(), c.node, parent);
    ASSERT_NE(gone, nullptr);
    // Renaming keeps the node in the team count but stops it being found as team 2; the report
    // blames the Player 2 Headers section.
    if (c.team < 0) {
      // Still counted as a team ("Team " starts it), but not found as
      // team 2.
      gone->setText(0, "Team two");
    } else {
      delete gone;
    }
    // Starts true so the test shows the writer itself clears it on failure.
    bool written = true;
    // A failed save to text returns an empty string, not a partial script.
    EXPECT_EQ(MissionData->SaveMission(QString(), false, true, &written), QString());
    EXPECT_FALSE(written);
    const QStringList messages = prompts.messages();
    // Exactly one report: a second prompt or a silent failure both fail here.
    ASSERT_EQ(messages.size(), 1);
    // The report's lines, with their CR LF breaks and spelling, are matched as the writer produces
    // them, so any change to that wording means changing these expectations.
    EXPECT_TRUE(messages[0].contains("\r\nFunction: Save Function\r\n"
                                     "Type: Access Violation\r\n"
                                     "Section: " +
                                     QString(c.section) +
                                     "\r\n"
                                     "Last command proccessed: " +
                                     QString(c.lastCommand) + "\r\n"))
        << messages[0].toStdString();
  }
}

}  // namespace
