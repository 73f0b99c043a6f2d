// The terrain on the map view: four block pictures that leapfrog over the
// map as the view scrolls, so that only blocks coming into view are drawn.

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "mission/umap.h"
#include "picturelists.h"
#include "platform/prompts.h"

namespace {

// The blocks the four start pictures start at.
constexpr int kStartBlock[TMapData::StartViewImages][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

struct TViewingGridData {
  bool Done = false;
  int32_t BlockX = 0;
  int32_t BlockY = 0;
};

}  // namespace

void TMapData::MakeViewImage(int index) {
  if (index < 0) return;
  if (size_t(index) >= ViewImages.size()) ViewImages.resize(size_t(index) + 1);
  TMyVisibleImageData& view = ViewImages[size_t(index)];
  // An added picture starts showing no block, ready to take any.
  const bool start = index < StartViewImages;
  view.BlockX = start ? kStartBlock[index][0] : NoBlock;
  view.BlockY = start ? kStartBlock[index][1] : NoBlock;
  if (!view.Image) {
    if (!scene_) return;
    view.Image = new QGraphicsPixmapItem;
    view.Image->setZValue(TerrainZ);
    scene_->addItem(view.Image);
  }
  // Every map load makes the pictures blank: a canvas they showed stays
  // aside, so that the next map's blocks are drawn over it instead of over
  // new 6.5 MB ones.
  const QPixmap shown = view.Image->pixmap();
  if (shown.size() == QSize(BlockSize, BlockSize)) view.SpareCanvas = shown;
  view.Image->setPixmap(QPixmap());
  view.Image->setPos(view.BlockX * BlockSize, view.BlockY * BlockSize);
}

void TMapData::CreateViewImages() {
  for (int i = 0; i < StartViewImages; ++i) MakeViewImage(i);
  CreateMiniMapFrame();
}

void TMapData::UpdateVisibleImages(int X, int Y, int Width, int Height, bool Recreate) {
  if (Recreate) {
    for (int i = 0; i < int(ViewImages.size()); ++i) MakeViewImage(i);
  }
  for (TMyVisibleImageData& view : ViewImages) {
    if (view.Image) view.Image->setVisible(true);
    view.InUse = false;
  }

  // Every block from the one under the viewport's top-left corner to the
  // one under its bottom-right corner, row by row. A viewport wider or
  // higher than a block also shows blocks between its corners.
  std::vector<TViewingGridData> wanted;
  const int firstX = std::max(0, X) / BlockSize;
  const int firstY = std::max(0, Y) / BlockSize;
  const int lastX = std::max(firstX, std::max(0, X + Width) / BlockSize);
  const int lastY = std::max(firstY, std::max(0, Y + Height) / BlockSize);
  // Beyond the last block there is nothing to draw but the one report.
  for (int by = firstY; by <= std::min(lastY, MaxBlock + 1); ++by) {
    for (int bx = firstX; bx <= std::min(lastX, MaxBlock + 1); ++bx) wanted.push_back({false, bx, by});
  }
  for (TMyVisibleImageData& view : ViewImages) {
    for (TViewingGridData& block : wanted) {
      if (view.BlockX == block.BlockX && view.BlockY == block.BlockY) {
        block.Done = true;
        view.InUse = true;
      }
    }
  }

  for (const TViewingGridData& block : wanted) {
    if (block.Done) continue;
    TMyVisibleImageData* spare = nullptr;
    for (TMyVisibleImageData& view : ViewImages) {
      if (!view.InUse && view.Image) {
        spare = &view;
        break;
      }
    }
    if (!spare) {
      MakeViewImage(int(ViewImages.size()));
      spare = &ViewImages.back();
      if (!spare->Image) break;
    }
    RenderBlock(spare->Image, block.BlockX, block.BlockY);
    spare->Image->setPos(block.BlockX * BlockSize, block.BlockY * BlockSize);
    spare->BlockX = block.BlockX;
    spare->BlockY = block.BlockY;
    spare->InUse = true;
  }
}

const QPixmap* TMapData::TilePicture(const TMapTile& tile) const {
  int list = tile.Rotation;
  int index = tile.Terrain;
  if (list < 0 || list > 3) {
    list = 0;
    index = FallbackTilePicture;
  }
  const PictureList& pictures = pictures_.ilTiles[list];
  if (index < 0 || index >= pictures.size()) return nullptr;
  return &pictures[index];
}

void TMapData::RenderBlock(QGraphicsPixmapItem* Image, int BlockX, int BlockY) {
  if (!Image) return;
  // A block is drawn over the picture's own canvas when it has one: each
  // is 6.5 MB, and scrolling draws a block for every one coming into view.
  QPixmap canvas = Image->pixmap();
  if (canvas.size() != QSize(BlockSize, BlockSize)) {
    for (TMyVisibleImageData& view : ViewImages) {
      if (view.Image == Image) canvas = std::exchange(view.SpareCanvas, QPixmap());
    }
  }
  if (canvas.size() == QSize(BlockSize, BlockSize)) {
    // The canvas is then held here alone, and drawing does not copy it.
    Image->setPixmap(QPixmap());
  } else {
    canvas = QPixmap(BlockSize, BlockSize);
  }
  canvas.fill(Qt::black);
  if (BlockX > MaxBlock || BlockY > MaxBlock) {
    Image->setPixmap(canvas);
    prompts::information(QString(), QStringLiteral("You should not be scrolling beond the borders!"));
    return;
  }
  {
    QPainter painter(&canvas);
    const QRect source(0, 0, TileSize, TileSize);
    for (int y = BlockTiles * BlockY + 1; y <= BlockTiles * BlockY + BlockTiles; ++y) {
      for (int x = BlockTiles * BlockX + 1; x <= BlockTiles * BlockX + BlockTiles; ++x) {
        // Tiles outside the map (also those an earlier, larger map left in
        // the array) stay black.
        if (!OnMap(x, y)) continue;
        const QPixmap* picture = TilePicture(Tiles[x][y]);
        if (!picture) continue;
        const QRect target((x - BlockTiles * BlockX - 1) * TileSize,
                           (y - BlockTiles * BlockY - 1) * TileSize, TileSize, TileSize);
        painter.drawPixmap(target, *picture, source);
      }
    }
  }
  Image->setPixmap(canvas);
}
