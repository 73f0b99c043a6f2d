#pragma once
// The reader looks up the same few nodes (a team, its supply level, a group
// under them) for every command. Searching the tree each time would cost a
// walk over everything read so far; this remembers each answer of
// TMissionData::FindNode and forgets the answers a change of the tree could
// change: those for a prefix the new or renamed node matches and those that
// name a renamed node; removals and moves forget all.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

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
  // The answers remembered for one prefix, by the node below which the
  // search began (nullptr for the whole tree). A prefix is asked below few
  // places (the tree, a team, a section), so a list is searched faster
  // than a table is built.
  struct Answers {
    QString prefix;
    std::vector<std::pair<const QTreeWidgetItem*, QTreeWidgetItem*>> below;
  };

  void Watch(QTreeWidget* Tree);
  // A node whose caption is now Caption was added or changed.
  void NoteNode(const QTreeWidgetItem* Node, bool Added);
  // Drops the answers Node may now come before and those naming Node that
  // it no longer matches.
  void Forget(const QTreeWidgetItem* Node, const QString& Caption);
  // Calls Visit with the index in answers_ of every prefix Caption starts with.
  template <typename F>
  void ForEachMatch(const QString& Caption, F Visit) const;
  // Drops the answers of one prefix for which Drop(answer) holds.
  template <typename F>
  void DropAnswers(Answers& Entry, F Drop);
  bool MatchesAnyPrefix(const QString& Caption) const;
  // The index in answers_ of Prefix, added when new.
  int PrefixIndex(const QString& Prefix);
  // How many of the first prefixes a string's buffer is compared with.
  static constexpr std::size_t kComparedByBuffer = 64;
  // Joins the held nodes; LookedAt when none of them matches a prefix
  // asked for.
  void Join(bool LookedAt);

  QPointer<QTreeWidget> tree_;
  // Owns the connections to the tree's model; replacing it cuts them.
  std::unique_ptr<QObject> watcher_;
  std::vector<Answers> answers_;                 // one per prefix asked for
  QHash<QString, int> byPrefix_;                 // index in answers_
  // Every new node is compared with the prefixes asked for; only those that
  // begin with its caption's first letter can match it.
  QHash<char16_t, QList<int>> byFirstLetter_;
  QList<int> emptyPrefixes_;
  int remembered_ = 0;                           // answers over all prefixes
  QHash<const QTreeWidgetItem*, int> results_;   // nodes given as answers
  bool holding_ = false;
  // For each group, its held nodes in order. A load holds nodes for a few
  // groups at a time, nearly always adding to the one it added to last;
  // the list of groups keeps its room from one run of held nodes to the
  // next, where a table was made anew for each.
  std::vector<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> held_;
  qsizetype heldCount_ = 0;
  bool joining_ = false;
};
