#pragma once
// The mission model: TGenericMissionObject (one command, setting or group of
// a mission), the mission tree whose nodes own those objects, and
// TMissionData, the per-load state that goes with the tree.

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVarLengthArray>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "mission/CustomMapImage.h"
#include "mission/hovtypes.h"
// Drawing on the map
#include <QHash>
#include <QPoint>
#include <QVector>
#include <vector>

#include "mission/umap.h"

class QTreeWidget;
class TMissionTreeNode;

class TGenericMissionObject {
 public:
  // Node may be nullptr; the object does not attach itself to it, the
  // caller stores the object as the node's data.
  explicit TGenericMissionObject(THoVObjectType AObjectType, QTreeWidgetItem* ANode = nullptr);
  virtual ~TGenericMissionObject();

  TGenericMissionObject(const TGenericMissionObject&) = delete;
  TGenericMissionObject& operator=(const TGenericMissionObject&) = delete;

  // Takes every value of Source: position, kinds, types, numbers, flags, the
  // map file, the colour remap and the comment. The kind, the map pictures,
  // the node and the confirmation stay this object's own.
  void CopyValuesFrom(const TGenericMissionObject& Source);

  // The short name the selection label shows.
  QString GetDisplayName() const;
  // The 0-based team of the team node above the object, or -1.
  int GetTeamIndex() const;

  THoVObjectType ObjectType = hvoNull;
  THoVObjectType ChildType = hvoNull;
  int X = 0;
  int Y = 0;
  THoVBuildingTypes BuildingType = hvbSchoolHouse;
  THoVUnitsTypes UnitType = hvuSerf;
  THoVAnimalTypes AnimalType = hvaWolf;
  THoVWareTypes WareType = hvwTreeTrunk;
  THoVWeaponTypes WeaponType = hvweWoodenShield;
  int PlayerIndex = 0;
  THoVAllyTypes AllyType = hvalEnemy;
  THoVGoalTypes GoalType = hvgBuildTutorial;
  THoVGoalStatusTypes GoalStatus = hvgsSave;
  int Damage = 0;
  int MessageIndex = 0;
  int MessageDelay = 0;
  int Radius = 0;
  int AttackRange = -1;
  THoVTroupTypes TroopType = hvtMilitia;
  bool Moving = false;
  bool Attacking = false;
  int MoveX = 0;
  int MoveY = 0;
  int AttackX = 0;
  int AttackY = 0;
  int Amount = 0;
  int Rows = 0;
  int Direction = 0;
  int MoveDirection = 0;
  THoVAITroupTypes AITroopType = hatNormal;
  THoVAILineTypes AILine = halFront;
  bool FullCondition = false;
  THoVAIAttackTypes AttackType = haaForever;
  THoVAIAttackTargetTypes AttackTarget = haatClosestUnit;
  int AttackCounter = 0;
  bool TakeAll = false;
  std::array<int, THoVAITroupTypesCount> TroopAmounts{};
  QString MapFile;
  THoVMissionTypes MissionType = hovmNormal;
  TTeamTypes TeamType = httHuman;
  THoVColorTypes ColourIndex = hvcPink;
  bool Enabled = false;
  QString Remap;
  int MapColour = 0;
  bool AutoBuild = false;
  bool Confirmed = false;
  QString Comment;
  // Map pictures, owned by the object; made with it, or while a
  // TMapPicturesDeferred lasts when it is first shown on the map. Guarded
  // references because the map scene may be torn down first at exit,
  // taking its pictures with it.
  TMapImageRef Image;
  TMapImageRef DamageImage;
  TMapImageRef TeamMarker;
  // The tree node whose data the object is; a plain reference that may be
  // nullptr until the object is first shown on the map.
  QTreeWidgetItem* Node = nullptr;

  // The fifteen kinds that are drawn on the map.
  static bool IsDrawnOnMap(THoVObjectType Kind);
  // Makes the map pictures of an object of a kind drawn on the map, once in
  // the object's life: pictures the scene took with it stay gone.
  void MakeMapPictures();

