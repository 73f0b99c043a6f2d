#pragma once
// Helpers shared by the files of the picture generator. Everything here
// draws with QPainter from fixed numbers only, so every run of the program
// makes the same pictures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>

namespace picturegen {

// A fully transparent picture to draw on.
QImage blank(int width, int height);

// The part of a drawn picture from its top-left corner to the last drawn
// pixel's column and row. The map places its pictures by that corner, so
// this part shows the same; the transparent rest of a full-size canvas
// would only take memory, and time at every scroll step.
QPixmap keptAsDrawn(const QImage& image);

// Colours of teams 1..8 (index 0..7) as the markers and dots show them.
QColor teamColour(int team);

// Text centred in `box`, light on a dark outline so it reads on any ground.
void outlinedText(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
                  const QColor& fill = Qt::white, const QColor& outline = QColor(20, 20, 20));

// A unit vector for a direction 0..7, clockwise from up.
QPointF directionVector(int direction);
// An arrow of `length` from `from` in `direction`.
void directionArrow(QPainter& p, const QPointF& from, int direction, double length, const QColor& colour);

// A small standing figure with its feet at `feet`.
void figure(QPainter& p, const QPointF& feet, const QColor& body, const QColor& head, double height);

// The map object picture of a building kind, -1 for an unknown kind.
int buildingPicture(int buildingType);

// One picture of a list drawn by its own file.
QPixmap makeMapObject(int index);  // 0..309, at most 200 x 300
QPixmap makeTreeIcon(int index);   // 0..153, 32 x 32

}  // namespace picturegen
