// Opening a generated mission the way the command line does, from start-up
// until the window is ready, and saving it again, for growing missions on a
// map of the largest size. The time per command must stay flat as the
// mission grows.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/appenvironment.h"
#include "app/uEditMapFile.h"
#include "app/uinit.h"
#include "app/umain.h"
#include "app/usethovdir.h"
#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "platform/scriptedprompts.h"
#include "support/mapfiles.h"
#include "support/missiongen.h"

namespace {

// A program folder with its settings, a game folder with the mission's map
// (220 by 220 tiles) and the mission file, encoded.
class Setting {
 public:
  explicit Setting(int commands) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("game/data/mission/sMaps"));
    program = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
    const QString game = root.filePath(QStringLiteral("game"));
    testmaps::writeMapFile(game + QStringLiteral("/data/mission/sMaps/generated.map"), 220, 220);
    write(program + QStringLiteral("hovedit.ini"),
          "[Main]\r\nHoVDir=" + game.toLocal8Bit() + "\r\nLanguage=en\r\n");
    mission = program + QStringLiteral("generated.dat");
    QByteArray script = GenerateSinglePlayerMission(commands, 8);
    for (char& c : script) c = char(c ^ char(0xA7));
    write(mission, script);

    AppEnvironment env;
    env.programFile = program + QStringLiteral("hovedit");
    env.programFolder = program;
    env.configFolder = root.filePath(QStringLiteral("config"));
    env.arguments = {mission};
    env.sleep = [](int) {};
    env.startDetached = [](const QString&, const QStringList&) { return true; };
    env.openUrl = [](const QUrl&) { return true; };
    env.terminate = [](int) {};
    appEnvironment() = env;
  }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }

  QString program;
  QString mission;

 private:
  QTemporaryDir dir_;
};

// The windows the program makes at start, as the program makes them.
class Windows {
 public:
  Windows() {
    DialogText = nullptr;
    MissionData = nullptr;
    MapData = nullptr;
    window = std::make_unique<TfrmHoVEd>();
    dialog = std::make_unique<TfrmGetHoVDir>();
    mapDialog = std::make_unique<TfrmEditMap>();
    splash = std::make_unique<TfrmInit>();
    frmHoVEd = window.get();
    frmGetHoVDir = dialog.get();
    frmEditMap = mapDialog.get();
    frmInit = splash.get();
  }
  ~Windows() {
    splash.reset();
    mapDialog.reset();
    dialog.reset();
    window.reset();
    frmInit = nullptr;
    frmEditMap = nullptr;
    frmGetHoVDir = nullptr;
    frmHoVEd = nullptr;
    delete DialogText;
    DialogText = nullptr;
  }
  // Start-up with the mission on the command line, until the window is
  // ready; the first-run timer's work is run at once.
  void Start() {
    window->Display_Form(false, true);
    window->tmrFirstRunTimer();
  }

  std::unique_ptr<TfrmHoVEd> window;
  std::unique_ptr<TfrmGetHoVDir> dialog;
  std::unique_ptr<TfrmEditMap> mapDialog;
  std::unique_ptr<TfrmInit> splash;
};

void PerCommand(benchmark::State& state, int commands) {
  state.counters["per_command"] = benchmark::Counter(
      double(commands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OpenFromCommandLine(benchmark::State& state) {
  const int commands = int(state.range(0));
  Setting setting(commands);
  prompts::ScriptedPrompts prompts;  // a message box must never wait here
  for (auto _ : state) {
    state.PauseTiming();
    auto windows = std::make_unique<Windows>();
    state.ResumeTiming();

    windows->Start();

    state.PauseTiming();
    if (!prompts.messages().isEmpty()) state.SkipWithError("the open showed a message");
    if (windows->window->CurrentlyEditName != QLatin1String("generated.dat")) state.SkipWithError("not opened");
    if (MapData == nullptr || MapData->SizeX != 220) state.counters["map_loaded"] = 0;
    windows.reset();
    state.ResumeTiming();
  }
  PerCommand(state, commands);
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

BENCHMARK(BM_OpenFromCommandLine)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveOpenedMission)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
