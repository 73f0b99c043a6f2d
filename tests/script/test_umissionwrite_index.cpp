#include <gtest/gtest.h>

#include "script/umissionwrite.h"
#include "script/writer_fixture.h"

namespace {

using CaptionIndex = WriterFixture<>;

void CollectNodes(QTreeWidgetItem* node, std::vector<QTreeWidgetItem*>& all) {
  for (int i = 0; i < node->childCount(); ++i) {
    all.push_back(node->child(i));
    CollectNodes(node->child(i), all);
  }
}

// Below every node of a mission tree, and over the whole tree, the index
// finds what FindNode finds: for every caption's prefixes, in lower case
// and in upper case, for prefixes no caption has, and for the empty one.
TEST_F(CaptionIndex, AnswersAsFindNodeDoes) {
  QTreeWidgetItem* generic = trees::AddSinglePlayerGeneric(tree(), "m.map");
  trees::AddSinglePlayerTeam(tree(), 0, 3, httHuman);
  QTreeWidgetItem* ai = trees::AddSinglePlayerTeam(tree(), 1, 3, httAI);
  trees::AddSinglePlayerTeam(tree(), 2, 3, httAI);
  TGenericMissionObject* o = trees::AddTo(ai, rsbuildings, hvoBuilding);
  o->Node->setText(0, "Team 3 lookalike");  // matches "team 3" before the team node
  trees::AddTo(generic, rsanimals, hvoAnimals)->Node->setText(0, QString());
  trees::AddTo(ai, rsroads, hvoRoad)->Node->setText(0, QString::fromUtf8("\xc3\xa4hnlich"));

  std::vector<QTreeWidgetItem*> parents{nullptr};
  CollectNodes(tree()->invisibleRootItem(), parents);
  QStringList prefixes{QString(), "Nothing like it", "team 3", QString::fromUtf8("\xc3\x84")};
  for (QTreeWidgetItem* node : parents) {
    if (!node) continue;
    const QString caption = node->text(0);
    for (qsizetype n : {qsizetype(1), qsizetype(3), caption.size()}) {
      prefixes << caption.left(n) << caption.left(n).toLower() << caption.left(n).toUpper();
    }
  }
  prefixes.removeDuplicates();

  missionwrite::TScriptOut out(tree());
  int compared = 0;
  for (QTreeWidgetItem* parent : parents) {
    for (const QString& prefix : prefixes) {
      ASSERT_EQ(out.Find(prefix, parent), TMissionData::FindNode(tree(), prefix, parent))
          << "prefix \"" << prefix.toStdString() << "\" below \""
          << (parent ? parent->text(0).toStdString() : "<tree>") << "\"";
      ++compared;
    }
  }
  EXPECT_GT(compared, 10000);
  EXPECT_EQ(out.CountTeamNodes(), MissionData->CountTeamNodes());
  EXPECT_EQ(out.CountTeamNodes(), 4);  // the lookalike counts as well
}

TEST_F(CaptionIndex, FindsNothingInAnEmptyTree) {
  missionwrite::TScriptOut out(tree());
  EXPECT_EQ(out.Find(QString(), nullptr), nullptr);
  EXPECT_EQ(out.Find("Generic", nullptr), nullptr);
  EXPECT_EQ(out.CountTeamNodes(), 0);
}

}  // namespace
