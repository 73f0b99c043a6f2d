// Our own generator of the program's picture lists: terrain tiles, minimap
// colours, the map's own objects, context menu glyphs and the grab-hand
// cursor live here; map objects and tree icons have their own files.

#include "picturelists.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "picturelists_draw.h"

namespace picturegen {

// Premultiplied and fully transparent, so any pixel left unpainted keeps alpha 0. keptAsDrawn
// relies on this to find the drawn area.
QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The crop always keeps the top-left origin and trims only the right and bottom, so anchors
// measured from the corner stay valid. For example, with drawn pixels only at (10,50) and (30,20),
// bottom is 51. Row 20 sets right to 31, and row 50 stops its scan at x = 31 without reaching x =
// 10, so the result is 31 by 51.
QPixmap keptAsDrawn(const QImage& image) {
  // Every picture of the two largest lists passes through here when drawn:
  // the last drawn row is sought from the bottom, then in the rows above it
  // each row only right of the last drawn column found so far.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = argb.width();
  auto drawn = [](QRgb pixel) { return qAlpha(pixel) != 0; };
  int bottom = 0;
  // The scan stops at the first row from the bottom holding any pixel with nonzero alpha.
  for (int y = argb.height() - 1; y >= 0 && bottom == 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (drawn(row[x])) {
        bottom = y + 1;
        break;
      }
    }
  }
  int right = 0;
  for (int y = 0; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    // Columns left of the right edge found so far can no longer widen the crop, so each row is
    // only scanned down to that edge.
    for (int x = width - 1; x >= right; --x) {
      if (drawn(row[x])) {
        right = x + 1;
        break;
      }
    }
  }
  // A picture with nothing drawn keeps one transparent pixel.
  return QPixmap::fromImage(image.copy(0, 0, qMax(1, right), qMax(1, bottom)));
}

QColor teamColour(int team) {
  static const QColor colours[8] = {
      QColor(205, 30, 30),   QColor(60, 140, 235), QColor(100, 215, 40), QColor(145, 60, 185),
      QColor(240, 215, 35),  QColor(145, 115, 80), QColor(30, 30, 30),   QColor(245, 245, 245),
  };
  // Out-of-range teams are clamped, so -3 takes the first colour and 12 takes the last.
  return colours[qBound(0, team, 7)];
}

void outlinedText(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
                  const QColor& fill, const QColor& outline) {
  QFont font(QStringLiteral("Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  // Font and pen changes stay inside save/restore, so the caller's painter state comes back
  // unchanged.
  p.save();
  p.setFont(font);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  p.setPen(outline);
  // Four copies shifted by one pixel in outline colour, then the fill on top, leave a one-pixel
  // outline around the glyphs.
  for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
    p.drawText(box.translated(d), flags, text);
  }
  p.setPen(fill);
  p.drawText(box, flags, text);
  p.restore();
}

QPointF directionVector(int direction) {
  // Steps are 45 degrees clockwise from straight up, since screen y grows downward. Direction 0
  // gives (0,-1) and 2 gives (1,0). A negative direction such as -1 keeps its sign under %, which
  // gives -45 degrees, the same as 7.
  const double angle = (direction % 8) * std::numbers::pi / 4.0;
  return {std::sin(angle), -std::cos(angle)};
}

void directionArrow(QPainter& p, const QPointF& from, int direction, double length, const QColor& colour) {
  const QPointF v = directionVector(direction);
  const QPointF tip = from + v * length;
  const QPointF side(-v.y(), v.x());
  p.save();
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, tip);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The head's apex lies 3 pixels past the tip of the line. Its base lies 3 pixels short of the
  // tip and is 8 pixels wide, across the direction of travel.
  p.drawPolygon(QPolygonF({tip + v * 3, tip - v * 3 + side * 4, tip - v * 3 - side * 4}));
  p.restore();
}

