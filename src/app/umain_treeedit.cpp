/*
 * Edits the mission tree and decides what the eight-position tree menu offers. PrepareTreeMenu
 * sorts the current node into a kind and resets the menu to its defaults. It then overlays that
 * kind's rule table, so each position holds a caption, picture, operation and enabled state.
 * RunTreeOp later dispatches whatever operation a position holds. The operations move, add, delete
 * and duplicate nodes, manage teams and comments, and keep the global MissionData, MissionHost and
 * CurrentTeam in step. Each edit marks the file as unsaved, and deletions gather their redraws
 * into a single refresh through TOneRedraw.
 */
#include "app/umain_treeedit.h"

#include <QScopedValueRollback>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/umain_treeprops.h"
#include "mission/missionhost.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

namespace treeedit {

namespace {

void MarkModified() {
  // Clears the host's saved flag so the file counts as changed; with no host this does nothing.
  if (MissionHost) MissionHost->SetFileHasSaved(false);
}

// Holds the redraws that every freed object asks for, and redraws once when
// the operation ends, however it ends.
class TOneRedraw {
 public:
  TOneRedraw() {
    // MissionData->Busy stays true for the object's lifetime and its old value is remembered;
    // without mission data nothing is held.
    if (MissionData) busy_.emplace(MissionData->Busy, true);
  }
  ~TOneRedraw() {
    // Busy is restored before the refresh, so the final refresh runs with its old value. The
    // destructor runs whenever the scope ends, early returns included.
    busy_.reset();
    if (MissionData) {
      MissionData->NeedsRefresh = true;
      MissionData->RefreshMission();
    }
  }
  // A copy would restore Busy and refresh a second time.
  TOneRedraw(const TOneRedraw&) = delete;
  TOneRedraw& operator=(const TOneRedraw&) = delete;

 private:
  std::optional<QScopedValueRollback<bool>> busy_;
};

// An immediate refresh, for edits that free no objects.
void Redraw() {
  if (!MissionData) return;
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
}

bool AskYesNo(const QString& Text) {
  prompts::Message m;
  m.icon = prompts::Icon::Warning;
  m.text = Text;
  m.buttons = prompts::Yes | prompts::No;
  // True only for Yes; any other answer, closing the prompt included, counts as no.
  return prompts::current().message(m) == prompts::Yes;
}

bool IsMultiplayer() { return MissionData && MissionData->IsMultiplayerMission(); }

// Gives 0 without mission data.
int TeamCount() { return MissionData ? MissionData->CountTeamNodes() : 0; }

// The parent whose children the node is among; the tree's invisible root for
// a top-level node.
QTreeWidgetItem* ParentOf(QTreeWidget* Tree, QTreeWidgetItem* Node) {
  return Node->parent() ? Node->parent() : Tree->invisibleRootItem();
}

// The team's AI subtree: its child captioned "AI".
QTreeWidgetItem* AINodeOf(QTreeWidgetItem* Team) {
  for (int i = 0; i < Team->childCount(); ++i) {
    // Returns the first child whose caption begins with rsai, or null if there is none.
    if (CaptionStartsWith(Team->child(i)->text(0), rsai)) return Team->child(i);
  }
  return nullptr;
}

// The goals and lost goals of the tree that are not below Skip.
QList<QTreeWidgetItem*> GoalsOutside(QTreeWidget* Tree, const QTreeWidgetItem* Skip) {
  QList<QTreeWidgetItem*> goals;
  const std::function<void(QTreeWidgetItem*)> below = [&](QTreeWidgetItem* Node) {
    for (int i = 0; i < Node->childCount(); ++i) {
      QTreeWidgetItem* child = Node->child(i);
      // Skipped before the recursion, so the whole subtree of Skip is left out. Goals are
      // collected depth-first in tree order.
      if (child == Skip) continue;
      const TGenericMissionObject* obj = NodeData(child);
      if (obj && (obj->ObjectType == hvoGoal || obj->ObjectType == hvoLostGoal)) goals.append(child);
      below(child);
    }
  };
  below(Tree->invisibleRootItem());
  return goals;
}

QString TeamCaption(int Number, const QString& Kind) {
  // Joins the team's prefix, " (", the kind, and ") // ".
  return TeamCaptionPrefix(Number) + QStringLiteral(" (") + Kind + QStringLiteral(") // ");
}

// Moves the node Steps places among its siblings; a node never leaves its
// parent.
bool MoveNode(QTreeWidget* Tree, int Steps) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node) return false;
  QTreeWidgetItem* parent = ParentOf(Tree, node);
  const int from = parent->indexOfChild(node);
  const int to = from + Steps;
  // Example: siblings A, B, C with C current and Steps = -1 give from 2 and to 1, so the order
  // becomes A, C, B. A move past either end is refused before the file is marked.
  if (to < 0 || to >= parent->childCount()) return false;
  MarkModified();
  // The node is taken out and put back: its expanded state is saved first and set again, and the
  // node becomes current again.
  const bool expanded = node->isExpanded();
  parent->takeChild(from);
  parent->insertChild(to, node);
  node->setExpanded(expanded);
  Tree->setCurrentItem(node);
  return true;
}

