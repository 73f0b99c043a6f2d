/*
 * Checks the map picture item and the reference that follows it, through a real graphics scene. A
 * picture either borrows a master pixmap, taking that pixmap's size each time one is set, or shows
 * its own pixmap inside bounds it is given, placed by the stretch, proportional and centre flags;
 * it paints only inside its bounds and the painter's clip, and reports mouse presses in its own
 * coordinates to an events object. A reference drops to null when its picture is destroyed,
 * however the reference was stored, copied or moved. Scenes are rendered onto transparent images,
 * so an alpha of 0 marks a pixel the picture left alone.
 */
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

#include "mission/CustomMapImage.h"

namespace {

// The scene rectangle (0, 0, w, h) rendered onto a transparent image.
QImage Render(QGraphicsScene& scene, int w, int h) {
  // ARGB32 filled transparent so any pixel the scene does not paint reads back with alpha 0.
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Equal source and target rectangles map one scene unit to one image pixel, with no scaling.
  scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
  return image;
}

// Left half opaque blue, right half transparent.
QPixmap HalfBlue(int w, int h) {
  // The right half stays transparent, which shows whether a picture respects its master's alpha.
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // w / 2 rounds down: for w = 10, columns 0 to 4 are blue and 5 to 9 stay transparent.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) image.setPixelColor(x, y, Qt::blue);
  return QPixmap::fromImage(image);
}

TEST(MapPicture, StartsEmptyAtTheDefaultBounds) {
  // A picture on the stack, never added to a scene, shows the defaults as constructed.
  TMapImage picture;
  EXPECT_EQ(QRect(picture.Left(), picture.Top(), picture.Width(), picture.Height()),
            QRect(0, 0, 100, 100));
  EXPECT_TRUE(picture.Transparent());
  EXPECT_FALSE(picture.Center() || picture.Stretch() || picture.Proportional());
  EXPECT_EQ(picture.SourceImage(), nullptr);
  EXPECT_TRUE(picture.Picture().isNull());
}

// Clearing the source gives 200 by 200, not the 100 by 100 a new picture starts with, and nothing
// is painted across that area.
TEST(MapPicture, WithoutSourceItIs200By200AndPaintsNothing) {
  QGraphicsScene scene;
  auto* picture = new TMapImage();
  scene.addItem(picture);
  const QPixmap master = HalfBlue(10, 10);
  // A source set and then cleared, so the size comes from clearing rather than from the
  // constructor.
  picture->SetSourceImage(&master);
  picture->SetSourceImage(nullptr);
  EXPECT_EQ(picture->Width(), 200);
  EXPECT_EQ(picture->Height(), 200);
  EXPECT_EQ(picture->boundingRect(), QRectF(0, 0, 200, 200));
  const QImage out = Render(scene, 200, 200);
  // Every seventh pixel, 0 to 196 on each axis, is sampled rather than all 40000.
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 200; x += 7) ASSERT_EQ(qAlpha(out.pixel(x, y)), 0) << x << "," << y;
}

TEST(MapPicture, TakesTheSizeOfEachSourceAndLeavesTheMasterAlone) {
  QGraphicsScene scene;
  auto* picture = new TMapImage();
  scene.addItem(picture);
  // A 1 by 1 fully transparent source still hands its size to the picture.
  QImage dot(1, 1, QImage::Format_ARGB32);
  dot.fill(Qt::transparent);
  const QPixmap invisible = QPixmap::fromImage(dot);
  picture->SetSourceImage(&invisible);
  EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(1, 1));

  QPixmap red(30, 20);
  red.fill(Qt::red);
  // A snapshot of the master, compared after rendering to prove the picture draws from it without
  // altering it.
  const QImage before = red.toImage();
  picture->SetSourceImage(&red);
  // Moving after the source is set keeps the 30 by 20 size the source gave.
  picture->SetPosition(5, 6);
  EXPECT_EQ(QRect(picture->Left(), picture->Top(), picture->Width(), picture->Height()),
            QRect(5, 6, 30, 20));
  const QImage out = Render(scene, 40, 40);
  // The red area runs from (5, 6) to (5 + 30 - 1, 6 + 20 - 1) = (34, 25); one pixel past or before
  // it stays untouched.
  EXPECT_EQ(out.pixelColor(5, 6), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(34, 25), QColor(Qt::red));
  EXPECT_EQ(qAlpha(out.pixel(35, 26)), 0);
  EXPECT_EQ(qAlpha(out.pixel(4, 6)), 0);
  EXPECT_EQ(red.toImage(), before);
  EXPECT_EQ(red.size(), QSize(30, 20));
}

