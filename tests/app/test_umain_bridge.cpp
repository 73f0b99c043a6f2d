// The Script page's command buttons and Edit Current Line on the main
// window, with every dialog answered by the scripted prompts.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>

#include "app/document_fixture.h"
#include "app/umain_synedit.h"

namespace {

class ScriptPage : public document::Fixture {
 public:
  ScriptPage() {
    // The Script page is made current before any test clicks one of its buttons. The records left
    // from building the window are cleared, so modalRuns and messages count only what a test
    // itself sets off.
    window->pcMain->setCurrentWidget(window->tsScript);
    script.clear();
  }
  // The script, the caret at the start of line Caret, the document saved.
  void setScript(const QString& Text, int Caret) {
    window->SynEdit->setPlainText(Text);
    // findBlockByNumber gives a cursor at the start of that block. Caret 1 on Before puts the
    // caret at the start of "!SET_STREET 5 5", and the buttons insert below that line.
    window->SynEdit->setTextCursor(QTextCursor(window->SynEdit->document()->findBlockByNumber(Caret)));
    // The saved mark is set after the text, so a later false FileHasSaved can only come from the
    // button's insertion.
    window->SetFileHasSaved(true);
    // Clearing here means each iteration's records start empty, even when the fixture is reused
    // across the table.
    script.clear();
  }
  QString text() const { return window->SynEdit->toPlainText(); }
  // blockNumber is zero-based, so the first line of the script is 0.
  int caretLine() const { return window->SynEdit->textCursor().blockNumber(); }
  int modalRuns() const {
    int n = 0;
    // Only Modal records are counted, so message boxes and file requests do not add to the number
    // of dialogs run.
    for (const auto& r : script.records()) n += r.kind == prompts::ScriptedPrompts::Record::Modal ? 1 : 0;
    return n;
  }
  // findChild matches by object name and gives nullptr when no button has that name; the first
  // test asserts this for every table entry.
  QPushButton* button(const char* Name) const { return window->findChild<QPushButton*>(QLatin1String(Name)); }
};

const QString Before = QStringLiteral("!SET_MAX_PLAYER 2\n!SET_STREET 5 5\n!SET_HUMAN_PLAYER 0");

QString Inserted(const QStringList& Lines) {
  return QStringLiteral("!SET_MAX_PLAYER 2\n!SET_STREET 5 5\n") + Lines.join(QLatin1Char('\n')) +
         QStringLiteral("\n!SET_HUMAN_PLAYER 0");
}

// Each button with what OK on its dialog's defaults inserts; a button of a
// command without parameters opens no dialog.
const struct {
  const char* button;
  // When false, the click must insert its line without running any modal dialog.
  bool dialog;
  // Most entries insert one line; the entry for btnAIMAttack inserts eight lines from a single
  // dialog.
  QStringList lines;
} Buttons[] = {
    {"btnClearUp", true, {"!CLEAR_UP 1 1 10"}},
    {"btnCentreScreen", true, {"!CENTER_SCREEN 1 1"}},
    {"btnAddGoal", true, {"!ADD_GOAL 1 1 0 0"}},
    {"btnAddLostGoal", true, {"!ADD_LOST_GOAL 1 0 0 0"}},
    {"btnDisplayMessage", true, {"!ADD_GOAL 2 0 1 1"}},
    {"btnAllFighting", false, {"!SET_TACTIC"}},
    {"btnClearAll", false, {"!CLEAR_UP 255"}},
    {"btnMaxTeams", true, {"!SET_MAX_PLAYER 0"}},
    {"btnCurTeam", true, {"!SET_CURR_PLAYER 0"}},
    {"btnEnableTeam", true, {"!ENABLE_PLAYER 0"}},
    {"btnTeamColor", true, {"!SET_NEW_REMAP 18 19 19 20 20 21 21 22 //Pink"}},
    {"btnTeamMiniColor", true, {"!SET_MAP_COLOR 19 //Pink"}},
    {"btnAllied", true, {"!SET_ALLIANCE 0 0 //Enemies"}},
    {"btnAITeam", false, {"!SET_AI_PLAYER"}},
    {"btnHumanTeam", true, {"!SET_HUMAN_PLAYER 0"}},
    {"btnAddBuilding", true, {"!SET_HOUSE 13 1 1 //School House"}},
    {"btnBuildingDamage", true, {"!SET_HOUSE_DAMAGE 0"}},
    {"btnRoad", true, {"!SET_STREET 1 1"}},
    {"btnField", true, {"!SET_FIELD 1 1"}},
    {"btnWineField", true, {"!SET_WINEFIELD 1 1"}},
    {"btnBlockBuilding", true, {"!BLOCK_HOUSE 13 //School House"}},
    {"btnAllowBuilding", true, {"!RELEASE_HOUSE 13 //School House"}},
    {"btnAllowAllBuildings", false, {"!RELEASE_ALL_HOUSES"}},
    {"btnAddGruop", true, {"!SET_GROUP 14 1 1 0 1 1 //Militia"}},
    {"btnMoveGroup", true, {"!SEND_GROUP 1 1 0"}},
    {"btnGroupAttack", true, {"!ATTACK_POSITION 1 1"}},
    {"btnTroopCondition", false, {"!SET_GROUP_FOOD"}},
    {"btnAddUnitByStorehouse", true, {"!SET_UNIT_BY_STOCK 0 //Serf"}},
    {"btnAddUnit", true, {"!SET_UNIT 0 1 1 //Serf"}},
    {"btnAddAnimal", true, {"!SET_UNIT 24 1 1 //Wolf"}},
    {"btnAddWares", true, {"!ADD_WARE 0 0 //Tree Trunks"}},
    {"btnAddWaresToSecond", true, {"!ADD_WARE_TO_SECOND 0 0 //Tree Trunks"}},
    {"btnAddWaresToAll", true, {"!ADD_WARE_TO_ALL 0 0 //Tree Trunks"}},
    {"btnAddWeapons", true, {"!ADD_WEAPON 16 0 //Wooden Shields"}},
    {"btnAINoBuild", false, {"!SET_AI_NO_BUILD"}},
    {"btnAIStartPosition", true, {"!SET_AI_START_POSITION 1 1"}},
    {"btnAIRecrutCounter", true, {"!SET_AI_CHARACTER RECRUT_COUNT 0"}},
    {"btnAIMaxRecruts", true, {"!SET_AI_CHARACTER RECRUTS 0"}},
    {"btnAIMaxSerfs", true, {"!SET_AI_CHARACTER WORKER_FACTOR 0"}},
    {"btnAIMaxLabours", true, {"!SET_AI_CHARACTER CONSTRUCTORS 0"}},
    {"btnAIMaxTroups", true, {"!SET_AI_CHARACTER MAX_SOLDIER 0"}},
    {"btnAITownDefence", true, {"!SET_AI_CHARACTER TOWN_DEFENSE 0"}},
    {"btnAIMDefence", true, {"!SET_AI_DEFENSE 1 1 0 0 5 0 //Melee"}},
    {"btnAIMTroupParams", true, {"!SET_AI_CHARACTER TROUP_PARAM 0 1 1 //Melee"}},
    {"btnAIMAttack",
     true,
     {"!SET_AI_ATTACK TYPE 0 //Repeating", "!SET_AI_ATTACK TOTAL_AMOUNT 20", "!SET_AI_ATTACK TROUP_AMOUNT 0 0 //Melee",
      "!SET_AI_ATTACK TROUP_AMOUNT 1 0 //Anti-horse", "!SET_AI_ATTACK TROUP_AMOUNT 2 0 //Ranged",
      "!SET_AI_ATTACK TROUP_AMOUNT 3 0 //Mounted", "!SET_AI_ATTACK TARGET 0 //Closest Unit", "!COPY_AI_ATTACK 0"}},
    {"btnAIAggressiveness", true, {"!SET_AI_CHARACTER ATTACK_FACTOR 0"}},
};

}  // namespace

