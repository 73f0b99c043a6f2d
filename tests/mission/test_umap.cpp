/*
 * Tests how TMapData reads map files, places its cursor, cleans up after itself and indexes its
 * scene. The MapTest fixture supplies a map tied to a view, a scene and a recorder of prompts, and
 * writeFile and loadMap put bytes into the fixture's folder before they are read. Files are either
 * built by hand here, byte by byte, or made by the testmaps helpers, whose stripes(x, y) gives the
 * bytes expected for tile (x, y). Each failed load checked here must post one prompt and leave the
 * earlier map in place.
 */
#include <QDir>
#include <QGraphicsScene>
#include <QScrollBar>

#include "mission/umap_fixture.h"
#include "mission/umap_mouse.h"
#include "mission/CustomMapImage.h"

#include <vector>

namespace {

// Filler for every byte the reader must skip, so a reader that took a field from the wrong offset
// would see 0xEE instead of the expected value.
const char kJunk = char(0xEE);

// A map file written out by hand: the header, then one record per tile.
QByteArray handMadeMap(int width, int height, const QList<testmaps::TileBytes>& tiles) {
  // The header is 8 bytes: width, three filler bytes, height, three filler bytes. Each tile record
  // is 23 bytes, with terrain at offset 0, rotation at 3 and object at 5, so a 3 by 2 map takes 8
  // + 6 * 23 = 146 bytes.
  QByteArray bytes;
  bytes += char(width);
  bytes += QByteArray(3, kJunk);
  bytes += char(height);
  bytes += QByteArray(3, kJunk);
  for (const testmaps::TileBytes& t : tiles) {
    bytes += char(t.terrain);
    bytes += QByteArray(2, kJunk);
    bytes += char(t.rotation);
    bytes += kJunk;
    bytes += char(t.object);
    bytes += QByteArray(17, kJunk);
  }
  return bytes;
}

// Tiles is indexed [x][y] from 1, and the trace names the tile in any failure, so a loop of checks
// shows which tile broke.
void expectTile(const TMapData& map, int x, int y, int terrain, int rotation, int object) {
  SCOPED_TRACE(testing::Message() << "tile " << x << ", " << y);
  EXPECT_EQ(map.Tiles[x][y].Terrain, terrain);
  EXPECT_EQ(map.Tiles[x][y].Rotation, rotation);
  EXPECT_EQ(map.Tiles[x][y].MapObject, object);
}

}  // namespace

using MapFileReading = MapTest;

TEST_F(MapFileReading, HeaderAndRecordsGiveSizeTerrainRotationAndObjectsXFastest) {
  const QList<testmaps::TileBytes> tiles = {
      {7, 0, 255}, {200, 1, 61}, {0, 2, 0},      // row 1
      {255, 3, 254}, {26, 0, 26}, {128, 1, 1}};  // row 2
  const QString path = writeFile("hand.map", handMadeMap(3, 2, tiles));
  ASSERT_TRUE(map->LoadFromFile(path));

  // The scene rect is one tile short of the map in each direction, at 40 pixels a tile: 3 by 2
  // tiles gives 80 by 40, and 96 by 96 gives 3800 by 3800.
  EXPECT_EQ(map->SizeX, 3);
  EXPECT_EQ(map->SizeY, 2);
  EXPECT_EQ(map->FileName, path);
  for (int i = 0; i < tiles.size(); ++i) {
    // Record i lands at column i % 3 + 1 and row i / 3 + 1, so record 4 is tile (2, 2).
    expectTile(*map, i % 3 + 1, i / 3 + 1, tiles[i].terrain, tiles[i].rotation, tiles[i].object);
  }
  // The last row and column cannot be scrolled fully into view.
  EXPECT_EQ(view.sceneRect(), QRectF(0, 0, 80, 40));
  // A successful load posts no prompt.
  EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(MapFileReading, RotationsFourToFifteenFoldOntoTheFourRotations) {
  const struct {
    int read;
    int kept;
  } cases[] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},   {4, 0},   {5, 1},   {6, 2},
               {7, 3},  {8, 0},  {11, 3}, {12, 0},  {15, 3},  {16, 16}, {17, 17},
               {26, 26}, {100, 100}, {255, 255}};
  QList<testmaps::TileBytes> tiles;
  // Terrain and object stay fixed at 1 and 255, so only rotation varies, with one tile per case
  // along a single row.
  for (const auto& c : cases) tiles.append({1, c.read, 255});
  loadMap(handMadeMap(int(tiles.size()), 1, tiles));
  for (int i = 0; i < tiles.size(); ++i) {
    // Rotations 4 to 15 keep their value modulo 4, so 11 becomes 3, while 16 and above are kept as
    // read.
    EXPECT_EQ(map->Tiles[i + 1][1].Rotation, cases[i].kept) << "rotation byte " << cases[i].read;
  }
}

