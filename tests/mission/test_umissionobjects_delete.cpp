#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTreeWidgetItemIterator>
#include <string>
#include <vector>

#include "mission/umissionobjects.h"
#include "support/fakemissionhost.h"
#include "support/missiontrees.h"

namespace {

TEST(DeleteAll, DescendantsGoWithTheirObjectsAndTheNodeStays) {
  FakeMissionHost host;
  TMissionTreeNode* team = AddTopLevelNode(host.TreeView(), "Team 1", 2);
  MissionData->AddTeamNodes(team, 0, 2);
  QTreeWidgetItem* roads = TMissionData::FindNode(host.TreeView(), "Roads", team);
  auto* road = new TGenericMissionObject(hvoRoad);
  AddChildNode(roads, "Road at 1,1", 35, road);
  TMapImageRef picture = road->Image;
  ASSERT_TRUE(picture);
  TGenericMissionObject* root = NodeData(team);

  ProccesDeleteAll(team);

  EXPECT_EQ(team->childCount(), 0);
  EXPECT_EQ(NodeData(team), root);
  EXPECT_EQ(host.tree->topLevelItemCount(), 1);
  EXPECT_TRUE(picture.isNull());
  EXPECT_EQ(TreeNodeCount(host.TreeView()), 1);
}


// ---------------------------------------------------------------------------
// Freeing many map pictures at once

struct TFreeCase {
  const char* name;
  bool indexed;    // the scene's index built, as after a redraw and a paint
  bool together;   // the pictures freed all together, or one by one
};

class FreePictures : public ::testing::TestWithParam<TFreeCase> {};

// The pictures' places in the stacking, bottom first.
std::vector<int> Stacking(QGraphicsScene& scene, const std::vector<TMapImageRef>& pictures) {
  std::vector<int> order;
  const QList<QGraphicsItem*> items =
      scene.items(QRectF(-100, -100, 300, 300), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
  for (QGraphicsItem* item : items) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (pictures[i] == item) order.push_back(int(i));
    }
  }
  return order;
}

TEST_P(FreePictures, TheRestKeepTheirStackingAndTheFreedAreGone) {
  const TFreeCase& c = GetParam();
  QScopedValueRollback<qsizetype> together(MapPicturesFreedTogether, c.together ? 1 : 1000);
  QGraphicsScene scene;
  scene.setItemIndexMethod(QGraphicsScene::NoIndex);
  // Twelve pictures on one spot: three stacking values, each shared, so
  // that the order they were made in also decides.
  std::vector<TMapImageRef> pictures;
  for (int i = 0; i < 12; ++i) {
    auto* picture = new TMapImage;
    scene.addItem(picture);
    picture->SetBounds(10 * (i % 2), 0, 32, 32);
    picture->setZValue(i % 3);
    pictures.emplace_back(picture);
  }
  SetMapSceneIndexed(&scene, c.indexed);
  const int depth = scene.bspTreeDepth();
  (void)scene.items(QPointF(5, 5));
  std::vector<int> expected;
  for (int i : Stacking(scene, pictures)) {
    if (i % 4 != 1) expected.push_back(i);
  }

  QList<TMapImage*> freed;
  for (int i = 1; i < 12; i += 4) freed.append(pictures[std::size_t(i)]);
  freed.append(nullptr);
  auto* elsewhere = new TMapImage;  // on no scene
  freed.append(elsewhere);
  FreeMapPictures(freed);

  for (int i = 1; i < 12; i += 4) EXPECT_TRUE(pictures[std::size_t(i)].isNull()) << i;
  EXPECT_EQ(Stacking(scene, pictures), expected);
  EXPECT_EQ(scene.items().size(), 9);
  EXPECT_EQ(scene.itemIndexMethod(), c.indexed ? QGraphicsScene::BspTreeIndex : QGraphicsScene::NoIndex);
  // An index made again files the pictures as the map's own indexing does.
  EXPECT_EQ(scene.bspTreeDepth(), depth);
  // What lies at a point is found as before, the top picture first.
  const QList<QGraphicsItem*> atPoint = scene.items(QPointF(15, 5));
  ASSERT_FALSE(atPoint.isEmpty());
  EXPECT_EQ(atPoint.first(), pictures[std::size_t(expected.back())]);
  // A picture made later still goes on top of those with its value.
  auto* later = new TMapImage;
  scene.addItem(later);
  later->setZValue(2);
  EXPECT_EQ(scene.items(QPointF(5, 5)).first(), later);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreePictures,
    ::testing::Values(TFreeCase{"OneByOneWithoutIndex", false, false}, TFreeCase{"TogetherWithoutIndex", false, true},
                      TFreeCase{"OneByOneIndexed", true, false}, TFreeCase{"TogetherIndexed", true, true}),
    [](const ::testing::TestParamInfo<TFreeCase>& testCase) { return std::string(testCase.param.name); });

