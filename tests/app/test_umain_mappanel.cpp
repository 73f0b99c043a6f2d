#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/startup_fixture.h"
#include "mission/CustomMapImage.h"
#include "picturelists.h"
#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"
#include "support/mapfiles.h"

namespace {

// The window after a start-up with settings, a game folder holding maps, and
// a single-player mission of two teams (the second a computer team) in the
// tree.
class MapPanel : public ::testing::Test {
 protected:
  MapPanel() {
    game = f.programFolder + "game";
    QDir().mkpath(game + "/data");
    f.writeSettings(startup::SettingsBytes(game.toUtf8()));
    f.start(false, true);
    w.resize(1200, 900);
    w.pcMapItems->setEnabled(true);
  }

  // A map of the given size under the game folder, named in the map box.
  void loadMap(int width, int height, const QString& name = "m.map") {
    ASSERT_TRUE(testmaps::writeMapFile(game + "/data/" + name, width, height));
    w.edtMapFile->setText(game + "\\data\\" + name);
    w.btnLoadMapClick();
  }

  void buildMission() {
    QTreeWidget* tree = w.TreeView;
    AddTopLevelNode(tree, rsgeneric, 122);
    for (int t = 0; t < 2; ++t) {
      QTreeWidgetItem* team = AddTopLevelNode(tree, rsteam + " " + QString::number(t + 1), 2);
      MissionData->AddTeamNodes(team, t, 1);
      NodeData(team)->TeamType = t == 0 ? httHuman : httAI;
    }
    auto* centre = new TGenericMissionObject(hvoCenterScreen);
    centre->X = 2;
    centre->Y = 2;
    AddChildNode(tree->topLevelItem(0), rscenterscreenat + " 2,2", 38, centre);
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  }

  QTreeWidgetItem* folder(int team, const QString& group, const QString& caption) {
    QTreeWidgetItem* t = TMissionData::FindNode(w.TreeView, rsteam + " " + QString::number(team));
    return TMissionData::FindNode(w.TreeView, caption, TMissionData::FindNode(w.TreeView, group, t));
  }

  // A click of the map at the middle of tile (x, y).
  void clickTile(int x, int y) {
    QWidget* vp = w.sbMap->viewport();
    const QPoint at = w.sbMap->mapFromScene(QPointF(40 * x + 20, 40 * y + 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(vp->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
  }

  int scrollX() const { return w.sbMap->horizontalScrollBar()->value(); }
  int scrollY() const { return w.sbMap->verticalScrollBar()->value(); }

  startup::Fixture f;
  TfrmHoVEd& w = *f.window;
  QString game;
};

TEST_F(MapPanel, LoadingAMapShowsItAndGivesThePanelsBack) {
  loadMap(100, 80);
  EXPECT_EQ(MapData->SizeX, 100);
  EXPECT_EQ(MapData->SizeY, 80);
  EXPECT_EQ(w.stbGUI->panelText(0), "Width: 100");
  EXPECT_EQ(w.stbGUI->panelText(1), "Height: 80");
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
  EXPECT_TRUE(w.lblLoading->isHidden());
  EXPECT_FALSE(w.GetDisplayJoke());

  // Another map with the view scrolled away starts at the top-left corner.
  w.sbMap->horizontalScrollBar()->setValue(800);
  w.sbMap->verticalScrollBar()->setValue(400);
  loadMap(60, 60, "n.map");
  EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(0, 0));
  EXPECT_EQ(MapData->SizeX, 60);
  EXPECT_TRUE(f.script.messages().isEmpty());
}

// Under the middle of every tile the view shows, the middle pixel of that
// tile's terrain picture: no block of the view is left black.
void ExpectTerrainUnderEveryVisibleTile(TfrmHoVEd& w) {
  const QImage shot = w.sbMap->viewport()->grab().toImage();
  const QRect shown = w.sbMap->viewport()->rect();
  int tiles = 0;
  int wrong = 0;
  for (int y = 1; y <= MapData->SizeY; ++y) {
    for (int x = 1; x <= MapData->SizeX; ++x) {
      const QPoint at = w.sbMap->mapFromScene(QPointF(40 * (x - 1) + 20, 40 * (y - 1) + 20));
      if (!shown.contains(at)) continue;
      const TMapTile& tile = MapData->Tiles[x][y];
      const QImage picture = PictureLists::instance().ilTiles[tile.Rotation][tile.Terrain].toImage();
      ++tiles;
      if (shot.pixel(at) != picture.pixel(20, 20)) ++wrong;
    }
  }
  // Enough tiles to span more than a block each way at the larger sizes.
  EXPECT_GT(tiles, 100);
  EXPECT_EQ(wrong, 0) << "of " << tiles << " tiles in a view of " << shown.width() << " by " << shown.height();
}

// Counts the activation events Qt hands a scene's pictures.
class ActivationCountingItem : public QGraphicsRectItem {
 public:
  int events = 0;

 protected:
  bool sceneEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) ++events;
    return QGraphicsRectItem::sceneEvent(event);
  }
};

TEST_F(MapPanel, HidingAndShowingTheMapDoesNotVisitItsPictures) {
  w.show();
  w.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w.sbMap->isActiveWindow());
  auto* item = new ActivationCountingItem;
  item->setRect(0, 0, 4, 4);
  w.sbMapScene->addItem(item);
  // The loading view hides and shows the map this way.
  for (int round = 0; round < 2; ++round) {
    w.pnlScrollBoxHolder->hide();
    EXPECT_FALSE(w.sbMap->isVisible());
    w.pnlScrollBoxHolder->show();
    EXPECT_TRUE(w.sbMap->isVisible());
  }
  EXPECT_EQ(item->events, 0);
  EXPECT_TRUE(w.sbMapScene->isActive());
}

