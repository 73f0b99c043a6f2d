/*
 * Checks the new-file window and the text of the mission it starts. The tests cover the window's
 * defaults, the cap on the team count that each mission type sets, the Browse button's path
 * handling, and the OK button's check for the map file. ScriptedPrompts answers the file and
 * question prompts, and GameFolders gives a game folder to resolve paths against. The template
 * test compares NewMissionTemplate's output line by line.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/unewfile.h"
#include "mission/ustrings.h"
#include "platform/scriptedprompts.h"
#include "support/gamefolders.h"

TEST(NewFileWindow, StartsWithTheSaveMapANormalMissionAndTwoTeams) {
  TfrmNewFile d;
  EXPECT_EQ(d.objectName(), QStringLiteral("frmNewFile"));
  EXPECT_EQ(d.size(), QSize(385, 247));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Create New File"));
  EXPECT_EQ(d.edtMapFile->text(), QStringLiteral("data\\mission\\sMaps\\save01.map"));
  EXPECT_EQ(d.edtMapFile->width(), 296);
  EXPECT_EQ(d.lblErrorMessage->size(), QSize(189, 148));
  const QStringList types = {QStringLiteral("Normal"), QStringLiteral("All Fighting"), QStringLiteral("Multiplayer"),
                             QStringLiteral("Multiplayer All Fighting")};
  ASSERT_EQ(d.cbMissionType->count(), 4);
  // Combo index i is the mission type with the same number, which the next test relies on.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.cbMissionType->itemText(i), types[i]);
  EXPECT_EQ(d.cbMissionType->currentIndex(), 0);
  EXPECT_EQ(d.seTeams->minimum(), 2);
  EXPECT_EQ(d.seTeams->maximum(), 8);
  EXPECT_EQ(d.seTeams->value(), 2);
  const struct {
    const char* name;
    QString text;
  } captions[] = {{"lblMapFile", QStringLiteral("Map File")}, {"lblMissionType", QStringLiteral("Mission Type")},
                  {"lblTeams", QStringLiteral("Number of teams")}};
  for (const auto& c : captions) EXPECT_EQ(d.findChild<QLabel*>(QString::fromLatin1(c.name))->text(), c.text);
  EXPECT_EQ(d.btnBrowse->text(), QStringLiteral("Browse"));
  EXPECT_EQ(d.btnOk->text(), QStringLiteral("OK"));
  EXPECT_EQ(d.btnCancel->text(), QStringLiteral("Cancel"));
  EXPECT_TRUE(d.btnOk->isDefault());
}

// Starting at 8 teams, Multiplayer caps the maximum at 6 and brings the value down to 6. All
// Fighting lifts the maximum back to 8, but the value stays 6, and the later steps keep 6 too.
TEST(NewFileWindow, MultiplayerTypesAllowSixTeamsAndBringALargerNumberDown) {
  TfrmNewFile d;
  d.seTeams->setValue(8);
  const struct {
    int type;
    int maximum;
    int value;
  } steps[] = {{hovmMultiplayer, 6, 6}, {hovmAllFighting, 8, 6}, {hovmMultiplayerAllFighting, 6, 6}, {hovmNormal, 8, 6}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.type);
    d.cbMissionType->setCurrentIndex(s.type);
    EXPECT_EQ(d.seTeams->maximum(), s.maximum);
    EXPECT_EQ(d.seTeams->value(), s.value);
    // MissionType() returns the chosen combo index.
    EXPECT_EQ(d.MissionType(), s.type);
  }
}

TEST(NewFileWindow, BrowseKeepsThePathRelativeToTheGameFolderAndRefusesFilesOutsideIt) {
  GameFolders folders;
  const struct {
    const char* name;
    QString chosen;  // "" cancels the dialog
    QString text;
    QString error;
  } cases[] = {
      {"inside", folders.game + QStringLiteral("/data/mission/sMaps/vale.map"),
       QStringLiteral("data\\mission\\sMaps\\vale.map"), QString()},
      {"a folder whose name only starts alike", folders.game + QStringLiteral("2/m.map"), QStringLiteral("old.map"),
       rsinvalidfile},
      {"cancelled", QString(), QStringLiteral("old.map"), QStringLiteral("left alone")},
  };
  // A file under the game folder comes back relative to it, with backslashes. Row two's folder,
  // the game folder with "2" after it, shares the start of its name but lies outside, so the file
  // is refused: the text stays old.map and the error label shows rsinvalidfile. A cancelled dialog
  // changes neither widget.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts::ScriptedPrompts script;
    TfrmNewFile d;
    d.HoVDir = folders.game;
    d.edtMapFile->setText(QStringLiteral("old.map"));
    d.lblErrorMessage->setText(QStringLiteral("left alone"));
    // The empty path of the cancelled row answers the file dialog as cancelled.
    script.choosePath(c.chosen);
    d.btnBrowse->click();
    ASSERT_EQ(script.records().size(), 1);
    const prompts::FileRequest& request = script.records()[0].file;
    EXPECT_EQ(request.title, QStringLiteral("Select Hollowvale Directory"));
    // cleanPath evens out separators, so the starting folder compares equal whatever form the
    // dialog got it in.
    EXPECT_EQ(QDir::cleanPath(request.directory), folders.game + QStringLiteral("/data/mission/sMaps"));
    EXPECT_EQ(request.filter, QStringLiteral("Hollowvale Map Files (*.map);;All Files (*)"));
    EXPECT_EQ(d.edtMapFile->text(), c.text);
    EXPECT_EQ(d.lblErrorMessage->text(), c.error);
  }
}

TEST(NewFileWindow, OkTakesAnExistingMapAndAsksAboutAMissingOne) {
  GameFolders folders;
  const struct {
    const char* name;
    QString map;
    int answer;  // to the question, when it comes
    bool asked;
    int result;
  } cases[] = {
      {"existing", QStringLiteral("data\\mission\\sMaps\\vale.map"), prompts::NoButton, false, TfrmNewFile::OKResult},
      {"missing, taken anyway", QStringLiteral("data\\none.map"), prompts::Yes, true, TfrmNewFile::OKResult},
      {"missing, declined", QStringLiteral("data\\none.map"), prompts::No, true, TfrmNewFile::RetryResult},
  };
  // An existing map is taken without a question. A missing one asks, naming the game folder and
  // the typed path joined by a backslash. Yes gives OKResult and stores the path in MapFile; No
  // gives RetryResult and leaves MapFile at "before".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts::ScriptedPrompts script;
    TfrmNewFile d;
    d.HoVDir = folders.game;
    d.MapFile = QStringLiteral("before");
    d.edtMapFile->setText(c.map);
    // An answer is queued only where the question is expected.
    if (c.asked) script.answer(c.answer);
    d.btnOk->click();
    EXPECT_EQ(d.result(), c.result);
    EXPECT_EQ(script.messages(), c.asked ? QStringList{folders.game + QStringLiteral("\\data\\none.map") +
                                                       QStringLiteral(" does not exist. Continue anyway?")}
                                         : QStringList());
    EXPECT_EQ(d.MapFile, c.result == TfrmNewFile::OKResult ? c.map : QStringLiteral("before"));
  }
}

TEST(NewFileWindow, TheTemplateNamesTeamsFromOneAndNumbersThemFromZero) {
  const struct {
    const char* name;
    THoVMissionTypes type;
    int teams;
    QStringList lines;
  } cases[] = {
      {"multiplayer, 3 teams", hovmMultiplayer, 3,
       {"!SET_MULTIPLAYER", "!SET_MAP \"m.map\"", "!SET_MAX_PLAYER 3", "", "// Player 1 (Human)",
        "!SET_CURR_PLAYER 0", "", "// Player 2 (AI)", "!SET_CURR_PLAYER 1", "", "// Player 3 (AI)",
        "!SET_CURR_PLAYER 2"}},
      {"all fighting, 2 teams", hovmAllFighting, 2,
       {"!SET_MAP \"m.map\"", "!SET_TACTIC", "!SET_MAX_PLAYER 2", "", "// Player 1 (Human)", "!SET_CURR_PLAYER 0",
        "!SET_HUMAN_PLAYER 0", "!ENABLE_PLAYER 0", "", "// Player 2 (AI)", "!SET_CURR_PLAYER 1", "!ENABLE_PLAYER 1",
        "!SET_AI_PLAYER"}},
      {"normal, 4 teams", hovmNormal, 4,
       {"!SET_MAP \"m.map\"", "!SET_MAX_PLAYER 4", "", "// Player 1 (Human)", "!SET_CURR_PLAYER 0",
        "!SET_HUMAN_PLAYER 0", "!ENABLE_PLAYER 0", "", "// Player 2 (AI)", "!SET_CURR_PLAYER 1", "!ENABLE_PLAYER 1",
        "!SET_AI_PLAYER", "", "// Player 3 (AI)", "!SET_CURR_PLAYER 2", "!ENABLE_PLAYER 2", "!SET_AI_PLAYER", "",
        "// Player 4 (AI)", "!SET_CURR_PLAYER 3", "!ENABLE_PLAYER 3", "!SET_AI_PLAYER"}},
      {"multiplayer all fighting, 2 teams", hovmMultiplayerAllFighting, 2,
       {"!SET_MULTIPLAYER", "!SET_MAP \"m.map\"", "!SET_TACTIC", "!SET_MAX_PLAYER 2", "", "// Player 1 (Human)",
        "!SET_CURR_PLAYER 0", "", "// Player 2 (AI)", "!SET_CURR_PLAYER 1"}},
  };
  // Each template starts with the mission lines, then for each team a blank line and a "// Player
  // n" comment counting from 1, with !SET_CURR_PLAYER counting from 0. Multiplayer types put
  // !SET_MULTIPLAYER first and add no player lines beyond the current player. Single-player types
  // make player 0 human and every other team AI, each enabled. The All Fighting types put
  // !SET_TACTIC after the map.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NewMissionTemplate(QStringLiteral("m.map"), c.type, c.teams), c.lines);
  }
}
