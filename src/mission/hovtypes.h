/*
 * Each enumeration numbers its values from 0 with no gaps, and the Count constant after it is one
 * past its last value. So a Count can size an array indexed by its enumeration and bound a range
 * check on a value read from a mission or a list. The dialog records keep their object type, their
 * mode and their colour rows in these indexes.
 */
#pragma once
// The enumerations of the mission vocabulary. Mission objects hold these
// indexes; scripts hold game codes (see udialogtext.h).

// clang-format off
enum THoVObjectType : int {
  // hvoNull is the type a dialog record's member starts with, before the record's constructor sets
  // the type it is given.
  hvoNull = 0,
  hvoRoad = 1,
  hvoWineField = 2,
  hvoPloughfield = 3,
  hvoCenterScreen = 4,
  hvoBuilding = 5,
  hvoUnit = 6,
  hvoAnimals = 7,
  hvoUnitByStoreHouse = 8,
  hvoBlockHouse = 9,
  hvoAllowHouse = 10,
  hvoWare = 11,
  hvoWeapon = 12,
  hvoAlly = 13,
  hvoBuildingDamage = 14,
  hvoCurTeam = 15,
  hvoEnableTeam = 16,
  hvoMaxTeams = 17,
  hvoAIStartPosition = 18,
  hvoGoal = 19,
  hvoLostGoal = 20,
  hvoClearUp = 21,
  hvoAITeam = 22,
  hvoHumanTeam = 23,
  hvoAIMaxRecruts = 24,
  hvoAIRecrutTimer = 25,
  hvoAIMaxSerfs = 26,
  hvoAIMaxLabours = 27,
  hvoAIMaxTroups = 28,
  hvoAITownDefence = 29,
  hvoWareToSecond = 30,
  hvoMoveTroups = 31,
  hvoTroups = 32,
  hvoTroupAttack = 33,
  hvoSendMessage = 34,
  hvoAINoBuild = 35,
  hvoAllFighting = 36,
  hvoTroupFood = 37,
  hvoAllowAllBuildings = 38,
  hvoDefenceFormation = 39,
  hvoAIDefence = 40,
  hvoSetStorehouse = 41,
  hvoMiniMapColor = 42,
  hvoTeamColor = 43,
  hvoWareToAll = 44,
  hvoAIAttack = 45,
  hvoSetMap = 46,
  hvoMultiplayer = 47,
  hvoClearAll = 48,
  hvoAIAggressiveness = 49,
};
// Must stay one past hvoAIAggressiveness (49), so a new object type added after it must raise this
// to match.
constexpr int THoVObjectTypeCount = 50;

// Each layout except hovEditNull and hovEditNoDlg has a dialog record struct of matching name,
// from THoVEditXYObject to THoVEditBuildingObject; THoVEditColorObject matches none of these
// names.
enum THoVDlgLayout : int {
  hovEditXY = 0,
  hovEditXYDropDown = 1,
  hovEditNull = 2,
  hovEditDropDown = 3,
  hovEditNumDropDown = 4,
  hovEditNum = 5,
  hovEditNumDropDownDropDown = 6,
  hovEditXYNum = 7,
  hovEditXYDir = 8,
  hovEditTroup = 9,
  hovEditNoDlg = 10,
  hovEditAIDefence = 11,
  hovEditAIAttack = 12,
  hovEditBuilding = 13,
};
constexpr int THoVDlgLayoutCount = 14;

enum THovObjectMode : int {
  // hvmAdd is every dialog record's mode until SetMode changes it.
  hvmAdd = 0,
  hvmEdit = 1,
};
constexpr int THovObjectModeCount = 2;

enum THoVBuildingTypes : int {
  hvbSchoolHouse = 0,
  hvbInn = 1,
  hvbQuarry = 2,
  hvbWoodcutters = 3,
  hvbSawmill = 4,
  hvbFarm = 5,
  hvbMill = 6,
  hvbBakery = 7,
  hvbSwineFarm = 8,
  hvbButchers = 9,
  hvbVineyard = 10,
  hvbGoldMine = 11,
  hvbCoalMine = 12,
  hvbMetallurgists = 13,
  hvbWeaponsWorkshop = 14,
  hvbTanery = 15,
  hvbAmoryWorkshop = 16,
  hvbStables = 17,
  hvbIronMine = 18,
  hvbIronSmithy = 19,
  hvbWeaponSmithy = 20,
  hvbArmorSmithy = 21,
  hvbBarracks = 22,
  hvbStorehouse = 23,
  hvbWatchTower = 24,
  hvbFishermansHut = 25,
  hvbTownHall = 26,
  hvbVehiclesWorkshop = 27,
};
constexpr int THoVBuildingTypesCount = 28;