TEST(ScriptPageButtons, EveryButtonInsertsItsCommandBelowTheCaretAndUndoTakesItBack) {
  ScriptPage f;
  // The count keeps the table from losing an entry unnoticed, so adding a button means updating
  // both the table and this number.
  ASSERT_EQ(std::size(Buttons), 46u);
  for (const auto& b : Buttons) {
    QPushButton* button = f.button(b.button);
    ASSERT_NE(button, nullptr) << b.button;
    f.setScript(Before, 1);
    // The dialog is accepted without being touched, so the inserted line shows the dialog's
    // default values.
    if (b.dialog) f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
    button->click();
    EXPECT_EQ(f.modalRuns(), b.dialog ? 1 : 0) << b.button;
    EXPECT_EQ(f.text(), Inserted(b.lines)) << b.button << "\n" << f.text().toStdString();
    EXPECT_EQ(f.caretLine(), 1 + int(b.lines.size())) << b.button;
    EXPECT_FALSE(f.window->FileHasSaved) << b.button;
    EXPECT_TRUE(f.script.messages().isEmpty()) << b.button;
    // A single undo must restore Before, so the eight attack lines also form one undo step.
    f.window->SynEdit->undo();
    EXPECT_EQ(f.text(), Before) << b.button;
  }
}

TEST(ScriptPageButtons, CancelLeavesTextCaretAndMarkUnchanged) {
  ScriptPage f;
  for (const auto& b : Buttons) {
    // Parameterless buttons open no dialog and therefore have nothing to cancel.
    if (!b.dialog) continue;
    f.setScript(Before, 1);
    f.script.onModal([](QDialog&) { return int(QDialog::Rejected); });
    f.button(b.button)->click();
    EXPECT_EQ(f.modalRuns(), 1) << b.button;
    EXPECT_EQ(f.text(), Before) << b.button;
    EXPECT_EQ(f.caretLine(), 1) << b.button;
    EXPECT_TRUE(f.window->FileHasSaved) << b.button;
  }
}

