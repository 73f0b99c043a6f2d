#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/document_fixture.h"
#include "app/uEditMapFile.h"
#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/umap.h"
#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "platform/gamepath.h"

using document::Fixture;
using document::MissionScript;

namespace {

// The window with the document fixture's mission open.
class TreeWindow : public ::testing::Test {
 protected:
  TreeWindow() : w(*f.window) {
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    f.script.clear();
  }
  QTreeWidgetItem* Find(const QString& prefix, QTreeWidgetItem* parent = nullptr) {
    return TMissionData::FindNode(w.TreeView, prefix, parent);
  }
  QTreeWidgetItem* Team(int n) { return Find(TeamCaptionPrefix(n)); }

  Fixture f;
  TfrmHoVEd& w;
};

// Choosing a node prepares the menu's items for it, and each item (and so
// its shortcut) runs what it was prepared for.
TEST_F(TreeWindow, ItemsRunWhatTheirPositionWasPreparedFor) {
  QTreeWidgetItem* house = Find("Storehouse", Team(1));
  ASSERT_NE(house, nullptr);
  w.TreeView->setCurrentItem(house);
  EXPECT_EQ(w.MenuItem4->text(), "Delete");
  EXPECT_EQ(w.MenuItem4->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_TRUE(w.MenuItem4->isEnabled());
  EXPECT_EQ(w.pmiProperties->text(), "Properties");
  w.MenuItem4->trigger();
  EXPECT_EQ(Find("Storehouse", Team(1)), nullptr);
  EXPECT_TRUE(f.script.messages().isEmpty());
  EXPECT_FALSE(w.FileHasSaved);

  // On a group the same position deletes all after a question.
  QTreeWidgetItem* roads = Find(rsroads, Team(1));
  w.TreeView->setCurrentItem(roads);
  EXPECT_EQ(w.MenuItem4->text(), "Delete All");
  f.script.answer(prompts::Yes);
  w.MenuItem4->trigger();
  EXPECT_EQ(f.script.messages(), QStringList({rssuredeleteallitems}));
  EXPECT_EQ(roads->childCount(), 0);

  // On a team it deletes the team, which the human team refuses.
  w.TreeView->setCurrentItem(Team(1));
  EXPECT_EQ(w.MenuItem4->text(), "Delete Team");
  w.MenuItem4->trigger();
  EXPECT_EQ(f.script.messages().last(), rscannotseclast);
}

TEST_F(TreeWindow, ChoosingANodeSelectsItsObjectOnTheMap) {
  QTreeWidgetItem* unit = Find("Serf", Team(1));
  ASSERT_NE(unit, nullptr);
  w.TreeView->setCurrentItem(unit);
  EXPECT_EQ(MissionData->SelectedObject, NodeData(unit));
  EXPECT_EQ(w.lblSelected->text(), "Selected: Serf    Team: 1    X (right): 14 Y (down): 14");
  w.TreeView->setCurrentItem(Find(rsgeneric));
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_EQ(w.lblSelected->text(), rsselected + ": " + rsnone);
}

TEST_F(TreeWindow, SetCommentAsksThroughTheCommentBox) {
  QTreeWidgetItem* house = Find("Storehouse", Team(1));
  w.TreeView->setCurrentItem(house);
  QString title, prompt, shown;
  f.script.onModal([&](QDialog& d) {
    auto& form = dynamic_cast<THoVEditCommentDlgForm&>(d);
    title = form.windowTitle();
    prompt = form.lblPrompt->text();
    shown = form.edtText->text();
    form.edtText->setText(QStringLiteral("main store"));
    return int(QDialog::Accepted);
  });
  w.MenuItem7->trigger();
  EXPECT_EQ(title, "Set comment");
  EXPECT_EQ(prompt, "Please enter the comment for this item");
  EXPECT_EQ(shown, "town hall");
  EXPECT_EQ(house->text(0), "Storehouse at 10,10 // main store");

  // Cancel keeps the comment, yet the document counts as changed.
  w.SetFileHasSaved(true);
  f.script.onModal([](QDialog& d) {
    dynamic_cast<THoVEditCommentDlgForm&>(d).edtText->setText(QStringLiteral("dropped"));
    return int(QDialog::Rejected);
  });
  w.MenuItem7->trigger();
  EXPECT_EQ(NodeData(house)->Comment, "main store");
  EXPECT_FALSE(w.FileHasSaved);
}

// The game reads a command from a "!" inside a comment too: the comment box
// refuses one with a message and stays open with the text until the user
// mends it or cancels.
TEST_F(TreeWindow, SetCommentRefusesACommentThatHoldsACommand) {
  QTreeWidgetItem* house = Find("Storehouse", Team(1));
  w.TreeView->setCurrentItem(house);
  const QString typed = QStringLiteral("see note !CLEAR_UP 255");
  const struct {
    const char* name;
    QString mended;  // what the user types then; empty: Cancel
    QString comment;
  } cases[] = {
      {"mended", QStringLiteral("see note"), QStringLiteral("see note")},
      {"cancelled", QString(), QStringLiteral("see note")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.script.clear();
    bool stayed = false;
    QString kept;
    f.script.onModal([&](QDialog& d) {
      auto& form = dynamic_cast<THoVEditCommentDlgForm&>(d);
      bool accepted = false;
      QObject::connect(&form, &QDialog::accepted, [&accepted] { accepted = true; });
      form.edtText->setText(typed);
      form.btnOK->click();
      stayed = !accepted;
      kept = form.edtText->text();
      if (c.mended.isEmpty()) {
        form.btnCancel->click();
      } else {
        form.edtText->setText(c.mended);
        form.btnOK->click();
      }
      return form.result();
    });
    w.MenuItem7->trigger();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, typed);
    EXPECT_EQ(f.script.messages(), QStringList({rscommentmark}));
    EXPECT_EQ(NodeData(house)->Comment, c.comment);
    EXPECT_EQ(house->text(0), "Storehouse at 10,10 // " + c.comment);
  }
}

// Enter runs the first item of the tree's menu and Ctrl+Enter the seventh,
// from the main keyboard and the keypad alike.
TEST_F(TreeWindow, EnterRunsTheFirstItemAndCtrlEnterTheSeventhFromEitherKey) {
  w.show();
  w.activateWindow();
  QCoreApplication::processEvents();
  w.TreeView->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w.TreeView);
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    // On a group the first item opens or closes it.
    QTreeWidgetItem* roads = Find(rsroads, Team(1));
    ASSERT_NE(roads, nullptr);
    w.TreeView->setCurrentItem(roads);
    const bool expanded = roads->isExpanded();
    QTest::keyClick(w.TreeView, k.key, k.modifiers);
    EXPECT_NE(roads->isExpanded(), expanded);

    // On a building the seventh asks for its comment.
    w.TreeView->setCurrentItem(Find("Storehouse", Team(1)));
    int asked = 0;
    f.script.onModal([&asked](QDialog& d) {
      if (dynamic_cast<THoVEditCommentDlgForm*>(&d)) ++asked;
      return int(QDialog::Rejected);
    });
    QTest::keyClick(w.TreeView, k.key, k.modifiers | Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
  }
}

TEST_F(TreeWindow, CentreScreenOnScrollsToTheSelectedObject) {
  QTreeWidgetItem* centre = Find(rscenterscreenat);
  w.TreeView->setCurrentItem(centre);
  ASSERT_TRUE(w.MenuItem8->isEnabled());
  MissionHost->SetMapScrollPosition(0, 0);
  w.MenuItem8->trigger();
  const QSize view = MissionHost->MapViewSize();
  const QPoint expected(10 * 40 - view.width() / 2, 10 * 40 - view.height() / 2);
  EXPECT_EQ(MissionHost->MapScrollPosition(), QPoint(qMax(0, expected.x()), qMax(0, expected.y())));
}

}  // namespace

