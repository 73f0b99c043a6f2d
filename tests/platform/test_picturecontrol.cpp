/*
 * Checks PictureControl's click rule and its deferred picture. clicked fires only for a left press
 * that is released inside the picture, while mousePressed fires for any press. A picture given as
 * a function is made once, the first time the control is shown or painted, unless a picture set
 * directly replaces it first.
 */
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
    // setPicture sizes the control to the pixmap, so a release at 50,50 lies outside it.
    ASSERT_EQ(picture.size(), QSize(20, 20));
    QSignalSpy clicked(&picture, &PictureControl::clicked);
    QSignalSpy pressed(&picture, &PictureControl::mousePressed);
    QTest::mousePress(&picture, c.button, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&picture, c.button, Qt::NoModifier, c.release);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), c.clicks) << "release at " << c.release.x();
  }
}

TEST(PictureControl, PictureWhenShownIsDrawnOnceAtItsFirstShowOrPaint) {
  QPixmap red(12, 8);
  red.fill(Qt::red);
  enum class First { Show, Grab };
  for (First first : {First::Show, First::Grab}) {
    QWidget page;  // a page not shown yet, as a palette's hidden tab
    auto* picture = new PictureControl(&page);
    picture->setFixedSize(30, 30);
    int made = 0;
    picture->setPictureWhenShown([&] {
      ++made;
      return red;
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(picture->pixmap().isNull());
    if (first == First::Show) {
      page.show();
    } else {
      picture->grab();
    }
    EXPECT_EQ(made, 1);
    // The pixmap shown is the one the function returned, and the fixed 30 by 30 size is kept
    // rather than changed to 12 by 8.
    EXPECT_EQ(picture->pixmap().cacheKey(), red.cacheKey());
    EXPECT_EQ(picture->size(), QSize(30, 30));
    page.show();
    picture->grab();
    picture->hide();
    picture->show();
    // Showing, painting, hiding and showing again never call the function a second time.
    EXPECT_EQ(made, 1);
  }
}

TEST(PictureControl, PictureSetLaterWinsOverOneNotYetShown) {
  QWidget page;
  auto* picture = new PictureControl(&page);
  bool made = false;
  picture->setPictureWhenShown([&] {
    made = true;
    return QPixmap(4, 4);
  });
  QPixmap blue(6, 6);
  blue.fill(Qt::blue);
  // setPicture drops the pending function, so showing the page afterwards does not call it.
  picture->setPicture(blue);
  page.show();
  EXPECT_FALSE(made);
  EXPECT_EQ(picture->pixmap().cacheKey(), blue.cacheKey());

  // On a control already in view the picture is drawn at once.
  picture->setPictureWhenShown([&] {
    made = true;
    return QPixmap(4, 4);
  });
  EXPECT_TRUE(made);
  EXPECT_EQ(picture->pixmap().size(), QSize(4, 4));
}
