/*
 * Checks the vocabulary a dialog text object loads: the command table of every object kind, with
 * keyword, dialog layout, parameter count, English title and help text; the English name lists;
 * the colour table and the lookups from palette index or remap string back to a colour; default
 * team colours; the game code tables; and loading a language from a missing, broken, UTF-8 or
 * single-byte catalogue. Each test works inside a LanguageSandbox, which installs its own text
 * object and, when it ends, gives back DialogText, the English strings and the Latin-1 code page.
 * Catalogue reads are cached only while a reuse scope is alive.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/catalogue_fixture.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects_words.h"
#include "mission/ustrings.h"
#include "platform/catalogue.h"
#include "platform/codepage.h"

using fixture::LanguageSandbox;

namespace {

// Maps a list's name to its contents so the tables below can name lists as text; an unknown name
// fails the test and returns an empty list, which the callers' size check then stops on.
QStringList nameList(const THoVDialogTextObject& d, const std::string& list) {
  // A generic lambda that copies any container with begin and end into a string list.
  auto all = [](const auto& a) { return QStringList(a.begin(), a.end()); };
  if (list == "BuildingNames") return all(d.BuildingNames);
  if (list == "UnitNames") return all(d.UnitNames);
  if (list == "AnimalNames") return all(d.AnimalNames);
  if (list == "WareNames") return all(d.WareNames);
  if (list == "WeaponNames") return all(d.WeaponNames);
  if (list == "AllyNames") return all(d.AllyNames);
  if (list == "GoalTypeNames") return all(d.GoalTypeNames);
  if (list == "GoalStatusNames") return all(d.GoalStatusNames);
  if (list == "TroopNames") return all(d.TroopNames);
  if (list == "AITroopTypeNames") return all(d.AITroopTypeNames);
  if (list == "AILineNames") return all(d.AILineNames);
  if (list == "AIAttackTypeNames") return all(d.AIAttackTypeNames);
  if (list == "AIAttackTargetNames") return all(d.AIAttackTargetNames);
  if (list == "MissionTypeNames") return all(d.MissionTypeNames);
  ADD_FAILURE() << "no list " << list;
  return {};
}

// Every translatable text of the vocabulary, for comparing two loads.
QStringList allTexts(const THoVDialogTextObject& d) {
  // Titles and descriptions of every kind, then the fourteen lists, then the colour names, all in
  // a fixed order, so two loads compare equal only when every text matches in place.
  QStringList out;
  for (const auto& row : d.ObjectInfo) out << row.Title << row.Description;
  for (const char* list : {"BuildingNames", "UnitNames", "AnimalNames", "WareNames", "WeaponNames", "AllyNames",
                           "GoalTypeNames", "GoalStatusNames", "TroopNames", "AITroopTypeNames", "AILineNames",
                           "AIAttackTypeNames", "AIAttackTargetNames", "MissionTypeNames"}) {
    out << nameList(d, list);
  }
  for (const auto& c : d.ColorInfo) out << c.Name;
  return out;
}

}  // namespace

// Some kinds share a keyword: hvoUnit and hvoAnimals both use SET_UNIT, hvoGoal and hvoSendMessage
// ADD_GOAL, hvoClearUp and hvoClearAll CLEAR_UP, so the kind cannot be told from the keyword alone
// in those cases.
TEST(CommandTable, EveryRowHasItsKeywordLayoutParameterCountAndTitle) {
  const struct {
    THoVObjectType kind;
    const char* keyword;
    THoVDlgLayout layout;
    int params;
    const char* title;
  } rows[] = {
      // clang-format off
      {hvoNull, "NULL", hovEditNull, 0, "Null"},
      {hvoRoad, "SET_STREET", hovEditXY, 2, "Road"},
      {hvoWineField, "SET_WINEFIELD", hovEditXY, 2, "Wine Field"},
      {hvoPloughfield, "SET_FIELD", hovEditXY, 2, "Field"},
      {hvoCenterScreen, "CENTER_SCREEN", hovEditXY, 2, "Centre Screen"},
      {hvoBuilding, "SET_HOUSE", hovEditXYDropDown, 3, "Building"},
      {hvoUnit, "SET_UNIT", hovEditXYDropDown, 3, "Unit"},
      {hvoAnimals, "SET_UNIT", hovEditXYDropDown, 3, "Animal"},
      {hvoUnitByStoreHouse, "SET_UNIT_BY_STOCK", hovEditDropDown, 1, "Unit at Storehouse"},
      {hvoBlockHouse, "BLOCK_HOUSE", hovEditDropDown, 1, "Block Building"},
      {hvoAllowHouse, "RELEASE_HOUSE", hovEditDropDown, 1, "Pre-allow Building"},
      {hvoWare, "ADD_WARE", hovEditNumDropDown, 2, "Ware in Storehouse"},
      {hvoWeapon, "ADD_WEAPON", hovEditNumDropDown, 2, "Weapon in Barracks"},
      {hvoAlly, "SET_ALLIANCE", hovEditNumDropDown, 2, "Alliance"},
      {hvoBuildingDamage, "SET_HOUSE_DAMAGE", hovEditNum, 1, "Building Damage"},
      {hvoCurTeam, "SET_CURR_PLAYER", hovEditNum, 1, "Set Current Team"},
      {hvoEnableTeam, "ENABLE_PLAYER", hovEditNum, 1, "Enable Team"},
      {hvoMaxTeams, "SET_MAX_PLAYER", hovEditNum, 1, "Max Teams"},
      {hvoAIStartPosition, "SET_AI_START_POSITION", hovEditXY, 2, "AI Start Position"},
      {hvoGoal, "ADD_GOAL", hovEditNumDropDownDropDown, 4, "Goal"},
      {hvoLostGoal, "ADD_LOST_GOAL", hovEditNumDropDownDropDown, 4, "Lost Goal"},
      {hvoClearUp, "CLEAR_UP", hovEditXYNum, 3, "Reveal Map"},
      {hvoAITeam, "SET_AI_PLAYER", hovEditNoDlg, 0, "AI Team"},
      {hvoHumanTeam, "SET_HUMAN_PLAYER", hovEditNum, 1, "Human Team"},
      {hvoAIMaxRecruts, "SET_AI_CHARACTER RECRUTS", hovEditNum, 1, "AI Max Recruits"},
      {hvoAIRecrutTimer, "SET_AI_CHARACTER RECRUT_COUNT", hovEditNum, 1, "AI Recruit Timer"},
      {hvoAIMaxSerfs, "SET_AI_CHARACTER WORKER_FACTOR", hovEditNum, 1, "AI Max Serfs"},
      {hvoAIMaxLabours, "SET_AI_CHARACTER CONSTRUCTORS", hovEditNum, 1, "AI Max Labours"},
      {hvoAIMaxTroups, "SET_AI_CHARACTER MAX_SOLDIER", hovEditNum, 1, "AI Max Troops"},
      {hvoAITownDefence, "SET_AI_CHARACTER TOWN_DEFENSE", hovEditNum, 1, "AI Town Defence"},
      {hvoWareToSecond, "ADD_WARE_TO_SECOND", hovEditNumDropDown, 2, "Ware to Second Storehouse"},
      {hvoMoveTroups, "SEND_GROUP", hovEditXYDir, 3, "Move Troops"},
      {hvoTroups, "SET_GROUP", hovEditTroup, 6, "Troops"},
      {hvoTroupAttack, "ATTACK_POSITION", hovEditXY, 2, "Troop Attack"},
      {hvoSendMessage, "ADD_GOAL", hovEditXY, 4, "Display Message"},
      {hvoAINoBuild, "SET_AI_NO_BUILD", hovEditNoDlg, 0, "AI No Build"},
      {hvoAllFighting, "SET_TACTIC", hovEditNoDlg, 0, "All Fighting"},
      {hvoTroupFood, "SET_GROUP_FOOD", hovEditNoDlg, 0, "Set Group Condition to Full"},
      {hvoAllowAllBuildings, "RELEASE_ALL_HOUSES", hovEditNoDlg, 0, "Pre-allow All Buildings"},
      {hvoDefenceFormation, "SET_AI_CHARACTER TROUP_PARAM", hovEditXYDropDown, 4, "AI Defence Formation"},
      {hvoAIDefence, "SET_AI_DEFENSE", hovEditAIDefence, 6, "AI Defence"},
      {hvoSetStorehouse, "SET_STOCK", hovEditXY, 2, "Storehouse"},
      {hvoMiniMapColor, "SET_MAP_COLOR", hovEditDropDown, 1, "Mini Map Colour"},
      {hvoTeamColor, "SET_NEW_REMAP", hovEditDropDown, 8, "Team Colour"},
      {hvoWareToAll, "ADD_WARE_TO_ALL", hovEditNumDropDown, 2, "Ware to All Players Storehouse"},
      {hvoAIAttack, "", hovEditAIAttack, 4, "AI Attack"},
      {hvoSetMap, "", hovEditXY, 0, ""},
      {hvoMultiplayer, "SET_MULTIPLAYER", hovEditNull, 0, "Set Multiplayer"},
      {hvoClearAll, "CLEAR_UP", hovEditNum, 3, "Reveal All"},
      {hvoAIAggressiveness, "SET_AI_CHARACTER ATTACK_FACTOR", hovEditNum, 1, "AI Aggressiveness"},
      // clang-format on
  };
  // One row per kind, so a kind added to the enumeration without a row here fails at once.
  ASSERT_EQ(std::size(rows), size_t(THoVObjectTypeCount));
  LanguageSandbox sandbox;
  sandbox.text.LoadLanguage("en");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    // The table is indexed by kind, so the order of the rows above does not matter.
    const THoVObjectInfo& info = sandbox.text.ObjectInfo[r.kind];
    // Compared as standard strings so a failure prints the text.
    EXPECT_EQ(info.Command.toStdString(), r.keyword);
    EXPECT_EQ(info.Layout, r.layout);
    EXPECT_EQ(info.ParamCount, r.params);
    EXPECT_EQ(info.Title.toStdString(), r.title);
  }
}

TEST(CommandTable, HelpTextsComeFromTheirStringsAndEightRowsHaveNone) {
  LanguageSandbox sandbox;
  sandbox.text.LoadLanguage("en");
  const auto& info = sandbox.text.ObjectInfo;
  // The null kind's description is checked as a literal; the next three must match their named
  // strings exactly.
  EXPECT_EQ(info[hvoNull].Description, "This is a null type. You shouldn't be seeing this!");
  EXPECT_EQ(info[hvoCenterScreen].Description, rscenterscreendesc);
  EXPECT_EQ(info[hvoAIAggressiveness].Description, rsaggressivenessdesc);
  EXPECT_EQ(info[hvoTeamColor].Description, rscolordesc);
  // Only the start is checked, as the road help goes on past this sentence.
  EXPECT_TRUE(info[hvoRoad].Description.startsWith("Set the X and Y for where you want the square of road. "));
  // The eight kinds that must have an empty help text.
  for (THoVObjectType kind : {hvoAITeam, hvoAINoBuild, hvoAllFighting, hvoTroupFood, hvoAllowAllBuildings, hvoSetMap,
                              hvoMultiplayer, hvoClearAll}) {
    EXPECT_TRUE(info[kind].Description.isEmpty()) << kind;
  }
  // The help texts that refer to other programs name none.
  for (THoVObjectType kind : {hvoRoad, hvoWineField, hvoPloughfield, hvoSendMessage}) {
    // Each of these help texts ends with a full stop.
    EXPECT_TRUE(info[kind].Description.endsWith('.')) << kind;
  }
}

// Some names appear in more than one list: Fish is both an animal and a ware, and the eleven
// weapon names repeat wares 16 to 26.
TEST(NameLists, EveryEntryHasItsEnglishName) {
  const struct {
    const char* list;
    int index;
    const char* name;
  } rows[] = {
      // clang-format off
      {"BuildingNames", 0, "School House"},
      {"BuildingNames", 1, "Inn"},
      {"BuildingNames", 2, "Quarry"},
      {"BuildingNames", 3, "Woodcutter's"},
      {"BuildingNames", 4, "Sawmill"},
      {"BuildingNames", 5, "Farm"},
      {"BuildingNames", 6, "Mill"},
      {"BuildingNames", 7, "Bakery"},
      {"BuildingNames", 8, "Swine farm"},
      {"BuildingNames", 9, "Butcher's"},
      {"BuildingNames", 10, "Vineyard"},
      {"BuildingNames", 11, "Gold Mine"},
      {"BuildingNames", 12, "Coal Mine"},
      {"BuildingNames", 13, "Metallurgist's"},
      {"BuildingNames", 14, "Weapons Workshop"},
      {"BuildingNames", 15, "Tannery"},
      {"BuildingNames", 16, "Armory Workshop"},
      {"BuildingNames", 17, "Stables"},
      {"BuildingNames", 18, "Iron Mine"},
      {"BuildingNames", 19, "Iron Smithy"},
      {"BuildingNames", 20, "Weapon Smithy"},
      {"BuildingNames", 21, "Armor Smithy"},
      {"BuildingNames", 22, "Barracks"},
      {"BuildingNames", 23, "Storehouse"},
      {"BuildingNames", 24, "Watchtower"},
      {"BuildingNames", 25, "Fisherman's Hut"},
      {"BuildingNames", 26, "Town Hall"},
      {"BuildingNames", 27, "Vehicles Workshop"},
      {"UnitNames", 0, "Serf"},
      {"UnitNames", 1, "Labourer"},
      {"UnitNames", 2, "Stonemason"},
      {"UnitNames", 3, "Fisherman"},
      {"UnitNames", 4, "Woodcutter"},
      {"UnitNames", 5, "Carpenter"},
      {"UnitNames", 6, "Farmer"},
      {"UnitNames", 7, "Baker"},
      {"UnitNames", 8, "Animal Breeder"},
      {"UnitNames", 9, "Butcher"},
      {"UnitNames", 10, "Miner"},
      {"UnitNames", 11, "Metallurgist"},
      {"UnitNames", 12, "Blacksmith"},
      {"UnitNames", 13, "Recruit"},
      {"AnimalNames", 0, "Wolf"},
      {"AnimalNames", 1, "Crab"},
      {"AnimalNames", 2, "Fish"},
      {"AnimalNames", 3, "Sea Snake"},
      {"AnimalNames", 4, "Sea Star"},
      {"AnimalNames", 5, "Lily Flower"},
      {"AnimalNames", 6, "Lily Pad"},
      {"AnimalNames", 7, "Duck"},
      {"WareNames", 0, "Tree Trunks"},
      {"WareNames", 1, "Stone"},
      {"WareNames", 2, "Timber"},
      {"WareNames", 3, "Iron Ore"},
      {"WareNames", 4, "Gold Ore"},
      {"WareNames", 5, "Coal"},
      {"WareNames", 6, "Iron"},
      {"WareNames", 7, "Gold"},
      {"WareNames", 8, "Wine"},
      {"WareNames", 9, "Corn"},
      {"WareNames", 10, "Loaves"},
      {"WareNames", 11, "Flour"},
      {"WareNames", 12, "Leather"},
      {"WareNames", 13, "Sausages"},
      {"WareNames", 14, "Pigs"},
      {"WareNames", 15, "Skins"},
      {"WareNames", 16, "Wooden Shields"},
      {"WareNames", 17, "Long Shield"},
      {"WareNames", 18, "Leather Armor"},
      {"WareNames", 19, "Iron Armament"},
      {"WareNames", 20, "Handaxe"},
      {"WareNames", 21, "Longsword"},
      {"WareNames", 22, "Lance"},
      {"WareNames", 23, "Pike"},
      {"WareNames", 24, "Longbow"},
      {"WareNames", 25, "Crossbow"},
      {"WareNames", 26, "Horses"},
      {"WareNames", 27, "Fish"},
      {"WeaponNames", 0, "Wooden Shields"},
      {"WeaponNames", 1, "Long Shield"},
      {"WeaponNames", 2, "Leather Armor"},
      {"WeaponNames", 3, "Iron Armament"},
      {"WeaponNames", 4, "Handaxe"},
      {"WeaponNames", 5, "Longsword"},
      {"WeaponNames", 6, "Lance"},
      {"WeaponNames", 7, "Pike"},
      {"WeaponNames", 8, "Longbow"},
      {"WeaponNames", 9, "Crossbow"},
      {"WeaponNames", 10, "Horses"},
      {"AllyNames", 0, "Enemies"},
      {"AllyNames", 1, "Allied"},
      {"GoalTypeNames", 0, "build tutorial"},
      {"GoalTypeNames", 1, "important buildings"},
      {"GoalTypeNames", 2, "all troops"},
      {"GoalTypeNames", 3, "military buildings and troops"},
      {"GoalTypeNames", 4, "serfs and schools"},
      {"GoalTypeNames", 5, "economic buildings"},
      {"GoalStatusNames", 0, "Retain"},
      {"GoalStatusNames", 1, "Destroy"},
      {"TroopNames", 0, "Militia"},
      {"TroopNames", 1, "Axe Fighter"},
      {"TroopNames", 2, "Sword Fighter"},
      {"TroopNames", 3, "Bowman"},
      {"TroopNames", 4, "Crossbowman"},
      {"TroopNames", 5, "Lance Carrier"},
      {"TroopNames", 6, "Pikeman"},
      {"TroopNames", 7, "Scout"},
      {"TroopNames", 8, "Knight"},
      {"TroopNames", 9, "Barbarian"},
      {"TroopNames", 10, "Rebel"},
      {"TroopNames", 11, "Rogue"},
      {"TroopNames", 12, "Warrior"},
      {"TroopNames", 13, "Vagabond"},
      {"TroopNames", 14, "Catapult"},
      {"TroopNames", 15, "Ballista"},
      {"AITroopTypeNames", 0, "Melee"},
      {"AITroopTypeNames", 1, "Anti-horse"},
      {"AITroopTypeNames", 2, "Ranged"},
      {"AITroopTypeNames", 3, "Mounted"},
      {"AILineNames", 0, "Front Line"},
      {"AILineNames", 1, "Back Line"},
      {"AIAttackTypeNames", 0, "Repeating"},
      {"AIAttackTypeNames", 1, "Once Off"},
      {"AIAttackTypeNames", 2, "Repeating Combo"},
      {"AIAttackTargetNames", 0, "Closest Unit"},
      {"AIAttackTargetNames", 1, "Closest Building From Army"},
      {"AIAttackTargetNames", 2, "Closest Building From Start Position"},
      {"AIAttackTargetNames", 3, "Custom X Y"},
      {"MissionTypeNames", 0, "Normal"},
      {"MissionTypeNames", 1, "All Fighting"},
      {"MissionTypeNames", 2, "Multiplayer"},
      {"MissionTypeNames", 3, "Multiplayer All Fighting"},
      // clang-format on
  };
  LanguageSandbox sandbox;
  sandbox.text.LoadLanguage("en");
  for (const auto& r : rows) {
    const QStringList names = nameList(sandbox.text, r.list);
    // Stops before indexing past the end of a list shorter than the table expects.
    ASSERT_LT(r.index, names.size()) << r.list;
    EXPECT_EQ(names[r.index].toStdString(), r.name) << r.list << " " << r.index;
  }
}

TEST(ColourTable, EveryRowHasItsNamePaletteIndexAndRemap) {
  const struct {
    THoVColorTypes colour;
    const char* name;
    int palette;
    const char* remap;
  } rows[] = {
      // clang-format off
      {hvcPink, "Pink", 19, "18 19 19 20 20 21 21 22"},
      {hvcRed, "Red", 229, "24 25 26 27 28 29 30 31"},
      {hvcRedOrange, "Red Orange", 198, "194 195 196 197 198 199 201 201"},
      {hvcDarkOrangeRed, "Dark Orange Red", 114, "42 42 43 43 44 44 45 46"},
      {hvcRichRed, "Rich Red", 26, "24 24 25 25 26 26 27 27"},
      {hvcBloodRed, "Blood Red", 24, "40 40 40 24 24 41 41 25"},
      {hvcDarkRed, "Dark Red", 43, "40 41 42 43 44 45 46 47"},
      {hvcMoroon, "Maroon", 196, "192 193 194 195 196 197 198 199"},
      {hvcOrangeRed, "Orange Red", 43, "41 42 43 44 45 46 46 47"},
      {hvcLightOrange, "Light Orange", 44, "42 43 44 45 46 45 46 47"},
      {hvcLightOrangeBrown, "Light Orange Brown", 134, "130 131 132 133 134 135 136 137"},
      {hvcLighterOrangeBrown, "Lighter Orange Brown", 133, "129 130 131 132 133 134 135 136"},
      {hvcBrightOrangeBrown, "Bright Orange Brown", 136, "132 133 134 135 136 137 138 139"},
      {hvcOrange, "Orange", 113, "113 114 115 116 117 118 118 119"},
      {hvcRichOrange, "Rich Orange", 200, "196 197 198 199 200 201 202 203"},
      {hvcDeepOrange, "Deep Orange", 116, "112 113 114 115 116 117 118 119"},
      {hvcHarshYellow, "Harsh Yellow", 76, "72 73 74 75 76 77 78 79"},
      {hvcBlindingYellow, "Blinding Yellow", 73, "69 70 71 72 73 74 75 76"},
      {hvcBrightYellow, "Bright Yellow", 74, "70 71 72 73 74 75 76 77"},
      {hvcWhiteYellow, "White Yellow", 204, "200 201 202 203 204 205 206 207"},
      {hvcYellow, "Yellow", 233, "96 97 98 99 100 101 102 103"},
      {hvcLemonYellow, "Lemon Yellow", 98, "96 96 97 97 98 98 99 99"},
      {hvcYellowOrange, "Yellow Orange", 202, "198 199 200 201 202 203 204 205"},
      {hvcRichYellow, "Rich Yellow", 186, "182 183 184 185 186 187 188 189"},
      {hvcDeepYellow, "Deep Yellow", 185, "181 182 183 184 185 186 187 188"},
      {hvcDarkYellow, "Dark Yellow", 52, "48 49 50 51 52 53 54 55"},
      {hvcSkyBlue, "Sky Blue", 38, "35 35 36 36 37 37 38 39"},
      {hvcLightBlue, "Light Blue", 36, "32 33 34 35 36 37 38 39"},
      {hvcBlue, "Blue", 34, "32 32 33 33 34 34 35 35"},
      {hvcRichBlue, "Rich Blue", 124, "120 121 122 123 124 125 126 127"},
      {hvcPulsingAquaBlue, "Pulsing Aqua Blue", 244, "241 242 243 244 245 246 245 246"},
      {hvcDarkBlue, "Dark Blue", 10, "6 7 8 9 10 11 12 13"},
      {hvcMidnightBlue, "Midnight Blue", 81, "80 80 80 81 81 82 82 83"},
      {hvcPaleViolet, "Pale Violet", 12, "8 9 10 11 12 13 14 15"},
      {hvcViolet, "Violet", 11, "7 8 9 10 11 12 13 14"},
      {hvcPurple, "Purple", 20, "16 17 18 19 20 21 22 23"},
      {hvcRichPurple, "Rich Purple", 18, "16 16 17 17 18 18 19 19"},
      {hvcLimeGreen, "Lime Green", 106, "104 104 105 105 106 106 107 107"},
      {hvcSoftLimeGreen, "Soft Lime Green", 108, "104 105 106 107 108 109 110 111"},
      {hvcBlindingGreen, "Blinding Green", 71, "67 68 69 70 71 72 73 74"},
      {hvcBrightGreen, "Bright Green", 70, "66 67 68 69 70 71 72 73"},
      {hvcPaleSoftGreen, "Pale Soft Green", 67, "63 64 65 66 67 68 69 70"},
      {hvcSoftGreen, "Soft Green", 65, "61 62 63 64 65 66 67 68"},
      {hvcLightGreen, "Light Green", 68, "64 65 66 67 68 69 70 71"},
      {hvcForestGreen, "Forest Green", 105, "104 104 105 105 106 106 107 109"},
      {hvcCombatGreen, "Combat Green", 62, "60 60 61 61 62 62 63 64"},
      {hvcRichDarkGreen, "Rich Dark Green", 165, "161 162 163 164 165 166 167 168"},
      {hvcDarkGreen, "Dark Green", 61, "57 58 59 60 61 62 63 64"},
      {hvcVeryDarkGreen, "Very Dark Green", 60, "56 57 58 59 60 61 62 63"},
      {hvcVeryPaleOliveGreen, "Very Pale Olive Green", 171, "165 166 167 169 171 173 174 175"},
      {hvcPaleOliveGreen, "Pale Olive Green", 64, "60 61 62 63 64 65 66 67"},
      {hvcYellowOliveGreen, "Yellow Olive Green", 172, "167 168 169 170 171 172 173 174"},
      {hvcSoftOliveGreen, "Soft Olive Green", 169, "165 166 167 168 169 170 171 172"},
      {hvcOliveGreen, "Olive Green", 165, "161 162 163 164 165 166 167 168"},
      {hvcDeepOliveGreen, "Deep Olive Green", 167, "163 164 165 166 167 168 169 170"},
      {hvcDarkOliveGreen, "Dark Olive Green", 63, "59 60 61 62 63 64 65 66"},
      {hvcOrangeBrown, "Orange Brown", 181, "177 178 179 180 181 182 183 184"},
      {hvcRichOrangeBrown, "Rich Orange Brown", 183, "179 180 181 182 183 184 185 186"},
      {hvcRichBrown, "Rich Brown", 180, "176 177 178 179 180 181 182 183"},
      {hvcDarkGreyBrown, "Dark Grey Brown", 212, "208 209 210 211 212 213 214 215"},
      {hvcGreyBrown, "Grey Brown", 213, "209 210 211 212 213 214 215 216"},
      {hvcOffWhite, "Off White", 139, "135 136 137 138 139 140 141 142"},
      {hvcCream, "Cream", 137, "133 134 135 136 137 138 139 140"},
      {hvcBrightWhite, "Bright White", 140, "136 137 138 139 140 141 142 143"},
      {hvcWhite, "White", 220, "216 217 218 219 220 221 222 223"},
      {hvcSnowWhite, "Snow White", 219, "215 216 217 218 219 220 221 222"},
      {hvcVeryPaleGrey, "Very Pale Grey", 218, "214 215 216 217 218 219 220 221"},
      {hvcPaleGrey, "Pale Grey", 217, "213 214 215 216 217 218 219 220"},
      {hvcSoftGrey, "Soft Grey", 211, "209 209 210 210 211 211 212 212"},
      {hvcGrey, "Grey", 216, "212 213 214 215 216 218 220 222"},
      {hvcDeepGrey, "Deep Grey", 215, "211 212 213 214 215 216 217 218"},
      {hvcDarkGrey, "Dark Grey", 214, "210 211 212 213 214 215 216 217"},
      {hvcBlack, "Black", 3, "3 3 3 3 3 3 3 5"},
      {hvcUnknown, "Custom", 0, ""},
      // clang-format on
  };
  // One row per colour, ending with the unknown colour named Custom.
  ASSERT_EQ(std::size(rows), size_t(THoVColorTypesCount));
  LanguageSandbox sandbox;
  sandbox.text.LoadLanguage("en");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.colour);
    // The colour table is indexed by colour.
    const THoVColorInfo& c = sandbox.text.ColorInfo[r.colour];
    EXPECT_EQ(c.Name.toStdString(), r.name);
    EXPECT_EQ(c.PaletteIndex, r.palette);
    EXPECT_EQ(c.Remap.toStdString(), r.remap);
  }
}

// Palette 43 belongs to both hvcDarkRed and hvcOrangeRed and 165 to both hvcRichDarkGreen and
// hvcOliveGreen; the later row wins. Values in no row give hvcUnknown.
TEST(ColourLookups, LaterRowsWinAndUnknownValuesGiveCustom) {
  const struct {
    int palette;
    THoVColorTypes expected;
  } byIndex[] = {{43, hvcOrangeRed}, {165, hvcOliveGreen}, {0, hvcUnknown}, {300, hvcUnknown},
                 {-1, hvcUnknown},   {229, hvcRed},        {3, hvcBlack}};
  for (const auto& c : byIndex) EXPECT_EQ(ColorIndexToColor(c.palette), c.expected) << c.palette;

  const struct {
    const char* remap;
    THoVColorTypes expected;
  } byRemap[] = {
      {"161 162 163 164 165 166 167 168", hvcOliveGreen},
      {"", hvcUnknown},
      {"161 162 163 164 165 166 167  168", hvcUnknown},
      {"161 162 163 164 165 166 167 168 ", hvcUnknown},
      {"161 162 163 164 165 166 167", hvcUnknown},
      {"3 3 3 3 3 3 3 5", hvcBlack},
      {"18 19 19 20 20 21 21 22", hvcPink},
  };
  // Remaps match only as whole strings: a doubled space, a trailing space or a missing last number
  // each give hvcUnknown, and the remap hvcRichDarkGreen shares with hvcOliveGreen gives the later
  // row.
  for (const auto& c : byRemap) EXPECT_EQ(RemapToColor(c.remap), c.expected) << c.remap;
}

TEST(ColourLookups, AgreeWithTheLoadedColourTable) {
  LanguageSandbox sandbox;
  sandbox.text.LoadLanguage("en");
  for (int i = 0; i < THoVColorTypesCount; ++i) {
    const THoVColorInfo& c = sandbox.text.ColorInfo[i];
    // Only rows 6 and 46 are shadowed by a later row with the same value.
    const int expectedIndex = (i == hvcDarkRed) ? hvcOrangeRed : (i == hvcRichDarkGreen) ? hvcOliveGreen : i;
    EXPECT_EQ(ColorIndexToColor(c.PaletteIndex), expectedIndex) << i;
    // Only the remap shared by hvcRichDarkGreen and hvcOliveGreen resolves to a different row.
    const int expectedRemap = (i == hvcRichDarkGreen) ? hvcOliveGreen : i;
    EXPECT_EQ(RemapToColor(c.Remap), expectedRemap) << i;
  }
}

// Teams 0 to 5 have a colour each, 6 to 8 are black, and 9 or -1 fall back to red.
TEST(DefaultTeamColours, EachTeamHasItsRowAndOthersAreRed) {
  const struct {
    int team;
    THoVColorTypes colour;
    int palette;
    const char* remap;
  } teams[] = {
      {0, hvcRed, 229, "24 25 26 27 28 29 30 31"},
      {1, hvcLightBlue, 36, "32 33 34 35 36 37 38 39"},
      {2, hvcLimeGreen, 106, "104 104 105 105 106 106 107 107"},
      {3, hvcPurple, 20, "16 17 18 19 20 21 22 23"},
      {4, hvcYellow, 233, "96 97 98 99 100 101 102 103"},
      {5, hvcGreyBrown, 213, "209 210 211 212 213 214 215 216"},
      {6, hvcBlack, 3, "3 3 3 3 3 3 3 5"},
      {7, hvcBlack, 3, "3 3 3 3 3 3 3 5"},
      {8, hvcBlack, 3, "3 3 3 3 3 3 3 5"},
      {9, hvcRed, 229, "24 25 26 27 28 29 30 31"},
      {-1, hvcRed, 229, "24 25 26 27 28 29 30 31"},
  };
  for (const auto& t : teams) {
    SCOPED_TRACE(t.team);
    EXPECT_EQ(DefaultTeamColour(t.team), t.colour);
    EXPECT_EQ(DefaultTeamMapColour(t.team), t.palette);
    EXPECT_EQ(DefaultTeamRemap(t.team).toStdString(), t.remap);
    // The team builder converts back; the same row must come out.
    EXPECT_EQ(ColorIndexToColor(DefaultTeamMapColour(t.team)), t.colour);
    EXPECT_EQ(RemapToColor(DefaultTeamRemap(t.team)), t.colour);
  }
}

TEST(GameCodes, EveryCodeMapsBackToItsIndexAndUnknownCodesGiveMinusOne) {
  // A copy of one code table with its lookup, so all tables run through one loop.
  struct Table {
    const char* name;
    std::vector<int> codes;
    int (*lookup)(int);
  };
  // Copies a fixed-size code table into a vector.
  auto vec = [](const auto& a) { return std::vector<int>(a.begin(), a.end()); };
  // The lambdas capture nothing, so they convert to the plain function pointer the table holds.
  const Table tables[] = {
      {"BuildingCodes", vec(BuildingCodes), BuildingCodeToType},
      {"AnimalCodes", vec(AnimalCodes), AnimalCodeToType},
      {"WareCodes", vec(WareCodes), WareCodeToType},
      {"GoalCodes", vec(GoalCodes), GoalCodeToType},
      {"WeaponCodes", vec(WeaponCodes), WeaponCodeToType},
      {"TroopCodes", vec(TroopCodes), TroopCodeToType},
      {"AllyCodes", vec(AllyCodes), AllyCodeToType},
      {"AITroopCodes", vec(AITroopCodes), AITroopCodeToType},
      {"UnitCodes", vec(UnitCodes), [](int c) { return GameCodeToType(c, hvoUnit); }},
      {"UnitCodes by storehouse", vec(UnitCodes), [](int c) { return GameCodeToType(c, hvoUnitByStoreHouse); }},
      {"AnimalCodes by kind", vec(AnimalCodes), [](int c) { return GameCodeToType(c, hvoAnimals); }},
      {"BuildingCodes by kind", vec(BuildingCodes), [](int c) { return GameCodeToType(c, hvoBuilding); }},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    // A code's position in its table is the index its lookup must return.
    for (size_t i = 0; i < t.codes.size(); ++i) EXPECT_EQ(t.lookup(t.codes[i]), int(i)) << "code " << t.codes[i];
    // Every value from -2 to 40 that is not a code must give -1.
    for (int unknown = -2; unknown <= 40; ++unknown) {
      if (std::find(t.codes.begin(), t.codes.end(), unknown) == t.codes.end()) {
        EXPECT_EQ(t.lookup(unknown), -1) << "code " << unknown;
      }
    }
    // The extremes of int give -1 as well.
    EXPECT_EQ(t.lookup(INT_MAX), -1);
    EXPECT_EQ(t.lookup(INT_MIN), -1);
  }
  // Kinds without a code table of their own are unknown.
  for (THoVObjectType kind : {hvoNull, hvoTroups, hvoWare, hvoGoal, hvoSetMap, THoVObjectType(50)}) {
    // Only unit, storehouse unit, animal and building kinds have a table; other kinds, and a cast
    // value 50, give -1 whatever the code.
    EXPECT_EQ(GameCodeToType(0, kind), -1) << kind;
  }
}

TEST(GameCodes, CodesWithoutLookupEqualTheirIndexes) {
  // These five tables hold 0, 1, 2 and so on, so a code is its own index.
  const std::vector<std::vector<int>> identity = {
      {AllyCodes.begin(), AllyCodes.end()},
      {AITroopCodes.begin(), AITroopCodes.end()},
      {AILineCodes.begin(), AILineCodes.end()},
      {AIAttackTypeCodes.begin(), AIAttackTypeCodes.end()},
      {AIAttackTargetCodes.begin(), AIAttackTargetCodes.end()},
  };
  for (const auto& codes : identity) {
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], int(i));
  }
}

TEST(LoadLanguage, MissingCatalogueLeavesEveryTitleNameAndColourNameEnglish) {
  LanguageSandbox english;
  english.text.LoadLanguage("en");
  // Every English text, to compare against a load that finds nothing to translate.
  const QStringList expected = allTexts(english.text);

  LanguageSandbox missing;
  // A string left changed before the load, which the load must reset to English.
  rsfish = "left over from an earlier language";
  missing.text.LoadLanguage("zz");
  EXPECT_EQ(allTexts(missing.text), expected);
  EXPECT_EQ(missing.text.AnimalNames[hvaFish], "Fish");
  // A missing catalogue leaves the Latin-1 code page.
  EXPECT_EQ(codepage::name(), "ISO-8859-1");
}

TEST(LoadLanguage, BrokenCataloguesLeaveEnglishAndLoadTheVocabulary) {
  // A well-formed one-entry catalogue, cut down below into broken files.
  const QByteArray valid = fixture::buildMo({{"Fish", "Fisch"}}, false);
  const struct {
    const char* what;
    QByteArray bytes;
  } files[] = {
      {"empty", QByteArray()},
      {"truncated header", valid.left(20)},
      {"truncated strings", valid.left(valid.size() - 8)},
      {"garbage", QByteArray(4096, '\xA5')},
      {"magic then garbage", valid.left(4) + QByteArray(200, '\xFF')},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    LanguageSandbox sandbox;
    ASSERT_TRUE(sandbox.writeMo("xx", f.bytes));
    sandbox.text.LoadLanguage("xx");
    // The translation is dropped, and the untranslated fields, such as titles and palette indexes,
    // still load.
    EXPECT_EQ(sandbox.text.AnimalNames[hvaFish], "Fish");
    EXPECT_EQ(sandbox.text.ObjectInfo[hvoRoad].Title, "Road");
    EXPECT_EQ(sandbox.text.ColorInfo[hvcRed].PaletteIndex, 229);
  }
}

TEST(LoadLanguage, SharedNamesAreTranslatedInEveryListAndKeywordsStay) {
  // Compiling a catalogue from text needs the msgfmt tool; without it the test is skipped.
  if (fixture::msgfmtPath().isEmpty()) GTEST_SKIP() << "msgfmt not available";
  LanguageSandbox sandbox;
  // The catalogue translates a title, a colour name, names that appear in several lists, a keyword
  // and the null title, to show what is translated and what stays.
  const QByteArray po = fixture::poHeader("UTF-8") + fixture::poEntry("Fish", "Fisch") +
                        fixture::poEntry("Storehouse", "Lagerhaus") +
                        fixture::poEntry("All Fighting", "Alle k\xC3\xA4mpfen") +
                        fixture::poEntry("SET_HOUSE", "SETZE_HAUS") + fixture::poEntry("Red", "Rot") +
                        fixture::poEntry("Null", "Nichts");
  ASSERT_TRUE(fixture::compilePo(po, sandbox.moPath("xx")));
  sandbox.text.LoadLanguage("xx");
  const THoVDialogTextObject& d = sandbox.text;

  // Each shared name changes in every list and title that holds it.
  EXPECT_EQ(d.AnimalNames[hvaFish], "Fisch");
  EXPECT_EQ(d.WareNames[hvwFish], "Fisch");
  EXPECT_EQ(d.ObjectInfo[hvoSetStorehouse].Title, "Lagerhaus");
  EXPECT_EQ(d.BuildingNames[hvbStorehouse], "Lagerhaus");
  EXPECT_EQ(d.ObjectInfo[hvoAllFighting].Title, QString::fromUtf8("Alle k\xC3\xA4mpfen"));
  EXPECT_EQ(d.MissionTypeNames[hovmAllFighting], QString::fromUtf8("Alle k\xC3\xA4mpfen"));
  EXPECT_EQ(d.ColorInfo[hvcRed].Name, "Rot");
  // Wolf has no entry, so it keeps its English name.
  EXPECT_EQ(d.AnimalNames[hvaWolf], "Wolf");
  // Fixed texts stay, whatever the catalogue holds.
  EXPECT_EQ(d.ObjectInfo[hvoBuilding].Command, "SET_HOUSE");
  EXPECT_EQ(d.ObjectInfo[hvoNull].Title, "Null");
  // Command lookup still finds the building kind by its untranslated keyword.
  EXPECT_EQ(CommandToObjectType("!SET_HOUSE"), hvoBuilding);
  EXPECT_EQ(d.ColorInfo[hvcRed].Remap, "24 25 26 27 28 29 30 31");
  // A UTF-8 catalogue is no 8-bit code page.
  EXPECT_EQ(codepage::name(), "ISO-8859-1");

  // A later language starts again from English.
  sandbox.text.LoadLanguage("zz");
  // d refers to the sandbox's object, so it shows the reload; a missing language resets the
  // earlier translations.
  EXPECT_EQ(d.AnimalNames[hvaFish], "Fish");
  EXPECT_EQ(d.BuildingNames[hvbStorehouse], "Storehouse");
}

TEST(LoadLanguage, SingleByteCatalogueSetsTheCodePageAndItsNamesTurnBackIntoTheSameBytes) {
  if (fixture::msgfmtPath().isEmpty()) GTEST_SKIP() << "msgfmt not available";
  LanguageSandbox sandbox;
  // "Рыба" and "Склад" in windows-1251.
  const QByteArray fish = "\xD0\xFB\xE1\xE0";
  // The bytes are encoded in the code page the header names, not UTF-8.
  const QByteArray storehouse = "\xD1\xEA\xEB\xE0\xE4";
  const QByteArray po = fixture::poHeader("windows-1251") + fixture::poEntry("Fish", fish) +
                        fixture::poEntry("Storehouse", storehouse);
  // Compiled under the name of the language it is loaded as.
  ASSERT_TRUE(fixture::compilePo(po, sandbox.moPath("ru")));
  sandbox.text.LoadLanguage("ru");

  // Names are decoded from the catalogue's code page into ordinary text.
  EXPECT_EQ(sandbox.text.AnimalNames[hvaFish], QString::fromUtf8("Рыба"));
  EXPECT_EQ(sandbox.text.WareNames[hvwFish], QString::fromUtf8("Рыба"));
  EXPECT_EQ(sandbox.text.BuildingNames[hvbStorehouse], QString::fromUtf8("Склад"));
  // Lower-cased because the charset name may come back in another case.
  EXPECT_EQ(codepage::name().toLower(), "windows-1251");
  // Encoding a loaded name with the current code page gives back the catalogue's exact bytes, and
  // decoding those bytes gives the name.
  EXPECT_EQ(codepage::toBytes(sandbox.text.AnimalNames[hvaFish]), fish);
  EXPECT_EQ(codepage::toBytes(sandbox.text.BuildingNames[hvbStorehouse]), storehouse);
  EXPECT_EQ(codepage::toText(fish), QString::fromUtf8("Рыба"));
}

TEST(LoadLanguage, SandboxPutsEnglishLatin1AndDialogTextBack) {
  // The global text object before the sandbox, to compare after it ends.
  THoVDialogTextObject* before = DialogText;
  {
    LanguageSandbox sandbox;
    // While the sandbox lives the global points at its own object.
    EXPECT_EQ(DialogText, &sandbox.text);
    ASSERT_TRUE(sandbox.writeMo("xx", fixture::buildMo({{"Fish", "Fisch"}}, false)));
    sandbox.text.LoadLanguage("xx");
    // Loading changes the global English strings themselves, not only the lists.
    EXPECT_EQ(rsfish, "Fisch");
  }
  // The sandbox's end restores the global, the English string and the Latin-1 code page.
  EXPECT_EQ(DialogText, before);
  EXPECT_EQ(rsfish, "Fish");
  EXPECT_EQ(codepage::name(), "ISO-8859-1");
}

// While a reuse is alive each language's catalogue is read once, a missing
// one included, whatever happens to the file meanwhile; without one, or
// once the outermost has gone, every read reads the file as it stands.
TEST(LoadLanguage, ACatalogueIsReadOnceWhileAReuseIsAlive) {
  LanguageSandbox sandbox;
  // Reads the catalogue for a language afresh on each call and returns "(none)" when the read
  // fails.
  const auto fishIn = [](const QString& code) {
    Catalogue catalogue;
    QString fish = QStringLiteral("(none)");
    if (ReadLanguageCatalogue(code, catalogue)) catalogue.translate("Fish", &fish);
    return fish;
  };
  // Written before the outer reuse begins, so its first read inside sees this version.
  ASSERT_TRUE(sandbox.writeMo("xx", fixture::buildMo({{"Fish", "Fisch"}}, false)));
  {
    const LanguageCatalogueReuse outer;
    // The first read under the reuse caches the file, and the missing catalogue is cached as
    // missing.
    EXPECT_EQ(fishIn("xx"), "Fisch");
    EXPECT_EQ(fishIn("yy"), "(none)");
    // Both files change on disk while the outer reuse is alive.
    ASSERT_TRUE(sandbox.writeMo("xx", fixture::buildMo({{"Fish", "Vis"}}, false)));
    ASSERT_TRUE(sandbox.writeMo("yy", fixture::buildMo({{"Fish", "Riba"}}, false)));
    {
      const LanguageCatalogueReuse inner;
      // A nested reuse serves the outer one's cached catalogue rather than rereading.
      EXPECT_EQ(fishIn("xx"), "Fisch");
    }
    // The inner reuse's end does not drop the cache while the outer still lives, so yy stays
    // missing though now on disk.
    EXPECT_EQ(fishIn("xx"), "Fisch");
    EXPECT_EQ(fishIn("yy"), "(none)");
    // Loading a language goes through the same cache.
    sandbox.text.LoadLanguage("xx");
    EXPECT_EQ(sandbox.text.AnimalNames[hvaFish], "Fisch");
  }
  // Once the outermost reuse has gone, each read sees the files as they now stand.
  EXPECT_EQ(fishIn("xx"), "Vis");
  EXPECT_EQ(fishIn("yy"), "Riba");
  sandbox.text.LoadLanguage("xx");
  EXPECT_EQ(sandbox.text.AnimalNames[hvaFish], "Vis");
}
