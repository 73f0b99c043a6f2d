/*
 * Fills the mission vocabulary object from the resource strings and the fixed tables, and converts
 * between game codes and enumeration indexes. LoadLanguage resets every resource string to English
 * and the code page to Latin-1, applies a catalogue when one can be read, and then LoadTexts
 * copies the strings and fixed columns into DialogText's arrays. Catalogue reads go through a
 * cache that lives only while at least one LanguageCatalogueReuse object exists; a depth counter
 * shares one cache among nested guards. The code lookups scan the whole table so that the last
 * matching row wins, and the colour lookups use the fixed columns only, so they work before any
 * language is loaded.
 */
#include "mission/udialogtext.h"

#include <QDir>
#include <QHash>

#include "mission/ustrings.h"
#include "platform/catalogue.h"
#include "platform/codepage.h"
#include "platform/gamepath.h"

// Null until start-up creates the object; ListName and ColourName return the unknown name while it
// is null.
THoVDialogTextObject* DialogText = nullptr;

namespace {

// The translatable columns of the command table, by row. Row 0 carries
// fixed English; row 46 (the map) is never filled.
struct CommandTexts {
  // Points at the resource string itself rather than holding a copy, so LoadTexts reads whatever
  // translation was applied last; a null pointer gives an empty title.
  QString* Title;
  // Null for commands without help text; LoadTexts then stores an empty description.
  QString* Description;
};

// clang-format off
const std::array<CommandTexts, THoVObjectTypeCount> kCommandTexts = {{
    {nullptr, nullptr},  // hvoNull
    {&rsroadtitle, &rsroaddesc},  // hvoRoad
    {&rswinefieldtitle, &rswinefielddesc},  // hvoWineField
    {&rsploughfieldtitle, &rsploughfielddesc},  // hvoPloughfield
    {&rscenterscreentitle, &rscenterscreendesc},  // hvoCenterScreen
    {&rsbuildingtitle, &rsbuildingdesc},  // hvoBuilding
    {&rsunittitle, &rsunitdesc},  // hvoUnit
    {&rsanimaltitle, &rsanimaldesc},  // hvoAnimals
    {&rsunitatstorehousetitle, &rsunitatstorehousedesc},  // hvoUnitByStoreHouse
    {&rsblockhousetitle, &rsblockhousedesc},  // hvoBlockHouse
    {&rsallowhousetitle, &rsallowhousedesc},  // hvoAllowHouse
    {&rswaretitle, &rswaredesc},  // hvoWare
    {&rsweapontitle, &rsweapondesc},  // hvoWeapon
    {&rsalliancetitle, &rsalliancedesc},  // hvoAlly
    {&rsbuildingdamagetitle, &rsbuildingdamagedesc},  // hvoBuildingDamage
    {&rscurrentteamtitle, &rscurrentteamdesc},  // hvoCurTeam
    {&rsenableteamtitle, &rsenableteamdesc},  // hvoEnableTeam
    {&rsmaxteamstitle, &rsmaxteamsdesc},  // hvoMaxTeams
    {&rsaistartpositiontitle, &rsaistartpositiondesc},  // hvoAIStartPosition
    {&rsgoaltitle, &rsgoaldesc},  // hvoGoal
    {&rslostgoaltitle, &rslostgoaldesc},  // hvoLostGoal
    {&rsclearuptitle, &rsclearupdesc},  // hvoClearUp
    {&rsaiplayertitle, nullptr},  // hvoAITeam
    {&rshumanplayertitle, &rshumanplayerdesc},  // hvoHumanTeam
    {&rsairecrutstitle, &rsairecrutsdesc},  // hvoAIMaxRecruts
    {&rsrecruttimertitle, &rsrecruttimerdesc},  // hvoAIRecrutTimer
    {&rsmaxserfstitle, &rsmaxserfsdesc},  // hvoAIMaxSerfs
    {&rsmaxlabourerstitle, &rsmaxlabourersdesc},  // hvoAIMaxLabours
    {&rsmaxtroopstitle, &rsmaxtroopsdesc},  // hvoAIMaxTroups
    {&rstowndefencetitle, &rstowndefencedesc},  // hvoAITownDefence
    {&rswaretosecondtitle, &rswaretoseconddesc},  // hvoWareToSecond
    {&rsmovetroopstitle, &rsmovetroopsdesc},  // hvoMoveTroups
    {&rstroopstitle, &rstroopsdesc},  // hvoTroups
    {&rsattackpostitle, &rsattackposdesc},  // hvoTroupAttack
    {&rsdisplaymessagetitle, &rsdisplaymessagedesc},  // hvoSendMessage
    {&rsnobuildtitle, nullptr},  // hvoAINoBuild
    {&rsallfightingtitle, nullptr},  // hvoAllFighting
    {&rsfullconditiontitle, nullptr},  // hvoTroupFood
    {&rsallowallbuildingstitle, nullptr},  // hvoAllowAllBuildings
    {&rstroopparamstitle, &rstroopparamsdesc},  // hvoDefenceFormation
    {&rsdefencetitle, &rsdefencedesc},  // hvoAIDefence
    {&rsstorehousetitle, &rsstorehousedesc},  // hvoSetStorehouse
    {&rsminicolortitle, &rsminicolordesc},  // hvoMiniMapColor
    {&rscolortitle, &rscolordesc},  // hvoTeamColor
    {&rswaretoalltitle, &rswaretoalldesc},  // hvoWareToAll
    {&rsaiattacktitle, &rsaiattackdesc},  // hvoAIAttack
    {nullptr, nullptr},  // hvoSetMap
    {&rssetmultiplayer, nullptr},  // hvoMultiplayer
    {&rsclearall, nullptr},  // hvoClearAll
    {&rsaiaggressiveness, &rsaggressivenessdesc},  // hvoAIAggressiveness
}};

// Ordered by building enumeration index, the same order as BuildingCodes, so entry i names the
// building whose game code is BuildingCodes[i]. The storehouse entry shares its string with the
// storehouse command title, so both show the same translation.
const std::array<QString*, THoVBuildingTypesCount> kBuildingNames = {&rsschool, &rsinn, &rsquarry, &rswoodcutters, &rssawmill, &rsfarm, &rsmill, &rsbakery, &rsswinefarm, &rsbutchers, &rsvineyard, &rsgoldmine, &rscoalmine, &rsmetallurgists, &rsweaponsworkshop, &rstannery, &rsarmoryworkshop, &rsstables, &rsironmine, &rsironsmithy, &rsweaponsmithy, &rsarmorsmithy, &rsbarracks, &rsstorehousetitle, &rswatchtower, &rsfishermanshut, &rstownhall, &rsvehiclesworkshop};
// Ordered like UnitCodes; e.g. index 1 is the labourer, whose game code is 9.
const std::array<QString*, THoVUnitsTypesCount> kUnitNames = {&rsserf, &rslaborer, &rsstonemason, &rsfisherman, &rswoodcutter, &rscarpenter, &rsfarmer, &rsbaker, &rsanimalbreeder, &rsbutcher, &rsminer, &rsmetallurgist, &rsblacksmith, &rsrecruit};
// Ordered like AnimalCodes. The fish string is shared with the ware list, so translating it
// changes both.
const std::array<QString*, THoVAnimalTypesCount> kAnimalNames = {&rswolf, &rscrab, &rsfish, &rsseasnake, &rsseastar, &rsliliflower, &rslilipad, &rsduck};
// Entries 16 to 26 are the same strings as the weapon list, and their ware codes (16 to 26 in
// WareCodes) equal the weapon codes in WeaponCodes, so a weapon has the same name and code in both
// lists.
const std::array<QString*, THoVWareTypesCount> kWareNames = {&rstreetrunks, &rsstone, &rstimber, &rsironore, &rsgoldore, &rscoal, &rsiron, &rsgold, &rswine, &rscorn, &rsloaves, &rsflour, &rsleather, &rssausages, &rspigs, &rsskins, &rswoodenshields, &rslongshield, &rsleatherarmor, &rsironarmament, &rshandaxe, &rslongsword, &rslance, &rspike, &rslongbow, &rscrossbow, &rshorses, &rsfish};
// Eleven entries matching wares 16 to 26; index 0 (wooden shields) has game code 16.
const std::array<QString*, THoVWeaponTypesCount> kWeaponNames = {&rswoodenshields, &rslongshield, &rsleatherarmor, &rsironarmament, &rshandaxe, &rslongsword, &rslance, &rspike, &rslongbow, &rscrossbow, &rshorses};
const std::array<QString*, THoVAllyTypesCount> kAllyNames = {&rsenemies, &rsallied};
const std::array<QString*, THoVGoalTypesCount> kGoalTypeNames = {&rsbuildtutorial, &rsimportantbuildings, &rsalltroops, &rsmilitarybuildings, &rsallschools, &rsimportanteconomicbuildings};
const std::array<QString*, THoVGoalStatusTypesCount> kGoalStatusNames = {&rssave, &rsdestroy};
// Ordered like TroopCodes, whose codes run from 14 to 29, so TroopCodeToType(14) gives index 0,
// the militia.
const std::array<QString*, THoVTroupTypesCount> kTroopNames = {&rsmilitia, &rsaxefighter, &rsswordfighter, &rsbowman, &rscrossbowman, &rslancecarrier, &rspikeman, &rsscout, &rsknight, &rsbarbarian, &rsrebel, &rsrogue, &rswarrior, &rsvagabond, &rscatapult, &rsballista};
const std::array<QString*, THoVAITroupTypesCount> kAITroopTypeNames = {&rsmelee, &rsantihorse, &rsranged, &rsmounted};
const std::array<QString*, THoVAILineTypesCount> kAILineNames = {&rsfrontline, &rsbackline};
const std::array<QString*, THoVAIAttackTypesCount> kAIAttackTypeNames = {&rsrepeating, &rsonceoff, &rscombo};
const std::array<QString*, THoVAIAttackTargetTypesCount> kAIAttackTargetNames = {&rsclosestunit, &rsclosestbuildingfromarmy, &rsclosestbuildingfromstartposition, &rscustomxy};
// The all-fighting mission type reuses the all-fighting command title, so the two always read
// alike.
const std::array<QString*, THoVMissionTypesCount> kMissionTypeNames = {&rsnormal, &rsallfightingtitle, &rsmultiplayer, &rsmultiplayerallfighting};

// One entry per THoVColorTypes value in enumeration order, which must stay in step with
// ColorFixed; the last row, hvcUnknown, holds the custom colour name.
const std::array<QString*, THoVColorTypesCount> kColorNames = {
    &rspink,  // hvcPink
    &rsred,  // hvcRed
    &rsredorange,  // hvcRedOrange
    &rsdarkorangered,  // hvcDarkOrangeRed
    &rsrichred,  // hvcRichRed
    &rsbloodred,  // hvcBloodRed
    &rsdarkred,  // hvcDarkRed
    &rsmoroon,  // hvcMoroon
    &rsorangered,  // hvcOrangeRed
    &rslightorange,  // hvcLightOrange
    &rslightorangebrown,  // hvcLightOrangeBrown
    &rslighterorangebrown,  // hvcLighterOrangeBrown
    &rsbrightorangebrown,  // hvcBrightOrangeBrown
    &rsorange,  // hvcOrange
    &rsrichorange,  // hvcRichOrange
    &rsdeeporange,  // hvcDeepOrange
    &rsharshyellow,  // hvcHarshYellow
    &rsblindingyellow,  // hvcBlindingYellow
    &rsbrightyellow,  // hvcBrightYellow
    &rswhiteyellow,  // hvcWhiteYellow
    &rsyellow,  // hvcYellow
    &rslemonyellow,  // hvcLemonYellow
    &rsyelloworange,  // hvcYellowOrange
    &rsrichyellow,  // hvcRichYellow
    &rsdeepyellow,  // hvcDeepYellow
    &rsdarkyellow,  // hvcDarkYellow
    &rsskyblue,  // hvcSkyBlue
    &rslightblue,  // hvcLightBlue
    &rsblue,  // hvcBlue
    &rsrichblue,  // hvcRichBlue
    &rspulsingaquablue,  // hvcPulsingAquaBlue
    &rsdarkblue,  // hvcDarkBlue
    &rsmidnightblue,  // hvcMidnightBlue
    &rspaleviolet,  // hvcPaleViolet
    &rsviolet,  // hvcViolet
    &rspurple,  // hvcPurple
    &rsrichpurple,  // hvcRichPurple
    &rslimegreen,  // hvcLimeGreen
    &rssoftlimegreen,  // hvcSoftLimeGreen
    &rsblindinggreen,  // hvcBlindingGreen
    &rsbrightgreen,  // hvcBrightGreen
    &rspalesoftgreen,  // hvcPaleSoftGreen
    &rssoftgreen,  // hvcSoftGreen
    &rslightgreen,  // hvcLightGreen
    &rsforestgreen,  // hvcForestGreen
    &rscombatgreen,  // hvcCombatGreen
    &rsrichdarkgreen,  // hvcRichDarkGreen
    &rsdarkgreen,  // hvcDarkGreen
    &rsverydarkgreen,  // hvcVeryDarkGreen
    &rsverypaleolivegreen,  // hvcVeryPaleOliveGreen
    &rspaleolivegreen,  // hvcPaleOliveGreen
    &rsyellowolivegreen,  // hvcYellowOliveGreen
    &rssoftolivegreen,  // hvcSoftOliveGreen
    &rsolivegreen,  // hvcOliveGreen
    &rsdeepolivegreen,  // hvcDeepOliveGreen
    &rsdarkolivegreen,  // hvcDarkOliveGreen
    &rsorangebrown,  // hvcOrangeBrown
    &rsrichorangebrown,  // hvcRichOrangeBrown
    &rsrichbrown,  // hvcRichBrown
    &rsdarkgreybrown,  // hvcDarkGreyBrown
    &rsgreybrown,  // hvcGreyBrown
    &rsoffwhite,  // hvcOffWhite
    &rscream,  // hvcCream
    &rsbrightwhite,  // hvcBrightWhite
    &rswhite,  // hvcWhite
    &rssnowwhite,  // hvcSnowWhite
    &rsverypalegrey,  // hvcVeryPaleGrey
    &rspalegrey,  // hvcPaleGrey
    &rssoftgrey,  // hvcSoftGrey
    &rsgrey,  // hvcGrey
    &rsdeepgrey,  // hvcDeepGrey
    &rsdarkgrey,  // hvcDarkGrey
    &rsblack,  // hvcBlack
    &rscustom,  // hvcUnknown
};
// clang-format on

template <std::size_t N>
void copyNames(std::array<QString, N>& target, const std::array<QString*, N>& source) {
  // Dereferences every source pointer at call time, so each pointer must be non-null and the copy
  // takes the current translation.
  for (std::size_t i = 0; i < N; ++i) target[i] = *source[i];
}

// Returns the index of the last element equal to code, or -1 when there is none.
template <std::size_t N>
int lastIndexOf(const std::array<int, N>& codes, int code) {
  // The loop never stops early, so a later duplicate overwrites an earlier match; e.g. with codes
  // {5, 7, 5} and code 5 the result is 2.
  int result = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (codes[i] == code) result = int(i);
  }
  return result;
}

}  // namespace

