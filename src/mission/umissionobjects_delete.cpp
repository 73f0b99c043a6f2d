// Deleting the descendants of a node together with their objects, and
// deleting a whole team with the renumbering of the teams after it.

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <optional>
#include <utility>

#include "mission/missionhost.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/madetext.h"

namespace {

// Above and below every stacking value the map uses (from the terrain's -1
// up to one per picture and redraw), each picture with a value of its own:
// doubles hold every whole number of this size exactly.
constexpr qreal LeavingHighZ = 4503599627370496.0;  // 2 to the 52nd
constexpr qreal LeavingLowZ = -LeavingHighZ;

void FreeFromFront(QGraphicsScene* Scene, const QList<TMapImage*>& Pictures) {
  const bool indexed = Scene->itemIndexMethod() == QGraphicsScene::BspTreeIndex;
  // A picture still waiting for the scene's first look at it is searched
  // for among all the others that wait.
  QCoreApplication::sendPostedEvents(Scene, QEvent::MetaCall);
  // Going without an index, the scene lists its items in stacking order,
  // and a new index takes them in the reverse order: on top, the pictures
  // come first in it, the first freed first.
  qreal z = LeavingHighZ;
  for (TMapImage* picture : Pictures) picture->setZValue(z--);
  if (!indexed) Scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
  Scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  // Only a scene without an index sorts its own list by stacking, when
  // asked for what lies at a point: at the bottom, the pictures come first.
  z = LeavingLowZ;
  for (TMapImage* picture : Pictures) picture->setZValue(z++);
  (void)Scene->items(QPointF());
  Scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
  for (TMapImage* picture : Pictures) delete picture;
  if (indexed) {
    FileMapSceneWithin(Scene, Scene->sceneRect());
  } else {
    Scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  }
}

// The objects let go of their pictures as they are collected: a picture
// that leaves the map hidden must never be shown again by its object.
void CollectPictures(const QTreeWidgetItem* Node, QList<TMapImage*>& Pictures) {
  if (TGenericMissionObject* obj = NodeData(Node)) {
    for (TMapImageRef* picture : {&obj->Image, &obj->DamageImage, &obj->TeamMarker}) {
      if (*picture) Pictures.append(picture->data());
      *picture = nullptr;
    }
  }
  for (int i = 0; i < Node->childCount(); ++i) CollectPictures(Node->child(i), Pictures);
}

void FreeNow(const QList<TMapImage*>& Pictures) {
  QGraphicsScene* scene = nullptr;
  QList<TMapImage*> onScene;
  for (TMapImage* picture : Pictures) {
    if (!picture) continue;
    if (!scene) scene = picture->scene();
    if (scene && picture->scene() == scene) {
      onScene.append(picture);
    } else {
      delete picture;
    }
  }
  if (onScene.size() < MapPicturesFreedTogether) {
    for (TMapImage* picture : onScene) delete picture;
    return;
  }
  FreeFromFront(scene, onScene);
}

// The pictures that left the mission's map and still wait on its scene,
// hidden; each is still in the scene's lists and its index, so the scene
// goes on finding every other picture where it was.
struct HiddenPictures {
  QPointer<QGraphicsScene> scene;
  QList<TMapImageRef> pictures;
};

HiddenPictures& Hidden() {
  static HiddenPictures hidden;
  return hidden;
}

// The hidden pictures join Pictures, to be freed with them.
void TakeHidden(QList<TMapImage*>& Pictures) {
  HiddenPictures& hidden = Hidden();
  for (const TMapImageRef& picture : std::as_const(hidden.pictures)) {
    if (picture) Pictures.append(picture.data());
  }
  hidden.pictures.clear();
  hidden.scene = nullptr;
}

void Hide(TMapImage* Picture) {
  // Out of the stacking the next redraw keeps, as if it had been freed.
  ForgetStackedPicture(Picture);
  // Hidden, a picture is no longer painted, found at a point or given the
  // mouse; nothing else of the program knows it once its object let go.
  Picture->setVisible(false);
  Hidden().pictures.append(Picture);
}

// A picture that leaves a large map is searched for in the scene's lists
// from the front, and they close the gap behind it: freed at once, each
// would cost the whole map. Hidden instead, it costs nothing and stays
// until the hidden ones are as many as the rest; then all go together, at
// the cost of the whole map once, which they have paid for by then. A map
// of a few thousand pictures is searched in less time than hiding takes.
void LetGo(QList<TMapImage*> Pictures, bool WithHidden) {
  if (WithHidden) {
    TakeHidden(Pictures);
    FreeNow(Pictures);
    return;
  }
  QGraphicsScene* map = HostMapScene();
  HiddenPictures& hidden = Hidden();
  // Those left hidden on another map (or a scene now gone) wait no longer.
  if (hidden.scene != map) TakeHidden(Pictures);
  QList<TMapImage*> onMap;
  QList<TMapImage*> elsewhere;
  for (TMapImage* picture : Pictures) {
    if (!picture) continue;
    (map && picture->scene() == map ? onMap : elsewhere).append(picture);
  }
  FreeNow(elsewhere);
  if (onMap.isEmpty()) return;
  const qsizetype existing = TMapImage::Existing();
  const qsizetype hiddenAfter = hidden.pictures.size() + onMap.size();
  if (existing < MapPicturesHiddenFrom || 2 * hiddenAfter >= existing) {
    TakeHidden(onMap);
    FreeNow(onMap);
    return;
  }
  hidden.scene = map;
  for (TMapImage* picture : onMap) Hide(picture);
}

}  // namespace

