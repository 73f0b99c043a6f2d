/*
 * Checks the minimap that DrawMiniMap builds: one pixel per tile on a 200 by 200 canvas, coloured
 * from the minimap picture list. Pixels with no tile or no picture stay black. Dots from
 * DrawMiniMapPixel land on the canvas only, and the control shows them once ShowMiniMap is called.
 * SizeMiniMapFrame and MoveMiniMapFrame place the four frame lines. Each test loads a generated
 * map through the MapTest fixture and derives the expected colours from the same stripes pattern.
 */
#include "mission/umap_fixture.h"

namespace {
const QRgb kBlack = qRgb(0, 0, 0);
}

using MiniMap = MapTest;

TEST_F(MiniMap, OnePixelPerTileWithTheMapsLastRowAndColumnBlack) {
  loadMap(testmaps::mapBytes(96, 96));
  map->DrawMiniMap();

  const QImage& canvas = map->MiniMapCanvas;
  // The canvas keeps its 200 by 200 size even though this map is only 96 tiles wide.
  ASSERT_EQ(canvas.size(), QSize(200, 200));
  // Pixel 94 shows tile 95, the last one drawn; every pixel from 95 to 199 is expected black.
  for (int py = 0; py < 200; ++py) {
    for (int px = 0; px < 200; ++px) {
      // Pixel (px, py) shows file tile (px + 1, py + 1); tiles 96 are not shown.
      const QRgb expected = px < 95 && py < 95
                                ? testpictures::miniMapColour(testmaps::stripes(px + 1, py + 1).terrain)
                                : kBlack;
      ASSERT_EQ(canvas.pixel(px, py), expected) << px << ", " << py;
    }
  }
  // Right after drawing, MiniMapBitmap holds the same picture as the canvas; the dot test relies
  // on it staying free of dots.
  EXPECT_EQ(map->MiniMapBitmap, canvas);
  // The control's pixmap is converted first so the comparison does not depend on the pixmap's own
  // format.
  EXPECT_EQ(miniMap.pixmap().toImage().convertToFormat(QImage::Format_RGB32), canvas);
}

TEST_F(MiniMap, AMapLargerThanTheMinimapIsCutAtItsEdge) {
  loadMap(testmaps::mapBytes(220, 220));
  map->DrawMiniMap();
  const int terrain = testmaps::stripes(200, 200).terrain;
  // Pixel 199 shows tile 200, so tiles 201 to 220 fall off the canvas.
  EXPECT_EQ(map->MiniMapCanvas.pixel(199, 199), testpictures::miniMapColour(terrain));
  EXPECT_EQ(map->MiniMapCanvas.size(), QSize(200, 200));
}

TEST_F(MiniMap, TerrainWithoutAMinimapPictureStaysBlack) {
  // With five entries the list still holds terrain 4 but has nothing for terrain 200.
  pictures.ilMiniMapTiles.resize(5);
  loadMap(testmaps::mapBytes(3, 2, [](int x, int) { return testmaps::TileBytes{x == 1 ? 4 : 200, 0, 255}; }));
  map->DrawMiniMap();
  EXPECT_EQ(map->MiniMapCanvas.pixel(0, 0), testpictures::miniMapColour(4));
  // Pixel (1, 0) shows tile (2, 1), which has terrain 200.
  EXPECT_EQ(map->MiniMapCanvas.pixel(1, 0), kBlack);
}

TEST_F(MiniMap, DotsGoOnTheCanvasOnlyAndOnlyInsideIt) {
  loadMap(testmaps::mapBytes(96, 96));
  map->DrawMiniMap();
  QPixmap dot(1, 1);
  dot.fill(QColor(255, 0, 255));

  map->DrawMiniMapPixel(5, 6, dot);
  // Each point lies one step past an edge: -1 on the low side, 200 on the high side.
  for (const QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(200, 5), QPoint(5, 200)}) {
    map->DrawMiniMapPixel(outside.x(), outside.y(), dot);
  }
  map->DrawMiniMapPixel(7, 7, QPixmap());  // an empty picture puts nothing

  EXPECT_EQ(map->MiniMapCanvas.pixel(5, 6), qRgb(255, 0, 255));
  // Pixel (7, 7) still matches the undotted bitmap.
  EXPECT_EQ(map->MiniMapCanvas.pixel(7, 7), map->MiniMapBitmap.pixel(7, 7));
  // The bitmap keeps the terrain under the dot: pixel (5, 6) is tile (6, 7).
  EXPECT_EQ(map->MiniMapBitmap.pixel(5, 6),
            testpictures::miniMapColour(testmaps::stripes(6, 7).terrain));
  // The control shows the dots once told to.
  map->ShowMiniMap();
  EXPECT_EQ(miniMap.pixmap().toImage().pixel(5, 6), qRgb(255, 0, 255));
}

TEST_F(MiniMap, TheFrameLinesMarkTheVisiblePartAndLetTheMouseThrough) {
  // The size is set before the move, so the geometries below come from both.
  map->SizeMiniMapFrame(25, 20);
  map->MoveMiniMapFrame(10, 5);
  const struct {
    int line;
    QRect geometry;
  } lines[] = {
      {0, QRect(10, 5, 1, 20)},   // left
      {1, QRect(10, 5, 25, 1)},   // top
      {2, QRect(35, 5, 1, 20)},   // right, one pixel past the bottom line
      {3, QRect(10, 24, 25, 1)},  // bottom
  };
  // Each line must be a shown, white child of the minimap control that lets mouse events pass
  // through.
  for (const auto& l : lines) {
    QWidget* line = map->MiniMapFrame[l.line];
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), l.geometry) << "line " << l.line;
    EXPECT_EQ(line->parentWidget(), &miniMap);
    EXPECT_FALSE(line->isHidden());
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::white));
  }

  // A new size keeps the frame where it stands.
  map->SizeMiniMapFrame(3, 4);
  // After the resize the frame stays at (10, 5): the right line moves to 10 + 3 = 13 and the
  // bottom line to 5 + 4 - 1 = 8.
  EXPECT_EQ(map->MiniMapFrame[0]->geometry(), QRect(10, 5, 1, 4));
  EXPECT_EQ(map->MiniMapFrame[2]->geometry(), QRect(13, 5, 1, 4));
  EXPECT_EQ(map->MiniMapFrame[3]->geometry(), QRect(10, 8, 3, 1));
}