// clang-format off
const std::array<THoVCommandFixed, THoVObjectTypeCount> CommandFixed = {{
    {"NULL", hovEditNull, 0},  // hvoNull
    {"SET_STREET", hovEditXY, 2},  // hvoRoad
    {"SET_WINEFIELD", hovEditXY, 2},  // hvoWineField
    {"SET_FIELD", hovEditXY, 2},  // hvoPloughfield
    {"CENTER_SCREEN", hovEditXY, 2},  // hvoCenterScreen
    {"SET_HOUSE", hovEditXYDropDown, 3},  // hvoBuilding
    {"SET_UNIT", hovEditXYDropDown, 3},  // hvoUnit
    {"SET_UNIT", hovEditXYDropDown, 3},  // hvoAnimals
    {"SET_UNIT_BY_STOCK", hovEditDropDown, 1},  // hvoUnitByStoreHouse
    {"BLOCK_HOUSE", hovEditDropDown, 1},  // hvoBlockHouse
    {"RELEASE_HOUSE", hovEditDropDown, 1},  // hvoAllowHouse
    {"ADD_WARE", hovEditNumDropDown, 2},  // hvoWare
    {"ADD_WEAPON", hovEditNumDropDown, 2},  // hvoWeapon
    {"SET_ALLIANCE", hovEditNumDropDown, 2},  // hvoAlly
    {"SET_HOUSE_DAMAGE", hovEditNum, 1},  // hvoBuildingDamage
    {"SET_CURR_PLAYER", hovEditNum, 1},  // hvoCurTeam
    {"ENABLE_PLAYER", hovEditNum, 1},  // hvoEnableTeam
    {"SET_MAX_PLAYER", hovEditNum, 1},  // hvoMaxTeams
    {"SET_AI_START_POSITION", hovEditXY, 2},  // hvoAIStartPosition
    {"ADD_GOAL", hovEditNumDropDownDropDown, 4},  // hvoGoal
    {"ADD_LOST_GOAL", hovEditNumDropDownDropDown, 4},  // hvoLostGoal
    {"CLEAR_UP", hovEditXYNum, 3},  // hvoClearUp
    {"SET_AI_PLAYER", hovEditNoDlg, 0},  // hvoAITeam
    {"SET_HUMAN_PLAYER", hovEditNum, 1},  // hvoHumanTeam
    {"SET_AI_CHARACTER RECRUTS", hovEditNum, 1},  // hvoAIMaxRecruts
    {"SET_AI_CHARACTER RECRUT_COUNT", hovEditNum, 1},  // hvoAIRecrutTimer
    {"SET_AI_CHARACTER WORKER_FACTOR", hovEditNum, 1},  // hvoAIMaxSerfs
    {"SET_AI_CHARACTER CONSTRUCTORS", hovEditNum, 1},  // hvoAIMaxLabours
    {"SET_AI_CHARACTER MAX_SOLDIER", hovEditNum, 1},  // hvoAIMaxTroups
    {"SET_AI_CHARACTER TOWN_DEFENSE", hovEditNum, 1},  // hvoAITownDefence
    {"ADD_WARE_TO_SECOND", hovEditNumDropDown, 2},  // hvoWareToSecond
    {"SEND_GROUP", hovEditXYDir, 3},  // hvoMoveTroups
    {"SET_GROUP", hovEditTroup, 6},  // hvoTroups
    {"ATTACK_POSITION", hovEditXY, 2},  // hvoTroupAttack
    {"ADD_GOAL", hovEditXY, 4},  // hvoSendMessage
    {"SET_AI_NO_BUILD", hovEditNoDlg, 0},  // hvoAINoBuild
    {"SET_TACTIC", hovEditNoDlg, 0},  // hvoAllFighting
    {"SET_GROUP_FOOD", hovEditNoDlg, 0},  // hvoTroupFood
    {"RELEASE_ALL_HOUSES", hovEditNoDlg, 0},  // hvoAllowAllBuildings
    {"SET_AI_CHARACTER TROUP_PARAM", hovEditXYDropDown, 4},  // hvoDefenceFormation
    {"SET_AI_DEFENSE", hovEditAIDefence, 6},  // hvoAIDefence
    {"SET_STOCK", hovEditXY, 2},  // hvoSetStorehouse
    {"SET_MAP_COLOR", hovEditDropDown, 1},  // hvoMiniMapColor
    {"SET_NEW_REMAP", hovEditDropDown, 8},  // hvoTeamColor
    {"ADD_WARE_TO_ALL", hovEditNumDropDown, 2},  // hvoWareToAll
    {"", hovEditAIAttack, 4},  // hvoAIAttack
    {"", hovEditXY, 0},  // hvoSetMap
    {"SET_MULTIPLAYER", hovEditNull, 0},  // hvoMultiplayer
    {"CLEAR_UP", hovEditNum, 3},  // hvoClearAll
    {"SET_AI_CHARACTER ATTACK_FACTOR", hovEditNum, 1},  // hvoAIAggressiveness
}};

