// Deleting the descendants of a node together with their objects, and
// deleting a whole team with the renumbering of the teams after it.

#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <optional>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

void ProccesDeleteAll(QTreeWidgetItem* Node) {
  if (!Node) return;
  // A mission node frees its own descendants leaves first and each object
  // after its node has left the tree, so every object is gone before the
  // node it belonged to.
  while (Node->childCount() > 0) delete Node->takeChild(Node->childCount() - 1);
}

bool IsTeamNode(const QTreeWidgetItem* Node) {
  if (!Node || Node->parent()) return false;
  const TGenericMissionObject* obj = NodeData(Node);
  return obj && obj->ObjectType == hvoCurTeam;
}

QString TeamCaptionPrefix(int Number) {
  return rsteam + QStringLiteral(" ") + QString::number(Number);
}

namespace {

QString AllyCaptionPrefix(int Number) { return QStringLiteral(" ") + TeamCaptionPrefix(Number); }

// Every occurrence of the number goes down by one, the team number and any
// other the caption holds alike, so a caption and its comment stay as the
// user last saw them relative to each other.
void RenumberCaption(QTreeWidgetItem* Node, int From) {
  QString caption = Node->text(0);
  caption.replace(QString::number(From), QString::number(From - 1));
  Node->setText(0, caption);
}

void RenumberNode(QTreeWidgetItem* Node, int From) {
  RenumberCaption(Node, From);
  if (TGenericMissionObject* obj = NodeData(Node)) --obj->PlayerIndex;
}

}  // namespace

int DeleteTeamAndRenumber(QTreeWidget* Tree, QTreeWidgetItem* Team, bool Alliances) {
  if (!Tree || !IsTeamNode(Team)) return MissionData ? MissionData->CountTeamNodes() : 0;
  const int removed = NodeData(Team)->PlayerIndex + 1;

  // Every freed object asks for a redraw; the caller redraws once instead.
  std::optional<QScopedValueRollback<bool>> busy;
  if (MissionData) busy.emplace(MissionData->Busy, true);

  if (QTreeWidgetItem* generic = TMissionData::FindNode(Tree, rsgeneric)) {
    Tree->setCurrentItem(generic);
  }
  // Out of the tree before anything is freed: the subtree then goes without
  // one view update per node, in time that follows its size.
  delete Tree->takeTopLevelItem(Tree->indexOfTopLevelItem(Team));

  const int count = MissionData ? MissionData->CountTeamNodes() : 0;
  for (int j = removed + 1; j <= count + 1; ++j) {
    if (QTreeWidgetItem* later = TMissionData::FindNode(Tree, TeamCaptionPrefix(j))) {
      RenumberNode(later, j);
    }
  }
  if (!Alliances) return count;
  for (int k = 1; k <= count; ++k) {
    QTreeWidgetItem* other = TMissionData::FindNode(Tree, TeamCaptionPrefix(k));
    if (!other) continue;
    delete TMissionData::FindNode(Tree, AllyCaptionPrefix(removed), other);
  }
  if (removed == count + 1) return count;
  for (int k = 1; k <= count; ++k) {
    QTreeWidgetItem* other = TMissionData::FindNode(Tree, TeamCaptionPrefix(k));
    if (!other) continue;
    for (int j = removed + 1; j <= count + 1; ++j) {
      if (j - 1 == k) continue;
      if (QTreeWidgetItem* entry = TMissionData::FindNode(Tree, AllyCaptionPrefix(j), other)) {
        RenumberNode(entry, j);
      }
    }
  }
  return count;
}