// Everything scales with height, measured up from the feet. Legs reach 35% of it, the body spans
// 32% to 72%, and the head is centred at 83% with radius 13%.
void figure(QPainter& p, const QPointF& feet, const QColor& body, const QColor& head, double height) {
  const double h = height;
  const double x = feet.x();
  const double y = feet.y();
  p.save();
  p.setPen(QPen(QColor(40, 30, 20), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x - 3, y), QPointF(x - 1, y - h * 0.35));  // legs
  p.drawLine(QPointF(x + 3, y), QPointF(x + 1, y - h * 0.35));
  p.setPen(QPen(body.darker(170), 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(x - h * 0.17, y - h * 0.72, h * 0.34, h * 0.4), 2, 2);  // body
  p.setBrush(head);
  p.drawEllipse(QPointF(x, y - h * 0.83), h * 0.13, h * 0.13);  // head
  p.restore();
}

}  // namespace picturegen

namespace {

using namespace picturegen;

// Sixteen kinds of ground; a terrain number's kind is its number div 16 and
// its shade the number mod 16.
QColor terrainColour(int index) {
  static const QColor kinds[16] = {
      {85, 165, 60},   {120, 190, 70},  {60, 130, 48},  {72, 112, 54},  {235, 212, 135}, {200, 160, 100},
      {155, 118, 82},  {150, 150, 144}, {110, 106, 102}, {245, 248, 252}, {205, 228, 242}, {84, 165, 235},
      {48, 96, 200},   {100, 118, 72},  {190, 84, 54},  {178, 200, 140},
  };
  // Terrain numbers above 255 wrap their kind through the final % 16. For example, index 37 is
  // kind 2 with shade 5, so f is 0.82 and the colour is (49 + 1, 107, 39 + 1), that is (50, 107,
  // 40).
  const QColor base = kinds[(index / 16) % 16];
  const int shade = index % 16;
  const double f = 0.72 + shade * 0.02;
  auto channel = [f](int v, int nudge) { return qBound(0, int(std::lround(v * f)) + nudge, 255); };
  // Besides the overall brightness factor, shade nudges red by shade mod 4 and blue by shade div
  // 4. This keeps all sixteen shades of a kind distinct.
  return QColor(channel(base.red(), shade % 4), channel(base.green(), 0), channel(base.blue(), shade / 4));
}

// Terrain picture `index` as it lies unrotated: its colour, a speckle made
// from the number and a notch at the top edge, so each rotation is told
// apart by where the notch points.
QImage terrainTile(int index) {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  const QColor base = terrainColour(index);
  image.fill(base);
  QPainter p(&image);
  // The index seeds the generator, so a terrain number always gets the same speckles. Adding 1
  // keeps index 0 from starting at zero.
  quint32 seed = 2654435761u * quint32(index + 1);
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    // A linear congruential step. Only the upper 24 bits are returned, which drops the weak low
    // bits.
    return seed >> 8;
  };
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {
    // Positions below 38 keep each 2 by 2 speckle inside the 40 by 40 tile.
    const int x = int(next() % 38);
    const int y = int(next() % 38);
    p.setBrush(next() % 2 ? base.lighter(112) : base.darker(115));
    p.drawRect(x, y, 2, 2);
  }
  p.setBrush(base.darker(150));
  p.drawPolygon(QPolygon({QPoint(14, 0), QPoint(26, 0), QPoint(20, 7)}));
  p.setBrush(base.darker(130));
  p.drawRect(0, 0, 3, 3);  // a corner mark keeps mirrored rotations apart too
  return image;
}