// Rows follow THoVColorTypes order. Several palette indexes repeat (43 for dark red and orange
// red, 165 for rich dark green and olive green), and the reverse lookups below then give the later
// row.
const std::array<THoVColorFixed, THoVColorTypesCount> ColorFixed = {{
    {19, "18 19 19 20 20 21 21 22"},  // hvcPink
    {229, "24 25 26 27 28 29 30 31"},  // hvcRed
    {198, "194 195 196 197 198 199 201 201"},  // hvcRedOrange
    {114, "42 42 43 43 44 44 45 46"},  // hvcDarkOrangeRed
    {26, "24 24 25 25 26 26 27 27"},  // hvcRichRed
    {24, "40 40 40 24 24 41 41 25"},  // hvcBloodRed
    {43, "40 41 42 43 44 45 46 47"},  // hvcDarkRed
    {196, "192 193 194 195 196 197 198 199"},  // hvcMoroon
    {43, "41 42 43 44 45 46 46 47"},  // hvcOrangeRed
    {44, "42 43 44 45 46 45 46 47"},  // hvcLightOrange
    {134, "130 131 132 133 134 135 136 137"},  // hvcLightOrangeBrown
    {133, "129 130 131 132 133 134 135 136"},  // hvcLighterOrangeBrown
    {136, "132 133 134 135 136 137 138 139"},  // hvcBrightOrangeBrown
    {113, "113 114 115 116 117 118 118 119"},  // hvcOrange
    {200, "196 197 198 199 200 201 202 203"},  // hvcRichOrange
    {116, "112 113 114 115 116 117 118 119"},  // hvcDeepOrange
    {76, "72 73 74 75 76 77 78 79"},  // hvcHarshYellow
    {73, "69 70 71 72 73 74 75 76"},  // hvcBlindingYellow
    {74, "70 71 72 73 74 75 76 77"},  // hvcBrightYellow
    {204, "200 201 202 203 204 205 206 207"},  // hvcWhiteYellow
    {233, "96 97 98 99 100 101 102 103"},  // hvcYellow
    {98, "96 96 97 97 98 98 99 99"},  // hvcLemonYellow
    {202, "198 199 200 201 202 203 204 205"},  // hvcYellowOrange
    {186, "182 183 184 185 186 187 188 189"},  // hvcRichYellow
    {185, "181 182 183 184 185 186 187 188"},  // hvcDeepYellow
    {52, "48 49 50 51 52 53 54 55"},  // hvcDarkYellow
    {38, "35 35 36 36 37 37 38 39"},  // hvcSkyBlue
    {36, "32 33 34 35 36 37 38 39"},  // hvcLightBlue
    {34, "32 32 33 33 34 34 35 35"},  // hvcBlue
    {124, "120 121 122 123 124 125 126 127"},  // hvcRichBlue
    {244, "241 242 243 244 245 246 245 246"},  // hvcPulsingAquaBlue
    {10, "6 7 8 9 10 11 12 13"},  // hvcDarkBlue
    {81, "80 80 80 81 81 82 82 83"},  // hvcMidnightBlue
    {12, "8 9 10 11 12 13 14 15"},  // hvcPaleViolet
    {11, "7 8 9 10 11 12 13 14"},  // hvcViolet
    {20, "16 17 18 19 20 21 22 23"},  // hvcPurple
    {18, "16 16 17 17 18 18 19 19"},  // hvcRichPurple
    {106, "104 104 105 105 106 106 107 107"},  // hvcLimeGreen
    {108, "104 105 106 107 108 109 110 111"},  // hvcSoftLimeGreen
    {71, "67 68 69 70 71 72 73 74"},  // hvcBlindingGreen
    {70, "66 67 68 69 70 71 72 73"},  // hvcBrightGreen
    {67, "63 64 65 66 67 68 69 70"},  // hvcPaleSoftGreen
    {65, "61 62 63 64 65 66 67 68"},  // hvcSoftGreen
    {68, "64 65 66 67 68 69 70 71"},  // hvcLightGreen
    {105, "104 104 105 105 106 106 107 109"},  // hvcForestGreen
    {62, "60 60 61 61 62 62 63 64"},  // hvcCombatGreen
    {165, "161 162 163 164 165 166 167 168"},  // hvcRichDarkGreen
    {61, "57 58 59 60 61 62 63 64"},  // hvcDarkGreen
    {60, "56 57 58 59 60 61 62 63"},  // hvcVeryDarkGreen
    {171, "165 166 167 169 171 173 174 175"},  // hvcVeryPaleOliveGreen
    {64, "60 61 62 63 64 65 66 67"},  // hvcPaleOliveGreen
    {172, "167 168 169 170 171 172 173 174"},  // hvcYellowOliveGreen
    {169, "165 166 167 168 169 170 171 172"},  // hvcSoftOliveGreen
    {165, "161 162 163 164 165 166 167 168"},  // hvcOliveGreen
    {167, "163 164 165 166 167 168 169 170"},  // hvcDeepOliveGreen
    {63, "59 60 61 62 63 64 65 66"},  // hvcDarkOliveGreen
    {181, "177 178 179 180 181 182 183 184"},  // hvcOrangeBrown
    {183, "179 180 181 182 183 184 185 186"},  // hvcRichOrangeBrown
    {180, "176 177 178 179 180 181 182 183"},  // hvcRichBrown
    {212, "208 209 210 211 212 213 214 215"},  // hvcDarkGreyBrown
    {213, "209 210 211 212 213 214 215 216"},  // hvcGreyBrown
    {139, "135 136 137 138 139 140 141 142"},  // hvcOffWhite
    {137, "133 134 135 136 137 138 139 140"},  // hvcCream
    {140, "136 137 138 139 140 141 142 143"},  // hvcBrightWhite
    {220, "216 217 218 219 220 221 222 223"},  // hvcWhite
    {219, "215 216 217 218 219 220 221 222"},  // hvcSnowWhite
    {218, "214 215 216 217 218 219 220 221"},  // hvcVeryPaleGrey
    {217, "213 214 215 216 217 218 219 220"},  // hvcPaleGrey
    {211, "209 209 210 210 211 211 212 212"},  // hvcSoftGrey
    {216, "212 213 214 215 216 218 220 222"},  // hvcGrey
    {215, "211 212 213 214 215 216 217 218"},  // hvcDeepGrey
    {214, "210 211 212 213 214 215 216 217"},  // hvcDarkGrey
    {3, "3 3 3 3 3 3 3 5"},  // hvcBlack
    {0, ""},  // hvcUnknown
}};
// clang-format on

