// The cost of writing a mission as text, by the number of commands: the
// writer walks the tree group by group, so the cost per command should stay
// flat as missions grow.

#include <benchmark/benchmark.h>

#include "benchmain.h"

#include <QApplication>
#include <memory>

#include "../tests/support/fakemissionhost.h"
#include "../tests/support/missiontrees.h"
#include "mission/udialogtext.h"
#include "platform/prompts.h"

namespace {

constexpr int kTeams = 8;

// A new object as the last child of a group node.
TGenericMissionObject* AddObject(QTreeWidgetItem* group, THoVObjectType kind) {
  auto* obj = new TGenericMissionObject(kind);
  obj->Node = AddChildNode(group, QStringLiteral("item"), 0, obj);
  return obj;
}

// A single-player mission of eight teams (one human, seven AI) holding
// `commands` object commands, spread over the kinds of the common section
// and the AI attacks.
void BuildMission(QTreeWidget* tree, int commands) {
  trees::AddSinglePlayerGeneric(tree, "data\\mission\\sMaps\\bench.map");
  struct Groups {
    QTreeWidgetItem* roads;
    QTreeWidgetItem* fields;
    QTreeWidgetItem* buildings;
    QTreeWidgetItem* units;
    QTreeWidgetItem* wares;
    QTreeWidgetItem* troops;
    QTreeWidgetItem* wineFields;
    QTreeWidgetItem* last;  // weapons for the human team, attacks for the others
  } groups[kTeams];
  for (int t = 0; t < kTeams; ++t) {
    QTreeWidgetItem* team = trees::AddSinglePlayerTeam(tree, t, kTeams, t == 0 ? httHuman : httAI,
                                                       QStringLiteral("team %1").arg(t));
    const auto find = [&](const QString& caption) {
      return TMissionData::FindNode(tree, caption, team);
    };
    groups[t] = {find(rsroads), find(rsploughfields), find(rsbuildings), find(rsunits),
                 find(rswares), find(rstroops), find(rswinefields),
                 t == 0 ? find(" " + rsweapons) : find(rsaiattacks)};
  }
  for (int i = 0; i < commands; ++i) {
    const int t = i % kTeams;
    const Groups& g = groups[t];
    TGenericMissionObject* o = nullptr;
    switch ((i / kTeams) % 8) {
      case 0: o = AddObject(g.roads, hvoRoad); break;
      case 1: o = AddObject(g.fields, hvoPloughfield); break;
      case 2:
        o = AddObject(g.buildings, hvoBuilding);
        o->BuildingType = THoVBuildingTypes(i % THoVBuildingTypesCount);
        o->Comment = QStringLiteral("house");
        break;
      case 3:
        o = AddObject(g.units, hvoUnit);
        o->UnitType = THoVUnitsTypes(i % THoVUnitsTypesCount);
        break;
      case 4:
        o = AddObject(g.wares, hvoWare);
        o->WareType = THoVWareTypes(i % THoVWareTypesCount);
        o->Amount = i;
        break;
      case 5:
        o = AddObject(g.troops, hvoTroups);
        o->TroopType = THoVTroupTypes(i % THoVTroupTypesCount);
        o->Rows = 2;
        o->Amount = 6;
        break;
      case 6: o = AddObject(g.wineFields, hvoWineField); break;
      default:
        if (t == 0) {
          o = AddObject(g.last, hvoWeapon);
          o->WeaponType = THoVWeaponTypes(i % THoVWeaponTypesCount);
        } else {
          o = AddObject(g.last, hvoAIAttack);
          o->AttackType = THoVAIAttackTypes(i % THoVAIAttackTypesCount);
          o->AttackCounter = 2;
        }
        o->Amount = 10;
        break;
    }
    o->X = i % 200;
    o->Y = (i / 200) % 200;
  }
}

// Message boxes would block; a benchmark that meets one has failed anyway.
class NoPrompts : public prompts::Prompts {
 public:
  int message(const prompts::Message&) override { std::abort(); }
  QString openFile(const prompts::FileRequest&) override { return {}; }
  QString saveFile(const prompts::FileRequest&) override { return {}; }
  QString folder(const prompts::FileRequest&) override { return {}; }
  int runModal(QDialog&) override { return 0; }
};

void BM_WriteMissionAsText(benchmark::State& state) {
  const int commands = int(state.range(0));
  THoVDialogTextObject words;
  words.LoadTexts();
  DialogText = &words;
  FakeMissionHost host;
  // Without a map view the objects' map pictures stay off any scene; the
  // writer never looks at them.
  host.scene.reset();
  BuildMission(host.TreeView(), commands);
  qsizetype size = 0;
  for (auto _ : state) {
    const QString text = MissionData->SaveMission(QString(), false, true);
    size = text.size();
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * commands);
  state.counters["bytes"] = double(size);
  state.counters["ns_per_command"] = benchmark::Counter(
      double(commands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Emptied as unloading does it, so that no object asks for a redraw.
  MissionData->UnloadMission(true);
  DialogText = nullptr;
}
BENCHMARK(BM_WriteMissionAsText)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
