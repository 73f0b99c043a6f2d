#pragma once
// The conversions the command dialogs need: game code back to list
// position, colour row by palette index or remap, the dialog caption and
// the command keyword. They are thin names over the vocabulary's own
// lookups (mission/udialogtext.h), so the dialogs, the edit-line bridge and
// the script reader share one set of tables.
//
// A code that no row holds gives -1; callers test for it and never index a
// list with it. The colour lookups never fail: a value no row holds gives
// row 73 ("Custom").

#include <QString>

#include "mission/hovtypes.h"

class QWidget;

// By kind: units (also at the storehouse), animals and buildings search
// their tables; any other kind gives -1.
int GameCodeToIndex(int Code, THoVObjectType ObjectType);
int BuildingCodeToIndex(int Code);
int WareCodeToIndex(int Code);
int WeaponCodeToIndex(int Code);
int AllyCodeToIndex(int Code);
int TroopCodeToIndex(int Code);
int AITroopCodeToIndex(int Code);
int GoalCodeToIndex(int Code);

// The last colour row whose palette index, or whole remap text compared
// exactly, equals the argument; 73 when none does.
int PaletteToColorIndex(int PaletteIndex);
int RemapToColorIndex(const QString& Remap);

// "Add Road", "Edit Display Message": the mode's word and the kind's title.
QString DialogCaption(THoVObjectType ObjectType, THovObjectMode Mode);
// The kind's script keyword without "!"; two-word keywords keep their
// blank ("SET_AI_CHARACTER RECRUTS"). Empty for a kind outside the table.
QString CommandKeyword(THoVObjectType ObjectType);

// The dialogs' font: DejaVu Sans, semi-condensed, bold, DialogFontPixels
// high; the text colour stays the palette's, so that disabled text shows
// disabled. The forms' frame applies it when it is built; a component
// applies it again on screens that are not 96 pixels per inch.
constexpr int DialogFontPixels = 9;
void SetDialogFont(QWidget& Widget);

// The part of S before its last Sub, and after its first Sub; empty when
// Sub does not occur. A text of one character or less gives empty.
QString TextBeforeLast(const QString& S, const QString& Sub);
QString TextAfterFirst(const QString& S, const QString& Sub);
