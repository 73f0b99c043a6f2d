// The map's own objects (trees and the like): their drawing entries and
// their pictures on the map view.

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <algorithm>

#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "picturelists.h"

namespace {

struct NumberedEntry {
  int number;
  TTreeOffsetData entry;
};

// Map object numbers with a picture of their own.
constexpr NumberedEntry kMapObjectEntries[] = {
      {0, {-16, -16, 80}}, {1, {0, 18, 1}}, {2, {-10, 14, 2}}, {3, {-18, 15, 3}},
      {4, {-15, 15, 4}}, {5, {-15, 11, 5}}, {6, {-19, -12, 6}}, {7, {-22, -19, 7}},
      {8, {-1, 4, 8}}, {9, {-2, -12, 9}}, {10, {-4, 18, 10}}, {11, {-11, 20, 11}},
      {12, {-16, 19, 12}}, {13, {-16, -10, 13}}, {14, {-7, -7, 14}}, {15, {-3, -4, 15}},
      {16, {-8, -10, 16}}, {17, {-5, 10, 17}}, {18, {-6, 11, 18}}, {19, {-14, 11, 19}},
      {20, {-3, -9, 20}}, {21, {-8, 11, 21}}, {22, {-9, 17, 22}}, {23, {-4, 13, 23}},
      {24, {-5, 13, 24}}, {30, {-3, -3, 25}}, {58, {-2, -9, 26}}, {59, {-2, -15, 27}},
      {60, {-9, -22, 28}}, {61, {0, 0, 79}}, {62, {-9, -22, 28}}, {68, {-15, -13, 29}},
      {69, {-20, -21, 30}}, {70, {-21, -40, 31}}, {71, {-17, -38, 32}}, {72, {-20, -29, 33}},
      {73, {-21, -34, 34}}, {88, {-13, -37, 35}}, {89, {-20, -60, 36}}, {90, {-30, -86, 37}},
      {94, {-27, -80, 38}}, {95, {-41, -100, 39}}, {97, {-13, -37, 35}}, {98, {-20, -60, 36}},
      {100, {-42, -98, 40}}, {102, {-13, -37, 35}}, {103, {-20, -60, 36}}, {104, {-30, -86, 37}},
      {105, {-43, -119, 41}}, {109, {-38, -70, 42}}, {110, {-48, -88, 43}}, {114, {-13, -105, 44}},
      {118, {-13, -105, 44}}, {119, {-15, -128, 45}}, {122, {-16, -45, 46}}, {123, {-26, -65, 47}},
      {124, {-34, -85, 48}}, {151, {-29, -86, 49}}, {155, {-31, -86, 50}}, {160, {-32, -111, 51}},
      {170, {-34, -125, 52}}, {172, {-47, -127, 53}}, {190, {-17, -68, 54}}, {191, {-43, -72, 55}},
      {192, {-38, -87, 56}}, {193, {-32, -87, 57}}, {194, {-27, -79, 58}}, {195, {-21, -75, 59}},
      {196, {-18, -52, 60}}, {200, {-34, -69, 61}}, {201, {-23, -84, 62}}, {202, {-22, -82, 63}},
      {203, {-55, -86, 64}}, {204, {-28, -68, 65}}, {205, {-42, -82, 66}}, {206, {-28, -79, 67}},
      {210, {-9, 11, 68}}, {211, {-11, 9, 69}}, {212, {-3, -7, 70}}, {213, {-4, -9, 71}},
      {214, {-8, -7, 72}}, {215, {-16, -14, 73}}, {216, {-4, -28, 74}}, {217, {-12, -36, 75}},
      {218, {-13, -47, 76}}, {219, {-14, -44, 77}}, {220, {-20, -64, 78}}, {249, {-4, 13, 23}},
      {250, {-5, 13, 24}},
};

std::array<TTreeOffsetData, 256> buildMapObjectOffsets() {
  std::array<TTreeOffsetData, 256> table{};
  for (const NumberedEntry& e : kMapObjectEntries) table[e.number] = e.entry;
  return table;
}

}  // namespace

const std::array<TTreeOffsetData, 256>& MapObjectOffsets() {
  static const std::array<TTreeOffsetData, 256> table = buildMapObjectOffsets();
  return table;
}

void TMapData::CreateMapObjectImages() {
  SetMapSceneIndexed(scene_, false);
  const auto& offsets = MapObjectOffsets();
  for (int y = 1; y <= SizeY; ++y) {
    for (int x = 1; x <= SizeX; ++x) {
      if (!OnMap(x, y)) continue;
      const int n = Tiles[x][y].MapObject;
      if (n == NoMapObject || n < 0 || n >= int(offsets.size())) continue;
      const TTreeOffsetData& e = offsets[n];
      // The empty picture shows nothing: a short file whose header claims a
      // large map would otherwise get one such picture on every tile past
      // its end, tens of thousands, each placed, stacked and freed.
      if (e.Picture == EmptyTreePicture) continue;
      QGraphicsPixmapItem*& image = ObjectImages[x][y];
      if (!image) {
        if (!scene_) continue;
        image = new QGraphicsPixmapItem;
        scene_->addItem(image);
        objectImagesEnd_ = std::max({objectImagesEnd_, x + 1, y + 1});
      }
      // A picture number the tree list does not hold shows nothing.
      const bool known = e.Picture >= 0 && e.Picture < pictures_.ilTrees.size();
      image->setPixmap(known ? pictures_.ilTrees[e.Picture] : QPixmap());
      image->setPos((x - 1) * TileSize + e.OffsetX, (y - 1) * TileSize + e.OffsetY);
      image->setVisible(true);
    }
  }
  if (OnMapObjectsPlaced) OnMapObjectsPlaced();
}

void TMapData::FreeMapObjectImages() {
  // A new map redraws the mission on a scene emptied of what it no longer
  // shows, the mission's hidden pictures too.
  FreeHiddenMapPictures();
  SetMapSceneIndexed(scene_, false);
  // Once the scene is gone it has taken its items with it.
  const bool owned = scene_;
  // Last made, first deleted: the scene then drops each picture from the
  // end of its lists instead of shifting every later one down. Only the
  // part of the grid that pictures were made in is looked at.
  for (int y = objectImagesEnd_ - 1; y >= 0; --y) {
    for (int x = objectImagesEnd_ - 1; x >= 0; --x) {
      QGraphicsPixmapItem*& image = ObjectImages[x][y];
      if (!image) continue;
      if (owned) delete image;
      image = nullptr;
    }
  }
  objectImagesEnd_ = 0;
}
