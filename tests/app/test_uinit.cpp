/*
 * Tests the splash window TfrmInit, which startup::Fixture builds. It checks the window's size,
 * where the version label sits and its font, and that the cursor is an hourglass while the splash
 * is shown. A click on the picture hides the splash and brings back the arrow cursor. The restart
 * timer's handler starts the program again with --NoSplash, or with --NoSplashF when
 * RestartDeletesSettings is set, and then ends with code 0.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "app/startup_fixture.h"
#include "platform/picturecontrol.h"

using startup::Fixture;

TEST(Splash, ShowsTheVersionAndTheHourglassWhileItIsUp) {
  Fixture f;
  TfrmInit& s = *f.splash;
  EXPECT_EQ(s.size(), QSize(450, 360));
  EXPECT_EQ(s.imgSplash->size(), QSize(450, 360));
  EXPECT_EQ(s.lblVersion->text(), QStringLiteral("Version 0.9"));
  EXPECT_EQ(s.lblVersion->geometry().top(), 336);
  EXPECT_EQ(s.lblVersion->geometry().left(), 3);
  // QRect::right() is left + width - 1. With a left of 3, the label is 441 pixels wide and stops 6
  // pixels short of the splash's right edge.
  EXPECT_EQ(s.lblVersion->geometry().right(), 450 - 6 - 1);
  EXPECT_EQ(s.lblVersion->font().family(), QStringLiteral("Arial"));
  EXPECT_TRUE(s.lblVersion->font().bold());
  EXPECT_EQ(s.lblVersion->font().pixelSize(), 19);
  EXPECT_EQ(s.tmrRebootMainForm->interval(), 100);
  EXPECT_FALSE(s.tmrRebootMainForm->isActive());
  s.show();
  EXPECT_EQ(screencursor::current(), Qt::WaitCursor);
  emit s.imgSplash->clicked();
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(screencursor::current(), Qt::ArrowCursor);
}

TEST(Splash, TheRestartStartsTheProgramWithTheArgumentItWasToldAndEnds) {
  const struct {
    bool deletesSettings;
    const char* argument;
  } cases[] = {{false, "--NoSplash"}, {true, "--NoSplashF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    Fixture f({}, QStringLiteral("Hollowvale Editor"));
    f.splash->RestartDeletesSettings = c.deletesSettings;
    f.splash->tmrRebootMainForm->start();
    // The handler is called directly. It must stop the timer itself, so the restart happens only
    // once.
    f.splash->tmrRebootMainFormTimer();
    EXPECT_FALSE(f.splash->tmrRebootMainForm->isActive());
    ASSERT_EQ(f.started.size(), 1);
    // The program is started from the fixture's program folder, under the name hovedit.
    EXPECT_EQ(f.started[0].first, f.programFolder + QStringLiteral("hovedit"));
    EXPECT_EQ(f.started[0].second, QStringList{QString::fromLatin1(c.argument)});
    EXPECT_EQ(f.terminated, QList<int>{0});
  }
}
