#pragma once
// Mission trees made by code in the shape the script reader gives them:
// the "Generic" node with its settings and groups, and team nodes built by
// the tree builders. Object captions are left neutral; what a test reads
// is the objects and the group and setting captions.

#include <QTreeWidget>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

namespace trees {

inline QString MissionTypeCaption(THoVMissionTypes type) {
  const QString* names[] = {&rsnormal, &rsallfightingtitle, &rsmultiplayer,
                            &rsmultiplayerallfighting};
  return rsmissiontype + ": " + *names[type];
}

inline void AddMapAndType(QTreeWidgetItem* generic, const QString& mapPath,
                          THoVMissionTypes type) {
  AddValueNode(generic, rsmapfile + ": \"" + mapPath + "\"", 1, hvoSetMap)->MapFile = mapPath;
  const bool multi = type == hovmMultiplayer || type == hovmMultiplayerAllFighting;
  AddValueNode(generic, MissionTypeCaption(type), multi ? 145 : 121, hvoAllFighting)
      ->MissionType = type;
}

// The "Generic" node of a single-player mission.
inline QTreeWidgetItem* AddSinglePlayerGeneric(QTreeWidget* tree, const QString& mapPath,
                                               THoVMissionTypes type = hovmNormal) {
  TMissionTreeNode* generic = AddTopLevelNode(tree, rsgeneric, 122);
  AddMapAndType(generic, mapPath, type);
  AddGroupNode(generic, rsanimals, 54, hvoAnimals);
  AddGroupNode(generic, rswarestoall, 96, hvoWareToAll);
  AddGroupNode(generic, rsclearups, 98, hvoClearUp);
  AddValueNode(generic, rsclearentiremap + ": " + rsnoreal, 149, hvoClearAll)->Enabled = false;
  AddGroupNode(generic, rsgoals, 124, hvoGoal);
  AddGroupNode(generic, rslostgoals, 123, hvoLostGoal);
  AddGroupNode(generic, rsmessages, 125, hvoSendMessage);
  TGenericMissionObject* centre =
      AddValueNode(generic, rscenterscreenat + " 1,1", 38, hvoCenterScreen);
  centre->ChildType = hvoCenterScreen;
  centre->X = 1;
  centre->Y = 1;
  AddGroupNode(generic, rsblockedbuildings, 64, hvoBlockHouse);
  AddGroupNode(generic, rsallowedbuildings, 65, hvoAllowHouse);
  AddValueNode(generic, rsallowallbuildings + ": " + rsnoreal, 126, hvoAllowAllBuildings)
      ->Enabled = false;
  return generic;
}

// The "Generic" node of a multiplayer mission.
inline QTreeWidgetItem* AddMultiplayerGeneric(QTreeWidget* tree, const QString& mapPath,
                                              THoVMissionTypes type = hovmMultiplayer) {
  TMissionTreeNode* generic = AddTopLevelNode(tree, rsgeneric, 122);
  AddMapAndType(generic, mapPath, type);
  AddGroupNode(generic, rsanimals, 54, hvoAnimals);
  TMissionTreeNode* wares = AddChildNode(generic, rswarestoall, 96);
  AddGroupNode(wares, rsstartingsupplies + ": " + rsnone, 148, hvoWareToAll);
  AddGroupNode(wares, rsstartingsupplies + ": " + rssstroops, 147, hvoWareToAll);
  AddGroupNode(wares, rsstartingsupplies + ": " + rssstab, 146, hvoWareToAll);
  return generic;
}

// A single-player team of index `index` (from 0) among `teamCount`; an AI
// team gets its AI subtree.
inline QTreeWidgetItem* AddSinglePlayerTeam(QTreeWidget* tree, int index, int teamCount,
                                            TTeamTypes kind, const QString& comment = {}) {
  TMissionTreeNode* team =
      AddTopLevelNode(tree, rsteam + " " + QString::number(index + 1), kind == httAI ? 3 : 2);
  MissionData->AddTeamNodes(team, index, teamCount - 1);
  TGenericMissionObject* root = NodeData(team);
  root->TeamType = kind;
  root->Enabled = true;
  root->Comment = comment;
  if (kind == httAI) {
    const int previous = CurrentTeam;
    CurrentTeam = index;
    MissionData->AddAINodes();
    CurrentTeam = previous;
  }
  return team;
}

inline QTreeWidgetItem* AddMultiplayerTeam(QTreeWidget* tree, int index,
                                           const QString& comment = {}) {
  auto* root = new TGenericMissionObject(hvoCurTeam);
  root->TeamType = httMultiplayer;
  root->PlayerIndex = index;
  root->Comment = comment;
  TMissionTreeNode* team =
      AddTopLevelNode(tree, rsteam + " " + QString::number(index + 1) + " //", 2, root);
  root->Node = team;
  MissionData->AddMultiplayerTeamNodes(team);
  return team;
}

// The starting-supplies level (0 none, 1 troops, 2 troops and buildings)
// of a multiplayer team or of the "Wares to All" group.
inline QTreeWidgetItem* Level(QTreeWidgetItem* parent, int level) {
  const QString* names[] = {&rsnone, &rssstroops, &rssstab};
  return TMissionData::FindNode(parent->treeWidget(), rsstartingsupplies + ": " + *names[level],
                                parent);
}

// A new object of `kind` as the last child of the group found below
// `parent` by its caption prefix.
inline TGenericMissionObject* AddTo(QTreeWidgetItem* parent, const QString& groupPrefix,
                                    THoVObjectType kind) {
  QTreeWidgetItem* group = TMissionData::FindNode(parent->treeWidget(), groupPrefix, parent);
  auto* obj = new TGenericMissionObject(kind);
  obj->Node = AddChildNode(group, "item", 0, obj);
  return obj;
}

// The object of the setting found below `parent` by its caption prefix.
inline TGenericMissionObject* ValueOf(QTreeWidgetItem* parent, const QString& prefix) {
  return NodeData(TMissionData::FindNode(parent->treeWidget(), prefix, parent));
}

}  // namespace trees
