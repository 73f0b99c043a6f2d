/*
 * Builds three mission trees in a QTreeWidget through the trees:: helpers, which serve as fixtures
 * for the writer's golden tests and the read-back tests. Each builder adds the generic node first
 * and then one node per team. Lists grow through AddTo, which appends a new entry object under a
 * named group of a node. Settings a node already holds are reached through ValueOf. Both return
 * the entry's object, and the builder fills it in through the shared pointer o, which is
 * reassigned before every new entry.
 */
#pragma once
// The missions the writer's golden tests are worked out for, built as the
// reader would leave them; the read-back tests write, read and write them
// again.

#include <QTreeWidget>
#include <array>

#include "support/missiontrees.h"

// Two teams, the first human, the second AI, every setting at its default.
inline void BuildTwoTeamDefaultMission(QTreeWidget* tree) {
  // The map path is given with doubled backslashes in C++, so the stored path holds single
  // backslashes, as a script would write it.
  trees::AddSinglePlayerGeneric(tree, "data\\mission\\sMaps\\golden.map");
  trees::AddSinglePlayerTeam(tree, 0, 2, httHuman, "the player");
  // Unlike the human team, the AI team is added without a name argument.
  trees::AddSinglePlayerTeam(tree, 1, 2, httAI);
}

// One multiplayer team, every setting at its default.
inline void BuildOneTeamMultiplayerMission(QTreeWidget* tree) {
  // A multiplayer generic node with a single team and nothing changed from its defaults.
  trees::AddMultiplayerGeneric(tree, "data\\mission\\sMaps\\mp.map");
  trees::AddMultiplayerTeam(tree, 0);
}

