/*
 * Checks that PanelStatusBar keeps each panel at its given width except the last, which stretches
 * to the right edge and falls back to its own width when there is no room.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>

#include "platform/panelstatusbar.h"

TEST(PanelStatusBar, TheLastPanelReachesTheRightEdgeAndTheOthersKeepTheirWidths) {
  PanelStatusBar bar({100, 120, 50});
  bar.resize(600, 30);
  bar.show();
  bar.layout()->activate();
  EXPECT_EQ(bar.panel(0)->width(), 100);
  EXPECT_EQ(bar.panel(1)->width(), 120);
  EXPECT_GT(bar.panel(2)->width(), 50);
  EXPECT_GE(bar.panel(2)->geometry().right(), 600 - 20);
  bar.resize(200, 30);
  bar.layout()->activate();
  EXPECT_EQ(bar.panel(2)->width(), 50);
}
