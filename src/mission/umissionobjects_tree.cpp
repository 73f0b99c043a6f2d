// The mission tree: its nodes, the search by caption prefix, the builders of
// the team and AI subtrees, and the unloading of a mission.

#include <QIcon>
#include <QTreeWidget>
#include <iterator>
#include <stdexcept>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/asciifold.h"
#include "platform/madetext.h"

std::function<QIcon(int)> TreePictureIcon;

// ---------------------------------------------------------------------------
// Nodes

TMissionTreeNode::TMissionTreeNode(const QString& Caption) : QTreeWidgetItem(NodeType) {
  setText(0, Caption);
}

TMissionTreeNode::~TMissionTreeNode() {
  // Descendants go first, leaves before their parents, each out of the tree
  // before its object is freed, so a redraw asked for by a freed object
  // never meets a half-deleted node.
  if (treeWidget()) {
    while (childCount() > 0) delete takeChild(childCount() - 1);
  } else if (childCount() > 0 && child(0)->treeWidget()) {
    // The tree's clear() lets go of a top-level node with only that node out
    // of the view: its descendants still name the tree, whose model holds
    // nodes freed already and would read them for any row that left it.
    // With no model of its own this node tells none while its whole subtree
    // leaves the view at once; below it every node is out of any tree.
    const QList<QTreeWidgetItem*> children = takeChildren();
    for (QTreeWidgetItem* c : children) delete c;
  } else {
    // Out of any tree (taken out whole, as an unload does, or never added)
    // no redraw can meet these nodes. Taking each child out would walk its
    // subtree and allocate twice for every node; the first child leaves
    // its parent's list without moving the others.
    while (childCount() > 0) delete child(0);
  }
  delete TakeData();
}

void TMissionTreeNode::setData(int column, int role, const QVariant& value) {
  // The item keeps both roles of the first column as one value, the one
  // its text is made from. Taken first, so that whoever the tree tells of
  // the change reads the new caption here as well.
  if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) caption_ = value.toString();
  QTreeWidgetItem::setData(column, role, value);
}

void TMissionTreeNode::SetData(TGenericMissionObject* Obj) {
  if (Obj == data_) return;
  TGenericMissionObject* old = TakeData();
  if (Obj) {
    if (Obj->owner_) Obj->owner_->data_ = nullptr;
    Obj->owner_ = this;
  }
  data_ = Obj;
  delete old;
}

TGenericMissionObject* TMissionTreeNode::TakeData() {
  TGenericMissionObject* obj = data_;
  data_ = nullptr;
  if (obj) obj->owner_ = nullptr;
  return obj;
}

TGenericMissionObject* NodeData(const QTreeWidgetItem* Node) {
  if (!Node || Node->type() != TMissionTreeNode::NodeType) return nullptr;
  return static_cast<const TMissionTreeNode*>(Node)->Data();
}

QString NodeCaption(const QTreeWidgetItem* Node) {
  if (Node->type() == TMissionTreeNode::NodeType) {
    return static_cast<const TMissionTreeNode*>(Node)->Caption();
  }
  return Node->text(0);
}

void SetNodeData(QTreeWidgetItem* Node, TGenericMissionObject* Obj) {
  if (!Node || Node->type() != TMissionTreeNode::NodeType) {
    delete Obj;
    throw std::logic_error("mission object stored on a node that cannot own it");
  }
  static_cast<TMissionTreeNode*>(Node)->SetData(Obj);
}

int NodePicture(const QTreeWidgetItem* Node) {
  const QVariant v = Node->data(0, NodePictureRole);
  return v.isValid() ? v.toInt() : NoPicture;
}