// The view leaves the painter's state to the pictures: a picture cut to its
// control leaves no cut behind for those drawn after it.
TEST_F(MapPanel, APictureCutToItsControlLeavesTheNextPicturesWhole) {
  QPixmap own(60, 60);
  own.fill(Qt::red);
  auto* cut = new TMapImage;
  cut->SetPicture(own);
  cut->SetBounds(0, 0, 40, 40);
  QPixmap green(40, 40);
  green.fill(Qt::green);
  auto* beside = new TMapImage;
  beside->SetSourceImage(&green);
  beside->SetPosition(40, 0);
  beside->setZValue(cut->zValue() + 1);
  w.sbMapScene->addItem(cut);
  w.sbMapScene->addItem(beside);
  w.resize(1200, 900);
  w.pnlScrollBoxHolder->show();
  QApplication::processEvents();
  const QImage shot = w.sbMap->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(w.sbMap->mapFromScene(QPointF(20, 20))), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(w.sbMap->mapFromScene(QPointF(60, 20))), QColor(Qt::green));
  EXPECT_EQ(shot.pixelColor(w.sbMap->mapFromScene(QPointF(20, 50))), QColor(Qt::black));
  delete beside;
  delete cut;
}

TEST_F(MapPanel, TheViewShowsTerrainUnderEveryTileAtAnySizeAndAfterEveryResize) {
  // No map objects, so that nothing covers the terrain.
  ASSERT_TRUE(testmaps::writeMapFile(game + "/data/wide.map", 180, 150, [](int x, int y) {
    return testmaps::TileBytes{(x + 3 * y) % 256, (x + y) % 4, 255};
  }));
  w.edtMapFile->setText(game + "/data/wide.map");
  w.btnLoadMapClick();
  ASSERT_EQ(MapData->SizeX, 180);
  // The cursor picture off the map.
  MapData->SetCursorTile(-10, -10);
  const struct {
    int width, height;  // of the window
    QPoint scroll;
  } steps[] = {
      {1200, 900, {0, 0}},
      // Enlarged after the load, before any scroll.
      {3200, 2000, {0, 0}},
      {3200, 2000, {1500, 1400}},
      {2000, 3000, {2600, 700}},
      {1000, 700, {3000, 3000}},
      {4000, 3300, {3000, 3000}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(QStringLiteral("%1 by %2 at %3, %4").arg(s.width).arg(s.height).arg(s.scroll.x()).arg(s.scroll.y()).toStdString());
    w.resize(s.width, s.height);
    QApplication::processEvents();
    w.sbMap->horizontalScrollBar()->setValue(s.scroll.x());
    w.sbMap->verticalScrollBar()->setValue(s.scroll.y());
    ExpectTerrainUnderEveryVisibleTile(w);
  }
  EXPECT_TRUE(f.script.messages().isEmpty());
}

TEST_F(MapPanel, MissingOrUnreadableMapFilesAreReportedAndThePanelsComeBack) {
  w.edtMapFile->setText(game + "\\data\\gone.map");
  w.btnLoadMapClick();
  EXPECT_EQ(f.script.messages(), QStringList({"Error: Map file does not exist: \"" + game + "/data/gone.map\""}));

  // A folder of a map's name exists but cannot be read as a map.
  f.script.clear();
  QDir().mkpath(game + "/data/folder.map");
  w.edtMapFile->setText(game + "\\data\\folder.map");
  w.btnLoadMapClick();
  ASSERT_EQ(f.script.messages().size(), 1);
  EXPECT_TRUE(f.script.messages().first().contains("folder.map"));
  EXPECT_EQ(MapData->SizeX, 0);
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
  EXPECT_TRUE(w.lblLoading->isHidden());
  EXPECT_FALSE(w.GetDisplayJoke());
}

TEST_F(MapPanel, AfterAFailedLoadTheMapBoxShowsThePathAsTheFileSystemWritesIt) {
  // A header of size 0 by 0: the file is there but refused.
  QDir().mkpath(game + "/data/sMaps");
  ASSERT_TRUE(f.writeFile(game + "/data/sMaps/empty.map", QByteArray(8, '\0')));
  const struct {
    const char* name;
    QString typed;
    QString shown;
  } cases[] = {
      {"refused", game + "\\data\\sMaps\\empty.map", game + "/data/sMaps/empty.map"},
      {"missing", game + "\\data/sMaps\\gone.map", game + "/data/sMaps/gone.map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.script.clear();
    w.edtMapFile->setText(c.typed);
    w.btnLoadMapClick();
    EXPECT_EQ(w.edtMapFile->text(), c.shown);
    ASSERT_EQ(f.script.messages().size(), 1);
    EXPECT_TRUE(f.script.messages().first().contains("\"" + c.shown + "\"")) << f.script.messages().first().toStdString();
  }
}

TEST_F(MapPanel, ALoadWithinADocumentLoadLeavesTheLoadingViewToIt) {
  w.SetDisplayJoke(true);
  w.pnlLeftTab->setVisible(false);
  loadMap(40, 40);
  EXPECT_TRUE(w.GetDisplayJoke());
  EXPECT_TRUE(w.pnlLeftTab->isHidden());
  EXPECT_EQ(MapData->SizeX, 40);
  w.SetDisplayJoke(false);
}

TEST_F(MapPanel, TheTimerScrollsByTheSpeedSetForEachTick) {
  loadMap(150, 150);
  MapData->ScrollRight = true;
  MapData->ScrollDown = true;
  w.tmrScrollTimer();
  EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(12, 12));
  w.seScrollSpeed->setValue(30);
  w.tmrScrollTimer();
  EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(42, 42));
  EXPECT_TRUE(w.tmrScroll->isActive());

  MapData->ScrollRight = MapData->ScrollDown = false;
  MapData->ScrollLeft = true;
  w.tmrScrollTimer();
  EXPECT_EQ(scrollX(), 12);
  w.tmrScrollTimer();
  EXPECT_EQ(scrollX(), 0);
  // The minimap frame follows the view.
  EXPECT_EQ(MapData->MiniMapFrame[0]->pos(), QPoint(0, 42 / 40));
}

