#include "script/umissionread_nodes.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeWidget>
#include <utility>

#include "mission/umissionobjects.h"

namespace {

bool TouchesCaption(const QList<int>& roles) {
  return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
}

}  // namespace

TReaderNodeCache::TReaderNodeCache() = default;
TReaderNodeCache::~TReaderNodeCache() {
  // Held nodes are the mission's: they join the tree whatever ends the load.
  try {
    JoinHeldNodes();
  } catch (...) {
    // Out of memory while joining: the nodes left over are freed instead,
    // and with them their objects.
    for (const QList<QTreeWidgetItem*>& nodes : std::exchange(held_, {})) qDeleteAll(nodes);
    heldCount_ = 0;
  }
}

void TReaderNodeCache::Clear() {
  found_.clear();
  results_.clear();
  prefixes_.clear();
}

bool TReaderNodeCache::MatchesAnyPrefix(const QString& Caption) const {
  for (const QString& prefix : prefixes_) {
    if (CaptionStartsWith(Caption, prefix)) return true;
  }
  return false;
}

void TReaderNodeCache::NoteNode(const QTreeWidgetItem* Node, bool Added) {
  if (!Node || found_.isEmpty()) return;
  // A node that now matches a remembered prefix may come before the node
  // remembered for it (or be the first one at all); a remembered node whose
  // caption changed may match no longer. Only those answers go: forgetting
  // all of them on every renamed team would send the next command's
  // lookups on walks over everything read so far.
  if ((!Added && results_.contains(Node)) || MatchesAnyPrefix(Node->text(0))) Forget(Node);
  if (Added) {
    for (int i = 0; i < Node->childCount() && !found_.isEmpty(); ++i) NoteNode(Node->child(i), true);
  }
}

void TReaderNodeCache::Forget(const QTreeWidgetItem* Node) {
  const QString caption = Node->text(0);
  found_.removeIf([&](const auto& entry) {
    QTreeWidgetItem* answer = entry.value();
    // A renamed answer that still matches stays first: the order is as it was.
    if ((answer == Node) == CaptionStartsWith(caption, entry.key().second)) return false;
    if (answer) {
      const auto count = results_.find(answer);
      if (count != results_.end() && --count.value() <= 0) results_.erase(count);
    }
    return true;
  });
}

void TReaderNodeCache::Watch(QTreeWidget* Tree) {
  Clear();
  watcher_ = std::make_unique<QObject>();
  tree_ = Tree;
  if (!Tree) return;
  QAbstractItemModel* model = Tree->model();
  QObject* context = watcher_.get();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                   [this](const QModelIndex& parent, int first, int last) {
                     if (found_.isEmpty() || !tree_ || joining_) return;
                     QTreeWidgetItem* owner = parent.isValid() ? tree_->itemFromIndex(parent)
                                                               : tree_->invisibleRootItem();
                     if (!owner) return Clear();
                     for (int row = first; row <= last && !found_.isEmpty(); ++row) {
                       NoteNode(owner->child(row), true);
                     }
                   });
  QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                   [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles) {
                     if (found_.isEmpty() || !tree_ || !TouchesCaption(roles)) return;
                     for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                       NoteNode(tree_->itemFromIndex(topLeft.siblingAtRow(row)), false);
                       if (found_.isEmpty()) return;
                     }
                   });
  // Removed nodes must never be handed out again; moves and resets change
  // the order the search depends on.
  auto forgetAll = [this] { Clear(); };
  QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, context, forgetAll);
  QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, context, forgetAll);
  QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context, forgetAll);
  QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, context, forgetAll);
}

QTreeWidgetItem* TReaderNodeCache::Find(QTreeWidget* Tree, const QString& Prefix,
                                        QTreeWidgetItem* Parent) {
  if (!Tree) return nullptr;
  if (Tree != tree_ || !watcher_) {
    JoinHeldNodes();
    Watch(Tree);
  }
  const QPair<const QTreeWidgetItem*, QString> key(Parent, Prefix);
  const auto it = found_.constFind(key);
  if (it != found_.constEnd()) return it.value();
  // The search must see every node added so far.
  JoinHeldNodes();
  QTreeWidgetItem* node = TMissionData::FindNode(Tree, Prefix, Parent);
  found_.insert(key, node);
  if (node) ++results_[node];
  if (!prefixes_.contains(Prefix)) prefixes_.append(Prefix);
  return node;
}

void TReaderNodeCache::AddLast(QTreeWidgetItem* Group, QTreeWidgetItem* Node) {
  if (!Group || !Node) return;
  if (!holding_ || !tree_ || Group->treeWidget() != tree_) {
    JoinHeldNodes();
    Group->addChild(Node);
    return;
  }
  // A node that matches a prefix asked for may change a remembered answer:
  // it joins now, after those held for its group, and the tree's report of
  // it has the answer forgotten.
  if (!found_.isEmpty() && MatchesAnyPrefix(Node->text(0))) {
    JoinHeldNodes();
    Group->addChild(Node);
    return;
  }
  held_[Group].append(Node);
  ++heldCount_;
}

QTreeWidgetItem* TReaderNodeCache::LastChild(QTreeWidgetItem* Group) const {
  if (!Group) return nullptr;
  const auto held = held_.constFind(Group);
  if (held != held_.constEnd() && !held->isEmpty()) return held->last();
  const int count = Group->childCount();
  return count > 0 ? Group->child(count - 1) : nullptr;
}

void TReaderNodeCache::CaptionChanged(QTreeWidgetItem* Node) {
  // A node in the tree had the tree report the change; a held one is in
  // none.
  if (!Node || Node->treeWidget() || Node->parent() || heldCount_ == 0) return;
  if (!found_.isEmpty() && MatchesAnyPrefix(Node->text(0))) Join(false);
}

void TReaderNodeCache::JoinHeldNodes() { Join(true); }

void TReaderNodeCache::Join(bool LookedAt) {
  if (heldCount_ == 0) return;
  const auto held = std::exchange(held_, {});
  heldCount_ = 0;
  // Nodes held only while they matched no prefix asked for change no
  // answer: the tree's reports of them need not be looked at again.
  joining_ = LookedAt;
  struct Joined {
    bool& joining;
    ~Joined() { joining = false; }
  } joined{joining_};
  for (auto it = held.begin(); it != held.end(); ++it) {
    // No group can have gone while nodes were held for it: everything that
    // removes nodes joins them first. A tree that went took the groups
    // along, and the nodes, in none, go with it.
    if (tree_) {
      it.key()->addChildren(it.value());
    } else {
      qDeleteAll(it.value());
    }
  }
}
