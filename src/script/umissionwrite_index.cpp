// The caption index the script writer searches the mission tree with.

#include <QTreeWidget>
#include <algorithm>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "script/umissionwrite.h"

namespace missionwrite {

namespace {

// Only a to z are folded, as FindNode compares.
char16_t Fold(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c; }

// Compares only the prefix's length, folding a to z on both sides, so a caption shorter than the
// prefix fails at once; "team 1" starts with "TEAM", but other letters must be equal exactly.
bool FoldedStartsWith(const QString& Caption, const QString& Prefix) {
  if (Caption.size() < Prefix.size()) return false;
  for (qsizetype i = 0; i < Prefix.size(); ++i) {
    if (Fold(Caption[i].unicode()) != Fold(Prefix[i].unicode())) return false;
  }
  return true;
}

}  // namespace

// Fills the depth-first arrays, then sorts the pairs of folded first letter and position, so that
// the nodes sharing a letter stay in tree order.
TCaptionIndex::TCaptionIndex(QTreeWidget* Tree)
    : tree_(Tree), teamPrefix_(rsteam + QLatin1Char(' ')) {
  if (!Tree) return;
  QTreeWidgetItem* root = Tree->invisibleRootItem();
  for (int i = 0; i < root->childCount(); ++i) Add(root->child(i));
  byLetter_.reserve(firsts_.size());
  for (std::size_t at = 0; at < firsts_.size(); ++at) byLetter_.emplace_back(firsts_[at], at);
  std::sort(byLetter_.begin(), byLetter_.end());
}

// The 0 pushed into ends_ holds the place until the children are added. For a top node A with
// children B and C, the positions are 0, 1 and 2, and ends_ becomes 3, 2, 3.
void TCaptionIndex::Add(QTreeWidgetItem* Node) {
  QString caption = NodeCaption(Node);
  if (caption.startsWith(teamPrefix_)) ++teamNodes_;
  const std::size_t at = nodes_.size();
  // at(), not [], which would copy the caption the node shares with it.
  firsts_.push_back(caption.isEmpty() ? char16_t(0) : Fold(caption.at(0).unicode()));
  nodes_.push_back(Node);
  captions_.push_back(std::move(caption));
  ends_.push_back(0);
  for (int i = 0; i < Node->childCount(); ++i) Add(Node->child(i));
  ends_[at] = nodes_.size();
}

// A known Parent's run is its position plus one up to its end. lower_bound jumps to the first node
// with the prefix's letter at or after that start. Because the pairs are sorted by position within
// a letter, the first caption that matches is also the first depth first.
QTreeWidgetItem* TCaptionIndex::Find(const QString& Prefix, QTreeWidgetItem* Parent) const {
  std::size_t from = 0;
  std::size_t to = nodes_.size();
  if (Parent) {
    auto known = positions_.find(Parent);
    if (known == positions_.end()) {
      const auto at = std::find(nodes_.begin(), nodes_.end(), Parent);
      if (at == nodes_.end()) return TMissionData::FindNode(tree_, Prefix, Parent);
      known = positions_.emplace(Parent, std::size_t(at - nodes_.begin())).first;
    }
    from = known->second + 1;
    to = ends_[known->second];
  }
  // A Parent without descendants has an empty run, and no prefix can match.
  if (from >= to) return nullptr;
  // An empty prefix matches any caption, so the answer is the run's first node, which is Parent's
  // first child or the tree's first node.
  if (Prefix.isEmpty()) return nodes_[from];
  const char16_t first = Fold(Prefix[0].unicode());
  for (auto it = std::lower_bound(byLetter_.begin(), byLetter_.end(), std::make_pair(first, from));
       it != byLetter_.end() && it->first == first && it->second < to; ++it) {
    if (FoldedStartsWith(captions_[it->second], Prefix)) return nodes_[it->second];
  }
  return nullptr;
}

TScriptOut::~TScriptOut() = default;

// Built once, at the first call; later changes to the tree are not seen.
const TCaptionIndex& TScriptOut::Index() const {
  if (!index_) index_ = std::make_unique<TCaptionIndex>(tree_);
  return *index_;
}

QTreeWidgetItem* TScriptOut::Find(const QString& Prefix, QTreeWidgetItem* Parent) const {
  return Index().Find(Prefix, Parent);
}

int TScriptOut::CountTeamNodes() const {
  return Index().TeamNodes();
}

}  // namespace missionwrite
