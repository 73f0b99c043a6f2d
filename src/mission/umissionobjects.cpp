/*
 * Gives each mission object its map pictures and cleans up after it when it is freed, and keeps
 * the mission-wide current team, the load summary and the error dialogs. While a TMapPicturesWait
 * is open, NewMapPicture parks each new picture in waitingPictures and records its index in the
 * picture's WaitingSlot. Callers can then attach a stacking value to that slot with
 * StackWhenJoining, and JoinWaitingPictures later adds every surviving picture to the scene in
 * creation order. A freed picture leaves a null in its slot, so the other recorded slots stay
 * valid until the next outermost wait compacts the list.
 */
#include "mission/umissionobjects.h"

#include <QGraphicsScene>
#include <cmath>
#include <limits>
#include <vector>

#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/errors.h"
#include "platform/prompts.h"

TMissionData* MissionData = nullptr;
int CurrentTeam = 0;

namespace {

// Nesting depths of the two guard classes; only the outermost TMapPicturesWait compacts the list,
// and objects defer their pictures while picturesDeferredDepth is above zero.
int picturesWaitDepth = 0;
int picturesDeferredDepth = 0;
// In the order they were made; a freed picture leaves a null behind.
std::vector<TMapImage*> waitingPictures;
// The stacking value each waiting picture takes as it joins, NaN for none;
// as long as waitingPictures, or empty while none has one.
std::vector<qreal> waitingZ;

// A NaN marks a slot whose picture keeps its own stacking value when it joins.
constexpr qreal NoZ = std::numeric_limits<qreal>::quiet_NaN();

}  // namespace

TMapImage* NewMapPicture(bool Visible) {
  auto* picture = new TMapImage();
  // Hidden before it joins the scene, which then has nothing to note. A new
  // picture is shown already: asked again, it would still go through its
  // change notifications.
  if (!Visible) picture->setVisible(false);
  // A picture's slot is its index at push time; waitingZ only grows in step once some picture has
  // been given a stacking value.
  if (picturesWaitDepth > 0) {
    picture->WaitingSlot = qsizetype(waitingPictures.size());
    waitingPictures.push_back(picture);
    if (!waitingZ.empty()) waitingZ.push_back(NoZ);
  } else if (QGraphicsScene* scene = HostMapScene()) {
    scene->addItem(picture);
  }
  return picture;
}

TMapPicturesWait::TMapPicturesWait() {
  // Only the outermost wait compacts, since compacting moves slots that callers of a nested wait
  // may already hold.
  if (picturesWaitDepth++ > 0) return;
  // Pictures of an earlier wait that no redraw took in keep waiting, in
  // their order; those freed since leave the list.
  std::size_t kept = 0;
  // Compaction example: entries {A, null, B} become {A, B}, with B's WaitingSlot going from 2 to 1
  // and its Z value moving along with it.
  for (std::size_t slot = 0; slot < waitingPictures.size(); ++slot) {
    TMapImage* picture = waitingPictures[slot];
    if (!picture) continue;
    picture->WaitingSlot = qsizetype(kept);
    if (!waitingZ.empty()) waitingZ[kept] = waitingZ[slot];
    waitingPictures[kept++] = picture;
  }
  waitingPictures.resize(kept);
  if (!waitingZ.empty()) waitingZ.resize(kept);
  // An empty list also gives back its capacity, which a large load may have grown to tens of
  // thousands of entries.
  if (kept == 0) {
    std::vector<TMapImage*>().swap(waitingPictures);
    std::vector<qreal>().swap(waitingZ);
  }
}

// Closing the wait joins nothing; the pictures stay parked until a redraw calls
// JoinWaitingPictures.
TMapPicturesWait::~TMapPicturesWait() { --picturesWaitDepth; }

TMapPicturesDeferred::TMapPicturesDeferred() { ++picturesDeferredDepth; }

TMapPicturesDeferred::~TMapPicturesDeferred() { --picturesDeferredDepth; }

