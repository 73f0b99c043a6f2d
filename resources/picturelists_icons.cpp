// The 154 pictures of the mission tree, 32 by 32: a simple glyph for each
// kind of node, with a short label that tells items of one kind apart.

#include <QPainterPath>
#include <cmath>

#include "mission/udialogtext.h"
#include "picturelists.h"
#include "picturelists_draw.h"

namespace picturegen {
namespace {

// Each kind is one fixed shape in drawGlyph's switch, while iconFor chooses the glyph, colour and
// label for every tree index.
enum class Glyph { Badge, House, Person, Shield, Crate, Flag, Animal, Folder, Map, Monitor, Star, Eye, Clock, Rings, Palette, Crosshair, Road, Field, Grapes, Letter, Sword, Tower };

// The recipe for one tree picture: drawGlyph fills the glyph with `colour` and outlines it in a
// darker shade, and treeIcon draws `text` only when it is not empty.
struct Icon {
  Glyph glyph;
  QColor colour;
  QString text;
};

// What each building's house says, by THoVBuildingTypes.
const char* const kBuildingLabels[THoVBuildingTypesCount] = {
    "Sch", "Inn", "Qu",  "Wc",  "Saw", "Frm", "Mil", "Bak", "SwF", "Btc", "Vin", "GoM", "CoM", "Met",
    "WWs", "Tan", "AWs", "Stb", "IrM", "ISm", "WSm", "ASm", "Bar", "Sto", "Tow", "Fsh", "TH",  "Veh"};
// Labels by game code, the order in which the tree numbers these pictures.
const char* const kUnitsByCode[14] = {"Se", "Wc", "Mi", "AB", "Fa", "Ca", "Ba", "Bu", "Fi", "La", "St", "Bs", "Me", "Re"};
// Indexed by i - 55 for tree pictures 55..62, so the eight entries match the eight indices of that
// range.
const char* const kAnimalsByCode[8] = {"Wo", "Fi", "Sn", "SS", "Cr", "LF", "LP", "Du"};
// Indexed by i - 67 for tree pictures 67..94: twenty-eight indices, twenty-eight labels.
const char* const kWaresByCode[28] = {"TT", "St", "Ti", "IO", "GO", "Co", "Ir", "Go", "Wi", "Cn",
                                      "Lo", "Fl", "Le", "Sa", "Pi", "Sk", "WS", "LS", "LA", "IA",
                                      "HA", "LSw", "Lc", "Pk", "LB", "CB", "Ho", "Fi"};
// Indexed by i - 100 for tree pictures 100..115, which gives sixteen entries for sixteen indices.
const char* const kTroopsByCode[16] = {"Mi", "Ax", "Sw", "Bo", "Cb", "La", "Pi", "Sc",
                                       "Kn", "Bb", "Rb", "Ro", "Wa", "Va", "Ct", "Bl"};

// The degrees wrap modulo 360, so callers can pass growing products. For example, building 27
// gives 27 * 13 + 20 = 371, which becomes hue 11. Saturation and value fall back to a mid-strong,
// fairly bright colour.
QColor hue(int degrees, int saturation = 150, int value = 210) { return QColor::fromHsv(degrees % 360, saturation, value); }

// The checks run in a fixed order. An index that treePictureBuilding maps to a building wins
// first, then the four numbered ranges, then the single cases. Anything left becomes a folder that
// shows its own index, so every index still gets a picture of its own.
Icon iconFor(int i) {
  const auto L = [](const char* s) { return QString::fromUtf8(s); };
  // kBuildingLabels is indexed by the result, so the result must lie below THoVBuildingTypesCount
  // whenever it is not negative.
  if (const int building = treePictureBuilding(i); building >= 0) {
    return {Glyph::House, hue(building * 13 + 20, 90), L(kBuildingLabels[building])};
  }
  // For example, i = 45 gives hue (5 * 25 + 200) = 325 at saturation 110, with the label
  // kUnitsByCode[5], "Ca".
  if (i >= 40 && i <= 53) return {Glyph::Person, hue((i - 40) * 25 + 200, 110), L(kUnitsByCode[i - 40])};
  if (i >= 55 && i <= 62) return {Glyph::Animal, hue((i - 55) * 45 + 90, 120), L(kAnimalsByCode[i - 55])};
  // The steps of 13 degrees keep neighbouring wares apart. i = 94 gives 27 * 13 + 30 = 381, which
  // wraps to 21.
  if (i >= 67 && i <= 94) return {Glyph::Crate, hue((i - 67) * 13 + 30, 100), L(kWaresByCode[i - 67])};
  if (i >= 100 && i <= 115) return {Glyph::Shield, hue((i - 100) * 22 + 10, 170), L(kTroopsByCode[i - 100])};
  switch (i) {
    case 1: return {Glyph::Map, hue(120, 80), L("")};
    case 2: return {Glyph::Person, QColor(40, 110, 220), L("H")};
    case 3: return {Glyph::Monitor, QColor(110, 110, 120), L("AI")};
    case 4: return {Glyph::Sword, QColor(220, 120, 30), L("")};
    case 5: return {Glyph::House, QColor(200, 170, 120), L("")};
    case 35: return {Glyph::Road, QColor(175, 145, 95), L("")};
    case 36: return {Glyph::Field, QColor(150, 105, 60), L("")};
    case 37: return {Glyph::Grapes, QColor(110, 40, 120), L("")};
    case 38: return {Glyph::Crosshair, QColor(30, 80, 200), L("")};
    case 39: return {Glyph::Person, QColor(160, 160, 170), L("")};
    case 54: return {Glyph::Animal, QColor(140, 110, 80), L("")};
    case 63: return {Glyph::Person, QColor(200, 170, 120), L("Sto")};
    case 64: return {Glyph::House, QColor(220, 60, 60), L("X")};
    case 65: return {Glyph::House, QColor(60, 180, 60), L("OK")};
    case 66: return {Glyph::Crate, QColor(190, 150, 90), L("")};
    case 95: return {Glyph::Crate, QColor(170, 130, 80), L("2nd")};
    case 96: return {Glyph::Crate, QColor(150, 120, 70), L("All")};
    case 97: return {Glyph::Sword, QColor(150, 150, 160), L("")};
    case 98: return {Glyph::Eye, QColor(240, 220, 140), L("")};
    case 99: return {Glyph::Shield, QColor(170, 40, 40), L("")};
    case 116: return {Glyph::Rings, QColor(120, 120, 200), L("")};
    case 117: return {Glyph::Rings, QColor(60, 180, 60), L("+")};
    case 118: return {Glyph::Rings, QColor(210, 50, 50), L("-")};
    case 119: return {Glyph::Palette, QColor(230, 200, 150), L("")};
    case 120: return {Glyph::Map, QColor(200, 80, 200), L("C")};
    case 121: return {Glyph::Flag, QColor(60, 140, 220), L("")};
    case 122: return {Glyph::Star, QColor(120, 160, 220), L("G")};
    case 123: return {Glyph::Flag, QColor(210, 50, 50), L("L")};
    case 124: return {Glyph::Flag, QColor(60, 180, 60), L("W")};
    case 125: return {Glyph::Letter, QColor(245, 240, 220), L("")};
    case 126: return {Glyph::House, QColor(150, 150, 150), L("No")};
    case 127: return {Glyph::House, QColor(90, 200, 90), L("Yes")};
    case 128: return {Glyph::Badge, QColor(210, 60, 60), L("NB")};
    case 129: return {Glyph::Badge, QColor(60, 170, 60), L("AB")};
    case 130: return {Glyph::Flag, QColor(110, 110, 120), L("AI")};
    case 131: return {Glyph::Badge, hue(30), L("R#")};
    case 132: return {Glyph::Clock, QColor(240, 240, 230), L("")};
    case 133: return {Glyph::Badge, hue(60), L("L#")};
    case 134: return {Glyph::Badge, hue(90), L("S%")};
    case 135: return {Glyph::Badge, hue(0), L("T#")};
    case 136: return {Glyph::Badge, hue(200), L("::")};
    case 137: return {Glyph::Shield, QColor(90, 90, 100), L("D")};
    case 138: return {Glyph::Sword, QColor(200, 40, 40), L("A")};
    case 139: return {Glyph::Tower, QColor(150, 140, 130), L("")};
    case 140: return {Glyph::Person, QColor(120, 120, 130), L("O")};
    case 141: return {Glyph::House, QColor(170, 120, 70), L("V")};
    case 142: return {Glyph::Person, QColor(200, 140, 90), L("P")};
    case 143: return {Glyph::Crate, QColor(130, 100, 60), L("S")};
    case 144: return {Glyph::Star, QColor(250, 210, 30), L("New")};
    case 145: return {Glyph::Flag, QColor(60, 200, 200), L("MP")};
    case 146: return {Glyph::Badge, hue(300), L("T+B")};
    case 147: return {Glyph::Badge, hue(320), L("T")};
    case 148: return {Glyph::Badge, hue(340), L("0")};
    case 149: return {Glyph::Eye, QColor(150, 150, 150), L("No")};
    case 150: return {Glyph::Eye, QColor(90, 200, 90), L("Yes")};
    case 151: return {Glyph::Sword, QColor(60, 200, 200), L("MP")};
    case 152: return {Glyph::Badge, QColor(220, 170, 40), L("SB")};
    case 153: return {Glyph::Badge, QColor(200, 30, 60), L("Ag")};
    // The fallback label is the index itself, for example "7", so pictures with no recipe of their
    // own still differ from each other.
    default: return {Glyph::Folder, QColor(225, 200, 110), QString::number(i)};
  }
}

// Every glyph starts with a pen of the colour at half brightness, 1.5 wide, and a fill of the
// colour itself. Some cases change pen or brush partway through to get a second tone.
void drawGlyph(QPainter& p, const Icon& icon) {
  const QColor c = icon.colour;
  const QPen ink(c.darker(200), 1.5);
  p.setPen(ink);
  p.setBrush(c);
  switch (icon.glyph) {
    case Glyph::Badge:
      p.drawRoundedRect(QRectF(2.5, 4.5, 27, 23), 5, 5);
      break;
    case Glyph::House:
      // The roof triangle is drawn first. The lighter wall rectangle starts at its base line, y =
      // 13, and covers that edge.
      p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(30, 13), QPointF(2, 13)}));
      p.setBrush(c.lighter(130));
      p.drawRect(QRectF(5.5, 13, 21, 17));
      break;
    case Glyph::Person:
      figure(p, QPointF(16, 31), c, QColor(240, 205, 165), 30);
      return;  // the label goes beside, not over, the face
    case Glyph::Shield: {
      QPainterPath s;
      s.moveTo(4, 4);
      s.lineTo(28, 4);
      s.lineTo(28, 16);
      s.quadTo(28, 26, 16, 30);
      s.quadTo(4, 26, 4, 16);
      s.closeSubpath();
      p.drawPath(s);
      break;
    }
    case Glyph::Crate:
      p.drawRect(QRectF(3.5, 7.5, 25, 21));
      p.drawLine(QPointF(3.5, 14), QPointF(28.5, 14));
      break;
    case Glyph::Flag:
      // The pole uses its own brown, 2 px pen. The ink is then restored for the cloth, and pen and
      // brush are cleared afterwards.
      p.setPen(QPen(QColor(60, 40, 20), 2));
      p.drawLine(QPointF(6, 3), QPointF(6, 30));
      p.setPen(ink);
      p.drawRect(QRectF(7, 4, 22, 15));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::NoBrush);
      break;
    case Glyph::Animal:
      p.drawEllipse(QRectF(6, 12, 20, 16));
      // Three small circles at x = 8, 16 and 24 sit along the top of the body.
      for (int t = 0; t < 3; ++t) p.drawEllipse(QPointF(8 + t * 8, 7), 3.5, 3.5);
      break;
    case Glyph::Folder:
      p.drawRect(QRectF(2.5, 9.5, 27, 19));
      p.drawRect(QRectF(2.5, 5.5, 11, 4));
      break;
    case Glyph::Map:
      p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(11, 3), QPointF(21, 6), QPointF(30, 3), QPointF(30, 27),
                               QPointF(21, 30), QPointF(11, 27), QPointF(2, 30)}));
      p.drawLine(QPointF(11, 3), QPointF(11, 27));
      p.drawLine(QPointF(21, 6), QPointF(21, 30));
      break;
    case Glyph::Monitor:
      p.drawRoundedRect(QRectF(3.5, 4.5, 25, 18), 2, 2);
      p.drawRect(QRectF(12.5, 22.5, 7, 4));
      p.drawRect(QRectF(8.5, 26.5, 15, 3));
      break;
    case Glyph::Star: {
      QPolygonF star;
      // Ten points alternate between radius 14.5 and radius 6.5. The step is 0.6283185 rad (36°),
      // so k = 0 is the top point at (16, 2.5), and the star is centred on (16, 17).
      for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 6.5 : 14.5;
        star << QPointF(16 + r * std::sin(k * 0.6283185), 17 - r * std::cos(k * 0.6283185));
      }
      p.drawPolygon(star);
      break;
    }
    case Glyph::Eye:
      p.drawEllipse(QRectF(2.5, 9.5, 27, 14));
      p.setBrush(QColor(40, 60, 120));
      p.drawEllipse(QPointF(16, 16.5), 5, 5);
      break;
    case Glyph::Clock:
      p.drawEllipse(QPointF(16, 16), 13, 13);
      p.setPen(QPen(QColor(30, 30, 30), 2));
      p.drawLine(QPointF(16, 16), QPointF(16, 7));
      // One hand points straight up and the other points right and slightly down from the centre.
      p.drawLine(QPointF(16, 16), QPointF(23, 18));
      break;
    case Glyph::Rings:
      // Only outlines are drawn, 3 px wide in the glyph colour. The centres are 10 px apart and
      // the radius is 8, so the two rings overlap.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(c, 3));
      p.drawEllipse(QPointF(11, 16), 8, 8);
      p.drawEllipse(QPointF(21, 16), 8, 8);
      break;
    case Glyph::Palette:
      p.drawEllipse(QRectF(2.5, 4.5, 27, 23));
      // The four dots land at (9, 11), (21, 11), (9, 21) and (21, 21), with hues 0, 90, 180 and
      // 270.
      for (int k = 0; k < 4; ++k) {
        p.setBrush(QColor::fromHsv(k * 90, 200, 230));
        p.drawEllipse(QPointF(9 + (k % 2) * 12, 11 + (k / 2) * 10), 3, 3);
      }
      break;
    case Glyph::Crosshair:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(c, 2));
      p.drawEllipse(QPointF(16, 16), 10, 10);
      p.drawLine(QPointF(16, 1), QPointF(16, 31));
      p.drawLine(QPointF(1, 16), QPointF(31, 16));
      break;
    case Glyph::Road:
      p.drawRect(QRectF(10.5, 0.5, 11, 31));
      p.drawRect(QRectF(0.5, 10.5, 31, 11));
      break;
    case Glyph::Field:
      p.drawRect(QRectF(2.5, 2.5, 27, 27));
      p.setPen(QPen(c.darker(150), 2));
      // Furrows are drawn at y = 7, 12, 17, 22 and 27, in a darker pen over the filled square.
      for (int y = 7; y < 29; y += 5) p.drawLine(QPointF(4, y), QPointF(28, y));
      break;
    case Glyph::Grapes:
      // The berries are two rows of three: x = 10, 16, 22 at y = 12, then x = 13, 19, 25 at y =
      // 18. The one at (16, 25) closes the bunch at the bottom.
      for (int k = 0; k < 6; ++k) p.drawEllipse(QPointF(10 + (k % 3) * 6 + (k / 3) * 3, 12 + (k / 3) * 6), 3.5, 3.5);
      p.drawEllipse(QPointF(16, 25), 3.5, 3.5);
      break;
    case Glyph::Letter:
      p.drawRect(QRectF(2.5, 7.5, 27, 18));
      // The flap runs from both top corners down to the middle point (16, 18).
      p.drawPolyline(QPolygonF({QPointF(2.5, 7.5), QPointF(16, 18), QPointF(29.5, 7.5)}));
      break;
    case Glyph::Sword:
      p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 27), QPointF(27, 5));
      p.drawLine(QPointF(5, 5), QPointF(27, 27));
      // Short darker strokes across the lower ends of the two blades form the hilts.
      p.setPen(QPen(c.darker(180), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 22), QPointF(10, 28));
      p.drawLine(QPointF(28, 22), QPointF(22, 28));
      break;
    case Glyph::Tower:
      p.drawRect(QRectF(9.5, 8.5, 13, 22));
      // The three battlements start at x = 8.5, 14.5 and 20.5 on top of the tower body.
      for (int k = 0; k < 3; ++k) p.drawRect(QRectF(8.5 + k * 6, 3.5, 4, 5));
      break;
  }
}

