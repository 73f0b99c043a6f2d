// The minimap (one pixel per tile) and the white frame on it that marks the
// visible part of the map.

#include <QLabel>
#include <QPalette>

#include "mission/umap.h"
#include "picturelists.h"

namespace {

// The colour a one-pixel picture puts on the minimap; none for an empty one.
bool topLeftPixel(const QPixmap& picture, QRgb* colour) {
  if (picture.isNull()) return false;
  const QImage image = picture.toImage();
  *colour = image.pixel(0, 0);
  return true;
}

}  // namespace

void TMapData::DrawMiniMap() {
  MiniMapCanvas.fill(Qt::black);

  QRgb colours[256];
  bool known[256];
  for (int i = 0; i < 256; ++i) {
    known[i] = i < pictures_.ilMiniMapTiles.size() &&
               topLeftPixel(pictures_.ilMiniMapTiles[i], &colours[i]);
  }
  // The map's last row and column are not shown; every tile drawn is on
  // the map.
  for (int y = 1; y <= SizeY - 1 && y <= MiniMapSize; ++y) {
    for (int x = 1; x <= SizeX - 1 && x <= MiniMapSize; ++x) {
      const int terrain = Tiles[x][y].Terrain;
      if (terrain < 0 || terrain > 255 || !known[terrain]) continue;
      MiniMapCanvas.setPixel(x - 1, y - 1, colours[terrain]);
    }
  }
  // Shared until the canvas is drawn on.
  MiniMapBitmap = MiniMapCanvas;
  ShowMiniMap();
}

void TMapData::DrawMiniMapPixel(int X, int Y, const QPixmap& Bitmap) {
  if (X < 0 || Y < 0 || X >= MiniMapSize || Y >= MiniMapSize) return;
  QRgb colour;
  if (topLeftPixel(Bitmap, &colour)) MiniMapCanvas.setPixel(X, Y, colour);
}

void TMapData::ShowMiniMap() {
  if (imMiniMap_) imMiniMap_->setPixmap(QPixmap::fromImage(MiniMapCanvas));
}

void TMapData::CreateMiniMapFrame() {
  if (!imMiniMap_) return;
  for (QPointer<QWidget>& line : MiniMapFrame) {
    if (line) continue;
    line = new QWidget(imMiniMap_);
    // Clicks on the frame belong to the minimap under it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::white);
    line->setPalette(palette);
    line->setGeometry(0, 0, 0, 0);
    line->show();
  }
}

void TMapData::SizeMiniMapFrame(int Width, int Height) {
  auto& [left, top, right, bottom] = MiniMapFrame;
  if (!left || !top || !right || !bottom) return;
  left->resize(1, Height);
  top->resize(Width, 1);
  right->resize(1, Height);
  bottom->resize(Width, 1);
  MoveMiniMapFrame(left->x(), left->y());
}

void TMapData::MoveMiniMapFrame(int X, int Y) {
  auto& [left, top, right, bottom] = MiniMapFrame;
  if (!left || !top || !right || !bottom) return;
  left->move(X, Y);
  top->move(X, Y);
  right->move(X + top->width(), Y);
  bottom->move(X, Y + left->height() - 1);
  for (QPointer<QWidget>& line : MiniMapFrame) line->raise();
}
