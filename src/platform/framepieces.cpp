#include "platform/framepieces.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <algorithm>

namespace {

// How deep into the page the frame's lines lie, and how far beside it a
// style may draw (a shadow, a focus line).
constexpr int kEdge = 8;
constexpr int kBeside = 16;
// The length of a piece: a line along it, with a line across it at each
// end as deep as the edge, stays under the 96 spans.
constexpr int kPiece = 64;

// Paints through clips that together hold the frame and what a style may
// draw beside it once: an inside left to fills, and pieces along the edges
// where the lines run; a frame too thin for an inside in pieces all over.
template <typename Paint>
void PaintPieces(QPainter* painter, const QRect& frame, const Paint& paint) {
  const QRect all = frame.adjusted(-kBeside, -kBeside, kBeside, kBeside);
  const QRect inner = frame.adjusted(kEdge, kEdge, -kEdge, -kEdge);
  auto paintIn = [painter, &paint](const QRect& clip) {
    if (clip.isEmpty()) return;
    painter->save();
    painter->setClipRect(clip, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paint(clip);
    painter->restore();
  };
  if (inner.isEmpty()) {
    for (int x = all.left(); x <= all.right(); x += kPiece) {
      for (int y = all.top(); y <= all.bottom(); y += kPiece) paintIn(QRect(x, y, kPiece, kPiece) & all);
    }
    return;
  }
  paintIn(inner);
  // The top and bottom edges, corners included, in pieces along them.
  const QRect top(QPoint(all.left(), all.top()), QPoint(all.right(), inner.top() - 1));
  const QRect bottom(QPoint(all.left(), inner.bottom() + 1), QPoint(all.right(), all.bottom()));
  for (const QRect& edge : {top, bottom}) {
    for (int x = edge.left(); x <= edge.right(); x += kPiece) paintIn(QRect(x, edge.top(), kPiece, edge.height()) & edge);
  }
  // The left and right edges between them.
  const QRect left(QPoint(all.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom()));
  const QRect right(QPoint(inner.right() + 1, inner.top()), QPoint(all.right(), inner.bottom()));
  for (const QRect& edge : {left, right}) {
    for (int y = edge.top(); y <= edge.bottom(); y += kPiece) paintIn(QRect(edge.left(), y, edge.width(), kPiece) & edge);
  }
}

bool Short(const QRect& area) { return area.width() <= kPiece && area.height() <= kPiece; }

// Fusion paints a page control's frame from its edges alone: a fill, and
// lines no more than two pixels inside an edge. A piece of it then needs
// only the part of the frame round the piece: its own edges where they
// are near, cut well outside the piece elsewhere, so that the lines the
// clip throws away are not drawn at all. Another style gets the whole
// frame under every clip.
bool PaintsFrameFromItsEdges(const QStyle* style) {
  return style != nullptr && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

class TPiecewiseFrameStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameTabWidget || option == nullptr || painter == nullptr || Short(option->rect)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (frame == nullptr || !PaintsFrameFromItsEdges(baseStyle())) {
      PaintPieces(painter, option->rect,
                  [&](const QRect&) { QProxyStyle::drawPrimitive(element, option, painter, widget); });
      return;
    }
    QStyleOptionTabWidgetFrame near = *frame;
    PaintPieces(painter, option->rect, [&](const QRect& clip) {
      near.rect = frame->rect & clip.adjusted(-kBeside, -kBeside, kBeside, kBeside);
      QProxyStyle::drawPrimitive(element, &near, painter, widget);
    });
  }
};

}  // namespace

QStyle* PiecewiseFrameStyle() {
  // Owned by the application, so that it outlives every window.
  static QPointer<QStyle> style;
  if (!style) {
    style = new TPiecewiseFrameStyle;
    style->setParent(qApp);
  }
  return style;
}

void PaintFrameInPieces(QTabWidget* tabs) {
  if (tabs != nullptr) tabs->setStyle(PiecewiseFrameStyle());
}
