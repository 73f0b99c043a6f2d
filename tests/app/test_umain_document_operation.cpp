#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/document_fixture.h"
#include "app/umain_synedit.h"

using document::Fixture;
using document::MissionScript;
using document::TreeCaptions;

namespace {

// Runs Work once from the event loop, at the first turn the window lets
// events run while the loading view is up and its status label reads
// Status: from inside the operation. Until then it waits turn by turn.
void RunWhenStatusReads(TfrmHoVEd& w, const QString& Status, std::function<void()> Work, bool& ran) {
  auto step = std::make_shared<std::function<void(int)>>();
  *step = [&w, Status, Work = std::move(Work), &ran, step](int turnsLeft) {
    if (w.lblStatus->text() == Status && !w.lblLoading->isHidden()) {
      ran = true;
      Work();
      return;
    }
    if (turnsLeft == 0) return;
    QMetaObject::invokeMethod(
        &w, [step, turnsLeft] { (*step)(turnsLeft - 1); }, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(
      &w, [step] { (*step)(200); }, Qt::QueuedConnection);
}

// Makes the first node whose caption starts with Caption the current one.
void Select(TfrmHoVEd& w, const QString& Caption) {
  for (QTreeWidgetItemIterator it(w.TreeView); *it; ++it) {
    if ((*it)->text(0).startsWith(Caption)) {
      w.TreeView->setCurrentItem(*it);
      return;
    }
  }
  ADD_FAILURE() << "no node " << Caption.toStdString();
}

// Everything of the document, the files and the program that a second
// operation could change, as one list to compare.
QStringList Snapshot(const Fixture& f) {
  const TfrmHoVEd& w = *f.window;
  QStringList out = TreeCaptions(w.TreeView);
  out << w.CurrentlyEditPath + w.CurrentlyEditName << w.windowTitle() << QString::number(w.FileHasSaved)
      << w.pcMain->currentWidget()->objectName() << w.SynEdit->toPlainText()
      << (MapData ? MapData->FileName : QString()) << w.HoVDir << QString::number(f.script.records().size())
      << QString::number(f.terminated.size()) << QString::number(f.splash->tmrRebootMainForm->isActive());
  for (const QString& file : QDir(f.missions).entryList(QDir::Files)) {
    out << file + QLatin1Char('=') + QString::fromLatin1(f.readFile(f.missions + file).toHex());
  }
  return out;
}

int GenericNodes(QTreeWidget* tree) {
  int n = 0;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) n += tree->topLevelItem(i)->text(0) == QLatin1String("Generic");
  return n;
}

// What each road would start from inside the load; every one of them would
// change the document, a file or the program if it ran.
struct SecondOperation {
  const char* name;
  std::function<void(Fixture&, const QString& second)> run;
};

std::vector<SecondOperation> SecondOperations() {
  return {
      {"Load",
       [](Fixture& f, const QString& second) {
         f.script.choosePath(second);
         f.window->mmiLoadClick();
       }},
      {"Load Non-Encoded File",
       [](Fixture& f, const QString& second) {
         f.script.choosePath(second);
         f.window->mmiLoadNonEncodedClick();
       }},
      {"Load Recent", [](Fixture& f, const QString&) { f.window->mmiRecentFileTwoClick(); }},
      {"New",
       [](Fixture& f, const QString&) {
         f.script.onModal([](QDialog&) { return TfrmNewFile::OKResult; });
         f.window->btnNewClick();
       }},
      {"Save", [](Fixture& f, const QString&) { f.window->btnSaveClick(); }},
      {"Save As",
       [](Fixture& f, const QString&) {
         f.script.choosePath(f.missions + QStringLiteral("copy.dat"));
         f.window->btnSaveAsClick();
       }},
      {"Save Non-Encoded File",
       [](Fixture& f, const QString&) {
         f.script.choosePath(f.missions + QStringLiteral("copy.dat"));
         f.window->mmiSaveNonEncodedFileClick();
       }},
      {"the page switch", [](Fixture& f, const QString&) { f.window->pcMain->setCurrentWidget(f.window->tsScript); }},
      {"Exit", [](Fixture& f, const QString&) { f.window->mmiExitClick(); }},
      {"Options",
       [](Fixture& f, const QString&) {
         f.answerDialog([&f](TfrmGetHoVDir& d) {
           d.HoVDir = f.programFolder;
           return TfrmGetHoVDir::OKResult;
         });
         f.window->mmiSetHoVDirClick();
       }},
      {"language change",
       [](Fixture& f, const QString&) {
         f.script.answer(prompts::Yes);
         f.window->mmiEnglishClick();
       }},
      {"tree: delete the selected node",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Road at 11,12"));
         f.window->TVDeleteNode();
       }},
      {"tree: add a team",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Team 1"));
         f.window->TVAddTeamNode();
       }},
      {"tree: menu item by its shortcut position",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Road at 11,12"));
         f.window->pmTreeViewPopup();
         f.window->MenuItem4->trigger();
       }},
      {"tree: properties",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Road at 11,12"));
         f.window->TreeViewDblClick();
       }},
      {"map: a click with the road tool",
       [](Fixture& f, const QString&) {
         TfrmHoVEd& w = *f.window;
         w.pcMapItems->setCurrentWidget(w.tsPlacement);
         const QPoint tile = w.sbMap->mapFromScene(QPointF(30 * TMapData::TileSize + 5, 30 * TMapData::TileSize + 5));
         QTest::mouseClick(w.sbMap->viewport(), Qt::LeftButton, {}, tile);
       }},
      {"map: another map file",
       [](Fixture& f, const QString&) {
         f.window->edtMapFile->setText(f.gameFolder + QStringLiteral("/data/mission/sMaps/other.map"));
         f.window->btnLoadMap->click();
       }},
      {"script: a command button",
       [](Fixture& f, const QString&) {
         f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
         f.window->btnAddCommandClick(hvoRoad);
       }},
      {"script: Edit Current Line", [](Fixture& f, const QString&) { f.window->btnEditLineClick(); }},
      {"script: Find", [](Fixture& f, const QString&) { f.window->mmiFindClick(); }},
      {"script: Replace", [](Fixture& f, const QString&) { f.window->mmiReplaceClick(); }},
  };
}

}  // namespace