enum THoVUnitsTypes : int {
  hvuSerf = 0,
  hvuLaborer = 1,
  hvuStonemason = 2,
  hvuFisherman = 3,
  hvuWoodcutter = 4,
  hvuCarpenter = 5,
  hvuFarmer = 6,
  hvuBaker = 7,
  hvuAnimalBreeder = 8,
  hvuButcher = 9,
  hvuMiner = 10,
  hvuMetallurgist = 11,
  hvuBlacksmith = 12,
  hvuRecruit = 13,
};
constexpr int THoVUnitsTypesCount = 14;

enum THoVAnimalTypes : int {
  hvaWolf = 0,
  hvaCrab = 1,
  hvaFish = 2,
  hvaSeasnake = 3,
  hvaSeastar = 4,
  hvaSeaFlower = 5,
  hvaSeaLeaf = 6,
  hvaSeaDuck = 7,
};
constexpr int THoVAnimalTypesCount = 8;

enum THoVWareTypes : int {
  hvwTreeTrunk = 0,
  hvwStone = 1,
  hvwTimber = 2,
  hvwIronOre = 3,
  hvwGoldOre = 4,
  hvwCoal = 5,
  hvwIron = 6,
  hvwGold = 7,
  hvwWine = 8,
  hvwCorn = 9,
  hvwLoaves = 10,
  hvwFlour = 11,
  hvwLeather = 12,
  hvwSausages = 13,
  hvwPig = 14,
  hvwSkin = 15,
  hvwWoodenShield = 16,
  hvwLongShield = 17,
  hvwLeatherArmor = 18,
  hvwIronArmament = 19,
  hvwHandaxe = 20,
  hvwLongsword = 21,
  hvwLance = 22,
  hvwPike = 23,
  hvwLongbow = 24,
  hvwCrossbow = 25,
  hvwHorse = 26,
  hvwFish = 27,
};
constexpr int THoVWareTypesCount = 28;

enum THoVWeaponTypes : int {
  // Lists the same items in the same order as the wares from hvwWoodenShield to hvwHorse, each
  // value 16 below its ware's: hvweLance is 6 and hvwLance is 22.
  hvweWoodenShield = 0,
  hvweLongShield = 1,
  hvweLeatherArmor = 2,
  hvweIronArmament = 3,
  hvweHandaxe = 4,
  hvweLongsword = 5,
  hvweLance = 6,
  hvwePike = 7,
  hvweLongbow = 8,
  hvweCrossbow = 9,
  hvweHorse = 10,
};
constexpr int THoVWeaponTypesCount = 11;

enum THoVAllyTypes : int {
  hvalEnemy = 0,
  hvalAllied = 1,
};
constexpr int THoVAllyTypesCount = 2;

enum THoVGoalTypes : int {
  hvgBuildTutorial = 0,
  hvgBuildings = 1,
  hvgTroups = 2,
  hvgMilitary = 3,
  hvgSchools = 4,
  hvgEconomic = 5,
};
constexpr int THoVGoalTypesCount = 6;

enum THoVGoalStatusTypes : int {
  // A goal record's Status holds a position in this list, and no code table maps it to anything
  // else.
  hvgsSave = 0,
  hvgsDestroy = 1,
};
constexpr int THoVGoalStatusTypesCount = 2;

enum THoVTroupTypes : int {
  hvtMilitia = 0,
  hvtAxeFighter = 1,
  hvtSwordFighter = 2,
  hvtBowman = 3,
  hvtCrossbowman = 4,
  hvtLanceCarrier = 5,
  hvtPikeman = 6,
  hvtScout = 7,
  hvtKnight = 8,
  hvtBarbarian = 9,
  hvtRebel = 10,
  hvtRogue = 11,
  hvtWarrior = 12,
  hvtVagabond = 13,
  hvtCatapult = 14,
  hvtBallista = 15,
};
constexpr int THoVTroupTypesCount = 16;

enum THoVAITroupTypes : int {
  // The values 0 to 3 follow the script's group numbers given with the AI attack record (0 melee,
  // 1 anti-horse, 2 ranged, 3 mounted). The record keeps its amounts in another order (Melee,
  // Ranged, Mounted, AntiHorse), so Ranged is 2 here and second there, and anti-horse is 1 here
  // but last there.
  hatNormal = 0,
  hatLancePikeMen = 1,
  hatRanged = 2,
  hatMounted = 3,
};
constexpr int THoVAITroupTypesCount = 4;

enum THoVAILineTypes : int {
  halFront = 0,
  halBack = 1,
};
constexpr int THoVAILineTypesCount = 2;

enum THoVAIAttackTypes : int {
  haaForever = 0,
  haaOnce = 1,
  haaCombo = 2,
};
constexpr int THoVAIAttackTypesCount = 3;

