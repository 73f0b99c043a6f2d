#include "script/umissionread_nodes.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "mission/umissionobjects.h"
#include "platform/asciifold.h"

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
    for (const auto& group : std::exchange(held_, {})) qDeleteAll(group.second);
    heldCount_ = 0;
  }
}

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
  Forget(Node, NodeCaption(Node));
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
                     if (remembered_ == 0 || !tree_ || joining_) return;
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

int TReaderNodeCache::PrefixIndex(const QString& Prefix) {
  // Callers nearly always pass the very strings they passed before (the
  // window's texts, team prefixes made once): a text in the same buffer as
  // a remembered prefix, which that prefix keeps alive, is that prefix,
  // found without hashing it. A load asks for a few dozen prefixes, the
  // ones asked for all along among the first. Text the string does not
  // own (no capacity: made from raw data) may change in place and is
  // always hashed.
  if (Prefix.capacity() > 0) {
    const std::size_t looked = std::min(answers_.size(), kComparedByBuffer);
    for (std::size_t index = 0; index < looked; ++index) {
      const QString& known = answers_[index].prefix;
      if (known.constData() == Prefix.constData() && known.size() == Prefix.size()) return int(index);
    }
  }
  auto index = byPrefix_.constFind(Prefix);
  if (index == byPrefix_.constEnd()) {
    const int added = int(answers_.size());
    // A copy of text the string does not own would share the caller's
    // buffer, and the key would change with it.
    const QString kept = Prefix.capacity() > 0 ? Prefix : QString(Prefix.constData(), Prefix.size());
    answers_.push_back(Answers{kept, {}});
    if (Prefix.isEmpty()) {
      emptyPrefixes_.append(added);
    } else {
      byFirstLetter_[asciifold::upper(Prefix[0]).unicode()].append(added);
    }
    index = byPrefix_.insert(kept, added);
  } else if (Prefix.capacity() > 0) {
    // The same text in the caller's buffer: the next call with this string
    // finds it by its buffer.
    answers_[std::size_t(index.value())].prefix = Prefix;
  }
  return index.value();
}

QTreeWidgetItem* TReaderNodeCache::Find(QTreeWidget* Tree, const QString& Prefix,
                                        QTreeWidgetItem* Parent) {
  if (!Tree) return nullptr;
  if (Tree != tree_ || !watcher_) {
    JoinHeldNodes();
    Watch(Tree);
  }
  Answers& entry = answers_[std::size_t(PrefixIndex(Prefix))];
  for (const auto& [below, answer] : entry.below) {
    if (below == Parent) return answer;
  }
  // The search must see every node added so far.
  JoinHeldNodes();
  QTreeWidgetItem* node = TMissionData::FindNode(Tree, Prefix, Parent);
  entry.below.emplace_back(Parent, node);
  ++remembered_;
  if (node) ++results_[node];
  return node;
}

bool TReaderNodeCache::MatchesAnyPrefix(const QString& Caption) const {
  bool matches = false;
  ForEachMatch(Caption, [&matches](int) { matches = true; });
  return matches;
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
  if (remembered_ != 0 && MatchesAnyPrefix(NodeCaption(Node))) {
    JoinHeldNodes();
    Group->addChild(Node);
    return;
  }
  ++heldCount_;
  for (auto group = held_.rbegin(); group != held_.rend(); ++group) {
    if (group->first == Group) {
      group->second.append(Node);
      return;
    }
  }
  held_.emplace_back(Group, QList<QTreeWidgetItem*>{Node});
}

QTreeWidgetItem* TReaderNodeCache::LastChild(QTreeWidgetItem* Group) const {
  if (!Group) return nullptr;
  for (auto group = held_.rbegin(); group != held_.rend(); ++group) {
    if (group->first == Group && !group->second.isEmpty()) return group->second.last();
  }
  const int count = Group->childCount();
  return count > 0 ? Group->child(count - 1) : nullptr;
}

void TReaderNodeCache::CaptionChanged(QTreeWidgetItem* Node) {
  // A node in the tree had the tree report the change; a held one is in
  // none.
  if (!Node || Node->treeWidget() || Node->parent() || heldCount_ == 0) return;
  if (remembered_ != 0 && MatchesAnyPrefix(NodeCaption(Node))) Join(false);
}

void TReaderNodeCache::JoinHeldNodes() { Join(true); }

void TReaderNodeCache::Join(bool LookedAt) {
  if (heldCount_ == 0) return;
  std::vector<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> held;
  held.swap(held_);
  heldCount_ = 0;
  // Nodes held only while they matched no prefix asked for change no
  // answer: the tree's reports of them need not be looked at again.
  joining_ = LookedAt;
  struct Joined {
    bool& joining;
    ~Joined() { joining = false; }
  } joined{joining_};
  for (const auto& [group, nodes] : held) {
    // No group can have gone while nodes were held for it: everything that
    // removes nodes joins them first. A tree that went took the groups
    // along, and the nodes, in none, go with it.
    if (tree_) {
      group->addChildren(nodes);
    } else {
      qDeleteAll(nodes);
    }
  }
  held.clear();
  if (held_.empty()) held_.swap(held);
}
