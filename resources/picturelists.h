#pragma once
// The program's picture lists, drawn by our own generator at first use.
// Counts and sizes are fixed: code elsewhere picks pictures by index.

#include <QCursor>
#include <QPixmap>
#include <QVector>
#include <array>

struct PictureLists {
  std::array<QVector<QPixmap>, 4> ilTiles;  // 256 each, 40 x 40: terrain in the four rotations
  QVector<QPixmap> ilMiniMapTiles;          // 256, 1 x 1: minimap colour per terrain tile
  // Drawn on 200 wide x 300 high and 200 x 200 canvases, each kept only up
  // to its last drawn column and row (see picturegen::keptAsDrawn).
  QVector<QPixmap> ilMapObjects;            // 310: master pictures
  QVector<QPixmap> ilTrees;                 // 81: the map's own objects
  QVector<QPixmap> imTreeView;              // 154, 32 x 32: tree node pictures
  QVector<QPixmap> ilPM;                    // 12, 16 x 16: context menu pictures
  QCursor crGrabHand;                       // 16 x 16, hot spot (8, 8): shown while panning

  // The one set of lists, generated on first call (needs a QGuiApplication).
  static const PictureLists& instance();
};
