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
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "benchmain.h"
#include "benchwindow.h"
#include "platform/eventhook.h"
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

// The program's window with the mission open and, beside it, the bare
// scene of the same pictures in a view of the same size.
struct Scroller {
  explicit Scroller(int commands) : setting(commands) {
    windows.window->resize(1280, 900);
    windows.Start();
    shown = benchwindow::Snapshot::Of(*windows.window->TreeView, view());
    shown.InsertInto(bareTree, bareScene);
    bare.setAlignment(view().alignment());
    bare.setSceneRect(shown.sceneRect);
    bare.resize(view().size());
  }
  QGraphicsView& view() { return *windows.window->sbMap; }
  bool mapLoaded() const { return MapData != nullptr && MapData->SizeX == 220; }

  // Takes a step along the path in the window's view and then in the bare
  // one for every iteration, and reports both; returns the steps taken.
  int Steps(benchmark::State& state, const std::function<void(QGraphicsView&, int, int)>& step) {
    Path path((TMapData::MaxMapSize - 1) * TMapData::TileSize - view().viewport()->width());
    std::vector<double> program;
    std::vector<double> floor;
    for (auto _ : state) {
      const double ms = benchwindow::MillisecondsOf([&] { step(view(), path.x, path.y); });
      program.push_back(ms);
      state.SetIterationTime(ms / 1000.0);
      floor.push_back(benchwindow::MillisecondsOf([&] { step(bare, path.x, path.y); }));
      path.Next();
    }
    benchwindow::ReportAgainstFloor(state, program, floor);
    state.counters["scene_items"] = double(shown.pictures.size());
    return int(program.size());
  }

  Setting setting;
  prompts::ScriptedPrompts prompts;
  Windows windows;
  benchwindow::Snapshot shown;
  QTreeWidget bareTree;
  QGraphicsScene bareScene;
  QGraphicsView bare{&bareScene};
};

void BM_ScrollAcrossTheMap(benchmark::State& state) {
  Scroller s(int(state.range(0)));
  if (!s.mapLoaded()) state.SkipWithError("the map was not loaded");
  QGraphicsView& view = s.view();

  QImage screen(view.viewport()->size(), QImage::Format_RGB32);
  QImage bareScreen(s.bare.viewport()->size(), QImage::Format_RGB32);
  // The first drawings build the scenes' indexes; they are no scroll step.
  ScrollTo(view, 0, 0, screen);
  ScrollTo(s.bare, 0, 0, bareScreen);

  s.Steps(state, [&](QGraphicsView& v, int x, int y) { ScrollTo(v, x, y, &v == &view ? screen : bareScreen); });
}

// One step as the shown window takes it: the view scrolls what it already
// shows and repaints only what the scroll uncovered, through the window's
// own repaint at the next pass of the event loop.
void ScrollShownTo(QGraphicsView& view, int x, int y) {
  view.horizontalScrollBar()->setValue(x);
  view.verticalScrollBar()->setValue(y);
  QCoreApplication::sendPostedEvents();
}

// The same path with both windows shown; `painted_px` is the part of the
// view repainted per step, in pixels (the whole view is `view_px`).
void BM_ScrollOnScreen(benchmark::State& state) {
  Scroller s(int(state.range(0)));
  if (!s.mapLoaded()) state.SkipWithError("the map was not loaded");
  QGraphicsView& view = s.view();
  s.windows.window->show();
  s.bare.show();
  QCoreApplication::processEvents();
  ScrollShownTo(view, 0, 0);
  ScrollShownTo(s.bare, 0, 0);

  double painted = 0;
  EventHook counter(nullptr, [&painted](QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) painted += double(r.width()) * r.height();
    }
    return false;
  });
  view.viewport()->installEventFilter(&counter);

  const int steps = s.Steps(state, ScrollShownTo);
  view.viewport()->removeEventFilter(&counter);
  state.counters["painted_px"] = steps > 0 ? painted / double(steps) : 0;
  state.counters["view_px"] = double(view.viewport()->width()) * view.viewport()->height();
}

void MissionSizes(benchmark::internal::Benchmark* b) {
  b->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
}

BENCHMARK(BM_ScrollAcrossTheMap)->Apply(MissionSizes);
BENCHMARK(BM_ScrollOnScreen)->Apply(MissionSizes);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