// A new node at Index under Parent for an object of the group's kind, then
// its properties.
bool AddNewItem(QTreeWidget* Tree, QTreeWidgetItem* Parent, int Index, const QString& Caption) {
  const TGenericMissionObject* group = NodeData(Parent);
  // Parent must hold an object with a child kind. Otherwise nothing is added and the file is not
  // marked.
  if (!group || group->ChildType == hvoNull) return false;
  MarkModified();
  auto* node = new TMissionTreeNode(Caption);
  Parent->insertChild(Index, node);
  // The node is made current before the properties open, so the host's double-click handler acts
  // on the new node.
  Tree->setCurrentItem(node);
  SetNodePicture(node, NewItemPicture);
  // The new object has the group's ChildType.
  node->SetData(new TGenericMissionObject(group->ChildType, node));
  if (MissionHost) MissionHost->TreeViewDblClick();
  return true;
}

// ---------------------------------------------------------------------------
// The menu

constexpr int PictureProperties = 8;
constexpr int PictureToggle = 9;
constexpr int PictureSetAsHuman = 6;

// Kinds shown with the Value menu: Properties, with adding and deleting present but disabled.
bool IsValueKind(THoVObjectType Kind) {
  switch (Kind) {
    case hvoAlly: case hvoDefenceFormation: case hvoAllowAllBuildings: case hvoTeamColor:
    case hvoMiniMapColor: case hvoAllFighting: case hvoSetMap: case hvoCenterScreen:
    case hvoAINoBuild: case hvoAIStartPosition: case hvoAIRecrutTimer: case hvoAIMaxRecruts:
    case hvoAIMaxSerfs: case hvoAIMaxLabours: case hvoAITownDefence: case hvoAIMaxTroups:
    case hvoClearAll: case hvoAIAggressiveness:
      return true;
    default:
      return false;
  }
}

// Settings that one click turns over instead of opening a dialog.
bool IsToggleKind(THoVObjectType Kind) {
  switch (Kind) {
    case hvoAlly: case hvoAllowAllBuildings: case hvoAllFighting: case hvoAINoBuild:
    case hvoClearAll:
      return true;
    default:
      return false;
  }
}

// Objects with a place on the map to centre on.
bool IsCentredKind(THoVObjectType Kind) {
  switch (Kind) {
    case hvoAIAttack: case hvoUnit: case hvoRoad: case hvoWineField: case hvoPloughfield:
    case hvoCenterScreen: case hvoAnimals: case hvoBuildingDamage: case hvoAIStartPosition:
    case hvoClearUp: case hvoMoveTroups: case hvoTroupAttack: case hvoTroups: case hvoTroupFood:
    case hvoAIDefence: case hvoBuilding:
      return true;
    default:
      return false;
  }
}

