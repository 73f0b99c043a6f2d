#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

// Nodes held back and joined later must leave every answer, and in the end
// the tree, as adding each node at once does. The same steps go to a tree
// read through a holding cache and to one where every node is added at once.
TEST(ReaderNodeCache, HeldNodesAnswerAndJoinAsNodesAddedAtOnce) {
  FakeMissionHost host;
  QTreeWidget* held = host.TreeView();
  QTreeWidget direct;
  for (QTreeWidget* tree : {held, &direct}) {
    TMissionTreeNode* team1 = AddTopLevelNode(tree, "Team 1", 2);
    AddChildNode(team1, "Buildings", 5);
    AddChildNode(team1, "Roads", 35);
    AddChildNode(AddTopLevelNode(tree, "Team 2", 2), "Buildings", 5);
  }
  TReaderNodeCache cache;
  cache.HoldAddedNodes(true);

  // The node at the same place in the other tree.
  auto path = [](QTreeWidgetItem* node) {
    std::vector<int> rows;
    for (; node; node = node->parent()) {
      rows.insert(rows.begin(), node->parent() ? node->parent()->indexOfChild(node)
                                               : node->treeWidget()->indexOfTopLevelItem(node));
    }
    return rows;
  };
  auto at = [](QTreeWidget* tree, const std::vector<int>& rows) {
    QTreeWidgetItem* node = tree->invisibleRootItem();
    for (int row : rows) node = node ? node->child(row) : nullptr;
    return node;
  };
  // Teams by their place: captions below them come to match team prefixes.
  auto group = [&](QTreeWidget* tree, const char* team, const char* name) {
    return TMissionData::FindNode(tree, name, tree->topLevelItem(QString(team).endsWith('2') ? 1 : 0));
  };
  const QStringList prefixes = {"Team 1", "Team 2", "Buildings", "Roads", "House", "Road at"};
  auto compare = [&](const char* step) {
    std::vector<QTreeWidgetItem*> parents = {nullptr};
    for (QTreeWidgetItemIterator it(held); *it; ++it) parents.push_back(*it);
    for (QTreeWidgetItem* parent : parents) {
      QTreeWidgetItem* there = parent ? at(&direct, path(parent)) : nullptr;
      ASSERT_TRUE(parent == nullptr || there != nullptr) << step;
      for (const QString& prefix : prefixes) {
        QTreeWidgetItem* answer = cache.Find(held, prefix, parent);
        QTreeWidgetItem* expected = TMissionData::FindNode(&direct, prefix, there);
        EXPECT_EQ(answer ? path(answer) : std::vector<int>{}, expected ? path(expected) : std::vector<int>{})
            << step << ": " << prefix.toStdString();
      }
    }
  };
  // Adds the node to both trees: through the cache and at once.
  auto add = [&](const char* team, const char* name, const char* caption) {
    cache.AddLast(group(held, team, name), new TMissionTreeNode(caption));
    group(&direct, team, name)->addChild(new TMissionTreeNode(caption));
  };
  auto lastOf = [&](const char* team, const char* name) {
    QTreeWidgetItem* mine = cache.LastChild(group(held, team, name));
    QTreeWidgetItem* parent = group(&direct, team, name);
    QTreeWidgetItem* theirs = parent->child(parent->childCount() - 1);
    EXPECT_EQ(mine ? mine->text(0) : QString(), theirs->text(0));
    return std::pair{mine, theirs};
  };

  const struct {
    const char* name;
    std::function<void()> change;
    bool stillHeld;  // whether nodes may wait after the step
  } steps[] = {
      {"as built", [] {}, false},
      {"runs to three groups",
       [&] {
         for (int i = 0; i < 3; ++i) {
           add("Team 1", "Buildings", "Mill at 1,1");
           add("Team 1", "Roads", "Paving at 2,2");
           add("Team 2", "Buildings", "Well at 3,3");
         }
       },
       true},
      {"the last held node's caption changed",
       [&] {
         const auto [mine, theirs] = lastOf("Team 1", "Buildings");
         mine->setText(0, "Mill at 1,1 with damage 5");
         theirs->setText(0, "Mill at 1,1 with damage 5");
         cache.CaptionChanged(mine);
         lastOf("Team 1", "Buildings");
       },
       true},
      {"a node matching an asked prefix, before the team it names",
       [&] { add("Team 1", "Buildings", "Team 2 watchtower"); }, false},
      {"held again, then renamed into a match",
       [&] {
         add("Team 2", "Buildings", "Well at 4,4");
         const auto [mine, theirs] = lastOf("Team 2", "Buildings");
         mine->setText(0, "House of Team 2");
         theirs->setText(0, "House of Team 2");
         cache.CaptionChanged(mine);
       },
       false},
      {"held, then a prefix never asked for",
       [&] {
         add("Team 1", "Roads", "Paving at 5,5");
         EXPECT_GT(cache.HeldNodes(), 0);
         QTreeWidgetItem* found = cache.Find(held, "Paving at 5", nullptr);
         EXPECT_EQ(found ? found->text(0) : QString(), "Paving at 5,5");
       },
       false},
      {"held, then joined", [&] {
         add("Team 2", "Buildings", "Well at 6,6");
         cache.JoinHeldNodes();
       }, false},
  };
  for (const auto& step : steps) {
    step.change();
    if (!step.stillHeld) {
      EXPECT_EQ(cache.HeldNodes(), 0) << step.name;
    }
    compare(step.name);
  }
  add("Team 1", "Roads", "Paving at 7,7");
  cache.JoinHeldNodes();
  std::vector<NodeRow> mine, theirs;
  for (int i = 0; i < held->topLevelItemCount(); ++i) CollectRows(held->topLevelItem(i), 0, mine);
  for (int i = 0; i < direct.topLevelItemCount(); ++i) CollectRows(direct.topLevelItem(i), 0, theirs);
  EXPECT_EQ(mine, theirs);
}

