/*
 * Checks that user operations started from inside a running load, New or save are refused, and
 * that the running operation still ends as it would on its own. RunWhenStatusReads queues a step
 * on the window's event loop, so the step only gets a turn when the outer operation lets events
 * run. Snapshot takes the tree, window state, script text and mission files as one list, and the
 * tests compare these lists taken before and after. Each test queues the step before it starts the
 * outer operation. It then checks, once that operation returns, that the step ran and what it saw.
 */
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
  // The step holds itself only weakly: the turn waiting in the queue keeps
  // it, so that it goes with the last turn or with the window.
  auto step = std::make_shared<std::function<void(int)>>();
  *step = [&w, Status, Work = std::move(Work), &ran, self = std::weak_ptr(step)](int turnsLeft) {
    // Requiring the loading view to be visible ties the match to an operation that is under way,
    // and not to a label text left over from an earlier one.
    if (w.lblStatus->text() == Status && !w.lblLoading->isHidden()) {
      ran = true;
      Work();
      return;
    }
    // The budget of 200 turns ends the polling; `ran` then stays false, so the test's
    // ASSERT_TRUE(ran) fails rather than the queue cycling forever.
    if (turnsLeft == 0) return;
    // The queued lambda locks the weak pointer and holds the strong reference, so the step stays
    // alive exactly as long as a turn is waiting for it.
    QMetaObject::invokeMethod(
        &w, [next = self.lock(), turnsLeft] { (*next)(turnsLeft - 1); }, Qt::QueuedConnection);
  };
  // Queued, not called: the first check happens at the next processed event, which is normally one
  // inside the operation the caller starts right after this.
  QMetaObject::invokeMethod(
      &w, [step] { (*step)(200); }, Qt::QueuedConnection);
}

// Makes the first node whose caption holds Caption the current one.
void Select(TfrmHoVEd& w, const QString& Caption) {
  // The iterator walks every level depth-first, so nested nodes such as team nodes are found as
  // well as top-level ones.
  for (QTreeWidgetItemIterator it(w.TreeView); *it; ++it) {
    if ((*it)->text(0).contains(Caption)) {
      w.TreeView->setCurrentItem(*it);
      return;
    }
  }
  // A missing node is a non-fatal failure; the caller's operation still runs on whatever node was
  // current.
  ADD_FAILURE() << "no node " << Caption.toStdString();
}

// Everything of the document, the files and the program that a second
// operation could change, as one list to compare (the prompts apart).
QStringList Snapshot(const Fixture& f) {
  const TfrmHoVEd& w = *f.window;
  QStringList out = TreeCaptions(w.TreeView);
  // The edit path and name, title, saved flag, current page, map file, program folder, number of
  // terminations and the reboot timer state each catch a different kind of side effect.
  out << w.CurrentlyEditPath + w.CurrentlyEditName << w.windowTitle() << QString::number(w.FileHasSaved)
      << w.pcMain->currentWidget()->objectName() << (MapData ? MapData->FileName : QString()) << w.HoVDir
      << QString::number(f.terminated.size()) << QString::number(f.splash->tmrRebootMainForm->isActive());
  // The script's footer tells the minute it was made.
  for (const QString& line : w.SynEdit->toPlainText().split(QLatin1Char('\n'))) {
    // Without this, two snapshots taken a minute apart would differ only in the footer's date.
    out << (line.startsWith(QLatin1String("// Saved by ")) ? QStringLiteral("// Saved by <date>") : line);
  }
  for (const QString& file : QDir(f.missions).entryList(QDir::Files)) {
    // Every file in the missions folder is listed with its full contents in hex, so a file that is
    // created, rewritten or deleted changes the list.
    out << file + QLatin1Char('=') + QString::fromLatin1(f.readFile(f.missions + file).toHex());
  }
  return out;
}

// Counts top-level nodes captioned "Generic"; the tests expect exactly one, the node of the single
// loaded mission.
int GenericNodes(QTreeWidget* tree) {
  int n = 0;
  // The comparison adds 1 or 0.
  for (int i = 0; i < tree->topLevelItemCount(); ++i) n += tree->topLevelItem(i)->text(0) == QLatin1String("Generic");
  return n;
}

// What each road would start from inside the load; every one of them would
// change the document, a file or the program if it ran.
struct SecondOperation {
  const char* name;
  std::function<void(Fixture&, const QString& second)> run;
};