// The scene keeps its pictures in a list in stacking order, its index keeps
// them in a second list until it has filed them, and it finds each picture
// that leaves by searching both from the front and closing the gap behind
// it: freed one by one, each picture costs the whole map. Brought to the
// front of both lists, in the order they are freed, they leave from the
// very front, which costs nothing. That takes a few passes over the whole
// map, and the index files every picture left again before the next paint
// (instead of sorting out the gaps the pictures leave in it); measured on
// large missions, this pays off from about this many pictures on.
qsizetype MapPicturesFreedTogether = 2048;

qsizetype MapPicturesHiddenFrom = 4096;

void FreeMapPictures(const QList<TMapImage*>& Pictures) { LetGo(Pictures, false); }

qsizetype HiddenMapPictures() {
  qsizetype count = 0;
  for (const TMapImageRef& picture : std::as_const(Hidden().pictures)) count += !picture.isNull();
  return count;
}

void FreeHiddenMapPictures() { LetGo({}, true); }

void FreeMapPicturesBelow(QTreeWidgetItem* Node) {
  if (!Node) return;
  QList<TMapImage*> pictures;
  CollectPictures(Node, pictures);
  FreeMapPictures(pictures);
}

void FreeMapPicturesBelow(QTreeWidget* Tree) {
  if (!Tree) return;
  QList<TMapImage*> pictures;
  for (int i = 0; i < Tree->topLevelItemCount(); ++i) CollectPictures(Tree->topLevelItem(i), pictures);
  LetGo(pictures, true);
}

void ProccesDeleteAll(QTreeWidgetItem* Node) {
  if (!Node) return;
  // A mission node frees its own descendants leaves first and each object
  // after its node has left the tree, so every object is gone before the
  // node it belonged to. Their pictures go first, all together.
  QList<TMapImage*> pictures;
  for (int i = 0; i < Node->childCount(); ++i) CollectPictures(Node->child(i), pictures);
  FreeMapPictures(pictures);
  while (Node->childCount() > 0) delete Node->takeChild(Node->childCount() - 1);
}

bool IsTeamNode(const QTreeWidgetItem* Node) {
  if (!Node || Node->parent()) return false;
  const TGenericMissionObject* obj = NodeData(Node);
  return obj && obj->ObjectType == hvoCurTeam;
}

QString TeamCaptionPrefix(int Number) {
  // Made once for each of the usual team numbers and the team word in use.
  static madetext::JoinedByNumber<65> made;
  const madetext::Digits digits(Number);
  return made.Of(Number, {rsteam, u" ", digits.View()});
}