// With transparency on the green behind shows through the master's clear half; with it off that
// half is painted white.
TEST(MapPicture, TransparentPixelsShowWhatIsBehind) {
  const struct {
    bool transparent;
    QColor right;
  } cases[] = {{true, Qt::green}, {false, Qt::white}};
  for (const auto& c : cases) {
    QGraphicsScene scene;
    // A green rectangle added first sits behind the picture, so it shows wherever the picture
    // leaves pixels clear.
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

// An own picture of 10 by 10 in 40 by 40 bounds, centred at (40 - 10) / 2 = 15, then stretched
// over the whole control.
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
  // Centred, red starts at (15, 15) and (14, 14) stays clear.
  EXPECT_EQ(out.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(qAlpha(out.pixel(14, 14)), 0);
  // Stretch wins over centring here: red reaches both corners, (0, 0) and (39, 39).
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
    // A fixed scene rectangle keeps rendering one to one whatever the item's bounds are.
    scene.setSceneRect(0, 0, 60, 60);
    auto* picture = new TMapImage();
    scene.addItem(picture);
    QPixmap master(40, 40);
    master.fill(Qt::red);
    QPixmap own(60, 60);
    own.fill(Qt::red);
    // The own pixmap is 60 by 60 but its control 40 by 40, so only the cut to the control keeps it
    // from reaching 60.
    if (c.own) {
      picture->SetPicture(own);
      picture->SetBounds(0, 0, 40, 40);
    } else {
      // The master is 40 by 40, so the picture takes that size at the origin.
      picture->SetSourceImage(&master);
    }
    QImage screen(60, 60, QImage::Format_ARGB32);
    // Green stands for what the screen showed before the partial repaint.
    screen.fill(Qt::green);
    {
      QPainter painter(&screen);
      // Only the left 20 columns are repainted, as for the strip uncovered by a scroll.
      painter.setClipRect(0, 0, 20, 60);
      scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    }
    // (10, 10) is inside both clip and picture; (30, 10) inside the picture but outside the clip;
    // (10, 50) inside the clip but below the picture's last row, 39.
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(30, 10), QColor(Qt::green));
    EXPECT_EQ(screen.pixelColor(10, 50), QColor(Qt::green));

    // Drawn whole, an own picture is still cut to its control.
    screen.fill(Qt::green);
    {
      QPainter painter(&screen);
      scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    }
    // (39, 39) is the control's last pixel; (45, 45) lies inside the 60 by 60 own pixmap but
    // outside the control, so it stays green.
    EXPECT_EQ(screen.pixelColor(39, 39), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(45, 45), QColor(Qt::green));
  }
}

// DestRectFor places a picture of one size in a client area as the flags say, without a scene.
// Proportional alone only shrinks: 80 by 40 in 40 by 40 scales by 40 / 80 to 40 by 20; 40 by 80
// with centre becomes 20 by 40 at x = (40 - 20) / 2 = 10. Centring 11 in 40 gives 29 / 2 = 14, and
// 45 in 40 gives -5 / 2 = -2. A 0 by 0 picture with stretch and proportional fills the client.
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
    // The message names size and flags, since a failing case is otherwise hard to pick out of the
    // table.
    EXPECT_EQ(TMapImage::DestRectFor(c.picture, c.client, c.stretch, c.proportional, c.center),
              c.expected)
        << c.picture.width() << "x" << c.picture.height() << " " << c.stretch << c.proportional
        << c.center;
  }
}