  // Drawing on the map
  // Puts the object on the map: its pictures, its grid cells, its team
  // marker and minimap dot, then its node's caption and tree picture. The
  // dots go to the map's minimap canvas; whoever draws calls ShowMiniMap.
  // A position off the grid or a kind, type or direction outside its table
  // draws nothing and never indexes a table.
  void ShowOnMap();
  // Applies the team and kind filters; a filtered object's pictures show the
  // one transparent pixel. Never true for an object without a picture.
  bool FilteredOut();
  // Enters a building in the grid cells of its ground plan.
  void AddBuildingToTiles();
  // Rebuilds the node's caption and tree picture from the object; for the
  // kinds drawn on the map only.
  void UpdateMapCaption();

  // Map mouse: the press, release, click and double-click on the map. They
  // work only on MapData, MissionData and the window, never on an object, so
  // they are class functions. X and Y are content pixels of the map view;
  // Buttons and Keys are what is held after the event.
  static void MapImageMouseDown(Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                Qt::KeyboardModifiers Keys, int X, int Y);
  static void MapImageMouseUp(Qt::MouseButton Button, Qt::MouseButtons Buttons,
                              Qt::KeyboardModifiers Keys, int X, int Y);
  static void MapImageClick();
  static void MapImageDblClick(int X, int Y);

 private:
  friend class TMissionTreeNode;
  friend class TMissionData;
  // The node that owns the object, kept by that node so that freeing the
  // object directly also clears the node's data.
  TMissionTreeNode* owner_ = nullptr;
  // The last of the grid cells the object was entered in, in the list of
  // entries of the grid filled in the given round (see TMissionData).
  mutable std::uint64_t enteredRound_ = 0;
  mutable int lastEntered_ = 0;
  bool picturesMade_ = false;
  // Where Image, TeamMarker and DamageImage waited to join the scene when
  // they were made, or -1: the redraw that made them stacks them without
  // fetching each picture once more (see WaitingSlotOf).
  qsizetype waitingSlots_[3] = {-1, -1, -1};
};

// The data role that holds a node's picture index (into the tree's picture
// list); the selected picture is always the same.
constexpr int NodePictureRole = Qt::UserRole + 1;
// The picture index of a node that shows none.
constexpr int NoPicture = -1;

// Turns a picture index (never NoPicture) into the node's icon; installed by
// the window. Without it nodes carry only the index.
extern std::function<QIcon(int)> TreePictureIcon;

// A node of the mission tree. It owns its object: deleting the node frees
// the objects of all its descendants, leaves first, and then its own.
class TMissionTreeNode : public QTreeWidgetItem {
 public:
  static constexpr int NodeType = QTreeWidgetItem::UserType + 1;
  explicit TMissionTreeNode(const QString& Caption = QString());
  ~TMissionTreeNode() override;

  TGenericMissionObject* Data() const { return data_; }
  // The caption (the text of the first column) as last set. Kept beside the
  // object, a redraw compares it with what the object would show without a
  // trip through the item's stored values.
  const QString& Caption() const { return caption_; }
  void setData(int column, int role, const QVariant& value) override;
  // Takes ownership; a previous object is freed.
  void SetData(TGenericMissionObject* Obj);
  // Gives up ownership without freeing.
  TGenericMissionObject* TakeData();

 private:
  friend class TGenericMissionObject;
  TGenericMissionObject* data_ = nullptr;
  QString caption_;
};

// The object of any tree item; nullptr for items without one.
TGenericMissionObject* NodeData(const QTreeWidgetItem* Node);
// The caption (the text of the first column) of any tree item: a mission
// node's own copy, without a trip through the item's stored values, which
// every search of the tree would make for each node it passes.
QString NodeCaption(const QTreeWidgetItem* Node);
// Stores Obj as the node's data (ownership passes to the node). The node
// must be a TMissionTreeNode.
void SetNodeData(QTreeWidgetItem* Node, TGenericMissionObject* Obj);
// NoPicture for a node that was never given one.
int NodePicture(const QTreeWidgetItem* Node);
void SetNodePicture(QTreeWidgetItem* Node, int Picture);
// A node in no tree yet. A subtree built below it and then added to the
// tree in one step is one change for the tree's model and its watchers
// instead of one per node.
std::unique_ptr<TMissionTreeNode> NewTreeNode(const QString& Caption, int Picture,
                                              TGenericMissionObject* Obj = nullptr);
