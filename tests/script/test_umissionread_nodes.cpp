#include <gtest/gtest.h>

#include <QTreeWidget>
#include <functional>

#include "mission/umissionobjects.h"
#include "script/umissionread_nodes.h"
#include "support/fakemissionhost.h"

namespace {

// After every change of the tree the cache must answer as a fresh search.
TEST(ReaderNodeCache, AnswersAsFindNodeWhileTheTreeChanges) {
  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  TMissionTreeNode* team1 = AddTopLevelNode(tree, "Team 1", 2);
  TMissionTreeNode* roads1 = AddChildNode(team1, "Roads", 35);
  AddChildNode(roads1, "Road at 1,1", 35);
  TMissionTreeNode* team2 = AddTopLevelNode(tree, "Team 2", 2);
  AddChildNode(team2, "Roads", 35);
  TReaderNodeCache cache;

  // The empty prefix matches every node.
  const QStringList prefixes = {"Team 1", "Team 2", "Team 3", "Roads", "roads", "Road at", ""};
  auto compare = [&](const char* step) {
    // Every node may be asked under, at any depth, and the whole tree both
    // ways it can be named.
    std::vector<QTreeWidgetItem*> parents = {nullptr, tree->invisibleRootItem()};
    std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* node) {
      for (int i = 0; i < node->childCount(); ++i) {
        parents.push_back(node->child(i));
        collect(node->child(i));
      }
    };
    collect(tree->invisibleRootItem());
    // Asked twice: once to fill the cache, once to read it.
    for (int round = 0; round < 2; ++round) {
      for (QTreeWidgetItem* parent : parents) {
        for (const QString& prefix : prefixes) {
          EXPECT_EQ(cache.Find(tree, prefix, parent), TMissionData::FindNode(tree, prefix, parent))
              << step << ": " << prefix.toStdString();
        }
      }
    }
  };

  const struct {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"as built", [] {}},
      {"earlier match inserted", [&] { team1->insertChild(0, new TMissionTreeNode("ROADS first")); }},
      {"missing team added", [&] { AddTopLevelNode(tree, "Team 3", 2); }},
      {"earlier match in lower case inserted",
       [&] { team1->insertChild(0, new TMissionTreeNode("team 3 notes")); }},
      {"placeholder renamed into a match",
       [&] {
         TMissionTreeNode* node = new TMissionTreeNode("Unknown Road");
         team2->insertChild(0, node);
         node->setText(0, "Road at 9,9");
       }},
      {"answer renamed and still matching", [&] { team2->setText(0, "Team 2 (AI) // east"); }},
      {"later node renamed into an earlier match", [&] { team2->child(0)->setText(0, "Team 1 copy"); }},
      {"subtree with a deep match added",
       [&] {
         auto* folder = new TMissionTreeNode("Wares");
         folder->addChild(new TMissionTreeNode("Team 3 stock"));
         team1->insertChild(0, folder);
       }},
      {"match added two levels below a remembered place",
       [&] { roads1->child(0)->addChild(new TMissionTreeNode("Road at 0,0")); }},
      {"match added under another team", [&] { team2->addChild(new TMissionTreeNode("Roads too")); }},
      {"unrelated node renamed", [&] { team1->child(0)->setText(0, "Goods"); }},
      {"first node renamed to nothing", [&] { team1->setText(0, QString()); }},
      {"answer renamed away", [&] { team1->child(1)->setText(0, "Fields"); }},
      {"answer deleted", [&] { delete roads1; }},
      {"team deleted", [&] { delete tree->takeTopLevelItem(0); }},
      {"everything cleared", [&] { tree->clear(); }},
  };
  for (const auto& step : steps) {
    step.change();
    compare(step.name);
  }
}

TEST(ReaderNodeCache, FollowsAnotherTree) {
  FakeMissionHost host;
  QTreeWidget other;
  AddTopLevelNode(host.TreeView(), "Team 1", 2);
  QTreeWidgetItem* there = AddTopLevelNode(&other, "Team 1", 2);
  TReaderNodeCache cache;
  EXPECT_EQ(cache.Find(host.TreeView(), "Team 1", nullptr), host.TreeView()->topLevelItem(0));
  EXPECT_EQ(cache.Find(&other, "Team 1", nullptr), there);
  EXPECT_EQ(cache.Find(nullptr, "Team 1", nullptr), nullptr);
}

}  // namespace
