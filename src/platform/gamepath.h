#pragma once
// The game and its scripts write paths with "\" ("data\mission\sMaps\x.map").
// The program keeps them that way everywhere and turns them into file-system
// paths only here, at the moment a file is opened or tested.

#include <QString>

namespace gamepath {

// Where the game keeps its maps, relative to the game folder.
inline const QString MapsFolder = QStringLiteral("data\\mission\\sMaps\\");

// The file-system path of `gamePath` (relative, "\"-separated) inside
// `folder`. Separators become "/"; where a component does not exist as
// written, a folder entry matching it case-insensitively is taken instead
// (a game installed from a case-insensitive file system keeps its own
// spelling). Components that match nothing stay as written.
QString toFilePath(const QString& folder, const QString& gamePath);

// The same for a whole path in game style (for example the game folder
// joined to a relative path with "\"); every component is matched.
QString toFilePath(const QString& path);

// `folder` and `gamePath` joined the way the game writes paths, with "\",
// a doubled separator reduced to one; for showing and for toFilePath.
QString join(const QString& folder, const QString& gamePath);

// True when `filePath` names something strictly inside `folder`. Whole
// components are compared, so "/g/hov2/m.map" is not inside "/g/hov".
bool isInside(const QString& folder, const QString& filePath);

// The path of `filePath` relative to `folder`, written with "\"; empty when
// the file is not inside the folder.
QString relativeGamePath(const QString& folder, const QString& filePath);

}  // namespace gamepath