// New nodes, added last under Parent or last at the top level.
TMissionTreeNode* AddChildNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                               TGenericMissionObject* Obj = nullptr);
TMissionTreeNode* AddTopLevelNode(QTreeWidget* Tree, const QString& Caption, int Picture,
                                  TGenericMissionObject* Obj = nullptr);
// A group node: its object (of no kind) names the kind created under it.
TMissionTreeNode* AddGroupNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                               THoVObjectType ChildType);
// A value node with an object of the given kind made for it; returns the object.
TGenericMissionObject* AddValueNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                                    THoVObjectType Kind);
// The caption comparison of FindNode: a prefix match with only a to z
// folded, as the game's 8-bit texts are compared.
bool CaptionStartsWith(const QString& Caption, const QString& Prefix);
// Number of nodes at any depth.
int TreeNodeCount(QTreeWidget* Tree);

// A new map picture, shown or hidden, on the map view's scene (when the
// window has one); the caller owns it. While a TMapPicturesWait lasts it
// waits off the scene instead.
TMapImage* NewMapPicture(bool Visible = true);
// For its length, the pictures NewMapPicture makes stay off the scene until
// the next redraw has placed and stacked them, and then join it in the order
// they were made. A picture on the scene makes the scene note every change
// of its place, size, visibility and stacking, and a load makes tens of
// thousands that the redraw after it changes in all four.
class TMapPicturesWait {
 public:
  TMapPicturesWait();
  ~TMapPicturesWait();
  TMapPicturesWait(const TMapPicturesWait&) = delete;
  TMapPicturesWait& operator=(const TMapPicturesWait&) = delete;
};
// For its length, objects are made without their map pictures; each makes
// them when it is first drawn. A load makes tens of thousands of objects
// that only the redraw after it shows, and a load that is never drawn (the
// check of a script, a load while the map is held still and replaced
// before its redraw) then makes no pictures at all.
class TMapPicturesDeferred {
 public:
  TMapPicturesDeferred();
  ~TMapPicturesDeferred();
  TMapPicturesDeferred(const TMapPicturesDeferred&) = delete;
  TMapPicturesDeferred& operator=(const TMapPicturesDeferred&) = delete;
};
// Puts every waiting picture that still exists on Scene (the map view's
// scene when nullptr), in the order they were made, and returns the part of
// the map they cover. Without a scene they stay off it, as NewMapPicture
// leaves them then.
QRectF JoinWaitingPictures(QGraphicsScene* Scene = nullptr);
// Called for every map picture as it is deleted, so that it no longer waits.
void ForgetWaitingPicture(TMapImage* Picture);
// The picture's place among the waiting ones, or -1. Hint, where the caller
// last saw it wait, is taken when it is still right, without a look at the
// picture itself; otherwise the picture is asked.
qsizetype WaitingSlotOf(const TMapImage* Picture, qsizetype Hint);
// Has a waiting picture take the stacking value Z as it joins the scene
// (none for a NaN); false, and nothing done, for a picture not waiting.
bool StackWhenJoining(TMapImage* Picture, qreal Z);
// The same for a picture whose WaitingSlot was Slot a moment ago, without
// looking at the picture again.
bool StackWhenJoining(TMapImage* Picture, qsizetype Slot, qreal Z);
// Frees the pictures, in time that follows their number and not the number
// of pictures on the map; each reference to a freed one is null on return.
// Pictures of the mission's map, when it holds many, may instead stay on
// its scene hidden for a while (see MapPicturesHiddenFrom).
void FreeMapPictures(const QList<TMapImage*>& Pictures);
// From this many pictures on, FreeMapPictures moves them all to where the
// scene drops them at no cost first; fewer go one by one.
extern qsizetype MapPicturesFreedTogether;
// From this many map pictures in existence on, those FreeMapPictures frees
// from the mission's map are hidden there and freed later, all together,
// once they are as many as the rest. Never more are hidden than are not.
extern qsizetype MapPicturesHiddenFrom;
// How many pictures wait hidden, and freeing them now.
qsizetype HiddenMapPictures();
void FreeHiddenMapPictures();
// Frees the map pictures of the node's object and of every object below it
// (of every node of the tree, and every picture waiting hidden); the
// objects stay, showing nothing.
void FreeMapPicturesBelow(QTreeWidgetItem* Node);
void FreeMapPicturesBelow(QTreeWidget* Tree);

