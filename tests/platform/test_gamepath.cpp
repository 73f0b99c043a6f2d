/*
 * Checks gamepath in both directions between backslash game paths and real files under a game
 * folder. toFilePath turns a game path into a slash path and matches each component against what
 * is on disk without regard to case. isInside and relativeGamePath decide whether a file lies
 * under a folder and give its backslash path relative to that folder. GameFolder builds a
 * temporary tree whose spelling differs in case from the paths asked for, and the last test feeds
 * one direction into the other.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gamepath.h"

namespace {

// A game folder with the spelling of a game installed from a
// case-insensitive file system.
class GameFolder {
 public:
  GameFolder() {
    // mkpath creates every missing folder on the way, so the files touched below have their
    // parents.
    QDir(root()).mkpath("data/mission/sMaps");
    touch("data/mission/sMaps/Island.map");
    touch("data/mission/m1.dat");
  }
  QString root() const { return dir_.path(); }
  void touch(const QString& relative) const {
    QFile f(root() + "/" + relative);
    if (f.open(QIODevice::WriteOnly)) f.write("x");
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace

TEST(GamePath, TurnsBackslashesIntoSlashesAndMatchesComponentsWhateverTheirCase) {
  GameFolder game;
  const QString r = game.root();
  const struct {
    const char* gamePath;
    QString expected;
  } cases[] = {
      {"data\\mission\\sMaps\\Island.map", r + "/data/mission/sMaps/Island.map"},
      {"DATA\\MISSION\\SMAPS\\ISLAND.MAP", r + "/data/mission/sMaps/Island.map"},
      {"data\\Mission\\smaps\\island.map", r + "/data/mission/sMaps/Island.map"},
      {"\\data\\mission\\m1.dat", r + "/data/mission/m1.dat"},
      {"data\\\\mission\\M1.DAT", r + "/data/mission/m1.dat"},
      // A missing file keeps its own spelling; the folders before it still match.
      {"Data\\Mission\\sMaps\\New.map", r + "/data/mission/sMaps/New.map"},
      {"nothing\\here.map", r + "/nothing/here.map"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gamepath::toFilePath(r, c.gamePath), c.expected) << c.gamePath;
    // The one-argument form takes the root and game path joined by a backslash, and it must give
    // the same result.
    EXPECT_EQ(gamepath::toFilePath(r + "\\" + c.gamePath), c.expected) << c.gamePath;
  }
  EXPECT_TRUE(QFile::exists(gamepath::toFilePath(r, "DATA\\MISSION\\SMAPS\\ISLAND.MAP")));
}

TEST(GamePath, InsideComparesWholeComponents) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("g/hov/data");
  QDir(dir.path()).mkpath("g/hov2");
  const QString g = dir.path() + "/g";
  // The folder and a sibling share the prefix hov, so hov2 checks that matching stops at a
  // component boundary; paths with .. are judged after they are resolved, and an empty folder or
  // file is never inside.
  const struct {
    QString folder;
    QString file;
    bool inside;
    const char* relative;
  } cases[] = {
      {g + "/hov", g + "/hov/m.map", true, "m.map"},
      {g + "/hov", g + "/hov/data/mission/x.map", true, "data\\mission\\x.map"},
      {g + "/hov/", g + "/hov/data/x.map", true, "data\\x.map"},
      {g + "/hov", g + "/hov2/m.map", false, ""},
      {g + "/hov", g + "/hov", false, ""},
      {g + "/hov", g + "/m.map", false, ""},
      {g + "/hov", g + "/hov/../hov2/m.map", false, ""},
      {g + "/hov", g + "/hov/data/../m.map", true, "m.map"},
      {g + "\\hov", g + "\\hov\\data\\x.map", true, "data\\x.map"},
      {"", g + "/hov/m.map", false, ""},
      {g + "/hov", "", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.folder + " | " + c.file).toStdString());
    EXPECT_EQ(gamepath::isInside(c.folder, c.file), c.inside);
    EXPECT_EQ(gamepath::relativeGamePath(c.folder, c.file).toStdString(), c.relative);
  }
}

TEST(GamePath, RelativePathLeadsBackToTheSameFile) {
  GameFolder game;
  const QString file = game.root() + "/data/mission/sMaps/Island.map";
  const QString relative = gamepath::relativeGamePath(game.root(), file);
  EXPECT_EQ(relative, "data\\mission\\sMaps\\Island.map");
  EXPECT_EQ(gamepath::toFilePath(game.root(), relative), file);
}