enum THoVAIAttackTargetTypes : int {
  haatClosestUnit = 0,
  haatClosestBuildingFromArmy = 1,
  haatClosestBuildingFromStartPosition = 2,
  haatCustomXY = 3,
};
constexpr int THoVAIAttackTargetTypesCount = 4;

enum THoVMissionTypes : int {
  hovmNormal = 0,
  hovmAllFighting = 1,
  hovmMultiplayer = 2,
  // Equals hovmAllFighting | hovmMultiplayer, as 1 | 2 is 3.
  hovmMultiplayerAllFighting = 3,
};
constexpr int THoVMissionTypesCount = 4;

enum THoVColorTypes : int {
  hvcPink = 0,
  hvcRed = 1,
  hvcRedOrange = 2,
  hvcDarkOrangeRed = 3,
  hvcRichRed = 4,
  hvcBloodRed = 5,
  hvcDarkRed = 6,
  hvcMoroon = 7,
  hvcOrangeRed = 8,
  hvcLightOrange = 9,
  hvcLightOrangeBrown = 10,
  hvcLighterOrangeBrown = 11,
  hvcBrightOrangeBrown = 12,
  hvcOrange = 13,
  hvcRichOrange = 14,
  hvcDeepOrange = 15,
  hvcHarshYellow = 16,
  hvcBlindingYellow = 17,
  hvcBrightYellow = 18,
  hvcWhiteYellow = 19,
  hvcYellow = 20,
  hvcLemonYellow = 21,
  hvcYellowOrange = 22,
  hvcRichYellow = 23,
  hvcDeepYellow = 24,
  hvcDarkYellow = 25,
  hvcSkyBlue = 26,
  hvcLightBlue = 27,
  hvcBlue = 28,
  hvcRichBlue = 29,
  hvcPulsingAquaBlue = 30,
  hvcDarkBlue = 31,
  hvcMidnightBlue = 32,
  hvcPaleViolet = 33,
  hvcViolet = 34,
  hvcPurple = 35,
  hvcRichPurple = 36,
  hvcLimeGreen = 37,
  hvcSoftLimeGreen = 38,
  hvcBlindingGreen = 39,
  hvcBrightGreen = 40,
  hvcPaleSoftGreen = 41,
  hvcSoftGreen = 42,
  hvcLightGreen = 43,
  hvcForestGreen = 44,
  hvcCombatGreen = 45,
  hvcRichDarkGreen = 46,
  hvcDarkGreen = 47,
  hvcVeryDarkGreen = 48,
  hvcVeryPaleOliveGreen = 49,
  hvcPaleOliveGreen = 50,
  hvcYellowOliveGreen = 51,
  hvcSoftOliveGreen = 52,
  hvcOliveGreen = 53,
  hvcDeepOliveGreen = 54,
  hvcDarkOliveGreen = 55,
  hvcOrangeBrown = 56,
  hvcRichOrangeBrown = 57,
  hvcRichBrown = 58,
  hvcDarkGreyBrown = 59,
  hvcGreyBrown = 60,
  hvcOffWhite = 61,
  hvcCream = 62,
  hvcBrightWhite = 63,
  hvcWhite = 64,
  hvcSnowWhite = 65,
  hvcVeryPaleGrey = 66,
  hvcPaleGrey = 67,
  hvcSoftGrey = 68,
  hvcGrey = 69,
  hvcDeepGrey = 70,
  hvcDarkGrey = 71,
  hvcBlack = 72,
  // Row 73, shown as "Custom", is the row a colour that matches no named row comes in as. The
  // dialog then keeps that colour's palette index or remap as read. THoVColorTypesCount counts it,
  // so the count is 73 named rows plus this one.
  hvcUnknown = 73,
};
constexpr int THoVColorTypesCount = 74;

// httUnknown, 3, is last, so TTeamTypesCount counts it as a fourth kind of team.
enum TTeamTypes : int {
  httHuman = 0,
  httAI = 1,
  httMultiplayer = 2,
  httUnknown = 3,
};
constexpr int TTeamTypesCount = 4;

enum TCurrentlyPlacingItem : int {
  // The order differs from THoVObjectType. cpPloughfield is 2 and cpWineField 3, where
  // hvoWineField is 2 and hvoPloughfield 3. cpAnimal 6 and cpUnit 7 are swapped against hvoUnit 6
  // and hvoAnimals 7 in the same way. A value of one enumeration therefore does not name the same
  // thing in the other, though cpRoad and cpBuilding happen to match.
  cpNull = 0,
  cpRoad = 1,
  cpPloughfield = 2,
  cpWineField = 3,
  cpDelete = 4,
  cpBuilding = 5,
  cpAnimal = 6,
  cpUnit = 7,
  cpClearUp = 8,
  cpCenterScreen = 9,
  cpAIStartPos = 10,
  cpAIDefence = 11,
  cpTroops = 12,
};
constexpr int TCurrentlyPlacingItemCount = 13;

// clang-format on