TEST_F(MapFileReading, BytesPastTheEndOfAShortFileReadAs26) {
  // 100 whole records, then the first four bytes of the next one: its
  // terrain and rotation are there, its map object is not.
  QByteArray bytes = testmaps::mapBytes(96, 96).left(8 + 100 * 23 + 4);
  // Record 100 is index 99, which gives column 99 % 96 + 1 = 4 and row 99 / 96 + 1 = 2, so tile
  // (4, 2). Record 101 is tile (5, 2), and its object byte at offset 5 lies beyond the cut. Every
  // later tile, up to (96, 96), reads 26 in all three fields.
  loadMap(bytes);

  EXPECT_EQ(map->SizeX, 96);
  EXPECT_EQ(map->SizeY, 96);
  const testmaps::TileBytes last = testmaps::stripes(4, 2);  // record 100
  expectTile(*map, 4, 2, last.terrain, last.rotation, last.object);
  const testmaps::TileBytes cut = testmaps::stripes(5, 2);  // record 101
  expectTile(*map, 5, 2, cut.terrain, cut.rotation, 26);
  expectTile(*map, 6, 2, 26, 26, 26);
  expectTile(*map, 96, 96, 26, 26, 26);
}

TEST_F(MapFileReading, AGenerated96By96MapFillsEveryTile) {
  const QString path = dir.filePath("generated.map");
  ASSERT_TRUE(testmaps::writeMapFile(path, 96, 96));
  ASSERT_TRUE(map->LoadFromFile(path));
  EXPECT_EQ(view.sceneRect(), QRectF(0, 0, 3800, 3800));
  // ASSERT stops at the first wrong tile instead of reporting up to three failures for each of the
  // 9216 tiles.
  for (int y = 1; y <= 96; ++y) {
    for (int x = 1; x <= 96; ++x) {
      const testmaps::TileBytes t = testmaps::stripes(x, y);
      ASSERT_EQ(map->Tiles[x][y].Terrain, t.terrain) << x << ", " << y;
      ASSERT_EQ(map->Tiles[x][y].Rotation, t.rotation) << x << ", " << y;
      ASSERT_EQ(map->Tiles[x][y].MapObject, t.object) << x << ", " << y;
    }
  }
}

TEST_F(MapFileReading, SizesOutsideOneTo220AreRefusedAndKeepThePreviousMap) {
  const struct {
    int width, height;
  } cases[] = {{0, 5}, {5, 0}, {0, 0}, {221, 10}, {10, 221}, {255, 255}};
  // A good 4 by 3 map is loaded first so that each refused file can be checked against it.
  loadMap(testmaps::mapBytes(4, 3), "good.map");
  const QString good = map->FileName;

  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // Clearing between cases lets each case see only its own single prompt.
    prompts.clear();
    const QString path = writeFile("bad.map", testmaps::mapBytes(c.width, c.height, [](int, int) {
                                     // These tiles differ from the stripes pattern, so a load that
                                     // was partly applied would show at tile (2, 2).
                                     return testmaps::TileBytes{99, 1, 5};
                                   }));
    EXPECT_FALSE(map->LoadFromFile(path));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.records()[0].message.icon, prompts::Icon::Error);
    EXPECT_EQ(prompts.messages()[0], QString("Can't load map file: \"%1\" : its size of %2 by %3 tiles is "
                                             "not between 1 and 220 in each direction")
                                         .arg(path)
                                         .arg(c.width)
                                         .arg(c.height));
    EXPECT_EQ(map->SizeX, 4);
    EXPECT_EQ(map->SizeY, 3);
    EXPECT_EQ(map->FileName, good);
    // The scene rect still matches the 4 by 3 map: three by two tiles of 40 pixels.
    EXPECT_EQ(view.sceneRect(), QRectF(0, 0, 120, 80));
    const testmaps::TileBytes t = testmaps::stripes(2, 2);
    expectTile(*map, 2, 2, t.terrain, t.rotation, t.object);
  }
}