QRectF JoinWaitingPictures(QGraphicsScene* Scene) {
  QRectF covered;
  if (waitingPictures.empty()) return covered;
  if (!Scene) Scene = HostMapScene();
  if (!Scene) return covered;
  for (std::size_t slot = 0; slot < waitingPictures.size(); ++slot) {
    TMapImage* picture = waitingPictures[slot];
    if (!picture) continue;
    // Once cleared, WaitsAt no longer matches this picture, so later stacking requests return
    // false.
    picture->WaitingSlot = -1;
    if (slot < waitingZ.size() && !std::isnan(waitingZ[slot])) picture->setZValue(waitingZ[slot]);
    // A map picture is neither turned nor scaled, nor part of another item.
    covered |= picture->boundingRect().translated(picture->pos());
    Scene->addItem(picture);
  }
  std::vector<TMapImage*>().swap(waitingPictures);
  std::vector<qreal>().swap(waitingZ);
  return covered;
}

namespace {

// Whether Picture waits at Slot: a picture freed or moved on since has
// left another entry there.
bool WaitsAt(const TMapImage* Picture, qsizetype Slot) {
  // The identity check matters because a compaction or a freed picture can put a different entry,
  // or a null, at a slot a caller remembered.
  return Picture && Slot >= 0 && std::size_t(Slot) < waitingPictures.size() &&
         waitingPictures[std::size_t(Slot)] == Picture;
}

// The slot of Picture among the waiting ones, or -1.
qsizetype WaitingSlotOf(const TMapImage* Picture) {
  return Picture && WaitsAt(Picture, Picture->WaitingSlot) ? Picture->WaitingSlot : -1;
}

}  // namespace

qsizetype WaitingSlotOf(const TMapImage* Picture, qsizetype Hint) {
  // The hint is checked against the list itself, so a stale hint costs only the fallback lookup
  // through the picture.
  return WaitsAt(Picture, Hint) ? Hint : WaitingSlotOf(Picture);
}

void ForgetWaitingPicture(TMapImage* Picture) {
  const qsizetype slot = WaitingSlotOf(Picture);
  if (slot >= 0) {
    // The slot is set to null rather than erased, so that the slots of every later picture stay
    // correct.
    waitingPictures[std::size_t(slot)] = nullptr;
    if (!waitingZ.empty()) waitingZ[std::size_t(slot)] = NoZ;
  }
  if (Picture) Picture->WaitingSlot = -1;
}

bool StackWhenJoining(TMapImage* Picture, qreal Z) {
  return StackWhenJoining(Picture, WaitingSlotOf(Picture), Z);
}

bool StackWhenJoining(TMapImage* Picture, qsizetype Slot, qreal Z) {
  if (!WaitsAt(Picture, Slot)) return false;
  // waitingZ is made only when a real Z value arrives. With three waiting pictures and Z = 5 for
  // slot 1, it becomes {NaN, 5, NaN}.
  if (waitingZ.empty()) {
    if (std::isnan(Z)) return true;
    waitingZ.assign(waitingPictures.size(), NoZ);
  }
  waitingZ[std::size_t(Slot)] = Z;
  return true;
}

bool TGenericMissionObject::IsDrawnOnMap(THoVObjectType Kind) {
  switch (Kind) {
    case hvoRoad:
    case hvoWineField:
    case hvoPloughfield:
    case hvoCenterScreen:
    case hvoBuilding:
    case hvoUnit:
    case hvoAnimals:
    case hvoAIStartPosition:
    case hvoClearUp:
    case hvoMoveTroups:
    case hvoTroups:
    case hvoTroupAttack:
    case hvoTroupFood:
    case hvoAIDefence:
    case hvoAIAttack:
      return true;
    default:
      return false;
  }
}

