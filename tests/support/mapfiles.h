#pragma once
// Map files made byte by byte for tests and screenshots: an 8-byte header
// (width at byte 0, height at byte 4) and one 23-byte record per tile, x
// fastest (terrain at byte 0, rotation at byte 3, map object at byte 5).
// Every byte the editor skips holds junk, so that reading one by mistake
// shows.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace testmaps {

struct TileBytes {
  int terrain = 0;
  int rotation = 0;
  int object = 255;  // none
};

// The bytes of tile (x, y), both counted from 1.
using Pattern = std::function<TileBytes(int x, int y)>;

// Diagonal stripes of terrain (x + 3y) mod 256 in the four rotations, with a
// tree (map object 1) on every seventh tile of every fifth row.
TileBytes stripes(int x, int y);

// The whole file. width and height are the header bytes (0..255); records
// are made for every tile of that size.
QByteArray mapBytes(int width, int height, const Pattern& pattern = stripes);

// Writes mapBytes to path; false when the file cannot be written.
bool writeMapFile(const QString& path, int width, int height, const Pattern& pattern = stripes);

// Names of map files in the game's maps folder, as the dialogs take them,
// that a mission script under Latin-1 holds or not: why not is the text
// that ends the refusal ("" when taken).
struct MapName {
  const char* name;
  QString path;  // relative to the game folder
  QString reason;
  // The whole refusal the dialogs show; "" when taken.
  QString refusal() const;
};
std::vector<MapName> scriptMapNames();

}  // namespace testmaps