TEST(DocumentOperation, NothingStartedFromInsideALoadTouchesTheDocumentAndTheLoadEndsWithItsOwnMission) {
  // While the old mission is unloaded, and once the new tree is built.
  const QString moments[] = {rsunloadingcurrentmission, rsloadingmap};
  for (const QString& moment : moments) {
    for (const SecondOperation& op : SecondOperations()) {
      SCOPED_TRACE(moment.toStdString() + ": " + op.name);
      Fixture f;
      TfrmHoVEd& w = *f.window;
      testmaps::writeMapFile(f.gameFolder + QStringLiteral("/data/mission/sMaps/other.map"), 64, 64);
      const QString first = f.writeMission(QStringLiteral("first.dat"), MissionScript());
      const QString second = f.writeMission(QStringLiteral("second.dat"),
                                            MissionScript("data\\mission\\sMaps\\other.map") + "!SET_STREET 60 60\r\n");
      const QByteArray firstBytes = f.readFile(first);
      const QByteArray secondBytes = f.readFile(second);
      // What the first file alone gives.
      f.window->OpenDialog.FileName = first;
      w.TheOpenFile(true);
      const QStringList expected = TreeCaptions(w.TreeView);
      ASSERT_EQ(GenericNodes(w.TreeView), 1);
      for (int i = 0; i < 4; ++i) w.SetRecentFile(i, second, true);
      w.SynEdit->setPlainText(QStringLiteral("!SET_MAP \"x.map\"\n!SET_STREET 1 1\n"));
      const QString text = w.SynEdit->toPlainText();
      w.SetFileHasSaved(true);
      f.script.clear();

      bool ran = false;
      bool controlsOff = false;
      QStringList before, after;
      RunWhenStatusReads(
          w, moment,
          [&] {
            auto* tabs = w.pcMain->findChild<QTabBar*>();
            controlsOff = !w.menuBar()->isEnabled() && !w.btnOpen->isEnabled() && !w.btnNew->isEnabled() &&
                          !w.btnSave->isEnabled() && !w.btnSaveAs->isEnabled() && tabs && !tabs->isEnabled() &&
                          w.SynEdit->isReadOnly() && !w.pcMissionEditor->isEnabled();
            before = Snapshot(f);
            op.run(f, second);
            after = Snapshot(f);
          },
          ran);
      w.OpenDialog.FileName = first;
      w.TheOpenFile(true);

      ASSERT_TRUE(ran);
      EXPECT_TRUE(controlsOff);
      // Nothing changed at the time, whatever the load did after it.
      EXPECT_EQ(after, before);
      EXPECT_TRUE(f.script.records().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(GenericNodes(w.TreeView), 1);
      EXPECT_EQ(TreeCaptions(w.TreeView), expected);
      EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("first.dat"));
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Hollowvale Mission Editor [first.dat] "));
      EXPECT_TRUE(w.FileHasSaved);
      EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
      EXPECT_EQ(w.PreviousMainPage, w.tsGUI);
      EXPECT_EQ(w.SynEdit->toPlainText(), text);
      EXPECT_EQ(MapData->FileName, f.mapPath());
      EXPECT_EQ(w.HoVDir, f.gameFolder);
      EXPECT_EQ(f.readFile(first), firstBytes);
      EXPECT_EQ(f.readFile(second), secondBytes);
      EXPECT_FALSE(QFile::exists(f.missions + QStringLiteral("copy.dat")));
      EXPECT_TRUE(f.terminated.isEmpty());
      EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
      // Everything is there again for the user.
      EXPECT_TRUE(w.menuBar()->isEnabled());
      EXPECT_TRUE(w.btnOpen->isEnabled());
      EXPECT_FALSE(w.SynEdit->isReadOnly());
      EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
      EXPECT_TRUE(w.lblLoading->isHidden());
    }
  }
}

