// The drawing table: which master picture every object of the mission shows
// on the map, where it stands relative to its tile, and which tiles a
// building covers.

#include "mission/umissionobjects.h"

namespace {

// Where a picture and its selection marker stand, and which they are.
struct Placement {
  // The offsets are pixels from the tile for the picture and for its selection marker; picture and
  // selPicture are indices of master pictures.
  int offsetX, offsetY, selOffsetX, selOffsetY, picture, selPicture;
};

// The foot fields give the rows above the tile (footUp), the columns to its left (footLeft) and
// one column to its right (footRight). The cut flags drop the top tile of the right or leftmost
// column.
struct BuildingRow : Placement {
  int entranceShift;
  int footUp, footLeft;
  bool footRight, cutRightTop, cutLeftTop;
};

// By THoVBuildingTypes.
constexpr BuildingRow kBuildings[THoVBuildingTypesCount] = {
    {{-89, -107, -80, -80, 13, 43}, 1, 2, 2, false, false, false},   // school house
    {{-70, -105, -80, -80, 26, 56}, 1, 2, 2, true, false, true},     // inn
    {{-52, -61, -40, -40, 14, 44}, 0, 1, 1, true, false, false},     // quarry
    {{-62, -60, -80, -40, 9, 50}, 0, 1, 2, false, false, false},     // woodcutter's
    {{-72, -64, -80, -40, 0, 45}, 1, 1, 2, true, false, false},      // sawmill
    {{-78, -91, -80, -80, 8, 55}, 1, 2, 2, true, false, false},      // farm
    {{-85, -135, -40, -40, 22, 44}, 0, 1, 1, true, false, false},    // mill
    {{-44, -98, -40, -80, 7, 54}, -1, 2, 1, true, false, false},     // bakery
    {{-81, -100, -80, -80, 16, 58}, -1, 2, 2, true, false, true},    // swine farm
    {{-47, -71, -40, -80, 24, 53}, -1, 2, 1, true, true, false},     // butcher's
    {{-53, -67, -40, -40, 27, 50}, -1, 1, 1, true, false, false},    // vineyard
    {{-48, -54, -40, 0, 4, 48}, 0, 0, 1, false, false, false},       // gold mine
    {{-81, -68, -80, -40, 3, 44}, 1, 1, 2, false, false, false},     // coal mine
    {{-71, -96, -80, -80, 15, 43}, 1, 2, 2, false, false, false},    // metallurgist's
    {{-84, -60, -80, -40, 19, 45}, 1, 1, 2, true, false, false},     // weapons workshop
    {{-51, -69, -40, -40, 25, 44}, 0, 1, 1, true, false, false},     // tannery
    {{-49, -87, -40, -80, 20, 52}, 1, 2, 1, true, true, false},      // armory workshop
    {{-92, -99, -80, -80, 12, 62}, 0, 2, 2, true, false, false},     // stables
    {{-35, -57, -40, 0, 5, 47}, 0, 0, 1, true, false, false},        // iron mine
    {{-66, -70, -80, -40, 1, 46}, 0, 1, 2, true, false, false},      // iron smithy
    {{-67, -68, -80, -40, 2, 45}, 1, 1, 2, true, false, false},      // weapon smithy
    {{-67, -79, -80, -80, 10, 57}, 1, 2, 2, true, true, true},       // armor smithy
    {{-92, -155, -80, -120, 21, 42}, 1, 3, 2, true, false, false},   // barracks
    {{-78, -99, -80, -80, 11, 43}, 1, 2, 2, false, false, false},    // storehouse
    {{-44, -112, -40, -40, 17, 51}, 0, 1, 1, false, false, false},   // watchtower
    {{-52, -65, -40, -40, 6, 49}, 1, 1, 1, true, true, false},       // fisherman's hut
    {{-82, -106, -80, -80, 18, 55}, 1, 2, 2, true, false, false},    // town hall
    {{-43, -54, -40, -40, 23, 66}, 1, 1, 1, true, false, false},     // vehicles workshop
};

// A position only; the unit and troop pictures are computed from the index in buildOffsets.
struct Offset {
  int x, y;
};

// By THoVUnitsTypes.
constexpr Offset kUnits[THoVUnitsTypesCount] = {
    {10, -10}, {4, -15}, {3, -16}, {-1, -13}, {10, -12}, {2, -9},  {9, -11},
    {11, -10}, {10, -12}, {8, -7}, {3, -16}, {-1, -13}, {5, -13}, {11, -9},
};

// By THoVAnimalTypes.
constexpr Placement kAnimals[THoVAnimalTypesCount] = {
    {-4, 8, -6, 6, 89, 104},   {11, 13, 9, 11, 90, 105},  {4, 10, 3, 9, 91, 102},
    {10, 9, 9, 8, 92, 103},    {15, 15, 14, 14, 93, 101}, {13, 13, 11, 11, 94, 99},
    {15, 16, 13, 14, 95, 100}, {11, 12, 9, 10, 96, 98},
};

// By THoVTroupTypes, then direction 0..7.
constexpr Offset kTroops[THoVTroupTypesCount][TObjectOffsets::Directions] = {
    {{8, -16}, {10, -16}, {14, -16}, {8, -15}, {8, -16}, {7, -15}, {6, -16}, {11, -16}},
    {{5, -18}, {4, -18}, {11, -18}, {8, -17}, {7, -17}, {7, -17}, {6, -18}, {5, -18}},
    {{6, -18}, {7, -18}, {13, -18}, {8, -17}, {8, -17}, {0, -17}, {-2, -18}, {8, -18}},
    {{-1, -18}, {0, -19}, {10, -20}, {8, -20}, {4, -19}, {1, -18}, {7, -17}, {3, -18}},
    {{6, -18}, {12, -18}, {14, -18}, {9, -17}, {8, -17}, {3, -17}, {2, -18}, {2, -18}},
    {{8, -43}, {10, -35}, {14, -27}, {10, -18}, {3, -25}, {-10, -31}, {-3, -40}, {10, -45}},
    {{7, -46}, {11, -38}, {14, -29}, {10, -26}, {2, -27}, {-13, -34}, {-5, -43}, {9, -48}},
    {{2, -34}, {-6, -30}, {-11, -30}, {-1, -30}, {2, -30}, {-4, -31}, {-9, -31}, {-3, -33}},
    {{5, -39}, {-6, -37}, {-10, -37}, {-1, -37}, {5, -34}, {-5, -36}, {-9, -36}, {-3, -38}},
    {{9, -18}, {12, -18}, {13, -18}, {8, -17}, {8, -17}, {1, -16}, {0, -18}, {11, -19}},
    {{9, -19}, {5, -19}, {-1, -18}, {3, -19}, {6, -22}, {-6, -18}, {-3, -18}, {11, -20}},
    {{9, -16}, {11, -16}, {12, -16}, {9, -15}, {8, -16}, {11, -15}, {13, -17}, {11, -18}},
    {{9, -19}, {11, -18}, {14, -19}, {10, -18}, {3, -20}, {-5, -17}, {-2, -19}, {8, -20}},
    {{8, -30}, {-7, -27}, {-11, -26}, {-1, -25}, {2, -25}, {-4, -25}, {-8, -27}, {-2, -27}},
    {{-2, -29}, {-8, -30}, {-5, -29}, {-9, -29}, {-3, -28}, {-9, -28}, {-5, -28}, {-9, -28}},
    {{-3, -10}, {-1, -11}, {-7, -9}, {0, -6}, {-1, -2}, {-7, -9}, {-10, -11}, {-6, -12}},
};

// By THoVAITroupTypes: the first picture of the eight directions and the
// outline.
constexpr struct {
  // The eight direction pictures follow firstPicture in order.
  int firstPicture, selPicture;
} kAIDefence[THoVAITroupTypesCount] = {{146, 145}, {157, 155}, {173, 154}, {165, 156}};

// The tiles a building covers, from its foot fields.
std::array<std::array<bool, 4>, 4> groundPlan(const TOffsetData8& e) {
  // plan[i][j] has column i and row j upward, and the loops stop at 4 either way. With FootLeft 1,
  // FootRight, FootUp 1 and no cuts, s is 1 and i 0..2 by j 0..1 gives 6 tiles. The right-top cut
  // applies only at i == 0 with FootRight set.
  std::array<std::array<bool, 4>, 4> plan{};
  const int s = e.FootRight ? 1 : 0;
  for (int i = 0; i <= e.FootLeft + s && i < 4; ++i) {
    for (int j = 0; j <= e.FootUp && j < 4; ++j) {
      const bool rightTop = e.FootRight && i == 0 && j == e.FootUp;
      const bool leftTop = i == e.FootLeft + s && j == e.FootUp;
      if ((rightTop && e.CutRightTop) || (leftTop && e.CutLeftTop)) continue;
      plan[i][j] = true;
    }
  }
  return plan;
}

// Copies only the six placement fields; the entrance and foot fields are set by the caller.
void place(TOffsetData8& e, const Placement& r) {
  e.OffsetX = r.offsetX;
  e.OffsetY = r.offsetY;
  e.SelOffsetX = r.selOffsetX;
  e.SelOffsetY = r.selOffsetY;
  e.Picture = r.picture;
  e.SelPicture = r.selPicture;
}

TObjectOffsets buildOffsets() {
  TObjectOffsets o;
  for (int b = 0; b < THoVBuildingTypesCount; ++b) {
    const BuildingRow& r = kBuildings[b];
    TOffsetData8& e = o.Buildings[b];
    place(e, r);
    e.EntranceShift = r.entranceShift;
    e.FootUp = r.footUp;
    e.FootLeft = r.footLeft;
    e.FootRight = r.footRight;
    e.CutRightTop = r.cutRightTop;
    e.CutLeftTop = r.cutLeftTop;
    // Computed last, since groundPlan reads the foot fields just stored in e.
    e.GroundPlan = groundPlan(e);
  }
  // Unit u shows picture 106 + u, so unit 2 shows 108. Every unit shares selection picture 120 at
  // offset (3, 3).
  for (int u = 0; u < THoVUnitsTypesCount; ++u) place(o.Units[u], {kUnits[u].x, kUnits[u].y, 3, 3, 106 + u, 120});
  for (int t = 0; t < THoVTroupTypesCount; ++t) {
    for (int d = 0; d < TObjectOffsets::Directions; ++d) {
      // Troop t in direction d shows 181 + 8t + d, so troop 2 facing 3 shows 200. Troops get no
      // selection picture or offset.
      place(o.Troops[t][d], {kTroops[t][d].x, kTroops[t][d].y, 0, 0, 181 + 8 * t + d, 0});
    }
    // Every troop type gets the same icon entry.
    o.TroopIcons[t] = {4, 7, 309};
  }
  o.RoadPictures = {28, 30, 29, 37, 35, 38, 36, 31, 32, 33, 34};
  o.RoadPreviewPicture = 59;
  o.FieldPicture = 39;
  o.WineFieldPicture = 40;
  o.CursorPicture = 41;
  o.FieldPreviewPicture = 60;
  o.WineFieldPreviewPicture = 61;
  o.DamagePicture = 63;
  o.DamageOffsetX = -33;
  o.DamageOffsetY = -75;
  o.InvisiblePicture = 64;
  o.DeletePicture = 65;
  o.NeutralMiniMapPicture = 97;
  o.ClearUpUnknownPicture = 134;
  o.ClearUpSelPicture = 138;
  o.CentrePicture = 139;
  o.CentreOffsetX = -5;
  o.CentreOffsetY = -5;
  o.CentreSelPicture = 140;
  o.AIStartPicture = 143;
  o.AIStartSelPicture = 144;
  o.AIStartOffsetX = -5;
  o.AIStartOffsetY = -5;
  for (int g = 0; g < THoVAITroupTypesCount; ++g) {
    for (int d = 0; d < TObjectOffsets::Directions; ++d) {
      // Every group and direction uses offset (-5, -5). Group 1 facing 2 shows 157 + 2 = 159, with
      // outline 155.
      place(o.AIDefence[g][d], {-5, -5, -5, -5, kAIDefence[g].firstPicture + d, kAIDefence[g].selPicture});
    }
  }
  o.ClearUpPictures = {135, 136, 137};
  o.TeamMarkerPictures = {67, 68, 69, 70, 71, 72, 73, 74};
  o.TeamHousePictures = {75, 76, 77, 78, 79, 80, 81, 141};
  o.TeamMiniMapPictures = {82, 83, 84, 85, 86, 87, 88, 142};
  o.MapObjects = MapObjectOffsets();
  for (int a = 0; a < THoVAnimalTypesCount; ++a) place(o.Animals[a], kAnimals[a]);
  return o;
}

template <typename T, std::size_t N>
const T* entryAt(const std::array<T, N>& table, int index) {
  // Any index outside 0 to N - 1, negative included, gives null rather than a reference.
  return index >= 0 && index < int(N) ? &table[std::size_t(index)] : nullptr;
}

template <std::size_t N>
int teamPicture(const std::array<int, N>& table, int teamNumber) {
  // Team numbers start at 1, so team 1 reads entry 0; team 0, or team 9 against 8 entries, gives
  // -1.
  const int* p = entryAt(table, teamNumber - 1);
  return p ? *p : -1;
}

}  // namespace

