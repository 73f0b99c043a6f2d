#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/document_fixture.h"
#include "app/startup_fixture.h"
#include "mission/umissionobjects.h"

using startup::Fixture;
using startup::SettingsBytes;

// Closing the program with a mission loaded frees every node and its object
// while the mission state still stands. An object's destructor asks for a
// redraw; that redraw must not walk a tree that is half torn down.
TEST(WindowTeardown, ClosingWithALoadedMissionFreesTheTreeInOnePass) {
  Fixture f;
  f.writeSettings(SettingsBytes());
  f.start();
  ASSERT_NE(MissionData, nullptr);
  QByteArray script = "!SET_MAP \"data\\mission\\sMaps\\none.map\" !SET_MAX_PLAYER 2 ";
  for (int team = 0; team < 2; ++team) {
    script += "!SET_CURR_PLAYER " + QByteArray::number(team) + " !ENABLE_PLAYER " + QByteArray::number(team) +
              (team == 0 ? " !SET_HUMAN_PLAYER 0 " : " !SET_AI_PLAYER ");
    for (int i = 0; i < 40; ++i) {
      script += "!SET_STREET " + QByteArray::number(i) + " " + QByteArray::number(10 + team) + " ";
      script += "!SET_HOUSE 11 " + QByteArray::number(i) + " " + QByteArray::number(20 + 5 * team) + " ";
    }
  }
  MissionData->LoadMission(QString(), script, false);
  ASSERT_GT(f.window->TreeView->topLevelItemCount(), 1);

  f.window.reset();
  frmHoVEd = nullptr;
  EXPECT_EQ(MissionData, nullptr);
}

namespace {

// What reaches the tree's model while its nodes go. A tree being cleared
// has freed some of its nodes already, so the model must hear of no single
// row leaving it then; at any other time a row leaves only from a node
// that is still part of the tree.
struct RemovalWatch {
  explicit RemovalWatch(QTreeWidget* tree) {
    QAbstractItemModel* model = tree->model();
    // The watch may go before the window does: its connections go with it.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &context, [this] { clearing = true; });
    QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { clearing = false; });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &context,
                     [this, tree](const QModelIndex& parent, int, int) {
                       if (clearing) {
                         ++whileClearing;
                       } else if (parent.isValid() && !InTree(tree, tree->itemFromIndex(parent))) {
                         ++outsideTheTree;
                       }
                     });
  }
  static bool InTree(QTreeWidget* tree, const QTreeWidgetItem* node) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      if (*it == node) return true;
    }
    return false;
  }
  QObject context;
  bool clearing = false;
  int whileClearing = 0;
  int outsideTheTree = 0;
};

QTreeWidgetItem* DeepestNode(QTreeWidget* tree) {
  QTreeWidgetItem* deepest = nullptr;
  int most = -1;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    int depth = 0;
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    if (depth > most) {
      most = depth;
      deepest = *it;
    }
  }
  return deepest;
}

}  // namespace

// A mission goes from the tree when the window closes, when it is unloaded
// and when another one is opened in its place, whichever node is current
// and open, and whether or not the event loop turned in between.
TEST(WindowTeardown, NoNodeOfAMissionThatGoesReachesTheModelOnceFreed) {
  enum class Ending { CloseWindow, Unload, UnloadAgain, OpenAnother };
  const struct {
    const char* name;
    Ending ending;
  } endings[] = {
      {"window closed", Ending::CloseWindow},
      {"unloaded", Ending::Unload},
      {"unloaded again", Ending::UnloadAgain},
      {"another mission opened", Ending::OpenAnother},
  };
  for (const auto& e : endings) {
    for (const bool deep : {false, true}) {
      for (const bool turned : {false, true}) {
        SCOPED_TRACE(testing::Message() << e.name << (deep ? ", deepest node current" : ", team node current")
                                        << (turned ? ", after a turn of the event loop" : ", at once"));
        document::Fixture f;
        TfrmHoVEd& w = *f.window;
        f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), document::MissionScript()));
        w.TheOpenFile(false);
        ASSERT_EQ(MissionData->CountTeamNodes(), 2);
        QTreeWidgetItem* node = deep ? DeepestNode(w.TreeView) : w.TreeView->topLevelItem(1);
        ASSERT_NE(node, nullptr);
        if (deep) {
          ASSERT_NE(node->parent(), nullptr);
          ASSERT_NE(node->parent()->parent(), nullptr);
        }
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
        w.TreeView->setCurrentItem(node);
        if (turned) QCoreApplication::processEvents();

        RemovalWatch watch(w.TreeView);
        switch (e.ending) {
          case Ending::CloseWindow:
            f.window.reset();
            frmHoVEd = nullptr;
            break;
          case Ending::Unload:
            MissionData->UnloadMission(false);
            break;
          case Ending::UnloadAgain:
            MissionData->UnloadMission(true);
            break;
          case Ending::OpenAnother:
            f.script.choosePath(f.writeMission(QStringLiteral("other.dat"), document::MissionScript()));
            w.TheOpenFile(false);
            EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("other.dat"));
            break;
        }
        EXPECT_EQ(watch.whileClearing, 0);
        EXPECT_EQ(watch.outsideTheTree, 0);
      }
    }
  }
}
