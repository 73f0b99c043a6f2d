/*
 * Checks how the map view draws terrain. RenderBlock paints a block of 32 by 32 tiles, 40 pixels
 * each, into a pixmap item. It chooses the picture list by rotation and falls back to picture 60
 * of list 0 for higher rotations. UpdateVisibleImages assigns the ViewImages pictures to the
 * blocks the view rectangle touches and redraws only those whose block changed. Tiles outside the
 * loaded map, and tiles whose picture is missing, stay black; blocks past block 6 raise a prompt.
 * forgetBlocks clears every picture's block so the next update must draw them all.
 */
#include "mission/umap_fixture.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

// NoBlock makes every picture count as free, so the next update draws fresh blocks into it.
void forgetBlocks(TMapData& map) {
  for (TMyVisibleImageData& v : map.ViewImages) v.BlockX = v.BlockY = TMapData::NoBlock;
}

}  // namespace

using MapView = MapTest;

TEST_F(MapView, EachRotationDrawsFromItsListAndOthersDrawTheFallbackPicture) {
  const struct {
    int terrain, rotation;
    QRgb drawn;
  } cases[] = {
      {10, 0, testpictures::tileColour(0, 10)},  {11, 1, testpictures::tileColour(1, 11)},
      {12, 2, testpictures::tileColour(2, 12)},  {13, 3, testpictures::tileColour(3, 13)},
      {14, 6, testpictures::tileColour(2, 14)},  {15, 13, testpictures::tileColour(1, 15)},
      {16, 16, testpictures::tileColour(0, 60)}, {17, 17, testpictures::tileColour(0, 60)},
      {18, 26, testpictures::tileColour(0, 60)}, {255, 3, testpictures::tileColour(3, 255)},
  };
  const int n = int(std::size(cases));
  // Tile x takes case x - 1, so the cases run along one row.
  loadMap(testmaps::mapBytes(n, 1, [&](int x, int) {
    return testmaps::TileBytes{cases[x - 1].terrain, cases[x - 1].rotation, 255};
  }));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(tilePixel(i + 1, 1), cases[i].drawn) << "terrain " << cases[i].terrain << " rotation "
                                                   << cases[i].rotation;
  }
}

TEST_F(MapView, TilesOutsideTheMapStayBlackAlsoWhereALargerMapWas) {
  loadMap(testmaps::mapBytes(40, 40), "large.map");
  // The small map replaces the large one, but its Tiles entries beyond 3 by 2 keep the old values.
  loadMap(testmaps::mapBytes(3, 2), "small.map");
  ASSERT_NE(map->Tiles[4][1].Terrain, 0);  // left over from the larger map

  const testmaps::TileBytes t = testmaps::stripes(3, 2);
  EXPECT_EQ(tilePixel(3, 2), testpictures::tileColour(t.rotation, t.terrain));
  // Tile (4, 1) is past width 3, tile (1, 3) is past height 2, and tile (33, 1) falls in the next
  // block; all three must be black despite the stale data.
  EXPECT_EQ(tilePixel(4, 1), kBlack);
  EXPECT_EQ(tilePixel(1, 3), kBlack);
  EXPECT_EQ(tilePixel(33, 1), kBlack);
}

TEST_F(MapView, TheLastBlockReachesTile220AndBlocksBeyondItAreReportedAndBlack) {
  loadMap(testmaps::mapBytes(220, 220));
  const testmaps::TileBytes t = testmaps::stripes(220, 220);
  // Block 6 holds tiles 193..224; 221..224 lie outside every map.
  EXPECT_EQ(blockPixel(*map, 6, 6, 27 * 40 + 20, 27 * 40 + 20), testpictures::tileColour(t.rotation, t.terrain));
  EXPECT_EQ(blockPixel(*map, 6, 6, 28 * 40 + 20, 27 * 40 + 20), kBlack);
  // Drawing a block within range raises no prompt.
  EXPECT_TRUE(prompts.messages().isEmpty());

  const struct {
    int bx, by;
  } beyond[] = {{7, 0}, {0, 7}, {9, 9}};
  for (const auto& b : beyond) {
    prompts.clear();
    EXPECT_EQ(blockPixel(*map, b.bx, b.by, 20, 20), kBlack);
    EXPECT_EQ(prompts.messages(), QStringList{"You should not be scrolling beond the borders!"});
  }
}

TEST_F(MapView, AfterALoadTheBlankStartBlocksCountAsDrawn) {
  loadMap(testmaps::mapBytes(96, 96));
  // The strip from x 1250 to 1350 crosses the 1280 border between blocks 0 and 1 of row 0. Those
  // two pictures are marked in use, yet nothing is drawn, because after a load their blank blocks
  // count as drawn.
  map->UpdateVisibleImages(1250, 0, 100, 100, false);
  for (const TMyVisibleImageData& v : map->ViewImages) {
    EXPECT_TRUE(v.Image->pixmap().isNull());
    EXPECT_TRUE(v.Image->isVisible());
  }
  EXPECT_TRUE(map->ViewImages[0].InUse);
  EXPECT_TRUE(map->ViewImages[1].InUse);
  EXPECT_FALSE(map->ViewImages[2].InUse);
}

