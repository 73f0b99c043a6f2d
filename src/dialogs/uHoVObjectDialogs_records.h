#pragma once
// The value records of the command dialogs: the parameters of one script
// command while its dialog edits it, and the command's script line.
//
// List fields (Code, GoalCode, TroopCode, AITroopCode, LineCode) hold the
// list position while the dialog runs and the game code after its Store;
// script lines are made after Store and so write game codes. The colour
// kinds differ: see THoVEditDropDownObject and THoVEditColorObject.

#include <QString>
#include <QStringList>

#include "mission/hovtypes.h"

struct THoVBaseObject {
  THoVObjectType ObjectType = hvoNull;
  THovObjectMode Mode = hvmAdd;

  void SetObjectType(THoVObjectType AObjectType) { ObjectType = AObjectType; }
  void SetMode(THovObjectMode AMode) { Mode = AMode; }
  bool operator==(const THoVBaseObject&) const = default;

 protected:
  explicit THoVBaseObject(THoVObjectType AObjectType) { SetObjectType(AObjectType); }
};

struct THoVEditXYObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  explicit THoVEditXYObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditXYObject&) const = default;
  void SetX(int Value) { X = Value; }
  void SetY(int Value) { Y = Value; }
  QString GetText() const;
};

struct THoVEditXYDropDownObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Code = 0;
  explicit THoVEditXYDropDownObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditXYDropDownObject&) const = default;
  void SetX(int Value) { X = Value; }
  void SetY(int Value) { Y = Value; }
  QString GetText() const;
};

// Buildings of the mission tree, edited with their damage; no script line.
struct THoVEditBuildingObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Code = 0;
  int HealthLost = 0;
  explicit THoVEditBuildingObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditBuildingObject&) const = default;
  void SetX(int Value) { X = Value; }
  void SetY(int Value) { Y = Value; }
};

// For hvoMiniMapColor, Code is a colour row before Store and the palette
// index after. For hvoTeamColor, Code stays the colour row and Store puts
// the row's remap text into Remap.
//
// A colour that no row holds comes in as row 73 ("Custom"). Its own values
// must survive a dialog left on "Custom": the caller puts the palette index
// as read into CustomPaletteIndex (minimap) or the remap as read into Remap
// (team colour), and Store keeps them.
struct THoVEditDropDownObject : THoVBaseObject {
  int Code = 0;
  QString Remap;
  int CustomPaletteIndex = -1;  // -1: none known
  explicit THoVEditDropDownObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditDropDownObject&) const = default;
  QString GetText() const;
};

struct THoVEditNumDropDownObject : THoVBaseObject {
  int Num = 0;
  int Code = 0;
  explicit THoVEditNumDropDownObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditNumDropDownObject&) const = default;
  QString GetText() const;
};

// A team's colours for the mission tree: ColourIndex is a colour row (73
// for a custom colour), Remap the eight palette numbers. Its line is the
// keyword alone.
struct THoVEditColorObject : THoVBaseObject {
  QString Remap;
  int ColourIndex = 0;
  explicit THoVEditColorObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditColorObject&) const = default;
  QString GetText() const;
};

struct THoVEditNumObject : THoVBaseObject {
  int Num = 0;
  explicit THoVEditNumObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditNumObject&) const = default;
  QString GetText() const;
};

// Goals: Status is the status list's position (no code table), Message 0
// for none, Player a team from 0.
struct THoVEditNumDropDownDropDownObject : THoVBaseObject {
  int Player = 0;
  int GoalCode = 0;
  int Status = 0;
  int Message = 0;
  explicit THoVEditNumDropDownDropDownObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditNumDropDownDropDownObject&) const = default;
  QString GetText() const;
};

struct THoVEditXYNumObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Radius = 0;
  explicit THoVEditXYNumObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditXYNumObject&) const = default;
  QString GetText() const;
};

struct THoVEditXYDirObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Direction = 0;
  explicit THoVEditXYDirObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditXYDirObject&) const = default;
  QString GetText() const;
};

// The orders (MoveX .. FullCondition) and MoveDirection serve tree objects
// only and are not part of the line; -1 in both members of a pair means no
// such order.
struct THoVEditTroupObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Direction = 0;
  int MoveDirection = 0;
  int Men = 0;
  int Rows = 0;
  int TroopCode = 0;
  int MoveX = 0;
  int MoveY = 0;
  int AttackX = 0;
  int AttackY = 0;
  bool FullCondition = false;
  explicit THoVEditTroupObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditTroupObject&) const = default;
  QString GetText() const;
};

struct THoVEditAIDefenceObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int Direction = 0;
  int Radius = 0;
  int AITroopCode = 0;
  int LineCode = 0;
  explicit THoVEditAIDefenceObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditAIDefenceObject&) const = default;
  QString GetText() const;
};

// One AI attack. The group amounts are kept as Melee, Ranged, Mounted,
// AntiHorse; the script numbers them by group (0 Melee, 1 Anti-horse,
// 2 Ranged, 3 Mounted). Range -1 means none.
struct THoVEditAIAttackObject : THoVBaseObject {
  int X = 0;
  int Y = 0;
  int AttackType = 0;
  int Target = 0;
  int TotalAmount = 0;
  int Counter = 0;
  int Melee = 0;
  int Ranged = 0;
  int Mounted = 0;
  int AntiHorse = 0;
  bool TakeAll = false;
  int Range = 0;
  explicit THoVEditAIAttackObject(THoVObjectType AObjectType) : THoVBaseObject(AObjectType) {}
  bool operator==(const THoVEditAIAttackObject&) const = default;
  // The attack's block of "!SET_AI_ATTACK" lines ending in
  // "!COPY_AI_ATTACK " + Index.
  QStringList GetLines(int Index) const;
};