// The 0-based team that the following script commands and the AI subtree
// builder apply to.
extern int CurrentTeam;

// Drawing on the map

// One drawing entry: where an object's picture and its selection marker
// stand relative to its tile's top-left corner, which pictures they show
// (indexes of the map object master pictures) and, for a building, which
// tiles it covers.
struct TOffsetData8 {
  int OffsetX = 0;
  int OffsetY = 0;
  int SelOffsetX = 0;
  int SelOffsetY = 0;
  int Picture = 0;
  int SelPicture = 0;
  int EntranceShift = 0;  // the entrance lies this many columns left of the position
  int FootUp = 0;
  int FootLeft = 0;
  bool FootRight = false;
  bool CutRightTop = false;
  bool CutLeftTop = false;
  // GroundPlan[i][j]: the building covers tile (X - i + s, Y - j), s being 1
  // with FootRight.
  std::array<std::array<bool, 4>, 4> GroundPlan{};
};

// The drawing table: every picture the mission's objects show on the map and
// where. Constant once made.
struct TObjectOffsets {
  static constexpr int Directions = 8;
  static constexpr int Teams = 8;

  std::array<TOffsetData8, THoVBuildingTypesCount> Buildings{};
  std::array<TOffsetData8, THoVUnitsTypesCount> Units{};
  std::array<std::array<TOffsetData8, Directions>, THoVTroupTypesCount> Troops{};
  std::array<TTreeOffsetData, THoVTroupTypesCount> TroopIcons{};
  // Road pictures by joined neighbours: all four, left-right, straight,
  // T left, T up, T right, T down, corner bottom-left, corner bottom-right,
  // corner up-left, corner up-right.
  std::array<int, 11> RoadPictures{};
  int RoadPreviewPicture = 0;
  int FieldPicture = 0;
  int WineFieldPicture = 0;
  int CursorPicture = 0;
  int FieldPreviewPicture = 0;
  int WineFieldPreviewPicture = 0;
  int DamagePicture = 0;
  int DamageOffsetX = 0;
  int DamageOffsetY = 0;
  int InvisiblePicture = 0;
  int DeletePicture = 0;
  int NeutralMiniMapPicture = 0;
  int ClearUpUnknownPicture = 0;
  int ClearUpSelPicture = 0;
  int CentrePicture = 0;
  int CentreOffsetX = 0;
  int CentreOffsetY = 0;
  int CentreSelPicture = 0;
  int AIStartPicture = 0;
  int AIStartSelPicture = 0;
  int AIStartOffsetX = 0;
  int AIStartOffsetY = 0;
  std::array<std::array<TOffsetData8, Directions>, THoVAITroupTypesCount> AIDefence{};
  // Map revealer pictures for the radii 5, 10 and 15.
  std::array<int, 3> ClearUpPictures{};
  // By team number 1..8, stored from index 0; read through the lookups below.
  std::array<int, Teams> TeamMarkerPictures{};
  std::array<int, Teams> TeamHousePictures{};
  std::array<int, Teams> TeamMiniMapPictures{};
  std::array<TTreeOffsetData, 256> MapObjects{};
  std::array<TOffsetData8, THoVAnimalTypesCount> Animals{};

