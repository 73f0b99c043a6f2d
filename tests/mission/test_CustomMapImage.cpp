#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "mission/CustomMapImage.h"

namespace {

// The scene rectangle (0, 0, w, h) rendered onto a transparent image.
QImage Render(QGraphicsScene& scene, int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
  return image;
}

// Left half opaque blue, right half transparent.
QPixmap HalfBlue(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) image.setPixelColor(x, y, Qt::blue);
  return QPixmap::fromImage(image);
}

TEST(MapPicture, StartsEmptyAtTheDefaultBounds) {
  TMapImage picture;
  EXPECT_EQ(QRect(picture.Left(), picture.Top(), picture.Width(), picture.Height()),
            QRect(0, 0, 100, 100));
  EXPECT_TRUE(picture.Transparent());
  EXPECT_FALSE(picture.Center() || picture.Stretch() || picture.Proportional());
  EXPECT_EQ(picture.SourceImage(), nullptr);
  EXPECT_TRUE(picture.Picture().isNull());
}

TEST(MapPicture, WithoutSourceItIs200By200AndPaintsNothing) {
  QGraphicsScene scene;
  auto* picture = new TMapImage();
  scene.addItem(picture);
  const QPixmap master = HalfBlue(10, 10);
  picture->SetSourceImage(&master);
  picture->SetSourceImage(nullptr);
  EXPECT_EQ(picture->Width(), 200);
  EXPECT_EQ(picture->Height(), 200);
  EXPECT_EQ(picture->boundingRect(), QRectF(0, 0, 200, 200));
  const QImage out = Render(scene, 200, 200);
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 200; x += 7) ASSERT_EQ(qAlpha(out.pixel(x, y)), 0) << x << "," << y;
}

TEST(MapPicture, TakesTheSizeOfEachSourceAndLeavesTheMasterAlone) {
  QGraphicsScene scene;
  auto* picture = new TMapImage();
  scene.addItem(picture);
  QImage dot(1, 1, QImage::Format_ARGB32);
  dot.fill(Qt::transparent);
  const QPixmap invisible = QPixmap::fromImage(dot);
  picture->SetSourceImage(&invisible);
  EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(1, 1));

  QPixmap red(30, 20);
  red.fill(Qt::red);
  const QImage before = red.toImage();
  picture->SetSourceImage(&red);
  picture->SetPosition(5, 6);
  EXPECT_EQ(QRect(picture->Left(), picture->Top(), picture->Width(), picture->Height()),
            QRect(5, 6, 30, 20));
  const QImage out = Render(scene, 40, 40);
  EXPECT_EQ(out.pixelColor(5, 6), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(34, 25), QColor(Qt::red));
  EXPECT_EQ(qAlpha(out.pixel(35, 26)), 0);
  EXPECT_EQ(qAlpha(out.pixel(4, 6)), 0);
  EXPECT_EQ(red.toImage(), before);
  EXPECT_EQ(red.size(), QSize(30, 20));
}

TEST(MapPicture, TransparentPixelsShowWhatIsBehind) {
  const struct {
    bool transparent;
    QColor right;
  } cases[] = {{true, Qt::green}, {false, Qt::white}};
  for (const auto& c : cases) {
    QGraphicsScene scene;
    scene.addRect(0, 0, 40, 40, Qt::NoPen, QBrush(Qt::green));
    auto* picture = new TMapImage();
    scene.addItem(picture);
    const QPixmap master = HalfBlue(40, 40);
    picture->SetSourceImage(&master);
    picture->SetTransparent(c.transparent);
    const QImage out = Render(scene, 40, 40);
    EXPECT_EQ(out.pixelColor(5, 20), QColor(Qt::blue)) << c.transparent;
    EXPECT_EQ(out.pixelColor(35, 20), c.right) << c.transparent;
  }
}

TEST(MapPicture, OwnPictureFollowsStretchAndCentre) {
  QGraphicsScene scene;
  auto* picture = new TMapImage();
  scene.addItem(picture);
  QPixmap red(10, 10);
  red.fill(Qt::red);
  picture->SetPicture(red);
  picture->SetBounds(0, 0, 40, 40);
  picture->SetCenter(true);
  QImage out = Render(scene, 40, 40);
  EXPECT_EQ(out.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(qAlpha(out.pixel(14, 14)), 0);
  picture->SetStretch(true);
  out = Render(scene, 40, 40);
  EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(39, 39), QColor(Qt::red));
}

