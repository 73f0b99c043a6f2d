// The 310 master pictures of mission objects on the map, 200 wide by 300
// high. The map places each picture at its tile plus a fixed offset, so
// every drawing here is put where that offset makes it stand on its tile:
// the tile's top-left corner lies at (-offsetX, -offsetY) of the picture.

#include <QPainterPath>
#include <cmath>

#include "mission/umissionobjects.h"
#include "picturelists_draw.h"

namespace picturegen {
namespace {

// The canvas size of every master picture. makeMapObject later trims it to the part actually
// drawn.
constexpr int kWidth = 200;
constexpr int kHeight = 300;
// One terrain tile in pixels. All footprint, road and marker coordinates below are multiples or
// fractions of this value.
constexpr int kTile = 40;

// What each building's picture says, by THoVBuildingTypes. Where the
// pictures stand and which tiles they cover come from the mission's drawing
// table, so a picture always matches the place the map gives it.
const char* const kBuildingLabels[THoVBuildingTypesCount] = {
    "School",       "Inn",        "Quarry",      "Wood-cutter", "Sawmill", "Farm",        "Mill",
    "Bakery",       "Swine Farm", "Butcher",     "Vine-yard",   "Gold",    "Coal Mine",   "Metal-lurgist",
    "Weapons Wksp", "Tannery",    "Armory Wksp", "Stables",     "Iron",    "Iron Smithy", "Weapon Smithy",
    "Armor Smithy", "Barracks",   "Store-house", "Tower",       "Fisher",  "Town Hall",   "Vehicles",
};

// Indexed by u = index - 106 for map pictures 106..119. The order differs from the tree's unit
// labels.
const char* const kUnitLabels[THoVUnitsTypesCount] = {"Se", "La", "St", "Fi", "Wc", "Ca", "Fa",
                                                      "Ba", "AB", "Bu", "Mi", "Me", "Bs", "Re"};

// The size of each animal's picture, by THoVAnimalTypes: wolf, crab, fish,
// sea snake, sea star, lily flower, lily pad, duck.
constexpr QSize kAnimalSizes[THoVAnimalTypesCount] = {
    {32, 22}, {18, 14}, {30, 16}, {22, 22}, {12, 12}, {14, 14}, {12, 12}, {18, 16},
};

// Indexed by troop kind, which is (index - 181) / 8 for map pictures 181..308.
const char* const kTroopLabels[THoVTroupTypesCount] = {"Mi", "Ax", "Sw", "Bo", "Cb", "La", "Pi", "Sc",
                                                       "Kn", "Bb", "Rb", "Ro", "Wa", "Va", "Ct", "Bl"};

// The multiplication comes before the integer division. So kind 3 gives 1080 / 16 = 67, and with
// the added 10 a hue of 77.
QColor troopColour(int kind) { return QColor::fromHsv((kind * 360 / 16 + 10) % 360, 170, 200); }
// Kind 7 gives 2520 / 14 = 180, plus 200 makes 380, which wraps to hue 20.
QColor unitColour(int kind) { return QColor::fromHsv((kind * 360 / 14 + 200) % 360, 110, 215); }

// Every selection drawing uses this yellow, in its pen and its text.
const QColor kSelect(255, 230, 40);

// The tiles a building covers, relative to its position, in tile units,
// row by row from the top, each row from the left.
QVector<QPoint> footprint(const TOffsetData8& b) {
  // Both loops run to GroundPlan.size(), so each inner row is read up to the outer size. Column i
  // maps to x = s - i and row j to y = -j, which keeps every tile at or above the position row and
  // at or left of it, one column further right when FootRight is set. For example, a full 2 x 2
  // plan without FootRight gives (-1,-1), (0,-1), (-1,0), (0,0) in that order.
  QVector<QPoint> tiles;
  const int s = b.FootRight ? 1 : 0;
  const int size = int(b.GroundPlan.size());
  for (int j = size - 1; j >= 0; --j) {
    for (int i = size - 1; i >= 0; --i) {
      if (b.GroundPlan[std::size_t(i)][std::size_t(j)]) tiles.append(QPoint(s - i, -j));
    }
  }
  return tiles;
}

// The outer edges of a set of tiles whose position tile's corner is `origin`.
QPainterPath outline(const QVector<QPoint>& tiles, QPointF origin) {
  // For each tile, only the edges with no neighbour in the set are added. Edges shared by two
  // tiles never appear, and the path traces just the outer border.
  QPainterPath path;
  for (const QPoint& t : tiles) {
    const QRectF r(origin.x() + t.x() * kTile, origin.y() + t.y() * kTile, kTile, kTile);
    // The comma runs moveTo and lineTo as one statement, so each missing neighbour adds one
    // separate segment.
    if (!tiles.contains(t + QPoint(0, -1))) path.moveTo(r.topLeft()), path.lineTo(r.topRight());
    if (!tiles.contains(t + QPoint(0, 1))) path.moveTo(r.bottomLeft()), path.lineTo(r.bottomRight());
    if (!tiles.contains(t + QPoint(-1, 0))) path.moveTo(r.topLeft()), path.lineTo(r.bottomLeft());
    if (!tiles.contains(t + QPoint(1, 0))) path.moveTo(r.topRight()), path.lineTo(r.bottomRight());
  }
  return path;
}

QRectF bounds(const QVector<QPoint>& tiles, QPointF origin) {
  // The rectangle starts null, and the first union takes that tile's rectangle. An empty list
  // therefore gives a null rectangle.
  QRectF r;
  for (const QPoint& t : tiles) r |= QRectF(origin.x() + t.x() * kTile, origin.y() + t.y() * kTile, kTile, kTile);
  return r;
}

void drawBuilding(QPainter& p, int index) {
  const TOffsetData8& b = DefaultObjectOffsets().Buildings[std::size_t(index)];
  // The position tile's top-left corner lies at minus the table's offset, so the map puts the
  // drawing on its own tiles.
  const QPointF origin(-b.OffsetX, -b.OffsetY);
  const QVector<QPoint> tiles = footprint(b);
  const QRectF box = bounds(tiles, origin);
  // Wall and roof share the same hue, spread evenly over the building kinds. The wall is pale, and
  // the roof is more saturated and darker.
  const QColor wall = QColor::fromHsv((index * 360 / THoVBuildingTypesCount) % 360, 60, 225);
  const QColor roof = QColor::fromHsv((index * 360 / THoVBuildingTypesCount) % 360, 150, 150);

  // Roof above the footprint, so a building looks raised from the ground.
  const double roofHeight = qMin(30.0, box.top() - 2);
  p.setPen(QPen(roof.darker(160), 1.5));
  p.setBrush(roof);
  p.drawPolygon(QPolygonF({box.topLeft() + QPointF(4, 0), QPointF(box.center().x(), box.top() - roofHeight),
                           box.topRight() - QPointF(4, 0)}));
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  // The tiles are filled without a pen. The outline is then drawn over them as one path, so the
  // seams between tiles do not show.
  for (const QPoint& t : tiles) p.drawRect(QRectF(origin.x() + t.x() * kTile, origin.y() + t.y() * kTile, kTile, kTile));
  p.setPen(QPen(QColor(60, 45, 30), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline(tiles, origin));

  // The door on the entrance tile.
  const QPointF door(origin.x() - b.EntranceShift * kTile + kTile / 2.0, origin.y() + kTile);
  p.setPen(QPen(QColor(40, 25, 10), 1));
  p.setBrush(QColor(110, 70, 35));
  p.drawRect(QRectF(door.x() - 6, door.y() - 16, 12, 16));

  // The label box stops 18 px above the footprint's bottom so the 16 px door stays clear.
  outlinedText(p, box.adjusted(2, 2, -2, -18), QString::fromLatin1(kBuildingLabels[index]), 11);
}

// Outline of the building footprint that first uses `selPicture`.
void drawBuildingOutline(QPainter& p, int selPicture) {
  // Only the first building whose SelPicture matches is drawn, and then the loop returns. With no
  // match, the picture stays blank.
  for (const TOffsetData8& b : DefaultObjectOffsets().Buildings) {
    if (b.SelPicture != selPicture) continue;
    // The selection picture has its own offsets, so its corner is placed by SelOffsetX/Y, not by
    // the building's OffsetX/Y.
    const QPointF origin(-b.SelOffsetX, -b.SelOffsetY);
    const QVector<QPoint> tiles = footprint(b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    for (const QPoint& t : tiles) {
      p.drawRect(QRectF(origin.x() + t.x() * kTile, origin.y() + t.y() * kTile, kTile, kTile));
    }
    p.setPen(QPen(kSelect, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline(tiles, origin));
    // A number in the corner keeps outlines of equal size apart.
    outlinedText(p, QRectF(origin.x() - b.FootLeft * kTile + 2, origin.y() - b.FootUp * kTile + 2, 20, 12),
                 QString::number(selPicture), 9, kSelect);
    return;
  }
}

// Road tile by the neighbours it joins: left, right, up, down.
void drawRoad(QPainter& p, bool l, bool r, bool u, bool d, int alpha = 255) {
  const QColor road(175, 145, 95, alpha);
  const QColor edge(120, 95, 60, alpha);
  p.setPen(QPen(edge, 1));
  p.setBrush(road);
  QPainterPath path;
  // The centre square at 11..29 is always there. Each join adds a strip from the centre to that
  // edge of the 40 px tile, and simplified() merges the overlapping rectangles so the edge is
  // drawn once around their union.
  path.addRect(QRectF(11, 11, 18, 18));
  if (l) path.addRect(QRectF(0, 11, 20, 18));
  if (r) path.addRect(QRectF(20, 11, 20, 18));
  if (u) path.addRect(QRectF(11, 0, 18, 20));
  if (d) path.addRect(QRectF(11, 20, 18, 20));
  p.drawPath(path.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(edge);
  // Four small studs in the centre square, at (14, 14), (23, 14), (14, 23) and (23, 23).
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(14 + (i % 2) * 9, 14 + (i / 2) * 9, 3, 3));
}

void drawField(QPainter& p, bool wine, int alpha = 255) {
  p.setPen(Qt::NoPen);
  // Every colour carries `alpha`. Pictures 60 and 61 pass 150 to get translucent fields under a
  // cross.
  p.setBrush(wine ? QColor(120, 150, 70, alpha) : QColor(150, 105, 60, alpha));
  p.drawRect(QRectF(1, 1, 38, 38));
  if (wine) {
    for (int row = 0; row < 4; ++row) {
      p.setPen(QPen(QColor(60, 100, 40, alpha), 2));
      p.drawLine(QPointF(4, 6 + row * 9), QPointF(36, 6 + row * 9));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(110, 40, 120, alpha));
      // Each of the four vine rows has a line and grapes at x = 7, 15, 23 and 31, just below it.
      for (int x = 7; x < 36; x += 8) p.drawEllipse(QPointF(x, 9 + row * 9), 2, 2);
    }
  } else {
    p.setPen(QPen(QColor(100, 65, 35, alpha), 2));
    // Six furrows, at y = 6, 12, ..., 36.
    for (int y = 6; y < 38; y += 6) p.drawLine(QPointF(3, y), QPointF(37, y));
  }
}

void drawCross(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(32, 32));
  p.drawLine(QPointF(32, 8), QPointF(8, 32));
}

void drawAnimal(QPainter& p, int kind, QPointF at) {
  // `kind` must lie in 0..7, because it indexes kAnimalSizes. The box starts at `at` and has that
  // animal's size.
  const QRectF box(at, QSizeF(kAnimalSizes[kind]));
  p.setPen(QPen(QColor(30, 30, 30), 1));
  switch (kind) {
    case 0:  // wolf: body, head, legs
      p.setBrush(QColor(120, 120, 125));
      p.drawEllipse(QRectF(box.left() + 4, box.top() + 6, 20, 10));
      p.drawEllipse(QRectF(box.left() + 20, box.top() + 2, 10, 8));
      // The four legs, at x offsets 7, 11, 15 and 19, run from under the body to the bottom of the
      // box.
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(box.left() + 7 + i * 4, box.top() + 15), QPointF(box.left() + 7 + i * 4, box.bottom()));
      break;
    case 1:  // crab
      p.setBrush(QColor(220, 80, 40));
      p.drawEllipse(box.adjusted(3, 3, -3, -2));
      p.drawLine(box.topLeft() + QPointF(0, 2), box.center());
      p.drawLine(box.topRight() + QPointF(0, 2), box.center());
      break;
    case 2:  // fish
      p.setBrush(QColor(60, 130, 220));
      p.drawEllipse(QRectF(box.left() + 8, box.top() + 2, 22, 12));
      p.drawPolygon(QPolygonF({QPointF(box.left(), box.top()), QPointF(box.left() + 10, box.center().y()), QPointF(box.left(), box.bottom())}));
      break;
    case 3: {  // sea snake
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(40, 150, 80), 4, Qt::SolidLine, Qt::RoundCap));
      QPainterPath s;
      s.moveTo(box.left() + 2, box.bottom() - 3);
      s.cubicTo(box.left() + 8, box.top(), box.right() - 8, box.bottom(), box.right() - 2, box.top() + 3);
      p.drawPath(s);
      break;
    }
    case 4: {  // sea star
      p.setBrush(QColor(240, 140, 40));
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 2.5 : 6.0);
        // A step of 0.6283 rad is 36°, so alternating radii of 6 and 2.5 make a five-pointed star
        // around the box centre.
        star << box.center() + QPointF(r * std::sin(i * 0.6283), -r * std::cos(i * 0.6283));
      }
      p.drawPolygon(star);
      break;
    }
    case 5:  // lily flower
      p.setBrush(QColor(240, 150, 200));
      for (int i = 0; i < 4; ++i) p.drawEllipse(box.center() + QPointF((i % 2 ? 3 : -3), (i / 2 ? 3 : -3)), 3.5, 3.5);
      p.setBrush(QColor(250, 230, 80));
      p.drawEllipse(box.center(), 2, 2);
      break;
    case 6:  // lily pad
      p.setBrush(QColor(60, 160, 60));
      // drawPie takes angles in sixteenths of a degree. Starting at 30° and spanning 300° leaves a
      // 60° notch in the pad.
      p.drawPie(box, 30 * 16, 300 * 16);
      break;
    // Kind 7 and any other value reach this case.
    default:  // duck
      p.setBrush(QColor(245, 245, 235));
      p.drawEllipse(QRectF(box.left(), box.top() + 6, 14, 9));
      p.setBrush(QColor(40, 120, 60));
      p.drawEllipse(QRectF(box.left() + 10, box.top(), 7, 7));
      p.setBrush(QColor(240, 170, 30));
      p.drawRect(QRectF(box.right() - 1, box.top() + 3, 2, 2));
      break;
  }
}

