#pragma once
// Editing the mission tree: the tree menu's preparation for the kind of node
// selected, and the operations its eight positions run. They work on the
// tree's selected node, mark the document modified through MissionHost and
// redraw the map once per operation, so they run without a window.

#include <QString>
#include <array>
#include <functional>

#include "mission/hovtypes.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace treeedit {

// What a position of the tree menu runs.
enum class TTreeOp {
  None,
  ExpandNode,
  MoveUp,
  MoveDown,
  AddNode,       // a sibling after the selected node
  AddChildNode,  // a last child of the selected group
  DeleteNode,
  DeleteAll,
  Duplicate,
  AddTeam,
  DeleteTeam,
  SetToHuman,
  Properties,
  SetComment,
  CentreScreen,
};

struct TTreeMenuItem {
  QString Caption;
  int Picture = 0;  // into the menu picture list ilPM
  bool Enabled = false;
  TTreeOp Op = TTreeOp::None;
};

// The eight positions, in menu order.
constexpr int TreeMenuPositions = 8;
using TTreeMenu = std::array<TTreeMenuItem, TreeMenuPositions>;

enum class TTreeNodeKind { Team, Group, Value, Object, Folder, Other };

// How the menu tells nodes apart; the first rule that holds wins.
TTreeNodeKind TreeNodeKind(const QTreeWidgetItem* Node);

// The menu as the layout first sets it.
TTreeMenu InitialTreeMenu();

// Brings Menu up to date for the tree's selected node (selecting the first
// node when none is), and selects the node's object on the map. An empty
// tree disables every position but the last, which stays as it was.
void PrepareTreeMenu(QTreeWidget* Tree, TTreeMenu& Menu);

// The tree picture of an item added and not yet confirmed by its dialog.
constexpr int NewItemPicture = 144;

// The operations, on the selected node of Tree. Each returns whether it
// changed the tree.
bool TVExpandNode(QTreeWidget* Tree);
bool TVNodeMoveUp(QTreeWidget* Tree);
bool TVNodeMoveDown(QTreeWidget* Tree);
// A new node and object of the kind its parent group holds, selected and
// marked new, then its properties (MissionHost's TreeViewDblClick), which
// delete it again when cancelled.
bool TVAddNode(QTreeWidget* Tree);
bool TVAddChildNode(QTreeWidget* Tree);
// Deletes the selected node with everything below it, without a question.
bool TVDeleteNode(QTreeWidget* Tree);
// After the question, deletes everything below the selected node.
bool TVDeleteAllNode(QTreeWidget* Tree);
// A copy of the selected object node, placed above it.
bool TVDuplicateNode(QTreeWidget* Tree);
bool TVAddTeamNode(QTreeWidget* Tree);
bool TVDeleteTeamNode(QTreeWidget* Tree);
bool TVSetToHumanNode(QTreeWidget* Tree);
// Asks for the object's comment through Ask (title, prompt, current
// comment; returns the comment to keep) and puts it into the caption.
using TCommentInput =
    std::function<QString(const QString& Caption, const QString& Prompt, const QString& Default)>;
bool TVSetComment(QTreeWidget* Tree, const TCommentInput& Ask);
// Scrolls the map so that the selected object is at the view's centre.
void TVCentreScreen();

// Runs the operation of a menu position; Properties goes to MissionHost's
// TreeViewDblClick, SetComment to Ask.
void RunTreeOp(TTreeOp Op, QTreeWidget* Tree, const TCommentInput& Ask);

}  // namespace treeedit