void SetNodePicture(QTreeWidgetItem* Node, int Picture) {
  Node->setData(0, NodePictureRole, Picture);
  if (Picture < 0) {
    // A node that never had a picture has nothing to take away.
    if (Node->data(0, Qt::DecorationRole).isValid()) Node->setIcon(0, QIcon());
  } else if (TreePictureIcon) {
    const QIcon icon = TreePictureIcon(Picture);
    // Icons never compare equal, so the tree would take the one a node
    // already shows for a change and redraw it; every redraw of the map
    // sets the picture of every object node again.
    const QVariant shown = Node->data(0, Qt::DecorationRole);
    if (shown.metaType() == QMetaType::fromType<QIcon>() &&
        qvariant_cast<QIcon>(shown).cacheKey() == icon.cacheKey()) {
      return;
    }
    Node->setIcon(0, icon);
  }
}

std::unique_ptr<TMissionTreeNode> NewTreeNode(const QString& Caption, int Picture,
                                              TGenericMissionObject* Obj) {
  // Picture and object first: set on a node already in the tree, each is
  // a change the tree's model reports to every view and watcher, at every
  // one of a large mission's nodes.
  auto node = std::make_unique<TMissionTreeNode>(Caption);
  SetNodePicture(node.get(), Picture);
  node->SetData(Obj);
  return node;
}

TMissionTreeNode* AddChildNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                               TGenericMissionObject* Obj) {
  TMissionTreeNode* node = NewTreeNode(Caption, Picture, Obj).release();
  Parent->addChild(node);
  return node;
}

TMissionTreeNode* AddTopLevelNode(QTreeWidget* Tree, const QString& Caption, int Picture,
                                  TGenericMissionObject* Obj) {
  TMissionTreeNode* node = NewTreeNode(Caption, Picture, Obj).release();
  Tree->addTopLevelItem(node);
  return node;
}

namespace {

int CountBelow(const QTreeWidgetItem* node) {
  int n = node->childCount();
  for (int i = 0; i < node->childCount(); ++i) n += CountBelow(node->child(i));
  return n;
}

// Depth first over the children of node, each before its own children.
// A search passes many nodes: a mission node's caption is read in place,
// and only one that begins with the prefix's letter is compared further.
QTreeWidgetItem* FindBelow(QTreeWidgetItem* node, const QString& prefix, char16_t first) {
  for (int i = 0; i < node->childCount(); ++i) {
    QTreeWidgetItem* child = node->child(i);
    if (child->type() == TMissionTreeNode::NodeType) {
      const QString& caption = static_cast<const TMissionTreeNode*>(child)->Caption();
      if (!caption.isEmpty() && asciifold::upper(caption.front()).unicode() == first &&
          CaptionStartsWith(caption, prefix)) {
        return child;
      }
    } else if (CaptionStartsWith(child->text(0), prefix)) {
      return child;
    }
    if (QTreeWidgetItem* found = FindBelow(child, prefix, first)) return found;
  }
  return nullptr;
}

int CountTeamsBelow(const QTreeWidgetItem* node, const QString& prefix) {
  int n = 0;
  for (int i = 0; i < node->childCount(); ++i) {
    const QTreeWidgetItem* child = node->child(i);
    if (NodeCaption(child).startsWith(prefix)) ++n;
    n += CountTeamsBelow(child, prefix);
  }
  return n;
}

TGenericMissionObject* NewObject(THoVObjectType kind) { return new TGenericMissionObject(kind); }

}  // namespace

int TreeNodeCount(QTreeWidget* Tree) {
  return Tree ? CountBelow(Tree->invisibleRootItem()) : 0;
}

// ---------------------------------------------------------------------------
// Searching and counting

QTreeWidgetItem* TMissionData::FindNode(QTreeWidget* TreeView, const QString& Prefix,
                                        QTreeWidgetItem* Parent) {
  if (!TreeView || TreeView->topLevelItemCount() == 0) return nullptr;
  QTreeWidgetItem* root = Parent ? Parent : TreeView->invisibleRootItem();
  // The empty prefix matches the first node of all.
  if (Prefix.isEmpty()) return root->childCount() > 0 ? root->child(0) : nullptr;
  return FindBelow(root, Prefix, asciifold::upper(Prefix.front()).unicode());
}

int TMissionData::CountTeamNodes() const {
  QTreeWidget* tree = HostTreeView();
  if (!tree) return 0;
  return CountTeamsBelow(tree->invisibleRootItem(), rsteam + QStringLiteral(" "));
}

