#pragma once
// The names the mission objects and the tree builders show, read from the
// resource strings at the time of the call (so they follow the language).
// Every lookup gives rsunknown for an index outside its list.

#include <QString>

QString BuildingName(int Index);
QString UnitName(int Index);
QString AnimalName(int Index);
QString TroopName(int Index);
QString AITroopTypeName(int Index);
QString GoalStatusName(int Index);
QString ColourName(int Row);

// The colour table row a 0-based team starts with; its palette index and its
// remap lead back to the same row, so the row serves as both the team
// colour and the minimap colour.
int DefaultTeamColourRow(int Team);
