#include "mission/CustomMapImage.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "mission/umissionobjects.h"

TMapImage::TMapImage(QGraphicsItem* parent) : QGraphicsItem(parent) {
  setAcceptHoverEvents(true);
  ++existing_;
}

TMapImage::~TMapImage() {
  // First of all, so that nothing the rest of the teardown sets off (the
  // scene letting go of the item, its children going) finds this picture
  // through a reference.
  dying_ = true;
  for (TMapImageRef* ref = refs_; ref;) {
    TMapImageRef* next = ref->next_;
    ref->picture_ = nullptr;
    ref->prev_ = ref->next_ = nullptr;
    ref = next;
  }
  refs_ = nullptr;
  // The children go while this picture is still whole, so that one that
  // looks at it on its way out finds it dying instead of the bare scene
  // item the rest of the teardown leaves.
  while (!childItems().isEmpty()) delete childItems().constFirst();
  --existing_;
  ForgetStackedPicture(this);
  ForgetWaitingPicture(this);
}

void TMapImage::Resize(int AWidth, int AHeight) {
  if (AWidth == width_ && AHeight == height_) return;
  prepareGeometryChange();
  width_ = AWidth;
  height_ = AHeight;
}

void TMapImage::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  Resize(AWidth, AHeight);
  setPos(ALeft, ATop);
  update();
}

void TMapImage::SetPosition(int ALeft, int ATop) { setPos(ALeft, ATop); }

void TMapImage::SetSourceImage(const QPixmap* Source) {
  // Every redraw sets every picture again, nearly always to what it shows;
  // an update would have the scene look at each of them before the next
  // paint. A picture given new contents in the same place has a new key.
  const qint64 key = Source ? Source->cacheKey() : 0;
  const QSize size = Source ? Source->size() : QSize(200, 200);
  if (Source == source_ && key == sourceKey_ && size == QSize(width_, height_)) return;
  Resize(size.width(), size.height());
  source_ = Source;
  sourceKey_ = key;
  update();
}

void TMapImage::SetPicture(const QPixmap& APicture) {
  picture_ = APicture;
  PictureChanged();
}

void TMapImage::SetCenter(bool Value) {
  if (center_ == Value) return;
  center_ = Value;
  PictureChanged();
}

void TMapImage::SetProportional(bool Value) {
  if (proportional_ == Value) return;
  proportional_ = Value;
  PictureChanged();
}

void TMapImage::SetTransparent(bool Value) {
  if (transparent_ == Value) return;
  transparent_ = Value;
  PictureChanged();
}

void TMapImage::SetStretch(bool Value) {
  if (stretch_ == Value) return;
  stretch_ = Value;
  PictureChanged();
}

void TMapImage::PictureChanged() { update(); }

QRect TMapImage::DestRectFor(QSize picture, QSize client, bool stretch, bool proportional,
                             bool center) {
  int w = picture.width();
  int h = picture.height();
  const int cw = client.width();
  const int ch = client.height();
  if (stretch || (proportional && (w > cw || h > ch))) {
    if (proportional && w > 0 && h > 0) {
      int w2 = cw;
      int h2 = h * cw / w;
      if (h2 > ch) {
        h2 = ch;
        w2 = w * ch / h;
      }
      w = w2;
      h = h2;
    } else {
      w = cw;
      h = ch;
    }
  }
  QRect r(0, 0, w, h);
  // C++ division truncates toward zero, as the halves must.
  if (center) r.translate((cw - w) / 2, (ch - h) / 2);
  return r;
}

QRect TMapImage::DestRect() const {
  return DestRectFor(picture_.size(), QSize(width_, height_), stretch_, proportional_, center_);
}

QRectF TMapImage::boundingRect() const { return QRectF(0, 0, width_, height_); }

void TMapImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QPixmap* pixmap = source_ ? source_ : &picture_;
  if (pixmap->isNull()) return;
  // A master picture neither stretches nor centres, so it is drawn at its
  // own size; the own picture follows this control's flags.
  const QRect target = source_ ? QRect(QPoint(0, 0), source_->size()) : DestRect();
  const QRect bounds(0, 0, width_, height_);
  // A picture larger than its control is cut to it, inside the part of the
  // view being repainted and never in place of it. Nearly every picture
  // fits (a master picture gives the control its size), and a scroll step
  // paints hundreds: only those that do not fit save the painter's state.
  const bool clip = !bounds.contains(target);
  if (clip) {
    painter->save();
    painter->setClipRect(bounds, Qt::IntersectClip);
  }
  if (pixmap->hasAlphaChannel() && !transparent_) painter->fillRect(target, Qt::white);
  painter->drawPixmap(target, *pixmap);
  if (clip) painter->restore();
}

void TMapImage::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  const QPoint p = event->pos().toPoint();
  if (events_) events_->MouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
  event->accept();
}

void TMapImage::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  const QPoint p = event->pos().toPoint();
  const bool click =
      event->button() == Qt::LeftButton && leftPressed_ && boundingRect().contains(event->pos());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  if (events_) events_->MouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
  // The listener may have been taken back on the way up.
  if (click && events_) events_->Click(this);
}

void TMapImage::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftPressed_ = true;
    if (events_) events_->DblClick(this);
  }
  event->accept();
}

void TMapImage::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  const QPoint p = event->pos().toPoint();
  if (events_) events_->MouseMove(this, event->modifiers(), p.x(), p.y());
}

void TMapImage::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  const QPoint p = event->pos().toPoint();
  if (events_) events_->MouseMove(this, event->modifiers(), p.x(), p.y());
}

void TMapImage::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
  if (events_) events_->MouseLeave(this);
}