// Where each of the map's own object pictures 1..80 is drawn relative to its
// tile: the pictures are drawn so that the object stands on that tile.
struct TreeAnchor {
  int offsetX, offsetY;
};
// Indexed directly by picture number 0..80. mapTreePicture turns each pair into a standing point
// and a height.
constexpr TreeAnchor kTreeAnchors[81] = {
    {0, 0},                                                                                  // 0: blank
    {0, 18},    {-10, 14},  {-18, 15},  {-15, 15},  {-15, 11},  {-19, -12}, {-22, -19}, {-1, 4},      // 1..8
    {-2, -12},  {-4, 18},   {-11, 20},  {-16, 19},  {-16, -10}, {-7, -7},   {-3, -4},   {-8, -10},    // ..16
    {-5, 10},   {-6, 11},   {-14, 11},  {-3, -9},   {-8, 11},   {-9, 17},   {-4, 13},   {-5, 13},     // ..24
    {-3, -3},   {-2, -9},   {-2, -15},  {-9, -22},  {-15, -13}, {-20, -21}, {-21, -40}, {-17, -38},   // ..32
    {-20, -29}, {-21, -34}, {-13, -37}, {-20, -60}, {-30, -86}, {-27, -80}, {-41, -100}, {-42, -98},  // ..40
    {-43, -119}, {-38, -70}, {-48, -88}, {-13, -105}, {-15, -128}, {-16, -45}, {-26, -65}, {-34, -85},  // ..48
    {-29, -86}, {-31, -86}, {-32, -111}, {-34, -125}, {-47, -127}, {-17, -68}, {-43, -72}, {-38, -87},  // ..56
    {-32, -87}, {-27, -79}, {-21, -75}, {-18, -52}, {-34, -69}, {-23, -84}, {-22, -82}, {-55, -86},   // ..64
    {-28, -68}, {-42, -82}, {-28, -79}, {-9, 11},   {-11, 9},   {-3, -7},   {-4, -9},   {-8, -7},     // ..72
    {-16, -14}, {-4, -28},  {-12, -36}, {-13, -47}, {-14, -44}, {-20, -64}, {0, 0},     {-16, -16},   // ..80
};

// Map object picture `index`: a tree, bush, stone or flower standing on its
// tile; its height follows how far above the tile the picture reaches.
QPixmap mapTreePicture(int index) {
  QImage image = blank(200, 200);
  // Picture 0 comes out as keptAsDrawn's single transparent pixel.
  if (index == 0) return keptAsDrawn(image);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const TreeAnchor a = kTreeAnchors[index];
  // For example, entry 1 {0,18} gives cx 20, base 14 and height 12, so it is drawn small. Entry 40
  // {-42,-98} gives cx 62, base 130 and height 128, so it is drawn as a tree. Base is capped at
  // 196 so the drawing stays inside the 200-pixel canvas.
  const double cx = qMax(8.0, 20.0 - a.offsetX);
  const double base = qBound(12.0, 32.0 - a.offsetY, 196.0);
  const double height = base - 2;
  // Capping width at cx * 2 - 2 keeps the left edge, cx - width / 2, at x 1 or more.
  const double width = qMin(cx * 2 - 2, qMax(14.0, height * 0.6));
  // A shade from 0 to 59 is added to the green channel, so neighbouring numbers differ in colour.
  const int shade = (index * 37) % 60;

  // Under 34 pixels high the index mod 3 picks a stone, bush or flowers. Taller pictures are
  // trees, with parity picking conifer or broadleaf.
  if (height < 34) {
    switch (index % 3) {
      case 0: {  // stone
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(QColor(140 + shade / 2, 138 + shade / 2, 130));
        const double w = width * 0.8, h = height * 0.7;
        p.drawPolygon(QPolygonF({QPointF(cx - w / 2, base), QPointF(cx - w / 3, base - h),
                                 QPointF(cx + w / 4, base - h * 1.05), QPointF(cx + w / 2, base - h / 3),
                                 QPointF(cx + w / 2.5, base)}));
        break;
      }
      case 1: {  // bush
        p.setPen(QPen(QColor(30, 70, 25), 1));
        p.setBrush(QColor(50, 120 + shade, 45));
        p.drawEllipse(QRectF(cx - width / 2, base - height * 0.8, width, height * 0.8));
        break;
      }
      default: {  // flowers
        p.setPen(QPen(QColor(40, 110, 40), 1));
        for (int i = 0; i < 3; ++i) {
          const double x = cx - width / 3 + i * width / 3;
          p.drawLine(QPointF(x, base), QPointF(x, base - height * 0.6));
          p.setBrush(QColor::fromHsv((index * 47 + i * 90) % 360, 160, 240));
          p.drawEllipse(QPointF(x, base - height * 0.65), 3, 3);
        }
        break;
      }
    }
  } else {
    // trunk
    const double trunk = qMax(3.0, width * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 65, 35));
    p.drawRect(QRectF(cx - trunk / 2, base - height * 0.35, trunk, height * 0.35));
    p.setPen(QPen(QColor(25, 60, 25), 1));
    if (index % 2 == 0) {  // conifer: stacked triangles
      p.setBrush(QColor(35, 95 + shade, 50));
      for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts 22% of the height lower than the one above and is wider: 0.6, 0.8 and
        // then the full half width.
        const double top = base - height + tier * height * 0.22;
        const double bottom = base - height * 0.25 - (2 - tier) * height * 0.08;
        const double half = width / 2 * (0.6 + tier * 0.2);
        p.drawPolygon(QPolygonF({QPointF(cx, top), QPointF(cx + half, bottom), QPointF(cx - half, bottom)}));
      }
    } else {  // broadleaf: a round crown
      p.setBrush(QColor(60, 120 + shade, 40));
      p.drawEllipse(QRectF(cx - width / 2, base - height, width, height * 0.72));
      p.setBrush(QColor(80, 145 + shade, 55));
      p.drawEllipse(QRectF(cx - width / 4, base - height * 0.92, width / 2.2, height * 0.3));
    }
  }
  // Painting has to end before the image is read back for cropping.
  p.end();
  return keptAsDrawn(image);
}

