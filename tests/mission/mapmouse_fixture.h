#pragma once
// A mission on a loaded map, driven through the map view with mouse events
// in content pixels, as a person's pointer reaches it.

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include "mission/missionmap_fixture.h"

class MapMouseTest : public MissionMapTest {
 protected:
  // The middle of tile (x, y) in content pixels.
  static QPoint tile(int x, int y) { return QPoint(40 * x + 20, 40 * y + 20); }

  QPoint onView(QPoint content) { return view.mapFromScene(QPointF(content)); }

  void move(QPoint content, Qt::MouseButtons buttons = Qt::NoButton,
            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint local = onView(content);
    QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(view.viewport()->mapToGlobal(local)),
                      Qt::NoButton, buttons, keys);
    QApplication::sendEvent(view.viewport(), &event);
  }
  void press(QPoint content, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mousePress(view.viewport(), button, keys, onView(content));
  }
  void release(QPoint content, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseRelease(view.viewport(), button, keys, onView(content));
  }
  void click(QPoint content, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    press(content, Qt::LeftButton, keys);
    release(content, Qt::LeftButton, keys);
  }
  // As the toolkit reports a double-click: press, release, the second press
  // as a double-click, release.
  void doubleClick(QPoint content) {
    click(content);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onView(content));
    release(content);
  }

  TGenericMissionObject* selected() const { return MissionData->SelectedObject; }
};
