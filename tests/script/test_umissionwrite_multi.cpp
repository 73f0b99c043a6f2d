/*
 * Checks the script text that the writer produces for multiplayer missions, line by line after
 * ScriptLines splits it. One test compares a whole default one-team mission with a fixed line
 * list, and another sets objects at the base level, at both ware levels and in the generic part,
 * then looks for consecutive runs of lines. The last two cover a mission with no teams and a team
 * missing a level, which ends the save with an error report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "script/golden_missions.h"
#include "script/writer_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using MultiplayerScript = WriterFixture<>;

TEST_F(MultiplayerScript, OneTeamMissionWithEveryDefault) {
  BuildOneTeamMultiplayerMission(tree());

  // The team block repeats the same list headings three times: at one tab for the base level, then
  // at two tabs inside the MEDIUM_WARES and MANY_WARES conditions.
  const Lines expected = {
      "!SET_MULTIPLAYER",
      "!SET_MAP \"data\\mission\\sMaps\\mp.map\"",
      "!SET_MAX_PLAYER 1",
      "",
      "!DISTRIBUTE_MULTIPLAYER_POSITIONS",
      "",
      "",
      "!SET_CURR_PLAYER 0 //",
      "!IF VALID_PLAYER",
      "",
      "\t!CENTER_SCREEN 1 1",
      "",
      "\t// Reveal Maps",
      "",
      "\t// Blocked Buildings",
      "",
      "",
      "\t// Pre-allowed Buildings",
      "",
      "",
      "",
      "\t// Buildings",
      "",
      "",
      "\t// Roads",
      "",
      "",
      "\t// Fields",
      "",
      "",
      "\t// Wine Fields",
      "",
      "",
      "\t// Units",
      "",
      "",
      "\t// Units at storehouse",
      "",
      "",
      "\t// Wares",
      "",
      "",
      "\t// Wares to Second",
      "",
      "",
      "\t// Weapons",
      "",
      "",
      "\t// Troops",
      "",
      "\t!IF MEDIUM_WARES",
      "",
      "\t\t// Reveal Maps",
      "",
      "\t\t// Blocked Buildings",
      "",
      "",
      "\t\t// Pre-allowed Buildings",
      "",
      "",
      "",
      "\t\t// Buildings",
      "",
      "",
      "\t\t// Roads",
      "",
      "",
      "\t\t// Fields",
      "",
      "",
      "\t\t// Wine Fields",
      "",
      "",
      "\t\t// Units",
      "",
      "",
      "\t\t// Units at storehouse",
      "",
      "",
      "\t\t// Wares",
      "",
      "",
      "\t\t// Wares to Second",
      "",
      "",
      "\t\t// Weapons",
      "",
      "",
      "\t\t// Troops",
      "",
      "\t!ENDIF",
      "\t!IF MANY_WARES",
      "",
      "\t\t// Reveal Maps",
      "",
      "\t\t// Blocked Buildings",
      "",
      "",
      "\t\t// Pre-allowed Buildings",
      "",
      "",
      "",
      "\t\t// Buildings",
      "",
      "",
      "\t\t// Roads",
      "",
      "",
      "\t\t// Fields",
      "",
      "",
      "\t\t// Wine Fields",
      "",
      "",
      "\t\t// Units",
      "",
      "",
      "\t\t// Units at storehouse",
      "",
      "",
      "\t\t// Wares",
      "",
      "",
      "\t\t// Wares to Second",
      "",
      "",
      "\t\t// Weapons",
      "",
      "",
      "\t\t// Troops",
      "",
      "\t!ENDIF",
      "",
      "!ENDIF",
      "",
      "// Wares to All",
      "",
      "!IF MEDIUM_WARES",
      "!ENDIF",
      "",
      "!IF MANY_WARES",
      "!ENDIF",
      "",
      "",
      "// Animals",
      "",
      "",
      "",
      "",
      "",
      "// Saved by Hollowvale Mission Editor on <date>",
      kFooterLast,
  };
  // The whole list is compared, so one added or missing blank line fails the test.
  EXPECT_EQ(ScriptLines(WriteText()), expected);
}

// Whether `part` stands in `lines` as consecutive lines.
bool HasRun(const Lines& lines, const Lines& part) {
  // std::search returns the end iterator only when no run of consecutive lines matches; an empty
  // part matches at the start.
  return std::search(lines.begin(), lines.end(), part.begin(), part.end()) != lines.end();
}

TEST_F(MultiplayerScript, EachLevelWritesItsOwnListsAtItsOwnDepth) {
  // The fighting mode is what brings "!SET_TACTIC" into the header run, which the default mission
  // lacks.
  QTreeWidgetItem* generic = trees::AddMultiplayerGeneric(
      tree(), "data\\mission\\sMaps\\mp.map", hovmMultiplayerAllFighting);
  // The team's name is written after the comment marker of its SET_CURR_PLAYER line.
  QTreeWidgetItem* team = trees::AddMultiplayerTeam(tree(), 0, "north");
  trees::AddMultiplayerTeam(tree(), 1);
  TGenericMissionObject* o = trees::ValueOf(team, rscenterscreenat);
  o->X = 40, o->Y = 41;
  // Six roads show the wrapping: the run expects x 0 to 3 on one line and 4 and 5 on the next,
  // which ends in a space.
  for (int x = 0; x < 6; ++x) {
    o = trees::AddTo(team, rsroads, hvoRoad);
    o->X = x, o->Y = 9;
  }
  o = trees::AddTo(team, rsbuildings, hvoBuilding);
  // The damage comes out as a separate "!SET_HOUSE_DAMAGE 20" line with no tab, right after the
  // house line.
  o->BuildingType = hvbStorehouse, o->X = 3, o->Y = 8, o->Damage = 20, o->Comment = "store";
  o = trees::AddTo(team, rswarestosecond, hvoWareToSecond);
  o->WareType = hvwStone, o->Amount = 5;
  // Level 1 is the MEDIUM_WARES block, so its coal is expected at two tabs.
  QTreeWidgetItem* medium = trees::Level(team, 1);
  o = trees::AddTo(medium, rswarestosecond, hvoWareToSecond);
  o->WareType = hvwCoal, o->Amount = 6;
  QTreeWidgetItem* many = trees::Level(team, 2);
  // Enabled flags at level 2 give "!CLEAR_UP 255" and "!RELEASE_ALL_HOUSES" at that level's depth.
  trees::ValueOf(many, rsclearentiremap)->Enabled = true;
  trees::ValueOf(many, rsallowallbuildings)->Enabled = true;
  o = trees::AddTo(many, rstroops, hvoTroups);
  // FullCondition adds a "!SET_GROUP_FOOD" line after the group's line.
  o->TroopType = hvtScout, o->X = 7, o->Y = 7, o->Direction = 1, o->Rows = 1, o->Amount = 2;
  o->FullCondition = true;
  QTreeWidgetItem* wares = TMissionData::FindNode(tree(), rswarestoall, generic);
  // The caption's suffix chooses the block: the rsnone ware is written without a condition, and
  // the rssstab one inside MANY_WARES.
  o = trees::AddTo(wares, rsstartingsupplies + ": " + rsnone, hvoWareToAll);
  o->WareType = hvwGold, o->Amount = 3;
  o = trees::AddTo(wares, rsstartingsupplies + ": " + rssstab, hvoWareToAll);
  // The closing run expects this 60000 to be written as 30000.
  o->WareType = hvwIron, o->Amount = 60000;
  o = trees::AddTo(generic, rsanimals, hvoAnimals);
  o->AnimalType = hvaSeaDuck, o->X = 11, o->Y = 12, o->Comment = "quack";

  const Lines lines = ScriptLines(WriteText());
  const struct {
    const char* name;
    Lines run;
  } runs[] = {
      {"header", {"!SET_MULTIPLAYER", "!SET_MAP \"data\\mission\\sMaps\\mp.map\"", "!SET_TACTIC",
                  "!SET_MAX_PLAYER 2", ""}},
      {"team", {"", "!SET_CURR_PLAYER 0 //north", "!IF VALID_PLAYER", "", "\t!CENTER_SCREEN 40 41"}},
      {"damage at the first column", {"\t// Buildings", "\t!SET_HOUSE 11 3 8 //store",
                                      "!SET_HOUSE_DAMAGE 20", "", ""}},
      {"six roads", {"\t// Roads",
                     "\t!SET_STREET 0 9 !SET_STREET 1 9 !SET_STREET 2 9 !SET_STREET 3 9",
                     "\t!SET_STREET 4 9 !SET_STREET 5 9 ", "", "\t// Fields"}},
      {"base ware to second", {"\t// Wares to Second", "\t!ADD_WARE_TO_SECOND 1 5 // Stone", ""}},
      {"medium ware to second",
       {"\t\t// Wares to Second", "\t\t!ADD_WARE_TO_SECOND 5 6 // Coal", ""}},
      {"many reveals all", {"\t\t// Reveal Maps", "\t\t!CLEAR_UP 255", "", "\t\t// Blocked Buildings"}},
      {"many allows all", {"\t\t// Pre-allowed Buildings", "", "\t\t!RELEASE_ALL_HOUSES", ""}},
      {"many troops", {"\t\t// Troops", "\t\t!SET_GROUP 21 7 7 1 1 2 //", "\t\t!SET_GROUP_FOOD", "",
                       "\t!ENDIF", "", "!ENDIF"}},
      {"closing", {"!ENDIF", "", "// Wares to All", "!ADD_WARE_TO_ALL 7 3 // Gold", "",
                   "!IF MEDIUM_WARES", "!ENDIF", "", "!IF MANY_WARES",
                   "\t!ADD_WARE_TO_ALL 6 30000 // Iron", "!ENDIF", "", "", "// Animals",
                   "!SET_UNIT 31 11 12 //quack", ""}},
  };
  for (const auto& r : runs) EXPECT_TRUE(HasRun(lines, r.run)) << r.name;
  // A count of one shows that each object is written only at its own level, never again by another
  // level or team.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t!ADD_WARE_TO_SECOND 1 5 // Stone"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t\t!ADD_WARE_TO_SECOND 5 6 // Coal"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "!SET_UNIT 31 11 12 //quack"), 1);
  // Two teams give two MEDIUM_WARES and two MANY_WARES blocks at one tab.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t!IF MEDIUM_WARES"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t!IF MANY_WARES"), 2);
}

TEST_F(MultiplayerScript, WithoutTeamsOnlyTheFrameIsWritten) {
  trees::AddMultiplayerGeneric(tree(), "m.map");
  // With no team, MAX_PLAYER is 0 and no team block is written, but the wares-to-all and animal
  // frame still is.
  const Lines expected = {
      "!SET_MULTIPLAYER",
      "!SET_MAP \"m.map\"",
      "!SET_MAX_PLAYER 0",
      "",
      "!DISTRIBUTE_MULTIPLAYER_POSITIONS",
      "",
      "",
      "// Wares to All",
      "",
      "!IF MEDIUM_WARES",
      "!ENDIF",
      "",
      "!IF MANY_WARES",
      "!ENDIF",
      "",
      "",
      "// Animals",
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

TEST_F(MultiplayerScript, AMissingLevelEndsTheSaveWithAReport) {
  trees::AddMultiplayerGeneric(tree(), "m.map");
  QTreeWidgetItem* team = trees::AddMultiplayerTeam(tree(), 0);
  // Removing the MANY_WARES level makes the writer fail as it opens that team's conditions.
  delete trees::Level(team, 2);
  bool written = true;
  // An empty path with the text form still gives an empty result and clears written when
  // generation fails.
  EXPECT_EQ(MissionData->SaveMission(QString(), false, true, &written), QString());
  EXPECT_FALSE(written);
  ASSERT_EQ(prompts.messages().size(), 1);
  // The report numbers team 0 as Player 1 and names "!IF" as the last command started.
  EXPECT_TRUE(prompts.messages()[0].contains("Type: Access Violation\r\n"
                                             "Section: 05: Player 1 Common Code\r\n"
                                             "Last command proccessed: !IF\r\n"));
}

}  // namespace
