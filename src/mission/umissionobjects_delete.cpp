// Deleting the descendants of a node together with their objects.

#include <QTreeWidgetItem>

#include "mission/umissionobjects.h"

void ProccesDeleteAll(QTreeWidgetItem* Node) {
  if (!Node) return;
  // A mission node frees its own descendants leaves first and each object
  // after its node has left the tree, so every object is gone before the
  // node it belonged to.
  while (Node->childCount() > 0) delete Node->takeChild(Node->childCount() - 1);
}
