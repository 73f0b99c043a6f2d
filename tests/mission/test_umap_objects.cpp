/*
 * Checks CreateMapObjectImages, which turns each tile's object byte into a tree picture placed at
 * a pixel offset from the tile's top-left corner. The result is a pixmap item on the scene, stored
 * in ObjectImages by file tile coordinates. Objects without a picture leave a null entry.
 * OnMapObjectsPlaced fires once per pass, and FreeMapObjectImages takes the items off the scene so
 * the next map starts with none.
 */
#include "mission/umap_fixture.h"

using MapObjects = MapTest;

TEST_F(MapObjects, EachObjectGetsItsTreePictureAtItsOffsetFromTheTile) {
  const struct {
    int x, y, object;
    int picture;  // -1: no picture made
    QPointF pos;
  } cases[] = {
      {1, 1, 255, -1, {}},
      {2, 1, 61, 79, {40, 0}},         // exactly on the tile's corner
      {3, 1, 0, 80, {80 - 16, -16}},
      {4, 1, 26, -1, {}},              // no picture of its own: the empty one, none made
      {1, 2, 1, 1, {0, 40 + 18}},
      {2, 2, 220, 78, {40 - 20, 40 - 64}},
      {3, 2, 97, 35, {80 - 13, 40 - 37}},
      {4, 2, 250, 24, {120 - 5, 40 + 13}},
  };
  // Tiles not named in the cases get default bytes.
  loadMap(testmaps::mapBytes(4, 2, [&](int x, int y) {
    for (const auto& c : cases) {
      if (c.x == x && c.y == y) return testmaps::TileBytes{0, 0, c.object};
    }
    return testmaps::TileBytes{};
  }));
  int placed = 0;
  map->OnMapObjectsPlaced = [&] { ++placed; };
  map->CreateMapObjectImages();

  // The callback fires once for the whole pass, not once per picture.
  EXPECT_EQ(placed, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "map object " << c.object);
    QGraphicsPixmapItem* image = map->ObjectImages[c.x][c.y];
    if (c.picture < 0) {
      EXPECT_EQ(image, nullptr);
      continue;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->scene(), &scene);
    EXPECT_TRUE(image->isVisible());
    // A matching cache key shows that the item holds the list's pixmap and not some other picture.
    EXPECT_EQ(image->pixmap().cacheKey(), pictures.ilTrees[c.picture].cacheKey());
    EXPECT_EQ(image->pos(), c.pos);
  }
}

TEST_F(MapObjects, AShortFileMakesNoPictureOnTheTilesPastItsEnd) {
  // Past its end a file reads as object 26, which has no picture of its own.
  loadMap(testmaps::mapBytes(10, 10, [](int x, int y) {
            return testmaps::TileBytes{0, 0, x == 3 && y == 2 ? 5 : 255};
          }).left(8 + 23 * 50));
  ASSERT_EQ(map->Tiles[10][10].MapObject, 26);
  const int before = int(scene.items().size());
  map->CreateMapObjectImages();
  // Only the object on tile (3, 2) adds an item.
  EXPECT_EQ(int(scene.items().size()), before + 1);
  ASSERT_NE(map->ObjectImages[3][2], nullptr);
  for (const QPoint tile : {QPoint(10, 5), QPoint(1, 6), QPoint(10, 10)}) {
    EXPECT_EQ(map->ObjectImages[tile.x()][tile.y()], nullptr) << tile.x() << ", " << tile.y();
  }
}

class MapObjectsWithFewTrees : public MapTest {
 protected:
  // The fixture argument gives a tree list that still holds picture 25 but lacks picture 78.
  MapObjectsWithFewTrees() : MapTest(50) {}
};

TEST_F(MapObjectsWithFewTrees, APictureTheTreeListLacksShowsNothing) {
  loadMap(testmaps::mapBytes(2, 1, [](int x, int) { return testmaps::TileBytes{0, 0, x == 1 ? 220 : 30}; }));
  map->CreateMapObjectImages();
  ASSERT_NE(map->ObjectImages[1][1], nullptr);
  // An item is still made, but it holds a null pixmap.
  EXPECT_TRUE(map->ObjectImages[1][1]->pixmap().isNull());  // picture 78
  EXPECT_EQ(map->ObjectImages[2][1]->pixmap().cacheKey(), pictures.ilTrees[25].cacheKey());
}

TEST_F(MapObjects, FreeingRemovesThePicturesSoANewMapStartsClean) {
  loadMap(testmaps::mapBytes(3, 3, [](int, int) { return testmaps::TileBytes{0, 0, 5}; }), "first.map");
  map->CreateMapObjectImages();
  const int before = int(scene.items().size());

  map->FreeMapObjectImages();
  // Nine items go: one for each tile of the 3 by 3 map, all of which hold object 5.
  EXPECT_EQ(int(scene.items().size()), before - 9);
  loadMap(testmaps::mapBytes(2, 1, [](int x, int) { return testmaps::TileBytes{0, 0, x == 1 ? 255 : 5}; }),
          "second.map");
  map->CreateMapObjectImages();
  // The second map has a single object-5 tile, so the count is before - 9 + 1.
  EXPECT_EQ(int(scene.items().size()), before - 8);
  EXPECT_EQ(map->ObjectImages[1][1], nullptr);
  // Entry (3, 3) from the first map must not be left over.
  EXPECT_EQ(map->ObjectImages[3][3], nullptr);
  ASSERT_NE(map->ObjectImages[2][1], nullptr);
  // Tile 2 starts at x 40, and object 5 sits 15 pixels left of the tile and 11 pixels down.
  EXPECT_EQ(map->ObjectImages[2][1]->pos(), QPointF(40 - 15, 11));
}