// A shown, exposed view is needed so real mouse events reach the scene through the viewport.
TEST(MapPicture, MouseEventsCarryTheControlsOwnCoordinates) {
  QGraphicsScene scene(0, 0, 200, 200);
  QGraphicsView view(&scene);
  view.setFixedSize(240, 240);
  // Top-left alignment pins scene (0, 0) to the viewport's corner, so scene and view points differ
  // only by the view's own offset.
  view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  auto* picture = new TMapImage();
  scene.addItem(picture);
  QPixmap red(40, 40);
  red.fill(Qt::red);
  picture->SetSourceImage(&red);
  // The picture covers scene (80, 40) to (119, 79).
  picture->SetPosition(80, 40);

  // Records each callback as text, and marks any that comes from a picture other than the expected
  // one.
  struct Recorder : TMapImageEvents {
    TMapImage* expected = nullptr;
    QStringList told;
    void Note(TMapImage* picture, const QString& what) {
      told << (picture == expected ? what : QStringLiteral("another picture: ") + what);
    }
    void Click(TMapImage* p) override { Note(p, "click"); }
    void DblClick(TMapImage* p) override { Note(p, "double click"); }
    // The button is logged as its integer value, so left shows as 1 and right as 2.
    void MouseDown(TMapImage* p, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) override {
      Note(p, QString("down %1 at %2,%3").arg(int(b)).arg(x).arg(y));
    }
    void MouseUp(TMapImage* p, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) override {
      Note(p, QString("up %1 at %2,%3").arg(int(b)).arg(x).arg(y));
    }
  } recorder;
  recorder.expected = picture;
  // Scene (90, 55) lies in the picture at its own (90 - 80, 55 - 40) = (10, 15), which every
  // logged press and release must carry.
  const QPoint at = view.mapFromScene(QPointF(90, 55));

  // Nobody to tell: the picture still takes the press.
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // With no events object set the press and release record nothing, and the recorder is not
  // attached yet anyway.
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);

  // From here each press reaches the recorder.
  picture->SetEvents(&recorder);
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // A right press is no click.
  QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
  // The release after a double click is a click again.
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // Left press and release give down, up and click; the right pair gives down and up only; the
  // double click reports itself without a down, and the release after it gives up and click.
  EXPECT_EQ(recorder.told.join(" | ").toStdString(),
            "down 1 at 10,15 | up 1 at 10,15 | click | down 2 at 10,15 | up 2 at 10,15 | "
            "double click | up 1 at 10,15 | click");

  // Detached again, further presses reach nobody.
  picture->SetEvents(nullptr);
  recorder.told.clear();
  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(recorder.told.isEmpty());
}

}  // namespace

