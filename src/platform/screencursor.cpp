/*
 * Keeps at most one application override cursor: Arrow pops every override off Qt's stack, and any
 * other shape replaces the top override or pushes the first one.
 */
#include "platform/screencursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace screencursor {

void set(Qt::CursorShape shape) {
  // Pops in a loop because overrides pushed elsewhere stack up, and a single restore would leave
  // an older one showing.
  if (shape == Qt::ArrowCursor) {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
  }
}

Qt::CursorShape current() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

}  // namespace screencursor
