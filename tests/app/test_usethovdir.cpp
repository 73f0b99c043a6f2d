/*
 * Checks the game-folder dialog: which folders enable OK, how language codes and radio buttons
 * match, the results given by its buttons, the Escape key and a language click, Browse, and which
 * captions follow the resource strings. A last test shows five dialogs twice each and checks where
 * focus and selection start every time.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/uEditMapFile.h"
#include "app/ufind.h"
#include "app/unewfile.h"
#include "app/ureplace.h"
#include "app/usethovdir.h"
#include "mission/ustrings.h"
#include "platform/scriptedprompts.h"

TEST(GameFolderDialog, OKIsEnabledExactlyForAnExistingFolder) {
  QTemporaryDir dir;
  TfrmGetHoVDir d;
  const struct {
    QString folder;
    bool ok;
  } cases[] = {
      {QString(), false},
      {dir.path(), true},
      {dir.filePath(QStringLiteral("missing")), false},
      {QStringLiteral("C:\\Program Files\\HoV - Emberwake"), false},
  };
  // Each row sets the folder in code; OK is enabled only for the temporary folder, which exists,
  // and not for an empty text, a missing subfolder or a path absent on this machine.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    d.SetHovDir(c.folder);
    EXPECT_EQ(d.HoVDir, c.folder);
    EXPECT_EQ(d.edtHoVDir->text(), c.folder);
    EXPECT_EQ(d.btnOK->isEnabled(), c.ok);
  }
  // Typing changes the folder as well.
  d.edtHoVDir->setText(dir.path());
  EXPECT_EQ(d.HoVDir, dir.path());
  EXPECT_TRUE(d.btnOK->isEnabled());
}

TEST(GameFolderDialog, LanguageCodesChooseTheirRadioButtonWithoutEndingTheDialog) {
  TfrmGetHoVDir d;
  EXPECT_EQ(d.GetLang(), QStringLiteral("en"));
  const struct {
    const char* code;
    QRadioButton* TfrmGetHoVDir::*button;
  } cases[] = {
      {"de", &TfrmGetHoVDir::rbGerman}, {"nl", &TfrmGetHoVDir::rbDutch},   {"bs", &TfrmGetHoVDir::rbBosnian},
      {"pl", &TfrmGetHoVDir::rbPolish}, {"ru", &TfrmGetHoVDir::rbRussian}, {"en", &TfrmGetHoVDir::rbEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The result is reset before each code, so a nonzero result would show that choosing the
    // language ended the dialog.
    d.setResult(0);
    d.SetLang(QString::fromLatin1(c.code));
    EXPECT_TRUE((d.*c.button)->isChecked());
    EXPECT_EQ(d.GetLang(), QString::fromLatin1(c.code));
    EXPECT_EQ(d.result(), 0);
  }
  // An unknown code changes nothing.
  d.SetLang(QStringLiteral("fr"));
  EXPECT_EQ(d.GetLang(), QStringLiteral("en"));
}

TEST(GameFolderDialog, ButtonsAndLanguageChoiceGiveTheirResults) {
  QTemporaryDir dir;
  TfrmGetHoVDir d;
  // The text typed after SetHovDir is what OK keeps.
  d.SetHovDir(QStringLiteral("typed"));
  d.edtHoVDir->setText(dir.path());
  d.btnOK->click();
  EXPECT_EQ(d.result(), TfrmGetHoVDir::OKResult);
  EXPECT_EQ(d.HoVDir, dir.path());

  d.btnCancel->click();
  EXPECT_EQ(d.result(), TfrmGetHoVDir::CancelResult);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Reset so the check shows that Escape itself set CancelResult.
  d.setResult(0);
  QCoreApplication::sendEvent(&d, &escape);
  EXPECT_EQ(d.result(), TfrmGetHoVDir::CancelResult);

  // Unlike SetLang, a clicked language button ends the dialog with LanguageResult.
  d.rbRussian->click();
  EXPECT_EQ(d.result(), TfrmGetHoVDir::LanguageResult);
  EXPECT_EQ(d.GetLang(), QStringLiteral("ru"));
}

TEST(GameFolderDialog, BrowseReplacesTheFolderWithTheOneChosen) {
  QTemporaryDir dir;
  prompts::ScriptedPrompts script;
  TfrmGetHoVDir d;
  d.SetHovDir(dir.path());
  script.choosePath(QString());  // cancelled
  d.btnBrowse->click();
  EXPECT_EQ(d.edtHoVDir->text(), dir.path());
  const QString chosen = dir.filePath(QStringLiteral("game"));
  // The chosen folder is made to exist so OK is enabled for it.
  QDir().mkpath(chosen);
  script.choosePath(chosen);
  d.btnBrowse->click();
  // The chosen path comes back with native separators.
  EXPECT_EQ(d.edtHoVDir->text(), QDir::toNativeSeparators(chosen));
  EXPECT_EQ(d.HoVDir, QDir::toNativeSeparators(chosen));
  EXPECT_TRUE(d.btnOK->isEnabled());
  ASSERT_EQ(script.records().size(), 2);
  EXPECT_EQ(script.records()[0].file.title, QStringLiteral("Select Hollowvale Directory"));
  // The dialog opened at the folder already set.
  EXPECT_EQ(script.records()[0].file.directory, dir.path());
}

TEST(GameFolderDialog, CaptionsComeFromTheResourceStringsButNotTheLanguageNames) {
  TfrmGetHoVDir d;
  // The resource strings are shared globals, so the note is saved to compare after the reset.
  const QString saved = rslblnote;
  rslblnote = QStringLiteral("<note>");
  rsgblanguage = QStringLiteral("<language>");
  d.UpdateCaptions();
  EXPECT_EQ(d.lblNote->text(), QStringLiteral("<note>"));
  EXPECT_EQ(d.gbLanguage->title(), QStringLiteral("<language>"));
  // Title, welcome, OK and the language names stay fixed whatever the strings hold.
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Please enter your Hollowvale Directory"));
  EXPECT_EQ(d.lblWelcome->text(), QStringLiteral("Welcome to Tamsel's Hollowvale Mission Editor!"));
  EXPECT_EQ(d.btnOK->text(), QStringLiteral("&OK"));
  EXPECT_EQ(d.rbRussian->text(), QString::fromUtf8("Русский (Russian)"));
  EXPECT_EQ(d.rbDutch->text(), QStringLiteral("Nederlands"));
  // Restores English so later tests see the usual captions.
  ustrings::resetToEnglish();
  EXPECT_EQ(rslblnote, saved);
}

// The windows the program keeps for its whole run, each shown, used with
// the mouse elsewhere in it, and shown again: typing at once goes into the
// text box, over its text.
TEST(KeptDialogs, EveryShowingStartsInTheTextBoxWithItsTextSelected) {
  prompts::ScriptedPrompts script;  // Browse is cancelled
  TfrmGetHoVDir folder;
  TfrmEditMap map;
  TfrmNewFile newFile;
  TfrmFind find;
  TfrmReplace replace;
  const struct {
    const char* name;
    QDialog* dialog;
    QLineEdit* edit;
    QWidget* clicked;
  } cases[] = {
      {"game folder", &folder, folder.edtHoVDir, folder.btnBrowse},
      {"map file", &map, map.edtMapFile, map.btnBrowse},
      {"new mission", &newFile, newFile.edtMapFile, newFile.btnBrowse},
      {"find", &find, find.edtText, find.cbMatchCase},
      {"replace", &replace, replace.edtFindText, replace.edtReplaceText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set once; the text must still be selected on the second showing.
    c.edit->setText(QStringLiteral("kept"));
    for (int showing = 1; showing <= 2; ++showing) {
      SCOPED_TRACE(showing);
      c.dialog->show();
      EXPECT_EQ(c.dialog->focusWidget(), c.edit);
      EXPECT_EQ(c.edit->selectedText(), QStringLiteral("kept"));
      QTest::mouseClick(c.clicked, Qt::LeftButton);
      // The click must take focus, so the second showing really starts from elsewhere.
      ASSERT_EQ(c.dialog->focusWidget(), c.clicked);
      c.dialog->hide();
    }
  }
}
