/*
 * Draws the main window's small control pictures on blank canvases from picturegen::blank and
 * turns each into a pixmap. These are the document-button glyphs, the red palette frame and the
 * placement palette pictures. A palette picture comes from the shared ilMapObjects list: it is
 * trimmed to the box of its non-transparent pixels, scaled keeping its aspect, and centred.
 * buildingMapObject only forwards to picturegen.
 */
#include "windowpictures.h"

#include <QPainter>

#include "picturelists.h"
#include "picturelists_draw.h"

namespace windowpictures {

QPixmap documentButton(DocumentButton which) {
  QImage image = picturegen::blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  switch (which) {
    case DocumentButton::New:
      p.setBrush(Qt::white);
      // The .5 coordinates put the 1-pixel outline on pixel centres, so it covers whole pixels
      // rather than blurring across two.
      p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(10, 1.5), QPointF(12.5, 4), QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
      p.setPen(QPen(QColor(230, 170, 20), 2));
      p.drawLine(QPointF(11, 9), QPointF(15, 9));
      p.drawLine(QPointF(13, 7), QPointF(13, 11));
      break;
    case DocumentButton::Open:
      p.setBrush(QColor(235, 200, 100));
      p.drawRect(QRectF(1.5, 4.5, 12, 9));
      p.setBrush(QColor(250, 220, 130));
      p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
      break;
    case DocumentButton::Save:
    // SaveAs falls through to draw the same disk as Save, and then adds a red stroke over the
    // disk's lower right corner.
    case DocumentButton::SaveAs:
      p.setBrush(QColor(60, 90, 170));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(200, 200, 210));
      p.drawRect(QRectF(4, 9.5, 8, 5));
      if (which == DocumentButton::SaveAs) {
        p.setPen(QPen(QColor(220, 60, 30), 2));
        p.drawLine(QPointF(9, 14), QPointF(15, 8));
      }
      break;
  }
  return QPixmap::fromImage(image);
}

QPixmap paletteFrame() {
  QImage image = picturegen::blank(32, 32);
  QPainter p(&image);
  p.setPen(QPen(QColor(230, 30, 30), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, 30, 30));
  return QPixmap::fromImage(image);
}

QPixmap palettePicture(int mapObjectIndex, int size) {
  const PictureList& list = PictureLists::instance().ilMapObjects;
  QImage canvas = picturegen::blank(size, size);
  // An index outside the list gives the empty canvas instead of reading past the list.
  if (mapObjectIndex < 0 || mapObjectIndex >= list.size()) return QPixmap::fromImage(canvas);
  const QImage source = list[mapObjectIndex].toImage().convertToFormat(QImage::Format_ARGB32);
  QRect used;
  // Grows used to the smallest rectangle holding every pixel with non-zero alpha; the earlier
  // ARGB32 conversion makes each scan line an array of QRgb.
  for (int y = 0; y < source.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      if (qAlpha(row[x]) != 0) used |= QRect(x, y, 1, 1);
    }
  }
  // A wholly transparent picture leaves used empty, so the blank canvas is returned.
  if (used.isEmpty()) return QPixmap::fromImage(canvas);
  const QImage cut = source.copy(used).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter p(&canvas);
  // Centres the fitted copy: a 60 by 30 cut at size 30 becomes 30 by 15 and is drawn at (0, 7).
  p.drawImage((size - cut.width()) / 2, (size - cut.height()) / 2, cut);
  p.end();
  return QPixmap::fromImage(canvas);
}

int buildingMapObject(int buildingType) { return picturegen::buildingPicture(buildingType); }

}  // namespace windowpictures