bool TMissionData::IsMultiplayerMission() const {
  // A redraw asks once for every object; the tree stands still meanwhile.
  if (drawing_) return drawingMultiplayer_;
  const TGenericMissionObject* obj = NodeData(FindNode(HostTreeView(), rsmissiontype));
  return obj && (obj->MissionType == hovmMultiplayer ||
                 obj->MissionType == hovmMultiplayerAllFighting);
}

// ---------------------------------------------------------------------------
// Builders

void TMissionData::AttachTeamObject(QTreeWidgetItem* TeamNode, int TeamIndex) {
  auto* team = new TGenericMissionObject(hvoCurTeam, TeamNode);
  team->TeamType = httUnknown;
  team->PlayerIndex = TeamIndex;
  team->Enabled = false;
  SetNodeData(TeamNode, team);
}

void TMissionData::AddTeamNodes(QTreeWidgetItem* TeamNode, int TeamIndex, int LastTeam) {
  AttachTeamObject(TeamNode, TeamIndex);
  TGenericMissionObject* obj = nullptr;
  // Every team has these captions, and a load builds up to eight teams.
  static madetext::JoinedByNumber<8> enemies, colours, mapColours;
  static madetext::Joined village, people, supplies, weapons;

  TMissionTreeNode* options = AddChildNode(TeamNode, rsplayeroptions, 140);
  TMissionTreeNode* alliances = AddGroupNode(options, rsalliances, 116, hvoAlly);
  for (int i = 0; i <= LastTeam; ++i) {
    if (i == TeamIndex) continue;
    const madetext::Digits number(qint64(i) + 1);
    obj = AddValueNode(alliances, enemies.Of(i, {u" ", rsteam, u" ", number.View(), u": ", rsenemies}),
                       118, hvoAlly);
    obj->AllyType = hvalEnemy;
    obj->PlayerIndex = i;
  }
  const int colour = DefaultTeamColour(TeamIndex);
  const QString colourName = ColourName(colour);
  obj = AddValueNode(options, colours.Of(TeamIndex, {rscolor, u": ", colourName}), 119, hvoTeamColor);
  obj->ColourIndex = THoVColorTypes(colour);
  obj = AddValueNode(options, mapColours.Of(TeamIndex, {rsminimapcolor, u": ", colourName}), 120,
           hvoMiniMapColor);
  obj->ColourIndex = THoVColorTypes(colour);

  TMissionTreeNode* villageNode = AddChildNode(TeamNode, village.Of({u" ", rsvillage}), 141);
  AddGroupNode(villageNode, rsbuildings, 5, hvoBuilding);
  AddGroupNode(villageNode, rsroads, 35, hvoRoad);
  AddGroupNode(villageNode, rsploughfields, 36, hvoPloughfield);
  AddGroupNode(villageNode, rswinefields, 37, hvoWineField);

  TMissionTreeNode* peopleNode = AddChildNode(TeamNode, people.Of({u" ", rspeople}), 142);
  AddGroupNode(peopleNode, rsunits, 39, hvoUnit);
  AddGroupNode(peopleNode, rsunitsatstorehouse, 63, hvoUnitByStoreHouse);
  AddGroupNode(peopleNode, rstroops, 99, hvoTroups);

  TMissionTreeNode* suppliesNode = AddChildNode(TeamNode, supplies.Of({u" ", rssupplies}), 143);
  AddGroupNode(suppliesNode, rswares, 66, hvoWare);
  AddGroupNode(suppliesNode, rswarestosecond, 95, hvoWareToSecond);
  AddGroupNode(suppliesNode, weapons.Of({u" ", rsweapons}), 97, hvoWeapon);
}