// ---------------------------------------------------------------------------
// Deleting a team and renumbering the teams after it

struct TRenumberCase {
  const char* name;
  int removed;           // the team deleted from four
  bool entryHoldsNodes;  // an alliance entry about it holds a node of its own
};

class DeleteTeamRenumbering : public ::testing::TestWithParam<TRenumberCase> {};

// Every node below the top, with its depth, caption and its object's team.
QStringList Rows(QTreeWidget* tree) {
  QStringList rows;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    int depth = 0;
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    const TGenericMissionObject* obj = NodeData(*it);
    rows << QString::number(depth) + " " + (*it)->text(0) + " = " +
                (obj ? QString::number(obj->PlayerIndex) : QString("-"));
  }
  return rows;
}

void AddTeams(QTreeWidget* tree, const std::vector<TTeamTypes>& kinds) {
  trees::AddSinglePlayerGeneric(tree, "map.map");
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    trees::AddSinglePlayerTeam(tree, int(i), int(kinds.size()), kinds[i]);
  }
}

TEST_P(DeleteTeamRenumbering, LeavesTheTreeOfTheOtherTeamsBuiltAfresh) {
  const TRenumberCase& c = GetParam();
  const std::vector<TTeamTypes> kinds = {httHuman, httAI, httAI, httAI};
  std::vector<TTeamTypes> left = kinds;
  left.erase(left.begin() + (c.removed - 1));
  QStringList fresh;
  {
    FakeMissionHost host;
    AddTeams(host.TreeView(), left);
    fresh = Rows(host.TreeView());
  }

  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  AddTeams(tree, kinds);
  if (c.entryHoldsNodes) {
    // Captioned like a team but for the number, and met by a search of the
    // tree before any later team: it goes with the entry that holds it.
    QTreeWidgetItem* first = TMissionData::FindNode(tree, TeamCaptionPrefix(c.removed == 1 ? 2 : 1));
    QTreeWidgetItem* entry = TMissionData::FindNode(tree, " " + TeamCaptionPrefix(c.removed), first);
    ASSERT_NE(entry, nullptr);
    AddChildNode(entry, "team note", 0);
  }
  QTreeWidgetItem* team = TMissionData::FindNode(tree, TeamCaptionPrefix(c.removed));
  ASSERT_TRUE(IsTeamNode(team));

  EXPECT_EQ(DeleteTeamAndRenumber(tree, team, true), 3);
  EXPECT_EQ(Rows(tree), fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTeamRenumbering,
    ::testing::Values(TRenumberCase{"First", 1, false}, TRenumberCase{"Second", 2, false},
                      TRenumberCase{"Third", 3, false}, TRenumberCase{"Last", 4, false},
                      TRenumberCase{"FirstWithANodeInAnEntry", 1, true},
                      TRenumberCase{"SecondWithANodeInAnEntry", 2, true},
                      TRenumberCase{"LastWithANodeInAnEntry", 4, true}),
    [](const ::testing::TestParamInfo<TRenumberCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