// Nodes still held when the cache goes join the tree rather than being lost.
TEST(ReaderNodeCache, HeldNodesJoinWhenTheCacheGoes) {
  FakeMissionHost host;
  TMissionTreeNode* roads = AddChildNode(AddTopLevelNode(host.TreeView(), "Team 1", 2), "Roads", 35);
  {
    TReaderNodeCache cache;
    cache.HoldAddedNodes(true);
    ASSERT_EQ(cache.Find(host.TreeView(), "Roads", nullptr), roads);
    cache.AddLast(roads, new TMissionTreeNode("Road at 1,1"));
    cache.AddLast(roads, new TMissionTreeNode("Road at 2,2"));
    EXPECT_EQ(roads->childCount(), 0);
  }
  ASSERT_EQ(roads->childCount(), 2);
  EXPECT_EQ(roads->child(1)->text(0), "Road at 2,2");
}

// A prefix is its text, however the caller keeps it: the same string
// changed in place, or its buffer reused, asks for another prefix.
TEST(ReaderNodeCache, APrefixIsItsTextWhereverItIsKept) {
  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  QTreeWidgetItem* team1 = AddTopLevelNode(tree, "Team 1", 2);
  QTreeWidgetItem* team2 = AddTopLevelNode(tree, "Team 2", 2);
  TReaderNodeCache cache;

  char16_t text[] = u"Team 1";
  const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(text), 6);
  QString owned = QStringLiteral("Team 1") + QString();
  owned.detach();
  for (int round = 0; round < 2; ++round) {
    text[5] = u'1';
    owned[5] = u'1';
    EXPECT_EQ(cache.Find(tree, raw, nullptr), team1) << round;
    EXPECT_EQ(cache.Find(tree, owned, nullptr), team1) << round;
    text[5] = u'2';
    owned[5] = u'2';
    EXPECT_EQ(cache.Find(tree, raw, nullptr), team2) << round;
    EXPECT_EQ(cache.Find(tree, owned, nullptr), team2) << round;
  }
}

// A prefix given as text the caller changes later is remembered as it was
// when asked for: a later prefix that the changed text now reads must not
// take its answer, wherever the two fall in the cache's table.
TEST(ReaderNodeCache, APrefixInABufferTheCallerChangesLaterIsRememberedAsAsked) {
  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  std::vector<QTreeWidgetItem*> nodes;
  for (int n = 0; n < 1000; ++n) {
    nodes.push_back(AddTopLevelNode(tree, QStringLiteral("T%1").arg(n, 3, 10, QLatin1Char('0')), 2));
  }
  for (int n = 1; n < 1000; ++n) {
    TReaderNodeCache cache;
    char16_t text[] = u"T000";
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(text), 4);
    ASSERT_EQ(cache.Find(tree, raw, nullptr), nodes[0]);
    const QString other = QStringLiteral("T%1").arg(n, 3, 10, QLatin1Char('0'));
    std::copy(other.utf16(), other.utf16() + 4, text);
    ASSERT_EQ(cache.Find(tree, other, nullptr), nodes[std::size_t(n)]) << n;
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