void TMissionData::AddMultiplayerTeamNodes(QTreeWidgetItem* TeamNode) {
  TGenericMissionObject* obj = nullptr;
  obj = AddValueNode(TeamNode, rscenterscreenat + QStringLiteral(" 1,1"), 38, hvoCenterScreen);
  obj->ChildType = hvoCenterScreen;
  obj->X = 1;
  obj->Y = 1;

  const struct {
    const QString* name;
    int picture;
  } levels[] = {{&rsnone, 148}, {&rssstroops, 147}, {&rssstab, 146}};
  for (const auto& level : levels) {
    TMissionTreeNode* node = AddChildNode(
        TeamNode, rsstartingsupplies + QStringLiteral(": ") + *level.name, level.picture);
    AddGroupNode(node, rsclearups, 98, hvoClearUp);
    obj = AddValueNode(node, rsclearentiremap + QStringLiteral(": ") + rsnoreal, 149, hvoClearAll);
    obj->Enabled = false;
    AddGroupNode(node, rsbuildings, 5, hvoBuilding);
    AddGroupNode(node, rsroads, 35, hvoRoad);
    AddGroupNode(node, rsploughfields, 36, hvoPloughfield);
    AddGroupNode(node, rswinefields, 37, hvoWineField);
    AddGroupNode(node, rsblockedbuildings, 64, hvoBlockHouse);
    AddGroupNode(node, rsallowedbuildings, 65, hvoAllowHouse);
    obj = AddValueNode(node, rsallowallbuildings + QStringLiteral(": ") + rsnoreal, 126,
             hvoAllowAllBuildings);
    obj->Enabled = false;
    AddGroupNode(node, rsunits, 39, hvoUnit);
    AddGroupNode(node, rsunitsatstorehouse, 63, hvoUnitByStoreHouse);
    AddGroupNode(node, rstroops, 99, hvoTroups);
    AddGroupNode(node, rswares, 66, hvoWare);
    AddGroupNode(node, rswarestosecond, 95, hvoWareToSecond);
    AddGroupNode(node, QStringLiteral(" ") + rsweapons, 97, hvoWeapon);
  }
}

void TMissionData::AddAINodes() {
  QTreeWidgetItem* team = FindNode(HostTreeView(), TeamCaptionPrefix(CurrentTeam + 1));
  // A team that is not in the tree gets nothing rather than an AI subtree
  // somewhere else.
  if (!team) return;

  constexpr QStringView sep = u": ";
  // Every AI team has these captions.
  static madetext::Joined autoBuild, startPosition;
  static madetext::JoinedByNumber<THoVAITroupTypesCount> formationCaptions;
  static madetext::JoinedByNumber<7> settingCaptions;
  // Built apart and added whole: the tree's model then reports one change.
  std::unique_ptr<TMissionTreeNode> built = NewTreeNode(rsai, 3);
  TMissionTreeNode* ai = built.get();
  // These objects get their node when first shown on the map.
  TGenericMissionObject* obj = NewObject(hvoAINoBuild);
  obj->Enabled = false;
  obj->AutoBuild = false;
  AddChildNode(ai, autoBuild.Of({rsaiautobuild, sep, rsyesreal}), 129, obj);

  TMissionTreeNode* formations = AddChildNode(ai, rsaidefenceformations, 136);
  const int formationPictures[THoVAITroupTypesCount] = {101, 105, 103, 107};
  for (int g = 0; g < THoVAITroupTypesCount; ++g) {
    obj = NewObject(hvoDefenceFormation);
    obj->AITroopType = THoVAITroupTypes(g);
    obj->Amount = -1;
    obj->Rows = -1;
    AddChildNode(formations,
                 formationCaptions.Of(
                     g, {ListName(&THoVDialogTextObject::AITroopTypeNames, g), sep, rsdefault}),
                 formationPictures[g], obj);
  }

  obj = NewObject(hvoNull);
  obj->ChildType = hvoAIDefence;
  AddChildNode(ai, rsaidefencepositions, 137, obj);
  obj = NewObject(hvoNull);
  obj->ChildType = hvoAIAttack;
  AddChildNode(ai, rsaiattacks, 138, obj);

  obj = NewObject(hvoAIStartPosition);
  obj->X = 1;
  obj->Y = 1;
  AddChildNode(ai, startPosition.Of({rsaistartposition, u": 1,1"}), 130, obj);

  const struct {
    const QString* caption;
    int picture;
    THoVObjectType kind;
    int amount;
  } settings[] = {
      {&rsairecruittimer, 132, hvoAIRecrutTimer, 0},
      {&rsaimaxrecruits, 131, hvoAIMaxRecruts, -1},
      {&rsaimaxlabours, 133, hvoAIMaxLabours, -1},
      {&rsaiserffactor, 134, hvoAIMaxSerfs, -1},
      {&rsaitowndefence, 139, hvoAITownDefence, 100},
      {&rsaiaggressiveness, 153, hvoAIAggressiveness, -1},
      {&rsmaxtroops, 135, hvoAIMaxTroups, -1},
  };
  for (std::size_t k = 0; k < std::size(settings); ++k) {
    const auto& s = settings[k];
    obj = NewObject(s.kind);
    obj->Amount = s.amount;
    const madetext::Digits amount(s.amount);
    const QStringView value = s.amount == -1 ? QStringView(rsdefault) : amount.View();
    AddChildNode(ai, settingCaptions.Of(qint64(k), {*s.caption, sep, value}), s.picture, obj);
  }
  team->addChild(built.release());
}

