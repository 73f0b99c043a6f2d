/*
 * Maps an index of a building, unit, animal, troop, AI troop, goal status or colour to its display
 * name, and picks a default colour row for a team. Each list holds pointers to the shared strings
 * and is sized by its type's count, and every name lookup goes through one bounds-checked
 * template. The strings are read only when a name is asked for, so a lookup returns whatever text
 * the string holds at that moment.
 */
#include "mission/umissionobjects_vocab.h"

#include <array>

#include "mission/hovtypes.h"
#include "mission/ustrings.h"

namespace {

// Pointers, not copies: a catalogue applied later changes the strings.
template <std::size_t N>
QString NameAt(const std::array<const QString*, N>& names, int index) {
  // Any index outside the list, such as -1 or N, gives rsunknown. N is cast to int so the
  // comparison stays signed and a negative index is not turned into a huge unsigned value.
  if (index < 0 || index >= int(N)) return rsunknown;
  // The index is known to be in range here, so the cast to an unsigned size cannot wrap.
  return *names[std::size_t(index)];
}

// The position in each list is the index of that kind: BuildingName(0) gives rsschool and
// BuildingName(1) gives rsinn.
const std::array<const QString*, THoVBuildingTypesCount> kBuildings = {
    &rsschool,        &rsinn,          &rsquarry,         &rswoodcutters,     &rssawmill,
    &rsfarm,          &rsmill,         &rsbakery,         &rsswinefarm,       &rsbutchers,
    &rsvineyard,      &rsgoldmine,     &rscoalmine,       &rsmetallurgists,   &rsweaponsworkshop,
    &rstannery,       &rsarmoryworkshop, &rsstables,      &rsironmine,        &rsironsmithy,
    &rsweaponsmithy,  &rsarmorsmithy,  &rsbarracks,       &rsstorehousetitle, &rswatchtower,
    &rsfishermanshut, &rstownhall,     &rsvehiclesworkshop};

const std::array<const QString*, THoVUnitsTypesCount> kUnits = {
    &rsserf,    &rslaborer, &rsstonemason,    &rsfisherman, &rswoodcutter,
    &rscarpenter, &rsfarmer, &rsbaker,        &rsanimalbreeder, &rsbutcher,
    &rsminer,   &rsmetallurgist, &rsblacksmith, &rsrecruit};

const std::array<const QString*, THoVAnimalTypesCount> kAnimals = {
    &rswolf, &rscrab, &rsfish, &rsseasnake, &rsseastar, &rsliliflower, &rslilipad, &rsduck};

const std::array<const QString*, THoVTroupTypesCount> kTroops = {
    &rsmilitia, &rsaxefighter, &rsswordfighter, &rsbowman,    &rscrossbowman, &rslancecarrier,
    &rspikeman, &rsscout,      &rsknight,       &rsbarbarian, &rsrebel,       &rsrogue,
    &rswarrior, &rsvagabond,   &rscatapult,     &rsballista};

const std::array<const QString*, THoVAITroupTypesCount> kAITroops = {&rsmelee, &rsantihorse,
                                                                     &rsranged, &rsmounted};

const std::array<const QString*, THoVGoalStatusTypesCount> kGoalStatus = {&rssave, &rsdestroy};

// Ordered by colour row, so ColourName(0) gives rspink and ColourName(1) gives rsred.
const std::array<const QString*, THoVColorTypesCount> kColours = {
    &rspink,          &rsred,           &rsredorange,         &rsdarkorangered,
    &rsrichred,       &rsbloodred,      &rsdarkred,           &rsmoroon,
    &rsorangered,     &rslightorange,   &rslightorangebrown,  &rslighterorangebrown,
    &rsbrightorangebrown, &rsorange,    &rsrichorange,        &rsdeeporange,
    &rsharshyellow,   &rsblindingyellow, &rsbrightyellow,     &rswhiteyellow,
    &rsyellow,        &rslemonyellow,   &rsyelloworange,      &rsrichyellow,
    &rsdeepyellow,    &rsdarkyellow,    &rsskyblue,           &rslightblue,
    &rsblue,          &rsrichblue,      &rspulsingaquablue,   &rsdarkblue,
    &rsmidnightblue,  &rspaleviolet,    &rsviolet,            &rspurple,
    &rsrichpurple,    &rslimegreen,     &rssoftlimegreen,     &rsblindinggreen,
    &rsbrightgreen,   &rspalesoftgreen, &rssoftgreen,         &rslightgreen,
    &rsforestgreen,   &rscombatgreen,   &rsrichdarkgreen,     &rsdarkgreen,
    &rsverydarkgreen, &rsverypaleolivegreen, &rspaleolivegreen, &rsyellowolivegreen,
    &rssoftolivegreen, &rsolivegreen,   &rsdeepolivegreen,    &rsdarkolivegreen,
    &rsorangebrown,   &rsrichorangebrown, &rsrichbrown,       &rsdarkgreybrown,
    &rsgreybrown,     &rsoffwhite,      &rscream,             &rsbrightwhite,
    &rswhite,         &rssnowwhite,     &rsverypalegrey,      &rspalegrey,
    &rssoftgrey,      &rsgrey,          &rsdeepgrey,          &rsdarkgrey,
    &rsblack,         &rscustom};

}  // namespace

// Each of these name lookups is a thin wrapper that hands its list and index to NameAt.
// Out-of-range handling is therefore the same for every kind.
QString BuildingName(int Index) { return NameAt(kBuildings, Index); }
QString UnitName(int Index) { return NameAt(kUnits, Index); }
QString AnimalName(int Index) { return NameAt(kAnimals, Index); }
QString TroopName(int Index) { return NameAt(kTroops, Index); }
QString AITroopTypeName(int Index) { return NameAt(kAITroops, Index); }
QString GoalStatusName(int Index) { return NameAt(kGoalStatus, Index); }
QString ColourName(int Row) { return NameAt(kColours, Row); }

// Teams are counted from 0. Teams 6, 7 and 8 all get hvcBlack. Any other value, negative ones
// included, gets hvcRed, the same row as team 0.
int DefaultTeamColourRow(int Team) {
  switch (Team) {
    case 0: return hvcRed;
    case 1: return hvcLightBlue;
    case 2: return hvcLimeGreen;
    case 3: return hvcPurple;
    case 4: return hvcYellow;
    case 5: return hvcGreyBrown;
    case 6:
    case 7:
    case 8: return hvcBlack;
    default: return hvcRed;
  }
}
