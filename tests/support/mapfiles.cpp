/*
 * Builds map files byte by byte and lists map file names with the refusal each would get from a
 * mission script. mapBytes asks a Pattern for every tile, y in the outer loop and x in the inner,
 * and writeMapFile puts those bytes on disk.
 */
#include "support/mapfiles.h"

#include <QFile>

#include "mission/ustrings.h"

namespace testmaps {

namespace {
constexpr char kJunk = char(0xC7);
}

TileBytes stripes(int x, int y) {
  TileBytes t;
  // For example, tile (7, 5) gets terrain 22, rotation 0 and object 1, and tile (1, 1) gets
  // terrain 4, rotation 2 and no object.
  t.terrain = (x + 3 * y) % 256;
  t.rotation = (x + y) % 4;
  if (y % 5 == 0 && x % 7 == 0) t.object = 1;
  return t;
}

QByteArray mapBytes(int width, int height, const Pattern& pattern) {
  // Header and records start as junk and only the bytes the editor reads are overwritten, so a 2
  // by 3 map is 8 + 6 × 23 = 146 bytes.
  QByteArray bytes(8, kJunk);
  bytes[0] = char(width);
  bytes[4] = char(height);
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      const TileBytes t = pattern(x, y);
      QByteArray record(23, kJunk);
      record[0] = char(t.terrain);
      record[3] = char(t.rotation);
      record[5] = char(t.object);
      bytes += record;
    }
  }
  return bytes;
}

bool writeMapFile(const QString& path, int width, int height, const Pattern& pattern) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = mapBytes(width, height, pattern);
  // A short write or a failed flush also gives false.
  return file.write(bytes) == bytes.size() && file.flush();
}

QString MapName::refusal() const {
  if (reason.isEmpty()) return {};
  return QStringLiteral("The map file's name can not be written into a mission script: \"") + path +
         QStringLiteral("\" holds ") + reason + QLatin1Char('.');
}

std::vector<MapName> scriptMapNames() {
  const QString folder = QStringLiteral("data\\mission\\sMaps\\");
  // The last name has an empty reason, so its refusal() is empty.
  return {
      {"a blank", folder + QStringLiteral("my map.map"), rsmapnameblank},
      {"a tab", folder + QStringLiteral("my\tmap.map"), rsmapnamecontrol},
      {"a Cyrillic letter", folder + QStringLiteral("\u043a\u0430\u0440\u0442\u0430.map"),
       QStringLiteral("the character \"\u043a\", which the code page ISO-8859-1 has no byte for")},
      {"a name the script holds", folder + QStringLiteral("caf\u00e9.map"), QString()},
  };
}

}  // namespace testmaps