void drawTroop(QPainter& p, int kind, int direction) {
  // Indexed by kind (0..15) and then by direction (0..7).
  const TOffsetData8& o = DefaultObjectOffsets().Troops[std::size_t(kind)][std::size_t(direction)];
  // The feet point is (20, 34) inside the tile, moved by minus the offset, so the figure stands
  // near the tile's lower middle wherever the map places the picture.
  const QPointF feet(20 - o.OffsetX, 34 - o.OffsetY);
  const QColor colour = troopColour(kind);
  // Kinds 7, 8 and 13 ride a horse, and kinds 14 and 15 are drawn as a wheeled frame instead of a
  // figure.
  const bool mounted = kind == 7 || kind == 8 || kind == 13;
  const bool engine = kind >= 14;
  if (engine) {
    p.setPen(QPen(QColor(70, 45, 20), 2));
    p.setBrush(QColor(150, 110, 60));
    p.drawRect(QRectF(feet.x() - 12, feet.y() - 10, 24, 7));
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(QPointF(feet.x() - 8, feet.y() - 2), 3, 3);
    p.drawEllipse(QPointF(feet.x() + 8, feet.y() - 2), 3, 3);
    p.drawLine(QPointF(feet.x(), feet.y() - 10), QPointF(feet.x(), feet.y() - 24));
  } else {
    double lift = 0;
    if (mounted) {
      p.setPen(QPen(QColor(60, 40, 20), 1));
      p.setBrush(QColor(140, 95, 55));
      p.drawEllipse(QRectF(feet.x() - 11, feet.y() - 14, 22, 9));
      p.drawLine(QPointF(feet.x() - 7, feet.y() - 6), QPointF(feet.x() - 7, feet.y()));
      p.drawLine(QPointF(feet.x() + 7, feet.y() - 6), QPointF(feet.x() + 7, feet.y()));
      // The rider's feet go up 10 px onto the horse's back. The pike below and the label further
      // down both use this same lift.
      lift = 10;
    }
    figure(p, feet - QPointF(0, lift), colour, QColor(235, 200, 160), 28);
    if (kind == 5 || kind == 6) {  // lance and pike reach high
      p.setPen(QPen(QColor(90, 70, 40), 2));
      p.drawLine(feet + QPointF(6, -lift), feet + QPointF(6, -lift - 44));
    }
  }
  // The facing arrow starts 14 px above the feet for an engine and 16 px for a figure.
  directionArrow(p, feet - QPointF(0, engine ? 14 : 16), direction, 11, QColor(250, 250, 250));
  // The label sits 46 px above the feet, and 10 px higher still for mounted kinds, so it clears
  // the raised rider.
  outlinedText(p, QRectF(feet.x() - 12, feet.y() - 46 - (mounted ? 10 : 0), 24, 12), QString::fromLatin1(kTroopLabels[kind]), 9);
}