// Objects that carry a comment into the script.
bool IsCommentKind(THoVObjectType Kind) {
  switch (Kind) {
    case hvoClearUp: case hvoBuilding: case hvoAnimals: case hvoSendMessage: case hvoUnit:
    case hvoTroups: case hvoAIDefence: case hvoAIAttack: case hvoGoal: case hvoLostGoal:
      return true;
    default:
      return false;
  }
}

// One change to a position: a caption (nullptr keeps it), a picture (-1
// keeps it), an operation (None keeps it) and the enabled state.
struct TMenuRule {
  // Counts from 1; Apply and At subtract one.
  int Position;  // 1 .. 8
  const QString* Caption;
  int Picture;
  TTreeOp Op;
  bool Enabled;
};

// Team nodes: positions 4 to 6 become team operations, and positions 1 and 7 are only enabled.
const TMenuRule TeamRules[] = {
    {1, nullptr, -1, TTreeOp::None, true},
    {4, &rsaddnewteam, -1, TTreeOp::AddTeam, true},
    {5, &rsdeleteteam, -1, TTreeOp::DeleteTeam, true},
    {6, &rssetashuman, PictureSetAsHuman, TTreeOp::SetToHuman, true},
    {7, nullptr, -1, TTreeOp::None, true},
};
// Groups: positions 1, 4 and 5 are enabled with their default operations, expand, add child and
// delete all.
const TMenuRule GroupRules[] = {
    {1, nullptr, -1, TTreeOp::None, true},
    {4, nullptr, -1, TTreeOp::None, true},
    {5, nullptr, -1, TTreeOp::None, true},
};
const TMenuRule ValueRules[] = {
    {1, &rsproperties, PictureProperties, TTreeOp::Properties, true},
    {4, &rsadditemafter, -1, TTreeOp::AddNode, false},
    {5, &rsdelete, -1, TTreeOp::DeleteNode, false},
};
// Objects: positions 1 to 6 are enabled, with 1, 4 and 5 given new operations.
const TMenuRule ObjectRules[] = {
    {1, &rsproperties, PictureProperties, TTreeOp::Properties, true},
    {2, nullptr, -1, TTreeOp::None, true},
    {3, nullptr, -1, TTreeOp::None, true},
    {4, &rsadditemafter, -1, TTreeOp::AddNode, true},
    {5, &rsdelete, -1, TTreeOp::DeleteNode, true},
    {6, nullptr, -1, TTreeOp::None, true},
};
const TMenuRule FolderRules[] = {
    {7, nullptr, -1, TTreeOp::None, false},
};

// Positions not listed keep the state PrepareTreeMenu reset them to. Enabled is always written;
// the other fields only when given.
template <std::size_t N>
void Apply(const TMenuRule (&Rules)[N], TTreeMenu& Menu) {
  for (const TMenuRule& r : Rules) {
    TTreeMenuItem& item = Menu[std::size_t(r.Position - 1)];
    if (r.Caption) item.Caption = *r.Caption;
    if (r.Picture >= 0) item.Picture = r.Picture;
    if (r.Op != TTreeOp::None) item.Op = r.Op;
    item.Enabled = r.Enabled;
  }
}

TTreeMenuItem& At(TTreeMenu& Menu, int Position) { return Menu[std::size_t(Position - 1)]; }

}  // namespace

// ---------------------------------------------------------------------------
// Node kinds and the menu

TTreeNodeKind TreeNodeKind(const QTreeWidgetItem* Node) {
  // The tests run in order and the first match wins: team, group, value, object, folder, then
  // other. A null node is Other.
  if (!Node) return TTreeNodeKind::Other;
  if (IsTeamNode(Node)) return TTreeNodeKind::Team;
  const TGenericMissionObject* obj = NodeData(Node);
  // Only an object of no kind of its own is a group: "Centre Screen at"
  // names its own kind as ChildType and is a setting.
  if (obj && obj->ObjectType == hvoNull && obj->ChildType != hvoNull &&
      obj->ChildType != hvoAlly) {
    return TTreeNodeKind::Group;
  }
  if (obj && IsValueKind(obj->ObjectType)) return TTreeNodeKind::Value;
  if (obj && obj->ObjectType != hvoNull) return TTreeNodeKind::Object;
  // A node without an object of its own kind is a folder when it has children and either carries
  // the generic caption or has a first child with no object.
  if (Node->childCount() > 0 &&
      (Node->text(0) == rsgeneric || NodeData(Node->child(0)) == nullptr)) {
    return TTreeNodeKind::Folder;
  }
  return TTreeNodeKind::Other;
}

