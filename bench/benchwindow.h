#pragma once
// The program as it runs, for the benchmarks: a program folder with its
// settings, a game folder with a 220 by 220 map and a generated mission,
// and the windows the program makes at start, started with the mission on
// the command line. Also the measuring helpers every benchmark shares:
// samples of program and floor taken in turns, reported as medians with
// their spread and as the ratio of the medians.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/appenvironment.h"
#include "app/uEditMapFile.h"
#include "app/uinit.h"
#include "app/umain.h"
#include "app/usethovdir.h"
#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/CustomMapImage.h"
#include "mission/umissionobjects.h"
#include "support/mapfiles.h"
#include "support/missiongen.h"

namespace benchwindow {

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

    appEnvironment() = EnvironmentIn(root.path(), {mission});
  }

  // The program's surroundings in a folder made as above, with the given
  // command line; nothing is waited for and nothing else is started.
  static AppEnvironment EnvironmentIn(const QString& folder, const QStringList& arguments) {
    const QDir root(folder);
    AppEnvironment env;
    env.programFolder = root.filePath(QStringLiteral("program")) + QLatin1Char('/');
    env.programFile = env.programFolder + QStringLiteral("hovedit");
    env.configFolder = root.filePath(QStringLiteral("config"));
    env.arguments = arguments;
    env.sleep = [](int) {};
    env.startDetached = [](const QString&, const QStringList&) { return true; };
    env.openUrl = [](const QUrl&) { return true; };
    env.terminate = [](int) {};
    return env;
  }

  QString folder() const { return dir_.path(); }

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

// What the program shows once a mission is open, taken out of its window:
// the tree's captions and pictures and the scene's pictures where they
// stand. Put into a bare tree control and a bare scene it is the floor of
// the same work in plain Qt.
struct Snapshot {
  struct Node {
    int parent;  // index into nodes, -1 for a top-level node
    QString caption;
    QIcon icon;
    int picture;  // in the tree picture list, -1 for none
  };
  struct Picture {
    QPixmap pixmap;
    QPointF pos;
    qreal z;
    bool visible;
  };
  std::vector<Node> nodes;
  std::vector<Picture> pictures;
  QRectF sceneRect;

  static Snapshot Of(QTreeWidget& tree, QGraphicsView& view) {
    Snapshot s;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int parent) {
      for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const QVariant picture = child->data(0, NodePictureRole);
        s.nodes.push_back({parent, child->text(0), child->icon(0), picture.isValid() ? picture.toInt() : -1});
        walk(child, int(s.nodes.size()) - 1);
      }
    };
    walk(tree.invisibleRootItem(), -1);
    for (QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder)) {
      QPixmap pixmap;
      if (auto* p = qgraphicsitem_cast<QGraphicsPixmapItem*>(item)) {
        pixmap = p->pixmap();
      } else if (auto* m = dynamic_cast<TMapImage*>(item)) {
        pixmap = m->SourceImage() ? *m->SourceImage() : m->Picture();
      } else {
        continue;
      }
      s.pictures.push_back({pixmap, item->pos(), item->zValue(), item->isVisible()});
    }
    s.sceneRect = view.sceneRect();
    return s;
  }

  // Fills a bare tree control and a bare scene (indexed, as Qt makes it).
  void InsertInto(QTreeWidget& tree, QGraphicsScene& scene) const {
    std::vector<QTreeWidgetItem*> made;
    made.reserve(nodes.size());
    for (const Node& n : nodes) {
      auto* item = n.parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(made[std::size_t(n.parent)]);
      item->setText(0, n.caption);
      item->setIcon(0, n.icon);
      made.push_back(item);
    }
    for (const Picture& p : pictures) {
      auto* item = new QGraphicsPixmapItem(p.pixmap);
      item->setPos(p.pos);
      item->setZValue(p.z);
      item->setVisible(p.visible);
      scene.addItem(item);
    }
  }
};

// Milliseconds of a run of work, and of many: the median and the quartiles
// as the spread, since other work on the machine only ever adds time.
inline double MillisecondsOf(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return double(clock.nsecsElapsed()) / 1e6;
}

struct Spread {
  double median = 0;
  double low = 0;   // first quartile
  double high = 0;  // third quartile
};

inline Spread SpreadOf(std::vector<double> samples) {
  Spread s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  auto at = [&samples](double q) { return samples[std::size_t(q * double(samples.size() - 1) + 0.5)]; };
  s.median = at(0.5);
  s.low = at(0.25);
  s.high = at(0.75);
  return s;
}

// Reports the program's and the floor's samples, taken in turns in the same
// run, as counters: medians, quartiles and the ratio of the medians.
inline void ReportAgainstFloor(benchmark::State& state, const std::vector<double>& program,
                               const std::vector<double>& floor) {
  const Spread p = SpreadOf(program);
  const Spread f = SpreadOf(floor);
  state.counters["ms"] = p.median;
  state.counters["ms_q1"] = p.low;
  state.counters["ms_q3"] = p.high;
  state.counters["floor_ms"] = f.median;
  state.counters["floor_q1"] = f.low;
  state.counters["floor_q3"] = f.high;
  state.counters["ratio"] = f.median > 0 ? p.median / f.median : 0;
}

}  // namespace benchwindow
