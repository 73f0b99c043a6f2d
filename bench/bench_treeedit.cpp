// Deleting a team from the mission tree of growing generated missions, and
// unloading them: the team's share of the mission grows with it, and the
// time per deleted node (per unloaded command) must stay flat. Each size
// reports its median with quartiles and the ratio of its median to that of
// the smallest mission. The deletion also reports its floor: the same
// nodes deleted from a bare QTreeWidget of the same tree, the same pictures
// taken off a bare indexed QGraphicsScene of the same pictures, and one
// stacking pass over the rest, measured in the same turns.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/umain_treeedit.h"
#include "mission/CustomMapImage.h"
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
// median to the one of the smallest size run under the same name, or to
// Base when one was measured in turns with this size.
void Report(benchmark::State& state, const std::string& name, const std::vector<double>& perUnit,
            double Base = 0) {
  // Sizes run smallest first; the last run of the smallest sets the base.
  static std::map<std::string, std::pair<int64_t, double>> first;
  const double median = Median(perUnit);
  auto found = first.find(name);
  if (found == first.end() || found->second.first >= state.range(0)) {
    first[name] = {state.range(0), median};
  }
  const double base = Base > 0 ? Base : first[name].second;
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

// Team 2 of the mission, loaded and drawn afresh, chosen in the tree with
// its deletion's question answered; nullptr when there is none.
QTreeWidgetItem* ChooseTeam2(FakeMissionHost& host, prompts::ScriptedPrompts& prompts,
                             const QByteArray& script) {
  LoadAndDraw(script);
  QTreeWidgetItem* team = TMissionData::FindNode(host.TreeView(), TeamCaptionPrefix(2));
  if (!team) return nullptr;
  host.TreeView()->setCurrentItem(team);
  prompts.answer(prompts::Yes);
  return team;
}

// The microseconds per deleted node of deleting the chosen team, or a
// negative number when it was kept.
double DeleteChosenTeam(FakeMissionHost& host, int nodes) {
  bool gone = false;
  const double us = MicrosecondsOf([&] {
    gone = treeedit::TVDeleteTeamNode(host.TreeView());
    IndexAsPaintingWould(host);
  });
  return gone ? us / nodes : -1;
}

// The drawn mission's tree and map copied into bare Qt: every node, and a
// plain item of each shown picture's place, size and stacking.
struct BareMission {
  QTreeWidget tree;
  QGraphicsScene scene;
  QTreeWidgetItem* team = nullptr;
  std::vector<QGraphicsItem*> leaving;  // the team's pictures
  std::vector<QGraphicsItem*> staying;  // the others, in stacking order

  BareMission(FakeMissionHost& host, const QTreeWidgetItem* programTeam) {
    QTreeWidget* from = host.TreeView();
    for (int i = 0; i < from->topLevelItemCount(); ++i) {
      QTreeWidgetItem* copy = from->topLevelItem(i)->clone();
      tree.addTopLevelItem(copy);
      if (from->topLevelItem(i) == programTeam) team = copy;
    }
    QGraphicsScene* map = host.MapScene();
    scene.setSceneRect(map->sceneRect());
    QHash<const QGraphicsItem*, QGraphicsItem*> copies;
    for (QGraphicsItem* item : map->items(Qt::AscendingOrder)) {
      if (!item->isVisible() || !dynamic_cast<TMapImage*>(item)) continue;
      auto* copy = new QGraphicsRectItem(item->boundingRect());
      copy->setPos(item->pos());
      copy->setZValue(item->zValue());
      scene.addItem(copy);
      copies.insert(item, copy);
    }
    std::function<void(const QTreeWidgetItem*)> collect = [&](const QTreeWidgetItem* node) {
      if (const TGenericMissionObject* obj = NodeData(node)) {
        for (const TMapImage* picture : {obj->Image.data(), obj->DamageImage.data(), obj->TeamMarker.data()}) {
          if (QGraphicsItem* copy = picture ? copies.take(picture) : nullptr) leaving.push_back(copy);
        }
      }
      for (int i = 0; i < node->childCount(); ++i) collect(node->child(i));
    };
    collect(programTeam);
    for (QGraphicsItem* item : map->items(Qt::AscendingOrder)) {
      if (QGraphicsItem* copy = copies.value(item)) staying.push_back(copy);
    }
    // Indexed, as a painted map is.
    (void)scene.items(QPointF());
  }

  // The bare work of the deletion, in microseconds per deleted node.
  double Delete(int nodes) {
    return MicrosecondsOf([&] {
             delete tree.takeTopLevelItem(tree.indexOfTopLevelItem(team));
             for (QGraphicsItem* item : leaving) item->setVisible(false);
             qreal z = 0;
             for (QGraphicsItem* item : staying) item->setZValue(++z);
             QCoreApplication::processEvents();
             (void)scene.items(QPointF());
           }) /
           nodes;
  }
};

// The smallest mission, deleted from in turn with each larger one: the
// machine's load changes from one size to the next, and the ratio of two
// medians taken in turns shows the sizes under the same load.
constexpr int BaseCommands = 5000;

void BM_DeleteTeam(benchmark::State& state) {
  const int commands = int(state.range(0));
  Words words;
  prompts::ScriptedPrompts prompts;
  FakeMissionHost host;
  const QByteArray script = GenerateSinglePlayerMission(commands, 8);
  const QByteArray baseScript =
      commands > BaseCommands ? GenerateSinglePlayerMission(BaseCommands, 8) : QByteArray();
  std::vector<double> perNode;
  std::vector<double> basePerNode;
  std::vector<double> floorPerNode;
  std::vector<double> floorBasePerNode;
  double deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!baseScript.isEmpty()) {
      QTreeWidgetItem* team = ChooseTeam2(host, prompts, baseScript);
      if (team) floorBasePerNode.push_back(BareMission(host, team).Delete(NodesBelow(team)));
      const double us = team ? DeleteChosenTeam(host, NodesBelow(team)) : -1;
      if (us < 0) {
        state.SkipWithError("team 2 was kept");
        break;
      }
      basePerNode.push_back(us);
    }
    QTreeWidgetItem* team = ChooseTeam2(host, prompts, script);
    if (!team) {
      state.SkipWithError("no team 2");
      break;
    }
    const int nodes = NodesBelow(team);
    floorPerNode.push_back(BareMission(host, team).Delete(nodes));
    state.ResumeTiming();
    const double us = DeleteChosenTeam(host, nodes);
    if (us < 0) {
      state.SkipWithError("team 2 was kept");
      break;
    }
    perNode.push_back(us);
    deleted += nodes;
  }
  state.counters["nodes_deleted"] = deleted / double(state.iterations());
  Report(state, "us_per_node", perNode, Median(basePerNode));
  // The floor's own growth, from the smallest mission taken in the same
  // turns, and the program over its floor.
  const double floorMedian = Median(floorPerNode);
  const double floorBase = floorBasePerNode.empty() ? floorMedian : Median(floorBasePerNode);
  state.counters["floor_us_per_node"] = floorMedian;
  state.counters["floor_q1"] = Median(floorPerNode, 0.25);
  state.counters["floor_q3"] = Median(floorPerNode, 0.75);
  state.counters["floor_ratio"] = floorBase > 0 ? floorMedian / floorBase : 0;
  state.counters["vs_floor"] = floorMedian > 0 ? Median(perNode) / floorMedian : 0;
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
