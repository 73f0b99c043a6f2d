// The edit operations of the bridge, one per dialog layout: from a script
// line (parameters checked, game codes turned into list positions, the
// line regenerated on OK) or from a mission object (values in, and on OK
// back out with the object confirmed).

#include <algorithm>

#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "dialogs/uHoVObjectDialogs_bridge_run.h"
#include "dialogs/uHoVObjectDialogs_bridge_text.h"
#include "dialogs/uHoVObjectDialogs_convert.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

using bridgetext::TParamReader;

namespace {

// A building or goal code is valid exactly when its conversion finds a list row; a negative result
// means the code is in no row.
bool IsBuildingCode(int Code) { return BuildingCodeToIndex(Code) >= 0; }
bool IsGoalCode(int Code) { return GoalCodeToIndex(Code) >= 0; }
// Unit codes 0..13 and animal codes 24..31 do not overlap, so the single number read from a unit
// line settles which of the two it is.
bool IsUnitCode(int Code) { return Code >= 0 && Code <= 13; }
bool IsAnimalCode(int Code) { return Code >= 24 && Code <= 31; }

// An enumeration field takes a list position only when it is one; a code
// in no row leaves the field as it was.
template <class TEnum>
void SetIndex(TEnum& Field, int Index, int Count) {
  // For example, a conversion that returns -1 for an unknown code leaves Field unchanged, as does
  // any Index at or above Count.
  if (Index >= 0 && Index < Count) Field = TEnum(Index);
}

// The colour row of an object, or row 73 ("Custom") when it holds none.
int ColourRow(const TGenericMissionObject& Obj) {
  // The dialogs use this row both to pick a list entry and to decide whether to show the object's
  // own values or the row's fixed ones.
  return Obj.ColourIndex >= 0 && Obj.ColourIndex < THoVColorTypesCount ? int(Obj.ColourIndex) : hvcUnknown;
}

}  // namespace