// Each entry first sets up answers for the chooser, dialog or prompt it would meet, so that an
// operation that did go ahead would run to its end instead of waiting for input.
std::vector<SecondOperation> SecondOperations() {
  return {
      {"Load",
       [](Fixture& f, const QString& second) {
         // The chooser returns second.dat, whose map and extra street would show in the tree and
         // script if it were loaded.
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
         // copy.dat is written into the missions folder, where Snapshot would see it if a save
         // ran.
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
         Select(*f.window, QStringLiteral("Team 2: Enemies"));
         f.window->TVDeleteNode();
       }},
      {"tree: add a team",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Team 1"));
         f.window->TVAddTeamNode();
       }},
      {"tree: menu item by its shortcut position",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Team 2 (AI)"));
         // The popup is built for the selected node before its fourth item is triggered, as a
         // keyboard shortcut would do.
         f.window->pmTreeViewPopup();
         f.window->MenuItem4->trigger();
       }},
      {"tree: properties",
       [](Fixture& f, const QString&) {
         Select(*f.window, QStringLiteral("Team 2: Enemies"));
         f.window->TreeViewDblClick();
       }},
      {"map: a click with the road tool",
       [](Fixture& f, const QString&) {
         TfrmHoVEd& w = *f.window;
         w.pcMapItems->setCurrentWidget(w.tsPlacement);
         // The point lies 5 pixels into tile (30, 30). It is mapped from scene to viewport
         // coordinates because QTest clicks in widget coordinates.
         const QPoint tile = w.sbMap->mapFromScene(QPointF(30 * TMapData::TileSize + 5, 30 * TMapData::TileSize + 5));
         QTest::mouseClick(w.sbMap->viewport(), Qt::LeftButton, {}, tile);
       }},
      {"map: another map file",
       [](Fixture& f, const QString&) {
         // other.map is a 64 by 64 map that the test writes beforehand, so this load would succeed
         // if it ran.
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

// Crosses each of the three first operations with every second operation, using a fresh Fixture
// for each pair.
TEST(DocumentOperation, NothingStartedFromInsideALoadTouchesTheDocumentAndTheLoadEndsWithItsOwnMission) {
  const struct {
    const char* name;
    QString moment;  // the status shown when the second operation starts
    std::function<void(Fixture&, const QString& first)> run;
  } firsts[] = {
      {"Load, while the old mission is unloaded", rsunloadingcurrentmission,
       [](Fixture& f, const QString& first) {
         // Setting the file name and calling TheOpenFile(true) loads without going through the
         // chooser.
         f.window->OpenDialog.FileName = first;
         f.window->TheOpenFile(true);
       }},
      {"Load, once the new tree is built", rsloadingmap,
       [](Fixture& f, const QString& first) {
         f.window->OpenDialog.FileName = first;
         f.window->TheOpenFile(true);
       }},
      {"New, as the template is read", rsfinalisingload,
       [](Fixture& f, const QString&) {
         f.script.onModal([](QDialog& d) {
           auto& n = static_cast<TfrmNewFile&>(d);
           n.edtMapFile->setText(QStringLiteral("data\\mission\\sMaps\\vale.map"));
           // The OK handler runs first, so the dialog's result is the one it sets.
           n.btnOkClick();
           return n.result();
         });
         f.window->btnNewClick();
       }},
  };
  for (const auto& firstOp : firsts) {
    for (const SecondOperation& op : SecondOperations()) {
      SCOPED_TRACE(std::string(firstOp.name) + ": " + op.name);
      Fixture f;
      TfrmHoVEd& w = *f.window;
      testmaps::writeMapFile(f.gameFolder + QStringLiteral("/data/mission/sMaps/other.map"), 64, 64);
      const QString first = f.writeMission(QStringLiteral("first.dat"), MissionScript());
      // The second mission differs from the first in its map and in one extra street line, so any
      // part of it that reached the document would change the snapshot.
      const QString second = f.writeMission(QStringLiteral("second.dat"),
                                            MissionScript("data\\mission\\sMaps\\other.map") + "!SET_STREET 60 60\r\n");
      for (int i = 0; i < 4; ++i) w.SetRecentFile(i, second, true);
      // A line for Edit Current Line; a new mission replaces it.
      w.SynEdit->setPlainText(QStringLiteral("!SET_STREET 5 5\n"));
      // The document is marked saved, so replacing it does not ask about saving.
      w.SetFileHasSaved(true);
      // What the first operation gives on its own.
      firstOp.run(f, first);
      ASSERT_EQ(GenericNodes(w.TreeView), 1);
      const QStringList expected = Snapshot(f);
      const qsizetype asked = f.script.records().size();
      // The flag and the prompt record are reset, so the second run starts from the same footing
      // as the first.
      w.SetFileHasSaved(true);
      f.script.clear();

      bool ran = false;
      bool controlsOff = false;
      QStringList before, after;
      qsizetype askedBefore = 0, askedAfter = 0;
      // Queued before the repeat of the first operation, the step fires inside it once the status
      // reaches the given moment.
      RunWhenStatusReads(
          w, firstOp.moment,
          [&] {
            auto* tabs = w.pcMain->findChild<QTabBar*>();
            // Every control that could start a second operation must be off at that moment: the
            // menu, buttons, page tabs, script editor and mission editor.
            controlsOff = !w.menuBar()->isEnabled() && !w.btnOpen->isEnabled() && !w.btnNew->isEnabled() &&
                          !w.btnSave->isEnabled() && !w.btnSaveAs->isEnabled() && tabs && !tabs->isEnabled() &&
                          w.SynEdit->isReadOnly() && !w.pcMissionEditor->isEnabled();
            before = Snapshot(f);
            askedBefore = f.script.records().size();
            op.run(f, second);
            after = Snapshot(f);
            askedAfter = f.script.records().size();
          },
          ran);
      // The same first operation again, this time with the queued step inside it.
      firstOp.run(f, first);

      ASSERT_TRUE(ran);
      EXPECT_TRUE(controlsOff);
      // Nothing changed at the time, whatever the operation did after it.
      EXPECT_EQ(after, before);
      EXPECT_EQ(askedAfter, askedBefore);
      // The operation ended as it does on its own: one mission, the first
      // operation's, with its name and files.
      EXPECT_EQ(f.script.records().size(), asked) << f.script.messages().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(GenericNodes(w.TreeView), 1);
      EXPECT_EQ(Snapshot(f), expected);
      // The page to return to after the operation is the GUI page.
      EXPECT_EQ(w.PreviousMainPage, w.tsGUI);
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
    // Starting at true means EXPECT_FALSE passes only if close() actually ran and refused.
    bool closedInside = true;
    RunWhenStatusReads(
        w, rsloadingmap, [&] { closedInside = w.close(); }, ran);
    w.OpenDialog.FileName = first;
    w.TheOpenFile(true);
    ASSERT_TRUE(ran);
    // The close is refused while the load runs, and nothing ends the program.
    EXPECT_FALSE(closedInside);
    EXPECT_TRUE(f.terminated.isEmpty());
    EXPECT_TRUE(f.script.records().isEmpty());
    EXPECT_EQ(GenericNodes(w.TreeView), 1);
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("first.dat"));
    // The document is marked modified after the load ends and before the deferred close gets its
    // turn.
    if (modified) w.SetFileHasSaved(false);

    // The close comes at the next turn of the event loop, as a close of
    // its own: a modified document is asked about first.
    if (modified) f.script.answer(prompts::Cancel);
    // One event-loop turn lets the deferred close run.
    QCoreApplication::processEvents();
    if (modified) {
      EXPECT_EQ(f.script.messages(),
                QStringList{QStringLiteral("first.dat has not been saved. Do you want to save it now?")});
      EXPECT_TRUE(f.terminated.isEmpty());
      EXPECT_TRUE(w.isVisible());
    } else {
      EXPECT_TRUE(f.script.records().isEmpty());
      // With nothing to save, the close ends the program with exit code 0.
      EXPECT_EQ(f.terminated, QList<int>{0});
    }
    // Once is all.
    f.script.clear();
    // A further turn brings no second prompt, so the deferred close ran only once.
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
    // The save starts from the script page, so it first re-parses the editor text.
    w.pcMain->setCurrentWidget(w.tsScript);
    // Appending lines makes the editor text differ from the file, so the save has something to
    // write.
    w.SynEdit->appendPlainText(QStringLiteral("!SET_CURR_PLAYER 0\n!SET_STREET 50 50"));
    const QString text = w.SynEdit->toPlainText();
    f.script.clear();
    bool ran = false;
    // From inside the re-parse the save starts with.
    RunWhenStatusReads(
        w, rsfinalisingload, [&] { c.run(w); }, ran);
    // Inside this save, the queued step tries its edit at the re-parse moment.
    w.btnSaveClick();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(f.script.records().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
    // The editor text still matches what it held before the save, so the typing was refused.
    EXPECT_EQ(w.SynEdit->toPlainText(), text);
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsScript);
    EXPECT_TRUE(w.FileHasSaved);
    // The saved file is passed through document::Encode. It must then hold the appended street
    // line and not the typed one.
    const QByteArray saved = document::Encode(f.readFile(path));
    EXPECT_TRUE(saved.contains("!SET_STREET 50 50"));
    EXPECT_FALSE(saved.contains("!SET_STREET 70 70"));
  }
}
