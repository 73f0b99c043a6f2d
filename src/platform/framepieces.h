#pragma once
// Page-control frames painted in small pieces. Qt's raster engine hands
// every run of more than 95 spans (a line more than 95 pixels long gives a
// span a pixel) to its thread pool and waits for the pool to paint it, so
// the frame of a page control reaching across the window waits on another
// thread for each of its lines. Painted through clips that each hold fewer
// pixels of any line, the same frame is painted by the painting thread
// alone, pixel for pixel the same: each pixel lies in one clip only, and
// the style paints the frame without clips of its own.

class QStyle;
class QTabWidget;

// The style that paints page-control frames in pieces and everything else
// as the application's style does; one for the whole program.
QStyle* PiecewiseFrameStyle();

// Gives a page control its frame painted in pieces.
void PaintFrameInPieces(QTabWidget* tabs);
