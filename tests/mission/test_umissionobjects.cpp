/*
 * Checks TGenericMissionObject and its ties to the mission state: defaults for each kind and which
 * kinds get map pictures. It covers the queue of pictures made while a TMapPicturesWait exists,
 * and how JoinWaitingPictures puts them on the scene with their stacking. It also checks display
 * names and goal status words, team lookup through the tree, and who frees whom when nodes,
 * objects and pictures are deleted. FakeMissionHost supplies the scene, the tree and MissionData;
 * several tests tear these down in a set order to check what objects do when their host is gone.
 */
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTreeWidget>
#include <memory>
#include <set>
#include <vector>

#include "mission/umissionobjects.h"
#include "support/englishvocabulary.h"
#include "support/fakemissionhost.h"

namespace {

TEST(MissionObject, DefaultsPerKind) {
  FakeMissionHost host;
  const struct {
    THoVObjectType kind;
    THoVGoalStatusTypes status;
    bool image, damage;
  } cases[] = {
      {hvoGoal, hvgsDestroy, false, false},   {hvoLostGoal, hvgsSave, false, false},
      {hvoRoad, hvgsSave, true, false},       {hvoBuilding, hvgsSave, true, true},
      {hvoWare, hvgsSave, false, false},      {hvoAIAttack, hvgsSave, true, false},
      {hvoTroupFood, hvgsSave, true, false},  {hvoCurTeam, hvgsSave, false, false},
  };
  for (const auto& c : cases) {
    TGenericMissionObject obj(c.kind);
    EXPECT_EQ(obj.ObjectType, c.kind);
    EXPECT_EQ(obj.GoalStatus, c.status) << c.kind;
    EXPECT_EQ(obj.AttackRange, -1) << c.kind;
    EXPECT_FALSE(obj.Moving || obj.Attacking || obj.FullCondition || obj.Confirmed) << c.kind;
    EXPECT_EQ(obj.Node, nullptr);
    EXPECT_EQ(!obj.Image.isNull(), c.image) << c.kind;
    // A team marker is made exactly when a picture is.
    EXPECT_EQ(!obj.TeamMarker.isNull(), c.image) << c.kind;
    EXPECT_EQ(!obj.DamageImage.isNull(), c.damage) << c.kind;
    if (c.image) {
      EXPECT_TRUE(obj.Image->isVisible());
      // The picture starts shown and the marker hidden.
      EXPECT_FALSE(obj.TeamMarker->isVisible());
      EXPECT_EQ(obj.Image->scene(), host.scene.get());
      EXPECT_EQ(obj.Image->SourceImage(), nullptr);
    }
  }
}

TEST(MissionObject, ExactlyTheFifteenMapKindsGetPictures) {
  FakeMissionHost host;
  // These kinds are the only ones given a picture; the loop checks every kind number up to
  // THoVObjectTypeCount.
  const std::set<int> drawn = {hvoRoad,      hvoWineField,  hvoPloughfield, hvoCenterScreen,
                               hvoBuilding,  hvoUnit,       hvoAnimals,     hvoAIStartPosition,
                               hvoClearUp,   hvoMoveTroups, hvoTroups,      hvoTroupAttack,
                               hvoTroupFood, hvoAIDefence,  hvoAIAttack};
  for (int k = 0; k < THoVObjectTypeCount; ++k) {
    TGenericMissionObject obj(THoVObjectType(k), nullptr);
    EXPECT_EQ(!obj.Image.isNull(), drawn.count(k) == 1) << k;
  }
}

TEST(MissionObject, PicturesMadeWhileWaitingJoinTheSceneInTheOrderMade) {
  FakeMissionHost host;
  std::vector<std::unique_ptr<TGenericMissionObject>> objects;
  auto make = [&objects](THoVObjectType kind) {
    objects.push_back(std::make_unique<TGenericMissionObject>(kind));
  };
  {
    // The waits nest: pictures made in the inner wait join the same queue as those in the outer
    // one.
    const TMapPicturesWait wait;
    make(hvoRoad);
    make(hvoBuilding);
    {
      const TMapPicturesWait inner;
      make(hvoUnit);
    }
    make(hvoAnimals);
    // Once the picture is freed, its reference reads null, so the expected list below skips it.
    delete objects[1]->Image.data();  // freed while it waits
  }
  // Ending the waits puts nothing on the scene; only JoinWaitingPictures does that.
  for (const auto& obj : objects) EXPECT_EQ(obj->TeamMarker->scene(), nullptr);
  // Made after the wait: straight onto the scene, below those that join later.
  TGenericMissionObject later(hvoClearUp);
  EXPECT_EQ(later.Image->scene(), host.scene.get());
  {
    const TMapPicturesWait again;  // the first wait's pictures keep their turn
    make(hvoCenterScreen);
  }

  JoinWaitingPictures();
  // In ascending stacking order, the picture made after the waits comes first, then each waiting
  // object's picture, marker and damage picture in the order made, ending with the centre-screen
  // object from the second wait.
  QList<QGraphicsItem*> expected = {later.Image, later.TeamMarker};
  for (const auto& obj : objects) {
    for (TMapImage* picture : {obj->Image.data(), obj->TeamMarker.data(), obj->DamageImage.data()}) {
      if (picture) expected << picture;
    }
  }
  auto missionPictures = [&host] {
    // Those of the mission state itself stand in front of all others.
    QList<QGraphicsItem*> items = host.scene->items(Qt::AscendingOrder);
    // The mission state's selection and placing pictures are left out of the comparison.
    items.removeAll(MissionData->SelectionImage.data());
    items.removeAll(MissionData->PlacingImage.data());
    return items;
  };
  EXPECT_EQ(missionPictures(), expected);
  JoinWaitingPictures();  // nothing waits any more
  EXPECT_EQ(missionPictures(), expected);
}

// A redraw finds where a picture waits from where its object saw it made;
// a place no longer the picture's must never be taken for it.
TEST(MissionObject, AWaitingPlaceIsTakenOnlyWhileItIsStillThePictures) {
  FakeMissionHost host;
  std::vector<std::unique_ptr<TGenericMissionObject>> objects;
  {
    const TMapPicturesWait wait;
    for (int i = 0; i < 3; ++i) objects.push_back(std::make_unique<TGenericMissionObject>(hvoRoad));
  }
  TMapImage* first = objects[0]->Image;
  TMapImage* last = objects[2]->Image;
  // Waiting slots count from 0, and each road adds its picture and then its marker, so the third
  // road's picture is slot 2 * 2 = 4.
  const qsizetype lastMade = last->WaitingSlot;
  ASSERT_EQ(lastMade, 4);  // each road: its picture, then its marker
  // Freeing the second road's picture empties only one slot; when the next wait ends, the queue
  // closes up and the third road's picture moves from 4 to 3.
  delete objects[1]->Image.data();
  { const TMapPicturesWait again; }  // the waiting ones close up
  const qsizetype lastNow = last->WaitingSlot;
  ASSERT_EQ(lastNow, 3);
  TGenericMissionObject later(hvoRoad);  // on the scene already
  const struct {
    const char* what;
    TMapImage* picture;
    qsizetype hint;
    qsizetype slot;
  } cases[] = {
      {"right hint", first, 0, 0},
      {"hint from before the waiting ones closed up", last, lastMade, lastNow},
      {"another picture's place", last, 0, lastNow},
      {"beyond the waiting ones", last, 99, lastNow},
      {"no hint", last, -1, lastNow},
      {"a picture on the scene", later.Image, 0, -1},
      {"no picture", nullptr, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WaitingSlotOf(c.picture, c.hint), c.slot);
  }
}

// A redraw gives waiting pictures their stacking as they join the scene;
// each value must reach its own picture whatever happens while it waits.
TEST(MissionObject, WaitingPicturesTakeTheirStackingAsTheyJoin) {
  FakeMissionHost host;
  std::vector<std::unique_ptr<TGenericMissionObject>> objects;
  {
    const TMapPicturesWait wait;
    for (int i = 0; i < 4; ++i) objects.push_back(std::make_unique<TGenericMissionObject>(hvoRoad));
  }
  TGenericMissionObject later(hvoRoad);  // on the scene already
  // Stacking can be queued only for a waiting picture; one already on the scene gets false.
  EXPECT_FALSE(StackWhenJoining(later.Image, 7));
  EXPECT_TRUE(StackWhenJoining(objects[0]->Image, 5));
  EXPECT_TRUE(StackWhenJoining(objects[1]->Image, 3));
  EXPECT_TRUE(StackWhenJoining(objects[2]->Image, 9));
  EXPECT_TRUE(StackWhenJoining(objects[3]->TeamMarker, 4));
  // NaN withdraws the value queued for the marker, so the marker joins at z 0.
  EXPECT_TRUE(StackWhenJoining(objects[3]->TeamMarker, qQNaN()));  // taken back
  delete objects[0]->Image.data();  // freed while it waits
  { const TMapPicturesWait again; }  // the waiting ones close up
  // Bringing a waiting picture to front after queuing 9 means the join keeps the front value
  // instead.
  BringToFront(objects[2]->Image.data());  // in front now, not as stacked before
  const qreal front = objects[2]->Image->zValue();
  EXPECT_EQ(objects[1]->Image->zValue(), 0);  // not before it joins

  JoinWaitingPictures();
  // The queued 3 reaches the second road's picture even though the freed first picture made the
  // queue close up.
  EXPECT_EQ(objects[1]->Image->zValue(), 3);
  EXPECT_EQ(objects[2]->Image->zValue(), front);
  EXPECT_EQ(objects[3]->TeamMarker->zValue(), 0);
  EXPECT_EQ(objects[3]->Image->zValue(), 0);
  EXPECT_EQ(later.Image->zValue(), 0);
  EXPECT_EQ(objects[1]->Image->scene(), host.scene.get());
}

TEST(MissionObject, PicturesWithoutAMapViewStandAlone) {
  FakeMissionHost host;
  // With the scene gone before the object is made, its picture stays off any scene.
  host.scene.reset();
  TGenericMissionObject obj(hvoBuilding);
  ASSERT_FALSE(obj.Image.isNull());
  EXPECT_EQ(obj.Image->scene(), nullptr);
}

TEST(MissionObject, DisplayNames) {
  EnglishVocabulary vocabulary;
  const struct {
    THoVObjectType kind;
    int index;
    const char* name;
  } cases[] = {
      {hvoRoad, 0, "Road"},
      {hvoPloughfield, 0, "Field"},
      {hvoWineField, 0, "Wine Field"},
      {hvoClearUp, 0, "Reveal Map"},
      {hvoCenterScreen, 0, "Centre Screen"},
      {hvoAIStartPosition, 0, "AI Start Position"},
      {hvoBuilding, hvbStorehouse, "Storehouse"},
      {hvoBuilding, 28, "Unknown"},
      {hvoAnimals, hvaSeaDuck, "Duck"},
      {hvoAnimals, -1, "Unknown"},
      {hvoUnit, hvuRecruit, "Recruit"},
      {hvoUnit, 14, "Unknown"},
      {hvoAIDefence, hatRanged, "AI Defence: Ranged"},
      {hvoAIDefence, 4, "AI Defence: Unknown"},
      {hvoTroups, hvtBallista, "Ballista"},
      {hvoTroups, 16, "Unknown"},
      {hvoWare, 0, "Unknown"},
      {hvoGoal, 0, "Unknown"},
  };
  for (const auto& c : cases) {
    TGenericMissionObject obj(c.kind);
    obj.BuildingType = THoVBuildingTypes(c.index);
    obj.AnimalType = THoVAnimalTypes(c.index);
    obj.UnitType = THoVUnitsTypes(c.index);
    obj.AITroopType = THoVAITroupTypes(c.index);
    obj.TroopType = THoVTroupTypes(c.index);
    EXPECT_EQ(obj.GetDisplayName(), c.name) << c.kind << " " << c.index;
    // An index outside its list is kept as it was read.
    EXPECT_EQ(int(obj.BuildingType), c.index);
  }
}

TEST(MissionObject, GoalStatusWords) {
  EnglishVocabulary vocabulary;
  const struct {
    THoVGoalTypes type;
    int status;
    const char* word;
  } cases[] = {
      {hvgBuildTutorial, hvgsSave, "Complete"}, {hvgBuildTutorial, hvgsDestroy, "Complete"},
      {hvgBuildTutorial, 9, "Complete"},        {hvgBuildings, hvgsSave, "Retain"},
      {hvgTroups, hvgsDestroy, "Destroy"},      {hvgEconomic, 2, "Unknown"},
      {hvgMilitary, -1, "Unknown"},
  };
  for (const auto& c : cases) {
    TGenericMissionObject goal(hvoGoal);
    goal.GoalType = c.type;
    goal.GoalStatus = THoVGoalStatusTypes(c.status);
    EXPECT_EQ(TMissionData::GoalStatusText(&goal), c.word) << c.type << " " << c.status;
    EXPECT_EQ(int(goal.GoalStatus), c.status);
  }
}

TEST(MissionObject, TeamIndexFromAnyDepth) {
  FakeMissionHost host;
  QTreeWidget* tree = host.TreeView();
  TMissionTreeNode* generic = AddTopLevelNode(tree, "Generic", 122);
  TMissionTreeNode* animals = AddChildNode(generic, "Animals", 30);
  TMissionTreeNode* team = AddTopLevelNode(tree, "Team 3", 3);
  // The team nodes built under "Team 3" make its objects report team index 2 below.
  MissionData->AddTeamNodes(team, 2, 3);
  QTreeWidgetItem* buildings = TMissionData::FindNode(tree, "Buildings", team);

  const auto placeUnder = [](QTreeWidgetItem* parent, THoVObjectType kind) {
    auto* obj = new TGenericMissionObject(kind);
    obj->Node = AddChildNode(parent, "x", 1, obj);
    return obj;
  };
  // "Generic" is not a team node, so its animals have no team.
  EXPECT_EQ(placeUnder(animals, hvoAnimals)->GetTeamIndex(), -1);
  EXPECT_EQ(placeUnder(buildings, hvoBuilding)->GetTeamIndex(), 2);
  // An object hung directly under the team node also gets team 2.
  EXPECT_EQ(placeUnder(team, hvoWare)->GetTeamIndex(), 2);
  // Deeper than any builder goes.
  QTreeWidgetItem* deep = AddChildNode(AddChildNode(buildings, "a", 1), "b", 1);
  EXPECT_EQ(placeUnder(deep, hvoRoad)->GetTeamIndex(), 2);
  // The team root object belongs to its own team.
  EXPECT_EQ(NodeData(team)->GetTeamIndex(), 2);

  TGenericMissionObject loose(hvoRoad);
  EXPECT_EQ(loose.GetTeamIndex(), -1);
  // In the tree but not yet told its node.
  auto* unplaced = new TGenericMissionObject(hvoRoad);
  AddChildNode(buildings, "y", 1, unplaced);
  // The lookup goes through the object's Node field, so an object placed in the tree without that
  // field set still has no team.
  EXPECT_EQ(unplaced->GetTeamIndex(), -1);
}

TEST(MissionObject, DeletingANodeFreesItsObjectAndClearsTheSelection) {
  FakeMissionHost host;
  TMissionTreeNode* group = AddTopLevelNode(host.TreeView(), "Buildings", 5);
  auto* house = new TGenericMissionObject(hvoBuilding);
  house->Node = AddChildNode(group, "School House at 1,1 // ", 19, house);
  auto* road = new TGenericMissionObject(hvoRoad);
  AddChildNode(house->Node, "Road at 2,2", 19, road);
  MissionData->SelectObject(house);
  MissionData->DragObject = road;
  // The references read null once their pictures are freed, which the loop after the delete
  // checks.
  const TMapImageRef pictures[] = {house->Image, house->DamageImage, house->TeamMarker,
                                          road->Image};
  // Set beforehand so that the check below shows the delete cleared it.
  MissionData->NeedsRefresh = true;

  // Deleting the group also deletes the house node, the road node inside it, and both of their
  // objects.
  delete group;

  for (const auto& p : pictures) EXPECT_TRUE(p.isNull());
  EXPECT_EQ(MissionData->SelectedObject, nullptr);
  EXPECT_EQ(MissionData->DragObject, nullptr);
  // Unlike the busy case in the next test, a delete while not busy leaves no redraw pending.
  EXPECT_FALSE(MissionData->NeedsRefresh);
  EXPECT_EQ(host.TreeView()->topLevelItemCount(), 0);
}

TEST(MissionObject, DeletingWhileBusyLeavesTheRedrawPending) {
  FakeMissionHost host;
  auto* road = new TGenericMissionObject(hvoRoad);
  TMissionTreeNode* node = AddTopLevelNode(host.TreeView(), "Road at 1,1", 19, road);
  MissionData->NeedsRefresh = false;
  MissionData->Busy = true;
  delete node;
  EXPECT_TRUE(MissionData->NeedsRefresh);
  MissionData->Busy = false;
}

TEST(MissionObject, FreeingAnObjectDirectlyDetachesItFromItsNode) {
  FakeMissionHost host;
  auto* road = new TGenericMissionObject(hvoRoad);
  TMissionTreeNode* node = AddTopLevelNode(host.TreeView(), "Road at 1,1", 19, road);
  delete road;
  EXPECT_EQ(NodeData(node), nullptr);
  delete node;  // must not free the object a second time
}

TEST(MissionObject, ReplacingNodeDataFreesTheOldObject) {
  FakeMissionHost host;
  auto* first = new TGenericMissionObject(hvoRoad);
  TMissionTreeNode* node = AddTopLevelNode(host.TreeView(), "Team 1", 2, first);
  const TMapImageRef firstPicture = first->Image;
  // AttachTeamObject puts a team object on the node in place of the road and frees the road, which
  // nulls the road's picture reference.
  MissionData->AttachTeamObject(node, 0);
  EXPECT_TRUE(firstPicture.isNull());
  EXPECT_EQ(NodeData(node)->ObjectType, hvoCurTeam);

  // An object moved to another node leaves the first one empty.
  TGenericMissionObject* team = NodeData(node);
  TMissionTreeNode* other = AddTopLevelNode(host.TreeView(), "Team 2", 2);
  // SetData moves the object, so the first node no longer refers to it.
  other->SetData(team);
  EXPECT_EQ(NodeData(node), nullptr);
  EXPECT_EQ(NodeData(other), team);
}

TEST(MissionObject, SurvivesTheMapAndMissionStateGoingFirst) {
  auto host = std::make_unique<FakeMissionHost>();
  auto* house = new TGenericMissionObject(hvoBuilding);
  AddTopLevelNode(host->TreeView(), "School House", 19, house);
  MissionData->SelectObject(house);

  // As at exit: the map scene and the mission state are freed before the
  // tree gives up its objects.
  host->scene.reset();
  // Freeing the scene frees the object's pictures with it.
  EXPECT_TRUE(house->Image.isNull());
  delete MissionData;
  // Deleting the mission state sets the global MissionData pointer back to null.
  EXPECT_EQ(MissionData, nullptr);
  host->tree.reset();
  host.reset();
  SUCCEED();
}

TEST(MissionObject, ObjectsOutlivingTheWindowFindNoHost) {
  auto host = std::make_unique<FakeMissionHost>();
  TGenericMissionObject* loose = new TGenericMissionObject(hvoUnit);
  host.reset();
  // Freeing the host clears MissionHost, so the loose object is deleted with no host left.
  EXPECT_EQ(MissionHost, nullptr);
  delete loose;
  TGenericMissionObject late(hvoUnit);
  // An object made after the host is gone gets a picture that sits on no scene.
  EXPECT_EQ(late.Image->scene(), nullptr);
}

}  // namespace