// Everything a single-player script can hold, every attack variant among it.
inline void BuildRichMission(QTreeWidget* tree) {
  // The generic node is kept so that every generic setting and list below can be reached from it.
  QTreeWidgetItem* generic =
      trees::AddSinglePlayerGeneric(tree, "data\\mission\\sMaps\\rich.map", hovmAllFighting);
  // ValueOf edits a setting node that already exists under the generic node, while AddTo below
  // appends a fresh list entry; both hand back the object to fill in.
  TGenericMissionObject* o = trees::ValueOf(generic, rscenterscreenat);
  o->X = 10;
  o->Y = 12;
  o = trees::AddTo(generic, rsclearups, hvoClearUp);
  // The comma operator sets several fields in one statement; each assignment goes to the same
  // clear-up entry.
  o->X = 5, o->Y = 6, o->Radius = 8, o->Comment = "start";
  trees::ValueOf(generic, rsclearentiremap)->Enabled = true;
  o = trees::AddTo(generic, rsgoals, hvoGoal);
  o->GoalType = hvgBuildings, o->GoalStatus = hvgsDestroy, o->MessageIndex = 0;
  o->PlayerIndex = 1, o->Comment = "beat blue";
  o = trees::AddTo(generic, rslostgoals, hvoLostGoal);
  // Unlike the goal above, this lost goal gets no Comment, so both forms appear in the output.
  o->GoalType = hvgTroups, o->GoalStatus = hvgsSave, o->MessageIndex = 5, o->PlayerIndex = 0;
  o = trees::AddTo(generic, rsmessages, hvoSendMessage);
  o->MessageIndex = 7, o->MessageDelay = 600, o->Comment = "hello";
  o = trees::AddTo(generic, rsanimals, hvoAnimals);
  o->AnimalType = hvaWolf, o->X = 30, o->Y = 31;
  // AddTo's returned object is used directly when only one field needs setting.
  trees::AddTo(generic, rsblockedbuildings, hvoBlockHouse)->BuildingType = hvbBarracks;
  trees::AddTo(generic, rsallowedbuildings, hvoAllowHouse)->BuildingType = hvbInn;
  trees::ValueOf(generic, rsallowallbuildings)->Enabled = true;
  o = trees::AddTo(generic, rswarestoall, hvoWareToAll);
  o->WareType = hvwStone, o->Amount = 50;
  // A second entry in the same wares-to-all group; a group holds as many entries as AddTo is
  // called for it.
  o = trees::AddTo(generic, rswarestoall, hvoWareToAll);
  o->WareType = hvwGold, o->Amount = 40000;

  QTreeWidgetItem* human = trees::AddSinglePlayerTeam(tree, 0, 2, httHuman, "hero");
  o = trees::ValueOf(human, rscolor);
  o->ColourIndex = hvcUnknown, o->Remap = "1 2 3 4 5 6 7 8";
  o = trees::ValueOf(human, rsminimapcolor);
  o->ColourIndex = hvcUnknown, o->MapColour = 99;
  // The alliance node is found by a caption that begins with a blank, like the " Team 2" captions
  // under Alliances in the reader tests.
  trees::ValueOf(human, " " + rsteam + " 2")->AllyType = hvalAllied;
  o = trees::AddTo(human, rsbuildings, hvoBuilding);
  o->BuildingType = hvbStorehouse, o->X = 20, o->Y = 21, o->Comment = "main";
  o = trees::AddTo(human, rsbuildings, hvoBuilding);
  o->BuildingType = hvbSchoolHouse, o->X = 24, o->Y = 21, o->Damage = 50;
  // The loop adds five roads in a row along y 22, at x 20, 21, 22, 23 and 24.
  for (int x = 20; x <= 24; ++x) {
    o = trees::AddTo(human, rsroads, hvoRoad);
    o->X = x, o->Y = 22;
  }
  o = trees::AddTo(human, rsploughfields, hvoPloughfield);
  o->X = 30, o->Y = 30;
  // The loop adds four wine fields in a column at x 1, from y 2 to 5.
  for (int y = 2; y <= 5; ++y) {
    o = trees::AddTo(human, rswinefields, hvoWineField);
    o->X = 1, o->Y = y;
  }
  o = trees::AddTo(human, rsunits, hvoUnit);
  o->UnitType = hvuSerf, o->X = 22, o->Y = 23, o->Comment = "u";
  trees::AddTo(human, rsunitsatstorehouse, hvoUnitByStoreHouse)->UnitType = hvuLaborer;
  o = trees::AddTo(human, rswares, hvoWare);
  o->WareType = hvwStone, o->Amount = 80;
  o = trees::AddTo(human, rswares, hvoWare);
  // A negative Amount of -5 goes into the tree unchanged.
  o->WareType = hvwTimber, o->Amount = -5;
  o = trees::AddTo(human, rswarestosecond, hvoWareToSecond);
  o->WareType = hvwCoal, o->Amount = 10;
  // This group name also begins with a blank before rsweapons.
  o = trees::AddTo(human, " " + rsweapons, hvoWeapon);
  o->WeaponType = hvweLongbow, o->Amount = 40000;
  o = trees::AddTo(human, rstroops, hvoTroups);
  // The three troop groups cover three combinations: this one both moves and attacks with
  // FullCondition set, the second only attacks, and the third does neither.
  o->TroopType = hvtMilitia, o->X = 25, o->Y = 25, o->Direction = 2, o->Rows = 3, o->Amount = 9;
  o->Comment = "m", o->Moving = true, o->MoveX = 30, o->MoveY = 31, o->MoveDirection = 4;
  o->Attacking = true, o->AttackX = 1, o->AttackY = 1, o->FullCondition = true;
  o = trees::AddTo(human, rstroops, hvoTroups);
  o->TroopType = hvtBowman, o->X = 26, o->Y = 26, o->Direction = 0, o->Rows = 1, o->Amount = 1;
  o->Attacking = true, o->AttackX = 40, o->AttackY = 41;
  o = trees::AddTo(human, rstroops, hvoTroups);
  o->TroopType = hvtKnight, o->X = 27, o->Y = 27, o->Direction = 7, o->Rows = 2, o->Amount = 4;
  o->Comment = "k";

  QTreeWidgetItem* ai = trees::AddSinglePlayerTeam(tree, 1, 2, httAI, "enemy");
  trees::ValueOf(ai, rsaiautobuild)->AutoBuild = true;
  o = trees::ValueOf(ai, rsaistartposition);
  o->X = 50, o->Y = 51;
  trees::ValueOf(ai, rsaiserffactor)->Amount = 3;
  trees::ValueOf(ai, rsaimaxlabours)->Amount = 4;
  trees::ValueOf(ai, rsaimaxrecruits)->Amount = 6;
  trees::ValueOf(ai, rsmaxtroops)->Amount = 100;
  trees::ValueOf(ai, rsaitowndefence)->Amount = 80;
  trees::ValueOf(ai, rsaiaggressiveness)->Amount = 150;
  o = trees::ValueOf(ai, rsmelee);
  o->Amount = 5, o->Rows = 2;
  o = trees::ValueOf(ai, rsranged);
  o->Amount = 8, o->Rows = 4;
  o = trees::AddTo(ai, rsaidefencepositions, hvoAIDefence);
  o->X = 60, o->Y = 61, o->Direction = 2, o->AITroopType = hatRanged, o->Radius = 10;
  o->AILine = halBack, o->Comment = "wall";
  // Four AI attacks cover all three attack types and all four target types, and AttackRange values
  // of -1, 0 and 30; in only one row is the comment empty.
  const struct {
    THoVAIAttackTypes type;
    int total, counter, range;
    bool takeAll;
    std::array<int, 4> amounts;
    THoVAIAttackTargetTypes target;
    int x, y;
    const char* comment;
  } attacks[] = {
      {haaOnce, 20, 0, -1, false, {1, 2, 3, 4}, haatClosestUnit, 1, 1, "first"},
      {haaForever, 10, 5, 0, true, {0, 0, 0, 0}, haatClosestBuildingFromArmy, 1, 1, ""},
      {haaCombo, 12, 3, 30, false, {0, 0, 5, 0}, haatClosestBuildingFromStartPosition, 1, 1, "c"},
      {haaCombo, 6, 0, -1, true, {0, 0, 0, 0}, haatCustomXY, 70, 71, "custom"},
  };
  // Each row becomes one new attack entry with its fields copied straight across, and TroopAmounts
  // takes the whole four-element array.
  for (const auto& a : attacks) {
    o = trees::AddTo(ai, rsaiattacks, hvoAIAttack);
    o->AttackType = a.type, o->Amount = a.total, o->AttackCounter = a.counter;
    o->AttackRange = a.range, o->TakeAll = a.takeAll, o->TroopAmounts = a.amounts;
    o->AttackTarget = a.target, o->X = a.x, o->Y = a.y, o->Comment = a.comment;
  }
  // The AI team's building comes after its attack list.
  o = trees::AddTo(ai, rsbuildings, hvoBuilding);
  o->BuildingType = hvbBarracks, o->X = 55, o->Y = 56;
}

// A hand-written single-player script whose two human teams list different
// goals, lost goals, messages, animals, revealers and buildings, some
// entries in both blocks and an animal twice in one block; an AI team
// stands between them.
inline const char* const kHumanTeamsWithDifferentLists =
    "!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n"
    "!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
    "!CLEAR_UP 10 10 5\r\n!ADD_GOAL 1 0 0 1\r\n!ADD_LOST_GOAL 4 1 0 0\r\n!ADD_GOAL 2 0 3 100\r\n"
    "!SET_UNIT 25 20 20 // fish\r\n!SET_UNIT 25 20 20 // fish\r\n!BLOCK_HOUSE 13\r\n!RELEASE_HOUSE 12\r\n"
    "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n"
    "!SET_CURR_PLAYER 2\r\n!SET_HUMAN_PLAYER 2\r\n"
    "!RELEASE_HOUSE 27\r\n!BLOCK_HOUSE 13\r\n!SET_UNIT 25 20 20 // fish\r\n!ADD_GOAL 2 0 4 100\r\n"
    "!ADD_LOST_GOAL 4 1 0 1\r\n!ADD_GOAL 3 1 7 1 // second\r\n!CLEAR_UP 30 30 5\r\n!BLOCK_HOUSE 14\r\n";
