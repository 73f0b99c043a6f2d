#include "platform/messagelabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace {

// Lays Text out in lines of Width, draws it at Origin when a painter is
// given, and returns the room its lines take.
QSizeF LayOut(const QString& Text, const QFont& Font, qreal Width, Qt::Alignment Align, QPainter* Painter,
              QPointF Origin) {
  QString text = Text;
  // The layout breaks a line only at a line separator.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, Font);
  QTextOption option(Align & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal height = 0;
  qreal widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(Width);
    line.setPosition(QPointF(0, height));
    height += line.height();
    widest = qMax(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  if (Painter) layout.draw(Painter, Origin);
  return {widest, height};
}

}  // namespace

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QRect MessageLabel::textRect(const QRect& Room) const {
  if (text().isEmpty()) return QRect(Room.topLeft(), QSize(0, 0));
  const QSizeF size = LayOut(text(), font(), Room.width(), alignment(), nullptr, QPointF());
  const QSize whole(int(std::ceil(size.width())), int(std::ceil(size.height())));
  return QStyle::alignedRect(layoutDirection(), alignment(), whole, Room);
}

int MessageLabel::heightForWidth(int Width) const {
  const QMargins margins = contentsMargins();
  const int room = Width - margins.left() - margins.right();
  return textRect(QRect(0, 0, qMax(room, 1), 0)).height() + margins.top() + margins.bottom();
}

QSize MessageLabel::sizeHint() const {
  // As wide as the text on one line, up to what a label of a window
  // usually has; as tall as that width needs.
  const int natural = textRect(QRect(0, 0, QWIDGETSIZE_MAX, 0)).width();
  const int width = qMin(natural, fontMetrics().averageCharWidth() * 40) + contentsMargins().left() +
                    contentsMargins().right();
  return {width, heightForWidth(width)};
}

QSize MessageLabel::minimumSizeHint() const {
  // Any word breaks, so the label asks for no more than one character in
  // width; in height, for one line: laid out that narrow, a message would
  // ask its window for the height of a column of single characters. The
  // height for the width the label gets is its heightForWidth.
  const QMargins margins = contentsMargins();
  return {fontMetrics().maxWidth() + margins.left() + margins.right(),
          (text().isEmpty() ? 0 : fontMetrics().height()) + margins.top() + margins.bottom()};
}

void MessageLabel::paintEvent(QPaintEvent*) {
  if (text().isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QRect room = contentsRect();
  // The layout places each line across the room; the room places the lines.
  LayOut(text(), font(), room.width(), alignment(), &painter, QPointF(room.left(), textRect(room).top()));
}