TEST_F(MapFileReading, TheLargestAndSmallestMapsAreRead) {
  loadMap(testmaps::mapBytes(220, 220));
  EXPECT_EQ(map->SizeX, 220);
  const testmaps::TileBytes t = testmaps::stripes(220, 220);
  expectTile(*map, 220, 220, t.terrain, t.rotation, t.object);

  loadMap(testmaps::mapBytes(1, 1));
  EXPECT_EQ(map->SizeX, 1);
  EXPECT_EQ(map->SizeY, 1);
  // The view cannot scroll over a one-tile map, not even over the terrain
  // picture drawn for it.
  for (TMyVisibleImageData& v : map->ViewImages) v.BlockX = v.BlockY = TMapData::NoBlock;
  // With the block of every view picture set to NoBlock first, the update for a 1000 by 800
  // viewport at the origin draws the terrain pictures. Calling show() then lets the scroll bars
  // take their ranges, which must stay at 0.
  map->UpdateVisibleImages(0, 0, 1000, 800, false);
  view.show();
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(MapFileReading, AMissingFileIsReportedAndKeepsThePreviousMap) {
  loadMap(testmaps::mapBytes(4, 3), "good.map");
  const QString good = map->FileName;
  for (TMyVisibleImageData& v : map->ViewImages) v.BlockX = v.BlockY = TMapData::NoBlock;
  map->UpdateVisibleImages(0, 0, 1000, 800, false);

  const QString missing = dir.filePath("missing.map");
  EXPECT_FALSE(map->LoadFromFile(missing));
  // Exactly one prompt is posted, with the missing path in quotes.
  EXPECT_EQ(prompts.messages(),
            QStringList{QString("Can't load map file: \"%1\" :  does not exist!").arg(missing)});
  EXPECT_EQ(map->SizeX, 4);
  EXPECT_EQ(map->FileName, good);
  const testmaps::TileBytes t = testmaps::stripes(3, 3);
  expectTile(*map, 3, 3, t.terrain, t.rotation, t.object);
  // The view pictures are blank again at their start blocks.
  const int start[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // UpdateVisibleImages drew into these pictures above, so a null pixmap here shows that the
  // failed load cleared them even though the map data was kept.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(map->ViewImages[i].Image->pixmap().isNull());
    EXPECT_EQ(map->ViewImages[i].BlockX, start[i][0]);
    EXPECT_EQ(map->ViewImages[i].BlockY, start[i][1]);
  }
}

TEST_F(MapFileReading, AFileThatCannotBeReadIsReportedAndKeepsThePreviousMap) {
  loadMap(testmaps::mapBytes(4, 3), "good.map");
  const QString folder = dir.filePath("folder.map");
  // A folder carries a map file's name but cannot be read as one. Only the prefix of the message
  // is checked.
  ASSERT_TRUE(QDir().mkpath(folder));

  EXPECT_FALSE(map->LoadFromFile(folder));
  ASSERT_EQ(prompts.messages().size(), 1);
  EXPECT_TRUE(prompts.messages()[0].startsWith(QString("Can't load map file: \"%1\" : ").arg(folder)));
  EXPECT_EQ(map->SizeX, 4);
  EXPECT_EQ(map->SizeY, 3);
  EXPECT_TRUE(map->FileName.endsWith("good.map"));
}

using MapCursor = MapTest;

TEST_F(MapCursor, ThePictureFollowsTheCursorTile) {
  ASSERT_NE(map->CursorImage, nullptr);
  EXPECT_EQ(map->CursorImage->scene(), &scene);
  // An equal cacheKey means the cursor picture shares the fixture's cursor pixmap.
  EXPECT_EQ(map->CursorImage->pixmap().cacheKey(), cursor.cacheKey());
  EXPECT_EQ(map->CursorImage->pos(), QPointF(0, 0));

  map->SetCursorTile(3, 5);
  EXPECT_EQ(map->CursorX, 3);
  EXPECT_EQ(map->CursorY, 5);
  // Tile (3, 5) maps to pixels (120, 200), which is 40 per tile with no offset for the 1-based
  // tile numbers.
  EXPECT_EQ(map->CursorImage->pos(), QPointF(120, 200));
}

TEST(MapLifetime, TheMapMayOutliveTheViewAndMinimapThatHoldItsPictures) {
  const PictureLists pictures = testpictures::make(81);
  auto view = std::make_unique<QGraphicsView>();
  auto miniMap = std::make_unique<QLabel>();
  auto map = std::make_unique<TMapData>(*view, *miniMap, pictures, QPixmap(3, 3));
  ASSERT_NE(view->scene(), nullptr);  // made for a view without one
  map->CreateViewImages();
  map->Tiles[1][1].MapObject = 1;
  map->SizeX = map->SizeY = 1;
  // A single object on a 1 by 1 map gives CreateMapObjectImages one picture to make.
  map->CreateMapObjectImages();

  // The view and the minimap are destroyed first, along with what they hold. FreeMapObjectImages
  // and the map's destructor run afterwards.
  view.reset();
  miniMap.reset();
  map->FreeMapObjectImages();
  map.reset();  // must not free what went with the view and the minimap
  // Reaching this line without a crash is the pass.
  SUCCEED();
}

// Every map routes the view's mouse events while it lives; maps shown one
// after another on the same view must not leave their routers behind, each
// still filtering every event of the view.
TEST(MapLifetime, AMapTakesItsMouseRouterWithIt) {
  const PictureLists pictures = testpictures::make(81);
  QGraphicsView view;
  QLabel miniMap;
  for (int i = 0; i < 3; ++i) {
    auto map = std::make_unique<TMapData>(view, miniMap, pictures, QPixmap(3, 3));
    // Each map adds one router under the viewport, and the router goes when the unique_ptr is
    // destroyed at the end of the iteration, so the count stays at 1 rather than climbing to 2 or
    // 3.
    EXPECT_EQ(view.viewport()->findChildren<TMapMouseRouter*>().size(), 1);
  }
  EXPECT_TRUE(view.viewport()->findChildren<TMapMouseRouter*>().isEmpty());
}

// ---------------------------------------------------------------------------
// The map scene's index

namespace {

// What each probe finds, top first: a point, a view-sized part of the map,
// and a thin strip along an edge, on and beyond the map.
std::vector<QList<QGraphicsItem*>> Found(QGraphicsScene& scene) {
  // Six points and five rectangles give eleven lists, and the order within each list is compared
  // too.
  std::vector<QList<QGraphicsItem*>> found;
  for (const QPointF& point : {QPointF(5, 5), QPointF(4410, 4410), QPointF(8790, 20), QPointF(-30, -30),
                               QPointF(9000, 9000), QPointF(1234, 5678)}) {
    // items(point) returns items in descending stacking order by default, so the top item comes
    // first.
    found.push_back(scene.items(point));
  }
  for (const QRectF& rect : {QRectF(0, 0, 1200, 800), QRectF(3000, 5000, 1200, 800),
                             QRectF(8000, 8000, 1200, 800), QRectF(-100, 0, 101, 8800),
                             QRectF(-200, -200, 9400, 9400)}) {
    found.push_back(scene.items(rect, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder));
  }
  return found;
}

}  // namespace

TEST(MapSceneIndex, FindsWhatTheSceneFindsWithoutIt) {
  QGraphicsScene scene;
  // The search starts unindexed so that the first results come from the scene's linear search,
  // which the indexed search is compared against.
  SetMapSceneIndexed(&scene, false);
  // Pictures of one, two and three tiles on every fifth tile, overlapping
  // their neighbours, some hanging over the map's edges, each stacked
  // above the last.
  qreal z = 0;
  // There are 45 by 45 pictures, one on every fifth tile starting from tile -1, so those with i or
  // j equal to 0 hang over the top or left edge.
  for (int j = 0; j <= 44; ++j) {
    for (int i = 0; i <= 44; ++i) {
      const int x = 5 * i - 1;
      const int y = 5 * j - 1;
      auto* picture = new TMapImage;
      scene.addItem(picture);
      const int size = TMapData::TileSize * (1 + (i + j) % 3);
      picture->SetBounds(x * TMapData::TileSize, y * TMapData::TileSize, size, size);
      // A rising z value gives every picture a distinct place in the stacking order, which the
      // ordered comparisons rely on.
      picture->setZValue(++z);
    }
  }
  const auto unindexed = Found(scene);
  // Index 1 is the point (4410, 4410). A non-empty result there keeps the final comparison from
  // passing on empty lists alone.
  ASSERT_FALSE(unindexed[1].isEmpty());

  SetMapSceneIndexed(&scene, true);
  ASSERT_EQ(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
  // Every probe must return the same items in the same order.
  EXPECT_EQ(Found(scene), unindexed);
}
