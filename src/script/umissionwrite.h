#pragma once
// The pieces of the script writer that its two layouts share. The writer
// reads the mission only from the tree (and the vocabulary); everything of
// one save lives in a TScriptOut, so nothing is kept in the mission state,
// which a save from the Script page frees on its way.

#include <QByteArray>
#include <QString>
#include <array>

#include "mission/hovtypes.h"
#include "mission/ustrings.h"

class QTreeWidget;
class QTreeWidgetItem;
class TGenericMissionObject;

namespace missionwrite {

// The script being generated, with the two labels an error report shows.
class TScriptOut {
 public:
  explicit TScriptOut(QTreeWidget* Tree) : tree_(Tree) {}

  QByteArray Text;
  QString Section;
  QString LastCommand;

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
  TScriptOut& operator<<(int Number) {
    Text += QByteArray::number(Number);
    return *this;
  }
  // Names, comments and paths go through the program's code page.
  TScriptOut& operator<<(const QString& Words);

  void CrLf() { Text += "\r\n"; }
  void Label(const QString& Command) { LastCommand = Command; }

  // The first node whose caption starts with Prefix, among Parent's
  // descendants (the whole tree for nullptr); nullptr when none.
  QTreeWidgetItem* Find(const QString& Prefix, QTreeWidgetItem* Parent = nullptr) const;
  // The same for a node the layout cannot do without: a missing one ends
  // the save with an access-violation report.
  QTreeWidgetItem* Need(const QString& Prefix, QTreeWidgetItem* Parent = nullptr) const;

 private:
  QTreeWidget* tree_;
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
