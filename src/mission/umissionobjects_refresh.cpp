// The redraw protocol and the selection. Drawing the objects on the map
// builds on these; until the map view exists they keep only the state.

#include "mission/umissionobjects.h"

void TMissionData::RefreshMission() {
  if (Busy || !NeedsRefresh) return;
  NeedsRefresh = false;
}

void TMissionData::SelectObject(TGenericMissionObject* Obj) { SelectedObject = Obj; }
