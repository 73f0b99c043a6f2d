#pragma once
// A map with its view, minimap and solid-colour picture lists, headless, and
// a temporary folder for the map files a test writes.

#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "mission/umap.h"
#include "platform/scriptedprompts.h"
#include "support/mapfiles.h"
#include "support/testpictures.h"

class MapTest : public ::testing::Test {
 protected:
  explicit MapTest(int treeCount = 81) : pictures(testpictures::make(treeCount)) {
    cursor.fill(Qt::magenta);
    view.resize(1000, 800);
    map = std::make_unique<TMapData>(view, miniMap, pictures, cursor);
    map->CreateViewImages();
  }

  // Writes bytes to a file of the temporary folder and returns its path.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Writes and loads a map file; the load must succeed.
  void loadMap(const QByteArray& bytes, const QString& name = "test.map") {
    ASSERT_TRUE(map->LoadFromFile(writeFile(name, bytes))) << prompts.messages().join("\n").toStdString();
  }

  // The pixel at (px, py) of a block drawn into a picture of its own.
  static QRgb blockPixel(TMapData& m, int blockX, int blockY, int px, int py) {
    QGraphicsPixmapItem target;
    m.RenderBlock(&target, blockX, blockY);
    return target.pixmap().toImage().pixel(px, py);
  }

  // The pixel in the middle of file tile (x, y) as its block draws it.
  QRgb tilePixel(int x, int y) {
    const int bx = (x - 1) / 32, by = (y - 1) / 32;
    return blockPixel(*map, bx, by, (x - 1 - 32 * bx) * 40 + 20, (y - 1 - 32 * by) * 40 + 20);
  }

  prompts::ScriptedPrompts prompts;
  QTemporaryDir dir;
  QGraphicsScene scene;
  QGraphicsView view{&scene};
  QLabel miniMap;
  PictureLists pictures;
  QPixmap cursor{5, 5};
  std::unique_ptr<TMapData> map;
};
