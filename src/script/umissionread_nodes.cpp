#include "script/umissionread_nodes.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeWidget>

#include "mission/umissionobjects.h"
#include "platform/asciifold.h"

namespace {

bool TouchesCaption(const QList<int>& roles) {
  return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
}

}  // namespace

TReaderNodeCache::TReaderNodeCache() = default;
TReaderNodeCache::~TReaderNodeCache() = default;

void TReaderNodeCache::Clear() {
  answers_.clear();
  byPrefix_.clear();
  byFirstLetter_.clear();
  emptyPrefixes_.clear();
  remembered_ = 0;
  results_.clear();
}

template <typename F>
void TReaderNodeCache::ForEachMatch(const QString& Caption, F Visit) const {
  for (int index : emptyPrefixes_) Visit(index);
  if (Caption.isEmpty()) return;
  const auto letter = byFirstLetter_.constFind(asciifold::upper(Caption[0]).unicode());
  if (letter == byFirstLetter_.constEnd()) return;
  for (int index : letter.value()) {
    if (CaptionStartsWith(Caption, answers_[std::size_t(index)].prefix)) Visit(index);
  }
}

template <typename F>
void TReaderNodeCache::DropAnswers(Answers& Entry, F Drop) {
  std::erase_if(Entry.below, [&](const auto& answer) {
    QTreeWidgetItem* node = answer.second;
    if (!Drop(node)) return false;
    if (node) {
      const auto count = results_.find(node);
      if (count != results_.end() && --count.value() <= 0) results_.erase(count);
    }
    --remembered_;
    return true;
  });
}

void TReaderNodeCache::NoteNode(const QTreeWidgetItem* Node, bool Added) {
  if (!Node || remembered_ == 0) return;
  // A node that now matches a remembered prefix may come before the node
  // remembered for it (or be the first one at all); a remembered node whose
  // caption changed may match no longer. Only those answers go: forgetting
  // all of them on every renamed team would send the next command's
  // lookups on walks over everything read so far.
  Forget(Node, Node->text(0));
  if (Added) {
    for (int i = 0; i < Node->childCount() && remembered_ > 0; ++i) NoteNode(Node->child(i), true);
  }
}

void TReaderNodeCache::Forget(const QTreeWidgetItem* Node, const QString& Caption) {
  // A renamed answer that still matches stays first: the order is as it was.
  const bool wasAnswer = results_.contains(Node);
  std::vector<bool> matched(wasAnswer ? answers_.size() : 0);
  ForEachMatch(Caption, [&](int index) {
    if (wasAnswer) matched[std::size_t(index)] = true;
    DropAnswers(answers_[std::size_t(index)], [&](QTreeWidgetItem* answer) { return answer != Node; });
  });
  if (!wasAnswer) return;
  for (std::size_t index = 0; index < answers_.size() && results_.contains(Node); ++index) {
    if (!matched[index]) {
      DropAnswers(answers_[index], [&](QTreeWidgetItem* answer) { return answer == Node; });
    }
  }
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
                     if (remembered_ == 0 || !tree_) return;
                     QTreeWidgetItem* owner = parent.isValid() ? tree_->itemFromIndex(parent)
                                                               : tree_->invisibleRootItem();
                     if (!owner) return Clear();
                     for (int row = first; row <= last && remembered_ > 0; ++row) {
                       NoteNode(owner->child(row), true);
                     }
                   });
  QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                   [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles) {
                     if (remembered_ == 0 || !tree_ || !TouchesCaption(roles)) return;
                     for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                       NoteNode(tree_->itemFromIndex(topLeft.siblingAtRow(row)), false);
                       if (remembered_ == 0) return;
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
  auto index = byPrefix_.constFind(Prefix);
  if (index == byPrefix_.constEnd()) {
    const int added = int(answers_.size());
    answers_.push_back(Answers{Prefix, {}});
    if (Prefix.isEmpty()) {
      emptyPrefixes_.append(added);
    } else {
      byFirstLetter_[asciifold::upper(Prefix[0]).unicode()].append(added);
    }
    index = byPrefix_.insert(Prefix, added);
  }
  Answers& entry = answers_[std::size_t(index.value())];
  for (const auto& [below, answer] : entry.below) {
    if (below == Parent) return answer;
  }
  QTreeWidgetItem* node = TMissionData::FindNode(Tree, Prefix, Parent);
  entry.below.emplace_back(Parent, node);
  ++remembered_;
  if (node) ++results_[node];
  return node;
}
