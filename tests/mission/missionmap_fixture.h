#pragma once
// A mission drawn on a map, headless: the fake window with a real tree and
// scene, a map on that scene with solid-colour picture lists, master
// pictures of one colour each, the vocabulary loaded in English, and
// builders for the tree a test draws.

#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/scriptedprompts.h"
#include "support/fakemissionhost.h"
#include "support/mapfiles.h"
#include "support/testpictures.h"

// The colour of master picture i of the map objects.
inline QRgb MasterColour(int i) { return qRgb(i % 256, 100 + i / 256, 50); }

class MissionMapTest : public ::testing::Test {
 protected:
  static constexpr int MasterCount = 310;

  MissionMapTest() : pictures(testpictures::make()) {
    for (int i = 0; i < MasterCount; ++i) {
      QPixmap p(2, 2);
      p.fill(QColor::fromRgb(MasterColour(i)));
      host.images.append(p);
    }
    host.trees = pictures.ilTrees.all();
    previousText_ = DialogText;
    text.LoadTexts();
    DialogText = &text;
    cursor.fill(Qt::magenta);
    view.resize(1000, 600);
    previousMap_ = MapData;
    map = std::make_unique<TMapData>(view, miniMap, pictures, cursor);
    map->CreateViewImages();
    MapData = map.get();
    ConnectMapRefresh(*map);
  }

  ~MissionMapTest() override {
    // One redraw for the whole tree rather than one per freed object.
    MissionData->Busy = true;
    host.tree->clear();
    MissionData->Busy = false;
    map.reset();
    MapData = previousMap_;
    DialogText = previousText_;
  }

  QTreeWidget* tree() { return host.TreeView(); }

  // "Generic" with the map file, the mission type and the groups a
  // single-player mission has there.
  void buildGeneric(THoVMissionTypes type = hovmNormal) {
    generic = AddTopLevelNode(tree(), rsgeneric, 122);
    mapFile = new TGenericMissionObject(hvoSetMap);
    AddChildNode(generic, rsmapfile + ": ", 121, mapFile);
    auto* mission = new TGenericMissionObject(hvoAllFighting);
    mission->MissionType = type;
    AddChildNode(generic, rsmissiontype + ": ", 150, mission);
    auto* animals = new TGenericMissionObject(hvoNull);
    animals->ChildType = hvoAnimals;
    AddChildNode(generic, rsanimals, 34, animals);
  }

  // A single-player mission of the given number of teams.
  void buildSinglePlayer(int teams) {
    buildGeneric();
    for (int t = 0; t < teams; ++t) {
      QTreeWidgetItem* team =
          AddTopLevelNode(tree(), rsteam + " " + QString::number(t + 1), 2);
      MissionData->AddTeamNodes(team, t, teams - 1);
    }
  }

  // A multiplayer mission of the given number of teams.
  void buildMultiplayer(int teams) {
    buildGeneric(hovmMultiplayer);
    for (int t = 0; t < teams; ++t) {
      QTreeWidgetItem* team =
          AddTopLevelNode(tree(), rsteam + " " + QString::number(t + 1), 2);
      MissionData->AttachTeamObject(team, t);
      MissionData->AddMultiplayerTeamNodes(team);
    }
  }

  QTreeWidgetItem* teamNode(int teamNumber) {
    return TMissionData::FindNode(tree(), rsteam + " " + QString::number(teamNumber));
  }

  // The first node under `parent` whose caption starts with `prefix`.
  QTreeWidgetItem* under(QTreeWidgetItem* parent, const QString& prefix) {
    QTreeWidgetItem* node = TMissionData::FindNode(tree(), prefix, parent);
    EXPECT_NE(node, nullptr) << prefix.toStdString();
    return node;
  }

  // A new object as the last child of parent, its node not yet told, as the
  // reader leaves many of them.
  TGenericMissionObject* add(QTreeWidgetItem* parent, THoVObjectType kind, int x, int y) {
    auto* obj = new TGenericMissionObject(kind);
    obj->X = x;
    obj->Y = y;
    AddChildNode(parent, QStringLiteral("new"), 144, obj);
    return obj;
  }

  void refresh() {
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  }

  // The master picture a map picture shows: its index, -1 for none of them
  // (its own picture).
  int pictureOf(const TMapImage* image) const {
    if (!image) return -2;
    for (int i = 0; i < host.images.size(); ++i) {
      if (image->SourceImage() == &host.images[i]) return i;
    }
    return -1;
  }

  QPoint positionOf(const TMapImage* image) const { return QPoint(image->Left(), image->Top()); }

  // Writes a map of the given size with terrain 5 everywhere and places it
  // as the map panel does.
  void loadMap(int width, int height, const testmaps::Pattern& pattern = [](int, int) {
    return testmaps::TileBytes{5, 0, 255};
  }) {
    const QString path = dir.filePath("test.map");
    ASSERT_TRUE(testmaps::writeMapFile(path, width, height, pattern));
    ASSERT_TRUE(map->LoadFromFile(path));
    map->DrawMiniMap();
    map->CreateMapObjectImages();
  }

  QRgb miniMapPixel(int x, int y) const { return map->MiniMapCanvas.pixel(x, y); }

  FakeMissionHost host;
  prompts::ScriptedPrompts prompts;
  QTemporaryDir dir;
  QGraphicsView view{host.scene.get()};
  QLabel miniMap;
  PictureLists pictures;
  QPixmap cursor{5, 5};
  THoVDialogTextObject text;
  std::unique_ptr<TMapData> map;
  QTreeWidgetItem* generic = nullptr;
  TGenericMissionObject* mapFile = nullptr;

 private:
  THoVDialogTextObject* previousText_ = nullptr;
  TMapData* previousMap_ = nullptr;
};