TEST_F(MapView, ForgottenBlocksAreDrawnIntoTheFirstPicturesAtTheirPlace) {
  loadMap(testmaps::mapBytes(96, 96));
  forgetBlocks(*map);
  // An 1000 by 800 view at the origin lies inside block (0, 0), so only the first picture gets a
  // block.
  map->UpdateVisibleImages(0, 0, 1000, 800, false);

  const TMyVisibleImageData& first = map->ViewImages[0];
  EXPECT_EQ(first.BlockX, 0);
  EXPECT_EQ(first.BlockY, 0);
  EXPECT_EQ(first.Image->pos(), QPointF(0, 0));
  EXPECT_EQ(first.Image->zValue(), TMapData::TerrainZ);
  EXPECT_EQ(first.Image->scene(), &scene);
  const testmaps::TileBytes t = testmaps::stripes(2, 3);
  // Pixel (60, 100) falls in tile (2, 3): 60 / 40 = 1 and 100 / 40 = 2, counted from tile 1.
  EXPECT_EQ(first.Image->pixmap().toImage().pixel(60, 100), testpictures::tileColour(t.rotation, t.terrain));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(map->ViewImages[i].BlockX, TMapData::NoBlock);
    EXPECT_TRUE(map->ViewImages[i].Image->pixmap().isNull());
  }
}

TEST_F(MapView, ScrollingReusesOnlyThePicturesWhoseBlocksLeftTheView) {
  loadMap(testmaps::mapBytes(96, 96));
  forgetBlocks(*map);
  map->UpdateVisibleImages(1000, 0, 1000, 800, false);  // blocks (0, 0) and (1, 0)
  ASSERT_EQ(map->ViewImages[0].BlockX, 0);
  ASSERT_EQ(map->ViewImages[1].BlockX, 1);
  const qint64 keptKey = map->ViewImages[1].Image->pixmap().cacheKey();

  // One block to the right: (1, 0) stays where it is, (0, 0) makes room.
  map->UpdateVisibleImages(2300, 0, 1000, 800, false);
  EXPECT_EQ(map->ViewImages[1].Image->pixmap().cacheKey(), keptKey);
  EXPECT_EQ(map->ViewImages[0].BlockX, 2);
  EXPECT_EQ(map->ViewImages[0].BlockY, 0);
  EXPECT_EQ(map->ViewImages[0].Image->pos(), QPointF(2560, 0));
  // Block 2 starts at tile 2 * 32 + 1 = 65.
  const testmaps::TileBytes t = testmaps::stripes(65, 1);
  EXPECT_EQ(map->ViewImages[0].Image->pixmap().toImage().pixel(20, 20),
            testpictures::tileColour(t.rotation, t.terrain));

  // Down over the block border: the two shown blocks stay, the other two
  // pictures take the blocks below them in corner order (left, then right).
  const qint64 key0 = map->ViewImages[0].Image->pixmap().cacheKey();
  // The view from y 1000 to 1800 now crosses 1280 into row 1.
  map->UpdateVisibleImages(2300, 1000, 1000, 800, false);
  EXPECT_EQ(map->ViewImages[0].Image->pixmap().cacheKey(), key0);
  EXPECT_EQ(map->ViewImages[1].Image->pixmap().cacheKey(), keptKey);
  EXPECT_EQ(map->ViewImages[2].BlockX, 1);
  EXPECT_EQ(map->ViewImages[2].BlockY, 1);
  EXPECT_EQ(map->ViewImages[2].Image->pos(), QPointF(1280, 1280));
  EXPECT_EQ(map->ViewImages[3].BlockX, 2);
  EXPECT_EQ(map->ViewImages[3].BlockY, 1);
  EXPECT_EQ(map->ViewImages[3].Image->pos(), QPointF(2560, 1280));

  // Back to where it started: nothing needs drawing.
  qint64 keys[4];
  for (int i = 0; i < 4; ++i) keys[i] = map->ViewImages[i].Image->pixmap().cacheKey();
  // The same rectangle again leaves every cache key unchanged, so no picture was redrawn.
  map->UpdateVisibleImages(2300, 1000, 1000, 800, false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(map->ViewImages[i].Image->pixmap().cacheKey(), keys[i]);
}

TEST_F(MapView, TerrainPicturesMissingFromTheListsDrawNothing) {
  pictures.ilTiles[0].resize(50);  // no fallback picture 60
  // List 1 now stops before terrain 10.
  pictures.ilTiles[1].resize(10);
  const struct {
    int terrain, rotation;
    QRgb drawn;
  } cases[] = {
      {20, 0, testpictures::tileColour(0, 20)}, {9, 1, testpictures::tileColour(1, 9)},
      {50, 0, kBlack},  {10, 1, kBlack},  {200, 5, kBlack},  {3, 17, kBlack},
  };
  const int n = int(std::size(cases));
  loadMap(testmaps::mapBytes(n, 1, [&](int x, int) {
    return testmaps::TileBytes{cases[x - 1].terrain, cases[x - 1].rotation, 255};
  }));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(tilePixel(i + 1, 1), cases[i].drawn) << "terrain " << cases[i].terrain << " rotation "
                                                   << cases[i].rotation;
  }
}