// The context menu glyphs, 16 by 16: expand, up, down, add, delete,
// duplicate, human, comment, properties, toggle, cycle, centre screen.
QPixmap menuGlyph(int index) {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen ink(QColor(30, 30, 30), 1.5);
  p.setPen(ink);
  // The index is the position in ilPM's 12 entries. 11, and any value not listed, falls to the
  // crosshair.
  switch (index) {
    case 0:  // expand / collapse: a boxed plus
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      p.drawLine(QPointF(5, 8), QPointF(11, 8));
      p.drawLine(QPointF(8, 5), QPointF(8, 11));
      break;
    case 1:  // move up
    case 2: {  // move down
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 110, 200));
      const bool up = index == 1;
      p.drawPolygon(QPolygonF({QPointF(8, up ? 2 : 14), QPointF(14, up ? 9 : 7), QPointF(2, up ? 9 : 7)}));
      p.drawRect(QRectF(6, up ? 9 : 2, 4, 5));
      break;
    }
    case 3:  // add
      p.setPen(QPen(QColor(30, 150, 40), 3));
      p.drawLine(QPointF(8, 2), QPointF(8, 14));
      p.drawLine(QPointF(2, 8), QPointF(14, 8));
      break;
    case 4:  // delete
      p.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 3), QPointF(13, 13));
      p.drawLine(QPointF(13, 3), QPointF(3, 13));
      break;
    case 5:  // duplicate
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(QRectF(1.5, 1.5, 9, 9));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 5.5, 9, 9));
      break;
    case 6:  // set as human
      figure(p, QPointF(8, 15), QColor(40, 110, 200), QColor(240, 200, 160), 15);
      break;
    case 7:  // comment
      p.setBrush(QColor(255, 250, 200));
      p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 2, 2);
      p.drawLine(QPointF(4, 11.5), QPointF(3, 15));
      p.drawLine(QPointF(5, 6), QPointF(11, 6));
      p.drawLine(QPointF(5, 8.5), QPointF(9, 8.5));
      break;
    case 8:  // properties: a sheet with lines
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      break;
    case 9:  // toggle switch
      p.setBrush(QColor(120, 200, 120));
      p.drawRoundedRect(QRectF(1.5, 4.5, 13, 7), 3.5, 3.5);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(11, 8), 3, 3);
      break;
    case 10: {  // cycle: a circular arrow
      p.setPen(QPen(QColor(200, 120, 20), 2));
      // Angles are in sixteenths of a degree. The arc starts at 60 degrees and sweeps 280, leaving
      // an 80-degree gap near the top right where the arrowhead sits.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 120, 20));
      p.drawPolygon(QPolygonF({QPointF(10, 0.5), QPointF(14, 3.5), QPointF(9.5, 6)}));
      break;
    }
    default:  // centre screen: crosshair
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
      p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
      break;
  }
  return QPixmap::fromImage(image);
}

