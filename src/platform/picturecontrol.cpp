#include "platform/picturecontrol.h"

#include <utility>

PictureControl::PictureControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
}

void PictureControl::setPicture(const QPixmap& picture, bool autoSize) {
  makePicture_ = nullptr;
  setPixmap(picture);
  if (autoSize) setFixedSize(picture.size());
}

void PictureControl::setPictureWhenShown(std::function<QPixmap()> make) {
  makePicture_ = std::move(make);
  clear();
  if (isVisible()) drawPendingPicture();
}

void PictureControl::drawPendingPicture() {
  if (!makePicture_) return;
  // Taken first: a picture that cannot be drawn is not tried at every paint.
  const std::function<QPixmap()> make = std::move(makePicture_);
  makePicture_ = nullptr;
  setPixmap(make());
}

void PictureControl::showEvent(QShowEvent* event) {
  drawPendingPicture();
  QLabel::showEvent(event);
}

void PictureControl::paintEvent(QPaintEvent* event) {
  drawPendingPicture();  // a grab paints without showing
  QLabel::paintEvent(event);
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