// A picture that shows a block is drawn over when it takes another: what
// the old block showed must not stay where the new one has no tile, and a
// copy of the old picture held elsewhere must keep showing the old block.
TEST_F(MapView, APictureTakingAnotherBlockShowsOnlyThatBlock) {
  loadMap(testmaps::mapBytes(40, 40));
  QGraphicsPixmapItem picture;
  // The item is drawn into directly, without ever being added to the scene.
  map->RenderBlock(&picture, 0, 0);
  // Holds a copy of the first block's pixmap so the test can check that later drawing leaves it
  // untouched.
  const QPixmap oldBlock = picture.pixmap();
  const testmaps::TileBytes first = testmaps::stripes(1, 1);
  const testmaps::TileBytes far = testmaps::stripes(33, 1);

  // Block 1 starts at tile 33, so on this 40-tile map its first 8 columns hold tiles 33 to 40.
  map->RenderBlock(&picture, 1, 0);
  const QImage drawn = picture.pixmap().toImage();
  EXPECT_EQ(drawn.pixel(20, 20), testpictures::tileColour(far.rotation, far.terrain));
  EXPECT_EQ(drawn.pixel(8 * 40 + 20, 20), kBlack);  // tile 41: beyond the map
  // Row 32 of block 0 is still inside the 40-row map.
  EXPECT_EQ(drawn.pixel(20, 31 * 40 + 20), testpictures::tileColour(testmaps::stripes(33, 32).rotation,
                                                                    testmaps::stripes(33, 32).terrain));
  EXPECT_EQ(oldBlock.toImage().pixel(20, 20), testpictures::tileColour(first.rotation, first.terrain));
  // The held copy still shows tile 9 at the pixel where the new block shows tile 41.
  EXPECT_EQ(oldBlock.toImage().pixel(8 * 40 + 20, 20),
            testpictures::tileColour(testmaps::stripes(9, 1).rotation, testmaps::stripes(9, 1).terrain));
}

// A load makes the pictures blank; the next map's blocks are drawn over the
// canvases they showed, unless a copy of one is still shown elsewhere, which
// then keeps the old block.
TEST_F(MapView, TheNextMapsBlocksAreDrawnOverTheCanvasesALoadSetAside) {
  // The same steps run once without and once with a held copy of the first canvas.
  for (const bool copyHeld : {false, true}) {
    SCOPED_TRACE(copyHeld ? "a copy held" : "no copy held");
    loadMap(testmaps::mapBytes(40, 40), "large.map");
    QGraphicsPixmapItem* picture = map->ViewImages[0].Image;
    ASSERT_NE(picture, nullptr);
    map->RenderBlock(picture, 0, 0);
    // A held copy shares the pixmap's data, so drawing the next map must not write into that data.
    const QPixmap held = copyHeld ? picture->pixmap() : QPixmap();
    // The handle identifies the canvas, so the check after the reload can tell whether the same
    // one was drawn on.
    const QPlatformPixmap* canvas = picture->pixmap().handle();

    loadMap(testmaps::mapBytes(3, 2), "small.map");
    // The load blanks the picture before anything new is drawn.
    EXPECT_TRUE(picture->pixmap().isNull());
    map->RenderBlock(picture, 0, 0);
    // The canvas is reused only when no copy of it is held; otherwise the block goes onto a new
    // one.
    EXPECT_EQ(picture->pixmap().handle() == canvas, !copyHeld);
    const QImage drawn = picture->pixmap().toImage();
    const testmaps::TileBytes t = testmaps::stripes(3, 2);
    EXPECT_EQ(drawn.pixel(2 * 40 + 20, 40 + 20), testpictures::tileColour(t.rotation, t.terrain));
    // Tile (4, 1) existed in the large map but lies past the small map's width, so it must be
    // black here.
    EXPECT_EQ(drawn.pixel(3 * 40 + 20, 20), kBlack);
    EXPECT_EQ(drawn.pixel(20, 2 * 40 + 20), kBlack);
    if (copyHeld) {
      // The held copy keeps showing tile (4, 1) of the large map.
      const testmaps::TileBytes old = testmaps::stripes(4, 1);
      EXPECT_EQ(held.toImage().pixel(3 * 40 + 20, 20), testpictures::tileColour(old.rotation, old.terrain));
    }
  }
}
