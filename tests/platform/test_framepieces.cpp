#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QStyle>
#include <QTabWidget>

#include "platform/framepieces.h"

namespace {

// A shown page control with two pages, its frame painted whole by the
// application's style or in pieces.
QImage Painted(QSize size, QTabWidget::TabPosition position, bool inPieces) {
  QTabWidget tabs;
  tabs.setTabPosition(position);
  tabs.addTab(new QWidget, QStringLiteral("Map"));
  tabs.addTab(new QWidget, QStringLiteral("Script"));
  if (inPieces) PaintFrameInPieces(&tabs);
  tabs.resize(size);
  tabs.show();
  QCoreApplication::processEvents();
  return tabs.grab().toImage();
}

// The frame alone, onto a background that shows every pixel painted twice
// or left out: its lines are partly transparent.
QImage FrameOnly(QStyle* style, QSize size, QTabBar::Shape shape) {
  QImage image(size + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(90, 40, 160));
  QWidget widget;
  QStyleOptionTabWidgetFrame option;
  option.initFrom(&widget);
  option.shape = shape;
  option.rect = QRect(QPoint(20, 20), size);
  QPainter painter(&image);
  style->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget);
  return image;
}

const QSize kSizes[] = {{1280, 900}, {200, 640}, {900, 70}, {60, 50}, {130, 97}, {300, 12}};

}  // namespace

// The frame painted in pieces is the frame the application's style paints
// whole, at every size and with the tabs on every side.
TEST(FramePieces, PaintTheFrameTheApplicationsStylePaints) {
  const struct {
    const char* name;
    QTabBar::Shape shape;
  } sides[] = {{"north", QTabBar::RoundedNorth}, {"south", QTabBar::RoundedSouth},
               {"west", QTabBar::RoundedWest},   {"east", QTabBar::RoundedEast}};
  for (const QSize& size : kSizes) {
    for (const auto& side : sides) {
      SCOPED_TRACE(QStringLiteral("%1 by %2, tabs %3").arg(size.width()).arg(size.height()).arg(QLatin1String(side.name)).toStdString());
      const QImage whole = FrameOnly(QApplication::style(), size, side.shape);
      EXPECT_EQ(FrameOnly(PiecewiseFrameStyle(), size, side.shape), whole);
    }
  }
}

// A page control given the frame in pieces looks as it did.
TEST(FramePieces, APageControlLooksAsItDid) {
  const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::West};
  for (const QSize& size : {QSize(1280, 900), QSize(200, 640)}) {
    for (const QTabWidget::TabPosition position : positions) {
      SCOPED_TRACE(QStringLiteral("%1 by %2, tabs at %3").arg(size.width()).arg(size.height()).arg(int(position)).toStdString());
      const QImage whole = Painted(size, position, false);
      ASSERT_FALSE(whole.isNull());
      EXPECT_EQ(Painted(size, position, true), whole);
    }
  }
}

// Everything but the frame is the application's style's own doing.
TEST(FramePieces, LeaveEverythingElseToTheApplicationsStyle) {
  QStyle* pieces = PiecewiseFrameStyle();
  ASSERT_NE(pieces, nullptr);
  EXPECT_EQ(PiecewiseFrameStyle(), pieces);
  QWidget widget;
  EXPECT_EQ(pieces->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &widget),
            QApplication::style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &widget));
  EXPECT_EQ(pieces->standardPalette(), QApplication::style()->standardPalette());
}