// Defaults by position: 1 expand, 2 move up, 3 move down, 4 add child, 5 delete all, 6 duplicate,
// 7 set comment, 8 centre screen. All eight start enabled.
TTreeMenu InitialTreeMenu() {
  TTreeMenu m;
  m[0] = {rsexpandcollapes, 0, true, TTreeOp::ExpandNode};
  m[1] = {rsmoveup, 1, true, TTreeOp::MoveUp};
  m[2] = {rsmovedown, 2, true, TTreeOp::MoveDown};
  m[3] = {rsaddnew, 3, true, TTreeOp::AddChildNode};
  m[4] = {rsdeleteall, 4, true, TTreeOp::DeleteAll};
  m[5] = {rsduplicate, 5, true, TTreeOp::Duplicate};
  m[6] = {rssetcomment, 7, true, TTreeOp::SetComment};
  m[7] = {rscenterscreenon, 11, true, TTreeOp::CentreScreen};
  return m;
}

void PrepareTreeMenu(QTreeWidget* Tree, TTreeMenu& Menu) {
  const bool hasNodes = Tree && Tree->topLevelItemCount() > 0;
  // If there are nodes but no current one, the first top-level node is made current, so the menu
  // always describes a node.
  if (hasNodes && !Tree->currentItem()) Tree->setCurrentItem(Tree->topLevelItem(0));
  QTreeWidgetItem* node = hasNodes ? Tree->currentItem() : nullptr;
  const TGenericMissionObject* obj = NodeData(node);
  if (hasNodes && MissionData) MissionData->SelectObject(const_cast<TGenericMissionObject*>(obj));

  const TTreeMenu defaults = InitialTreeMenu();
  // Empty tree: the captions of positions 1 to 6 are restored and positions 1 to 7 are disabled.
  // Operations, pictures and position 8 keep what they had.
  if (!hasNodes) {
    for (int p = 1; p <= 6; ++p) At(Menu, p).Caption = defaults[std::size_t(p - 1)].Caption;
    for (int p = 1; p <= 7; ++p) At(Menu, p).Enabled = false;
  } else {
    // Otherwise every position is reset to its default with only position 1 enabled, and then the
    // kind's rules overwrite it. Example: a unit is an Object, so positions 1 to 6 are enabled, 1
    // becomes Properties, 4 becomes add item after, and 5 becomes delete. Position 8 is enabled
    // because a unit is a centred kind, and 7 because it takes comments.
    for (int p = 1; p <= 8; ++p) {
      At(Menu, p) = defaults[std::size_t(p - 1)];
      At(Menu, p).Enabled = p == 1;
    }
    switch (TreeNodeKind(node)) {
      case TTreeNodeKind::Team:
        Apply(TeamRules, Menu);
        // No set-as-human in a multiplayer mission.
        if (IsMultiplayer()) At(Menu, 6).Enabled = false;
        break;
      case TTreeNodeKind::Group:
        Apply(GroupRules, Menu);
        break;
      case TTreeNodeKind::Value:
        Apply(ValueRules, Menu);
        if (IsToggleKind(obj->ObjectType)) {
          // A toggle changes only the caption and picture of position 1; its operation stays
          // Properties.
          At(Menu, 1).Caption = rstoggle;
          At(Menu, 1).Picture = PictureToggle;
        }
        At(Menu, 8).Enabled =
            obj->ObjectType == hvoCenterScreen || obj->ObjectType == hvoAIStartPosition;
        break;
      case TTreeNodeKind::Object:
        Apply(ObjectRules, Menu);
        At(Menu, 8).Enabled = IsCentredKind(obj->ObjectType);
        break;
      case TTreeNodeKind::Folder:
        Apply(FolderRules, Menu);
        break;
      case TTreeNodeKind::Other:
        break;
    }
    // Position 7 follows the object's kind, applied after the node kind's rules.
    if (obj && IsCommentKind(obj->ObjectType)) At(Menu, 7).Enabled = true;
  }
  if (MissionData) MissionData->RefreshMission();
}