// ---------------------------------------------------------------------------
// Unloading

void TMissionData::UnloadMission(bool Again) {
  QTreeWidget* tree = HostTreeView();
  // Every freed object asks for a redraw; none must run on a half-empty tree.
  struct BusyGuard {
    TMissionData* data;
    explicit BusyGuard(TMissionData* d) : data(d) { data->Busy = true; }
    ~BusyGuard() { data->Busy = false; }
  } guard(this);
  // Every picture of the mission goes, all together, before the nodes that
  // would each free their own; then no index update for what is left.
  // The next redraw stacks a new mission afresh: nothing need be kept of
  // the pictures that leave now.
  ForgetStacking();
  FreeMapPicturesBelow(tree);
  SetMapSceneIndexed(HostMapScene(), false);

  if (tree) {
    QTreeWidgetItem* loading = nullptr;
    if (tree->topLevelItemCount() > 0 && !Again) {
      loading = AddTopLevelNode(tree, rsloadingwait, NoPicture);
      // Selected first, so that removing the others never moves the
      // selection onto a node about to go.
      tree->setCurrentItem(loading);
    }
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) {
      if (tree->topLevelItem(i) != loading) delete tree->takeTopLevelItem(i);
    }
  }
  delete SelectionImage.data();
  SelectionImage = nullptr;
}

void TMissionData::RemoveLoadingNode() {
  QTreeWidget* tree = HostTreeView();
  if (TreeNodeCount(tree) <= 1) return;
  QTreeWidgetItem* generic = FindNode(tree, rsgeneric);
  if (!generic) return;
  tree->setCurrentItem(generic);
  if (QTreeWidgetItem* loading = FindNode(tree, rsloadingwait)) delete loading;
}

bool CaptionStartsWith(const QString& Caption, const QString& Prefix) {
  if (Caption.size() < Prefix.size()) return false;
  for (qsizetype i = 0; i < Prefix.size(); ++i) {
    if (asciifold::upper(Caption[i]) != asciifold::upper(Prefix[i])) return false;
  }
  return true;
}

TMissionTreeNode* AddGroupNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                               THoVObjectType ChildType) {
  TMissionTreeNode* node = AddChildNode(Parent, Caption, Picture);
  auto* group = new TGenericMissionObject(hvoNull, node);
  group->ChildType = ChildType;
  node->SetData(group);
  return node;
}

TGenericMissionObject* AddValueNode(QTreeWidgetItem* Parent, const QString& Caption, int Picture,
                                    THoVObjectType Kind) {
  TMissionTreeNode* node = AddChildNode(Parent, Caption, Picture);
  auto* obj = new TGenericMissionObject(Kind, node);
  node->SetData(obj);
  return obj;
}
