#include "script/umissionread_nodes.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeWidget>

#include "mission/umissionobjects.h"

namespace {

bool TouchesCaption(const QList<int>& roles) {
  return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
}

}  // namespace

TReaderNodeCache::TReaderNodeCache() = default;
TReaderNodeCache::~TReaderNodeCache() = default;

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
                     if (found_.isEmpty() || !tree_) return;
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
  if (Tree != tree_ || !watcher_) Watch(Tree);
  const QPair<const QTreeWidgetItem*, QString> key(Parent, Prefix);
  const auto it = found_.constFind(key);
  if (it != found_.constEnd()) return it.value();
  QTreeWidgetItem* node = TMissionData::FindNode(Tree, Prefix, Parent);
  found_.insert(key, node);
  if (node) ++results_[node];
  if (!prefixes_.contains(Prefix)) prefixes_.append(Prefix);
  return node;
}