QString CataloguePath(const QString& LangCode) {
  // Joins the current folder with the game-style relative path through gamepath::toFilePath; e.g.
  // LangCode "ger" names "lang\hovedit.ger.mo".
  return gamepath::toFilePath(QDir::currentPath(), QStringLiteral("lang\\hovedit.") + LangCode + QStringLiteral(".mo"));
}

namespace {

// The catalogues read while a LanguageCatalogueReuse is alive, by language
// code, with whether each was read; null when none is alive.
struct ReadCatalogue {
  // A copy of the catalogue as read, handed out again on each cache hit.
  Catalogue catalogue;
  // Records failed reads too, so a missing catalogue is looked for only once while the cache
  // lives.
  bool read = false;
};
// Allocated by the outermost guard and freed by it; null whenever no guard is alive, which
// ReadLanguageCatalogue checks before each use.
QHash<QString, ReadCatalogue>* reusedCatalogues = nullptr;
// The number of LanguageCatalogueReuse objects now alive.
int catalogueReuseDepth = 0;

}  // namespace

LanguageCatalogueReuse::LanguageCatalogueReuse() {
  // Only the first guard creates the cache; nested guards just raise the count and share it.
  if (catalogueReuseDepth++ == 0) reusedCatalogues = new QHash<QString, ReadCatalogue>;
}