namespace {

// A picture given a source takes on the size that source has at the time,
// however it was sized before and whether or not the source is the same.
TEST(MapPicture, SettingASourceAgainGivesBackItsSize) {
  // The source named "changing" is replaced between the two source calls of its case, at the same
  // address.
  QPixmap small(8, 6);
  small.fill(Qt::red);
  QPixmap changing(4, 4);
  changing.fill(Qt::blue);
  // Each case runs "before" on a fresh picture, then "between", then sets "source" and expects
  // "size".
  const struct {
    const char* name;
    std::function<void(TMapImage&)> before;
    const QPixmap* source;
    std::function<void()> between;
    QSize size;
  } cases[] = {
      {"new picture, no source", [](TMapImage&) {}, nullptr, [] {}, QSize(200, 200)},
      {"resized, same source", [&](TMapImage& p) {
         // Shrunk to 3 by 3 after the source; setting the same pointer again must restore 8 by 6
         // rather than skip an unchanged source.
         p.SetSourceImage(&small);
         p.SetBounds(0, 0, 3, 3);
       }, &small, [] {}, QSize(8, 6)},
      {"resized, no source", [](TMapImage& p) {
         // Shrunk after clearing; clearing again gives 200 by 200 back.
         p.SetSourceImage(nullptr);
         p.SetBounds(0, 0, 3, 3);
       }, nullptr, [] {}, QSize(200, 200)},
      {"same place, new contents", [&](TMapImage& p) { p.SetSourceImage(&changing); },
       &changing, [&] { changing = QPixmap(12, 10); }, QSize(12, 10)},
  };
  for (const auto& c : cases) {
    TMapImage picture;
    c.before(picture);
    // Runs after the first source call, so a case can change the pixmap behind a pointer the
    // picture already holds.
    c.between();
    picture.SetSourceImage(c.source);
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.size) << c.name;
    // The bounding rectangle follows the same size, as the scene sees it.
    EXPECT_EQ(picture.boundingRect().size().toSize(), c.size) << c.name;
  }
}

}  // namespace