TEST(ScriptPageButtons, FirstCommandOfAnEmptyScriptIsItsOnlyLineAndAttacksTakeTheLowestFreeNumber) {
  ScriptPage f;
  f.setScript(QString(), 0);
  f.script.onModal([](QDialog& d) {
    // Only seX is changed, to 7. The result "!SET_STREET 7 1" shows that X feeds the first
    // parameter while Y keeps its default of 1.
    d.findChild<QSpinBox*>(QStringLiteral("seX"))->setValue(7);
    return int(QDialog::Accepted);
  });
  f.button("btnRoad")->click();
  EXPECT_EQ(f.text(), "!SET_STREET 7 1");
  EXPECT_EQ(f.caretLine(), 0);

  f.setScript(QStringLiteral("!COPY_AI_ATTACK 0\n!COPY_AI_ATTACK 04\n!COPY_AI_ATTACK 1"), 2);
  f.script.onModal([](QDialog&) { return int(QDialog::Accepted); });
  f.button("btnAIMAttack")->click();
  EXPECT_EQ(f.caretLine(), 10);
  // The lowest number not yet used, 2, is taken, rather than one more than the highest number
  // present.
  EXPECT_EQ(f.window->SynEdit->textCursor().block().text(), "!COPY_AI_ATTACK 2");
}

TEST(EditCurrentLine, MenuItemsAndPopUpEditTheCaretLine) {
  ScriptPage f;
  // The line is indented and has a lowercase comment, to show what the edit keeps and what it
  // rewrites.
  f.setScript(QStringLiteral("!SET_MAX_PLAYER 2\n  !SET_HOUSE 13 10 12 // school"), 1);
  QString form;
  f.script.onModal([&form](QDialog& d) {
    form = d.objectName();
    d.findChild<QSpinBox*>(QStringLiteral("seY"))->setValue(20);
    return int(QDialog::Accepted);
  });
  f.window->mmiEditLine->trigger();
  EXPECT_EQ(form, "THoVEditXYDropDownDlgForm");
  // The indentation survives, the third parameter becomes 20, and the comment is replaced by the
  // building's name.
  EXPECT_EQ(f.text(), "!SET_MAX_PLAYER 2\n  !SET_HOUSE 13 10 20 //School House");
  EXPECT_FALSE(f.window->FileHasSaved);
  EXPECT_EQ(f.window->mmiEditLine->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

  // Code 26 is out of range, so only the error message appears. No dialog runs, and the text and
  // the saved mark stay as they were.
  f.setScript(QStringLiteral("!SET_HOUSE 26 1 1"), 0);
  f.window->pmiEditLine->trigger();
  EXPECT_EQ(f.script.messages(), QStringList({"Error with first parameter: 26: Not inside valid range."}));
  EXPECT_EQ(f.text(), "!SET_HOUSE 26 1 1");
  EXPECT_TRUE(f.window->FileHasSaved);
}

TEST(EditCurrentLine, MapLineOpensTheMapFileDialogWithTheGameFolder) {
  ScriptPage f;
  f.setScript(QStringLiteral("!SET_MAP \"data\\mission\\sMaps\\old.map\""), 0);
  QString shown;
  QString folder;
  f.script.onModal([&](QDialog& d) {
    // The cast relies on the dialog for a SET_MAP line being a TfrmEditMap.
    auto& map = static_cast<TfrmEditMap&>(d);
    shown = map.edtMapFile->text();
    folder = map.HoVDir;
    map.MapFile = QStringLiteral("data\\mission\\sMaps\\vale.map");
    return TfrmEditMap::OKResult;
  });
  // The handler is called directly instead of through a menu action, and takes the same path for a
  // map line.
  f.window->btnEditLineClick();
  EXPECT_EQ(shown, "data\\mission\\sMaps\\old.map");
  // The dialog receives the window's HoVDir as its folder.
  EXPECT_EQ(folder, f.window->HoVDir);
  EXPECT_EQ(f.text(), "!SET_MAP \"data\\mission\\sMaps\\vale.map\"");
}