LanguageCatalogueReuse::~LanguageCatalogueReuse() {
  // Only the last guard to go frees the cache, dropping every kept catalogue; a later read loads
  // from disk again.
  if (--catalogueReuseDepth == 0) {
    delete reusedCatalogues;
    reusedCatalogues = nullptr;
  }
}

// On a cache hit, copies the kept catalogue and returns the kept success flag without touching the
// disk. On a miss it loads afresh, and it stores the result, failures included, only while a cache
// exists.
bool ReadLanguageCatalogue(const QString& LangCode, Catalogue& catalogue) {
  if (reusedCatalogues != nullptr) {
    const auto kept = reusedCatalogues->constFind(LangCode);
    if (kept != reusedCatalogues->cend()) {
      catalogue = kept->catalogue;
      return kept->read;
    }
  }
  // Starts from an empty catalogue so nothing the caller's object held survives a failed load.
  catalogue = Catalogue();
  const bool read = catalogue.load(CataloguePath(LangCode));
  // Stores the result under the exact LangCode text, so codes that differ only in case are read
  // and kept separately.
  if (reusedCatalogues != nullptr) reusedCatalogues->insert(LangCode, {catalogue, read});
  return read;
}

// Resets before reading so that nothing from the previously applied language survives. When no
// catalogue can be read, the strings stay English and the code page Latin-1.
void THoVDialogTextObject::LoadLanguage(const QString& LangCode) {
  ustrings::resetToEnglish();
  codepage::resetToLatin1();
  Catalogue catalogue;
  if (ReadLanguageCatalogue(LangCode, catalogue)) {
    // Only a single-byte charset can carry the program's 8-bit texts; any
    // other leaves the code page Latin-1.
    codepage::setCodePage(catalogue.charset());
    // Runs only on a successful read, after the code page has been chosen from the catalogue's
    // charset.
    ustrings::applyCatalogue(catalogue);
  }
  // Runs whether or not a catalogue was applied, so the object always ends up holding the strings
  // as they now stand.
  LoadTexts();
}

