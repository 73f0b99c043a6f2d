#pragma once
// The reader looks up the same few nodes (a team, its supply level, a group
// under them) for every command. Searching the tree each time would cost a
// walk over everything read so far; this remembers each answer of
// TMissionData::FindNode and forgets the answers a change of the tree could
// change: those for a prefix the new or renamed node matches and those that
// name a renamed node; removals and moves forget all.

#include <QHash>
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

 private:
  void Watch(QTreeWidget* Tree);
  // A node whose caption is now Caption was added or changed.
  void NoteNode(const QTreeWidgetItem* Node, bool Added);
  // Drops the answers Node may now come before and those naming Node that
  // it no longer matches.
  void Forget(const QTreeWidgetItem* Node);
  bool MatchesAnyPrefix(const QString& Caption) const;

  QPointer<QTreeWidget> tree_;
  // Owns the connections to the tree's model; replacing it cuts them.
  std::unique_ptr<QObject> watcher_;
  QHash<QPair<const QTreeWidgetItem*, QString>, QTreeWidgetItem*> found_;
  QHash<const QTreeWidgetItem*, int> results_;  // nodes given as answers
  QStringList prefixes_;                         // prefixes asked for, each once
};