// An open hand, 16 by 16, for panning the map.
QCursor grabHandCursor() {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(3.5, 6.5, 10, 8), 3, 3);
  // Fingers sit at x 3.5, 6, 8.5 and 11. The bool adds one pixel, so the outer two start lower
  // than the middle two.
  for (int f = 0; f < 4; ++f) hand.addRoundedRect(QRectF(3.5 + f * 2.5, 1.5 + (f == 0 || f == 3), 2.4, 7), 1.2, 1.2);
  hand.addRoundedRect(QRectF(0.5, 7.5, 4, 2.5), 1.2, 1.2);  // thumb
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // simplified() merges the overlapping rounded rectangles into one outline, so the edges inside
  // the hand are not stroked.
  p.drawPath(hand.simplified());
  p.end();
  // The hotspot sits at the centre of the 16 by 16 image.
  return QCursor(QPixmap::fromImage(image), 8, 8);
}

QPixmap terrainPicture(int index, int rotation) {
  const QImage tile = terrainTile(index);
  // Quarter turns of a square 40 by 40 tile leave its size unchanged. Rotation 0 skips the
  // transform.
  return QPixmap::fromImage(rotation == 0 ? tile : tile.transformed(QTransform().rotate(90.0 * rotation)));
}

QPixmap miniMapPicture(int index) {
  QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
  // The minimap uses the same colour function as the terrain tiles, so each dot matches its tile's
  // base colour.
  dot.fill(terrainColour(index));
  return QPixmap::fromImage(dot);
}

PictureLists generate() {
  PictureLists lists;
  // One list per rotation: the tile at rotation r is the r-th list's entry for the terrain number.
  // Each list holds only a maker, so nothing is drawn until a picture is asked for.
  lists.ilTiles = {PictureList(256, [](int i) { return terrainPicture(i, 0); }),
                   PictureList(256, [](int i) { return terrainPicture(i, 1); }),
                   PictureList(256, [](int i) { return terrainPicture(i, 2); }),
                   PictureList(256, [](int i) { return terrainPicture(i, 3); })};
  lists.ilMiniMapTiles = PictureList(256, miniMapPicture);
  lists.ilMapObjects = PictureList(310, makeMapObject);
  lists.ilTrees = PictureList(81, mapTreePicture);
  lists.imTreeView = PictureList(154, makeTreeIcon);
  lists.ilPM = PictureList(12, menuGlyph);
  lists.crGrabHand = grabHandCursor();
  return lists;
}

}  // namespace

// A negative count becomes an empty list. Every slot starts as not yet made.
PictureList::PictureList(int count, Maker make)
    : make_(make), pictures_(qMax(0, count)), made_(std::size_t(qMax(0, count)), false) {}

// Although declared const, at() fills a slot the first time it is read and marks it made, so each
// picture is drawn at most once. There is no bounds check; out-of-range indices need value().
// Without a maker, the stored picture is returned as it is.
const QPixmap& PictureList::at(qsizetype index) const {
  QPixmap& picture = pictures_[index];
  if (make_ != nullptr && !made_[std::size_t(index)]) {
    picture = make_(int(index));
    made_[std::size_t(index)] = true;
  }
  return picture;
}

QPixmap PictureList::value(qsizetype index) const {
  // Out-of-range indices give a null pixmap instead of touching the vectors.
  if (index < 0 || index >= pictures_.size()) return QPixmap();
  return at(index);
}

const QVector<QPixmap>& PictureList::all() const {
  // Every slot is made before the vector is handed out, so callers never see pictures that were
  // not drawn yet.
  makeAll();
  return pictures_;
}

void PictureList::makeAll() const {
  if (make_ == nullptr) return;
  for (qsizetype i = 0; i < pictures_.size(); ++i) at(i);
}

void PictureList::append(const QPixmap& picture) {
  // Existing slots are made first. The new picture is flagged as made, so the maker is never
  // called for its index.
  makeAll();
  pictures_.append(picture);
  made_.push_back(true);
}

void PictureList::resize(qsizetype count) {
  makeAll();
  pictures_.resize(qMax<qsizetype>(0, count));
  // Slots added by growing are flagged as made, so they stay empty pixmaps and are not passed to
  // the maker.
  made_.resize(std::size_t(pictures_.size()), true);
}

const PictureLists& PictureLists::instance() {
  // A function-local static is built once, on the first call. The language makes that first
  // initialisation safe against concurrent callers.
  static const PictureLists lists = generate();
  return lists;
}