// AI defence marker: circle in the group's colour, its letter and facing.
void drawDefence(QPainter& p, int group, int direction, bool selection) {
  // Both tables are indexed by group 0..3, so callers must stay in that range.
  static const QColor colours[4] = {QColor(200, 60, 60), QColor(60, 160, 200), QColor(80, 170, 60), QColor(200, 150, 40)};
  static const char* const letters[4] = {"M", "A", "R", "H"};
  const QPointF centre(25, 25);  // the tile, shifted by the offset of -5
  // The selection version is a dashed yellow ring of radius 19 with a larger letter and no arrow.
  // It returns before the filled marker is drawn.
  if (selection) {
    p.setPen(QPen(kSelect, 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 19, 19);
    outlinedText(p, QRectF(15, 15, 20, 20), QString::fromLatin1(letters[group]), 12, kSelect);
    return;
  }
  p.setPen(QPen(colours[group].darker(170), 2));
  p.setBrush(colours[group]);
  p.drawEllipse(centre, 14, 14);
  directionArrow(p, centre, direction, 13, Qt::white);
  // The letter goes in the top-left corner so the facing arrow in the centre stays readable.
  outlinedText(p, QRectF(6, 6, 14, 12), QString::fromLatin1(letters[group]), 10);
}

void drawSign(QPainter& p, const QString& text) {
  p.setPen(QPen(QColor(80, 55, 30), 2));
  p.drawLine(QPointF(20, 38), QPointF(20, 18));
  p.setBrush(QColor(235, 220, 170));
  p.drawRect(QRectF(6, 4, 28, 16));
  // Dark text is outlined in the board's own colour, so the outline blends into the board.
  outlinedText(p, QRectF(6, 4, 28, 16), text, 11, QColor(30, 30, 30), QColor(235, 220, 170));
}

void drawTeamFlag(QPainter& p, int team) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawLine(QPointF(3, 2), QPointF(3, 20));
  p.setBrush(teamColour(team));
  p.drawRect(QRectF(3, 2, 13, 10));
  // Teams are shown 1-based: team 0 reads "1".
  outlinedText(p, QRectF(3, 1, 13, 11), QString::number(team + 1), 9);
}