TEST(DocumentOperation, ClosingTheWindowDuringALoadAsksOnlyOnceTheLoadHasEnded) {
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified before the close" : "saved");
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString first = f.writeMission(QStringLiteral("first.dat"), MissionScript());
    bool ran = false;
    bool closedInside = true;
    RunWhenStatusReads(
        w, rsloadingmap, [&] { closedInside = w.close(); }, ran);
    w.OpenDialog.FileName = first;
    w.TheOpenFile(true);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(closedInside);
    EXPECT_TRUE(f.terminated.isEmpty());
    EXPECT_TRUE(f.script.records().isEmpty());
    EXPECT_EQ(GenericNodes(w.TreeView), 1);
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("first.dat"));
    if (modified) w.SetFileHasSaved(false);

    // The close comes at the next turn of the event loop, as a close of
    // its own: a modified document is asked about first.
    if (modified) f.script.answer(prompts::Cancel);
    QCoreApplication::processEvents();
    if (modified) {
      EXPECT_EQ(f.script.messages(),
                QStringList{QStringLiteral("first.dat has not been saved. Do you want to save it now?")});
      EXPECT_TRUE(f.terminated.isEmpty());
      EXPECT_TRUE(w.isVisible());
    } else {
      EXPECT_TRUE(f.script.records().isEmpty());
      EXPECT_EQ(f.terminated, QList<int>{0});
    }
    // Once is all.
    f.script.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.script.records().isEmpty());
  }
}

TEST(DocumentOperation, TheScriptPageTakesNoEditWhileASaveFromItRuns) {
  const struct {
    const char* name;
    std::function<void(TfrmHoVEd&)> run;
  } cases[] = {
      {"typing",
       [](TfrmHoVEd& w) {
         QTest::keyClick(w.SynEdit, Qt::Key_Return);
         QTest::keyClicks(w.SynEdit, QStringLiteral("!SET_STREET 70 70"));
       }},
      {"leaving the page", [](TfrmHoVEd& w) { w.pcMain->setCurrentWidget(w.tsGUI); }},
      {"Load", [](TfrmHoVEd& w) { w.mmiLoadClick(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    w.OpenDialog.FileName = path;
    w.TheOpenFile(true);
    w.pcMain->setCurrentWidget(w.tsScript);
    w.SynEdit->appendPlainText(QStringLiteral("!SET_CURR_PLAYER 0\n!SET_STREET 50 50"));
    const QString text = w.SynEdit->toPlainText();
    f.script.clear();
    bool ran = false;
    // The writer's busy view lets events run once, with the status the
    // re-parse before it left.
    RunWhenStatusReads(
        w, rsfinalisingload, [&] { c.run(w); }, ran);
    w.btnSaveClick();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(f.script.records().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.SynEdit->toPlainText(), text);
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
    EXPECT_TRUE(w.FileHasSaved);
    const QByteArray saved = document::Encode(f.readFile(path));
    EXPECT_TRUE(saved.contains("!SET_STREET 50 50"));
    EXPECT_FALSE(saved.contains("!SET_STREET 70 70"));
  }
}