  // Checked lookups: nullptr or -1 for a value outside its table.
  const TOffsetData8* Building(int Type) const;
  const TOffsetData8* Unit(int Type) const;
  const TOffsetData8* Animal(int Type) const;
  const TOffsetData8* Troop(int Type, int Direction) const;
  const TOffsetData8* AIDefenceEntry(int Type, int Direction) const;
  const TTreeOffsetData* TroopIcon(int Type) const;
  int TeamMarkerPicture(int TeamNumber) const;
  int TeamHousePicture(int TeamNumber) const;
  int TeamMiniMapPicture(int TeamNumber) const;
};

// The name of an AI troop group (defence formations and positions):
// "Melee", "Anti-horse", "Ranged", "Mounted"; "Unknown" for any other value.
QString AIGroupName(int AITroopType);

// The drawing table's constant values.
const TObjectOffsets& DefaultObjectOffsets();

// The map revealer picture of a radius: its own for 5, 10 and 15, the
// unknown-radius sign for any other.
int ClearUpPicture(int Radius);

// One tile of the grid that says what stands where.
struct TRoadLocation {
  static constexpr int MaxObjects = 256;

  bool Occupied = false;      // something the mission draws stands here
  bool RoadLink = false;      // a road or an entrance: neighbouring roads join to it
  bool BuildingTile = false;  // an entrance: a road here is not re-pictured
  TMapImageRef TilePicture;  // not owned
  TMapImageRef RoadPicture;  // not owned; the picture the road join sets
  // The objects on the tile in the order they were entered, at most
  // MaxObjects; not owned. Nearly every tile holds one or two: kept in the
  // cell, tens of thousands of them need no allocation of their own.
  QVarLengthArray<TGenericMissionObject*, 2> Objects;

  int ObjectCount() const { return int(Objects.size()); }
  void Clear();
};

// The tile grid, positions First..Last in both directions: the map's whole
// size, plus row and column -1 that buildings at the top and left edges
// reach into. Its cells (some 3 MB) are made when a cell is first written
// to: a mission state that never draws (one replaced by a re-parse before
// its first redraw, one loaded while busy and freed) never pays for them.
class TTileGrid {
 public:
  static constexpr int First = -1;
  static constexpr int Last = TMapData::MaxMapSize;
  static constexpr int Size = Last - First + 1;

  static bool Contains(int X, int Y);
  // nullptr off the grid; makes the cells when they are not there yet.
  TRoadLocation* At(int X, int Y);
  // nullptr off the grid; an empty cell where nothing was entered yet.
  const TRoadLocation* At(int X, int Y) const;
  void Clear();

 private:
  std::vector<TRoadLocation> cells_;
};

// Puts a map picture (or any scene item) in front of every other one.
void BringToFront(QGraphicsItem* Item);
// SlotHint: where the picture was last seen to wait, if known (see
// WaitingSlotOf).
void BringToFront(TMapImage* Item, qsizetype SlotHint = -1);
// Called for every map picture as it is deleted, so that the stacking of
// the next redraw knows it went.
void ForgetStackedPicture(const QGraphicsItem* Item);
// Forgets the last redraw's stacking once its pictures are all gone; the
// next redraw stacks afresh.
void ForgetStacking();
// The Z value of a picture sent behind every mission picture, still in front
// of the terrain.
constexpr qreal BehindObjectsZ = TMapData::TerrainZ / 2;

// Makes the map end every placing of its map-object pictures with a redraw
// of whichever mission is current then.
void ConnectMapRefresh(TMapData& Map);

