#pragma once
// The reader looks up the same few nodes (a team, its supply level, a group
// under them) for every command. Searching the tree each time would cost a
// walk over everything read so far; this remembers each answer of
// TMissionData::FindNode and forgets the answers a change of the tree could
// change: those for a prefix the new or renamed node matches and those that
// name a renamed node; removals and moves forget all.

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QObject;
class QTreeWidget;
class QTreeWidgetItem;

class TReaderNodeCache {
 public:
  TReaderNodeCache();
  ~TReaderNodeCache();

  TReaderNodeCache(const TReaderNodeCache&) = delete;
  TReaderNodeCache& operator=(const TReaderNodeCache&) = delete;

  // What TMissionData::FindNode(Tree, Prefix, Parent) gives, first match
  // depth first; remembered until the tree changes.
  QTreeWidgetItem* Find(QTreeWidget* Tree, const QString& Prefix, QTreeWidgetItem* Parent);
  void Clear();

  // A load adds tens of thousands of nodes to a few groups, and the tree
  // reports each node it takes to its view and to this cache. While held,
  // a node AddLast is given for the tree watched waits and joins its group
  // with the others held for it, all together: before a search Find cannot
  // answer from what it remembers, as soon as a held node matches a prefix
  // asked for (so the answers stay those the tree would give with the node
  // in it), and when JoinHeldNodes is called or the cache goes. Whoever
  // holds calls JoinHeldNodes before anything but Find, LastChild and
  // AddLast reads or changes the tree.
  void HoldAddedNodes(bool Hold) { holding_ = Hold; }
  // Node (in no tree yet) becomes the last child of Group, now or later.
  void AddLast(QTreeWidgetItem* Group, QTreeWidgetItem* Node);
  // The last child of Group, held ones included; nullptr for none.
  QTreeWidgetItem* LastChild(QTreeWidgetItem* Group) const;
  // Node's caption was changed; a held node that now matches joins.
  void CaptionChanged(QTreeWidgetItem* Node);
  void JoinHeldNodes();
  qsizetype HeldNodes() const { return heldCount_; }

 private:
  void Watch(QTreeWidget* Tree);
  // A node whose caption is now Caption was added or changed.
  void NoteNode(const QTreeWidgetItem* Node, bool Added);
  // Drops the answers Node may now come before and those naming Node that
  // it no longer matches.
  void Forget(const QTreeWidgetItem* Node);
  bool MatchesAnyPrefix(const QString& Caption) const;
  // Joins the held nodes; LookedAt when none of them matches a prefix
  // asked for.
  void Join(bool LookedAt);

  QPointer<QTreeWidget> tree_;
  // Owns the connections to the tree's model; replacing it cuts them.
  std::unique_ptr<QObject> watcher_;
  QHash<QPair<const QTreeWidgetItem*, QString>, QTreeWidgetItem*> found_;
  QHash<const QTreeWidgetItem*, int> results_;  // nodes given as answers
  QStringList prefixes_;                         // prefixes asked for, each once
  bool holding_ = false;
  // For each group, its held nodes in order.
  QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> held_;
  qsizetype heldCount_ = 0;
  bool joining_ = false;
};