// A repaint of part of the view (the strip a scroll uncovers) paints there
// alone: a picture reaching out of it, or an own picture larger than its
// control, leaves what stands beside it as it was.
TEST(MapPicture, PaintsOnlyWhereTheRepaintReaches) {
  const struct {
    const char* name;
    bool own;
  } cases[] = {{"a master picture", false}, {"an own picture larger than its control", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 60, 60);
    auto* picture = new TMapImage();
    scene.addItem(picture);
    QPixmap master(40, 40);
    master.fill(Qt::red);
    QPixmap own(60, 60);
    own.fill(Qt::red);
    if (c.own) {
      picture->SetPicture(own);
      picture->SetBounds(0, 0, 40, 40);
    } else {
      picture->SetSourceImage(&master);
    }
    QImage screen(60, 60, QImage::Format_ARGB32);
    screen.fill(Qt::green);
    {
      QPainter painter(&screen);
      painter.setClipRect(0, 0, 20, 60);
      scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    }
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(30, 10), QColor(Qt::green));
    EXPECT_EQ(screen.pixelColor(10, 50), QColor(Qt::green));

    // Drawn whole, an own picture is still cut to its control.
    screen.fill(Qt::green);
    {
      QPainter painter(&screen);
      scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    }
    EXPECT_EQ(screen.pixelColor(39, 39), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(45, 45), QColor(Qt::green));
  }
}

TEST(MapPicture, DestinationRectangle) {
  const struct {
    QSize picture, client;
    bool stretch, proportional, center;
    QRect expected;
  } cases[] = {
      {{10, 10}, {40, 40}, false, false, false, {0, 0, 10, 10}},
      {{10, 10}, {40, 40}, true, false, false, {0, 0, 40, 40}},
      {{10, 10}, {40, 40}, false, false, true, {15, 15, 10, 10}},
      // Centring halves round toward zero, also for a picture larger than
      // its control.
      {{11, 11}, {40, 40}, false, false, true, {14, 14, 11, 11}},
      {{45, 45}, {40, 40}, false, false, true, {-2, -2, 45, 45}},
      // Proportional only scales down.
      {{10, 20}, {40, 40}, false, true, false, {0, 0, 10, 20}},
      {{80, 40}, {40, 40}, false, true, false, {0, 0, 40, 20}},
      {{40, 80}, {40, 40}, false, true, true, {10, 0, 20, 40}},
      // Stretch with proportional also scales up, keeping the shape.
      {{10, 20}, {40, 40}, true, true, false, {0, 0, 20, 40}},
      {{0, 0}, {40, 40}, true, true, false, {0, 0, 40, 40}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TMapImage::DestRectFor(c.picture, c.client, c.stretch, c.proportional, c.center),
              c.expected)
        << c.picture.width() << "x" << c.picture.height() << " " << c.stretch << c.proportional
        << c.center;
  }
}

TEST(MapPicture, MouseEventsCarryTheControlsOwnCoordinates) {
  QGraphicsScene scene(0, 0, 200, 200);
  QGraphicsView view(&scene);
  view.setFixedSize(240, 240);
  view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  auto* picture = new TMapImage();
  scene.addItem(picture);
  QPixmap red(40, 40);
  red.fill(Qt::red);
  picture->SetSourceImage(&red);
  picture->SetPosition(80, 40);

  QSignalSpy down(picture, &TMapImage::MouseDown);
  QSignalSpy up(picture, &TMapImage::MouseUp);
  QSignalSpy click(picture, &TMapImage::Click);
  const QPoint at = view.mapFromScene(QPointF(90, 55));
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_EQ(down[0][2].toInt(), 10);
  EXPECT_EQ(down[0][3].toInt(), 15);
  EXPECT_EQ(up.count(), 1);
  EXPECT_EQ(click.count(), 1);

  // A right press is no click.
  QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
  EXPECT_EQ(down.count(), 2);
  EXPECT_EQ(click.count(), 1);
}

}  // namespace

namespace {

// A picture given a source takes on the size that source has at the time,
// however it was sized before and whether or not the source is the same.
TEST(MapPicture, SettingASourceAgainGivesBackItsSize) {
  QPixmap small(8, 6);
  small.fill(Qt::red);
  QPixmap changing(4, 4);
  changing.fill(Qt::blue);
  const struct {
    const char* name;
    std::function<void(TMapImage&)> before;
    const QPixmap* source;
    std::function<void()> between;
    QSize size;
  } cases[] = {
      {"new picture, no source", [](TMapImage&) {}, nullptr, [] {}, QSize(200, 200)},
      {"resized, same source", [&](TMapImage& p) {
         p.SetSourceImage(&small);
         p.SetBounds(0, 0, 3, 3);
       }, &small, [] {}, QSize(8, 6)},
      {"resized, no source", [](TMapImage& p) {
         p.SetSourceImage(nullptr);
         p.SetBounds(0, 0, 3, 3);
       }, nullptr, [] {}, QSize(200, 200)},
      {"same place, new contents", [&](TMapImage& p) { p.SetSourceImage(&changing); },
       &changing, [&] { changing = QPixmap(12, 10); }, QSize(12, 10)},
  };
  for (const auto& c : cases) {
    TMapImage picture;
    c.before(picture);
    c.between();
    picture.SetSourceImage(c.source);
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.size) << c.name;
    EXPECT_EQ(picture.boundingRect().size().toSize(), c.size) << c.name;
  }
}

}  // namespace
