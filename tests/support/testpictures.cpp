/*
 * Builds picture lists whose pictures each fill with one colour, worked out from the list and the
 * index.
 */
#include "support/testpictures.h"

#include <QPixmap>

namespace testpictures {

namespace {
QPixmap solid(int width, int height, QRgb colour) {
  QPixmap p(width, height);
  p.fill(QColor::fromRgb(colour));
  return p;
}
}  // namespace

// The green channel encodes the rotation, so rotation 3, index 7 gives (7, 190, 200).
QRgb tileColour(int rotation, int index) { return qRgb(index, 40 + 50 * rotation, 200); }

QRgb miniMapColour(int index) { return qRgb(index, 255 - index, 20); }

QRgb treeColour(int index) { return qRgb(index, 90, 60); }

PictureLists make(int treeCount) {
  PictureLists lists;
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 256; ++i) lists.ilTiles[r].append(solid(40, 40, tileColour(r, i)));
  }
  for (int i = 0; i < 256; ++i) lists.ilMiniMapTiles.append(solid(1, 1, miniMapColour(i)));
  // Each tree picture is one pixel wider than the one before, so the size also shows which picture
  // it is.
  for (int i = 0; i < treeCount; ++i) lists.ilTrees.append(solid(i + 1, 3, treeColour(i)));
  return lists;
}

}  // namespace testpictures
