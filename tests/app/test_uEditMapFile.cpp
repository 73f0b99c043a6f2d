/*
 * Tests the map-file dialog TfrmEditMap. Browse asks a ScriptedPrompts object for a file and
 * writes the choice back as a backslash path relative to HoVDir, and it refuses a file outside
 * that folder by showing rsinvalidfile. OK accepts an existing path at once and asks a warning
 * question for a missing one. Cancel leaves MapFile as it was. Each case builds a fresh dialog and
 * script, and it scripts the answer before the click that raises the prompt, because the script
 * records every request the dialog makes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/uEditMapFile.h"
#include "mission/ustrings.h"
#include "platform/scriptedprompts.h"
#include "support/gamefolders.h"

// The second case picks a file whose path begins with the game folder's text but lies in a sibling
// folder ending in "2". It must be refused, and the old text must stay.
TEST(EditMapFile, BrowseKeepsThePathRelativeToTheGameFolderAndRefusesFilesOutsideIt) {
  GameFolders folders;
  const struct {
    const char* name;
    QString chosen;  // "" cancels the dialog
    QString text;
    bool refused;
  } cases[] = {
      {"inside", folders.game + QStringLiteral("/data/mission/sMaps/vale.map"),
       QStringLiteral("data\\mission\\sMaps\\vale.map"), false},
      {"a folder whose name only starts alike", folders.game + QStringLiteral("2/m.map"), QStringLiteral("missing\\old.map"),
       true},
      {"cancelled", QString(), QStringLiteral("missing\\old.map"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts::ScriptedPrompts script;
    TfrmEditMap d;
    // Relative paths and the start folder are both measured from HoVDir.
    d.HoVDir = folders.game;
    // This old text names a map whose folder does not exist, which forces the fallback start
    // folder checked below.
    d.edtMapFile->setText(QStringLiteral("missing\\old.map"));
    script.choosePath(c.chosen);
    d.btnBrowse->click();
    // Each click makes exactly one file request, even when the dialog is cancelled.
    ASSERT_EQ(script.records().size(), 1);
    const prompts::FileRequest& request = script.records()[0].file;
    EXPECT_EQ(request.title, QStringLiteral("Choose map file"));
    EXPECT_EQ(request.filter, QStringLiteral("Hollowvale Map Files (*.map);;All Files (*)"));
    // The named map's folder does not exist: browsing starts in the maps folder.
    EXPECT_EQ(request.directory.toStdString(), (folders.game + QStringLiteral("/data/mission/sMaps")).toStdString());
    // An accepted choice is made relative and its separators are switched. For example, game +
    // "/data/mission/sMaps/vale.map" becomes "data\\mission\\sMaps\\vale.map". A refusal or a
    // cancel keeps the old text.
    EXPECT_EQ(d.edtMapFile->text().toStdString(), c.text.toStdString());
    // Only a refusal sets the label, and cancelling leaves it empty.
    EXPECT_EQ(d.lblErrorMessage->text(), c.refused ? rsinvalidfile : QString());
    // Typing hides the message.
    d.edtMapFile->setText(QStringLiteral("typed.map"));
    // This runs after every case, including the refused one where the label was just set.
    EXPECT_TRUE(d.lblErrorMessage->text().isEmpty());
  }
}

// The game folder holds vale.map, as the OK test also relies on. When the named map exists,
// browsing starts at the file itself with forward slashes, not at its folder.
TEST(EditMapFile, BrowseStartsAtTheNamedMap) {
  GameFolders folders;
  prompts::ScriptedPrompts script;
  TfrmEditMap d;
  d.HoVDir = folders.game;
  d.edtMapFile->setText(QStringLiteral("data\\mission\\sMaps\\vale.map"));
  d.btnBrowse->click();
  ASSERT_EQ(script.records().size(), 1);
  EXPECT_EQ(script.records()[0].file.directory, folders.game + QStringLiteral("/data/mission/sMaps/vale.map"));
}

TEST(EditMapFile, OkTakesAnExistingPathAtOnceAndAMissingOneOnlyAfterYes) {
  GameFolders folders;
  const struct {
    const char* name;
    QString text;
    int answer;  // to the question; NoButton: no question expected
    bool closed;
  } cases[] = {
      {"existing", QStringLiteral("data\\mission\\sMaps\\vale.map"), prompts::NoButton, true},
      {"missing, Yes", QStringLiteral("data\\mission\\sMaps\\gone.map"), prompts::Yes, true},
      {"missing, No", QStringLiteral("data\\mission\\sMaps\\gone.map"), prompts::No, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prompts::ScriptedPrompts script;
    TfrmEditMap d;
    d.HoVDir = folders.game;
    d.MapFile = QStringLiteral("before.map");
    d.edtMapFile->setText(c.text);
    // Clearing the result tells a dialog that stayed open apart from one that closed with
    // OKResult.
    d.setResult(0);
    // A reply is queued only when a question is expected. For the existing file, no answer is
    // scripted and no message may appear.
    if (c.answer != prompts::NoButton) script.answer(c.answer);
    d.btnOk->click();
    if (c.answer == prompts::NoButton) {
      EXPECT_TRUE(script.messages().isEmpty());
    } else {
      ASSERT_EQ(script.records().size(), 1);
      EXPECT_EQ(script.records()[0].message.icon, prompts::Icon::Warning);
      // The question joins the game folder and the typed text with a backslash, for example game +
      // "\\data\\mission\\sMaps\\gone.map does not exist. Continue anyway?".
      EXPECT_EQ(script.messages()[0], folders.game + QStringLiteral("\\") + c.text +
                                          QStringLiteral(" does not exist. Continue anyway?"));
    }
    EXPECT_EQ(d.result(), c.closed ? TfrmEditMap::OKResult : 0);
    // MapFile takes the typed text only when the dialog closes with OK. Answering No keeps
    // "before.map".
    EXPECT_EQ(d.MapFile, c.closed ? c.text : QStringLiteral("before.map"));
    EXPECT_EQ(d.edtMapFile->text(), c.text);
  }
}

// Cancel must not copy the edit's text into MapFile.
TEST(EditMapFile, CancelLeavesTheMapFileAsItWas) {
  TfrmEditMap d;
  d.MapFile = QStringLiteral("before.map");
  d.edtMapFile->setText(QStringLiteral("other.map"));
  d.btnCancel->click();
  EXPECT_EQ(d.result(), TfrmEditMap::CancelResult);
  EXPECT_EQ(d.MapFile, QStringLiteral("before.map"));
}

TEST(EditMapFile, TheLayoutsCaptionsAndDefaultPath) {
  TfrmEditMap d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Map File"));
  EXPECT_EQ(d.lblMapFile->text(), QStringLiteral("Map File"));
  EXPECT_EQ(d.btnBrowse->text(), QStringLiteral("Browse"));
  EXPECT_EQ(d.btnOk->text(), QStringLiteral("OK"));
  EXPECT_EQ(d.btnCancel->text(), QStringLiteral("Cancel"));
  // Because OK is the default button, Enter accepts the dialog.
  EXPECT_TRUE(d.btnOk->isDefault());
  EXPECT_EQ(d.edtMapFile->text(), QStringLiteral("data\\mission\\sMaps\\save01.map"));
  EXPECT_TRUE(d.lblErrorMessage->text().isEmpty());
}
