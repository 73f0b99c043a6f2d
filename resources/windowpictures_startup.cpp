// Pictures of the start-up windows: the splash picture and the language
// flags of the game-folder dialog, drawn here rather than stored.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "windowpictures.h"

namespace windowpictures {

namespace {

// A ridge of rolling hills: a smooth line through a few uneven crests.
void drawHills(QPainter& p, const QColor& colour, int baseY, const std::initializer_list<int>& crests) {
  // The path starts at the bottom left corner (0, 360) and ends at the bottom right (450, 360).
  // The fill therefore covers everything from the ridge down to the picture's foot.
  QPainterPath hills;
  hills.moveTo(0, 360);
  // Crests are spread evenly over the 450-pixel width, so at least two are needed. Seven crests
  // give six steps of 75 pixels, with the last crest at x = 450.
  const int step = 450 / int(crests.size() - 1);
  int x = 0;
  QPointF previous(0, baseY - *crests.begin());
  hills.lineTo(previous);
  for (auto it = crests.begin() + 1; it != crests.end(); ++it) {
    x += step;
    const QPointF next(x, baseY - *it);
    // Both control points sit at the horizontal midpoint, one at each crest's height. The curve
    // therefore leaves and reaches every crest level, with flat tops and no overshoot.
    const qreal mid = (previous.x() + next.x()) / 2;
    hills.cubicTo(QPointF(mid, previous.y()), QPointF(mid, next.y()), next);
    previous = next;
  }
  hills.lineTo(450, 360);
  hills.closeSubpath();
  p.fillPath(hills, colour);
}

// The castle silhouette in one stone colour, standing on bottom with its left edge at left. It is
// 82 pixels wide, and its battlements rise 58 pixels.
void drawKeep(QPainter& p, int left, int bottom) {
  const QColor stone(70, 62, 78);
  p.fillRect(left, bottom - 52, 26, 52, stone);           // tower
  p.fillRect(left + 26, bottom - 30, 40, 30, stone);      // hall
  p.fillRect(left + 66, bottom - 40, 16, 40, stone);      // second tower
  // Three battlements over the first tower at 10-pixel spacing, and two over the second tower.
  for (int i = 0; i < 3; ++i) p.fillRect(left + i * 10, bottom - 58, 6, 6, stone);
  for (int i = 0; i < 2; ++i) p.fillRect(left + 66 + i * 10, bottom - 46, 6, 6, stone);
  p.fillRect(left + 9, bottom - 40, 6, 10, QColor(250, 210, 110));  // lit window
  p.fillRect(left + 40, bottom - 14, 10, 14, QColor(40, 34, 44));   // gate
}

}  // namespace

QPixmap splashPicture() {
  // RGB32 has no transparency, so every pixel must be painted: the sky covers rows 0 to 329 and
  // the light strip rows 330 to 359.
  QImage image(450, 360, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The gradient spans the top 250 pixels; below y = 250 the fill keeps the last colour down to
  // 330, where the hills cover it.
  QLinearGradient sky(0, 0, 0, 250);
  sky.setColorAt(0.0, QColor(38, 52, 110));
  sky.setColorAt(0.6, QColor(196, 120, 110));
  sky.setColorAt(1.0, QColor(246, 196, 130));
  p.fillRect(0, 0, 450, 330, sky);
  p.setBrush(QColor(255, 236, 180));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(340, 150), 26, 26);

  // Drawn back to front, so each nearer ridge covers the foot of the one behind; the keep goes
  // between the middle and the near ridge.
  drawHills(p, QColor(92, 96, 140), 225, {20, 55, 30, 70, 40, 60, 25});
  drawHills(p, QColor(64, 104, 84), 262, {30, 18, 40, 10, 22, 35, 15});
  drawKeep(p, 48, 236);
  drawHills(p, QColor(46, 82, 58), 300, {12, 25, 8, 0, 18, 10, 22});
  // The river winding down the hollow towards the viewer.
  QPainterPath river;
  // The river is 14 pixels wide at y = 300 and 50 wide at y = 330, so it widens towards the
  // viewer.
  river.moveTo(262, 300);
  river.cubicTo(240, 312, 300, 318, 250, 330);
  river.lineTo(300, 330);
  river.cubicTo(340, 318, 280, 310, 276, 300);
  river.closeSubpath();
  p.fillPath(river, QColor(120, 170, 210));

  // The titles are the version line's face drawn larger; the subtitle
  // leans as italics would.
  const QFont face = splashFont();
  // height is the face's pixel size, 19; write scales by size / height, so a 48-pixel title draws
  // at a scale of about 2.53.
  const qreal height = face.pixelSize();
  p.setFont(face);
  const auto write = [&p, height](const QString& text, QPointF centreTop, qreal size, qreal lean) {
    const qreal scale = size / height;
    p.save();
    p.translate(centreTop);
    // After the translation, this matrix scales both axes and shifts x by -lean per unit of y.
    // With lean 0.2, a glyph's top lies to the right of its base, as in italics.
    p.setTransform(QTransform(scale, 0, -lean * scale, scale, 0, 0), true);
    // The text box is 450 picture pixels wide after scaling and centred on centreTop, so a title
    // of any size is centred across the picture.
    const qreal width = 450 / scale;
    p.drawText(QRectF(-width / 2, 0, width, height * 1.5), Qt::AlignHCenter | Qt::AlignTop, text);
    p.restore();
  };
  // The dark copy, two pixels right and down and drawn first, is the light title's shadow.
  p.setPen(QColor(20, 24, 50));
  write(QStringLiteral("Hollowvale"), QPointF(227, 32), 48, 0);
  p.setPen(QColor(255, 244, 220));
  write(QStringLiteral("Hollowvale"), QPointF(225, 30), 48, 0);
  write(QStringLiteral("Mission Editor"), QPointF(225, 88), 24, 0.2);

  // The light strip under the version line.
  p.fillRect(0, 330, 450, 30, QColor(236, 228, 208));
  // A one-pixel darker line at y = 329, over the sky's last row, edges the strip.
  p.fillRect(0, 329, 450, 1, QColor(120, 100, 80));
  p.end();
  return QPixmap::fromImage(image);
}

QFont splashFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);
  font.setBold(true);
  return font;
}