// Each row takes its keyword, layout and parameter count from CommandFixed and its texts from
// kCommandTexts at the same index; both tables are indexed by THoVObjectType.
void THoVDialogTextObject::LoadTexts() {
  for (int i = 0; i < THoVObjectTypeCount; ++i) {
    // The map row is never filled, so it keeps its default values: empty texts, layout hovEditXY
    // and no parameters.
    if (i == hvoSetMap) continue;
    THoVObjectInfo& row = ObjectInfo[i];
    const CommandTexts& texts = kCommandTexts[i];
    // The keywords are plain ASCII literals, so Latin-1 conversion keeps them byte for byte.
    row.Command = QString::fromLatin1(CommandFixed[i].Command);
    row.Layout = CommandFixed[i].Layout;
    row.ParamCount = CommandFixed[i].ParamCount;
    // A null pointer in the text table gives an empty string here; e.g. the AI player row gets a
    // title but no description.
    row.Title = texts.Title ? *texts.Title : QString();
    row.Description = texts.Description ? *texts.Description : QString();
  }
  // The null row has no resource strings, so it is given fixed English after the loop and never
  // follows the language.
  ObjectInfo[hvoNull].Title = QStringLiteral("Null");
  ObjectInfo[hvoNull].Description = QStringLiteral("This is a null type. You shouldn't be seeing this!");

  // Each list is copied independently from its pointer table, so the order of these calls does not
  // matter.
  copyNames(BuildingNames, kBuildingNames);
  copyNames(AIAttackTargetNames, kAIAttackTargetNames);
  copyNames(AIAttackTypeNames, kAIAttackTypeNames);
  copyNames(AILineNames, kAILineNames);
  copyNames(AITroopTypeNames, kAITroopTypeNames);
  copyNames(TroopNames, kTroopNames);
  copyNames(GoalStatusNames, kGoalStatusNames);
  copyNames(GoalTypeNames, kGoalTypeNames);
  copyNames(AnimalNames, kAnimalNames);
  copyNames(AllyNames, kAllyNames);
  copyNames(WeaponNames, kWeaponNames);
  copyNames(WareNames, kWareNames);
  copyNames(UnitNames, kUnitNames);
  // Each colour row combines the translated name with the fixed palette index and remap of the
  // same row.
  for (int i = 0; i < THoVColorTypesCount; ++i) {
    ColorInfo[i].Name = *kColorNames[i];
    ColorInfo[i].PaletteIndex = ColorFixed[i].PaletteIndex;
    ColorInfo[i].Remap = QString::fromLatin1(ColorFixed[i].Remap);
  }
  copyNames(MissionTypeNames, kMissionTypeNames);
}