// Why the reader passed a command over, kept as a kind and a number so
// that a script passing over many commands makes no text for them; the
// reader words the few it names.
struct TPassOverWhy {
  enum TReason : quint8 {
    Unfit,               // none of the reasons below; a failure says its own kind
    NotACommand,
    NoTeam,              // Number: the team
    BeforeMap,           // no "Generic" section yet
    TeamsMadeAlready,
    AISettingInHumanTeam,        // Number: the team
    AISettingInMultiplayerTeam,  // Number: the team
    BuildingListInAITeam,        // Number: the team
    RevealerInAITeam,            // Number: the team
    UnknownBuilding,     // Number: the code
    UnknownUnit,         // Number: the code
    UnknownTroop,        // Number: the code
    UnknownWare,         // Number: the code
    UnknownWeapon,       // Number: the code
    UnknownGoal,         // Number: the code
    UnknownAIGroup,
    NoAllianceWith,      // Number: the other team
    NoBuildingBefore,
    NoTroopBefore,
    ReadingStopped,      // the rest of the text was not read
    ReadingStoppedAtEnd, // the reader's work after the last command was not done
  };
  TReason Reason = Unfit;
  qint64 Number = 0;
};

// One line of a script that a load passed over, as the window names it.
struct TPassedOverLine {
  int Line = 0;  // 0 when the load stopped past its last command
  QString Command;
  QString Why;
};

// What one load of a script passed over: commands that did not apply or
// were not known, and the failures after the load's one report. A file
// opened shows it without stopping the user; a re-parse of the Script
// page asks first, since the save or page change after it drops them.
struct TLoadSummary {
  // Lines named in the tooltip; the count goes on past them.
  static constexpr int ShownLines = 5;
  // Lines named, with why, in the question before they are dropped.
  static constexpr int AskedLines = 10;

  bool Active = false;        // a load is running
  // Failures join the summary instead of showing the error report: after
  // the load's one report, or all along in a load whose caller asks about
  // them itself.
  bool GatherFailures = false;
  int Count = 0;
  QStringList FirstLines;     // "Line 12: !SET_HOUSE 99 3 4"
  QList<TPassedOverLine> Lines;
  // The command being read: passed over, or the kind of its failure, and why.
  bool PassedOver = false;
  QString Failure;
  TPassOverWhy Why;

  void MarkPassedOver(const TPassOverWhy& Reason) {
    PassedOver = true;
    Why = Reason;
  }
  void Add(const QString& Entry);
  QString StatusText() const;  // empty when nothing was passed over
  QString ToolTip() const;
};

class TMissionData {
 public:
  TMissionData();
  ~TMissionData();

  TMissionData(const TMissionData&) = delete;
  TMissionData& operator=(const TMissionData&) = delete;

  // The AI attack the reader is collecting.
  int PendingAttackX = 0;
  int PendingAttackY = 0;
  int PendingAttackCounter = 0;
  std::array<int, 4> PendingTroopAmounts{};
  int PendingTotalAmount = 0;
  int PendingAttackRange = 0;
  int PendingAttackType = 0;
  int PendingAttackTarget = 0;
  bool PendingTakeAll = false;

  TMapImageRef SelectionImage;
  TMapImageRef PlacingImage;
  TGenericMissionObject* SelectedObject = nullptr;  // not owned
  int CycleIndex = 0;
  bool Dragging = false;
  bool ToolHeld = false;
  // While a press on the map is being handled.
  bool Pressing = false;
  // Auto Centre waiting for the release of the pointer (see SelectObject).
  bool CentreOnRelease = false;

  // Parameters of the placement tool, set by the palette.
  int PlaceBuildingType = 0;
  int PlaceAnimalType = 0;
  int PlaceUnitType = 0;
  int PlaceTroopType = 0;
  int PlaceAITroopType = 0;
  int PlaceClearUpRadius = 0;
  int PlaceDirection = 0;
  int PlaceDefenceRadius = 0;
  int PlaceNumMen = 0;
  int PlaceNumRows = 0;
  int PlaceAILine = 0;
  bool PlaceFullHealth = false;

  TGenericMissionObject* DragObject = nullptr;  // not owned
  int DragOffsetX = 0;
  int DragOffsetY = 0;
  TCurrentlyPlacingItem CurrentlyPlacing = cpNull;

  // The redraw protocol: whoever changes the mission sets NeedsRefresh and
  // calls RefreshMission, which does nothing while Busy is set.
  bool Busy = false;
  bool NeedsRefresh = true;