namespace {

// The map is loaded again only when the chosen file differs from the map on
// show and exists; a missing one takes the map away.
TEST_F(TreeWindow, MapFileReloadsOnlyAChangedExistingMap) {
  const QString other = f.gameFolder + QStringLiteral("/data/mission/sMaps/other.map");
  testmaps::writeMapFile(other, 64, 64);
  QTreeWidgetItem* node = Find(rsmapfile);
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(MapData->SizeX, 96);
  const struct {
    const char* chosen;
    int rewriteOther;  // a new size for other.map before the choice, or 0
    int sizeAfter;
  } cases[] = {
      {"data\\mission\\sMaps\\other.map", 0, 64},
      // The same file again, changed on disk meanwhile: not read again.
      {"data\\mission\\sMaps\\other.map", 80, 64},
      // A missing map leaves no map on show: not this mission's.
      {"data\\mission\\sMaps\\missing.map", 0, 0},
      {"data\\mission\\sMaps\\vale.map", 0, 96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    if (c.rewriteOther) testmaps::writeMapFile(other, c.rewriteOther, c.rewriteOther);
    w.TreeView->setCurrentItem(node);
    f.script.onModal([&](QDialog& d) {
      auto& dialog = dynamic_cast<TfrmEditMap&>(d);
      EXPECT_EQ(dialog.HoVDir, w.HoVDir);
      dialog.MapFile = QString::fromLatin1(c.chosen);
      return TfrmEditMap::OKResult;
    });
    w.TreeViewDblClick();
    EXPECT_EQ(node->text(0), "Map File: \"" + QString::fromLatin1(c.chosen) + "\"");
    EXPECT_EQ(MapData->SizeX, c.sizeAfter);
  }
}

// The dialog of the "Map File" item says why a name the script cannot hold
// is refused and stays open; the mission keeps its map until a name is
// taken.
TEST_F(TreeWindow, TheMapFileDialogRefusesANameTheScriptCannotHoldAndTheMissionKeepsItsMap) {
  QTreeWidgetItem* node = Find(rsmapfile);
  ASSERT_NE(node, nullptr);
  const QString before = node->text(0);
  for (const testmaps::MapName& c : testmaps::scriptMapNames()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testmaps::writeMapFile(gamepath::toFilePath(w.HoVDir, c.path), 32, 32));
    w.TreeView->setCurrentItem(node);
    document::MapNameAnswer answer;
    document::AnswerMapName<TfrmEditMap>(f, c.path, answer);
    w.TreeViewDblClick();

    document::ExpectMapNameAnswer(f, c, answer);
    const TGenericMissionObject* map = NodeData(node);
    ASSERT_NE(map, nullptr);
    if (answer.stayed) {
      EXPECT_EQ(node->text(0), before);
      EXPECT_EQ(map->MapFile, QStringLiteral("data\\mission\\sMaps\\vale.map"));
      EXPECT_EQ(MapData->SizeX, 96);
    } else {
      EXPECT_EQ(map->MapFile, c.path);
      EXPECT_EQ(MapData->SizeX, 32);
    }
  }
}

}  // namespace
