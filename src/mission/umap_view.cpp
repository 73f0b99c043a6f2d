// The terrain on the map view: four block pictures that leapfrog over the
// map as the view scrolls, so that only blocks coming into view are drawn.

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include "mission/umap.h"
#include "picturelists.h"
#include "platform/prompts.h"

namespace {

// The blocks the four view pictures start at.
constexpr int kStartBlock[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

struct TViewingGridData {
  bool Done = false;
  int32_t BlockX = 0;
  int32_t BlockY = 0;
};

}  // namespace

void TMapData::MakeViewImage(int index) {
  TMyVisibleImageData& view = ViewImages[index];
  view.BlockX = kStartBlock[index][0];
  view.BlockY = kStartBlock[index][1];
  if (!view.Image) {
    if (!scene_) return;
    view.Image = new QGraphicsPixmapItem;
    view.Image->setZValue(TerrainZ);
    scene_->addItem(view.Image);
  }
  view.Image->setPixmap(QPixmap());
  view.Image->setPos(view.BlockX * BlockSize, view.BlockY * BlockSize);
}

void TMapData::CreateViewImages() {
  for (int i = 0; i < 4; ++i) MakeViewImage(i);
  CreateMiniMapFrame();
}

void TMapData::UpdateVisibleImages(int X, int Y, int Width, int Height, bool Recreate) {
  if (Recreate) {
    for (int i = 0; i < 4; ++i) MakeViewImage(i);
  }
  for (TMyVisibleImageData& view : ViewImages) {
    if (view.Image) view.Image->setVisible(true);
    view.InUse = false;
  }

  // Only the blocks under the viewport's corners: a viewport up to one block
  // wide and high never shows any other.
  TViewingGridData wanted[4] = {
      {false, X / BlockSize, Y / BlockSize},
      {false, (X + Width) / BlockSize, Y / BlockSize},
      {false, X / BlockSize, (Y + Height) / BlockSize},
      {false, (X + Width) / BlockSize, (Y + Height) / BlockSize},
  };
  for (TMyVisibleImageData& view : ViewImages) {
    for (TViewingGridData& block : wanted) {
      if (view.BlockX == block.BlockX && view.BlockY == block.BlockY) {
        block.Done = true;
        view.InUse = true;
      }
    }
  }

  for (int i = 0; i < 4; ++i) {
    if (wanted[i].Done) continue;
    TMyVisibleImageData* spare = nullptr;
    for (TMyVisibleImageData& view : ViewImages) {
      if (!view.InUse && view.Image) {
        spare = &view;
        break;
      }
    }
    if (!spare) break;
    RenderBlock(spare->Image, wanted[i].BlockX, wanted[i].BlockY);
    spare->Image->setPos(wanted[i].BlockX * BlockSize, wanted[i].BlockY * BlockSize);
    spare->BlockX = wanted[i].BlockX;
    spare->BlockY = wanted[i].BlockY;
    spare->InUse = true;
    for (int k = i + 1; k < 4; ++k) {
      if (wanted[k].BlockX == wanted[i].BlockX && wanted[k].BlockY == wanted[i].BlockY) {
        wanted[k].Done = true;
      }
    }
  }
}

const QPixmap* TMapData::TilePicture(const TMapTile& tile) const {
  int list = tile.Rotation;
  int index = tile.Terrain;
  if (list < 0 || list > 3) {
    list = 0;
    index = FallbackTilePicture;
  }
  const QVector<QPixmap>& pictures = pictures_.ilTiles[list];
  if (index < 0 || index >= pictures.size()) return nullptr;
  return &pictures[index];
}

void TMapData::RenderBlock(QGraphicsPixmapItem* Image, int BlockX, int BlockY) {
  if (!Image) return;
  QPixmap canvas(BlockSize, BlockSize);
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