  void RefreshMission();
  void SelectObject(TGenericMissionObject* Obj);
  // Scrolls the map view so that Obj's tile is in its middle.
  static void CentreViewOn(const TGenericMissionObject& Obj);

  // Drawing on the map and the refresh
  TObjectOffsets ObjectOffsets;
  TTileGrid TileGrid;
  // Fills ObjectOffsets with the drawing table.
  void InitObjectOffsets();
  // Rewrites the two selection labels above the map.
  void UpdateSelectionLabels();
  // The objects in slots 1 and up of cell (X, Y) whose picture exists and is
  // visible; 0 off the grid.
  int CountVisibleOnTile(int X, int Y) const;
  // Enters Obj in cell (X, Y): occupied, its picture standing there, the
  // next free slot. False, with nothing changed, off the grid or on a full
  // tile.
  bool EnterInCell(int X, int Y, TGenericMissionObject* Obj);
  // Puts Obj in the next free slot of cell (X, Y) only; false off the grid
  // or on a full tile.
  bool AddToCellSlots(int X, int Y, TGenericMissionObject* Obj);
  // Takes an object that is being freed out of every cell it was entered in,
  // so the grid never holds a freed object between refreshes.
  void ForgetObject(const TGenericMissionObject* Obj);

 private:
  void EmptyGrid();
  void JoinRoads();
  void RestackPictures();
  void UpdateTeamSelector();
  void LayoutPlacementPage();
  void LoadMissionMap();
  // The cells each object was entered in, for ForgetObject: per object the
  // last of its entries in a list shared by all, each entry naming the one
  // before (numbers count from 1; 0 ends a chain). A redraw enters every
  // object anew, so no object keeps a record of its own on the heap. The
  // object holds the number of its last entry, valid while it names the
  // round of the grid that is filled now: every emptying of any mission
  // state's grid starts a round of its own.
  struct TEnteredCell {
    QPoint Cell;
    int Previous = 0;
  };
  static std::uint64_t NextGridRound();
  std::uint64_t gridRound_ = NextGridRound();
  std::vector<TEnteredCell> enteredCells_;
  // Set while the grid is rebuilt and walked; a refresh asked for then
  // waits for the next one.
  bool drawing_ = false;
  // The mission type while drawing_ is set.
  bool drawingMultiplayer_ = false;

 public:

  // The status word of a goal or lost goal.
  static QString GoalStatusText(const TGenericMissionObject* Goal);

  // The mission tree. FindNode matches caption prefixes with a to z folded
  // to upper case, depth first, first match; with a Parent only among its
  // descendants.
  static QTreeWidgetItem* FindNode(QTreeWidget* TreeView, const QString& Prefix,
                                   QTreeWidgetItem* Parent = nullptr);
  int CountTeamNodes() const;
  bool IsMultiplayerMission() const;
  void AttachTeamObject(QTreeWidgetItem* TeamNode, int TeamIndex);
  void AddTeamNodes(QTreeWidgetItem* TeamNode, int TeamIndex, int LastTeam);
  void AddMultiplayerTeamNodes(QTreeWidgetItem* TeamNode);
  void AddAINodes();
  void UnloadMission(bool Again);
  void RemoveLoadingNode();

  // The shared error dialog of the long operations.
  static void ReportError(const QString& FunctionName, const QString& ErrorType,
                          const QString& Section, const QString& LastCommand,
                          const QString& Extra);
  // Reports what a long operation caught when it is one of the reported
  // error kinds and returns true; returns false for anything else, which
  // the caller must let travel on.
  static bool ReportCaughtError(std::exception_ptr Error, const QString& FunctionName,
                                const QString& Section, const QString& LastCommand,
                                const QString& Extra);

