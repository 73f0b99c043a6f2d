// Scrolling the map view across a 220 by 220 map with 5,000 mission objects
// on it: each step moves the view by one tile, brings the terrain blocks and
// the minimap frame up to date as the window's scroll handling does, and
// draws the visible part as the screen would. A step must stay well under a
// frame of the 20 ms edge-scroll timer.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "../tests/support/englishvocabulary.h"
#include "../tests/support/fakemissionhost.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/scriptedprompts.h"

namespace {

constexpr int kMapSize = TMapData::MaxMapSize;
constexpr int kObjects = 5000;

// A map file: the size in the header, then one 23-byte record per tile with
// terrain in stripes, all four rotations and a tree on every ninth tile.
void WriteMap(const QString& path) {
  QByteArray bytes(TMapData::HeaderBytes, '\0');
  bytes[0] = char(kMapSize);
  bytes[4] = char(kMapSize);
  for (int y = 1; y <= kMapSize; ++y) {
    for (int x = 1; x <= kMapSize; ++x) {
      QByteArray record(TMapData::TileRecordBytes, '\0');
      record[0] = char((x + 3 * y) % 64);
      record[3] = char((x + y) % 4);
      record[5] = char((x * y) % 9 == 0 ? 1 : 255);
      bytes += record;
    }
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

struct ScrollScene {
  ScrollScene() {
    const PictureLists& pictures = PictureLists::instance();
    host.images = pictures.ilMapObjects;
    host.trees = pictures.ilTrees;
    view.resize(1000, 700);
    map = std::make_unique<TMapData>(view, miniMap, pictures, pictures.ilMapObjects.value(0));
    map->CreateViewImages();
    MapData = map.get();
    ConnectMapRefresh(*map);
    const QString path = dir.filePath("big.map");
    WriteMap(path);
    map->LoadFromFile(path);
    map->DrawMiniMap();
    map->SizeMiniMapFrame(view.viewport()->width() / 40, view.viewport()->height() / 40);

    // Eight teams sharing roads, buildings and units spread over the map.
    QTreeWidget* tree = host.TreeView();
    AddTopLevelNode(tree, rsgeneric, 122);
    QTreeWidgetItem* folders[8][3];
    for (int t = 0; t < 8; ++t) {
      QTreeWidgetItem* team = AddTopLevelNode(tree, rsteam + " " + QString::number(t + 1), 2);
      MissionData->AddTeamNodes(team, t, 7);
      folders[t][0] = TMissionData::FindNode(tree, rsbuildings, team);
      folders[t][1] = TMissionData::FindNode(tree, rsunits, team);
      folders[t][2] = TMissionData::FindNode(tree, rsroads, team);
    }
    MissionData->Busy = true;
    for (int i = 0; i < kObjects; ++i) {
      const THoVObjectType kind = i % 5 == 0 ? hvoBuilding : (i % 5 == 1 ? hvoUnit : hvoRoad);
      auto* obj = new TGenericMissionObject(kind);
      obj->X = 3 + (i * 7) % (kMapSize - 6);
      obj->Y = 3 + (i * 13 + i / 200) % (kMapSize - 6);
      obj->BuildingType = THoVBuildingTypes(i % THoVBuildingTypesCount);
      obj->UnitType = THoVUnitsTypes(i % THoVUnitsTypesCount);
      const int folder = kind == hvoBuilding ? 0 : kind == hvoUnit ? 1 : 2;
      AddChildNode(folders[i % 8][folder], "new", 35, obj);
    }
    MissionData->Busy = false;
    map->CreateMapObjectImages();  // ends with the mission's redraw
  }

  ~ScrollScene() {
    MissionData->Busy = true;
    host.tree->clear();
    MissionData->Busy = false;
    map.reset();
    MapData = nullptr;
  }

  // One step of the view to content position (x, y).
  void ScrollTo(int x, int y, QImage& screen) {
    view.horizontalScrollBar()->setValue(x);
    view.verticalScrollBar()->setValue(y);
    const int h = view.horizontalScrollBar()->value();
    const int v = view.verticalScrollBar()->value();
    map->UpdateVisibleImages(h, v, view.width(), view.height(), false);
    map->MoveMiniMapFrame(h / TMapData::TileSize, v / TMapData::TileSize);
    QPainter painter(&screen);
    view.render(&painter, QRectF(), view.viewport()->rect());
  }

  EnglishVocabulary vocabulary;
  prompts::ScriptedPrompts prompts;
  FakeMissionHost host;
  QGraphicsView view{host.scene.get()};
  QLabel miniMap;
  QTemporaryDir dir;
  std::unique_ptr<TMapData> map;
};

std::unique_ptr<ScrollScene> gScene;

void BM_ScrollAcrossTheMap(benchmark::State& state) {
  // The scene is made once for every run of the benchmark; its first
  // drawing, which builds the scene's index of 20,000 pictures, is not a
  // step of scrolling.
  if (!gScene) gScene = std::make_unique<ScrollScene>();
  ScrollScene& scene = *gScene;
  QImage screen(scene.view.viewport()->size(), QImage::Format_RGB32);
  scene.ScrollTo(0, 0, screen);
  const int last = (kMapSize - 1) * TMapData::TileSize - scene.view.viewport()->width();
  int x = 0;
  int y = 0;
  int dx = TMapData::TileSize;
  for (auto _ : state) {
    scene.ScrollTo(x, y, screen);
    x += dx;
    // Back and forth across the map, a few rows further down each pass.
    if (x < 0 || x > last) {
      dx = -dx;
      x += 2 * dx;
      y = (y + 6 * TMapData::TileSize) % (kMapSize * TMapData::TileSize / 2);
    }
  }
  state.counters["objects"] = kObjects;
}

BENCHMARK(BM_ScrollAcrossTheMap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