TEST_F(MapPanel, MinimapClickCentresTheViewOnTheTile) {
  loadMap(150, 150);
  const QSize view = w.sbMap->viewport()->size();
  w.imMiniMapMouseDown(50, 60);
  EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(2000 - view.width() / 2, 2400 - view.height() / 2));
  w.imMiniMapMouseMove(Qt::LeftButton, 70, 60);
  EXPECT_EQ(scrollX(), 2800 - view.width() / 2);
  w.imMiniMapMouseUp();
  w.imMiniMapMouseMove(Qt::NoButton, 10, 10);
  EXPECT_EQ(scrollX(), 2800 - view.width() / 2);
  EXPECT_FALSE(w.MiniMapDragging);
}

TEST_F(MapPanel, PalettePicturesChooseToolsAndParameters) {
  buildMission();
  w.pcMapItems->setCurrentWidget(w.tsPlacement);
  w.seNumMen->setValue(20);
  w.rbDirT[6]->setChecked(true);
  const struct {
    PictureControl* picture;
    TCurrentlyPlacingItem tool;
    bool clearUpSpin;
    bool teamEnabled;
  } rows[] = {
      {w.imgVPRoad, cpRoad, false, true},
      {w.imgGPDelete, cpDelete, false, false},
      {w.imgVPBuildings[hvbInn], cpBuilding, false, true},
      {w.imgUPUnits[hvuFarmer], cpUnit, false, true},
      {w.imgAPAnimals[hvaWolf], cpAnimal, false, false},
      {w.imgAPClearUpOther, cpClearUp, true, false},  // single player: no team
      {w.imgAPCenterScreen, cpCenterScreen, false, false},
      {w.imgAPAIDefenceRanged, cpAIDefence, false, true},
      {w.imgTPTroops[hvtBowman], cpTroops, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.picture->objectName().toStdString());
    QTest::mouseClick(r.picture, Qt::LeftButton);
    EXPECT_EQ(MissionData->CurrentlyPlacing, r.tool);
    EXPECT_EQ(w.CurrentPaletteImage, r.picture);
    EXPECT_EQ(w.seAPClearUp->isEnabled(), r.clearUpSpin);
    EXPECT_EQ(w.cbTeam->isEnabled(), r.teamEnabled);
    EXPECT_EQ(w.seRadius->isEnabled(), r.tool == cpAIDefence);
    EXPECT_EQ(w.imgPalleteSelection->parentWidget(), r.picture->parentWidget());
  }
  EXPECT_EQ(MissionData->PlaceTroopType, hvtBowman);
  EXPECT_EQ(MissionData->PlaceNumMen, 20);
  EXPECT_EQ(MissionData->PlaceDirection, 6);
  EXPECT_EQ(MissionData->PlaceBuildingType, hvbInn);
  EXPECT_EQ(MissionData->PlaceClearUpRadius, 16);
  EXPECT_EQ(MissionData->PlaceAITroopType, hatRanged);
  // The troop preview shows at once.
  EXPECT_EQ(MissionData->PlacingImage->SourceImage(),
            &w.MapObjectImages[MissionData->ObjectOffsets.TroopIcon(hvtBowman)->Picture]);

  // Leaving the page ends placing; coming back brings the last tool back
  // with the controls' values of now.
  w.pcMapItems->setCurrentWidget(w.tsTreeView);
  EXPECT_EQ(MissionData->CurrentlyPlacing, cpNull);
  w.seNumRows->setValue(7);
  w.pcMapItems->setCurrentWidget(w.tsPlacement);
  EXPECT_EQ(MissionData->CurrentlyPlacing, cpTroops);
  EXPECT_EQ(MissionData->PlaceNumRows, 7);
}