  // Reading scripts: a file (encoded or plain) or the editor's text, as
  // bytes, into the mission tree.
  static bool IsValidMission(const QString& FileName, const QByteArray& Text, bool NonEncoded);
  // GatherFailures: the caller asks the user about what the load passed
  // over, so no failure of a command shows the error report; each joins
  // the summary with why, as do the lines a stop part-way leaves unread.
  void LoadMission(const QString& FileName, const QByteArray& Text, bool NonEncoded,
                   bool GatherFailures = false);
  void ProcessCommand(THoVObjectType Code, const QByteArray& Text, const QByteArray& Command,
                      int Position);
  TLoadSummary LoadSummary;
  // Which starting-supplies level of a multiplayer team the commands fill.
  int StartingSuppliesLevel = 0;
  // In single player, the entries the Generic node's lists took from human
  // teams' blocks so far. The writer writes those lists under every human
  // team, so an entry another human team's block gave is matched, not added.
  std::shared_ptr<class TReaderListCopies> ReaderListCopies;
  // The reader's remembered node searches, dropped whenever the tree changes.
  std::shared_ptr<class TReaderNodeCache> ReaderNodes;

  // Map mouse and placement tools
  // Tile queries over the tree's nodes (all but the first): some object
  // stands on the tile or a building's ground plan covers it.
  bool TileHasObjects(int X, int Y) const;
  bool SeveralObjectsOnTile(int X, int Y) const;
  // The last object standing on the tile, else the last building covering
  // it, else nullptr.
  TGenericMissionObject* ObjectAtTile(int X, int Y) const;
  // Grid queries: Obj, or an object of Kind, was entered in cell (X, Y).
  bool TileHasObject(const TGenericMissionObject* Obj, int X, int Y) const;
  bool TileHasObjectOfType(THoVObjectType Kind, int X, int Y) const;
  // Selects the next object of the cursor tile; Flag is not used.
  void CycleObjectsAtCursor(bool Flag);
  // Where the selection marker stands, and which master picture it shows,
  // for Obj standing on tile (X, Y).
  QPoint SelectionMarkerPosition(const TGenericMissionObject* Obj, int X, int Y,
                                 int* Picture = nullptr) const;
  // The placement tools: choosing one shows its preview on the cursor tile;
  // applying it works on the cursor tile.
  void SetCurrentlyPlacingItem(TCurrentlyPlacingItem Item);
  void PlaceCurrentItem();
  // Puts the preview on tile (X, Y) as the current tool places it.
  void MovePlacingPreview(int X, int Y);
  // Whether tile (X, Y) lies on the loaded map.
  static bool TileOnMap(int X, int Y);

  // Writing scripts: the tree written back as a mission script.
  // AsText true: returns the script text and touches no file. AsText false:
  // writes the script to FileName, encoded when Encoded, and returns the
  // empty string; an existing file is replaced only by a complete write.
  // Written, when given, is set true when the text was made or the file
  // written, false after a reported failure. A file save while the Script
  // page shows first re-parses the editor text, which frees this object;
  // the writer therefore never touches it.
  QString SaveMission(const QString& FileName, bool Encoded, bool AsText,
                      bool* Written = nullptr);
  // Whether the AI of a 0-based team builds by itself: its "AI Auto Build"
  // setting has AutoBuild set and the no-build mark clear. False when the
  // team or the setting is missing.
  static bool IsAIAutoBuild(int TeamIndex);
};

extern TMissionData* MissionData;

// Deleting subtrees
// Deletes every descendant of Node with its object; Node itself stays.
void ProccesDeleteAll(QTreeWidgetItem* Node);
// A team node: a top-level node whose object is a team. The loading node,
// "Generic" and nodes without an object are never teams.
bool IsTeamNode(const QTreeWidgetItem* Node);
// "Team " and the number: how team nodes are found by their captions.
QString TeamCaptionPrefix(int Number);
// Deletes the top-level team node Team with everything below it and moves
// the teams after it one number down: captions and PlayerIndex. With
// Alliances, every other team's alliance entry for it goes and the entries
// for the later teams are renumbered likewise. Nothing is redrawn; a node
// without a team object is left alone. Returns the number of teams left.
int DeleteTeamAndRenumber(QTreeWidget* Tree, QTreeWidgetItem* Team, bool Alliances);
