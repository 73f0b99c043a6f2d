#include "mission/missionhost.h"

TMissionHost* MissionHost = nullptr;

// Mission objects freed while the window is being torn down must find no
// host rather than a half-destroyed one.
TMissionHost::~TMissionHost() {
  if (MissionHost == this) MissionHost = nullptr;
}

QTreeWidget* HostTreeView() { return MissionHost ? MissionHost->TreeView() : nullptr; }

QGraphicsScene* HostMapScene() { return MissionHost ? MissionHost->MapScene() : nullptr; }
