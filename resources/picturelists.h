#pragma once
// The program's picture lists, drawn by our own generator. Counts and sizes
// are fixed: code elsewhere picks pictures by index.

#include <QCursor>
#include <QPixmap>
#include <QVector>
#include <array>
#include <vector>

// A list of pictures each drawn when it is first asked for: start-up shows
// only a few of them, and drawing all of them first would keep the window
// from showing for most of its start. A list without a maker is filled by
// hand, as an ordinary list.
class PictureList {
 public:
  using Maker = QPixmap (*)(int index);

  PictureList() = default;
  PictureList(int count, Maker make);

  qsizetype size() const { return pictures_.size(); }
  bool isEmpty() const { return pictures_.isEmpty(); }
  // The index must lie in the list, as with QVector.
  const QPixmap& operator[](qsizetype index) const { return at(index); }
  const QPixmap& at(qsizetype index) const;
  // A null picture for an index outside the list.
  QPixmap value(qsizetype index) const;
  // Every picture, drawn now where it was not yet.
  const QVector<QPixmap>& all() const;

  void append(const QPixmap& picture);
  void resize(qsizetype count);

 private:
  // Drawn pictures stay as they are, so that a picture keeps its identity
  // (cache key) however often it is asked for.
  void makeAll() const;

  Maker make_ = nullptr;
  mutable QVector<QPixmap> pictures_;
  mutable std::vector<bool> made_;
};

// The building kind (THoVBuildingTypes) whose house tree picture `index` was
// drawn for; -1 when that picture shows no building.
int treePictureBuilding(int index);

struct PictureLists {
  std::array<PictureList, 4> ilTiles;  // 256 each, 40 x 40: terrain in the four rotations
  PictureList ilMiniMapTiles;          // 256, 1 x 1: minimap colour per terrain tile
  // Drawn on 200 wide x 300 high and 200 x 200 canvases, each kept only up
  // to its last drawn column and row (see picturegen::keptAsDrawn).
  PictureList ilMapObjects;            // 310: master pictures
  PictureList ilTrees;                 // 81: the map's own objects
  PictureList imTreeView;              // 154, 32 x 32: tree node pictures
  PictureList ilPM;                    // 12, 16 x 16: context menu pictures
  QCursor crGrabHand;                  // 16 x 16, hot spot (8, 8): shown while panning

  // The one set of lists (needs a QGuiApplication); each picture is drawn
  // at its first use.
  static const PictureLists& instance();
};
