// The map's life cycle, the map file reader and the cursor tile.

#include "mission/umap.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <algorithm>

#include "mission/umap_mouse.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/prompts.h"

TMapData* MapData = nullptr;

namespace {

// Rotations 4..15 are the four rotations again; 16 and above stay as read
// and draw the fallback picture.
int32_t foldRotation(int32_t rotation) {
  return rotation >= 4 && rotation <= 15 ? rotation % 4 : rotation;
}

QString cantLoad(const QString& path) {
  return rscantload + QStringLiteral(": \"") + path + QStringLiteral("\" : ");
}

}  // namespace

TMapData::TMapData(QGraphicsView& sbMap, QLabel& imMiniMap, const PictureLists& pictures,
                   const QPixmap& cursorPicture)
    : pictures_(pictures), sbMap_(&sbMap), imMiniMap_(&imMiniMap) {
  if (!sbMap.scene()) sbMap.setScene(new QGraphicsScene(&sbMap));
  scene_ = sbMap.scene();
  // The mouse over the view reaches the map and mission handlers.
  mouseRouter_ = new TMapMouseRouter(sbMap);

  CursorImage = new QGraphicsPixmapItem(cursorPicture);
  CursorImage->setPos(0, 0);
  scene_->addItem(CursorImage);

  MiniMapCanvas = QImage(MiniMapSize, MiniMapSize, QImage::Format_RGB32);
  MiniMapCanvas.fill(Qt::black);
  MiniMapBitmap = MiniMapCanvas.copy();
}

TMapData::~TMapData() {
  FreeMapObjectImages();
  if (scene_) {
    for (TMyVisibleImageData& v : ViewImages) delete v.Image;
    delete CursorImage;
  }
  for (QPointer<QWidget>& line : MiniMapFrame) delete line.data();
  delete mouseRouter_.data();
  if (MapData == this) MapData = nullptr;
}

void SetMapSceneIndexed(QGraphicsScene* Scene, bool Indexed) {
  if (!Scene) return;
  if (!Indexed) {
    Scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    return;
  }
  // Every redraw ends here, most of them with the index already built.
  if (Scene->itemIndexMethod() == QGraphicsScene::BspTreeIndex) return;
  // A scene without bounds of its own works them out from every item again
  // for a search after any change, which costs as much as having no index.
  // So the bounds are fixed here, grown as the scene would grow them to
  // take in whatever now stands beyond them.
  const QRectF bounds = Scene->sceneRect() | Scene->itemsBoundingRect();
  Scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
  FileMapSceneWithin(Scene, bounds);
}

void FileMapSceneWithin(QGraphicsScene* Scene, const QRectF& Bounds) {
  if (!Scene || Scene->itemIndexMethod() != QGraphicsScene::BspTreeIndex) return;
  // Left to itself, the index splits the map once more for every doubling
  // of the pictures on it: a large mission's map into parts smaller than a
  // tile, each picture filed under several of them, and building the index
  // then costs several times what it costs in parts of about three tiles
  // each side, which find what a view or a point shows as fast.
  constexpr int Depth = 12;  // 64 by 64 parts
  Scene->setBspTreeDepth(Depth);
  // A new index learns the scene's bounds only when they change; until then
  // it files every item under one and the same part of the map.
  Scene->setSceneRect(QRectF());
  Scene->setSceneRect(Bounds);
}

bool TMapData::OnMap(int x, int y) const {
  return x >= 1 && y >= 1 && x <= SizeX && y <= SizeY && x <= MaxMapSize && y <= MaxMapSize;
}

bool TMapData::LoadFromFile(const QString& FileName) {
  const bool loaded = ReadMapFile(FileName);
  RefusedFileName = loaded ? QString() : FileName;
  const int width = sbMap_ ? sbMap_->width() : 0;
  const int height = sbMap_ ? sbMap_->height() : 0;
  UpdateVisibleImages(0, 0, width, height, true);
  return loaded;
}

bool TMapData::ReadMapFile(const QString& path) {
  if (!QFileInfo::exists(path)) {
    prompts::error(QString(), cantLoad(path) + rsdoesnotexist);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    prompts::error(QString(), cantLoad(path) + file.errorString());
    return false;
  }
  // Every byte past the end of the file reads as 26.
  QByteArray bytes = file.read(HeaderBytes);
  auto byteAt = [&bytes](qint64 offset) -> int32_t {
    return offset < bytes.size() ? int32_t(quint8(bytes[offset])) : PastEndByte;
  };
  const int32_t width = byteAt(0);
  const int32_t height = byteAt(4);
  if (width < 1 || height < 1 || width > MaxMapSize || height > MaxMapSize) {
    prompts::error(QString(), cantLoad(path) + rsmapsizeunusable.arg(width).arg(height));
    return false;
  }
  if (bytes.size() == HeaderBytes) {
    bytes += file.read(qint64(width) * height * TileRecordBytes);
  }
  if (file.error() != QFileDevice::NoError) {
    prompts::error(QString(), cantLoad(path) + file.errorString());
    return false;
  }

  FileName = path;
  SizeX = width;
  SizeY = height;
  SetScrollRange();

  qint64 offset = HeaderBytes;
  for (int y = 1; y <= SizeY; ++y) {
    for (int x = 1; x <= SizeX; ++x) {
      TMapTile& tile = Tiles[x][y];
      tile.Terrain = byteAt(offset);
      tile.Rotation = foldRotation(byteAt(offset + 3));
      tile.MapObject = byteAt(offset + 5);
      offset += TileRecordBytes;
    }
  }
  return true;
}

void TMapData::SetScrollRange() {
  // The range stops one tile short of the map's last row and column.
  QRectF range(0, 0, std::max(0, SizeX * TileSize - TileSize), std::max(0, SizeY * TileSize - TileSize));
  // An empty rectangle would let the view scroll over all its items instead.
  if (range.isNull()) range.setWidth(1);
  if (sbMap_) sbMap_->setSceneRect(range);
}

void TMapData::Clear() {
  FileName.clear();
  SizeX = 0;
  SizeY = 0;
  SetScrollRange();
  FreeMapObjectImages();
  // Blank pictures at the start blocks; with no tile on the map, any block
  // drawn later stays black.
  UpdateVisibleImages(0, 0, sbMap_ ? sbMap_->width() : 0, sbMap_ ? sbMap_->height() : 0, true);
  DrawMiniMap();
}

void TMapData::SetCursorTile(int X, int Y) {
  CursorX = X;
  CursorY = Y;
  if (CursorImage) CursorImage->setPos(X * TileSize, Y * TileSize);
}
