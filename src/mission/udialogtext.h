#pragma once
// The mission vocabulary: the command table, the translated name lists, the
// colour table and the game's numeric codes. Mission objects hold
// enumeration indexes; scripts hold game codes; the tables here convert.
//
// Keywords, layouts, parameter counts, palette indexes, remaps and codes are
// fixed. Titles, help texts and names come from the resource strings, so
// they follow the language whose catalogue was applied last.

#include <QString>
#include <array>

#include "mission/hovtypes.h"

struct THoVObjectInfo {
  QString Title;
  QString Command;  // keyword without "!"; two words for the AI character commands
  THoVDlgLayout Layout = hovEditXY;
  QString Description;
  int ParamCount = 0;
};

struct THoVColorInfo {
  QString Name;
  int PaletteIndex = 0;  // the minimap colour ("!SET_MAP_COLOR")
  QString Remap;         // eight palette numbers ("!SET_NEW_REMAP")
};

class THoVDialogTextObject {
 public:
  std::array<THoVObjectInfo, THoVObjectTypeCount> ObjectInfo;
  std::array<QString, THoVBuildingTypesCount> BuildingNames;
  std::array<QString, THoVAIAttackTargetTypesCount> AIAttackTargetNames;
  std::array<QString, THoVAIAttackTypesCount> AIAttackTypeNames;
  std::array<QString, THoVAILineTypesCount> AILineNames;
  std::array<QString, THoVAITroupTypesCount> AITroopTypeNames;
  std::array<QString, THoVTroupTypesCount> TroopNames;
  std::array<QString, THoVGoalStatusTypesCount> GoalStatusNames;
  std::array<QString, THoVGoalTypesCount> GoalTypeNames;
  std::array<QString, THoVAnimalTypesCount> AnimalNames;
  std::array<QString, THoVAllyTypesCount> AllyNames;
  std::array<QString, THoVWeaponTypesCount> WeaponNames;
  std::array<QString, THoVWareTypesCount> WareNames;
  std::array<QString, THoVUnitsTypesCount> UnitNames;
  std::array<THoVColorInfo, THoVColorTypesCount> ColorInfo;
  std::array<QString, THoVMissionTypesCount> MissionTypeNames;

  // Puts every resource string back to English, applies the catalogue
  // "lang\hovedit." + LangCode + ".mo" of the current folder (a missing or
  // broken one leaves English) and fills this object.
  void LoadLanguage(const QString& LangCode);
  // Copies the resource strings as they stand, and the fixed values, into
  // this object.
  void LoadTexts();
};

// Created at start-up and living until the process ends.
extern THoVDialogTextObject* DialogText;

// The file-system path of the catalogue "lang\hovedit." + LangCode + ".mo"
// of the current folder.
QString CataloguePath(const QString& LangCode);

class Catalogue;
// Reads the catalogue of LangCode into `catalogue`; false (and an empty
// catalogue) when it is missing, unreadable or not a catalogue.
bool ReadLanguageCatalogue(const QString& LangCode, Catalogue& catalogue);

// While one is alive, each language's catalogue is found and read once and
// then given to every reader: start-up applies one catalogue to every window
// and to the vocabulary, and finding it may mean listing the current folder
// (a folder named in another case). Nests; the outermost one keeps them.
class LanguageCatalogueReuse {
 public:
  LanguageCatalogueReuse();
  ~LanguageCatalogueReuse();
  LanguageCatalogueReuse(const LanguageCatalogueReuse&) = delete;
  LanguageCatalogueReuse& operator=(const LanguageCatalogueReuse&) = delete;
};

// The name at Index of one of DialogText's name lists, e.g.
// ListName(&THoVDialogTextObject::BuildingNames, i): "Unknown" for an index
// outside the list (a number kept as read from a script) or before the
// vocabulary is loaded.
QString UnknownName();
template <std::size_t N>
QString ListName(std::array<QString, N> THoVDialogTextObject::*List, int Index) {
  if (!DialogText || Index < 0 || Index >= int(N)) return UnknownName();
  return (DialogText->*List)[std::size_t(Index)];
}
// The name of a colour table row, "Unknown" outside the table.
QString ColourName(int Row);

// The fixed columns of the command table.
struct THoVCommandFixed {
  const char* Command;
  THoVDlgLayout Layout;
  int ParamCount;
};
extern const std::array<THoVCommandFixed, THoVObjectTypeCount> CommandFixed;

// The fixed columns of the colour table.
struct THoVColorFixed {
  int PaletteIndex;
  const char* Remap;
};
extern const std::array<THoVColorFixed, THoVColorTypesCount> ColorFixed;

// Game codes by enumeration index.
// clang-format off
inline constexpr std::array<int, THoVBuildingTypesCount> BuildingCodes = {13, 27, 14, 9, 0, 8, 22, 7, 16, 24, 28, 5, 3, 15, 19, 25, 20, 12, 4, 1, 2, 10, 21, 11, 17, 6, 18, 23};
inline constexpr std::array<int, THoVUnitsTypesCount> UnitCodes = {0, 9, 10, 8, 1, 5, 4, 6, 3, 7, 2, 12, 11, 13};
inline constexpr std::array<int, THoVAnimalTypesCount> AnimalCodes = {24, 28, 25, 26, 27, 29, 30, 31};
inline constexpr std::array<int, THoVWareTypesCount> WareCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
inline constexpr std::array<int, THoVWeaponTypesCount> WeaponCodes = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
inline constexpr std::array<int, THoVAllyTypesCount> AllyCodes = {0, 1};
inline constexpr std::array<int, THoVGoalTypesCount> GoalCodes = {1, 3, 4, 6, 7, 8};
inline constexpr std::array<int, THoVTroupTypesCount> TroopCodes = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
inline constexpr std::array<int, THoVAITroupTypesCount> AITroopCodes = {0, 1, 2, 3};
inline constexpr std::array<int, THoVAILineTypesCount> AILineCodes = {0, 1};
inline constexpr std::array<int, THoVAIAttackTypesCount> AIAttackTypeCodes = {0, 1, 2};
inline constexpr std::array<int, THoVAIAttackTargetTypesCount> AIAttackTargetCodes = {0, 1, 2, 3};
// clang-format on

// Game code to enumeration index. The last matching row wins; a code in no
// row gives -1, which callers treat as unknown.
int BuildingCodeToType(int Code);
int AnimalCodeToType(int Code);
int WareCodeToType(int Code);
int GoalCodeToType(int Code);
int WeaponCodeToType(int Code);
int TroopCodeToType(int Code);
int AllyCodeToType(int Code);
int AITroopCodeToType(int Code);
// Units and units at the storehouse search the unit codes, animals the
// animal codes, buildings the building codes; any other kind gives -1.
int GameCodeToType(int Code, THoVObjectType ObjectType);

// The colour row whose palette index (or whole remap text) equals the
// argument, the last of several; hvcUnknown when none does.
THoVColorTypes ColorIndexToColor(int PaletteIndex);
THoVColorTypes RemapToColor(const QString& Remap);

// The default colours of a 0-based team; red for any team without one.
THoVColorTypes DefaultTeamColour(int Team);
int DefaultTeamMapColour(int Team);
QString DefaultTeamRemap(int Team);