// E.g. game code 0 gives index 4, the sawmill, because BuildingCodes[4] is 0; an unknown code
// gives -1.
int BuildingCodeToType(int Code) { return lastIndexOf(BuildingCodes, Code); }
int AnimalCodeToType(int Code) { return lastIndexOf(AnimalCodes, Code); }
// WareCodes is the identity, so a code from 0 to 27 maps to itself and any other code gives -1.
int WareCodeToType(int Code) { return lastIndexOf(WareCodes, Code); }
// Goal codes skip values, e.g. code 3 gives index 1 and code 2 gives -1.
int GoalCodeToType(int Code) { return lastIndexOf(GoalCodes, Code); }
int WeaponCodeToType(int Code) { return lastIndexOf(WeaponCodes, Code); }
int TroopCodeToType(int Code) { return lastIndexOf(TroopCodes, Code); }
int AllyCodeToType(int Code) { return lastIndexOf(AllyCodes, Code); }
int AITroopCodeToType(int Code) { return lastIndexOf(AITroopCodes, Code); }

// The same number means different things for different object kinds. E.g. code 24 with hvoAnimals
// gives 0 (the wolf), but with hvoBuilding it gives 9, because BuildingCodes[9] is 24.
int GameCodeToType(int Code, THoVObjectType ObjectType) {
  switch (ObjectType) {
    case hvoUnit:
    case hvoUnitByStoreHouse:
      return lastIndexOf(UnitCodes, Code);
    case hvoAnimals:
      return lastIndexOf(AnimalCodes, Code);
    case hvoBuilding:
      return lastIndexOf(BuildingCodes, Code);
    // Every other object kind carries no game code of this sort, so it is treated as unknown.
    default:
      return -1;
  }
}

