#pragma once
// Routes the mouse over the map view to the map's pointer handlers and the
// mission's press, release, click and double-click handlers, in content
// pixels. Every map picture lies on the view, so the view is the one way in:
// an event is handled once, whichever picture lies under the pointer, and
// the terrain and empty parts of the view answer the same.

#include <QObject>
#include <QPointer>

class QGraphicsView;

class TMapMouseRouter : public QObject {
  Q_OBJECT
 public:
  // Watches View's viewport; owned by it.
  explicit TMapMouseRouter(QGraphicsView& View);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QPointer<QGraphicsView> view_;
  // The watched viewport. Events that arrive while the view is being
  // destroyed are told apart by it, since the view then is only a QWidget.
  QPointer<QWidget> viewport_;
  bool leftPressed_ = false;
};