TGenericMissionObject::TGenericMissionObject(THoVObjectType AObjectType, QTreeWidgetItem* ANode)
    : ObjectType(AObjectType), Node(ANode) {
  // Goals start as to destroy and lost goals as to save; every other kind keeps the field's
  // default.
  if (ObjectType == hvoGoal) GoalStatus = hvgsDestroy;
  if (ObjectType == hvoLostGoal) GoalStatus = hvgsSave;
  // Under a TMapPicturesDeferred, MakeMapPictures is left to the first drawing of the object.
  if (picturesDeferredDepth == 0) MakeMapPictures();
}

void TGenericMissionObject::MakeMapPictures() {
  // picturesMade_ keeps a second call from making pictures again, even after the scene has taken
  // the first ones.
  if (picturesMade_ || !IsDrawnOnMap(ObjectType)) return;
  picturesMade_ = true;
  Image = NewMapPicture();
  TeamMarker = NewMapPicture(false);
  if (ObjectType == hvoBuilding) DamageImage = NewMapPicture();
  // The slots are read right after creation, while no compaction can have moved them yet.
  waitingSlots_[0] = Image->WaitingSlot;
  waitingSlots_[1] = TeamMarker->WaitingSlot;
  waitingSlots_[2] = DamageImage ? DamageImage->WaitingSlot : -1;
}

TGenericMissionObject::~TGenericMissionObject() {
  // Freed directly rather than through its node: the node must not keep
  // pointing here.
  if (owner_) {
    // Clearing the owner's pointer stops the node from freeing this object a second time later.
    owner_->data_ = nullptr;
    owner_ = nullptr;
  }
  delete Image.data();
  delete DamageImage.data();
  delete TeamMarker.data();
  // Node may already be gone here, so it is not touched.
  if (MissionData) {
    // The object is taken out of the grid before the refresh, so the redraw never reaches a freed
    // object through a cell.
    MissionData->ForgetObject(this);
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
    if (MissionData->SelectedObject == this) MissionData->SelectObject(nullptr);
    if (MissionData->DragObject == this) MissionData->DragObject = nullptr;
  }
}

void TGenericMissionObject::CopyValuesFrom(const TGenericMissionObject& S) {
  ChildType = S.ChildType;
  X = S.X;
  Y = S.Y;
  BuildingType = S.BuildingType;
  UnitType = S.UnitType;
  AnimalType = S.AnimalType;
  WareType = S.WareType;
  WeaponType = S.WeaponType;
  PlayerIndex = S.PlayerIndex;
  AllyType = S.AllyType;
  GoalType = S.GoalType;
  GoalStatus = S.GoalStatus;
  Damage = S.Damage;
  MessageIndex = S.MessageIndex;
  MessageDelay = S.MessageDelay;
  Radius = S.Radius;
  AttackRange = S.AttackRange;
  TroopType = S.TroopType;
  Moving = S.Moving;
  Attacking = S.Attacking;
  MoveX = S.MoveX;
  MoveY = S.MoveY;
  AttackX = S.AttackX;
  AttackY = S.AttackY;
  Amount = S.Amount;
  Rows = S.Rows;
  Direction = S.Direction;
  MoveDirection = S.MoveDirection;
  AITroopType = S.AITroopType;
  AILine = S.AILine;
  FullCondition = S.FullCondition;
  AttackType = S.AttackType;
  AttackTarget = S.AttackTarget;
  AttackCounter = S.AttackCounter;
  TakeAll = S.TakeAll;
  TroopAmounts = S.TroopAmounts;
  MapFile = S.MapFile;
  MissionType = S.MissionType;
  TeamType = S.TeamType;
  ColourIndex = S.ColourIndex;
  Enabled = S.Enabled;
  Remap = S.Remap;
  MapColour = S.MapColour;
  AutoBuild = S.AutoBuild;
  Comment = S.Comment;
}