// The 32 x 32 canvas starts transparent and is painted with antialiasing: glyph first, then the
// label over or beside it.
QPixmap treeIcon(int index) {
  QImage image = blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const Icon icon = iconFor(index);
  drawGlyph(p, icon);
  if (!icon.text.isEmpty()) {
    // Person labels go in the lower-right box (x 12..32, y 16..30) so the face stays visible.
    // Other glyphs centre the label over the box x 1..31, y 9..29.
    const bool beside = icon.glyph == Glyph::Person;
    const QRectF box = beside ? QRectF(12, 16, 20, 14) : QRectF(1, 9, 30, 20);
    // Labels longer than two characters use 9 px text and shorter ones 11 px. So "Sto" gets 9 and
    // "AI" gets 11, which keeps three-letter labels inside 32 px.
    outlinedText(p, box, icon.text, icon.text.size() > 2 ? 9 : 11);
  }
  return QPixmap::fromImage(image);
}

}  // namespace

// Its signature matches PictureList::Maker, so a list can draw this picture on demand.
QPixmap makeTreeIcon(int index) { return treeIcon(index); }

}  // namespace picturegen

int treePictureBuilding(int index) {
  // The game's codes leave a gap (no building has code 26), so the house
  // pictures are found through the code table, never counted along it.
  const int code = index - 6;
  // Indices below 6 give -1 without a lookup. Otherwise the result of BuildingCodeToType is
  // returned as is; iconFor treats any negative value as no building. For example, index 6 looks
  // up code 0.
  return code >= 0 ? BuildingCodeToType(code) : -1;
}
