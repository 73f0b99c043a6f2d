#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTransform>
#include <QWidget>
#include <memory>

#include "platform/programstyle.h"

namespace {

// The arrows of an extension button, drawn in a few pixels of the button
// text's colour on a clear ground, both ways.
TEST(ProgramStyle, ExtensionButtonsShowArrowsOfTheirOwn) {
  const std::unique_ptr<QStyle> style(NewProgramStyle());
  const QColor text = style->standardPalette().color(QPalette::ButtonText);
  QImage pictures[2];
  const QStyle::StandardPixmap which[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                          QStyle::SP_ToolBarVerticalExtensionButton};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    pictures[i] = style->standardIcon(which[i]).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(pictures[i].size(), QSize(16, 16));
    int inked = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const QColor pixel = pictures[i].pixelColor(x, y);
        if (pixel.alpha() == 0) continue;
        ++inked;
        EXPECT_EQ(pixel.rgb() & 0xFFFFFF, text.rgb() & 0xFFFFFF);
      }
    }
    EXPECT_GT(inked, 20);
    EXPECT_LT(inked, 16 * 16 / 2);
  }
  // The vertical arrows are the horizontal ones turned a quarter.
  EXPECT_EQ(pictures[1], pictures[0].transformed(QTransform().rotate(90)).mirrored(true, false));
}

// Everything else is the platform style's doing.
TEST(ProgramStyle, LeavesEverythingElseToThePlatformStyle) {
  const std::unique_ptr<QStyle> style(NewProgramStyle());
  QWidget widget;
  EXPECT_EQ(style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget),
            QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget));
  EXPECT_EQ(style->standardPalette(), QApplication::style()->standardPalette());
  EXPECT_EQ(style->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage(),
            QApplication::style()->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage());
}

}  // namespace
