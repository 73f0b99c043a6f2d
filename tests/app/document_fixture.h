#pragma once
// The main window started headless with a game folder of its own (holding a
// generated map) and a folder of mission files, for the document tests.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>

#include "app/startup_fixture.h"
#include "support/mapfiles.h"

namespace document {

// A small single-player mission of two teams on the generated map: a
// building, roads, a unit and troops each.
inline QByteArray MissionScript(const QByteArray& map = "data\\mission\\sMaps\\vale.map") {
  return "!SET_MAP \"" + map +
         "\"\r\n"
         "!SET_MAX_PLAYER 2\r\n"
         "!SET_CURR_PLAYER 0\r\n"
         "!SET_HUMAN_PLAYER 0\r\n"
         "!CENTER_SCREEN 10 10\r\n"
         "!SET_HOUSE 11 10 10 // town hall\r\n"
         "!SET_STREET 11 12\r\n"
         "!SET_STREET 12 12\r\n"
         "!SET_UNIT 0 14 14\r\n"
         "!SET_GROUP 14 16 16 4 3 9\r\n"
         "!SET_CURR_PLAYER 1\r\n"
         "!SET_AI_PLAYER\r\n"
         "!SET_HOUSE 26 40 40\r\n"
         "!SET_STREET 40 42\r\n"
         "!SET_GROUP 17 44 44 0 2 6\r\n";
}

inline QByteArray Encode(QByteArray bytes) {
  for (char& c : bytes) c = char(c ^ char(0xA7));
  return bytes;
}

// Every caption of the tree, depth first, for comparing whole trees.
inline QStringList TreeCaptions(QTreeWidget* tree) {
  QStringList out;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) out << (*it)->text(0);
  return out;
}

// The script's lines without the footer's date and time, which change from
// one save to the next.
inline QStringList ScriptLinesWithoutDate(const QByteArray& script) {
  QStringList lines = QString::fromLatin1(script).split(QStringLiteral("\r\n"));
  for (QString& line : lines) {
    if (line.startsWith(QLatin1String("// Saved by "))) line = QStringLiteral("// Saved by <date>");
  }
  return lines;
}

class Fixture : public startup::Fixture {
 public:
  Fixture() {
    gameFolder = programFolder + QStringLiteral("Game");
    missions = programFolder + QStringLiteral("missions/");
    QDir().mkpath(gameFolder + QStringLiteral("/data/mission/sMaps"));
    QDir().mkpath(missions);
    testmaps::writeMapFile(mapPath(), 96, 96);
    writeSettings(startup::SettingsBytes(gameFolder.toLatin1(), "en", " "));
    start(false, true);
    script.clear();
  }

  QString mapPath() const { return gameFolder + QStringLiteral("/data/mission/sMaps/vale.map"); }
  // A mission file in the missions folder, encoded or plain.
  QString writeMission(const QString& name, const QByteArray& text, bool encoded = true) const {
    const QString path = missions + name;
    writeFile(path, encoded ? Encode(text) : text);
    return path;
  }

  QString gameFolder;
  QString missions;
};

// Opens the mission as vale.dat from the dialog and leaves the document
// saved; its path.
inline QString OpenMission(Fixture& f, const QByteArray& script = MissionScript()) {
  const QString path = f.writeMission(QStringLiteral("vale.dat"), script);
  f.script.choosePath(path);
  f.window->TheOpenFile(false);
  return path;
}

// Queues the new-mission window's retry road: a map that does not exist is
// typed and OK pressed, and the question whether to go on with it answered
// No, so that the window comes again.
inline void QueueMissingMapDeclined(Fixture& f) {
  f.script.answer(prompts::No);
  f.script.onModal([](QDialog& d) {
    auto& n = static_cast<TfrmNewFile&>(d);
    n.edtMapFile->setText(QStringLiteral("none.map"));
    n.btnOkClick();
    return n.result();
  });
}

// What a map dialog (the new-mission window, the map-file dialog) made of
// a map path typed into it: the message it showed and whether it stayed.
struct MapNameAnswer {
  QString shown;
  bool stayed = false;
};

// Answers the next modal dialog, a Dialog: types Path into its map box and
// presses OK; one that stays open is then cancelled.
template <class Dialog>
void AnswerMapName(Fixture& f, const QString& Path, MapNameAnswer& Answer) {
  f.script.onModal([&Answer, Path](QDialog& d) {
    auto& dialog = dynamic_cast<Dialog&>(d);
    dialog.setResult(0);
    dialog.edtMapFile->setText(Path);
    dialog.btnOk->click();
    Answer.shown = dialog.lblErrorMessage->text();
    Answer.stayed = dialog.result() == 0;
    if (Answer.stayed) dialog.btnCancel->click();
    return dialog.result();
  });
}

// The dialog refused Name, saying why, and stayed, or took it; no other
// message came (the map file is there).
inline void ExpectMapNameAnswer(const Fixture& f, const testmaps::MapName& Name, const MapNameAnswer& Answer) {
  EXPECT_EQ(Answer.shown, Name.refusal());
  EXPECT_EQ(Answer.stayed, !Name.reason.isEmpty());
  EXPECT_TRUE(f.script.messages().isEmpty()) << f.script.messages().join(QLatin1Char('|')).toStdString();
}

}  // namespace document
