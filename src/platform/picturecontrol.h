#pragma once
// A picture on a window that reports the mouse: the toolkit's image control
// as the program's windows use it (palette pictures, the minimap, the
// hint-page picture). The mouse signals carry positions in the control's
// own coordinates.

#include <QLabel>
#include <QMouseEvent>
#include <functional>

class PictureControl : public QLabel {
  Q_OBJECT
 public:
  explicit PictureControl(QWidget* parent = nullptr);

  // Shows `picture` and, when `autoSize` is set, takes its size.
  void setPicture(const QPixmap& picture, bool autoSize = true);
  // Shows the picture `make` draws, drawn when the control is first shown
  // or painted: most palette pictures lie on pages that start-up never
  // shows. The control keeps its own size.
  void setPictureWhenShown(std::function<QPixmap()> make);

 signals:
  void clicked();
  void doubleClicked();
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawPendingPicture();

  bool pressedInside_ = false;
  std::function<QPixmap()> makePicture_;
};
