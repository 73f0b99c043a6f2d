#include "platform/picturecontrol.h"

PictureControl::PictureControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
}

void PictureControl::setPicture(const QPixmap& picture, bool autoSize) {
  setPixmap(picture);
  if (autoSize) setFixedSize(picture.size());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = event->button() == Qt::LeftButton;
  emit mousePressed(event);
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(event);
  // A click is a left press and release on the picture, as with a button.
  if (pressedInside_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  pressedInside_ = false;
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}
