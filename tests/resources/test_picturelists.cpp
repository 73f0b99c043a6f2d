#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QSet>
#include <vector>

#include "mission/udialogtext.h"
#include "picturelists.h"
#include "support/readerfixture.h"

namespace {

QByteArray pixels(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

struct ListCase {
  const char* name;
  const PictureList* list;
  int count;
  QSize size;
  // Kept only up to the last drawn column and row of a canvas of that size.
  bool keptAsDrawn = false;
};

std::vector<ListCase> allLists() {
  const PictureLists& l = PictureLists::instance();
  return {
      {"ilTiles0", &l.ilTiles[0], 256, {40, 40}},        {"ilTiles1", &l.ilTiles[1], 256, {40, 40}},
      {"ilTiles2", &l.ilTiles[2], 256, {40, 40}},        {"ilTiles3", &l.ilTiles[3], 256, {40, 40}},
      {"ilMiniMapTiles", &l.ilMiniMapTiles, 256, {1, 1}}, {"ilMapObjects", &l.ilMapObjects, 310, {200, 300}, true},
      {"ilTrees", &l.ilTrees, 81, {200, 200}, true},          {"imTreeView", &l.imTreeView, 154, {32, 32}},
      {"ilPM", &l.ilPM, 12, {16, 16}},
  };
}

TEST(PictureLists, EveryListHasItsCountAndSize) {
  for (const ListCase& c : allLists()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.list->size(), c.count);
    for (int i = 0; i < c.list->size(); ++i) {
      const QSize size = c.list->at(i).size();
      if (!c.keptAsDrawn) {
        ASSERT_EQ(size, c.size) << "picture " << i;
        continue;
      }
      ASSERT_TRUE(size.width() >= 1 && size.height() >= 1 && size.width() <= c.size.width() &&
                  size.height() <= c.size.height())
          << "picture " << i;
      // Something is drawn in the last column and in the last row, unless
      // nothing is drawn at all.
      const QImage image = c.list->at(i).toImage().convertToFormat(QImage::Format_ARGB32);
      bool inLastColumn = false;
      bool inLastRow = false;
      for (int y = 0; y < image.height(); ++y) inLastColumn |= qAlpha(image.pixel(image.width() - 1, y)) != 0;
      for (int x = 0; x < image.width(); ++x) inLastRow |= qAlpha(image.pixel(x, image.height() - 1)) != 0;
      EXPECT_TRUE((inLastColumn && inLastRow) || size == QSize(1, 1)) << "picture " << i;
    }
  }
}

TEST(PictureLists, PicturesOfOneListAreAllDifferent) {
  for (const ListCase& c : allLists()) {
    SCOPED_TRACE(c.name);
    QHash<QByteArray, int> seen;
    for (int i = 0; i < c.list->size(); ++i) {
      const QByteArray bytes = pixels(c.list->at(i));
      ASSERT_FALSE(seen.contains(bytes)) << "picture " << i << " repeats picture " << seen.value(bytes);
      seen.insert(bytes, i);
    }
  }
}

TEST(PictureLists, EachRotationOfATerrainTileLooksDifferent) {
  const PictureLists& l = PictureLists::instance();
  for (int terrain : {0, 60, 255}) {
    QSet<QByteArray> rotations;
    for (int r = 0; r < 4; ++r) rotations.insert(pixels(l.ilTiles[r][terrain]));
    EXPECT_EQ(rotations.size(), 4) << "terrain " << terrain;
  }
}

TEST(PictureLists, InvisiblePictureAndBlankTreeShowNothing) {
  const PictureLists& l = PictureLists::instance();
  for (const QPixmap* picture : {&l.ilMapObjects[64], &l.ilTrees[0]}) {
    const QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    bool anyVisible = false;
    for (int y = 0; y < image.height() && !anyVisible; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) != 0) {
          anyVisible = true;
          break;
        }
      }
    }
    EXPECT_FALSE(anyVisible);
  }
}

// Which pictures a list's maker was asked for, in order.
std::vector<int> madeIndexes;

QPixmap countedPicture(int index) {
  madeIndexes.push_back(index);
  QPixmap picture(index + 1, 2);
  picture.fill(QColor(index, 0, 0));
  return picture;
}

