/*
 * These tests cover the main window's document handling: opening encoded and plain missions,
 * showing a map or reporting why it can't be shown, the unsaved-changes question, the four
 * recent-file entries, the save commands, and reports of failed writes. Each test builds a
 * document::Fixture, writes mission files through writeMission, and queues the answers and paths
 * the scripted prompts will hand out, in the order the code under test asks for them. It then
 * drives the window through actions, buttons or its methods and checks the recorded prompts, the
 * caption, the status panels, the tree and the MissionData and MapData globals. ExpectDocument,
 * ExpectPanelsShown and ExpectNoMapShown bundle the checks on visible state, and fileRequests
 * filters the records by kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/document_fixture.h"
#include "app/uEditMapFile.h"
#include "app/umain_synedit.h"
#include "app/unewfile.h"
#include "mission/umap.h"
#include "platform/errors.h"
#include "platform/gamepath.h"
#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"

using document::Encode;
using document::Fixture;
using document::MissionScript;
using document::ScriptLinesWithoutDate;
using document::TreeCaptions;
using Record = prompts::ScriptedPrompts::Record;

namespace {

// ExpectDocument appends the document name and then "] " when saved or "] *" when modified.
const QString kTitle = QStringLiteral("Hollowvale Mission Editor [");

// Records of one kind are kept in the order they were recorded, so a test can count the dialogs
// and inspect the first or second one.
QList<Record> fileRequests(const Fixture& f, Record::Kind kind) {
  QList<Record> out;
  for (const Record& r : f.script.records()) {
    if (r.kind == kind) out << r;
  }
  return out;
}

// What a document shows of itself: caption, modified panels, path panels.
void ExpectDocument(const TfrmHoVEd& w, const QString& folder, const QString& name, bool saved) {
  EXPECT_EQ(w.CurrentlyEditName, name);
  EXPECT_EQ(w.CurrentlyEditPath, folder);
  EXPECT_EQ(w.FileHasSaved, saved);
  // For example, "vale.dat" saved gives kTitle + "vale.dat] ", and modified gives kTitle +
  // "vale.dat] *".
  EXPECT_EQ(w.windowTitle(), kTitle + name + (saved ? QStringLiteral("] ") : QStringLiteral("] *")));
  const QString modified = saved ? QString() : QStringLiteral("Modified");
  // Both status bars carry the same two facts at different panel indices: panels 1 and 2 on the
  // Script bar, panels 3 and 4 on the GUI bar.
  EXPECT_EQ(w.sbStatusBarScript->panelText(1), modified);
  EXPECT_EQ(w.stbGUI->panelText(3), modified);
  // The path panel is folder and name joined with no separator added, so the fixture folders
  // passed in end with their separator.
  EXPECT_EQ(w.sbStatusBarScript->panelText(2), folder + name);
  EXPECT_EQ(w.stbGUI->panelText(4), folder + name);
}

// The panels are back and the loading view is gone.
void ExpectPanelsShown(const TfrmHoVEd& w) {
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
  EXPECT_TRUE(w.lblLoading->isHidden());
  EXPECT_TRUE(w.lblStatus->isHidden());
  // The joke shown during loading must be switched off again once the panels are back.
  EXPECT_FALSE(w.GetDisplayJoke());
}

// Encode is applied to the stored bytes to read an encoded file back as plain script, which the
// startsWith("!SET_MAP") checks rely on.
QByteArray decoded(const Fixture& f, const QString& path) { return Encode(f.readFile(path)); }

}  // namespace

TEST(Document, RightStrToGivesTheTextAfterTheLastOccurrence) {
  const struct {
    QString s, sub, expected;
  } cases[] = {
      {QStringLiteral("C:\\a\\b\\c.dat"), QStringLiteral("\\"), QStringLiteral("c.dat")},
      {QStringLiteral("c.dat"), QStringLiteral("\\"), QString()},
      {QStringLiteral("\\c.dat"), QStringLiteral("\\"), QString()},
      {QStringLiteral("a\\"), QStringLiteral("\\"), QString()},
      {QStringLiteral("x--y--z"), QStringLiteral("--"), QStringLiteral("z")},
      {QString(), QStringLiteral("\\"), QString()},
  };
  // The cases cover a multi-character separator ("--" gives "z") and an empty string. They also
  // cover a separator that is absent, comes first, or comes last, each of which gives an empty
  // result; "\\c.dat" gives an empty result even though text follows its only separator.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s.toStdString());
    EXPECT_EQ(TfrmHoVEd::RightStrTo(c.s, c.sub), c.expected);
  }
}

TEST(Document, OpeningEncodedAndPlainFilesNamesTheDocumentAndShowsTheMission) {
  const struct {
    const char* name;
    bool encoded;
    // A pointer to member lets each case trigger its own menu action on whichever fixture's window
    // the loop built.
    QAction* TfrmHoVEd::*item;
    QString filterStart;
  } cases[] = {
      {"encoded", true, &TfrmHoVEd::mmiLoad, QStringLiteral("Hollowvale Mission File (*.dat);;All Files (*)")},
      {"plain", false, &TfrmHoVEd::mmiLoadNonEncoded,
       QStringLiteral("All Files (*);;Text Files (*.txt);;Hollowvale Mission File (*.dat)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript(), c.encoded);
    // The queued path is what the next file dialog returns.
    f.script.choosePath(path);
    (w.*c.item)->trigger();

    EXPECT_TRUE(f.script.messages().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
    const QList<Record> opens = fileRequests(f, Record::OpenFile);
    ASSERT_EQ(opens.size(), 1);
    // The two filters differ in order: the encoded load lists the mission type first, the plain
    // load lists All Files first.
    EXPECT_EQ(opens[0].file.filter, c.filterStart);
    ExpectDocument(w, f.missions, QStringLiteral("vale.dat"), true);
    ExpectPanelsShown(w);
    EXPECT_TRUE(w.pcMapItems->isEnabled());
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
    EXPECT_EQ(w.pcMapItems->currentWidget(), w.tsTreeView);
    EXPECT_EQ(w.pcPlacment->currentWidget(), w.tsPLVillage);
    ASSERT_NE(w.TreeView->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView->currentItem()->text(0), QStringLiteral("Generic"));
    ASSERT_NE(MissionData, nullptr);
    EXPECT_FALSE(MissionData->Busy);
    // The mission's objects are in the tree and entered in the tile grid.
    ASSERT_NE(MissionData->TileGrid.At(10, 10), nullptr);
    EXPECT_TRUE(MissionData->TileGrid.At(10, 10)->Occupied);
    EXPECT_TRUE(MissionData->TileGrid.At(40, 42)->Occupied);
    // The mission's map lies in the game folder: it is loaded.
    EXPECT_EQ(gamepath::toFilePath(w.edtMapFile->text()), f.mapPath());
    ASSERT_NE(MapData, nullptr);
    EXPECT_EQ(MapData->FileName, f.mapPath());
    EXPECT_EQ(MapData->SizeX, 96);
    // Only the encoded road records the file among the recent ones.
    EXPECT_EQ(w.GetRecentFile(0), c.encoded ? path : QStringLiteral(" "));
    EXPECT_EQ(w.mmiRecentFileOne->text(), w.GetRecentFile(0));
    EXPECT_EQ(f.settings().contains(("One=" + path).toLatin1()), c.encoded);
  }
}

TEST(Document, AMissingMapOrGameFolderIsNamedWhereTheMapWouldBe) {
  const struct {
    const char* name;
    QString gameFolder;  // relative to the fixture's game folder
    QByteArray map;
    QString lookedFor;  // relative to the fixture's game folder
  } cases[] = {
      {"map file missing", QString(), "data\\mission\\sMaps\\gone.map", QStringLiteral("/data/mission/sMaps/gone.map")},
      {"game folder missing", QStringLiteral("/../NoGame"), "data\\mission\\sMaps\\vale.map",
       QStringLiteral("/../NoGame/data/mission/sMaps/vale.map")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // "/../NoGame" points beside the fixture's game folder at a folder that does not exist.
    w.HoVDir = f.gameFolder + c.gameFolder;
    f.script.choosePath(f.writeMission(QStringLiteral("elsewhere.dat"), MissionScript(c.map)));
    w.TheOpenFile(false);
    // No box: opening stays one step.
    EXPECT_TRUE(f.script.messages().isEmpty());
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("elsewhere.dat"));
    // The map box names the mission's own map.
    EXPECT_EQ(w.edtMapFile->text(), f.gameFolder + c.lookedFor);
    EXPECT_TRUE(MapData->FileName.isEmpty());
    ExpectPanelsShown(w);
    // isVisibleTo checks visibility relative to sbMap, so the check holds even though the test
    // never shows the window.
    EXPECT_TRUE(w.lblMapMissing->isVisibleTo(w.sbMap));
    EXPECT_EQ(w.lblMapMissing->text(),
              QStringLiteral("Error: Map file does not exist: \"") + f.gameFolder + c.lookedFor + QLatin1Char('"'));
    // It covers the view, where the map would be.
    EXPECT_EQ(w.lblMapMissing->parentWidget(), w.sbMap->viewport());

    // A mission whose map is there takes the notice away.
    w.HoVDir = f.gameFolder;
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    EXPECT_TRUE(f.script.messages().isEmpty());
    EXPECT_EQ(MapData->FileName, f.mapPath());
    EXPECT_FALSE(w.lblMapMissing->isVisibleTo(w.sbMap));
  }
}

namespace {

// The positions of every object of the mission tree.
QSet<QPoint> ObjectTiles(QTreeWidget* tree) {
  QSet<QPoint> tiles;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    // Items whose NodeData is null are skipped, so only nodes carrying a mission object add a
    // tile.
    if (const TGenericMissionObject* obj = NodeData(*it)) tiles.insert(QPoint(obj->X, obj->Y));
  }
  return tiles;
}

// Pixels of Image that are not black, and of them those off Allowed.
int LitPixels(const QImage& Image, const QSet<QPoint>& Allowed, int* Off) {
  int lit = 0;
  *Off = 0;
  for (int y = 0; y < Image.height(); ++y) {
    for (int x = 0; x < Image.width(); ++x) {
      // The mask drops the alpha byte, so a pixel counts as lit when any colour channel is
      // non-zero. With an empty Allowed, every lit pixel also counts as Off.
      if ((Image.pixel(x, y) & 0xFFFFFF) == 0) continue;
      ++lit;
      if (!Allowed.contains(QPoint(x, y))) ++*Off;
    }
  }
  return lit;
}

// Nothing of a map shows: no terrain in the view pictures, no map objects,
// a minimap dark but for the mission's own dots, empty size panels.
void ExpectNoMapShown(const TfrmHoVEd& w) {
  EXPECT_EQ(MapData->SizeX, 0);
  EXPECT_EQ(MapData->SizeY, 0);
  EXPECT_TRUE(MapData->FileName.isEmpty());
  int objectPictures = 0;
  // ObjectImages is a grid of optional pictures, and any non-null entry counts as a map object
  // still shown.
  for (const auto& column : MapData->ObjectImages) {
    for (const QGraphicsPixmapItem* image : column) objectPictures += image != nullptr;
  }
  EXPECT_EQ(objectPictures, 0);
  for (const TMyVisibleImageData& view : MapData->ViewImages) {
    // Views without an image, hidden views and null pixmaps are passed over; only a visible
    // picture has to be black.
    if (!view.Image || !view.Image->isVisible() || view.Image->pixmap().isNull()) continue;
    int off = 0;
    EXPECT_EQ(LitPixels(view.Image->pixmap().toImage(), {}, &off), 0) << "terrain left in a view picture";
  }
  int off = 0;
  EXPECT_EQ(LitPixels(MapData->MiniMapBitmap, {}, &off), 0);
  // The return value is ignored here. The shown minimap may light pixels only on the tiles of the
  // mission's objects, and off counts the rest.
  LitPixels(w.imMiniMap->pixmap().toImage(), ObjectTiles(w.TreeView), &off);
  EXPECT_EQ(off, 0) << "minimap pixels that are not the mission's dots";
  // Panels 0 and 1 hold the map size, for example "Width: 96", and must be empty without a map.
  EXPECT_TRUE(w.stbGUI->panelText(0).isEmpty());
  EXPECT_TRUE(w.stbGUI->panelText(1).isEmpty());
}

}  // namespace

// After a mission on a drawn map, a mission whose map cannot be shown,
// reached by each road that sets a mission's map, stands on no map: the
// old one would put its objects on the wrong terrain.
TEST(Document, AMissionWhoseMapCannotBeShownLeavesNothingOfTheMapShownBefore) {
  const QString gone = QStringLiteral("data\\mission\\sMaps\\gone.map");
  const QString bad = QStringLiteral("data\\mission\\sMaps\\bad.map");
  const struct {
    const char* name;
    QString map;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*road)(Fixture&, const QString& map);
    bool notice;  // the missing map is named over the view (else a box reported it)
  } cases[] = {
      {"opened", gone,
       [](Fixture& f, const QString& map) {
         f.script.choosePath(f.writeMission(QStringLiteral("gone.dat"), MissionScript(map.toLatin1())));
         f.window->TheOpenFile(false);
       },
       true},
      {"made with New", gone,
       [](Fixture& f, const QString& map) {
         // The document is marked saved so that New asks no unsaved-changes question and the one
         // queued Yes goes to the missing-map question.
         f.window->SetFileHasSaved(true);
         f.script.onModal([map](QDialog& d) {
           auto& n = static_cast<TfrmNewFile&>(d);
           n.edtMapFile->setText(map);
           // btnOkClick runs inside the scripted modal, and the dialog's own result is returned,
           // so New sees the answer the form itself settled on.
           n.btnOkClick();
           return n.result();
         });
         f.script.answer(prompts::Yes);  // it does not exist; take it anyway
         f.window->btnNewClick();
       },
       true},
      {"re-parsed from the Script page", gone,
       [](Fixture& f, const QString& map) {
         TfrmHoVEd& w = *f.window;
         w.pcMain->setCurrentWidget(w.tsScript);
         // Returning to the GUI page afterwards re-parses the Script text, which is how this case
         // sets the map.
         w.SynEdit->setPlainText(QString::fromLatin1(MissionScript(map.toLatin1())));
         w.pcMain->setCurrentWidget(w.tsGUI);
       },
       true},
      {"chosen for the Map File item", gone,
       [](Fixture& f, const QString& map) {
         TfrmHoVEd& w = *f.window;
         // The Map File node is made current so the double-click below opens the map dialog for
         // it.
         w.TreeView->setCurrentItem(TMissionData::FindNode(w.TreeView, rsmapfile));
         f.script.onModal([map](QDialog& d) {
           static_cast<TfrmEditMap&>(d).MapFile = map;
           return TfrmEditMap::OKResult;
         });
         w.TreeViewDblClick();
       },
       true},
      {"opened, its map there but refused", bad,
       [](Fixture& f, const QString& map) {
         // Eight zero bytes make the map file exist but be refused, so a message box reports it
         // and the missing-map notice stays hidden.
         ASSERT_TRUE(f.writeFile(gamepath::toFilePath(f.gameFolder, map), QByteArray(8, '\0')));
         f.script.choosePath(f.writeMission(QStringLiteral("bad.dat"), MissionScript(map.toLatin1())));
         f.window->TheOpenFile(false);
       },
       false},
      {"opened, naming no map", QString(),
       [](Fixture& f, const QString&) {
         // A mission with an empty map name gives neither a notice nor a "Can't load map file"
         // box.
         f.script.choosePath(f.writeMission(QStringLiteral("nomap.dat"), MissionScript("")));
         f.window->TheOpenFile(false);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    // The first mission's map is drawn: terrain, trees, minimap.
    ASSERT_EQ(MapData->SizeX, 96);
    int off = 0;
    // More than 1000 lit pixels off the object tiles prove the first map's terrain is on the
    // minimap, so a later dark minimap means it was cleared.
    ASSERT_GT(LitPixels(w.imMiniMap->pixmap().toImage(), ObjectTiles(w.TreeView), &off), 1000);
    ASSERT_GT(off, 1000);
    // Clearing here lets the checks below see only what the case's road reported.
    f.script.clear();

    c.road(f, c.map);

    // The expected map box is empty for no map; otherwise it is the game folder, "/", and the map
    // with backslashes turned into slashes, for example gameFolder +
    // "/data/mission/sMaps/gone.map".
    const QString path = c.map.isEmpty() ? QString()
                                         : f.gameFolder + QLatin1Char('/') +
                                               QString(c.map).replace(QLatin1Char('\\'), QLatin1Char('/'));
    ASSERT_NE(NodeData(TMissionData::FindNode(w.TreeView, rsmapfile)), nullptr);
    // The Map File node keeps the map name exactly as the mission gave it, even though nothing is
    // drawn.
    EXPECT_EQ(NodeData(TMissionData::FindNode(w.TreeView, rsmapfile))->MapFile, c.map);
    ExpectNoMapShown(w);
    EXPECT_EQ(w.edtMapFile->text(), path);
    EXPECT_EQ(w.lblMapMissing->isVisibleTo(w.sbMap), c.notice);
    // When the notice names the missing map, no box may mention "Map file" as well. Without the
    // notice, exactly one "Can't load map file" box appears, and none when no map was named.
    if (c.notice) {
      EXPECT_EQ(w.lblMapMissing->text(), QStringLiteral("Error: Map file does not exist: \"") + path + QLatin1Char('"'));
      EXPECT_TRUE(f.script.messages().filter(QStringLiteral("Map file")).isEmpty());
    } else {
      EXPECT_EQ(f.script.messages().filter(QStringLiteral("Can't load map file")).size(), c.map.isEmpty() ? 0 : 1);
    }
    ExpectPanelsShown(w);

    // A page switch keeps it so, and a mission with a map draws it again.
    w.pcMain->setCurrentWidget(w.tsScript);
    w.pcMain->setCurrentWidget(w.tsGUI);
    ExpectNoMapShown(w);
    // The document is marked saved so the open asks no question before loading the mission with a
    // map.
    w.SetFileHasSaved(true);
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    EXPECT_EQ(MapData->SizeX, 96);
    EXPECT_EQ(w.stbGUI->panelText(0), QStringLiteral("Width: 96"));
    EXPECT_FALSE(w.lblMapMissing->isVisibleTo(w.sbMap));
  }
}

TEST(Document, AnOpenThatCannotGoOnLeavesTheDocumentAsItWas) {
  const struct {
    const char* name;
    QString file;  // "" cancels the dialog; "<missing>", "<plain>", "<nomap>" are made below
    bool nonEncoded;
    QString message;  // "<path>" stands for the file's path
  } cases[] = {
      {"dialog cancelled", QString(), false, QString()},
      {"missing file", QStringLiteral("<missing>"), false, QStringLiteral("<path> does not exist!")},
      {"plain file opened as encoded", QStringLiteral("<plain>"), false, rserrormissioniscorruptencoded},
      {"text without a map", QStringLiteral("<nomap>"), true, rserrormissioniscorruptnonencoded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // The tree captions are taken before the attempt so the check can show that a failed open left
    // the tree untouched.
    const QStringList before = TreeCaptions(w.TreeView);
    QString path;
    if (c.file == QLatin1String("<missing>")) path = f.missions + QStringLiteral("gone.dat");
    if (c.file == QLatin1String("<plain>")) path = f.writeMission(QStringLiteral("p.dat"), MissionScript(), false);
    // A text holding only a player count is what the plain reader refuses for lacking a map.
    if (c.file == QLatin1String("<nomap>")) path = f.writeMission(QStringLiteral("n.txt"), "!SET_MAX_PLAYER 2", false);
    f.script.choosePath(path);
    if (c.nonEncoded) {
      w.TheOpenNonEncodedFile(false);
    } else {
      w.TheOpenFile(false);
    }
    QString message = c.message;
    // For the cancelled dialog, path stays empty and the case expects no message.
    message.replace(QStringLiteral("<path>"), path);
    EXPECT_EQ(f.script.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The document is still the untitled one in the program folder, still marked saved, its map
    // items disabled and recent entry 0 still blank.
    ExpectDocument(w, f.programFolder, QStringLiteral("Untitled"), true);
    EXPECT_EQ(TreeCaptions(w.TreeView), before);
    EXPECT_FALSE(w.pcMapItems->isEnabled());
    EXPECT_EQ(w.GetRecentFile(0), QStringLiteral(" "));
  }
}

TEST(Document, TheUnsavedChangesQuestionComesBeforeTheOpenDialog) {
  const struct {
    const char* name;
    int answer;
    bool chooseFile;  // false: the open dialog is cancelled
    bool opened;
    bool savedAfter;
  } cases[] = {
      {"No, then a file", prompts::No, true, true, true},
      // Nothing took the document's place: it stays modified.
      {"No, then the dialog cancelled", prompts::No, false, false, false},
      {"Cancel", prompts::Cancel, true, false, false},
      // Yes on the untitled document: Save As, whose dialog is cancelled.
      {"Yes without a save", prompts::Yes, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    w.SetFileHasSaved(false);
    f.script.answer(c.answer);
    // Yes on an untitled document goes to Save As, whose dialog asks for a path first, so the
    // cancelling empty path is queued before the file to open.
    if (c.answer == prompts::Yes) f.script.choosePath(QString());  // the Save As dialog
    if (c.chooseFile) f.script.choosePath(path);
    w.btnOpen->click();
    // The save question is always the first message, ahead of any dialog.
    EXPECT_EQ(f.script.messages().value(0), QStringLiteral("Untitled has not been saved. Do you want to save it now?"));
    EXPECT_EQ(w.CurrentlyEditName, c.opened ? QStringLiteral("vale.dat") : QStringLiteral("Untitled"));
    EXPECT_EQ(w.FileHasSaved, c.savedAfter);
    // The open dialog shows only when the question let the road go on.
    EXPECT_EQ(fileRequests(f, Record::OpenFile).size(), c.answer == prompts::No ? 1 : 0);
  }
}

TEST(Document, YesAtTheQuestionSavesTheOldDocumentBeforeOpeningTheNextOne) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString first = f.writeMission(QStringLiteral("first.dat"), MissionScript());
  const QString second = f.writeMission(QStringLiteral("second.dat"), MissionScript());
  f.script.choosePath(first);
  w.TheOpenFile(false);
  // The file is removed so that only a fresh write by the Yes can bring it back.
  QFile::remove(first);
  w.SetFileHasSaved(false);
  f.script.answer(prompts::Yes);
  f.script.choosePath(second);
  w.TheOpenFile(false);
  // The first file now starts with its map line again, which shows it was rewritten before the
  // second file was opened.
  EXPECT_TRUE(decoded(f, first).startsWith("!SET_MAP \"data\\mission\\sMaps\\vale.map\""));
  ExpectDocument(w, f.missions, QStringLiteral("second.dat"), true);
}

TEST(Document, RecentFilesMoveToTheFrontWithExactCase) {
  const struct {
    const char* name;
    std::array<QString, 4> before;
    QString file;
    std::array<QString, 4> after;
  } cases[] = {
      {"new name", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
      {"first already", {"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
      {"at position 3", {"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
      {"at position 1", {"a", "b", "c", "d"}, "b", {"b", "a", "c", "d"}},
      {"other case is another name", {"a", "b", "c", "d"}, "B", {"B", "a", "b", "c"}},
      {"blank entries", {" ", " ", " ", " "}, "x", {"x", " ", " ", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // The starting list is stored with SaveConfig, so the settings check below sees what
    // SetMostRecentFile wrote and not just the entries set here.
    for (int i = 0; i < 4; ++i) w.SetRecentFile(i, c.before[size_t(i)], true);
    w.SaveConfig();
    // The named entry moves to the front and the entries above its old slot shift down one place.
    // A new name pushes entry 3 out, for example "e" over a,b,c,d gives e,a,b,c. Names compare
    // with case, so "B" is new.
    w.SetMostRecentFile(c.file);
    const std::array<QAction*, 4> items = {w.mmiRecentFileOne, w.mmiRecentFileTwo, w.mmiRecentFileThree,
                                           w.mmiRecentFileFour};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(w.GetRecentFile(i), c.after[size_t(i)]) << i;
      EXPECT_EQ(items[size_t(i)]->text(), c.after[size_t(i)]) << i;
    }
    // The settings file follows at once.
    const QByteArray stored = "[RecentFiles]\r\nOne=" + c.after[0].toLatin1() + "\r\nTwo=" +
                              c.after[1].toLatin1() + "\r\nThree=" + c.after[2].toLatin1() + "\r\nFour=" +
                              c.after[3].toLatin1() + "\r\n";
    EXPECT_TRUE(f.settings().contains(stored)) << f.settings().toStdString();
  }
}

TEST(Document, ChoosingARecentFileOpensIt) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString a = f.writeMission(QStringLiteral("a.dat"), MissionScript());
  const QString b = f.writeMission(QStringLiteral("b.dat"), MissionScript());
  w.SetRecentFile(0, a, false);
  w.SetRecentFile(1, b, false);
  w.mmiRecentFileTwo->trigger();
  EXPECT_TRUE(f.script.messages().isEmpty());
  // A recent entry opens its file with no open dialog and no message.
  EXPECT_TRUE(fileRequests(f, Record::OpenFile).isEmpty());
  ExpectDocument(w, f.missions, QStringLiteral("b.dat"), true);
  // The opened file moves to the front, so entries 0 and 1 swap.
  EXPECT_EQ(w.GetRecentFile(0), b);
  EXPECT_EQ(w.GetRecentFile(1), a);
  EXPECT_TRUE(w.mmiRecentFileTwo->isEnabled());
}

TEST(Document, BlankRecentFileEntriesAreDisabledAndOpenNothing) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString a = f.writeMission(QStringLiteral("a.dat"), MissionScript());
  f.script.choosePath(a);
  w.TheOpenFile(false);
  f.script.clear();
  // The settings default for an entry never set is a single blank.
  ASSERT_EQ(w.GetRecentFile(3), QStringLiteral(" "));
  // An empty entry and an entry that was never set (a single blank) both count as blank.
  w.SetRecentFile(2, QString(), true);
  EXPECT_TRUE(w.mmiRecentFileOne->isEnabled());
  for (QAction* item : {w.mmiRecentFileThree, w.mmiRecentFileFour}) EXPECT_FALSE(item->isEnabled());
  // Even reached without the menu, a blank entry opens nothing.
  w.mmiRecentFileThreeClick();
  w.mmiRecentFileFourClick();
  // No record at all means no dialog and no message ran.
  EXPECT_TRUE(f.script.records().isEmpty());
  ExpectDocument(w, f.missions, QStringLiteral("a.dat"), true);
  // An entry that is filled in becomes available again.
  w.SetRecentFile(3, a, true);
  EXPECT_TRUE(w.mmiRecentFileFour->isEnabled());
}

TEST(Document, EachFileDialogOfTheDocumentHasItsTitle) {
  const struct {
    const char* name;
    QAction* TfrmHoVEd::*item;
    Record::Kind kind;
    QString title;
  } cases[] = {
      {"Load", &TfrmHoVEd::mmiLoad, Record::OpenFile, QStringLiteral("Open Hollowvale Mission File")},
      {"Load Non-Encoded File", &TfrmHoVEd::mmiLoadNonEncoded, Record::OpenFile,
       QStringLiteral("Open Hollowvale Mission File")},
      {"Save As", &TfrmHoVEd::mmiSaveAs, Record::SaveFile, QStringLiteral("Save Mission file as")},
      {"Save Non-Encoded File", &TfrmHoVEd::mmiSaveNonEncodedFile, Record::SaveFile,
       QStringLiteral("Save Mission file as")},
  };
  Fixture f;
  TfrmHoVEd& w = *f.window;
  // A mission to save: without one, saving asks for no name.
  f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
  w.TheOpenFile(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.script.clear();
    // Each dialog is cancelled with an empty path, so only its request is recorded.
    f.script.choosePath(QString());
    (w.*c.item)->trigger();
    const QList<Record> requests = fileRequests(f, c.kind);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].file.title, c.title);
  }
}

TEST(Document, SaveWritesTheScriptEncodedAndMarksTheDocumentSaved) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
  f.script.choosePath(path);
  w.TheOpenFile(false);
  // The file is removed so that the check after Save sees only what Save wrote.
  QFile::remove(path);
  w.SetFileHasSaved(false);
  w.mmiSave->trigger();
  EXPECT_TRUE(f.script.messages().isEmpty());
  // A named document saves in place without asking for a file name.
  EXPECT_TRUE(fileRequests(f, Record::SaveFile).isEmpty());
  ExpectDocument(w, f.missions, QStringLiteral("vale.dat"), true);
  ExpectPanelsShown(w);
  // The file holds the writer's script of the mission, encoded.
  const QByteArray expected = codepage::toBytes(MissionData->SaveMission(QString(), false, true));
  EXPECT_EQ(ScriptLinesWithoutDate(decoded(f, path)), ScriptLinesWithoutDate(expected));
}

TEST(Document, SaveAsAndSaveNonEncodedFileRenameTheDocument) {
  const struct {
    const char* name;
    QAction* TfrmHoVEd::*item;
    bool encoded;
    QString suffix;
  } cases[] = {
      {"Save As", &TfrmHoVEd::mmiSaveAs, true, QStringLiteral("dat")},
      {"Save Non-Encoded File", &TfrmHoVEd::mmiSaveNonEncodedFile, false, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    w.SetFileHasSaved(false);

    // Cancelled: nothing changes.
    f.script.choosePath(QString());
    (w.*c.item)->trigger();
    ExpectDocument(w, f.missions, QStringLiteral("vale.dat"), false);

    const QString target = f.programFolder + QStringLiteral("copy.dat");
    f.script.choosePath(target);
    (w.*c.item)->trigger();
    // The first request is the cancelled one. The second starts from the open file's full path,
    // with "dat" as default suffix for Save As and none for the non-encoded save.
    const QList<Record> saves = fileRequests(f, Record::SaveFile);
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[1].file.directory, path);
    EXPECT_EQ(saves[1].file.defaultSuffix, c.suffix);
    ExpectDocument(w, f.programFolder, QStringLiteral("copy.dat"), true);
    const QByteArray bytes = f.readFile(target);
    // The written file is decoded first for Save As and read as plain text for the non-encoded
    // save.
    EXPECT_TRUE((c.encoded ? Encode(bytes) : bytes).startsWith("!SET_MAP")) << c.name;
    // The recent files stay as they were.
    EXPECT_EQ(w.GetRecentFile(0), path);

    // A later Save writes the document's file encoded.
    QFile::remove(target);
    w.SetFileHasSaved(false);
    // Save after a non-encoded Save As still writes the file encoded.
    w.btnSave->click();
    EXPECT_TRUE(Encode(f.readFile(target)).startsWith("!SET_MAP"));
    EXPECT_TRUE(w.FileHasSaved);
  }
}

TEST(Document, SaveOnAnUntitledDocumentIsSaveAs) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
  f.script.choosePath(path);
  w.TheOpenFile(false);
  // Back to an untitled document holding the same mission.
  w.SetCurrentlyEditName(QStringLiteral("Untitled"));
  w.SetFCurrentlyEditPath(f.programFolder);
  w.SetFileHasSaved(false);

  f.script.choosePath(QString());
  w.btnSave->click();
  ExpectDocument(w, f.programFolder, QStringLiteral("Untitled"), false);
  // The cancelled save dialog started from the program folder plus "Untitled".
  EXPECT_EQ(fileRequests(f, Record::SaveFile).value(0).file.directory, f.programFolder + QStringLiteral("Untitled"));

  const QString target = f.missions + QStringLiteral("named.dat");
  f.script.choosePath(target);
  w.btnSave->click();
  ExpectDocument(w, f.missions, QStringLiteral("named.dat"), true);
  EXPECT_TRUE(Encode(f.readFile(target)).startsWith("!SET_MAP"));
}

TEST(Document, AFailedWriteKeepsTheDocumentModifiedAndItsName) {
  const struct {
    const char* name;
    bool saveAs;
  } cases[] = {{"Save", false}, {"Save As", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    w.SetFileHasSaved(false);
    // A folder that does not exist cannot take the file.
    const QString nowhere = f.programFolder + QStringLiteral("no-such-folder/vale.dat");
    if (c.saveAs) {
      f.script.choosePath(nowhere);
      w.btnSaveAs->click();
    } else {
      // The path points into a folder that does not exist, so Save writes in place and fails.
      w.SetFCurrentlyEditPath(f.programFolder + QStringLiteral("no-such-folder/"));
      w.btnSave->click();
    }
    ASSERT_EQ(f.script.messages().size(), 1);
    EXPECT_TRUE(f.script.messages()[0].contains(QStringLiteral("Function: Save Function")));
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_FALSE(w.FileHasSaved);
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("] *")));
    ExpectPanelsShown(w);

    // Leaving the program asks again, and a Yes whose save fails stays.
    f.script.clear();
    f.script.answer(prompts::Yes);
    // The path is pointed at the missing folder again, so the Yes at exit also fails to save and
    // the exit stops.
    w.SetFCurrentlyEditPath(f.programFolder + QStringLiteral("no-such-folder/"));
    w.mmiExit->trigger();
    EXPECT_EQ(f.script.messages().value(0), QStringLiteral("vale.dat has not been saved. Do you want to save it now?"));
    // An empty terminated list means the program did not quit.
    EXPECT_TRUE(f.terminated.isEmpty());
  }
}

TEST(Document, YesAtExitAndAtTheLanguageChangeSavesAndGoesOn) {
  for (const bool language : {false, true}) {
    SCOPED_TRACE(language ? "language change" : "exit");
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    QFile::remove(path);
    w.SetFileHasSaved(false);
    if (language) f.script.answer(prompts::Yes);  // restart now?
    f.script.answer(prompts::Yes);                // save?
    if (language) {
      w.mmiGerman->trigger();
      // After the save, an active reboot timer shows that the restart was scheduled.
      EXPECT_TRUE(f.splash->tmrRebootMainForm->isActive());
    } else {
      w.mmiExit->trigger();
      // The recorded exit code is 0.
      EXPECT_EQ(f.terminated, QList<int>{0});
    }
    EXPECT_TRUE(Encode(f.readFile(path)).startsWith("!SET_MAP"));
    EXPECT_TRUE(w.FileHasSaved);
  }
}

TEST(Document, AFailureDuringAnOpenPutsThePanelsBack) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
  // A failure that the open road does not handle itself, raised while the
  // loading view is up.
  // Shared with the handler: the tree still signals while the fixture tears
  // the window down, after this test body has ended.
  auto armed = std::make_shared<bool>(true);
  // The window's own TreeView is the connection's context, and the flag makes the lambda throw
  // only once while the tree changes during the open.
  QObject::connect(w.TreeView, &QTreeWidget::currentItemChanged, w.TreeView, [armed] {
    if (!*armed) return;
    *armed = false;
    throw std::runtime_error("failed while loading");
  });
  f.script.choosePath(path);
  // The exception leaves TheOpenFile, yet the panels come back and the mission is not left busy.
  EXPECT_THROW(w.TheOpenFile(false), std::runtime_error);
  EXPECT_FALSE(*armed);
  ExpectPanelsShown(w);
  ASSERT_NE(MissionData, nullptr);
  EXPECT_FALSE(MissionData->Busy);
}

TEST(Document, ARefusedMapIsReportedOncePerAttemptAndNeverRetriedByARedraw) {
  const struct {
    const char* name;
    QByteArray map;
  } cases[] = {
      {"map of no tiles", QByteArray(8, '\0')},
      {"map wider than the game allows", QByteArray("\xFF\xFF\x00\x00\x10\x00\x00\x00", 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // The bad map is written at the place the fixture's mission names, so the open tries to load
    // it.
    ASSERT_TRUE(f.writeFile(f.mapPath(), c.map));
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    ASSERT_EQ(f.script.messages().size(), 1) << f.script.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.script.messages()[0].startsWith(QStringLiteral("Can't load map file")));
    EXPECT_TRUE(MapData->FileName.isEmpty());
    ExpectPanelsShown(w);
    ASSERT_NE(MissionData, nullptr);
    // The mission's objects are still entered in the tile grid even though the map was refused.
    EXPECT_TRUE(MissionData->TileGrid.At(10, 10)->Occupied);

    // Redraws and a switch to the Script page are no new attempt.
    f.script.clear();
    // A forced refresh must not retry loading the refused map and so must not report it again.
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
    w.pcMain->setCurrentWidget(w.tsScript);
    EXPECT_TRUE(f.script.messages().isEmpty());

    // Each attempt of the user's reports it once: the re-parse on the way
    // back, and the map box.
    w.pcMain->setCurrentWidget(w.tsGUI);
    EXPECT_EQ(f.script.messages().size(), 1);
    f.script.clear();
    // The map load button counts as a new attempt and reports once.
    w.btnLoadMap->click();
    EXPECT_EQ(f.script.messages().size(), 1);
    ExpectPanelsShown(w);

    // The window goes on working: the mission saves.
    f.script.clear();
    w.SetFileHasSaved(false);
    w.btnSave->click();
    EXPECT_TRUE(f.script.messages().isEmpty());
    EXPECT_TRUE(w.FileHasSaved);
    EXPECT_TRUE(decoded(f, path).startsWith("!SET_MAP"));

    // A map put right loads at the next attempt.
    ASSERT_TRUE(testmaps::writeMapFile(f.mapPath(), 96, 96));
    w.pcMain->setCurrentWidget(w.tsScript);
    w.pcMain->setCurrentWidget(w.tsGUI);
    EXPECT_TRUE(f.script.messages().isEmpty());
    EXPECT_EQ(MapData->FileName, f.mapPath());
  }
}

TEST(Document, SavingWithoutAMissionSaysSoAndAsksForNoName) {
  const struct {
    const char* name;
    QAction* TfrmHoVEd::*item;
  } cases[] = {
      {"Save", &TfrmHoVEd::mmiSave},
      {"Save As", &TfrmHoVEd::mmiSaveAs},
      {"Save Non-Encoded File", &TfrmHoVEd::mmiSaveNonEncodedFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    (w.*c.item)->trigger();
    EXPECT_EQ(f.script.messages(), QStringList{QStringLiteral("There is no mission to save.")});
    EXPECT_TRUE(fileRequests(f, Record::SaveFile).isEmpty());
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("Untitled"));
  }

  // A named document whose tree holds no mission writes nothing either.
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString path = f.missions + QStringLiteral("empty.dat");
  w.SetCurrentlyEditName(QStringLiteral("empty.dat"));
  w.SetFCurrentlyEditPath(f.missions);
  w.btnSave->click();
  EXPECT_EQ(f.script.messages(), QStringList{QStringLiteral("There is no mission to save.")});
  // Nothing is written for a tree without a mission.
  EXPECT_FALSE(QFile::exists(path));

  // From the Script page a text that holds a mission is one to save.
  f.script.clear();
  w.pcMain->setCurrentWidget(w.tsScript);
  // (The fixture's mission less its building code that no building has,
  // which the save would ask about.)
  w.SynEdit->setPlainText(QString::fromLatin1(MissionScript().replace("!SET_HOUSE 26 ", "!SET_HOUSE 11 ")));
  w.btnSave->click();
  EXPECT_TRUE(f.script.messages().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
  // The save from the Script page writes to empty.dat, the name set on this fixture above.
  EXPECT_TRUE(decoded(f, path).startsWith("!SET_MAP"));
}

TEST(Document, AFailedWriteNamesTheFileAndTheSystemsReasonInTheReport) {
  const struct {
    const char* name;
    QString file;  // below the fixture's program folder
    QString reason;
  } cases[] = {
      {"missing folder", QStringLiteral("no-such-folder/vale.dat"), QStringLiteral("No such file or directory")},
      {"name too long", QString(300, QLatin1Char('n')) + QStringLiteral(".dat"), QStringLiteral("File name too long")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    f.script.clear();
    const QString target = f.programFolder + c.file;
    f.script.choosePath(target);
    w.btnSaveAs->click();
    ASSERT_EQ(f.script.messages().size(), 1);
    const QString report = f.script.messages()[0];
    // The report has CRLF lines and names the error type and the writing section.
    EXPECT_TRUE(report.contains(QStringLiteral("Type: Input output error\r\nSection: 06: File Writing\r\n")));
    // The paragraph of advice says what went wrong instead of asking for
    // a bug report.
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n\r\nThe file \"") + QDir::toNativeSeparators(target) +
                                QStringLiteral("\" could not be written: ") + c.reason + QStringLiteral("\r\n")))
        << report.toStdString();
    EXPECT_FALSE(report.contains(rsbugreport));
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
  }
}

TEST(Document, AMissionWithAFileNameAsLongAsTheSystemAllowsSavesInPlace) {
  for (const int length : {249, 255}) {
    SCOPED_TRACE(length);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // The 'v's fill the name up to the given length with ".dat"; for example 249 gives 245 'v's.
    const QString name = QString(length - 4, QLatin1Char('v')) + QStringLiteral(".dat");
    const QString path = f.writeMission(name, MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    ASSERT_EQ(w.CurrentlyEditName, name);
    w.SetFileHasSaved(false);
    w.btnSave->click();
    EXPECT_TRUE(f.script.messages().isEmpty()) << f.script.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.FileHasSaved);
    EXPECT_TRUE(decoded(f, path).contains("// Saved by "));
    // Only the saved file remains in the missions folder, hidden files included, so the save
    // leaves no other file beside it.
    EXPECT_EQ(QDir(f.missions).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  }
}

TEST(Document, TheMapPageSaysWithoutABoxHowManyCommandsALoadPassedOver) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  // The fixture's mission (lines 1 to 15) with a building code of the
  // game's in place of one no building has.
  const QByteArray clean = MissionScript().replace("!SET_HOUSE 26 ", "!SET_HOUSE 11 ");
  f.script.choosePath(
      f.writeMission(QStringLiteral("odd.dat"), clean + "!SET_HOUSE 99 3 4\r\n// fine !really\r\n!NOPE 1\r\n"));
  w.TheOpenFile(false);
  EXPECT_TRUE(f.script.messages().isEmpty());
  EXPECT_FALSE(w.lblPassedOver->isHidden());
  // The count sits in the GUI status bar instead of a message box.
  EXPECT_EQ(w.lblPassedOver->parentWidget(), w.stbGUI);
  EXPECT_EQ(w.lblPassedOver->text(), QStringLiteral("Commands passed over: 2"));
  EXPECT_EQ(w.lblPassedOver->toolTip(), QStringLiteral("Line 16: !SET_HOUSE 99 3 4\nLine 18: !NOPE 1"));

  // A re-parse is a load of its own; one that passes over nothing shows nothing.
  w.pcMain->setCurrentWidget(w.tsScript);
  w.pcMain->setCurrentWidget(w.tsGUI);
  // Re-parsing the clean text passes over nothing, so the label is hidden and cleared.
  EXPECT_TRUE(w.lblPassedOver->isHidden());
  EXPECT_TRUE(w.lblPassedOver->text().isEmpty());
  w.pcMain->setCurrentWidget(w.tsScript);
  w.SynEdit->appendPlainText(QStringLiteral("!NOPE 2"));
  // Leaving the page without the line is the user's choice.
  f.script.answer(prompts::Yes);
  w.pcMain->setCurrentWidget(w.tsGUI);
  EXPECT_EQ(f.script.messages().size(), 1);
  f.script.clear();
  EXPECT_EQ(w.lblPassedOver->text(), QStringLiteral("Commands passed over: 1"));
  // Named with why, as the question named it.
  EXPECT_EQ(w.lblPassedOver->toolTip(),
            QStringLiteral("Line %1: !NOPE 2 (not a command)").arg(w.SynEdit->document()->blockCount()));
  f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), clean));
  // The document is marked saved so the open asks no question before replacing it.
  w.SetFileHasSaved(true);
  w.TheOpenFile(false);
  EXPECT_TRUE(w.lblPassedOver->isHidden());
  EXPECT_TRUE(f.script.messages().isEmpty());
}

TEST(Document, NoToTheSaveQuestionGivesTheChangesUpOnlyWhenAnotherDocumentTakesTheirPlace) {
  const QString question = QStringLiteral("vale.dat has not been saved. Do you want to save it now?");
  const struct {
    const char* name;
    std::function<void(Fixture&)> run;  // after the No
  } cases[] = {
      {"Load, the dialog cancelled", [](Fixture& f) { f.window->mmiLoad->trigger(); }},
      {"Load Non-Encoded File, the dialog cancelled", [](Fixture& f) { f.window->mmiLoadNonEncoded->trigger(); }},
      {"the Open button, a file that does not exist",
       [](Fixture& f) {
         f.script.choosePath(f.missions + QStringLiteral("gone.dat"));
         f.window->btnOpen->click();
       }},
      {"Load, a file the reader refuses",
       [](Fixture& f) {
         f.script.choosePath(f.writeMission(QStringLiteral("n.dat"), "!SET_MAX_PLAYER 2\r\n"));
         f.window->mmiLoad->trigger();
       }},
      {"Load Recent, a file gone since",
       [](Fixture& f) {
         f.window->SetRecentFile(0, f.missions + QStringLiteral("gone.dat"), true);
         f.window->mmiRecentFileOne->trigger();
       }},
      {"New, Cancel in the window",
       [](Fixture& f) {
         f.script.onModal([](QDialog&) { return TfrmNewFile::CancelResult; });
         f.window->mmiNewFile->trigger();
       }},
      {"New, a missing map declined, then Cancel",
       [](Fixture& f) {
         document::QueueMissingMapDeclined(f);
         f.script.onModal([](QDialog&) { return TfrmNewFile::CancelResult; });
         f.window->mmiNewFile->trigger();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    // The fixture's mission vale.dat is open before each road is tried.
    document::OpenMission(f);
    w.SetFileHasSaved(false);
    f.script.clear();
    f.script.answer(prompts::No);
    c.run(f);
    EXPECT_EQ(f.script.messages().value(0), question);
    // After No, each road that fails or is cancelled leaves the same document, still modified.
    ExpectDocument(w, f.missions, QStringLiteral("vale.dat"), false);

    // The next Exit asks again; Cancel keeps the program.
    f.script.clear();
    f.script.answer(prompts::Cancel);
    w.mmiExit->trigger();
    // The exit asks the same question again, and Cancel keeps the program running.
    EXPECT_EQ(f.script.messages(), QStringList{question});
    EXPECT_TRUE(f.terminated.isEmpty());
  }
}
