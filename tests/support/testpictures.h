#pragma once
// Picture lists for tests: every picture a solid colour of its own, so a
// test can tell from a pixel which list and which picture was drawn.

#include <QRgb>

#include "picturelists.h"

namespace testpictures {

// The colour of terrain picture `index` in the list of `rotation`.
QRgb tileColour(int rotation, int index);
// The colour of minimap picture `index`.
QRgb miniMapColour(int index);
// Tree picture `index` is (index + 1) by 3 pixels of colour treeColour(index).
QRgb treeColour(int index);

// Full terrain and minimap lists; treeCount tree pictures (81 in the program).
PictureLists make(int treeCount = 81);

}  // namespace testpictures