TEST(PictureList, DrawsEachPictureOnceAndOnlyWhenAskedFor) {
  madeIndexes.clear();
  const PictureList list(5, countedPicture);
  EXPECT_EQ(list.size(), 5);
  EXPECT_TRUE(madeIndexes.empty());

  const qint64 key = list[3].cacheKey();
  EXPECT_EQ(list.at(3).width(), 4);
  EXPECT_EQ(list.value(3).cacheKey(), key);
  EXPECT_EQ(&list[3], &list.at(3));
  EXPECT_EQ(madeIndexes, std::vector<int>({3}));

  // Outside the list: nothing drawn, a null picture.
  for (qsizetype outside : {qsizetype(-1), qsizetype(5)}) EXPECT_TRUE(list.value(outside).isNull());
  EXPECT_EQ(madeIndexes, std::vector<int>({3}));

  // The whole list draws the rest, keeps the drawn one, and is the same
  // list as picture by picture.
  const QVector<QPixmap>& all = list.all();
  EXPECT_EQ(madeIndexes, std::vector<int>({3, 0, 1, 2, 4}));
  ASSERT_EQ(all.size(), 5);
  EXPECT_EQ(all[3].cacheKey(), key);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(all[i].cacheKey(), list[i].cacheKey());
  list.all();
  EXPECT_EQ(madeIndexes.size(), 5u);
}

TEST(PictureList, ChangedByHandAfterDrawingTheRest) {
  madeIndexes.clear();
  PictureList grown(3, countedPicture);
  QPixmap extra(7, 7);
  extra.fill(Qt::blue);
  grown.append(extra);
  ASSERT_EQ(grown.size(), 4);
  EXPECT_EQ(grown[2].width(), 3);
  EXPECT_EQ(grown[3].cacheKey(), extra.cacheKey());

  PictureList shrunk(3, countedPicture);
  shrunk.resize(1);
  ASSERT_EQ(shrunk.size(), 1);
  EXPECT_EQ(shrunk[0].width(), 1);
  EXPECT_TRUE(shrunk.value(1).isNull());

  PictureList byHand;
  byHand.append(extra);
  EXPECT_EQ(byHand.size(), 1);
  EXPECT_EQ(byHand[0].cacheKey(), extra.cacheKey());
  // The lists with a maker were drawn whole before they changed, and only
  // then; the one filled by hand drew nothing.
  EXPECT_EQ(madeIndexes, std::vector<int>({0, 1, 2, 0, 1, 2}));
}

// Every building of the building table, read from its game code as a house,
// a blocked and a pre-allowed building: the tree picture its node gets is
// the house drawn for that building. The game codes leave a gap (26), which
// counting the pictures along the table would shift past.
class BuildingTreePictures : public ReaderTest {};

TEST_F(BuildingTreePictures, EachBuildingsNodeShowsThatBuilding) {
  QByteArray script = "!SET_MAP maps\\a.map\r\n!SET_MAX_PLAYER 1\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n";
  for (const int code : BuildingCodes) {
    const QByteArray c = QByteArray::number(code);
    script += "!SET_HOUSE " + c + " 5 5\r\n!BLOCK_HOUSE " + c + "\r\n!RELEASE_HOUSE " + c + "\r\n";
  }
  Load(script);
  for (const auto& folder : {std::initializer_list<QString>{"Team 1", "Buildings"},
                             std::initializer_list<QString>{"Generic", "Blocked Buildings"},
                             std::initializer_list<QString>{"Generic", "Pre-allowed Buildings"}}) {
    const QTreeWidgetItem* nodes = Node(folder);
    ASSERT_NE(nodes, nullptr);
    SCOPED_TRACE(nodes->text(0).toStdString());
    ASSERT_EQ(nodes->childCount(), THoVBuildingTypesCount);
    for (int i = 0; i < nodes->childCount(); ++i) {
      const TGenericMissionObject* building = NodeData(nodes->child(i));
      ASSERT_NE(building, nullptr);
      EXPECT_EQ(treePictureBuilding(NodePicture(nodes->child(i))), building->BuildingType)
          << "code " << BuildingCodes[std::size_t(building->BuildingType)];
    }
  }
  // The code no building has: no house.
  EXPECT_EQ(BuildingCodeToType(26), -1);
  EXPECT_EQ(treePictureBuilding(26 + 6), -1);
}

TEST(PictureLists, GrabHandCursorIsSixteenSquareWithCentredHotSpot) {
  const QCursor& cursor = PictureLists::instance().crGrabHand;
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.pixmap().size(), QSize(16, 16));
  EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
}

}  // namespace