TEST_F(MapPanel, PlacingOnTheMapFillsTheTreeAndABuildingHandsBackTheRoadTool) {
  loadMap(60, 60);
  buildMission();
  w.pcMapItems->setCurrentWidget(w.tsPlacement);
  w.cbTeam->setCurrentText("Team 1");
  QTest::mouseClick(w.imgVPBuildings[hvbSchoolHouse], Qt::LeftButton);
  clickTile(9, 10);
  QTreeWidgetItem* buildings = folder(1, " " + rsvillage, rsbuildings);
  ASSERT_EQ(buildings->childCount(), 1);
  EXPECT_EQ(NodeData(buildings->child(0))->X, 10);
  EXPECT_EQ(w.CurrentPaletteImage, w.imgVPRoad);
  EXPECT_EQ(MissionData->CurrentlyPlacing, cpRoad);
  EXPECT_FALSE(w.FileHasSaved);

  clickTile(12, 12);
  QTreeWidgetItem* roads = folder(1, " " + rsvillage, rsroads);
  ASSERT_EQ(roads->childCount(), 1);
  EXPECT_EQ(QPoint(NodeData(roads->child(0))->X, NodeData(roads->child(0))->Y), QPoint(12, 12));
  EXPECT_EQ(w.stbGUI->panelText(2), "Cursor X: 12 Y:12");
}

