#pragma once
// A game folder with one map, beside a folder whose name begins with the
// game folder's name: what the dialogs that browse for a map must tell apart.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct GameFolders {
  GameFolders() {
    QDir root(dir.path());
    root.mkpath(QStringLiteral("hov/data/mission/sMaps"));
    root.mkpath(QStringLiteral("hov2"));
    game = root.filePath(QStringLiteral("hov"));
    touch(game + QStringLiteral("/data/mission/sMaps/vale.map"));
    touch(root.filePath(QStringLiteral("hov2/m.map")));
  }
  static void touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
  }
  QTemporaryDir dir;
  QString game;
};
