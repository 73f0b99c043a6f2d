// Deleting a team from the mission tree of growing generated missions: the
// team's share of the mission grows with it, and the time per deleted node
// must stay flat (the deletion is linear in what it deletes).

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QTreeWidget>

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

void BM_DeleteTeam(benchmark::State& state) {
  const int commands = int(state.range(0));
  THoVDialogTextObject words;
  words.LoadTexts();
  THoVDialogTextObject* previousWords = DialogText;
  DialogText = &words;
  prompts::ScriptedPrompts prompts;
  FakeMissionHost host;
  const QByteArray script = GenerateSinglePlayerMission(commands, 8);
  double deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MissionData->UnloadMission(true);
    MissionData->Busy = true;
    MissionData->LoadMission(QString(), script, false);
    MissionData->Busy = false;
    QTreeWidgetItem* team = TMissionData::FindNode(host.TreeView(), TeamCaptionPrefix(2));
    if (!team) {
      state.SkipWithError("no team 2");
      break;
    }
    deleted += NodesBelow(team);
    host.TreeView()->setCurrentItem(team);
    prompts.answer(prompts::Yes);
    state.ResumeTiming();
    if (!treeedit::TVDeleteTeamNode(host.TreeView())) state.SkipWithError("the team was kept");
  }
  state.counters["nodes_deleted"] = deleted / double(state.iterations());
  state.counters["us_per_node"] = benchmark::Counter(
      deleted / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The rest of the mission goes at once, not with a redraw per object.
  MissionData->Busy = true;
  DialogText = previousWords;
}

BENCHMARK(BM_DeleteTeam)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