TGenericMissionObject* THoVEditBridge::EditLineXYDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                     bool FromObject, TGenericMissionObject* Obj) {
  THoVEditXYObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    // For some kinds the two number boxes of this layout carry other values: a message's index and
    // delay, or a defence formation's rows and amount.
    if (ObjectType == hvoSendMessage) {
      record.X = Obj->MessageIndex;
      record.Y = Obj->MessageDelay;
    } else if (ObjectType == hvoDefenceFormation) {
      record.X = Obj->Rows;
      record.Y = Obj->Amount;
    } else {
      record.X = Obj->X;
      record.Y = Obj->Y;
    }
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    // A message line is "!ADD_GOAL 2 0 <message> <time>".
    const int first = ObjectType == hvoSendMessage ? 2 : 0;
    // A missing or non-numeric word stops the edit before the dialog opens; the reader has already
    // given the single warning naming the command.
    if (!p.Number(first, record.X) || !p.Number(first + 1, record.Y)) return Obj;
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditXYDlg>(host_.Owner, ObjectType, record);
  // TakeResult rewrites the caret line itself for a line edit and returns true only for a
  // confirmed object edit. The lines below therefore run only after Obj has been confirmed.
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  if (ObjectType == hvoSendMessage) {
    Obj->MessageIndex = record.X;
    Obj->MessageDelay = record.Y;
  } else if (ObjectType == hvoDefenceFormation) {
    Obj->X = record.X;
    Obj->Y = record.Y;
    Obj->Rows = record.X;
    Obj->Amount = record.Y;
  } else {
    Obj->X = record.X;
    Obj->Y = record.Y;
  }
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineXYDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                             bool FromObject, TGenericMissionObject* Obj) {
  // The kind can change below: a line read as a unit may turn out to be animals, and the record
  // and the dialog then use the resolved kind.
  THoVObjectType kind = ObjectType;
  int x = 0;
  int y = 0;
  int code = 0;
  if (FromObject) {
    if (!Obj) return Obj;
    x = Obj->X;
    y = Obj->Y;
    // Only units and animals carry a code in the object; other kinds open with code 0, the first
    // entry.
    if (kind == hvoUnit) code = Obj->UnitType;
    if (kind == hvoAnimals) code = Obj->AnimalType;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int gameCode = 0;
    if (kind == hvoUnit || kind == hvoAnimals) {
      // Units and animals share "!SET_UNIT"; the code's range tells them apart.
      if (!p.Check(
              0, [](int c) { return IsUnitCode(c) || IsAnimalCode(c); }, rsnotvalidrange, &gameCode)) {
        return Obj;
      }
      // For example, code 27 fails IsUnitCode and passes IsAnimalCode, so the line is edited as
      // animals and 27 is turned into a position of that list.
      kind = IsUnitCode(gameCode) ? hvoUnit : hvoAnimals;
      code = GameCodeToIndex(gameCode, kind);
    } else if (kind == hvoBuilding) {
      if (!p.Check(0, IsBuildingCode, rsnotvalidrange, &gameCode)) return Obj;
      code = BuildingCodeToIndex(gameCode);
    } else if (kind == hvoDefenceFormation) {
      if (!p.Check(
              0, [](int c) { return c >= 0 && c <= 3; }, rsnotvalidrange, &gameCode))
        return Obj;
      // AI troop groups 0..3 become positions in the group list.
      code = AITroopCodeToIndex(gameCode);
    }
    // The code stands before the position: word 0 is the code, and words 1 and 2 are X and Y.
    if (!p.Number(1, x) || !p.Number(2, y)) return Obj;
  }
  THoVEditXYDropDownObject record(kind);
  record.X = x;
  record.Y = y;
  record.Code = code;
  record.SetMode(hvmEdit);
  // The dialog gets the resolved kind, not the one the caller passed.
  const bool confirmed = bridgerun::Execute<THoVEditXYDropDownDlg>(host_.Owner, kind, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  Obj->X = record.X;
  Obj->Y = record.Y;
  // A code that converts to no row of the type list leaves the object's type as it was.
  if (kind == hvoUnit) SetIndex(Obj->UnitType, GameCodeToIndex(record.Code, kind), THoVUnitsTypesCount);
  if (kind == hvoAnimals) SetIndex(Obj->AnimalType, GameCodeToIndex(record.Code, kind), THoVAnimalTypesCount);
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineBuildingDlg(THoVObjectType ObjectType, const QStringList&,
                                                           bool FromObject, TGenericMissionObject* Obj) {
  // Buildings are edited with their damage from the mission tree only.
  if (!FromObject || !Obj) return Obj;
  THoVEditBuildingObject record(ObjectType);
  record.X = Obj->X;
  record.Y = Obj->Y;
  // The building's own values fill the dialog, with its damage shown as health lost.
  record.Code = Obj->BuildingType;
  record.HealthLost = Obj->Damage;
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditBuildingDlg>(host_.Owner, ObjectType, record);
  // No line is written; the empty text only fills TakeResult's argument, which is told that this
  // is an object edit.
  if (!TakeResult(confirmed, true, QString(), Obj)) return Obj;
  Obj->X = record.X;
  Obj->Y = record.Y;
  SetIndex(Obj->BuildingType, BuildingCodeToIndex(record.Code), THoVBuildingTypesCount);
  Obj->Damage = record.HealthLost;
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                           bool FromObject, TGenericMissionObject* Obj) {
  THoVEditDropDownObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    // Kinds other than these open with the record's default entry.
    if (ObjectType == hvoUnitByStoreHouse) record.Code = Obj->UnitType;
    if (ObjectType == hvoBlockHouse || ObjectType == hvoAllowHouse) record.Code = Obj->BuildingType;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int gameCode = 0;
    switch (ObjectType) {
      case hvoUnitByStoreHouse:
        // Only the unit range 0..13 is accepted here; animal codes are refused.
        if (!p.Check(0, IsUnitCode, rsnotvalidrange, &gameCode)) return Obj;
        record.Code = GameCodeToIndex(gameCode, ObjectType);
        break;
      case hvoBlockHouse:
      case hvoAllowHouse:
        if (!p.Check(0, IsBuildingCode, rsnotvalidrange, &gameCode)) return Obj;
        record.Code = BuildingCodeToIndex(gameCode);
        break;
      case hvoMiniMapColor:
        if (!p.Number(0, gameCode)) return Obj;
        // PaletteToColorIndex picks the colour row of the palette index read from the line.
        record.Code = PaletteToColorIndex(gameCode);
        // A palette index of no colour row survives the dialog as read.
        record.CustomPaletteIndex = gameCode;
        break;
      case hvoTeamColor:
        // A team colour needs eight words. Fewer stop the edit with one warning, and any words
        // after the eighth are not read.
        if (Params.size() < 8) {
          p.Fail(rserror + rsnotvalidrange);
          return Obj;
        }
        record.Remap = Params.mid(0, 8).join(QLatin1Char(' '));
        // The row is found from the remap text, and the text itself also stays in the record.
        record.Code = RemapToColorIndex(record.Remap);
        break;
      // Any other kind opens the dialog with the record's defaults.
      default:
        break;
    }
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditDropDownDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  // Only store-house units and house permissions write a code back here, through the same
  // conversion used on the way in.
  if (ObjectType == hvoUnitByStoreHouse) {
    SetIndex(Obj->UnitType, GameCodeToIndex(record.Code, ObjectType), THoVUnitsTypesCount);
  }
  if (ObjectType == hvoBlockHouse || ObjectType == hvoAllowHouse) {
    SetIndex(Obj->BuildingType, BuildingCodeToIndex(record.Code), THoVBuildingTypesCount);
  }
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineNumDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                              bool FromObject, TGenericMissionObject* Obj) {
  // The three ware kinds share one ware list and one code range.
  const bool ware = ObjectType == hvoWare || ObjectType == hvoWareToSecond || ObjectType == hvoWareToAll;
  THoVEditNumDropDownObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    if (ware) {
      record.Code = Obj->WareType;
      record.Num = Obj->Amount;
    } else if (ObjectType == hvoWeapon) {
      record.Code = Obj->WeaponType;
      record.Num = Obj->Amount;
    } else if (ObjectType == hvoMiniMapColor) {
      const int row = ColourRow(*Obj);
      record.Code = row;
      // For a colour row the number is that row's palette index; only the custom row shows the
      // object's own map colour.
      record.Num = row == hvcUnknown ? Obj->MapColour : ColorFixed[std::size_t(row)].PaletteIndex;
    }
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int gameCode = 0;
    if (ware) {
      // Ware codes 0..27 are accepted, and weapon codes 16..26 below; in both cases the number
      // follows the code as word 1.
      if (!p.Check(
              0, [](int c) { return c >= 0 && c <= 27; }, rsnotvalidrange, &gameCode))
        return Obj;
      record.Code = WareCodeToIndex(gameCode);
      if (!p.Number(1, record.Num)) return Obj;
    } else if (ObjectType == hvoWeapon) {
      if (!p.Check(
              0, [](int c) { return c >= 16 && c <= 26; }, rsnotvalidrange, &gameCode))
        return Obj;
      record.Code = WeaponCodeToIndex(gameCode);
      if (!p.Number(1, record.Num)) return Obj;
    } else if (ObjectType == hvoAlly) {
      // An ally line puts the number first and the 0-or-1 code second, so the words are read in
      // the other order.
      if (!p.Check(
              1, [](int c) { return c == 0 || c == 1; }, rsnotvalidrange, &gameCode))
        return Obj;
      record.Code = AllyCodeToIndex(gameCode);
      if (!p.Number(0, record.Num)) return Obj;
    }
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditNumDropDownDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  if (ware) {
    SetIndex(Obj->WareType, WareCodeToIndex(record.Code), THoVWareTypesCount);
    Obj->Amount = record.Num;
  } else if (ObjectType == hvoWeapon) {
    SetIndex(Obj->WeaponType, WeaponCodeToIndex(record.Code), THoVWeaponTypesCount);
    Obj->Amount = record.Num;
  } else if (ObjectType == hvoMiniMapColor) {
    // The colour row is stored as chosen, with no code conversion, and the number becomes the
    // object's map colour.
    SetIndex(Obj->ColourIndex, record.Code, THoVColorTypesCount);
    Obj->MapColour = record.Num;
  }
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineColorDlg(THoVObjectType ObjectType, const QStringList&, bool FromObject,
                                                        TGenericMissionObject* Obj) {
  // Team colours are edited from the mission tree only.
  if (!FromObject || !Obj) return Obj;
  THoVEditColorObject record(ObjectType);
  const int row = ColourRow(*Obj);
  record.ColourIndex = row;
  // A colour row brings its fixed remap; only the custom row keeps the object's own remap text.
  record.Remap = row == hvcUnknown ? Obj->Remap : QString::fromLatin1(ColorFixed[std::size_t(row)].Remap);
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditColorDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, true, QString(), Obj)) return Obj;
  // A row outside the colour table leaves the index as it was, while the remap text is always
  // taken.
  SetIndex(Obj->ColourIndex, record.ColourIndex, THoVColorTypesCount);
  Obj->Remap = record.Remap;
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineNumDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                      bool FromObject, TGenericMissionObject* Obj) {
  THoVEditNumObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    record.Num = Obj->Amount;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    // The single number is word 0, and it stands for the object's amount.
    if (!p.Number(0, record.Num)) return Obj;
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditNumDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  Obj->Amount = record.Num;
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineNumDropDownDropDownDlg(THoVObjectType ObjectType,
                                                                      const QStringList& Params, bool FromObject,
                                                                      TGenericMissionObject* Obj) {
  THoVEditNumDropDownDropDownObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    record.GoalCode = Obj->GoalType;
    record.Status = Obj->GoalStatus;
    // The dialog counts teams from 1.
    record.Player = Obj->PlayerIndex + 1;
    record.Message = Obj->MessageIndex;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int goal = 0;
    // The checks run in word order and stop at the first failure, so a line with several bad words
    // gets only one warning. The words are a goal code, a status of 0 or 1, the message number and
    // the player.
    if (!p.Check(0, IsGoalCode, rsgoalchoose, &goal) ||
        !p.Check(
            1, [](int s) { return s == 0 || s == 1; }, rsgoalstatuschoose, &record.Status) ||
        !p.Number(2, record.Message) || !p.Number(3, record.Player)) {
      return Obj;
    }
    record.GoalCode = GoalCodeToIndex(goal);
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditNumDropDownDropDownDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  SetIndex(Obj->GoalType, GoalCodeToIndex(record.GoalCode), THoVGoalTypesCount);
  SetIndex(Obj->GoalStatus, record.Status, THoVGoalStatusTypesCount);
  // This converts back from the dialog's count: team 1 is stored as index 0.
  Obj->PlayerIndex = record.Player - 1;
  Obj->MessageIndex = record.Message;
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineXYNumDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                        bool FromObject, TGenericMissionObject* Obj) {
  THoVEditXYNumObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    record.X = Obj->X;
    record.Y = Obj->Y;
    record.Radius = Obj->Radius;
  } else {
    // "!CLEAR_UP 255" reveals the whole map and has no dialogue.
    if (Params.value(0) == QLatin1String("255")) {
      DisplayEditNoDlgForm(hvoClearAll, hvmEdit);
      // The line stays as it was; only the no-dialogue message is shown.
      return Obj;
    }
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    // Words 0, 1 and 2 are X, Y and the radius.
    if (!p.Number(0, record.X) || !p.Number(1, record.Y) || !p.Number(2, record.Radius)) return Obj;
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditXYNumDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  Obj->X = record.X;
  Obj->Y = record.Y;
  Obj->Radius = record.Radius;
  return Obj;
}

void THoVEditBridge::EditLineXYDirDlg(THoVObjectType ObjectType, const QStringList& Params) {
  THoVEditXYDirObject record(ObjectType);
  TParamReader p(Params, CommandForMessages(ObjectType, Params));
  // The facing in word 2 is checked for 0..7 before the position words are read, so a bad facing
  // is the one reported.
  if (!p.CheckRange(2, 0, 7, rsforfacingdir, &record.Direction) || !p.Number(0, record.X) || !p.Number(1, record.Y)) {
    return;
  }
  record.SetMode(hvmEdit);
  // With no object to confirm, the caret line is rewritten straight from the record on OK.
  if (bridgerun::Execute<THoVEditXYDirDlg>(host_.Owner, ObjectType, record)) RewriteCaretLine(record.GetText());
}

TGenericMissionObject* THoVEditBridge::EditLineTroupDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                        bool FromObject, TGenericMissionObject* Obj) {
  THoVEditTroupObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    record.TroopCode = Obj->TroopType;
    record.X = Obj->X;
    record.Y = Obj->Y;
    record.Direction = Obj->Direction;
    record.Rows = Obj->Rows;
    record.Men = Obj->Amount;
    // An order the group does not have shows unchecked.
    record.MoveX = Obj->Moving ? Obj->MoveX : -1;
    record.MoveY = Obj->Moving ? Obj->MoveY : -1;
    record.AttackX = Obj->Attacking ? Obj->AttackX : -1;
    record.AttackY = Obj->Attacking ? Obj->AttackY : -1;
    record.FullCondition = Obj->FullCondition;
    record.MoveDirection = Obj->MoveDirection;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int code = 0;
    // The troop code in word 0 must be 14..29 and the facing in word 3 must be 0..7. Both are
    // checked before any number is read, and word 3 is then read again as the direction. Words 1,
    // 2, 4 and 5 are X, Y, rows and men.
    if (!p.CheckRange(0, 14, 29, rsfortrooptype, &code) || !p.CheckRange(3, 0, 7, rsforfacingdir) ||
        !p.Number(1, record.X) || !p.Number(2, record.Y) || !p.Number(3, record.Direction) ||
        !p.Number(4, record.Rows) || !p.Number(5, record.Men)) {
      return Obj;
    }
    // The dialog works with the troop list position, not the game code.
    record.TroopCode = TroopCodeToIndex(code);
  }
  record.SetMode(hvmEdit);
  // The dialog is built here rather than through bridgerun::Execute so that AllowOrders can be set
  // before it runs.
  THoVEditTroupDlg dialog(host_.Owner, ObjectType);
  dialog.Obj = &record;
  // A script line's group has no orders; those belong to the tree's objects.
  dialog.AllowOrders = FromObject;
  const bool confirmed = dialog.Execute();
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  SetIndex(Obj->TroopType, TroopCodeToIndex(record.TroopCode), THoVTroupTypesCount);
  Obj->X = record.X;
  Obj->Y = record.Y;
  Obj->Direction = record.Direction;
  Obj->Rows = record.Rows;
  Obj->Amount = record.Men;
  // An order turned off in the dialog comes back as -1 and is stored that way; the flags below
  // record that it is absent.
  Obj->MoveX = record.MoveX;
  Obj->MoveY = record.MoveY;
  Obj->AttackX = record.AttackX;
  Obj->AttackY = record.AttackY;
  // The writer goes by these flags: an order turned off in the dialog must
  // not be written with the -1 that marks it absent.
  Obj->Moving = record.MoveX != -1;
  Obj->Attacking = record.AttackX != -1;
  Obj->FullCondition = record.FullCondition;
  Obj->MoveDirection = record.MoveDirection;
  return Obj;
}

