// The map reader, TMapData::LoadFromFile, on any bytes. As in the program,
// one map with its view reads file after file, and the map it reads into
// already holds an earlier map, so that stale tiles beyond a smaller new map
// are drawn around too.
//
// Promises: a refused file is reported (one error naming the file) and
// leaves the earlier map as it was, tile for tile; an accepted one reports
// nothing, has a size of 1 to 220 tiles each way and holds exactly the
// file's bytes (26 past its end); drawing either never reads outside a
// table. The earlier map, which every refused file leaves the same, is
// drawn once at the start; each accepted map is drawn as it was read.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>

#include "fuzzsupport.h"
#include "mission/umap.h"
#include "picturelists.h"

namespace {

constexpr int kEarlierWidth = 60;
constexpr int kEarlierHeight = 45;
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

using TileGrid = decltype(TMapData::Tiles);

struct Host {
  QTemporaryDir dir;
  TileGrid earlierTiles{};
  QString path;
  QGraphicsScene scene;
  QGraphicsView view{&scene};
  QLabel miniMap;
  QPixmap cursor{TMapData::TileSize, TMapData::TileSize};
  std::unique_ptr<TMapData> map;
};
Host* host = nullptr;

// What a 220 by 220 map and then a 60 by 45 one leave behind: every value a
// file can give, rotations 16 and above included.
void makeEarlierTiles(TileGrid& tiles) {
  for (int x = 1; x <= TMapData::MaxMapSize; ++x) {
    for (int y = 1; y <= TMapData::MaxMapSize; ++y) {
      TMapTile& t = tiles[x][y];
      t.Terrain = (7 * x + y) % 256;
      t.Rotation = (x + 3 * y) % 4 == 0 ? 16 + (x * y) % 240 : (x + y) % 4;
      t.MapObject = (x * y) % 256;
    }
  }
}

void fillWithEarlierMap(TMapData& map) {
  map.Tiles = host->earlierTiles;
  map.SizeX = kEarlierWidth;
  map.SizeY = kEarlierHeight;
  map.FileName = QStringLiteral("earlier.map");
}

int byteAt(const uint8_t* data, size_t size, size_t offset) {
  return offset < size ? data[offset] : TMapData::PastEndByte;
}

bool sameTiles(const TileGrid& a, const TileGrid& b) {
  static_assert(sizeof(TMapTile) == 3 * sizeof(int32_t), "tiles compare byte for byte");
  return std::memcmp(a.data(), b.data(), sizeof(TileGrid)) == 0;
}

void expectTilesAsInFile(const TMapData& map, const uint8_t* data, size_t size) {
  size_t offset = TMapData::HeaderBytes;
  for (int y = 1; y <= map.SizeY; ++y) {
    for (int x = 1; x <= map.SizeX; ++x) {
      const TMapTile& t = map.Tiles[x][y];
      FUZZ_EXPECT(t.Terrain == byteAt(data, size, offset));
      const int rotation = byteAt(data, size, offset + 3);
      FUZZ_EXPECT(t.Rotation == (rotation >= 4 && rotation <= 15 ? rotation % 4 : rotation));
      FUZZ_EXPECT(t.MapObject == byteAt(data, size, offset + 5));
      offset += TMapData::TileRecordBytes;
    }
  }
}

void draw(TMapData& map) {
  map.DrawMiniMap();
  map.CreateMapObjectImages();
  map.SizeMiniMapFrame(kViewWidth / TMapData::TileSize, kViewHeight / TMapData::TileSize);
  // The view scrolled to the map's far corner, then back.
  const int farX = std::max(0, map.SizeX * TMapData::TileSize - kViewWidth);
  const int farY = std::max(0, map.SizeY * TMapData::TileSize - kViewHeight);
  map.UpdateVisibleImages(farX, farY, kViewWidth, kViewHeight, false);
  map.MoveMiniMapFrame(farX / TMapData::TileSize, farY / TMapData::TileSize);
  map.SetCursorTile(map.SizeX - 2, map.SizeY - 2);
  map.UpdateVisibleImages(0, 0, kViewWidth, kViewHeight, false);
  // What the program's event loop does once the map is shown: the scene
  // polishes and indexes the new pictures.
  QCoreApplication::processEvents();
}

// Reads one map file over the earlier map and draws what it gives; a
// refused file is drawn only when drawRefused is set.
void readAndDraw(const uint8_t* data, size_t size, bool drawRefused) {
  {
    QFile file(host->path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(fuzzsupport::bytes(data, size));
  }
  prompts::ScriptedPrompts& prompts = fuzzsupport::prompts();
  prompts.clear();

  // The view pictures of the last input stay, as in the program, blank
  // after the load, with their canvases for this map's blocks.
  TMapData& map = *host->map;
  fillWithEarlierMap(map);

  const bool loaded = map.LoadFromFile(host->path);
  const QStringList shown = prompts.messages();
  if (loaded) {
    FUZZ_EXPECT(shown.isEmpty());
    FUZZ_EXPECT(map.SizeX >= 1 && map.SizeX <= TMapData::MaxMapSize);
    FUZZ_EXPECT(map.SizeY >= 1 && map.SizeY <= TMapData::MaxMapSize);
    FUZZ_EXPECT(map.SizeX == byteAt(data, size, 0) && map.SizeY == byteAt(data, size, 4));
    FUZZ_EXPECT(map.FileName == host->path);
    expectTilesAsInFile(map, data, size);
  } else {
    FUZZ_EXPECT(shown.size() == 1);
    FUZZ_EXPECT(prompts.records().first().message.icon == prompts::Icon::Error);
    FUZZ_EXPECT(shown.first().contains(host->path));
    FUZZ_EXPECT(map.SizeX == kEarlierWidth && map.SizeY == kEarlierHeight);
    FUZZ_EXPECT(map.FileName == QStringLiteral("earlier.map"));
    FUZZ_EXPECT(sameTiles(map.Tiles, host->earlierTiles));
  }

  prompts.clear();
  if (loaded || drawRefused) draw(map);
  FUZZ_EXPECT(prompts.messages().isEmpty());
  // Nothing of this input stays for the next but what the map keeps from
  // every map it reads; its map objects go, as before every map the program
  // reads. libFuzzer takes an input that leaves more allocations than it
  // found for a possible leak and runs it again with a whole-heap leak
  // check, which costs more than the input. The file goes too, so that the
  // next input writes a new one instead of truncating this one, which makes
  // the file system flush it.
  map.FreeMapObjectImages();
  host->miniMap.clear();
  QFile::remove(host->path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::start();
  host = new Host;
  host->path = QDir(host->dir.path()).filePath(QStringLiteral("fuzz.map"));
  host->cursor.fill(Qt::magenta);
  host->view.resize(kViewWidth, kViewHeight);
  host->miniMap.resize(TMapData::MiniMapSize, TMapData::MiniMapSize);
  makeEarlierTiles(host->earlierTiles);
  host->map = std::make_unique<TMapData>(host->view, host->miniMap, PictureLists::instance(), host->cursor);
  host->map->CreateViewImages();
  // A width of 0 is refused: the earlier map, drawn as every refused file
  // leaves it.
  const uint8_t refused[TMapData::HeaderBytes] = {};
  readAndDraw(refused, sizeof refused, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  readAndDraw(data, size, false);
  return 0;
}
