#pragma once
// Pictures of the main window's own controls (not in any picture list):
// the document buttons of the top row and the palette selection frame.

#include <QPixmap>

namespace windowpictures {

enum class DocumentButton { New, Open, Save, SaveAs };

// 16 by 16 glyph for a document button of the top row.
QPixmap documentButton(DocumentButton which);
// The 32 by 32 frame that marks the chosen placement palette picture.
QPixmap paletteFrame();

}  // namespace windowpictures