// The colour lookups read the fixed columns, which equal those of
// DialogText->ColorInfo once it is loaded and need no loaded language.
THoVColorTypes ColorIndexToColor(int PaletteIndex) {
  // Scans every row, so the last matching row wins; e.g. palette index 43 gives hvcOrangeRed
  // rather than hvcDarkRed, and an index found in no row gives hvcUnknown.
  THoVColorTypes result = hvcUnknown;
  for (int i = 0; i < THoVColorTypesCount; ++i) {
    if (ColorFixed[i].PaletteIndex == PaletteIndex) result = THoVColorTypes(i);
  }
  return result;
}

// Compares the whole remap text exactly, so extra or missing spaces find no row. E.g. "161 162 163
// 164 165 166 167 168" matches both rich dark green and olive green and gives hvcOliveGreen.
THoVColorTypes RemapToColor(const QString& Remap) {
  THoVColorTypes result = hvcUnknown;
  for (int i = 0; i < THoVColorTypesCount; ++i) {
    if (Remap == QLatin1String(ColorFixed[i].Remap)) result = THoVColorTypes(i);
  }
  return result;
}

// Teams 0 to 5 each have their own colour and teams 6 to 8 share black. Any other number, negative
// or above 8, falls back to red.
THoVColorTypes DefaultTeamColour(int Team) {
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

// Uses the colour enumeration value as a ColorFixed row index; e.g. team 1 gives hvcLightBlue,
// whose palette index is 36.
int DefaultTeamMapColour(int Team) { return ColorFixed[DefaultTeamColour(Team)].PaletteIndex; }

// E.g. team 0 gives the red row's remap, "24 25 26 27 28 29 30 31".
QString DefaultTeamRemap(int Team) { return QString::fromLatin1(ColorFixed[DefaultTeamColour(Team)].Remap); }

// Returns the current value of the resource string, so it follows the language applied last.
QString UnknownName() { return rsunknown; }

// Guards against a missing vocabulary object and against rows outside the table, so callers may
// pass any stored number.
QString ColourName(int Row) {
  if (!DialogText || Row < 0 || Row >= THoVColorTypesCount) return UnknownName();
  return DialogText->ColorInfo[std::size_t(Row)].Name;
}
