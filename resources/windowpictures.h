#pragma once
// Pictures of the main window's own controls (not in any picture list):
// the document buttons of the top row and the palette selection frame.

#include <QFont>
#include <QPixmap>
#include <QString>

namespace windowpictures {

enum class DocumentButton { New, Open, Save, SaveAs };

// 16 by 16 glyph for a document button of the top row.
QPixmap documentButton(DocumentButton which);
// The 32 by 32 frame that marks the chosen placement palette picture.
QPixmap paletteFrame();
// A placement palette picture: map object picture `mapObjectIndex` cut to
// what it shows and fitted, centred, into `size` by `size`.
QPixmap palettePicture(int mapObjectIndex, int size = 30);
// The map object picture of a building kind (THoVBuildingTypes).
int buildingMapObject(int buildingType);

// The 450 by 360 splash picture shown while the program starts; its bottom
// strip stays light for the version line written over it.
QPixmap splashPicture();
// The face of the version line, bold Arial 19 pixels high. The splash
// picture writes its own titles in it too, enlarged, so that start-up
// prepares one face instead of one per size and style.
QFont splashFont();
// The small flag beside a language's radio button ("en", "de", "nl", "bs",
// "pl", "ru"); a blank grey flag for any other code.
QPixmap languageFlag(const QString& code);

}  // namespace windowpictures
