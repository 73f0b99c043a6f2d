// Start-up and memory against bare Qt, each side in a process of its own,
// taken in turns in the same run:
// - start to the main window ("--NoSplash"): from starting the process until
//   the window is shown and painted, against a bare QMainWindow of the same
//   size started the same way; the processor time each side used until
//   then, which the machine's other work hardly changes; and the memory
//   once start-up is done, before any mission, against that bare window's;
// - the peak memory with a generated 40,000-command mission open and its
//   map painted, against a bare tree control and scene holding the same
//   items and pictures, painted the same way.
//
// The benchmark runs this program again as the child of each measurement
// ("--child=<what> <folder> [<items file>]"); a child prints what it
// measured on its standard output.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QProcess>
#include <QTextStream>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/uapplication.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/scriptedprompts.h"

namespace {

using benchwindow::Setting;
using benchwindow::Snapshot;

// Kilobytes of this process from /proc: "VmRSS" now, "VmHWM" at its peak.
long StatusKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

void Say(const char* what, long value) {
  std::printf("%s %ld\n", what, value);
  std::fflush(stdout);
}

// Microseconds of processor time this process has used since it started,
// its start-up in the system and the dynamic linker included: unlike the
// time until ready, it hardly grows with the machine's other work.
long ProcessorMicroseconds() {
  timespec used{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return -1;
  return long(used.tv_sec) * 1000000L + long(used.tv_nsec / 1000);
}

// The pictures of the lists by their cache keys, as (list, index): what
// the program shows is told to the floor's process this way.
QHash<qint64, QPair<int, int>> ListPictures(const PictureLists& l) {
  const PictureList* lists[] = {&l.ilMapObjects, &l.ilTrees, &l.ilTiles[0], &l.ilTiles[1],
                                     &l.ilTiles[2], &l.ilTiles[3]};
  QHash<qint64, QPair<int, int>> keys;
  for (int n = 0; n < 6; ++n) {
    for (int i = 0; i < lists[n]->size(); ++i) keys.insert(lists[n]->at(i).cacheKey(), {n, i});
  }
  return keys;
}

QPixmap ListPicture(const PictureLists& l, int list, int index, QSize size) {
  const PictureList* lists[] = {&l.ilMapObjects, &l.ilTrees, &l.ilTiles[0], &l.ilTiles[1],
                                     &l.ilTiles[2], &l.ilTiles[3]};
  if (list >= 0 && list < 6 && index >= 0 && index < lists[list]->size()) return lists[list]->at(index);
  // A picture of no list (a terrain block): one of the same size.
  QPixmap canvas(size.isEmpty() ? QSize(1, 1) : size);
  canvas.fill(Qt::black);
  return canvas;
}

void WriteItems(const Snapshot& shown, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QTextStream out(&file);
  const auto keys = ListPictures(PictureLists::instance());
  for (const Snapshot::Node& n : shown.nodes) out << "N " << n.parent << ' ' << n.picture << ' ' << n.caption << '\n';
  for (const Snapshot::Picture& p : shown.pictures) {
    const QPair<int, int> id = keys.value(p.pixmap.cacheKey(), {-1, -1});
    out << "P " << id.first << ' ' << id.second << ' ' << p.pixmap.width() << ' ' << p.pixmap.height() << ' '
        << p.pos.x() << ' ' << p.pos.y() << ' ' << p.z << ' ' << int(p.visible) << '\n';
  }
}

Snapshot ReadItems(const QString& path) {
  Snapshot s;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return s;
  const PictureLists& lists = PictureLists::instance();
  QHash<int, QIcon> icons;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const QStringList f = line.split(QLatin1Char(' '));
    if (f.value(0) == QLatin1String("N") && f.size() >= 3) {
      const int picture = f[2].toInt();
      if (picture >= 0 && picture < lists.imTreeView.size() && !icons.contains(picture)) {
        icons.insert(picture, QIcon(lists.imTreeView[picture]));
      }
      s.nodes.push_back({f[1].toInt(), line.section(QLatin1Char(' '), 3), icons.value(picture), picture});
    } else if (f.value(0) == QLatin1String("P") && f.size() >= 9) {
      const QPixmap pixmap = ListPicture(lists, f[1].toInt(), f[2].toInt(), QSize(f[3].toInt(), f[4].toInt()));
      s.pictures.push_back({pixmap, QPointF(f[5].toDouble(), f[6].toDouble()), f[7].toDouble(), f[8] == "1"});
    }
  }
  s.sceneRect = QRectF(0, 0, 219 * TMapData::TileSize, 219 * TMapData::TileSize);
  return s;
}

// The program as main() starts it, in the folder the parent made.
int ProgramChild(int argc, char** argv, const QString& folder, const QStringList& arguments,
                 const QString& itemsFile) {
  THoVApplication app(argc, argv);
  QApplication::setApplicationName(rsapptitle);
  appEnvironment() = Setting::EnvironmentIn(folder, arguments);
  prompts::ScriptedPrompts prompts;  // nothing may wait for an answer
  benchwindow::Windows windows;
  windows.window->resize(1280, 900);
  windows.window->Display_Form(false, false);
  QCoreApplication::processEvents();
  Say("ready", ProcessorMicroseconds());

  // The first-run timer's work: start-up done, and the mission opened when
  // there is one on the command line.
  windows.window->tmrFirstRunTimer();
  QCoreApplication::processEvents();
  if (!itemsFile.isEmpty()) windows.window->sbMap->viewport()->grab();
  Say("rss", StatusKilobytes("VmRSS"));
  Say("peak", StatusKilobytes("VmHWM"));
  // Telling the floor what is shown draws every picture of the lists, which
  // the program itself never needs: that comes after its memory is taken.
  if (!itemsFile.isEmpty()) WriteItems(Snapshot::Of(*windows.window->TreeView, *windows.window->sbMap), itemsFile);
  return 0;
}

// A bare Qt window of the same size, started the same way; with an items
// file, holding a tree control and a scene with the program's items.
int BareChild(int argc, char** argv, const QString& itemsFile) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(1280, 900);
  window.show();
  QCoreApplication::processEvents();
  Say("ready", ProcessorMicroseconds());
  if (!itemsFile.isEmpty()) {
    const Snapshot shown = ReadItems(itemsFile);
    auto* tree = new QTreeWidget;
    auto* scene = new QGraphicsScene(&window);
    shown.InsertInto(*tree, *scene);
    auto* view = new QGraphicsView(scene);
    view->setSceneRect(shown.sceneRect);
    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->addWidget(tree);
    row->addWidget(view, 1);
    window.setCentralWidget(central);
    QCoreApplication::processEvents();
    view->viewport()->grab();
  }
  Say("rss", StatusKilobytes("VmRSS"));
  Say("peak", StatusKilobytes("VmHWM"));
  return 0;
}

