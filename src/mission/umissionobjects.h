#pragma once
// The mission model: TGenericMissionObject (one command, setting or group of
// a mission), the mission tree whose nodes own those objects, and
// TMissionData, the per-load state that goes with the tree.

#include <QByteArray>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>
#include <array>
#include <exception>
#include <functional>
#include <memory>

#include "mission/CustomMapImage.h"
#include "mission/hovtypes.h"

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
  // Map pictures, owned by the object. QPointer because the map scene may
  // be torn down first at exit, taking its pictures with it.
  QPointer<TMapImage> Image;
  QPointer<TMapImage> DamageImage;
  QPointer<TMapImage> TeamMarker;
  // The tree node whose data the object is; a plain reference that may be
  // nullptr until the object is first shown on the map.
  QTreeWidgetItem* Node = nullptr;

  // The fifteen kinds that are drawn on the map.
  static bool IsDrawnOnMap(THoVObjectType Kind);

 private:
  friend class TMissionTreeNode;
  // The node that owns the object, kept by that node so that freeing the
  // object directly also clears the node's data.
  TMissionTreeNode* owner_ = nullptr;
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
  // Takes ownership; a previous object is freed.
  void SetData(TGenericMissionObject* Obj);
  // Gives up ownership without freeing.
  TGenericMissionObject* TakeData();

 private:
  friend class TGenericMissionObject;
  TGenericMissionObject* data_ = nullptr;
};

// The object of any tree item; nullptr for items without one.
TGenericMissionObject* NodeData(const QTreeWidgetItem* Node);
// Stores Obj as the node's data (ownership passes to the node). The node
// must be a TMissionTreeNode.
void SetNodeData(QTreeWidgetItem* Node, TGenericMissionObject* Obj);
// NoPicture for a node that was never given one.
int NodePicture(const QTreeWidgetItem* Node);
void SetNodePicture(QTreeWidgetItem* Node, int Picture);
// New nodes, added last under Parent or last at the top level.
TMissionTreeNode* AddChildNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                               TGenericMissionObject* Obj = nullptr);
TMissionTreeNode* AddTopLevelNode(QTreeWidget* Tree, const QString& Caption, int Picture,
                                  TGenericMissionObject* Obj = nullptr);
// Number of nodes at any depth.
int TreeNodeCount(QTreeWidget* Tree);

// A new map picture on the map view's scene (when the window has one); the
// caller owns it.
TMapImage* NewMapPicture();

// The 0-based team that the following script commands and the AI subtree
// builder apply to.
extern int CurrentTeam;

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

  QPointer<TMapImage> SelectionImage;
  QPointer<TMapImage> PlacingImage;
  TGenericMissionObject* SelectedObject = nullptr;  // not owned
  int CycleIndex = 0;
  bool Dragging = false;
  bool ToolHeld = false;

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
  void LoadMission(const QString& FileName, const QByteArray& Text, bool NonEncoded);
  void ProcessCommand(THoVObjectType Code, const QByteArray& Text, const QByteArray& Command,
                      int Position);
  // Which starting-supplies level of a multiplayer team the commands fill.
  int StartingSuppliesLevel = 0;
  // The reader's remembered node searches, dropped whenever the tree changes.
  std::shared_ptr<class TReaderNodeCache> ReaderNodes;
};

extern TMissionData* MissionData;

// Deleting subtrees
// Deletes every descendant of Node with its object; Node itself stays.
void ProccesDeleteAll(QTreeWidgetItem* Node);
