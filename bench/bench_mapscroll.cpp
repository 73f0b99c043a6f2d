// Scrolling the map in the program's own window with a generated mission
// open on a 220 by 220 map: each step moves the view by one tile, the
// window's scroll handling brings the terrain blocks and the minimap frame
// up to date, and the visible part is drawn as the screen would. Its floor,
// measured in turns in the same run, is a bare Qt scene holding the same
// pictures where they stand, scrolled and drawn the same way. A step must
// stay well under a frame of the 20 ms edge-scroll timer, whatever the size
// of the mission.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "benchmain.h"
#include "benchwindow.h"
#include "platform/scriptedprompts.h"

namespace {

using benchwindow::Setting;
using benchwindow::Windows;

// One step of a view to content position (x, y), drawn into screen.
void ScrollTo(QGraphicsView& view, int x, int y, QImage& screen) {
  view.horizontalScrollBar()->setValue(x);
  view.verticalScrollBar()->setValue(y);
  QPainter painter(&screen);
  view.render(&painter, QRectF(), view.viewport()->rect());
}

// Back and forth across the map one tile a step, a few rows further down
// each pass.
class Path {
 public:
  explicit Path(int last) : last_(last) {}
  void Next() {
    x += dx_;
    if (x < 0 || x > last_) {
      dx_ = -dx_;
      x += 2 * dx_;
      y = (y + 6 * TMapData::TileSize) % (TMapData::MaxMapSize * TMapData::TileSize / 2);
    }
  }
  int x = 0;
  int y = 0;

 private:
  int last_;
  int dx_ = TMapData::TileSize;
};

void BM_ScrollAcrossTheMap(benchmark::State& state) {
  const int commands = int(state.range(0));
  Setting setting(commands);
  prompts::ScriptedPrompts prompts;
  Windows windows;
  windows.window->resize(1280, 900);
  windows.Start();
  QGraphicsView& view = *windows.window->sbMap;
  if (MapData == nullptr || MapData->SizeX != 220) state.SkipWithError("the map was not loaded");

  // The floor: the same pictures in a bare scene, in a view of the same size.
  const auto shown = benchwindow::Snapshot::Of(*windows.window->TreeView, view);
  QTreeWidget bareTree;
  QGraphicsScene bareScene;
  shown.InsertInto(bareTree, bareScene);
  QGraphicsView bare(&bareScene);
  bare.setAlignment(view.alignment());
  bare.setSceneRect(shown.sceneRect);
  bare.resize(view.size());

  QImage screen(view.viewport()->size(), QImage::Format_RGB32);
  QImage bareScreen(bare.viewport()->size(), QImage::Format_RGB32);
  // The first drawings build the scenes' indexes; they are no scroll step.
  ScrollTo(view, 0, 0, screen);
  ScrollTo(bare, 0, 0, bareScreen);

  Path path((TMapData::MaxMapSize - 1) * TMapData::TileSize - view.viewport()->width());
  std::vector<double> program;
  std::vector<double> floor;
  for (auto _ : state) {
    const double ms = benchwindow::MillisecondsOf([&] { ScrollTo(view, path.x, path.y, screen); });
    program.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    floor.push_back(benchwindow::MillisecondsOf([&] { ScrollTo(bare, path.x, path.y, bareScreen); }));
    path.Next();
  }
  benchwindow::ReportAgainstFloor(state, program, floor);
  state.counters["scene_items"] = double(shown.pictures.size());
}

BENCHMARK(BM_ScrollAcrossTheMap)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
