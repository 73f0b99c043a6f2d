/*
 * Supplies a proxy over the platform style whose one change is that the two tool bar extension
 * icons are painted in code. Every other icon request passes to the base style unchanged.
 */
#include "platform/programstyle.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>

namespace {

// Two arrows side by side pointing right, or one above the other pointing
// down, in the button text's colour.
QIcon ExtensionArrows(bool down, const QColor& colour) {
  constexpr int kSize = 16;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int arrow = 0; arrow < 2; ++arrow) {
    // On the 16-pixel square, arrow 0 spans 4 to 8 and arrow 1 spans 9 to 13 along the pointing
    // axis. Each reaches from 4 to 12 across it.
    const qreal at = 4 + 5 * arrow;
    const QPolygonF right({QPointF(at, 4), QPointF(at + 4, 8), QPointF(at, 12)});
    const QPolygonF under({QPointF(4, at), QPointF(8, at + 4), QPointF(12, at)});
    p.drawPolygon(down ? under : right);
  }
  p.end();
  return QIcon(pixmap);
}

class TProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
      // Drawn anew on each request, in the standard palette's button text colour.
      return ExtensionArrows(standardIcon == SP_ToolBarVerticalExtensionButton,
                             standardPalette().color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
};

}  // namespace

QStyle* NewProgramStyle() { return new TProgramStyle; }
