// Deleting a team from the mission tree of growing generated missions, and
// unloading them: the team's share of the mission grows with it, and the
// time per deleted node (per unloaded command) must stay flat. Each size
// reports its median with quartiles and the ratio of its median to that of
// the smallest mission.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/umain_treeedit.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "platform/scriptedprompts.h"
#include "support/fakemissionhost.h"
#include "support/missiongen.h"

namespace {

int NodesBelow(const QTreeWidgetItem* node) {
  int n = 1;
  for (int i = 0; i < node->childCount(); ++i) n += NodesBelow(node->child(i));
  return n;
}

// The mission as the user meets it: loaded, drawn, and with the events that
// follow the drawing handled (the map's index built).
void LoadAndDraw(const QByteArray& script) {
  MissionData->UnloadMission(true);
  MissionData->Busy = true;
  MissionData->LoadMission(QString(), script, false);
  MissionData->Busy = false;
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
  QCoreApplication::processEvents();
}

// What the map's next paint would do first: the scene's queued work, and
// its index brought up to date, which a change may have left to it.
void IndexAsPaintingWould(FakeMissionHost& host) {
  QCoreApplication::processEvents();
  (void)host.MapScene()->items(QPointF());
}

double MicrosecondsOf(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return double(clock.nsecsElapsed()) / 1e3;
}

double Median(std::vector<double> samples, double q = 0.5) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[std::size_t(q * double(samples.size() - 1) + 0.5)];
}

// The per-unit time of each size: median, quartiles, and the ratio of the
// median to the one of the smallest size run under the same name.
void Report(benchmark::State& state, const std::string& name, const std::vector<double>& perUnit) {
  // Sizes run smallest first; the last run of the smallest sets the base.
  static std::map<std::string, std::pair<int64_t, double>> first;
  const double median = Median(perUnit);
  auto found = first.find(name);
  if (found == first.end() || found->second.first >= state.range(0)) {
    first[name] = {state.range(0), median};
  }
  const double base = first[name].second;
  state.counters[name] = median;
  state.counters[name + "_q1"] = Median(perUnit, 0.25);
  state.counters[name + "_q3"] = Median(perUnit, 0.75);
  state.counters["ratio"] = base > 0 ? median / base : 0;
}

struct Words {
  Words() : previous(DialogText) {
    words.LoadTexts();
    DialogText = &words;
  }
  ~Words() { DialogText = previous; }
  THoVDialogTextObject words;
  THoVDialogTextObject* previous;
};

void BM_DeleteTeam(benchmark::State& state) {
  const int commands = int(state.range(0));
  Words words;
  prompts::ScriptedPrompts prompts;
  FakeMissionHost host;
  const QByteArray script = GenerateSinglePlayerMission(commands, 8);
  std::vector<double> perNode;
  double deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadAndDraw(script);
    QTreeWidgetItem* team = TMissionData::FindNode(host.TreeView(), TeamCaptionPrefix(2));
    if (!team) {
      state.SkipWithError("no team 2");
      break;
    }
    const int nodes = NodesBelow(team);
    deleted += nodes;
    host.TreeView()->setCurrentItem(team);
    prompts.answer(prompts::Yes);
    state.ResumeTiming();
    bool gone = false;
    perNode.push_back(MicrosecondsOf([&] {
                        gone = treeedit::TVDeleteTeamNode(host.TreeView());
                        IndexAsPaintingWould(host);
                      }) / nodes);
    if (!gone) state.SkipWithError("the team was kept");
  }
  state.counters["nodes_deleted"] = deleted / double(state.iterations());
  Report(state, "us_per_node", perNode);
  // The rest of the mission goes at once, not with a redraw per object.
  MissionData->Busy = true;
}

// Unloading to open another mission; closing the program frees the mission
// the same way.
void BM_UnloadMission(benchmark::State& state) {
  const int commands = int(state.range(0));
  Words words;
  prompts::ScriptedPrompts prompts;
  FakeMissionHost host;
  const QByteArray script = GenerateSinglePlayerMission(commands, 8);
  std::vector<double> perCommand;
  for (auto _ : state) {
    state.PauseTiming();
    LoadAndDraw(script);
    state.ResumeTiming();
    perCommand.push_back(MicrosecondsOf([&] {
                           MissionData->UnloadMission(false);
                           IndexAsPaintingWould(host);
                         }) / commands);
  }
  Report(state, "us_per_command", perCommand);
  MissionData->Busy = true;
}

// As many deletions at every size: left to itself, the library stops after
// two or three at the largest, whose median and quartiles then say little.
constexpr int DeletionsMeasured = 15;

BENCHMARK(BM_DeleteTeam)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Iterations(DeletionsMeasured)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_UnloadMission)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