namespace {

QString AllyCaptionPrefix(int Number) { return QStringLiteral(" ") + TeamCaptionPrefix(Number); }

// Every occurrence of the number goes down by one, the team number and any
// other the caption holds alike, so a caption and its comment stay as the
// user last saw them relative to each other.
void RenumberCaption(QTreeWidgetItem* Node, int From) {
  QString caption = Node->text(0);
  caption.replace(QString::number(From), QString::number(From - 1));
  Node->setText(0, caption);
}

void RenumberNode(QTreeWidgetItem* Node, int From) {
  RenumberCaption(Node, From);
  if (TGenericMissionObject* obj = NodeData(Node)) --obj->PlayerIndex;
}

// The nodes that a search of the whole tree for a team's caption can find,
// in the order that search meets them, and the team count, from one walk of
// the tree: the renumbering asks for each team twice and more, and walking
// a large mission's tree for each answer cost more than the rest of the
// operation. Renumbering changes only digits, so a node stays on the list
// or off it, and the first listed node a search would take is the one the
// search of the tree finds.
class TeamNodes {
 public:
  explicit TeamNodes(QTreeWidget* Tree) : tree_(Tree) { Collect(); }

  QTreeWidgetItem* Find(int Number) const {
    const QString prefix = TeamCaptionPrefix(Number);
    for (QTreeWidgetItem* node : nodes_) {
      if (CaptionStartsWith(node->text(0), prefix)) return node;
    }
    return nullptr;
  }

  // Counted as TMissionData::CountTeamNodes counts, when the tree is the
  // one it counts in.
  int Count() const {
    if (!MissionData) return 0;
    if (MissionHost && MissionHost->TreeView() == tree_) return count_;
    return MissionData->CountTeamNodes();
  }

  // Deletes a node found below a team; when it held nodes of its own, some
  // of them may have been listed.
  void Delete(QTreeWidgetItem* Node) {
    if (!Node) return;
    const bool hadChildren = Node->childCount() > 0;
    delete Node;
    if (hadChildren) Collect();
  }

 private:
  void Collect() {
    nodes_.clear();
    count_ = 0;
    word_ = rsteam + QStringLiteral(" ");
    if (tree_->topLevelItemCount() > 0) CollectBelow(tree_->invisibleRootItem());
  }

  void CollectBelow(QTreeWidgetItem* Node) {
    for (int i = 0; i < Node->childCount(); ++i) {
      QTreeWidgetItem* child = Node->child(i);
      const QString caption = child->text(0);
      if (caption.startsWith(word_)) ++count_;
      if (CaptionStartsWith(caption, word_)) nodes_.append(child);
      CollectBelow(child);
    }
  }

  QTreeWidget* tree_;
  QString word_;
  QList<QTreeWidgetItem*> nodes_;
  int count_ = 0;
};

}  // namespace

int DeleteTeamAndRenumber(QTreeWidget* Tree, QTreeWidgetItem* Team, bool Alliances) {
  if (!Tree || !IsTeamNode(Team)) return MissionData ? MissionData->CountTeamNodes() : 0;
  const int removed = NodeData(Team)->PlayerIndex + 1;

  // Every freed object asks for a redraw; the caller redraws once instead.
  std::optional<QScopedValueRollback<bool>> busy;
  if (MissionData) busy.emplace(MissionData->Busy, true);

  if (QTreeWidgetItem* generic = TMissionData::FindNode(Tree, rsgeneric)) {
    Tree->setCurrentItem(generic);
  }
  // Out of the tree before anything is freed: the subtree then goes without
  // one view update per node, in time that follows its size. Its pictures
  // go first, all together.
  FreeMapPicturesBelow(Team);
  delete Tree->takeTopLevelItem(Tree->indexOfTopLevelItem(Team));

  TeamNodes teams(Tree);
  const int count = teams.Count();
  for (int j = removed + 1; j <= count + 1; ++j) {
    if (QTreeWidgetItem* later = teams.Find(j)) RenumberNode(later, j);
  }
  if (!Alliances) return count;
  for (int k = 1; k <= count; ++k) {
    QTreeWidgetItem* other = teams.Find(k);
    if (!other) continue;
    teams.Delete(TMissionData::FindNode(Tree, AllyCaptionPrefix(removed), other));
  }
  if (removed == count + 1) return count;
  for (int k = 1; k <= count; ++k) {
    QTreeWidgetItem* other = teams.Find(k);
    if (!other) continue;
    for (int j = removed + 1; j <= count + 1; ++j) {
      if (j - 1 == k) continue;
      if (QTreeWidgetItem* entry = TMissionData::FindNode(Tree, AllyCaptionPrefix(j), other)) {
        RenumberNode(entry, j);
      }
    }
  }
  return count;
}