// The pointer on the map's screen: a hand that holds the button down stays
// where it is on the screen whatever the view does under it.
class HeldPointer {
 public:
  HeldPointer(QGraphicsView& View, QPoint At) : vp_(View.viewport()), at_(At) {
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  }
  // Moves the held pointer by (dx, dy) screen pixels, in steps of a tile.
  void sweep(int dx, int dy) {
    const int steps = std::max(std::abs(dx), std::abs(dy)) / 40;
    const QPoint from = at_;
    for (int k = 1; k <= steps; ++k) {
      at_ = from + QPoint(dx * k / steps, dy * k / steps);
      send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
  }
  void release() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

 private:
  void send(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
    QMouseEvent event(Type, QPointF(at_), QPointF(vp_->mapToGlobal(at_)), Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(vp_, &event);
  }
  QWidget* vp_;
  QPoint at_;
};

// With Auto Centre on, each painting tool held down and swept along a row
// lays its objects on the tiles swept, side by side, and a dragged object
// lands on the tile it is let go over: the view stays still under the held
// pointer, and the release centres it once, on the last object.
TEST_F(MapPanel, AutoCentreLeavesTheViewStillWhileAToolOrAnObjectIsHeld) {
  loadMap(100, 100);
  buildMission();
  w.cbAutoCenter->setChecked(true);
  w.pcMapItems->setCurrentWidget(w.tsPlacement);
  w.cbTeam->setCurrentText("Team 1");
  const QSize view = w.sbMap->viewport()->size();
  const auto centredOn = [&](int x, int y) { return QPoint(x * 40 - view.width() / 2, y * 40 - view.height() / 2); };
  const auto placed = [](const QTreeWidgetItem* folder) {
    QList<QPoint> tiles;
    for (int i = 0; i < folder->childCount(); ++i) tiles << QPoint(NodeData(folder->child(i))->X, NodeData(folder->child(i))->Y);
    return tiles;
  };
  const struct {
    PictureControl* tool;
    QString folder;
    int row;
  } tools[] = {{w.imgVPRoad, rsroads, 30}, {w.imgVPPloughfield, rsploughfields, 32}, {w.imgVPWineField, rswinefields, 34}};
  for (const auto& t : tools) {
    SCOPED_TRACE(t.folder.toStdString());
    QTest::mouseClick(t.tool, Qt::LeftButton);
    w.sbMap->horizontalScrollBar()->setValue(800);
    w.sbMap->verticalScrollBar()->setValue(1000);
    HeldPointer hand(*w.sbMap, w.sbMap->mapFromScene(QPointF(40 * 25 + 20, 40 * t.row + 20)));
    hand.sweep(4 * 40, 0);
    EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(800, 1000));
    hand.release();
    EXPECT_EQ(placed(folder(1, " " + rsvillage, t.folder)),
              QList<QPoint>({{25, t.row}, {26, t.row}, {27, t.row}, {28, t.row}, {29, t.row}}));
    EXPECT_EQ(QPoint(scrollX(), scrollY()), centredOn(29, t.row));
  }

  // A road dragged three tiles to the right and two down.
  w.pcMapItems->setCurrentWidget(w.tsTreeView);
  QTreeWidgetItem* roads = folder(1, " " + rsvillage, rsroads);
  TGenericMissionObject* road = NodeData(roads->child(2));
  w.sbMap->horizontalScrollBar()->setValue(800);
  w.sbMap->verticalScrollBar()->setValue(1000);
  HeldPointer hand(*w.sbMap, w.sbMap->mapFromScene(QPointF(40 * 27 + 20, 40 * 30 + 20)));
  EXPECT_EQ(MissionData->SelectedObject, road);
  hand.sweep(3 * 40, 0);
  hand.sweep(0, 2 * 40);
  EXPECT_EQ(QPoint(scrollX(), scrollY()), QPoint(800, 1000));
  hand.release();
  EXPECT_EQ(QPoint(road->X, road->Y), QPoint(30, 32));
  EXPECT_EQ(MissionData->SelectedObject, road);
  EXPECT_EQ(QPoint(scrollX(), scrollY()), centredOn(30, 32));
}

TEST_F(MapPanel, DeletingTheSelectedNodeSelectsItsParentAndFreesTheObject) {
  loadMap(60, 60);
  buildMission();
  QTreeWidgetItem* roads = folder(1, " " + rsvillage, rsroads);
  auto* road = new TGenericMissionObject(hvoRoad);
  road->X = 5;
  road->Y = 5;
  QTreeWidgetItem* node = AddChildNode(roads, "Road at 5,5", 35, road);
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
  w.TreeView->setCurrentItem(node);
  w.SetFileHasSaved(true);

  w.TVDeleteNode();
  EXPECT_EQ(roads->childCount(), 0);
  EXPECT_EQ(w.TreeView->currentItem(), roads);
  EXPECT_FALSE(w.FileHasSaved);
  EXPECT_FALSE(MissionData->TileHasObjects(5, 5));
}

TEST_F(MapPanel, MapMenuOffersCycleOnSharedTilesAndNoDeleteForSingleSettings) {
  loadMap(60, 60);
  buildMission();
  QTreeWidgetItem* roads = folder(1, " " + rsvillage, rsroads);
  auto* road = new TGenericMissionObject(hvoRoad);
  road->X = 2;
  road->Y = 2;
  AddChildNode(roads, "Road at 2,2", 35, road);
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();

  MapData->SetCursorTile(2, 2);
  MissionData->SelectObject(NodeData(TMissionData::FindNode(w.TreeView, rscenterscreenat)));
  w.pmMapPopup();
  EXPECT_TRUE(w.mmiCycle->isEnabled());
  EXPECT_FALSE(w.mmiDelete->isEnabled());

  MapData->SetCursorTile(4, 4);
  MissionData->SelectObject(road);
  w.pmMapPopup();
  EXPECT_FALSE(w.mmiCycle->isEnabled());
  EXPECT_TRUE(w.mmiDelete->isEnabled());
}

TEST_F(MapPanel, ParameterControlsWaitForTheMissionState) {
  delete MissionData;
  MissionData = nullptr;
  w.seRadius->setValue(40);
  w.seAPClearUp->setValue(3);
  w.seNumMen->setValue(30);
  w.rbDir[2]->setChecked(true);
  w.cbFullHealth->setChecked(true);
  w.cbAIDefenceStatus->setCurrentIndex(1);
  w.cbBuildings->setChecked(false);
  QTest::mouseClick(w.imgTPTroops[0], Qt::LeftButton);
  w.pcMapItemsChange();
  EXPECT_EQ(w.CurrentPaletteImage, w.imgTPTroops[0]);
}

TEST_F(MapPanel, InTheSmallestWindowThePalettesPicturesNeitherOverlapNorHide) {
  w.sePanelWidth->setValue(100);
  w.pcMapItems->setCurrentWidget(w.tsPlacement);
  // As small as the layout lets the window become.
  w.setWindowState(Qt::WindowNoState);
  w.resize(w.minimumSizeHint());
  QApplication::processEvents();
  for (QWidget* page : {w.tsPLVillage, w.tsPLUnits, w.tsPLAI, w.tsPLOther, w.tsPLTroops}) {
    SCOPED_TRACE(page->objectName().toStdString());
    w.pcPlacment->setCurrentWidget(page);
    QApplication::processEvents();
    QList<PictureControl*> pictures;
    for (PictureControl* p : page->findChildren<PictureControl*>()) {
      if (p != w.imgPalleteSelection) pictures << p;
    }
    ASSERT_GE(pictures.size(), 5);
    for (int i = 0; i < pictures.size(); ++i) {
      for (int j = i + 1; j < pictures.size(); ++j) {
        const QRect a(pictures[i]->mapTo(page, QPoint(0, 0)), pictures[i]->size());
        const QRect b(pictures[j]->mapTo(page, QPoint(0, 0)), pictures[j]->size());
        EXPECT_FALSE(a.intersects(b)) << pictures[i]->objectName().toStdString() << " on "
                                      << pictures[j]->objectName().toStdString();
      }
    }
    // Each one can be brought into view whole, and clicked.
    for (PictureControl* p : pictures) {
      for (QWidget* up = p->parentWidget(); up != nullptr && up != page; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(p, 0, 0);
      }
      EXPECT_EQ(p->visibleRegion().boundingRect(), p->rect()) << p->objectName().toStdString();
    }
  }
}

// "»" and "«" in a shown window, as the user sees them: the window keeps
// its size, the panel reaches the map's right edge with no map beside it,
// and the way back gives the map its room again. With the panel's width
// from the settings, and with the window resized or the width option
// changed while the panel is at full width.
TEST(MapPanelFullWidth, TheWindowKeepsItsSizeAndTheMapGetsItsRoomBack) {
  const struct {
    const char* road;
    int settingsWidth;
    int resizeBy;     // the window's width changes by this at full width
    int optionWidth;  // the width option set at full width; 0 for none
  } cases[] = {
      {"default width", 200, 0, 0},
      {"width from the settings", 320, 0, 0},
      {"window widened at full width", 320, 150, 0},
      {"window narrowed at full width", 200, -100, 0},
      {"width option changed at full width", 200, 0, 260},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    startup::Fixture f;
    const QString game = f.programFolder + "game";
    QDir().mkpath(game + "/data");
    f.writeSettings(startup::SettingsBytes(game.toUtf8(), "en", "",
                                           "LeftPanelWidth=" + QByteArray::number(c.settingsWidth) +
                                               "\r\nScrollSpeed=12\r\nAutoScroll=0\r\nAutoCenter=0\r\nPanning=1\r\n"));
    f.start(false, true);
    TfrmHoVEd& w = *f.window;
    // Nested layouts settle one level a turn of the event loop.
    const auto settle = [] {
      for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
    };
    settle();  // the screen's maximised size arrives first
    // A window of its own size rather than the screen's.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1200, 900);
    w.pcMapItems->setEnabled(true);
    w.pcMapItems->setCurrentWidget(w.tsTreeView);
    settle();
    ASSERT_TRUE(w.sbMap->isVisible());
    const QSize before = w.size();
    const QRect map = w.pnlScrollBoxHolder->geometry();
    const int rowEnd = map.x() + map.width();
    EXPECT_EQ(w.pnlLeftTab->width(), c.settingsWidth);

    QTest::mouseClick(w.btnExpandTreeview, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.size(), before);
    EXPECT_EQ(w.pnlLeftTab->x() + w.pnlLeftTab->width(), rowEnd);
    EXPECT_FALSE(w.sbMap->isVisible());
    EXPECT_FALSE(w.imMiniMap->isVisible());
    EXPECT_TRUE(w.btnUnexpandTreeview->isVisible());

    QSize size = before;
    if (c.resizeBy != 0) {
      size += QSize(c.resizeBy, 0);
      w.resize(size);
      settle();
      EXPECT_EQ(w.size(), size);
      EXPECT_EQ(w.pnlLeftTab->x() + w.pnlLeftTab->width(), rowEnd + c.resizeBy);
    }
    int width = c.settingsWidth;
    if (c.optionWidth != 0) {
      width = c.optionWidth;
      w.sePanelWidth->setValue(width);
      settle();
      EXPECT_EQ(w.pnlLeftTab->x() + w.pnlLeftTab->width(), rowEnd);
      EXPECT_FALSE(w.sbMap->isVisible());
    }

    QTest::mouseClick(w.btnUnexpandTreeview, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.pnlLeftTab->width(), width);
    EXPECT_TRUE(w.sbMap->isVisible());
    EXPECT_TRUE(w.imMiniMap->isVisible());
    EXPECT_EQ(w.pnlScrollBoxHolder->geometry(),
              QRect(map.x() + width - c.settingsWidth, map.y(), map.width() - width + c.settingsWidth + c.resizeBy,
                    map.height()));
  }
}

TEST_F(MapPanel, FullWidthAndBackRestoresTheSetPanelWidth) {
  w.sePanelWidth->setValue(260);
  w.btnExpandTreeviewClick();
  EXPECT_TRUE(w.imMiniMap->isHidden());
  EXPECT_TRUE(w.btnExpandTreeview->isHidden());
  w.btnUnexpandTreeviewClick();
  EXPECT_EQ(w.pnlLeftTab->maximumWidth(), 260);
  EXPECT_FALSE(w.imMiniMap->isHidden());
  EXPECT_FALSE(w.btnExpandTreeview->isHidden());
}

}  // namespace