// ---------------------------------------------------------------------------
// Operations

bool TVExpandNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node) return false;
  node->setExpanded(!node->isExpanded());
  return false;
}

bool TVNodeMoveUp(QTreeWidget* Tree) { return MoveNode(Tree, -1); }
bool TVNodeMoveDown(QTreeWidget* Tree) { return MoveNode(Tree, 1); }

bool TVAddNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  // A top-level node has no group parent, so nothing is added.
  if (!node || !node->parent()) return false;
  QTreeWidgetItem* parent = node->parent();
  // Inserted right after the current node, with an empty caption.
  return AddNewItem(Tree, parent, parent->indexOfChild(node) + 1, QString());
}

bool TVAddChildNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node) return false;
  // Appended as the last child, with a single blank as its caption.
  return AddNewItem(Tree, node, node->childCount(), QStringLiteral(" "));
}

bool TVDeleteNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node) return false;
  MarkModified();
  QTreeWidgetItem* parent = node->parent();
  // The current item moves to the parent first; for a top-level node this leaves no current item.
  Tree->setCurrentItem(parent);
  // Declared before the node is freed, so its single redraw runs at return, after the delete.
  TOneRedraw redraw;
  // Out of the tree first, so no redraw meets it half deleted; its
  // descendants and their objects go before it, all their pictures at once.
  ParentOf(Tree, node)->removeChild(node);
  FreeMapPicturesBelow(node);
  delete node;
  return true;
}

bool TVDeleteAllNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node || !AskYesNo(rssuredeleteallitems)) return false;
  MarkModified();
  TOneRedraw redraw;
  // Only the node's contents are handled here; the node itself stays in the tree.
  ProccesDeleteAll(node);
  return true;
}

bool TVDuplicateNode(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  const TGenericMissionObject* source = NodeData(node);
  // Needs an object of its own kind and a parent; groups, folders and top-level nodes are refused.
  if (!source || source->ObjectType == hvoNull || !node->parent()) return false;
  MarkModified();
  QTreeWidgetItem* parent = node->parent();
  auto* copy = new TMissionTreeNode(node->text(0));
  // The copy is inserted at the original's own index, so it lands just above the original, which
  // stays current.
  parent->insertChild(parent->indexOfChild(node), copy);
  SetNodePicture(copy, NodePicture(node));
  auto* obj = new TGenericMissionObject(source->ObjectType, copy);
  obj->CopyValuesFrom(*source);
  copy->SetData(obj);
  Redraw();
  return true;
}