namespace {

// Where the references of one case live while its picture is deleted.
struct RefHolders {
  // Each member is a different kind of storage a reference can live in, so one case can mix them.
  std::vector<TMapImageRef> vector;
  QList<TMapImageRef> list;
  TMapImageRef a;
  TMapImageRef b;
  TMapImageRef c;
};

// What one reference must show once the deleted picture is gone: nothing,
// or the other picture it was given.
struct Expected {
  // The address of a reference to inspect, and whether it was given the other picture rather than
  // the deleted one.
  const TMapImageRef* ref;
  bool holdsOther;
};

// A reference nulls when its picture is deleted however it was stored,
// copied or moved, and a reference to another picture keeps that one; the
// other picture deleted after nulls the rest. A list whose links a copy,
// move or early destruction broke leaves a reference that points at the
// freed picture or does not null.
TEST(MapPictureRef, NullsWhenItsPictureIsDeleted) {
  using Setup = std::function<std::vector<Expected>(TMapImage*, TMapImage*, RefHolders&)>;
  // Each setup places references in the holders and returns what every one must point at.
  const struct {
    const char* name;
    Setup setup;
  } cases[] = {
      {"one reference",
       [](TMapImage* p, TMapImage*, RefHolders& h) -> std::vector<Expected> {
         h.a = p;
         return {{&h.a, false}};
       }},
      {"several references to one picture",
       [](TMapImage* p, TMapImage*, RefHolders& h) -> std::vector<Expected> {
         h.a = p;
         h.b = p;
         // A copy taken from another reference, rather than from a raw pointer.
         h.c = h.a;
         return {{&h.a, false}, {&h.b, false}, {&h.c, false}};
       }},
      {"held in a vector that reallocates",
       [](TMapImage* p, TMapImage* other, RefHolders& h) {
         // reserve(1) then forty pushes make the vector reallocate several times, moving every
         // reference to a new address; indexes 0, 3, ..., 39, fourteen of them, hold the other
         // picture.
         h.vector.reserve(1);
         for (int i = 0; i < 40; ++i) h.vector.emplace_back(i % 3 == 0 ? other : p);
         std::vector<Expected> expected;
         // Addresses are taken only after the last push, so they point into the vector's final
         // storage.
         for (int i = 0; i < 40; ++i) expected.push_back({&h.vector[size_t(i)], i % 3 == 0});
         return expected;
       }},
      {"held in a list that grows at the front",
       [](TMapImage* p, TMapImage* other, RefHolders& h) {
         // After thirty prepends, index i holds the reference pushed at step 29 - i, which is the
         // other picture when that step is odd; index 0 came from step 29.
         for (int i = 0; i < 30; ++i) h.list.prepend(TMapImageRef(i % 2 ? other : p));
         std::vector<Expected> expected;
         for (qsizetype i = 0; i < h.list.size(); ++i)
           expected.push_back({&h.list.at(i), (29 - i) % 2 == 1});
         return expected;
       }},
      {"erased from the middle of a vector",
       [](TMapImage* p, TMapImage* other, RefHolders& h) {
         // Six references, the other picture at index 4; erasing indexes 1 and 2 leaves old 0, 3,
         // 4 and 5, so the other picture moves to index 2.
         for (int i = 0; i < 6; ++i) h.vector.emplace_back(i == 4 ? other : p);
         h.vector.erase(h.vector.begin() + 1, h.vector.begin() + 3);
         std::vector<Expected> expected;
         for (size_t i = 0; i < h.vector.size(); ++i) expected.push_back({&h.vector[i], i == 2});
         return expected;
       }},
      {"copied",
       [](TMapImage* p, TMapImage* other, RefHolders& h) -> std::vector<Expected> {
         // b leaves the middle of the other picture's list for this one's.
         h.c = other;
         // b and a vector copy of it both point at the other picture before b is reassigned to
         // this one.
         h.b = other;
         h.vector.push_back(h.b);
         h.a = p;
         h.b = h.a;
         h.vector.push_back(h.b);
         return {{&h.a, false}, {&h.b, false}, {&h.c, true}, {&h.vector[0], true},
                 {&h.vector[1], false}};
       }},
      {"moved",
       [](TMapImage* p, TMapImage* other, RefHolders& h) -> std::vector<Expected> {
         h.a = p;
         h.c = p;
         // Move construction; a is left empty.
         TMapImageRef moved(std::move(h.a));
         h.b = other;
         // Move assignment over a reference that held the other picture.
         h.b = std::move(moved);
         // Moved into the vector, leaving c empty.
         h.vector.push_back(std::move(h.c));
         // The moved-from hold nothing and stay usable.
         EXPECT_TRUE(h.a.isNull());
         EXPECT_TRUE(moved.isNull());
         EXPECT_TRUE(h.c.isNull());
         // A moved-from reference takes a new picture like any other.
         h.a = other;
         return {{&h.a, true}, {&h.b, false}, {&h.vector[0], false}};
       }},
      {"swapped",
       [](TMapImage* p, TMapImage* other, RefHolders& h) -> std::vector<Expected> {
         h.a = p;
         h.b = other;
         h.c = p;
         // The swap exchanges what a and b hold; c, never swapped, keeps this picture.
         std::swap(h.a, h.b);
         return {{&h.a, true}, {&h.b, false}, {&h.c, false}};
       }},
      {"reassigned to another picture",
       [](TMapImage* p, TMapImage* other, RefHolders& h) -> std::vector<Expected> {
         h.a = p;
         h.b = p;
         h.c = p;
         // b leaves this picture for the other and c is cleared, so neither remains on this
         // picture's list.
         h.b = other;
         h.c.clear();
         EXPECT_TRUE(h.c.isNull());
         return {{&h.a, false}, {&h.b, true}};
       }},
      {"some destroyed before their picture",
       [](TMapImage* p, TMapImage* other, RefHolders& h) {
         // Seven references to this picture, some of which are then removed from the head, inside
         // and tail.
         for (int i = 0; i < 7; ++i) h.vector.emplace_back(p);
         {
           // Destroyed at the head, inside and at the tail of the list.
           TMapImageRef first(p);
           // These three are destroyed at the closing brace, before either picture.
           TMapImageRef middle(other);
           TMapImageRef last(p);
         }
         // pop_back, then erase at 2 and at 0, leaves four references in the vector.
         h.vector.pop_back();
         h.vector.erase(h.vector.begin() + 2);
         h.vector.erase(h.vector.begin());
         h.a = other;
         std::vector<Expected> expected{{&h.a, true}};
         for (const TMapImageRef& ref : h.vector) expected.push_back({&ref, false});
         return expected;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picture = new TMapImage();
    auto* other = new TMapImage();
    RefHolders holders;
    const std::vector<Expected> expected = c.setup(picture, other, holders);
    // Before any deletion each reference holds what its setup said.
    for (const Expected& e : expected) ASSERT_EQ(e.ref->data(), e.holdsOther ? other : picture);
    // Deleting this picture must null only its own references; those to the other picture keep it.
    delete picture;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(expected[i].ref->data(), expected[i].holdsOther ? other : nullptr) << i;
    }
    // Deleting the other picture nulls every remaining reference.
    delete other;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(expected[i].ref->isNull()) << i;
  }
}

// Deleting a scene frees its items and their children, and every reference to them nulls; a
// picture never added to the scene is untouched.
TEST(MapPictureRef, NullsWhenTheSceneDestroysItsPictures) {
  auto* scene = new QGraphicsScene();
  auto* parent = new TMapImage();
  // The child is owned by the parent, so it goes when the scene frees the parent.
  auto* child = new TMapImage(parent);
  scene->addItem(parent);
  auto* free = new TMapImage();
  // Two references each to parent and child, one to the picture outside the scene.
  std::vector<TMapImageRef> refs{parent, child, parent, child, free};
  delete scene;
  for (size_t i = 0; i + 1 < refs.size(); ++i) EXPECT_TRUE(refs[i].isNull()) << i;
  EXPECT_EQ(refs.back(), free);
  // The free picture is deleted by hand, since no scene owns it.
  delete free;
  EXPECT_TRUE(refs.back().isNull());
}

// An item that takes a reference to a picture as it goes, as a holder
// told of the picture's teardown would.
class RefTakingItem : public QGraphicsRectItem {
 public:
  // Parented to the picture, so the picture's destructor deletes it and its own destructor runs
  // mid-teardown.
  RefTakingItem(TMapImage* Picture, TMapImageRef& Ref)
      : QGraphicsRectItem(Picture), picture_(Picture), ref_(Ref) {}
  // Assigns the reference while the picture is partway through destruction.
  ~RefTakingItem() override { ref_ = picture_; }

 private:
  TMapImage* picture_;
  TMapImageRef& ref_;
};

// A reference taken while the picture is being destroyed would be left
// pointing at freed memory if it joined the picture's list.
TEST(MapPictureRef, TakenDuringItsPicturesTeardownStaysNull) {
  TMapImageRef late;
  auto* picture = new TMapImage();
  // Owned by the picture as its child item, so it needs no delete of its own.
  new RefTakingItem(picture, late);
  delete picture;
  // The late assignment must not leave the reference holding the picture once the picture is gone.
  EXPECT_TRUE(late.isNull());
}

// Both comparison orders, raw pointers, nullptr, other references, bool conversion, dereference
// and the arrow operator behave as a plain pointer would.
TEST(MapPictureRef, ReadsAndComparesLikeThePointer) {
  TMapImage picture;
  TMapImage other;
  const TMapImageRef ref(&picture);
  const TMapImageRef none;
  EXPECT_TRUE(ref == &picture);
  EXPECT_TRUE(&picture == ref);
  EXPECT_FALSE(ref == &other);
  EXPECT_TRUE(ref != &other);
  EXPECT_TRUE(none == nullptr);
  EXPECT_FALSE(ref == nullptr);
  EXPECT_TRUE(ref == TMapImageRef(&picture));
  EXPECT_FALSE(ref == none);
  EXPECT_TRUE(bool(ref));
  EXPECT_FALSE(bool(none));
  EXPECT_EQ(&*ref, &picture);
  // 100 is the default width of a new picture.
  EXPECT_EQ(ref->Width(), 100);
  const QGraphicsItem* item = &picture;
  // Comparing against a base-class pointer also works.
  EXPECT_TRUE(item == ref);
}

}  // namespace
