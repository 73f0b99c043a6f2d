#pragma once
// A mission tree to read scripts into: the fake window, the English
// vocabulary and scripted message boxes, with helpers to load a script and
// to reach nodes by their caption prefixes.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTreeWidget>
#include <initializer_list>

#include "mission/umissionobjects.h"
#include "platform/scriptedprompts.h"
#include "support/englishvocabulary.h"
#include "support/fakemissionhost.h"

class ReaderTest : public ::testing::Test {
 protected:
  // As the window's re-parse of the editor text does it.
  void Load(const QByteArray& script) {
    MissionData->Busy = true;
    MissionData->LoadMission(QString(), script, false);
  }

  // Empties the tree and starts a fresh mission state, as opening does.
  void Reset() {
    MissionData->UnloadMission(false);
    delete MissionData;
    MissionData = new TMissionData();
  }

  // The node reached by each prefix in turn, the first over the whole tree
  // and each further one below the node before; nullptr when one is missing.
  QTreeWidgetItem* Node(std::initializer_list<QString> path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& prefix : path) {
      node = TMissionData::FindNode(host.TreeView(), prefix, node);
      if (!node) return nullptr;
    }
    return node;
  }

  static QStringList Captions(const QTreeWidgetItem* parent) {
    QStringList captions;
    for (int i = 0; parent && i < parent->childCount(); ++i) captions << parent->child(i)->text(0);
    return captions;
  }

  QStringList TopLevelCaptions() const {
    QStringList captions;
    for (int i = 0; i < host.tree->topLevelItemCount(); ++i) {
      captions << host.tree->topLevelItem(i)->text(0);
    }
    return captions;
  }

  // Every node of the tree, for comparing two loads.
  std::vector<NodeRow> AllRows() const {
    std::vector<NodeRow> rows;
    for (int i = 0; i < host.tree->topLevelItemCount(); ++i) {
      CollectRows(host.tree->topLevelItem(i), 0, rows);
    }
    return rows;
  }

  FakeMissionHost host;
  EnglishVocabulary vocabulary;
  prompts::ScriptedPrompts prompts;
};