QPixmap languageFlag(const QString& code) {
  constexpr int w = 21, h = 14;
  QImage image(w, h, QImage::Format_RGB32);
  // The grey stays visible only for codes matched by no branch below.
  image.fill(QColor(200, 200, 200));
  QPainter p(&image);
  // Splits the height into n stripes whose bounds are i*h/n. Three stripes on 14 rows become rows
  // 0–3, 4–8 and 9–13.
  auto bands = [&p](std::initializer_list<QColor> colours) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      const int top = i * h / n, bottom = (i + 1) * h / n;
      p.fillRect(0, top, w, bottom - top, c);
      ++i;
    }
  };
  if (code == QLatin1String("en")) {
    p.fillRect(0, 0, w, h, Qt::white);
    p.fillRect(0, 5, w, 4, QColor(200, 16, 46));
    p.fillRect(8, 0, 5, h, QColor(200, 16, 46));
  } else if (code == QLatin1String("de")) {
    bands({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)});
  } else if (code == QLatin1String("nl")) {
    bands({QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)});
  } else if (code == QLatin1String("pl")) {
    bands({Qt::white, QColor(220, 20, 60)});
  } else if (code == QLatin1String("ru")) {
    bands({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)});
  } else if (code == QLatin1String("bs")) {
    p.fillRect(0, 0, w, h, QColor(0, 35, 149));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(254, 203, 0));
    p.drawPolygon(QPolygonF({QPointF(5, 0), QPointF(16, 0), QPointF(16, h)}));
  }
  // Every flag, the grey one too, gets a one-pixel border. Antialiasing is switched off so the
  // rectangle from (0, 0) to (20, 13) lands on the outermost whole pixels.
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(0, 0, w - 1, h - 1);
  p.end();
  return QPixmap::fromImage(image);
}

}  // namespace windowpictures
