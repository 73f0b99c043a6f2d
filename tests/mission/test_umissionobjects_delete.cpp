#include <gtest/gtest.h>

#include <QPointer>

#include "mission/umissionobjects.h"
#include "support/fakemissionhost.h"

namespace {

TEST(DeleteAll, DescendantsGoWithTheirObjectsAndTheNodeStays) {
  FakeMissionHost host;
  TMissionTreeNode* team = AddTopLevelNode(host.TreeView(), "Team 1", 2);
  MissionData->AddTeamNodes(team, 0, 2);
  QTreeWidgetItem* roads = TMissionData::FindNode(host.TreeView(), "Roads", team);
  auto* road = new TGenericMissionObject(hvoRoad);
  AddChildNode(roads, "Road at 1,1", 35, road);
  QPointer<TMapImage> picture = road->Image;
  ASSERT_TRUE(picture);
  TGenericMissionObject* root = NodeData(team);

  ProccesDeleteAll(team);

  EXPECT_EQ(team->childCount(), 0);
  EXPECT_EQ(NodeData(team), root);
  EXPECT_EQ(host.tree->topLevelItemCount(), 1);
  EXPECT_TRUE(picture.isNull());
  EXPECT_EQ(TreeNodeCount(host.TreeView()), 1);
}

}  // namespace