void drawTeamDoorPlate(QPainter& p, int team) {
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(teamColour(team));
  p.drawPolygon(QPolygonF({QPointF(13, 24), QPointF(27, 24), QPointF(27, 33), QPointF(20, 38), QPointF(13, 33)}));
  outlinedText(p, QRectF(13, 23, 14, 12), QString::number(team + 1), 9);
}

// A selection draws only the yellow ring and yellow text, with no fill. Otherwise the marker is
// filled with `colour` and outlined in its darker shade.
void drawMarker(QPainter& p, const QRectF& tile, const QColor& colour, const QString& text, bool selection) {
  p.setPen(QPen(selection ? kSelect : colour.darker(170), selection ? 3 : 2));
  p.setBrush(selection ? QBrush(Qt::NoBrush) : QBrush(colour));
  p.drawEllipse(tile.adjusted(4, 4, -4, -4));
  outlinedText(p, tile.adjusted(4, 4, -4, -4), text, 11, selection ? kSelect : Qt::white);
}

QImage mapObject(int index) {
  QImage image = blank(kWidth, kHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tile(0, 0, kTile, kTile);
  // Pictures drawn around this box have their tile shifted 5 px right and down.
  const QRectF shiftedTile(5, 5, kTile, kTile);  // pictures placed with an offset of -5

  // Every building kind whose Picture equals the index is drawn on the same canvas. Kinds that
  // share a picture overlap, and an index that no kind uses stays blank.
  if (index <= 27) {
    for (int b = 0; b < THoVBuildingTypesCount; ++b) {
      if (DefaultObjectOffsets().Buildings[std::size_t(b)].Picture == index) drawBuilding(p, b);
    }
  } else if (index <= 38) {
    // all four, straight, left-right, corners, then the T joins
    static const bool joins[11][4] = {
        {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 0},
        {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1},
    };
    // Row index - 28 gives left, right, up, down. So 28 joins all four sides and 29 joins up and
    // down only.
    const bool* j = joins[index - 28];
    drawRoad(p, j[0], j[1], j[2], j[3]);
  } else if (index == 39 || index == 40) {
    // Picture 39 is a plain field and 40 is the vine field.
    drawField(p, index == 40);
  } else if (index == 41) {  // the map cursor: corner brackets
    p.setPen(QPen(Qt::white, 3));
    for (const QPointF c : {QPointF(1.5, 1.5), QPointF(38.5, 1.5), QPointF(1.5, 38.5), QPointF(38.5, 38.5)}) {
      // The signs make each corner's two strokes point inward, along the tile's edges.
      const double sx = c.x() < 20 ? 1 : -1, sy = c.y() < 20 ? 1 : -1;
      p.drawLine(c, c + QPointF(10 * sx, 0));
      p.drawLine(c, c + QPointF(0, 10 * sy));
    }
  } else if ((index >= 42 && index <= 58) || index == 62 || index == 66) {
    // Pictures 42..58, 62 and 66 are footprint outlines looked up by SelPicture. An index that no
    // building uses leaves the picture blank.
    drawBuildingOutline(p, index);
  } else if (index == 59) {
    // Picture 59 is a translucent crossroad (alpha 150) with a yellow cross over it.
    drawRoad(p, true, true, true, true, 150);
    drawCross(p, kSelect);
  } else if (index == 60 || index == 61) {
    drawField(p, index == 61, 150);
    drawCross(p, kSelect);
  } else if (index == 63) {  // fire over a damaged building
    for (int i = 0; i < 5; ++i) {
      // Five flames stand at x = 20, 36, ..., 84. Their bases alternate between y = 110 and y =
      // 92, and the green part of their colour rises from 90 to 170.
      const QPointF base(20 + i * 16, 110 - (i % 2) * 18);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 90 + i * 20, 20, 220));
      QPainterPath flame;
      flame.moveTo(base);
      flame.cubicTo(base + QPointF(-14, -10), base + QPointF(-4, -30), base + QPointF(2, -44));
      flame.cubicTo(base + QPointF(8, -28), base + QPointF(14, -10), base);
      p.drawPath(flame);
    }
    p.setBrush(QColor(70, 70, 70, 120));
    p.drawEllipse(QRectF(30, 10, 50, 30));
  } else if (index == 64) {
    // invisible: nothing at all
  } else if (index == 65) {
    p.setPen(QPen(QColor(200, 20, 20), 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(tile.adjusted(3, 3, -3, -3));
    drawCross(p, QColor(210, 20, 20));
  } else if (index >= 67 && index <= 74) {
    drawTeamFlag(p, index - 67);
  } else if ((index >= 75 && index <= 81) || index == 141) {
    drawTeamDoorPlate(p, index == 141 ? 7 : index - 75);
  } else if ((index >= 82 && index <= 88) || index == 142 || index == 97) {
    // One-pixel minimap dots: the first pixel carries the colour.
    const QColor c = index == 97 ? QColor(Qt::black) : teamColour(index == 142 ? 7 : index - 82);
    // Only pixel (0, 0) is set, so keptAsDrawn keeps a 1 x 1 picture.
    p.fillRect(QRect(0, 0, 1, 1), c);
  } else if (index >= 89 && index <= 96) {
    // Pictures 89..96 show animal kinds 0..7 at the canvas corner.
    drawAnimal(p, index - 89, QPointF(0, 0));
  } else if (index >= 98 && index <= 105) {
    for (int kind = 0; kind < THoVAnimalTypesCount; ++kind) {
      const TOffsetData8& a = DefaultObjectOffsets().Animals[std::size_t(kind)];
      if (a.SelPicture != index) continue;
      // `at` is the offset minus the selection offset. The frame grows by twice that, so the
      // animal sits centred with equal margins. For example, a wolf (32 x 22) with a 3 px
      // difference gets a 38 x 28 frame with the wolf drawn at (3, 3).
      const QPointF at(a.OffsetX - a.SelOffsetX, a.OffsetY - a.SelOffsetY);
      const QSize size = kAnimalSizes[kind];
      p.setPen(QPen(kSelect, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(size.width() + 2 * at.x(), size.height() + 2 * at.y())), 4, 4);
      drawAnimal(p, kind, at);
    }
  } else if (index >= 106 && index <= 119) {
    // u runs 0..13 and indexes both the unit offsets and kUnitLabels.
    const int u = index - 106;
    const TOffsetData8& o = DefaultObjectOffsets().Units[std::size_t(u)];
    const QPointF feet(20 - o.OffsetX, 34 - o.OffsetY);
    figure(p, feet, unitColour(u), QColor(235, 200, 160), 30);
    outlinedText(p, QRectF(feet.x() - 12, feet.y() - 44, 24, 12), QString::fromLatin1(kUnitLabels[u]), 9);
  } else if (index == 120) {  // unit selection, offset 3, 3
    p.setPen(QPen(kSelect, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, 32, 32), 5, 5);
  } else if (index >= 134 && index <= 137) {
    static const char* const signs[4] = {"?", "5", "10", "15"};
    drawSign(p, QString::fromLatin1(signs[index - 134]));
  } else if (index == 138) {
    p.setPen(QPen(kSelect, 3));
    p.setBrush(QColor(255, 230, 40, 60));
    p.drawRect(tile.adjusted(2, 2, -2, -2));
    drawSign(p, QStringLiteral("R"));
  } else if (index == 139 || index == 140) {  // centre screen
    const bool sel = index == 140;
    p.setPen(QPen(sel ? kSelect : QColor(30, 80, 200), sel ? 3 : 2));
    p.setBrush(sel ? QBrush(Qt::NoBrush) : QBrush(QColor(255, 255, 255, 150)));
    p.drawEllipse(shiftedTile.center(), 15, 15);
    p.drawLine(shiftedTile.center() - QPointF(19, 0), shiftedTile.center() + QPointF(19, 0));
    p.drawLine(shiftedTile.center() - QPointF(0, 19), shiftedTile.center() + QPointF(0, 19));
  } else if (index == 143 || index == 144) {  // AI start position
    drawMarker(p, shiftedTile, QColor(90, 90, 100), QStringLiteral("AI"), index == 144);
  } else if (index == 145 || (index >= 154 && index <= 156)) {
    // Picture 145 is group 0, 154 is group 2, 155 is group 1 and 156 is group 3. This pairs each
    // letter with its selection picture.
    const int group = index == 145 ? 0 : index == 154 ? 2 : index == 155 ? 1 : 3;
    drawDefence(p, group, 0, true);
  } else if (index >= 146 && index <= 153) {
    // Each range of eight pictures holds one group's facings 0..7. The group order here is 0, 1,
    // 3, 2.
    drawDefence(p, 0, index - 146, false);
  } else if (index >= 157 && index <= 164) {
    drawDefence(p, 1, index - 157, false);
  } else if (index >= 165 && index <= 172) {
    drawDefence(p, 3, index - 165, false);
  } else if (index >= 173 && index <= 180) {
    drawDefence(p, 2, index - 173, false);
  } else if (index >= 181 && index <= 308) {
    // 128 pictures cover 16 kinds × 8 directions. For example, index 200 is 19 past 181, which
    // gives kind 2 and direction 3.
    drawTroop(p, (index - 181) / 8, (index - 181) % 8);
  } else if (index == 309) {  // crossed swords, offset 4, 7
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 2), QPointF(28, 24));
    p.drawLine(QPointF(28, 2), QPointF(2, 24));
    p.setPen(QPen(QColor(90, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 20), QPointF(10, 24));
    p.drawLine(QPointF(24, 20), QPointF(20, 24));
  } else {
    // Numbers the map never shows: a plain numbered badge.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(200, 200, 200, 200));
    p.drawRoundedRect(QRectF(2, 2, 36, 20), 4, 4);
    outlinedText(p, QRectF(2, 2, 36, 20), QString::number(index), 10, QColor(30, 30, 30), QColor(220, 220, 220));
  }
  // The whole 200 x 300 canvas is returned here; makeMapObject trims it.
  return image;
}

}  // namespace

int buildingPicture(int buildingType) {
  const TOffsetData8* b = DefaultObjectOffsets().Building(buildingType);
  // -1 when the offset table has no entry for this building type.
  return b ? b->Picture : -1;
}

// Trims the canvas to its drawn extent, measured from the top-left corner, so map placement stays
// the same while memory and drawing cost shrink.
QPixmap makeMapObject(int index) { return keptAsDrawn(mapObject(index)); }

}  // namespace picturegen