struct ChildRun {
  double readyMs = 0;
  double processorMs = 0;  // until ready
  double rssMb = 0;
  double peakMb = 0;
  bool ok = false;
};

// Runs this program as a child and reads what it says.
ChildRun RunChild(const QStringList& arguments) {
  ChildRun run;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), arguments);
  while (child.state() != QProcess::NotRunning || child.canReadLine()) {
    if (!child.canReadLine() && !child.waitForReadyRead(60000) && child.state() == QProcess::NotRunning &&
        !child.canReadLine()) {
      break;
    }
    while (child.canReadLine()) {
      const QList<QByteArray> f = child.readLine().trimmed().split(' ');
      if (f.value(0) == "ready") {
        run.readyMs = double(clock.nsecsElapsed()) / 1e6;
        run.processorMs = f.value(1).toDouble() / 1000.0;
      }
      if (f.value(0) == "rss") run.rssMb = f.value(1).toDouble() / 1024.0;
      if (f.value(0) == "peak") {
        run.peakMb = f.value(1).toDouble() / 1024.0;
        run.ok = true;
      }
    }
  }
  child.waitForFinished(60000);
  return run;
}

void BM_StartToMainWindow(benchmark::State& state) {
  Setting setting(0);
  std::vector<double> program, floor, programRss, floorRss, programCpu, floorCpu;
  for (auto _ : state) {
    const ChildRun p = RunChild({QStringLiteral("--child=program"), setting.folder()});
    const ChildRun b = RunChild({QStringLiteral("--child=bare"), setting.folder()});
    if (!p.ok || !b.ok) state.SkipWithError("a child did not report");
    program.push_back(p.readyMs);
    floor.push_back(b.readyMs);
    programCpu.push_back(p.processorMs);
    floorCpu.push_back(b.processorMs);
    programRss.push_back(p.rssMb);
    floorRss.push_back(b.rssMb);
    state.SetIterationTime(p.readyMs / 1000.0);
  }
  benchwindow::ReportAgainstFloor(state, program, floor);
  // <name>_<unit> with its quartiles <name>_q1 and <name>_q3, and
  // floor_<name>_<unit>; returns both medians.
  auto report = [&state](const std::string& name, const std::string& unit,
                         const std::vector<double>& mine, const std::vector<double>& bare) {
    const auto spread = benchwindow::SpreadOf(mine);
    const auto floorSpread = benchwindow::SpreadOf(bare);
    state.counters[name + "_" + unit] = spread.median;
    state.counters[name + "_q1"] = spread.low;
    state.counters[name + "_q3"] = spread.high;
    state.counters["floor_" + name + "_" + unit] = floorSpread.median;
    return std::pair(spread.median, floorSpread.median);
  };
  const auto [cpu, bareCpu] = report("cpu", "ms", programCpu, floorCpu);
  state.counters["cpu_ratio"] = bareCpu > 0 ? cpu / bareCpu : 0;
  report("rss", "MB", programRss, floorRss);
}