TGenericMissionObject* THoVEditBridge::EditLineAIDefenceDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                            bool FromObject, TGenericMissionObject* Obj) {
  THoVEditAIDefenceObject record(ObjectType);
  if (FromObject) {
    if (!Obj) return Obj;
    record.X = Obj->X;
    record.Y = Obj->Y;
    record.Direction = Obj->Direction;
    record.Radius = Obj->Radius;
    record.AITroopCode = Obj->AITroopType;
    record.LineCode = Obj->AILine;
  } else {
    TParamReader p(Params, CommandForMessages(ObjectType, Params));
    int group = 0;
    if (!p.CheckRange(3, 0, 3, rsfortrooptype, &group) || !p.CheckRange(2, 0, 7, rsforfacingdir) ||
        !p.Check(
            5, [](int l) { return l == 0 || l == 1; }, rsinvaliduse + rslinestatus, &record.LineCode) ||
        !p.Number(0, record.X) || !p.Number(1, record.Y) || !p.Number(2, record.Direction) ||
        !p.Number(4, record.Radius)) {
      return Obj;
    }
    record.AITroopCode = AITroopCodeToIndex(group);
  }
  record.SetMode(hvmEdit);
  const bool confirmed = bridgerun::Execute<THoVEditAIDefenceDlg>(host_.Owner, ObjectType, record);
  if (!TakeResult(confirmed, FromObject, record.GetText(), Obj)) return Obj;
  Obj->X = record.X;
  Obj->Y = record.Y;
  Obj->Direction = record.Direction;
  Obj->Radius = record.Radius;
  SetIndex(Obj->AITroopType, AITroopCodeToIndex(record.AITroopCode), THoVAITroupTypesCount);
  // The line code is stored as its own list position, while the group goes through the same
  // conversion as on the way in.
  SetIndex(Obj->AILine, record.LineCode, THoVAILineTypesCount);
  return Obj;
}