bool TVAddTeamNode(QTreeWidget* Tree) {
  if (!Tree || !IsTeamNode(Tree->currentItem())) return false;
  const int count = TeamCount();
  // At most 8 teams in all. The multiplayer limit of 6 is checked after the file has been marked.
  if (count >= 8) {
    prompts::warning(QString(), rseightmax);
    return false;
  }
  MarkModified();
  // Example: with 3 teams n is 4, so the new team's indices are 3, and teams 1 to 3 each get an
  // alliance entry naming team 4 as enemy with PlayerIndex 3.
  const int n = count + 1;
  bool added = false;
  if (IsMultiplayer()) {
    if (count >= 6) {
      prompts::warning(QString(), rssixmax);
    } else {
      TMissionTreeNode* team =
          AddTopLevelNode(Tree, TeamCaptionPrefix(n) + QStringLiteral(" //"), 2);
      auto* root = new TGenericMissionObject(hvoCurTeam, team);
      root->TeamType = httMultiplayer;
      root->PlayerIndex = n - 1;
      team->SetData(root);
      MissionData->AddMultiplayerTeamNodes(team);
      added = true;
    }
  } else {
    TMissionTreeNode* team = AddTopLevelNode(Tree, TeamCaption(n, rsai), NoPicture);
    MissionData->AddTeamNodes(team, n - 1, n - 1);
    // CurrentTeam is set to the new team's index before AddAINodes is called.
    CurrentTeam = n - 1;
    MissionData->AddAINodes();
    NodeData(team)->TeamType = httAI;
    SetNodePicture(team, 3);
    // Teams whose node or alliances folder cannot be found are skipped.
    for (int i = 1; i < n; ++i) {
      QTreeWidgetItem* older = TMissionData::FindNode(Tree, TeamCaptionPrefix(i));
      if (!older) continue;
      QTreeWidgetItem* alliances = TMissionData::FindNode(Tree, rsalliances, older);
      if (!alliances) continue;
      TGenericMissionObject* entry = AddValueNode(
          alliances, QStringLiteral(" ") + TeamCaptionPrefix(n) + QStringLiteral(": ") + rsenemies,
          118, hvoAlly);
      entry->AllyType = hvalEnemy;
      entry->PlayerIndex = n - 1;
    }
    added = true;
  }
  // The refresh runs even when the multiplayer limit stopped the add; the result says whether a
  // team was added.
  Redraw();
  return added;
}

bool TVDeleteTeamNode(QTreeWidget* Tree) {
  QTreeWidgetItem* team = Tree ? Tree->currentItem() : nullptr;
  if (!IsTeamNode(team)) return false;
  const int teams = TeamCount();
  // Deleting needs at least three teams, and a human team cannot be deleted.
  if (teams <= 2) {
    prompts::error(QString(), rscannotseclast);
    return false;
  }
  if (NodeData(team)->TeamType == httHuman) {
    prompts::error(QString(), rscannotonlyhuman);
    return false;
  }
  const int index = NodeData(team)->PlayerIndex;
  // Goals outside the team's subtree are gathered before the deletion; goals inside it go with the
  // team.
  const QList<QTreeWidgetItem*> goals = GoalsOutside(Tree, team);
  const qsizetype going = std::count_if(goals.cbegin(), goals.cend(), [index](const QTreeWidgetItem* goal) {
    return NodeData(goal)->PlayerIndex == index;
  });
  // The confirmation adds the number of goals that would be deleted along with the team.
  if (!AskYesNo(going == 0 ? rsaresuredeleteteam
                           : rsaresuredeleteteam + QStringLiteral("\n\n") + rsdeleteteamgoals.arg(going))) {
    return false;
  }
  MarkModified();
  TOneRedraw redraw;
  // Renumbering is asked for only outside multiplayer.
  DeleteTeamAndRenumber(Tree, team, !IsMultiplayer());
  // A goal names its team by number, as an alliance entry does: it goes
  // with its team or follows it down. A number that names no team stays as
  // it was read.
  for (QTreeWidgetItem* goal : goals) {
    TGenericMissionObject* obj = NodeData(goal);
    if (obj->PlayerIndex == index) {
      delete goal;
    } else if (obj->PlayerIndex > index && obj->PlayerIndex < teams) {
      --obj->PlayerIndex;
      SetItemCaption(goal, *obj);
    }
  }
  return true;
}

