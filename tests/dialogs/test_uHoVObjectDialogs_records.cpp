/*
 * Checks the script lines that mission records write for each kind. Each table row builds a record
 * of one kind, sets its fields and compares GetText with the expected line. Where a code falls in
 * a kind's list, the line ends with "//" and an English name; the EnglishVocabulary object is held
 * for the whole test. A second test checks a new record's defaults and SetMode, and a third checks
 * the AI attack block that GetLines returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/uHoVObjectDialogs_records.h"
#include "support/englishvocabulary.h"

namespace {

// Returns a closure rather than a string, so each row's record is built fresh, set and rendered
// only when the loop calls it, and no row shares state with another.
template <class R>
std::function<QString()> Render(THoVObjectType Kind, std::function<void(R&)> Set) {
  return [Kind, Set] {
    R record(Kind);
    Set(record);
    return record.GetText();
  };
}

}  // namespace

// The rows also pin down how lines are built. A code outside the kind's list gets no "//" name:
// unit 24 and building 26 have none, while code 31 as an animal gets "//Duck". For minimap colour
// 43 the last matching row wins, and code 1 gives "//Custom". An alliance writes Num 3 before Code
// 1. A message writes "!ADD_GOAL 2 0" and then X and Y. A colour record with ColourIndex 4 writes
// the bare command.
TEST(RecordLines, EveryRecordAndKindRendersItsLine) {
  EnglishVocabulary english;
  using XY = THoVEditXYObject;
  using XYDD = THoVEditXYDropDownObject;
  using DD = THoVEditDropDownObject;
  using NDD = THoVEditNumDropDownObject;
  using Num = THoVEditNumObject;
  using Goal = THoVEditNumDropDownDropDownObject;
  // One case: a label printed on failure, a deferred render and the exact expected line.
  const struct {
    const char* what;
    std::function<QString()> render;
    const char* line;
  } rows[] = {
      {"new road", Render<XY>(hvoRoad, [](XY& r) { r.SetX(1); r.SetY(1); }), "!SET_STREET 1 1"},
      {"new centre screen", Render<XY>(hvoCenterScreen, [](XY& r) { r.SetX(1); r.SetY(1); }), "!CENTER_SCREEN 1 1"},
      {"storehouse", Render<XY>(hvoSetStorehouse, [](XY& r) { r.X = 40; r.Y = -3; }), "!SET_STOCK 40 -3"},
      {"message", Render<XY>(hvoSendMessage, [](XY& r) { r.X = 5; r.Y = 600; }), "!ADD_GOAL 2 0 5 600"},
      {"unit", Render<XYDD>(hvoUnit, [](XYDD& r) { r.Code = 9; r.X = 3; r.Y = 4; }), "!SET_UNIT 9 3 4 //Labourer"},
      {"animal", Render<XYDD>(hvoAnimals, [](XYDD& r) { r.Code = 31; r.X = 7; r.Y = 8; }), "!SET_UNIT 31 7 8 //Duck"},
      {"unit with animal code", Render<XYDD>(hvoUnit, [](XYDD& r) { r.Code = 24; r.X = 7; r.Y = 8; }),
       "!SET_UNIT 24 7 8"},
      {"building", Render<XYDD>(hvoBuilding, [](XYDD& r) { r.Code = 13; r.X = 10; r.Y = 20; }),
       "!SET_HOUSE 13 10 20 //School House"},
      {"building code in no row", Render<XYDD>(hvoBuilding, [](XYDD& r) { r.Code = 26; r.X = 10; r.Y = 20; }),
       "!SET_HOUSE 26 10 20"},
      {"defence formation", Render<XYDD>(hvoDefenceFormation, [](XYDD& r) { r.Code = 1; r.X = 12; r.Y = 4; }),
       "!SET_AI_CHARACTER TROUP_PARAM 1 12 4 //Anti-horse"},
      {"defence formation unknown group",
       Render<XYDD>(hvoDefenceFormation, [](XYDD& r) { r.Code = 4; r.X = 12; r.Y = 4; }),
       "!SET_AI_CHARACTER TROUP_PARAM 4 12 4"},
      {"block house", Render<DD>(hvoBlockHouse, [](DD& r) { r.Code = 23; }), "!BLOCK_HOUSE 23 //Vehicles Workshop"},
      {"allow house", Render<DD>(hvoAllowHouse, [](DD& r) { r.Code = 0; }), "!RELEASE_HOUSE 0 //Sawmill"},
      {"storehouse unit", Render<DD>(hvoUnitByStoreHouse, [](DD& r) { r.Code = 13; }),
       "!SET_UNIT_BY_STOCK 13 //Recruit"},
      {"storehouse unit in no row", Render<DD>(hvoUnitByStoreHouse, [](DD& r) { r.Code = -5; }),
       "!SET_UNIT_BY_STOCK -5"},
      {"minimap 43: last row wins", Render<DD>(hvoMiniMapColor, [](DD& r) { r.Code = 43; }),
       "!SET_MAP_COLOR 43 //Orange Red"},
      {"minimap in no row", Render<DD>(hvoMiniMapColor, [](DD& r) { r.Code = 1; }), "!SET_MAP_COLOR 1 //Custom"},
      {"team colour shared remap",
       Render<DD>(hvoTeamColor, [](DD& r) { r.Code = 46; r.Remap = "161 162 163 164 165 166 167 168"; }),
       "!SET_NEW_REMAP 161 162 163 164 165 166 167 168 //Olive Green"},
      {"ware", Render<NDD>(hvoWare, [](NDD& r) { r.Code = 2; r.Num = 50; }), "!ADD_WARE 2 50 //Timber"},
      {"ware to second", Render<NDD>(hvoWareToSecond, [](NDD& r) { r.Code = 0; r.Num = -1; }),
       "!ADD_WARE_TO_SECOND 0 -1 //Tree Trunks"},
      {"ware to all", Render<NDD>(hvoWareToAll, [](NDD& r) { r.Code = 28; r.Num = 5; }), "!ADD_WARE_TO_ALL 28 5"},
      {"weapon", Render<NDD>(hvoWeapon, [](NDD& r) { r.Code = 16; r.Num = 7; }), "!ADD_WEAPON 16 7 //Wooden Shields"},
      {"alliance: team before kind", Render<NDD>(hvoAlly, [](NDD& r) { r.Code = 1; r.Num = 3; }),
       "!SET_ALLIANCE 3 1 //Allied"},
      {"colour", Render<THoVEditColorObject>(hvoTeamColor, [](THoVEditColorObject& r) { r.ColourIndex = 4; }),
       "!SET_NEW_REMAP"},
      {"max recruits -1", Render<Num>(hvoAIMaxRecruts, [](Num& r) { r.Num = -1; }), "!SET_AI_CHARACTER RECRUTS -1"},
      {"human team", Render<Num>(hvoHumanTeam, [](Num& r) { r.Num = 2; }), "!SET_HUMAN_PLAYER 2"},
      {"goal", Render<Goal>(hvoGoal, [](Goal& r) { r.GoalCode = 3; r.Status = 1; r.Message = 0; r.Player = 0; }),
       "!ADD_GOAL 3 1 0 0"},
      {"lost goal",
       Render<Goal>(hvoLostGoal, [](Goal& r) { r.GoalCode = 6; r.Status = 0; r.Message = 12; r.Player = 2; }),
       "!ADD_LOST_GOAL 6 0 12 2"},
      {"reveal", Render<THoVEditXYNumObject>(hvoClearUp, [](THoVEditXYNumObject& r) { r.X = 5; r.Y = 6; r.Radius = 15; }),
       "!CLEAR_UP 5 6 15"},
      {"move troops",
       Render<THoVEditXYDirObject>(hvoMoveTroups, [](THoVEditXYDirObject& r) { r.X = 5; r.Y = 6; r.Direction = 7; }),
       "!SEND_GROUP 5 6 7"},
      {"troops: rows before men",
       Render<THoVEditTroupObject>(hvoTroups,
                                   [](THoVEditTroupObject& r) {
                                     // Only code, position, direction, Rows and Men reach the
                                     // line, with Rows before Men.
                                     r.TroopCode = 14; r.X = 10; r.Y = 12; r.Direction = 2; r.Rows = 3; r.Men = 9;
                                     // The order fields are set here but are absent from the
                                     // expected line, so they must not leak into it.
                                     r.MoveX = 4; r.AttackX = 5; r.FullCondition = true; r.MoveDirection = 6;
                                   }),
       "!SET_GROUP 14 10 12 2 3 9 //Militia"},
      {"troops in no row",
       Render<THoVEditTroupObject>(hvoTroups, [](THoVEditTroupObject& r) { r.TroopCode = 30; r.Rows = 1; r.Men = 1; }),
       "!SET_GROUP 30 0 0 0 1 1"},
      {"AI defence: group before radius, line last",
       Render<THoVEditAIDefenceObject>(hvoAIDefence,
                                       [](THoVEditAIDefenceObject& r) {
                                         // The name "//Ranged" matches group index 2, as in the
                                         // attack block's group list, and not LineCode.
                                         r.X = 20; r.Y = 30; r.Direction = 4; r.AITroopCode = 2; r.Radius = 15; r.LineCode = 1;
                                       }),
       "!SET_AI_DEFENSE 20 30 4 2 15 1 //Ranged"},
  };
  // Streaming what into the failure names the failing row, since all rows share one assertion.
  for (const auto& r : rows) EXPECT_EQ(r.render(), r.line) << r.what;
}

// A new record keeps the kind it was built with, starts in hvmAdd with zeroed orders, false flags
// and an empty Remap, and SetMode changes only its mode.
TEST(RecordLines, NewRecordsStartEmptyInAddMode) {
  THoVEditTroupObject troop(hvoTroups);
  EXPECT_EQ(troop.ObjectType, hvoTroups);
  EXPECT_EQ(troop.Mode, hvmAdd);
  EXPECT_EQ(troop.MoveX, 0);
  EXPECT_FALSE(troop.FullCondition);
  troop.SetMode(hvmEdit);
  EXPECT_EQ(troop.Mode, hvmEdit);
  THoVEditDropDownObject colour(hvoTeamColor);
  EXPECT_TRUE(colour.Remap.isEmpty());
}

// Each row traces one rule of GetLines. Type 0 never writes COUNTER, even at 50. Type 1 writes it
// even at 0. Type 2 writes it only when it is nonzero. With TakeAll, a TAKEALL line replaces the
// four TROUP_AMOUNT lines. POSITION, from X and Y, appears only for target 3. RANGE appears only
// when the range is 0 or more, so -1 drops it. A type or target outside its list is named
// "//Unknown". The block always ends with COPY_AI_ATTACK and the index passed in.
TEST(RecordLines, AIAttackBlockFollowsTypeCounterGroupsTargetAndRange) {
  EnglishVocabulary english;
  const QString T = "!SET_AI_ATTACK ";
  const QStringList groups = {T + "TROUP_AMOUNT 0 1 //Melee", T + "TROUP_AMOUNT 1 4 //Anti-horse",
                              T + "TROUP_AMOUNT 2 2 //Ranged", T + "TROUP_AMOUNT 3 3 //Mounted"};
  // The index column is the argument to GetLines and reappears in the closing COPY_AI_ATTACK line.
  const struct {
    const char* what;
    int type, counter, target, range;
    bool takeAll;
    int index;
    QStringList lines;
  } rows[] = {
      {"repeating: never a counter", 0, 50, 0, -1, false, 1,
       QStringList{T + "TYPE 0 //Repeating", T + "TOTAL_AMOUNT 10"} + groups +
           QStringList{T + "TARGET 0 //Closest Unit", "!COPY_AI_ATTACK 1"}},
      {"once off: counter even at 0", 1, 0, 1, -1, false, 2,
       QStringList{T + "TYPE 1 //Once Off", T + "TOTAL_AMOUNT 10", T + "COUNTER 0"} + groups +
           QStringList{T + "TARGET 1 //Closest Building From Army", "!COPY_AI_ATTACK 2"}},
      {"combo without counter", 2, 0, 2, -1, false, 3,
       QStringList{T + "TYPE 2 //Repeating Combo", T + "TOTAL_AMOUNT 10"} + groups +
           QStringList{T + "TARGET 2 //Closest Building From Start Position", "!COPY_AI_ATTACK 3"}},
      {"combo with counter, take all, custom target, range 0", 2, 600, 3, 0, true, 4,
       QStringList{T + "TYPE 2 //Repeating Combo", T + "TOTAL_AMOUNT 10", T + "COUNTER 600", T + "TAKEALL",
                   T + "TARGET 3 //Custom X Y", T + "POSITION 30 -40", T + "RANGE 0", "!COPY_AI_ATTACK 4"}},
      {"type and target outside their lists", 5, 9, -2, 12, true, 0,
       QStringList{T + "TYPE 5 //Unknown", T + "TOTAL_AMOUNT 10", T + "TAKEALL", T + "TARGET -2 //Unknown",
                   T + "RANGE 12", "!COPY_AI_ATTACK 0"}},
  };
  for (const auto& r : rows) {
    // A fresh record for each row, so no row's settings carry into the next.
    THoVEditAIAttackObject attack(hvoAIAttack);
    // X and Y are fixed at 30 and -40, which only the custom-target row prints as POSITION.
    attack.X = 30;
    attack.Y = -40;
    attack.AttackType = r.type;
    attack.Counter = r.counter;
    attack.Target = r.target;
    attack.Range = r.range;
    attack.TakeAll = r.takeAll;
    attack.TotalAmount = 10;
    // The groups are assigned here in one order but written as Melee 0, Anti-horse 1, Ranged 2,
    // Mounted 3; their distinct counts show which field lands on which line.
    attack.Melee = 1;
    attack.Ranged = 2;
    attack.Mounted = 3;
    attack.AntiHorse = 4;
    EXPECT_EQ(attack.GetLines(r.index), r.lines) << r.what;
  }
}