const TObjectOffsets& DefaultObjectOffsets() {
  // Built once on the first call; the function-local static makes that initialisation happen only
  // once, even across threads.
  static const TObjectOffsets offsets = buildOffsets();
  return offsets;
}

const TOffsetData8* TObjectOffsets::Building(int Type) const { return entryAt(Buildings, Type); }
const TOffsetData8* TObjectOffsets::Unit(int Type) const { return entryAt(Units, Type); }
const TOffsetData8* TObjectOffsets::Animal(int Type) const { return entryAt(Animals, Type); }

const TOffsetData8* TObjectOffsets::Troop(int Type, int Direction) const {
  const auto* row = entryAt(Troops, Type);
  // Null when either the type or the direction is out of range.
  return row ? entryAt(*row, Direction) : nullptr;
}

const TOffsetData8* TObjectOffsets::AIDefenceEntry(int Type, int Direction) const {
  const auto* row = entryAt(AIDefence, Type);
  return row ? entryAt(*row, Direction) : nullptr;
}

const TTreeOffsetData* TObjectOffsets::TroopIcon(int Type) const {
  return entryAt(TroopIcons, Type);
}

int TObjectOffsets::TeamMarkerPicture(int TeamNumber) const {
  return teamPicture(TeamMarkerPictures, TeamNumber);
}
int TObjectOffsets::TeamHousePicture(int TeamNumber) const {
  return teamPicture(TeamHousePictures, TeamNumber);
}
int TObjectOffsets::TeamMiniMapPicture(int TeamNumber) const {
  return teamPicture(TeamMiniMapPictures, TeamNumber);
}

int ClearUpPicture(int Radius) {
  const TObjectOffsets& o = DefaultObjectOffsets();
  // Only radii 5, 10 and 15 have their own picture; any other radius gets the unknown-radius
  // picture.
  switch (Radius) {
    case 5: return o.ClearUpPictures[0];
    case 10: return o.ClearUpPictures[1];
    case 15: return o.ClearUpPictures[2];
    default: return o.ClearUpUnknownPicture;
  }
}

// Each mission takes its own copy of the shared default table.
void TMissionData::InitObjectOffsets() { ObjectOffsets = DefaultObjectOffsets(); }
