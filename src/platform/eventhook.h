#pragma once
// An event filter made of a function, for windows that watch a few events
// of their child widgets without subclassing them.

#include <QObject>
#include <functional>
#include <utility>

class EventHook : public QObject {
 public:
  EventHook(QObject* parent, std::function<bool(QObject*, QEvent*)> f)
      : QObject(parent), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return f_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> f_;
};
