/*
 * Installs itself as a filter on the map view's viewport and turns its mouse events into calls on
 * the map and the mission objects, in content pixels. A pointer leaving the viewport reaches
 * MapData and passes on. Presses, releases, double-clicks and moves are consumed by the filter.
 * While a mission document operation is under way, those mouse events are swallowed unhandled. A
 * left click is counted only when this filter saw the left press and the release lands inside the
 * viewport.
 */
#include "mission/umap_mouse.h"

#include <QGraphicsView>
#include <QMouseEvent>

#include "mission/missionhost.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"

TMapMouseRouter::TMapMouseRouter(QGraphicsView& View)
    : QObject(View.viewport()), view_(&View), viewport_(View.viewport()) {
  // Without tracking, moves reach the filter only while a button is held, and hover over the map
  // would go unseen.
  View.viewport()->setMouseTracking(true);
  View.viewport()->installEventFilter(this);
}

bool TMapMouseRouter::eventFilter(QObject* Watched, QEvent* Event) {
  // After the viewport is gone viewport_ is null, so no later event matches it.
  if (Watched != viewport_.data()) return false;
  const QEvent::Type type = Event->type();
  if (type == QEvent::Leave) {
    if (MapData) MapData->MapMouseLeave();
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove) {
    return false;
  }
  if (!view_) return false;
  // A mission being loaded or saved takes no edit from the map.
  if (MissionHost && MissionHost->DocumentOperationUnderWay()) return true;
  auto* mouse = static_cast<QMouseEvent*>(Event);
  // The viewport position is mapped through the view's scroll and transform: with no scaling and
  // the view scrolled 400 pixels right, pointer (10, 20) gives content (410, 20).
  const QPoint content = view_->mapToScene(mouse->position().toPoint()).toPoint();
  const int x = content.x();
  const int y = content.y();
  // Each handler keeps its own failures; nothing may cross the event loop,
  // and a failure while the pointer moves (painting with a tool) is not
  // reported.
  try {
    switch (type) {
      case QEvent::MouseMove:
        if (MapData) MapData->MapMouseMove(mouse->buttons(), mouse->modifiers(), x, y);
        break;
      case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) leftPressed_ = true;
        TGenericMissionObject::MapImageMouseDown(mouse->button(), mouse->buttons(),
                                                 mouse->modifiers(), x, y);
        break;
      case QEvent::MouseButtonDblClick:
        // The second press of a double-click is a press as well.
        if (mouse->button() == Qt::LeftButton) leftPressed_ = true;
        TGenericMissionObject::MapImageMouseDown(mouse->button(), mouse->buttons(),
                                                 mouse->modifiers(), x, y);
        if (mouse->button() == Qt::LeftButton) TGenericMissionObject::MapImageDblClick(x, y);
        break;
      case QEvent::MouseButtonRelease: {
        // A press made outside the view, or a release dragged off the viewport, is no click.
        const bool click = mouse->button() == Qt::LeftButton && leftPressed_ &&
                           view_->viewport()->rect().contains(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton) leftPressed_ = false;
        TGenericMissionObject::MapImageMouseUp(mouse->button(), mouse->buttons(),
                                               mouse->modifiers(), x, y);
        if (click) TGenericMissionObject::MapImageClick();
        break;
      }
      default:
        break;
    }
  } catch (...) {
    // A failing handler's error is dropped here, and the mission's Busy flag is cleared.
    if (MissionData) MissionData->Busy = false;
  }
  // Consumed, so the view's own item handling never sees these events.
  return true;
}
