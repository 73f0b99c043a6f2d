// Reading generated single-player missions of growing size from text into
// the mission tree. The time per command must stay flat as the mission
// grows: no command may cost a walk over the tree read so far.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QApplication>
#include <memory>

#include "../tests/support/englishvocabulary.h"
#include "../tests/support/fakemissionhost.h"
#include "../tests/support/missiongen.h"
#include "platform/scriptedprompts.h"

namespace {

void BM_ReadSinglePlayerMission(benchmark::State& state) {
  const int commands = int(state.range(0));
  const QByteArray script = GenerateSinglePlayerMission(commands, 8);
  EnglishVocabulary vocabulary;
  prompts::ScriptedPrompts prompts;  // a message box must never wait for a click here
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<FakeMissionHost>();
    MissionData->Busy = true;
    state.ResumeTiming();

    MissionData->LoadMission(QString(), script, false);

    state.PauseTiming();
    if (!prompts.messages().isEmpty()) state.SkipWithError("the load showed a message");
    host.reset();
    state.ResumeTiming();
  }
  state.counters["per_command"] = benchmark::Counter(
      double(commands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReadSinglePlayerMission)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
