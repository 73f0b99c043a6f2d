#pragma once
// What the command processor's frame and its commands share: the words of
// one command and the places where its nodes go.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>

#include "mission/hovtypes.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"

class QTreeWidget;
class QTreeWidgetItem;
class TGenericMissionObject;
class TMissionData;

namespace missionread {

struct TCommandContext {
  TMissionData& Data;
  QTreeWidget* Tree;
  THoVObjectType Code;
  const QByteArray& Text;
  QByteArray Command;
  int Position;
  // The parameter words P0 to P7: views into Text, which outlives the
  // command (a word is cut from the script for every parameter of every
  // command, and copies of them cost a large script most of its reading),
  // or into literals. A word kept beyond the command is copied.
  std::array<QByteArrayView, 8> P;
  QString C;  // the line comment
  // Set by a command that does not apply (its team, level or "Generic"
  // node is missing, its game code is unknown, its precondition fails),
  // which then returns at once: the command is passed over without a
  // report. A flag rather than an exception, since scripts that do not fit
  // the mission read so far pass over many commands, and a throw and its
  // unwinding cost more than the command.
  bool PassedOver = false;
  // Why, for the few lines a load names to the user.
  TPassOverWhy Why;
  // Marks the command passed over; nullptr for a helper that hands a node on.
  std::nullptr_t PassOver(TPassOverWhy::TReason Reason = TPassOverWhy::Unfit, qint64 Number = 0) {
    PassedOver = true;
    Why = {Reason, Number};
    return nullptr;
  }
  // Why the place a placing rule last found missing is missing: a command
  // passed over for want of its place says so.
  mutable TPassOverWhy MissingPlace;
  // Set, as the command returns at once, where a node that should exist
  // is missing below an existing place: the access violation Missing would
  // throw, which the processor raises as thrown unless the load gathers
  // its failures and this one only joins its summary (a script of many
  // such commands would otherwise throw twice for each).
  const char* Failure = nullptr;

  // P[k] as text, and as a number with its default.
  QString Word(int k) const;
  int Number(int k, int Default) const;

  // TMissionData::FindNode, remembered between commands.
  QTreeWidgetItem* Find(const QString& Prefix, QTreeWidgetItem* Parent) const;
  bool Multiplayer() const;

  // The placing rules; nullptr when the node is not in the tree.
  QTreeWidgetItem* G() const;
  QTreeWidgetItem* T() const;
  QTreeWidgetItem* TL() const;
  QTreeWidgetItem* GL() const;
  QTreeWidgetItem* GT() const;
  // Whether Entry, read for one of the Generic node's lists (goals, lost
  // goals, messages, animals, revealers, blocked and pre-allowed buildings),
  // is to be added. In single player the writer writes these lists again
  // under every human team: an entry of a human team's block that equals
  // one another human team's block already gave the list is that entry's
  // copy, and each held entry stands for at most one line of the block.
  // A copy is false; it is not passed over, as nothing of it is lost.
  bool NewListEntry(const TGenericMissionObject& Entry);

  // The node with Prefix below Place. A missing Place passes the command
  // over (nullptr); a missing node below an existing Place is an access
  // violation (nullptr, with Failure set).
  QTreeWidgetItem* Under(QTreeWidgetItem* Place, const QString& Prefix);
};

// "Starting Supplies: " and the name of supply level 0 to 2 (a level out
// of that range counts as the nearest one).
const QString& SupplyLevelPrefix(int Level);

// Throws HovError (AccessViolation) for a node or object that should exist.
[[noreturn]] void Missing(const char* What);

// Whether the command's own part reads the tree only through the node
// cache (TCommandContext::Find, TReaderNodeCache::LastChild) and changes it
// only by adding a node last to a group or by changing the caption of a
// group's last node; the node cache may hold back the nodes of those.
bool ReadsThroughNodeCache(THoVObjectType Code);
// The command's own part, for codes 1 to 49.
void RunCommandPart(TCommandContext& c);
// "!COPY_AI_ATTACK": the pending attack becomes an object of the team.
void CopyAIAttack(TCommandContext& c);


}  // namespace missionread
