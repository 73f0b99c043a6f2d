// Opening a generated mission the way the command line does, from start-up
// until the window is ready, and saving it again, for growing missions on a
// map of the largest size. The time per command must stay flat as the
// mission grows. The open is measured against its floor, taken in turns in
// the same run: the same tree items and scene pictures put into a bare tree
// control and a bare scene.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchmain.h"
#include "benchwindow.h"
#include "platform/scriptedprompts.h"

namespace {

using benchwindow::Setting;
using benchwindow::Windows;

void PerCommand(benchmark::State& state, int commands) {
  state.counters["per_command"] = benchmark::Counter(
      double(commands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OpenFromCommandLine(benchmark::State& state) {
  const int commands = int(state.range(0));
  Setting setting(commands);
  prompts::ScriptedPrompts prompts;  // a message box must never wait here
  std::vector<double> program;
  std::vector<double> floor;
  for (auto _ : state) {
    auto windows = std::make_unique<Windows>();
    const double ms = benchwindow::MillisecondsOf([&] { windows->Start(); });
    program.push_back(ms);
    state.SetIterationTime(ms / 1000.0);

    if (!prompts.messages().isEmpty()) state.SkipWithError("the open showed a message");
    if (windows->window->CurrentlyEditName != QLatin1String("generated.dat")) state.SkipWithError("not opened");
    if (MapData == nullptr || MapData->SizeX != 220) state.SkipWithError("the map was not loaded");

    const auto shown = benchwindow::Snapshot::Of(*windows->window->TreeView, *windows->window->sbMap);
    state.counters["tree_items"] = double(shown.nodes.size());
    state.counters["scene_items"] = double(shown.pictures.size());
    windows.reset();
    {
      QTreeWidget tree;
      QGraphicsScene scene;
      floor.push_back(benchwindow::MillisecondsOf([&] { shown.InsertInto(tree, scene); }));
      // The scene polishes new pictures on the event loop's next turn, which
      // never came here: each picture freed while still waiting for it is
      // searched for in that list, seconds at 40,000 commands, outside the
      // measured time but in every round.
      QCoreApplication::sendPostedEvents(&scene);
    }
  }
  benchwindow::ReportAgainstFloor(state, program, floor);
  state.counters["us_per_command"] = benchwindow::SpreadOf(program).median * 1000.0 / commands;
}

void BM_SaveOpenedMission(benchmark::State& state) {
  const int commands = int(state.range(0));
  Setting setting(commands);
  prompts::ScriptedPrompts prompts;
  Windows windows;
  windows.Start();
  for (auto _ : state) {
    windows.window->SetFileHasSaved(false);
    windows.window->btnSaveClick();
    if (!windows.window->FileHasSaved) state.SkipWithError("the file was not written");
  }
  if (!prompts.messages().isEmpty()) state.SkipWithError("the save showed a message");
  PerCommand(state, commands);
}

BENCHMARK(BM_OpenFromCommandLine)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(5.0);
BENCHMARK(BM_SaveOpenedMission)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
