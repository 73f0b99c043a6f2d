#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/picturecontrol.h"

TEST(PictureControl, ClickIsALeftPressAndReleaseOnThePicture) {
  const struct {
    Qt::MouseButton button;
    QPoint release;
    int clicks;
  } cases[] = {
      {Qt::LeftButton, {5, 5}, 1},    // released where it was pressed
      {Qt::LeftButton, {50, 50}, 0},  // dragged off the picture first
      {Qt::RightButton, {5, 5}, 0},   // the right button opens menus, it does not click
  };
  for (const auto& c : cases) {
    PictureControl picture;
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::red);
    picture.setPicture(pixmap);
    ASSERT_EQ(picture.size(), QSize(20, 20));
    QSignalSpy clicked(&picture, &PictureControl::clicked);
    QSignalSpy pressed(&picture, &PictureControl::mousePressed);
    QTest::mousePress(&picture, c.button, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&picture, c.button, Qt::NoModifier, c.release);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), c.clicks) << "release at " << c.release.x();
  }
}