bool TVSetToHumanNode(QTreeWidget* Tree) {
  QTreeWidgetItem* team = Tree ? Tree->currentItem() : nullptr;
  if (!IsTeamNode(team)) return false;
  // The confirmation comes before the already-human check, so answering Yes for a team that is
  // already human still ends in an error.
  if (!AskYesNo(rschanginghuman)) return false;
  TGenericMissionObject* chosen = NodeData(team);
  if (chosen->TeamType == httHuman) {
    prompts::error(QString(), rsthatteamhuman);
    return false;
  }
  MarkModified();
  TOneRedraw redraw;
  const int count = TeamCount();
  for (int i = 1; i <= count; ++i) {
    // Teams are found by caption prefix for numbers 1 to count, and each human one becomes AI.
    QTreeWidgetItem* other = TMissionData::FindNode(Tree, TeamCaptionPrefix(i));
    TGenericMissionObject* obj = IsTeamNode(other) ? NodeData(other) : nullptr;
    if (!obj || obj->TeamType != httHuman) continue;
    other->setText(0, TeamCaption(i, rsai));
    // A team that already has an AI subtree keeps it rather than get a
    // second one the writer would never read back.
    if (!AINodeOf(other)) {
      CurrentTeam = i - 1;
      MissionData->AddAINodes();
    }
    SetNodePicture(other, 3);
    obj->TeamType = httAI;
  }
  // The chosen team's caption is numbered PlayerIndex + 1, and its AI subtree and objects are
  // freed.
  SetNodePicture(team, 2);
  chosen->TeamType = httHuman;
  team->setText(0, TeamCaption(chosen->PlayerIndex + 1, rshuman));
  if (QTreeWidgetItem* ai = AINodeOf(team)) {
    ProccesDeleteAll(ai);
    delete ai;
  }
  return true;
}

bool TVSetComment(QTreeWidget* Tree, const TCommentInput& Ask) {
  QTreeWidgetItem* node = Tree ? Tree->currentItem() : nullptr;
  if (!node) return false;
  MarkModified();
  TGenericMissionObject* obj = NodeData(node);
  if (!obj) return true;
  // Without Ask the comment is unchanged, but the caption is still rebuilt.
  if (Ask) obj->Comment = Ask(rssetcomment, rspleasesetcomment, obj->Comment);
  QString caption = node->text(0);
  // Everything from the first "//" on is replaced: "Unit 3 // old" with the comment "guard"
  // becomes "Unit 3 // guard", and "Unit 3" becomes "Unit 3// guard".
  const qsizetype slashes = caption.indexOf(QStringLiteral("//"));
  if (slashes >= 0) caption.truncate(slashes);
  node->setText(0, caption + QStringLiteral("// ") + obj->Comment);
  return true;
}

void TVCentreScreen() {
  // Needs both mission data and a host, and centres on the selected object if there is one.
  if (!MissionData || !MissionHost) return;
  if (const TGenericMissionObject* s = MissionData->SelectedObject) TMissionData::CentreViewOn(*s);
}

// Every result is dropped. Properties goes through the host's double-click handler.
void RunTreeOp(TTreeOp Op, QTreeWidget* Tree, const TCommentInput& Ask) {
  switch (Op) {
    case TTreeOp::None: break;
    case TTreeOp::ExpandNode: TVExpandNode(Tree); break;
    case TTreeOp::MoveUp: TVNodeMoveUp(Tree); break;
    case TTreeOp::MoveDown: TVNodeMoveDown(Tree); break;
    case TTreeOp::AddNode: TVAddNode(Tree); break;
    case TTreeOp::AddChildNode: TVAddChildNode(Tree); break;
    case TTreeOp::DeleteNode: TVDeleteNode(Tree); break;
    case TTreeOp::DeleteAll: TVDeleteAllNode(Tree); break;
    case TTreeOp::Duplicate: TVDuplicateNode(Tree); break;
    case TTreeOp::AddTeam: TVAddTeamNode(Tree); break;
    case TTreeOp::DeleteTeam: TVDeleteTeamNode(Tree); break;
    case TTreeOp::SetToHuman: TVSetToHumanNode(Tree); break;
    case TTreeOp::Properties:
      if (MissionHost) MissionHost->TreeViewDblClick();
      break;
    case TTreeOp::SetComment: TVSetComment(Tree, Ask); break;
    case TTreeOp::CentreScreen: TVCentreScreen(); break;
  }
}

}  // namespace treeedit
