#pragma once
// The pieces of the script writer that its two layouts share. The writer
// reads the mission only from the tree (and the vocabulary); everything of
// one save lives in a TScriptOut, so nothing is kept in the mission state,
// which a save from the Script page frees on its way.

#include <QByteArray>
#include <QString>
#include <array>
#include <charconv>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mission/hovtypes.h"
#include "mission/ustrings.h"

class QTreeWidget;
class QTreeWidgetItem;
class TGenericMissionObject;

namespace missionwrite {

// The captions of the whole tree in depth-first order, read from the tree
// once. The layouts look up some thirty captions below every team; reading
// every caption again for each lookup would cost far more than comparing
// it. A node's descendants follow it as one run, so a search below a node
// is a search of its run.
class TCaptionIndex {
 public:
  explicit TCaptionIndex(QTreeWidget* Tree);
  // What TMissionData::FindNode answers for the same tree: the first node
  // whose caption starts with Prefix, the letters a to z taken as upper
  // case, among Parent's descendants (the whole tree for nullptr). A
  // Parent outside the tree is searched in the tree itself.
  QTreeWidgetItem* Find(const QString& Prefix, QTreeWidgetItem* Parent) const;
  // What TMissionData::CountTeamNodes counts: the captions at any depth
  // that start with "Team" and a blank, compared exactly.
  int TeamNodes() const { return teamNodes_; }

 private:
  void Add(QTreeWidgetItem* Node);

  QTreeWidget* tree_;
  QString teamPrefix_;
  int teamNodes_ = 0;
  std::vector<char16_t> firsts_;  // first character of each caption, folded
  std::vector<QTreeWidgetItem*> nodes_;
  std::vector<QString> captions_;
  std::vector<std::size_t> ends_;  // one past the last descendant of each node
  // Each node's first character, folded, with its position, in that
  // order: a search looks only at the nodes that begin with the prefix's
  // letter, where a whole team's run holds every object of the team.
  std::vector<std::pair<char16_t, std::size_t>> byLetter_;
  // Where the parents searched so far stand.
  mutable std::unordered_map<QTreeWidgetItem*, std::size_t> positions_;
};

// The script being generated, with the two labels an error report shows.
class TScriptOut {
 public:
  explicit TScriptOut(QTreeWidget* Tree) : tree_(Tree) {}
  ~TScriptOut();
  TScriptOut(const TScriptOut&) = delete;
  TScriptOut& operator=(const TScriptOut&) = delete;

  QByteArray Text;
  QString Section;

  TScriptOut& operator<<(const char* Raw) {
    Text += Raw;
    return *this;
  }
  TScriptOut& operator<<(const QByteArray& Raw) {
    Text += Raw;
    return *this;
  }
  TScriptOut& operator<<(char C) {
    Text += C;
    return *this;
  }
  // Written where it goes: a script has a number or more on every line.
  TScriptOut& operator<<(int Number) {
    std::array<char, 16> digits{};
    const std::to_chars_result end = std::to_chars(digits.data(), digits.data() + digits.size(), Number);
    Text.append(digits.data(), end.ptr - digits.data());
    return *this;
  }
  // Names, comments and paths go through the program's code page.
  TScriptOut& operator<<(const QString& Words);

  void CrLf() { Text += "\r\n"; }
  // The command a failure's report names. Nearly every line sets one, most
  // from a literal (which must outlive the save): that is kept as it is and
  // made text only for a report.
  void Label(const char* Command) {
    labelLiteral_ = Command;
    label_.clear();
  }
  void Label(const QString& Command) {
    labelLiteral_ = nullptr;
    label_ = Command;
  }
  QString LastCommand() const {
    return labelLiteral_ ? QString::fromUtf8(labelLiteral_) : label_;
  }

  // The first node whose caption starts with Prefix, among Parent's
  // descendants (the whole tree for nullptr); nullptr when none.
  QTreeWidgetItem* Find(const QString& Prefix, QTreeWidgetItem* Parent = nullptr) const;
  // The same for a node the layout cannot do without: a missing one ends
  // the save with an access-violation report.
  QTreeWidgetItem* Need(const QString& Prefix, QTreeWidgetItem* Parent = nullptr) const;
  // The number of team nodes, counted as TMissionData::CountTeamNodes
  // counts them but from the captions already read.
  int CountTeamNodes() const;

 private:
  const TCaptionIndex& Index() const;

  QTreeWidget* tree_;
  const char* labelLiteral_ = nullptr;
  QString label_;
  // Made at the first search; the tree does not change while a script is
  // generated.
  mutable std::unique_ptr<TCaptionIndex> index_;
};

// The object of a node the layout reads; a node without one ends the save
// like a missing node.
TGenericMissionObject* ObjectOf(QTreeWidgetItem* Node);

// A game code from an enumeration index. Codes stand in constant tables;
// an index outside its table (a value the reader kept as it was read) is
// written back unchanged rather than looked up.
template <std::size_t N>
int CodeOf(const std::array<int, N>& Table, int Index) {
  return Index >= 0 && Index < int(N) ? Table[std::size_t(Index)] : Index;
}

// A vocabulary name; "Unknown" for an index outside its list.
template <std::size_t N>
QString NameOf(const std::array<QString, N>& Names, int Index) {
  return Index >= 0 && Index < int(N) ? Names[std::size_t(Index)] : rsunknown;
}

// The group blocks of the layouts: a category comment, one line (or four
// per line) for each child of the group, and the closing blank line.
enum class TBlock {
  Revealers,
  BlockedBuildings,
  PreAllowedBuildings,
  Buildings,
  Roads,
  Fields,
  WineFields,
  Units,
  UnitsAtStorehouse,
  Wares,
  WaresToSecond,
  Weapons,
  Troops,
};

// Writes one block of the group found below Parent; Indent (empty, one or
// two TABs) starts every line but the building damage.
void WriteGroupBlock(TScriptOut& Out, TBlock Block, QTreeWidgetItem* Parent,
                     const QByteArray& Indent);
// "!ADD_WARE_TO_ALL" + code + amount + name, without line end.
void WriteWareToAllLine(TScriptOut& Out, const TGenericMissionObject& Ware);
// "!SET_UNIT" + animal code + position + comment, without line end.
void WriteAnimalLine(TScriptOut& Out, const TGenericMissionObject& Animal);

// The two layouts; each appends everything before the footer.
void WriteSinglePlayer(TScriptOut& Out, int TeamCount);
void WriteMultiplayer(TScriptOut& Out, int TeamCount);

}  // namespace missionwrite
