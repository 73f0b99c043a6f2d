#pragma once
// TMapImage: one picture on the map (a mission object, a team marker, a
// damage overlay, a tree of the map, the selection marker, the placement
// preview). Thousands of them show a few hundred pictures, so a map picture
// normally paints a shared master picture it does not own instead of a copy.

#include <QGraphicsItem>
#include <QPixmap>
#include <QRect>
#include <cstddef>

class TMapImage;
class TMapImageRef;

// What a map picture tells of the mouse, to whoever asked for it; X and Y
// are in the picture's own coordinates.
class TMapImageEvents {
 public:
  virtual ~TMapImageEvents() = default;
  virtual void Click(TMapImage*) {}
  virtual void DblClick(TMapImage*) {}
  virtual void MouseDown(TMapImage*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
  virtual void MouseUp(TMapImage*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
  virtual void MouseMove(TMapImage*, Qt::KeyboardModifiers, int, int) {}
  virtual void MouseLeave(TMapImage*) {}
};

// A plain scene item, not an object with signals: a map holds tens of
// thousands of pictures, each made and freed with its mission, and almost
// none has anyone to tell of the mouse.
class TMapImage : public QGraphicsItem {
 public:
  explicit TMapImage(QGraphicsItem* parent = nullptr);
  ~TMapImage() override;

  // How many map pictures exist, on any scene or none.
  static qsizetype Existing() { return existing_; }

  // Bounds in scene pixels; a new picture starts at (0, 0, 100, 100).
  int Left() const { return int(pos().x()); }
  int Top() const { return int(pos().y()); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  void SetPosition(int ALeft, int ATop);

  // Paints Source (not owned, must outlive its use here) at the picture's
  // own size, which the control takes on; nullptr goes back to painting the
  // control's own picture at 200 by 200. Callers place the control after.
  void SetSourceImage(const QPixmap* Source);
  const QPixmap* SourceImage() const { return source_; }

  // The control's own picture, painted when there is no source.
  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& APicture);

  bool Center() const { return center_; }
  void SetCenter(bool Value);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool Value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool Value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool Value);

  // Where the own picture is drawn, in the control's coordinates.
  QRect DestRect() const;
  static QRect DestRectFor(QSize picture, QSize client, bool stretch, bool proportional,
                           bool center);

  // The picture's place among those waiting to join the scene, or -1.
  qsizetype WaitingSlot = -1;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
             QWidget* widget) override;

  // Who is told of the mouse over this picture (not owned; nullptr for no
  // one). It must outlive the picture or be taken back first.
  void SetEvents(TMapImageEvents* Events) { events_ = Events; }
  TMapImageEvents* Events() const { return events_; }

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

 private:
  void PictureChanged();
  void Resize(int AWidth, int AHeight);

  friend class TMapImageRef;

  inline static qsizetype existing_ = 0;

  // The references to this picture, nulled as it goes.
  TMapImageRef* refs_ = nullptr;
  TMapImageEvents* events_ = nullptr;
  bool dying_ = false;

  QPixmap picture_;
  const QPixmap* source_ = nullptr;
  qint64 sourceKey_ = 0;
  int width_ = 100;
  int height_ = 100;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = true;
  bool stretch_ = false;
  bool leftPressed_ = false;
};

// A reference to a map picture that becomes null when the picture is
// destroyed, as the scene may destroy it before the object that shows it.
// A large map holds tens of thousands of them and reads them on every
// redraw: each reference is a node of a list the picture heads, so reading
// one is a plain pointer load and taking one allocates nothing. Only for
// the GUI thread.
class TMapImageRef {
 public:
  TMapImageRef() noexcept = default;
  TMapImageRef(TMapImage* Picture) noexcept { Link(Picture); }
  TMapImageRef(const TMapImageRef& Other) noexcept { Link(Other.picture_); }
  // References live in vectors and lists that move them as they grow, so a
  // move takes the other's place in its picture's list.
  TMapImageRef(TMapImageRef&& Other) noexcept { TakePlaceOf(Other); }
  ~TMapImageRef() { Unlink(); }

  TMapImageRef& operator=(const TMapImageRef& Other) noexcept {
    if (Other.picture_ != picture_) {
      Unlink();
      Link(Other.picture_);
    }
    return *this;
  }
  TMapImageRef& operator=(TMapImageRef&& Other) noexcept {
    if (&Other != this) {
      Unlink();
      TakePlaceOf(Other);
    }
    return *this;
  }
  TMapImageRef& operator=(TMapImage* Picture) noexcept {
    if (Picture != picture_) {
      Unlink();
      Link(Picture);
    }
    return *this;
  }

  TMapImage* data() const noexcept { return picture_; }
  // Compares, tests and hands on as the plain pointer.
  operator TMapImage*() const noexcept { return picture_; }
  TMapImage* operator->() const noexcept { return picture_; }
  TMapImage& operator*() const noexcept { return *picture_; }
  bool isNull() const noexcept { return picture_ == nullptr; }
  void clear() noexcept { Unlink(); }

 private:
  friend class TMapImage;

  void Link(TMapImage* Picture) noexcept {
    // A picture already being destroyed has nulled its references; one
    // taken now would outlive it.
    if (!Picture || Picture->dying_) return;
    picture_ = Picture;
    prev_ = nullptr;
    next_ = Picture->refs_;
    if (next_) next_->prev_ = this;
    Picture->refs_ = this;
  }

  void Unlink() noexcept {
    if (!picture_) return;
    if (prev_) {
      prev_->next_ = next_;
    } else {
      picture_->refs_ = next_;
    }
    if (next_) next_->prev_ = prev_;
    picture_ = nullptr;
    prev_ = next_ = nullptr;
  }

  // Called on a reference that holds nothing.
  void TakePlaceOf(TMapImageRef& Other) noexcept {
    picture_ = Other.picture_;
    prev_ = Other.prev_;
    next_ = Other.next_;
    if (picture_) {
      if (prev_) {
        prev_->next_ = this;
      } else {
        picture_->refs_ = this;
      }
      if (next_) next_->prev_ = this;
    }
    Other.picture_ = nullptr;
    Other.prev_ = Other.next_ = nullptr;
  }

  TMapImage* picture_ = nullptr;
  TMapImageRef* prev_ = nullptr;
  TMapImageRef* next_ = nullptr;
};