QString TGenericMissionObject::GetDisplayName() const {
  switch (ObjectType) {
    case hvoRoad: return rsroad;
    case hvoPloughfield: return rsploughfield;
    case hvoWineField: return rswinefield;
    case hvoClearUp: return rsclearuptitle;
    case hvoCenterScreen: return rscenterscreentitle;
    case hvoAIStartPosition: return rsaistartposition;
    case hvoBuilding: return ListName(&THoVDialogTextObject::BuildingNames, BuildingType);
    case hvoAnimals: return ListName(&THoVDialogTextObject::AnimalNames, AnimalType);
    case hvoUnit: return ListName(&THoVDialogTextObject::UnitNames, UnitType);
    case hvoAIDefence: return rsdefencetitle + QStringLiteral(": ") + ListName(&THoVDialogTextObject::AITroopTypeNames, AITroopType);
    case hvoTroups: return ListName(&THoVDialogTextObject::TroopNames, TroopType);
    default: return rsunknown;
  }
}

int TGenericMissionObject::GetTeamIndex() const {
  // The walk starts at the object's own node and goes up through its ancestors, so a team object's
  // own node counts too.
  for (const QTreeWidgetItem* node = Node; node; node = node->parent()) {
    const TGenericMissionObject* obj = NodeData(node);
    if (obj && obj->ObjectType == hvoCurTeam) return obj->PlayerIndex;
  }
  return -1;
}

QString TMissionData::GoalStatusText(const TGenericMissionObject* Goal) {
  // Build-tutorial goals always show the complete text, whatever their GoalStatus.
  if (Goal->GoalType == hvgBuildTutorial) return rscomplete;
  return ListName(&THoVDialogTextObject::GoalStatusNames, Goal->GoalStatus);
}

TMissionData::TMissionData() {
  InitObjectOffsets();
  SelectionImage = NewMapPicture();
  // The selection marker is stacked in front of every other map picture.
  BringToFront(SelectionImage);
  PlacingImage = NewMapPicture();
  // The map's placing of its own objects ends with this mission's redraw.
  if (MapData) ConnectMapRefresh(*MapData);
}

TMissionData::~TMissionData() {
  // Objects freed after this one must not reach a freed mission state.
  if (MissionData == this) MissionData = nullptr;
  delete SelectionImage.data();
  delete PlacingImage.data();
  // The stacking record is dropped only after both pictures are deleted.
  ForgetStacking();
}

void TLoadSummary::Add(const QString& Entry) {
  ++Count;
  // Every entry is counted, but only the first ShownLines are kept for the tooltip.
  if (FirstLines.size() < ShownLines) FirstLines.append(Entry);
}

QString TLoadSummary::StatusText() const { return Count == 0 ? QString() : rspassedovercount.arg(Count); }

QString TLoadSummary::ToolTip() const {
  if (Count == 0) return {};
  QStringList lines = FirstLines;
  // With Count 8 and 5 stored lines, the tooltip lists those 5 and ends with the more-line for 3.
  if (Count > FirstLines.size()) lines.append(rspassedovermore.arg(Count - FirstLines.size()));
  return lines.join(QLatin1Char('\n'));
}

void TMissionData::ReportError(const QString& FunctionName, const QString& ErrorType,
                               const QString& Section, const QString& LastCommand,
                               const QString& Extra) {
  const QString crlf = QStringLiteral("\r\n");
  const QString last = LastCommand.isEmpty() ? rsna : LastCommand;
  const QString extra = Extra.isEmpty() ? rsbugreport : Extra;
  const QString text = rsanerroroccoured + crlf + crlf +
                       QStringLiteral("Function: ") + FunctionName + crlf +
                       QStringLiteral("Type: ") + ErrorType + crlf +
                       QStringLiteral("Section: ") + Section + crlf +
                       QStringLiteral("Last command proccessed: ") + last + crlf + crlf +
                       extra + crlf + rsitisrecomended;
  prompts::error(QString(), text);
}

bool TMissionData::ReportCaughtError(std::exception_ptr Error, const QString& FunctionName,
                                     const QString& Section, const QString& LastCommand,
                                     const QString& Extra) {
  QString type;
  // A kind that classifyException does not recognise is not reported, and the false result tells
  // the caller to rethrow it.
  if (!classifyException(Error, &type)) return false;
  ReportError(FunctionName, type, Section, LastCommand, Extra);
  return true;
}