void BM_PeakMemoryWithMissionPainted(benchmark::State& state) {
  const int commands = int(state.range(0));
  Setting setting(commands);
  const QString items = setting.folder() + QStringLiteral("/items.txt");
  std::vector<double> program, floor;
  for (auto _ : state) {
    const ChildRun p = RunChild({QStringLiteral("--child=program"), setting.folder(), items, setting.mission});
    const ChildRun b = RunChild({QStringLiteral("--child=bare"), setting.folder(), items});
    if (!p.ok || !b.ok) state.SkipWithError("a child did not report");
    program.push_back(p.peakMb);
    floor.push_back(b.peakMb);
    state.SetIterationTime(p.readyMs / 1000.0);
  }
  const auto peak = benchwindow::SpreadOf(program);
  const auto bare = benchwindow::SpreadOf(floor);
  state.counters["peak_MB"] = peak.median;
  state.counters["peak_q1"] = peak.low;
  state.counters["peak_q3"] = peak.high;
  state.counters["floor_peak_MB"] = bare.median;
  state.counters["floor_q1"] = bare.low;
  state.counters["floor_q3"] = bare.high;
  state.counters["ratio"] = bare.median > 0 ? peak.median / bare.median : 0;
}

BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(31);
BENCHMARK(BM_PeakMemoryWithMissionPainted)->Arg(40000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (first.startsWith(QLatin1String("--child=")) && argc > 2) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString items = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // Only the child's own arguments reach the toolkit.
    int childArgc = 1;
    if (first == QLatin1String("--child=bare")) return BareChild(childArgc, argv, items);
    // Without a mission the program starts as "--NoSplash" does.
    const QStringList arguments = {argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("--NoSplash")};
    return ProgramChild(childArgc, argv, folder, arguments, items);
  }
  return RunQtBenchmarks(argc, argv);
}
