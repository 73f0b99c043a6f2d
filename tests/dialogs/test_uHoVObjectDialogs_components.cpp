/*
 * Runs each object-edit dialog component through a scripted modal run and checks what the form
 * shows on entry and what OK, Cancel or an exception leaves in the record. Each test builds a
 * record, points the dialog's Obj at it and calls Execute. The fixture's ScriptedPrompts handler
 * then receives the built form, lets the test read and change its controls by their object names,
 * and answers with a dialog result. The checks cover captions, list contents and the mapping from
 * list rows to stored codes, controls that follow each other, language changes and where the form
 * is placed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "dialogs/uHoVObjectDialogs_components.h"
#include "platform/scriptedprompts.h"
#include "support/dialogcontrols.h"
#include "support/englishvocabulary.h"

using namespace dialogcontrols;

namespace {

// Collects a combo box's item texts in row order, so a whole list can be compared in one
// EXPECT_EQ, as the AI defence test does with its four kinds.
QStringList Items(const QComboBox& Box) {
  QStringList items;
  for (int i = 0; i < Box.count(); ++i) items << Box.itemText(i);
  return items;
}

// Shared fixture: a vocabulary, the scripted prompts that stand in for the modal loop, and an
// owner widget used as the parent of every dialog under test.
class DialogComponents : public ::testing::Test {
 protected:
  // The user's part: what the scripted modal run does to the form before
  // it answers OK.
  template <class TDlg>
  bool RunOk(TDlg& Dlg, std::function<void(QDialog&)> User) {
    // The handler must be registered before Execute, because the form exists only inside Execute.
    // It always answers Accepted, so a false return from RunOk comes from Execute itself.
    prompts.onModal([User](QDialog& form) {
      User(form);
      return int(QDialog::Accepted);
    });
    // Tests wrap this in ASSERT_TRUE, so a refused run stops the test before the record checks,
    // which would otherwise fail for an unrelated reason.
    return Dlg.Execute();
  }

  EnglishVocabulary english;
  prompts::ScriptedPrompts prompts;
  QWidget owner;
};

}  // namespace

// Position forms: seX and seY are loaded from the record, written back on OK, and the caption
// joins the mode with the object kind's title.
TEST_F(DialogComponents, PositionFormsStoreTheirSpinsAndShowTheCaptionOfKindAndMode) {
  THoVEditXYObject road(hvoRoad);
  road.SetMode(hvmEdit);
  road.X = 3;
  road.Y = 4;
  THoVEditXYDlg dlg(&owner, hvoRoad);
  dlg.Obj = &road;
  QString caption;
  int shownX = 0, shownY = 0;
  // The spins are read before they are changed, so shownX and shownY prove the form was filled
  // from the record. The new values, 120 and -1, must then appear in the record after OK.
  ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
    caption = f.windowTitle();
    shownX = Spin(f, "seX").value();
    shownY = Spin(f, "seY").value();
    Spin(f, "seX").setValue(120);
    Spin(f, "seY").setValue(-1);
  }));
  // Road in Edit mode gives "Edit Road". The reveal record below never calls SetMode and shows
  // "Add Reveal Map", so a new record's caption begins with "Add".
  EXPECT_EQ(caption, "Edit Road");
  EXPECT_EQ(shownX, 3);
  EXPECT_EQ(shownY, 4);
  EXPECT_EQ(road.X, 120);
  EXPECT_EQ(road.Y, -1);
  // After Execute returns, the dialog no longer points at the form it built and destroyed.
  EXPECT_EQ(dlg.Form, nullptr);

  THoVEditXYNumObject reveal(hvoClearUp);
  reveal.X = 5;
  reveal.Y = 6;
  reveal.Radius = 9;
  THoVEditXYNumDlg revealDlg(&owner, hvoClearUp);
  revealDlg.Obj = &reveal;
  ASSERT_TRUE(RunOk(revealDlg, [&](QDialog& f) {
    caption = f.windowTitle();
    EXPECT_EQ(Spin(f, "seRadius").value(), 9);
    Spin(f, "seRadius").setValue(3);
    Spin(f, "seY").setValue(60);
  }));
  EXPECT_EQ(caption, "Add Reveal Map");
  EXPECT_EQ(reveal.Radius, 3);
  // X was never touched and stays 5, so untouched spins write back the values the form was filled
  // with.
  EXPECT_EQ(reveal.X, 5);
  EXPECT_EQ(reveal.Y, 60);

  THoVEditXYDirObject move(hvoMoveTroups);
  move.X = 10;
  move.Y = 11;
  move.Direction = 5;
  THoVEditXYDirDlg moveDlg(&owner, hvoMoveTroups);
  moveDlg.Obj = &move;
  ASSERT_TRUE(RunOk(moveDlg, [&](QDialog& f) {
    // Direction 5 checks rbDir5, so the radio buttons are named by direction number, and the
    // checked one is stored as Direction, 2 here.
    EXPECT_TRUE(Child<QRadioButton>(f, "rbDir5").isChecked());
    Child<QRadioButton>(f, "rbDir2").setChecked(true);
    Spin(f, "seX").setValue(12);
  }));
  EXPECT_EQ(move.Direction, 2);
  EXPECT_EQ(move.X, 12);
  EXPECT_EQ(move.Y, 11);

  THoVEditNumObject recruits(hvoAIMaxRecruts);
  recruits.Num = -1;
  THoVEditNumDlg numDlg(&owner, hvoAIMaxRecruts);
  numDlg.Obj = &recruits;
  ASSERT_TRUE(RunOk(numDlg, [&](QDialog& f) {
    // -1 is shown unchanged, so seNum's range must reach below zero.
    EXPECT_EQ(Spin(f, "seNum").value(), -1);
    Spin(f, "seNum").setValue(40);
  }));
  EXPECT_EQ(recruits.Num, 40);
}

// The list fields go in as positions and come back as game codes.
TEST_F(DialogComponents, ListsShowTheirKindsNamesAndStoreTheChosenGameCode) {
  const struct {
    THoVObjectType kind;
    int rows;
    int position;        // in the record before Execute
    const char* shown;   // the row shown for it
    int choice;          // the row the user picks
    int code;            // the record's Code after OK
  } rows[] = {
      {hvoBuilding, 28, 0, "School House", 27, 23},
      {hvoUnit, 14, 1, "Labourer", 13, 13},
      {hvoAnimals, 8, 7, "Duck", 0, 24},
      {hvoDefenceFormation, 4, 3, "Mounted", 1, 1},
  };
  // Code holds a list position before Execute and a game code after OK. In the building row,
  // position 0 shows "School House", the user picks row 27, and Code becomes 23.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    THoVEditXYDropDownObject rec(r.kind);
    rec.Code = r.position;
    rec.X = 7;
    THoVEditXYDropDownDlg dlg(&owner, r.kind);
    dlg.Obj = &rec;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
      QComboBox& type = List(f, "cbType");
      EXPECT_EQ(type.count(), r.rows);
      EXPECT_EQ(type.currentText(), r.shown);
      type.setCurrentIndex(r.choice);
      Spin(f, "seY").setValue(9);
    }));
    // X was set to 7 and never touched, so the list and seY change only their own fields.
    EXPECT_EQ(rec.Code, r.code);
    EXPECT_EQ(rec.X, 7);
    EXPECT_EQ(rec.Y, 9);
  }

  // The building form shows Code 22 as "Barracks" and stores row 1 as 27. It also carries
  // HealthLost in its own spin, checked after OK as 100.
  THoVEditBuildingObject house(hvoBuilding);
  house.Code = 22;  // Barracks
  house.HealthLost = 40;
  THoVEditBuildingDlg houseDlg(&owner, hvoBuilding);
  houseDlg.Obj = &house;
  ASSERT_TRUE(RunOk(houseDlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbType").currentText(), "Barracks");
    EXPECT_EQ(Spin(f, "seHealthLost").value(), 40);
    List(f, "cbType").setCurrentIndex(1);
    Spin(f, "seHealthLost").setValue(100);
  }));
  EXPECT_EQ(house.Code, 27);
  EXPECT_EQ(house.HealthLost, 100);

  const struct {
    THoVObjectType kind;
    int rows;
    int choice;
    int code;
  } single[] = {
      {hvoUnitByStoreHouse, 14, 2, 10},
      {hvoBlockHouse, 28, 4, 0},
      {hvoAllowHouse, 28, 26, 18},
  };
  // These records start default-constructed, so only the mapping of the picked row to a code is
  // checked. Both house kinds list the same 28 rows as hvoBuilding.
  for (const auto& r : single) {
    SCOPED_TRACE(r.kind);
    THoVEditDropDownObject rec(r.kind);
    THoVEditDropDownDlg dlg(&owner, r.kind);
    dlg.Obj = &rec;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
      EXPECT_EQ(List(f, "cbType").count(), r.rows);
      List(f, "cbType").setCurrentIndex(r.choice);
    }));
    EXPECT_EQ(rec.Code, r.code);
  }

  const struct {
    THoVObjectType kind;
    int rows;
    int choice;
    int num;
    int code;
  } numbered[] = {
      {hvoWare, 28, 2, 50, 2},
      {hvoWareToSecond, 28, 27, 1, 27},
      {hvoWareToAll, 28, 0, 30000, 0},
      {hvoWeapon, 11, 0, 255, 16},
      {hvoAlly, 2, 1, 3, 1},
  };
  // Some kinds store the row itself (the ware rows: 2 to 2, 27 to 27) and others map it (hvoWeapon
  // row 0 to 16). Num keeps whatever the spin held, 30000 included.
  for (const auto& r : numbered) {
    SCOPED_TRACE(r.kind);
    THoVEditNumDropDownObject rec(r.kind);
    THoVEditNumDropDownDlg dlg(&owner, r.kind);
    dlg.Obj = &rec;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
      EXPECT_EQ(List(f, "cbType").count(), r.rows);
      List(f, "cbType").setCurrentIndex(r.choice);
      Spin(f, "seNum").setValue(r.num);
    }));
    EXPECT_EQ(rec.Code, r.code);
    EXPECT_EQ(rec.Num, r.num);
  }
}

TEST_F(DialogComponents, DropDownColoursOfferCustomOnlyToACustomColourAndKeepItsValues) {
  // A minimap colour picked in the list leaves its palette index.
  THoVEditDropDownObject mini(hvoMiniMapColor);
  mini.Code = 6;
  THoVEditDropDownDlg miniDlg(&owner, hvoMiniMapColor);
  miniDlg.Obj = &mini;
  ASSERT_TRUE(RunOk(miniDlg, [&](QDialog& f) {
    // An ordinary colour gets 73 rows. A record whose Code is 73 gets a 74th row, "Custom", below,
    // so that row appears only when the record needs it.
    EXPECT_EQ(List(f, "cbType").count(), 73);
    EXPECT_EQ(List(f, "cbType").currentText(), "Dark Red");
    List(f, "cbType").setCurrentIndex(1);
  }));
  // Row 1 stores the palette index 229 in Code, not the row, and GetText writes that index
  // followed by the row's name.
  EXPECT_EQ(mini.Code, 229);
  EXPECT_EQ(mini.GetText(), "!SET_MAP_COLOR 229 //Red");

  // A palette index of no row stays what it was when "Custom" stays.
  THoVEditDropDownObject custom(hvoMiniMapColor);
  custom.Code = 73;
  custom.CustomPaletteIndex = 7;
  THoVEditDropDownDlg customDlg(&owner, hvoMiniMapColor);
  customDlg.Obj = &custom;
  ASSERT_TRUE(RunOk(customDlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbType").count(), 74);
    EXPECT_EQ(List(f, "cbType").currentText(), "Custom");
  }));
  // With Code 73 and "Custom" left selected, OK stores CustomPaletteIndex, 7, in Code.
  EXPECT_EQ(custom.Code, 7);
  EXPECT_EQ(custom.GetText(), "!SET_MAP_COLOR 7 //Custom");

  // A team colour keeps its row in Code and takes the row's remap.
  THoVEditDropDownObject team(hvoTeamColor);
  team.Code = 0;
  THoVEditDropDownDlg teamDlg(&owner, hvoTeamColor);
  teamDlg.Obj = &team;
  ASSERT_TRUE(RunOk(teamDlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbType").count(), 73);
    List(f, "cbType").setCurrentIndex(53);
  }));
  // After OK, Code still reads 0 while GetText already writes row 53's eight remap numbers and its
  // name.
  EXPECT_EQ(team.Code, 0);
  EXPECT_EQ(team.GetText(), "!SET_NEW_REMAP 161 162 163 164 165 166 167 168 //Olive Green");

  // A custom remap stays as read when "Custom" stays selected.
  THoVEditDropDownObject customTeam(hvoTeamColor);
  customTeam.Code = 73;
  customTeam.Remap = "1 2 3 4 5 6 7 8";
  THoVEditDropDownDlg customTeamDlg(&owner, hvoTeamColor);
  customTeamDlg.Obj = &customTeam;
  ASSERT_TRUE(RunOk(customTeamDlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbType").count(), 74);
    EXPECT_EQ(List(f, "cbType").currentIndex(), 73);
  }));
  // With "Custom" kept at row 73, GetText writes the record's own Remap unchanged.
  EXPECT_EQ(customTeam.GetText(), "!SET_NEW_REMAP 1 2 3 4 5 6 7 8 //Custom");
}

TEST_F(DialogComponents, NumberListMinimapColourKeepsTheRowAndThePaletteIndexInNum) {
  THoVEditNumDropDownObject mini(hvoMiniMapColor);
  mini.Code = 1;
  mini.Num = 229;
  THoVEditNumDropDownDlg dlg(&owner, hvoMiniMapColor);
  dlg.Obj = &mini;
  ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
    // This form always carries 74 rows, "Custom" included, even though the record's Code is 1.
    EXPECT_EQ(List(f, "cbType").count(), 74);
    EXPECT_EQ(List(f, "cbType").currentIndex(), 1);
    EXPECT_EQ(Spin(f, "seNum").value(), 229);
    // The list and the spin follow each other; a palette index of no row
    // leaves the list where it was.
    Pick(List(f, "cbType"), 8);
    // Row 8 puts its palette index, 43, into the spin. Typing 24 then moves the list to row 5.
    // Picking 73 and typing 7 leaves Code 73 and Num 7, a palette index that matches no row.
    EXPECT_EQ(Spin(f, "seNum").value(), 43);
    Spin(f, "seNum").setValue(24);
    EXPECT_EQ(List(f, "cbType").currentIndex(), 5);
    Pick(List(f, "cbType"), 73);
    Spin(f, "seNum").setValue(7);
  }));
  EXPECT_EQ(mini.Code, 73);
  EXPECT_EQ(mini.Num, 7);
}

TEST_F(DialogComponents, TeamColourFormShowsTheRowsRemapOrTheCustomOne) {
  const struct {
    const char* what;
    int colour;
    const char* remap;       // in the record
    const char* shown;       // in the spins after Fill
    int choice;              // -1: the user leaves the list
    int firstSpin;           // -1: the user leaves the spins
    int storedColour;
    const char* storedRemap;
  } rows[] = {
      {"a row shows its remap", 1, "9 9 9 9 9 9 9 9", "24 25 26 27 28 29 30 31", -1, -1, 1, "24 25 26 27 28 29 30 31"},
      {"custom keeps the record's remap", 73, "1 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 8", -1, -1, 73, "1 2 3 4 5 6 7 8"},
      {"picking a row takes its remap", 73, "1 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 8", 0, -1, 0, "18 19 19 20 20 21 21 22"},
      {"a changed number makes it custom", 1, "", "24 25 26 27 28 29 30 31", -1, 99, 73, "99 25 26 27 28 29 30 31"},
      {"numbers of a row select it", 73, "1 2 3 4 5 6 7 8", "1 2 3 4 5 6 7 8", 1, 18, 0, "18 19 19 20 20 21 21 22"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    THoVEditColorObject rec(hvoTeamColor);
    rec.ColourIndex = r.colour;
    rec.Remap = r.remap;
    THoVEditColorDlg dlg(&owner, hvoTeamColor);
    dlg.Obj = &rec;
    QString shown;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
      EXPECT_EQ(List(f, "cbColour").count(), 74);
      QStringList spins;
      // Reads the eight spins seRemap1 to seRemap8 into a space-joined string, the same format as
      // Remap, before the user changes anything.
      for (int k = 1; k <= 8; ++k) spins << QString::number(Spin(f, qPrintable(QStringLiteral("seRemap%1").arg(k))).value());
      shown = spins.join(' ');
      // choice -1 leaves the list where the record put it. A row number picks that row, and the
      // form then loads the row's remap into the spins.
      if (r.choice >= 0) Pick(List(f, "cbColour"), r.choice);
      if (r.firstSpin >= 0) {
        if (r.choice == 1) {
          // Red's numbers but the first: Pink's only when all eight match.
          const int pink[] = {18, 19, 19, 20, 20, 21, 21, 22};
          for (int k = 2; k <= 8; ++k) Spin(f, qPrintable(QStringLiteral("seRemap%1").arg(k))).setValue(pink[k - 1]);
        }
        // seRemap1 is set last, after the other seven. In the last row, 18 plus Pink's other seven
        // numbers selects row 0. In the fourth row, 99 matches no row, so the colour becomes 73
        // and the typed numbers are stored.
        Spin(f, "seRemap1").setValue(r.firstSpin);
      }
    }));
    // The first row shows row 1's remap, not the record's "9 9 …", so for a listed colour the
    // spins come from the row, not from Remap.
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(rec.ColourIndex, r.storedColour);
    EXPECT_EQ(rec.Remap, r.storedRemap);
  }
}

TEST_F(DialogComponents, GoalStoresTheConditionCodeStatusAndNoMessageWhenTheBoxIsOff) {
  const struct {
    const char* what;
    bool showMessage;
    int message;
  } rows[] = {
      {"message shown", true, 12},
      {"message box unchecked", false, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // GoalCode 1 shows "important buildings", and the user's row 3 is stored as GoalCode 6, so
    // this list maps rows to codes.
    THoVEditNumDropDownDropDownObject goal(hvoLostGoal);
    goal.GoalCode = 1;  // important buildings
    goal.Status = 1;
    goal.Message = 4;
    goal.Player = 2;
    THoVEditNumDropDownDropDownDlg dlg(&owner, hvoLostGoal);
    dlg.Obj = &goal;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
      EXPECT_EQ(List(f, "cbGoal").count(), 6);
      EXPECT_EQ(List(f, "cbGoal").currentText(), "important buildings");
      EXPECT_EQ(List(f, "cbStatus").currentText(), "Destroy");
      EXPECT_TRUE(Check(f, "cbShowMessage").isChecked());
      EXPECT_EQ(Spin(f, "sePlayer").value(), 2);
      List(f, "cbGoal").setCurrentIndex(3);
      List(f, "cbStatus").setCurrentIndex(0);
      Spin(f, "seMessage").setValue(12);
      Check(f, "cbShowMessage").setChecked(r.showMessage);
      Spin(f, "sePlayer").setValue(5);
    }));
    EXPECT_EQ(goal.GoalCode, 6);
    EXPECT_EQ(goal.Status, 0);
    // With the box unchecked, Message is stored as 0 even though the spin holds 12.
    EXPECT_EQ(goal.Message, r.message);
    EXPECT_EQ(goal.Player, 5);
  }
}

TEST_F(DialogComponents, NewTroopGroupHasNoOrdersAndATreeGroupKeepsThem) {
  // A script line's group: the order boxes are off and the orders go.
  THoVEditTroupObject line(hvoTroups);
  line.TroopCode = 3;  // Bowman
  line.Men = 9;
  line.Rows = 3;
  line.MoveX = 5;
  line.MoveY = 6;
  line.AttackX = 7;
  line.AttackY = 8;
  line.FullCondition = true;
  // AllowOrders is left at its default here. The order boxes are disabled and unchecked, and OK
  // writes -1 to every move and attack coordinate and clears FullCondition, whatever the record
  // held.
  THoVEditTroupDlg lineDlg(&owner, hvoTroups);
  lineDlg.Obj = &line;
  ASSERT_TRUE(RunOk(lineDlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbTroop").count(), 16);
    EXPECT_EQ(List(f, "cbTroop").currentText(), "Bowman");
    for (const char* box : {"cbMovingTo", "cbAttackingTo", "cbFullCondition"}) {
      EXPECT_FALSE(Check(f, box).isEnabled()) << box;
      EXPECT_FALSE(Check(f, box).isChecked()) << box;
    }
    EXPECT_FALSE(Spin(f, "seMoveX").isEnabled());
    EXPECT_FALSE(Spin(f, "seAttackX").isEnabled());
    List(f, "cbTroop").setCurrentIndex(15);
    Spin(f, "seMen").setValue(12);
    Spin(f, "seRows").setValue(4);
  }));
  // Row 15 of the 16 troop rows is stored as TroopCode 29, so the list maps rows to codes.
  EXPECT_EQ(line.TroopCode, 29);
  EXPECT_EQ(line.Men, 12);
  EXPECT_EQ(line.Rows, 4);
  EXPECT_EQ(line.MoveX, -1);
  EXPECT_EQ(line.MoveY, -1);
  EXPECT_EQ(line.AttackX, -1);
  EXPECT_EQ(line.AttackY, -1);
  EXPECT_FALSE(line.FullCondition);

  // A tree's group shows its orders and the user may change them.
  THoVEditTroupObject tree(hvoTroups);
  tree.MoveX = 5;
  tree.MoveY = 6;
  tree.MoveDirection = 3;
  tree.AttackX = -1;
  tree.AttackY = -1;
  tree.Direction = 1;
  THoVEditTroupDlg treeDlg(&owner, hvoTroups);
  treeDlg.Obj = &tree;
  // With AllowOrders set before Execute, MoveX 5 checks cbMovingTo, while AttackX -1 leaves
  // cbAttackingTo unchecked. Turning that box on and filling its spins stores 30 and 31.
  treeDlg.AllowOrders = true;
  ASSERT_TRUE(RunOk(treeDlg, [&](QDialog& f) {
    EXPECT_TRUE(Check(f, "cbMovingTo").isChecked());
    EXPECT_TRUE(Spin(f, "seMoveX").isEnabled());
    EXPECT_EQ(Spin(f, "seMoveX").value(), 5);
    EXPECT_FALSE(Check(f, "cbAttackingTo").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(f, "rbDir1").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(f, "rbMoveDir3").isChecked());
    Spin(f, "seMoveY").setValue(16);
    Check(f, "cbAttackingTo").setChecked(true);
    Spin(f, "seAttackX").setValue(30);
    Spin(f, "seAttackY").setValue(31);
    Check(f, "cbFullCondition").setChecked(true);
  }));
  EXPECT_EQ(tree.MoveX, 5);
  EXPECT_EQ(tree.MoveY, 16);
  EXPECT_EQ(tree.MoveDirection, 3);
  EXPECT_EQ(tree.Direction, 1);
  EXPECT_EQ(tree.AttackX, 30);
  EXPECT_EQ(tree.AttackY, 31);
  EXPECT_TRUE(tree.FullCondition);
}

TEST_F(DialogComponents, AIDefenceStoresGroupAndLineCodes) {
  THoVEditAIDefenceObject rec(hvoAIDefence);
  rec.AITroopCode = 2;
  rec.LineCode = 1;
  rec.Radius = 15;
  rec.Direction = 6;
  THoVEditAIDefenceDlg dlg(&owner, hvoAIDefence);
  dlg.Obj = &rec;
  ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
    EXPECT_EQ(Items(List(f, "cbKind")), QStringList({"Melee", "Anti-horse", "Ranged", "Mounted"}));
    // AITroopCode 2 selects row 2, "Ranged", and row 3 is stored back as 3, so this list and
    // cbLine store the row itself.
    EXPECT_EQ(List(f, "cbKind").currentIndex(), 2);
    EXPECT_EQ(List(f, "cbLine").currentText(), "Back Line");
    EXPECT_TRUE(Child<QRadioButton>(f, "rbDir6").isChecked());
    List(f, "cbKind").setCurrentIndex(3);
    List(f, "cbLine").setCurrentIndex(0);
    Spin(f, "seRadius").setValue(20);
  }));
  EXPECT_EQ(rec.AITroopCode, 3);
  EXPECT_EQ(rec.LineCode, 0);
  EXPECT_EQ(rec.Radius, 20);
  EXPECT_EQ(rec.Direction, 6);
}

TEST_F(DialogComponents, AIAttackStoresItsSettingsAndKeepsItsRange) {
  THoVEditAIAttackObject rec(hvoAIAttack);
  rec.AttackType = 0;
  rec.Target = 3;
  rec.X = 40;
  rec.Y = 50;
  rec.Counter = 100;
  rec.TotalAmount = 20;
  rec.Range = 7;
  // The record writes exactly one RANGE line before the form runs. The check that Range is still 7
  // after OK shows the form leaves that field alone.
  ASSERT_EQ(rec.GetLines(0).filter("RANGE").size(), 1);
  THoVEditAIAttackDlg dlg(&owner, hvoAIAttack);
  dlg.Obj = &rec;
  ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) {
    EXPECT_EQ(List(f, "cbAttackType").count(), 3);
    EXPECT_EQ(List(f, "cbTarget").currentText(), "Custom X Y");
    // The selections enable what they need: no counter for kind 0, the
    // custom position for target 3.
    EXPECT_FALSE(Spin(f, "seCounter").isEnabled());
    EXPECT_TRUE(Spin(f, "seX").isEnabled());
    // Attack type 2 enables seCounter, and target 1 disables the custom X and Y spins, as the next
    // two checks confirm.
    Pick(List(f, "cbAttackType"), 2);
    Pick(List(f, "cbTarget"), 1);
    EXPECT_TRUE(Spin(f, "seCounter").isEnabled());
    EXPECT_FALSE(Spin(f, "seX").isEnabled());
    Spin(f, "seCounter").setValue(600);
    Spin(f, "seMelee").setValue(1);
    Spin(f, "seRanged").setValue(2);
    Spin(f, "seMounted").setValue(3);
    Spin(f, "seAntiHorse").setValue(4);
    Check(f, "cbTakeAll").setChecked(true);
  }));
  EXPECT_EQ(rec.AttackType, 2);
  EXPECT_EQ(rec.Target, 1);
  EXPECT_EQ(rec.Counter, 600);
  EXPECT_EQ(rec.Melee, 1);
  EXPECT_EQ(rec.Ranged, 2);
  EXPECT_EQ(rec.Mounted, 3);
  EXPECT_EQ(rec.AntiHorse, 4);
  EXPECT_TRUE(rec.TakeAll);
  EXPECT_EQ(rec.Range, 7);
  // X keeps 40: seX was disabled and never set once the target moved off "Custom X Y".
  EXPECT_EQ(rec.X, 40);
}

// The lists show the vocabulary as it stands, i.e. in the current language.
TEST_F(DialogComponents, ListsShowTheNamesOfTheCurrentLanguage) {
  // The vocabulary is changed in place before any form is built, and the lists and the caption
  // show the new strings, so each form reads the names when it is built.
  DialogText->BuildingNames[0] = "Schulhaus";
  DialogText->ColorInfo[1].Name = "Rot";
  DialogText->ObjectInfo[hvoBlockHouse].Title = "Bau sperren";
  THoVEditXYDropDownObject house(hvoBuilding);
  THoVEditXYDropDownDlg houseDlg(&owner, hvoBuilding);
  houseDlg.Obj = &house;
  ASSERT_TRUE(RunOk(houseDlg, [&](QDialog& f) { EXPECT_EQ(List(f, "cbType").itemText(0), "Schulhaus"); }));
  THoVEditDropDownObject block(hvoBlockHouse);
  block.SetMode(hvmEdit);
  THoVEditDropDownDlg blockDlg(&owner, hvoBlockHouse);
  blockDlg.Obj = &block;
  ASSERT_TRUE(RunOk(blockDlg, [&](QDialog& f) {
    // The caption joins "Edit" with the kind's current title, just as "Edit Road" was built above.
    EXPECT_EQ(f.windowTitle(), "Edit Bau sperren");
    EXPECT_EQ(List(f, "cbType").itemText(0), "Schulhaus");
  }));
  THoVEditColorObject colour(hvoTeamColor);
  THoVEditColorDlg colourDlg(&owner, hvoTeamColor);
  colourDlg.Obj = &colour;
  ASSERT_TRUE(RunOk(colourDlg, [&](QDialog& f) { EXPECT_EQ(List(f, "cbColour").itemText(1), "Rot"); }));
}

// A position that is in no row leaves its list without a selection; OK must
// not turn that into a code from outside the table.
TEST_F(DialogComponents, AListWithoutSelectionKeepsTheRecordsField) {
  THoVEditXYDropDownObject unit(hvoUnit);
  unit.Code = 40;
  THoVEditXYDropDownDlg unitDlg(&owner, hvoUnit);
  unitDlg.Obj = &unit;
  // Code 40 lies beyond the 14 unit rows, so no row is current, and OK must not store a code for
  // row -1.
  ASSERT_TRUE(RunOk(unitDlg, [&](QDialog& f) { EXPECT_EQ(List(f, "cbType").currentIndex(), -1); }));
  EXPECT_EQ(unit.Code, 40);

  THoVEditNumDropDownDropDownObject goal(hvoGoal);
  // GoalCode -1 and Status 5 both match no row, so both lists stay unselected and both fields
  // survive OK.
  goal.GoalCode = -1;
  goal.Status = 5;
  THoVEditNumDropDownDropDownDlg goalDlg(&owner, hvoGoal);
  goalDlg.Obj = &goal;
  ASSERT_TRUE(RunOk(goalDlg, [&](QDialog&) {}));
  EXPECT_EQ(goal.GoalCode, -1);
  EXPECT_EQ(goal.Status, 5);

  THoVEditAIAttackObject attack(hvoAIAttack);
  attack.AttackType = 3;
  attack.Target = 9;
  THoVEditAIAttackDlg attackDlg(&owner, hvoAIAttack);
  attackDlg.Obj = &attack;
  ASSERT_TRUE(RunOk(attackDlg, [&](QDialog&) {}));
  EXPECT_EQ(attack.AttackType, 3);
  EXPECT_EQ(attack.Target, 9);

  THoVEditTroupObject troop(hvoTroups);
  troop.TroopCode = 16;
  THoVEditTroupDlg troopDlg(&owner, hvoTroups);
  troopDlg.Obj = &troop;
  ASSERT_TRUE(RunOk(troopDlg, [&](QDialog&) {}));
  EXPECT_EQ(troop.TroopCode, 16);

  THoVEditColorObject colour(hvoTeamColor);
  // ColourIndex 80 lies beyond the 74 colour rows, so it has no row and is kept as it was.
  colour.ColourIndex = 80;
  colour.Remap = "1 2 3 4 5 6 7 8";
  THoVEditColorDlg colourDlg(&owner, hvoTeamColor);
  colourDlg.Obj = &colour;
  ASSERT_TRUE(RunOk(colourDlg, [&](QDialog&) {}));
  EXPECT_EQ(colour.ColourIndex, 80);
}

namespace {

// Every component with a record of distinctive values, run by one helper.
struct AnyDialog {
  // Used in SCOPED_TRACE to tell the dialog kinds apart when a check fails.
  const char* name;
  std::function<bool(QWidget*)> run;  // Execute on a fresh record
  std::function<bool()> unchanged;    // the record equals its start
};

// The record is held in a shared_ptr so that both lambdas see the same object. start is a copy
// taken after Set and is compared later with the record type's operator==.
template <class TDlg, class TRec>
AnyDialog Make(const char* Name, THoVObjectType Kind, std::function<void(TRec&)> Set) {
  auto rec = std::make_shared<TRec>(Kind);
  Set(*rec);
  auto start = std::make_shared<TRec>(*rec);
  return {Name,
          [rec, Kind](QWidget* owner) {
            TDlg dlg(owner, Kind);
            dlg.Obj = rec.get();
            const bool ok = dlg.Execute();
            // Checked on every path, including Cancel, so no dialog keeps a pointer to a destroyed
            // form.
            EXPECT_EQ(dlg.Form, nullptr);
            return ok;
          },
          [rec, start] { return *rec == *start; }};
}

std::vector<AnyDialog> EveryDialog() {
  // Each entry sets values that differ from a default record, so a form that writes back defaults,
  // or nothing at all, shows up in unchanged().
  return {
      Make<THoVEditXYDlg, THoVEditXYObject>("XY", hvoRoad, [](auto& r) { r.X = 3; r.Y = 4; }),
      Make<THoVEditXYDropDownDlg, THoVEditXYDropDownObject>("XYDropDown", hvoUnit,
                                                            [](auto& r) { r.X = 3; r.Y = 4; r.Code = 5; }),
      Make<THoVEditBuildingDlg, THoVEditBuildingObject>("Building", hvoBuilding,
                                                        [](auto& r) { r.X = 3; r.Code = 5; r.HealthLost = 6; }),
      Make<THoVEditDropDownDlg, THoVEditDropDownObject>("DropDown", hvoTeamColor,
                                                        [](auto& r) { r.Code = 73; r.Remap = "1 2 3 4 5 6 7 8"; }),
      Make<THoVEditNumDropDownDlg, THoVEditNumDropDownObject>("NumDropDown", hvoWare,
                                                              [](auto& r) { r.Code = 5; r.Num = 9; }),
      Make<THoVEditColorDlg, THoVEditColorObject>("Color", hvoTeamColor,
                                                  [](auto& r) { r.ColourIndex = 4; r.Remap = "1 2 3 4 5 6 7 8"; }),
      Make<THoVEditNumDlg, THoVEditNumObject>("Num", hvoMaxTeams, [](auto& r) { r.Num = 4; }),
      Make<THoVEditNumDropDownDropDownDlg, THoVEditNumDropDownDropDownObject>(
          "Goal", hvoGoal, [](auto& r) { r.GoalCode = 2; r.Status = 1; r.Message = 3; r.Player = 1; }),
      Make<THoVEditXYNumDlg, THoVEditXYNumObject>("XYNum", hvoClearUp, [](auto& r) { r.X = 3; r.Radius = 4; }),
      Make<THoVEditXYDirDlg, THoVEditXYDirObject>("XYDir", hvoMoveTroups, [](auto& r) { r.X = 3; r.Direction = 4; }),
      Make<THoVEditTroupDlg, THoVEditTroupObject>("Troup", hvoTroups, [](auto& r) {
        // Order fields are set, but AllowOrders stays off, so OK clears them (as tested above).
        // That alone makes this record change under OK.
        r.TroopCode = 2; r.MoveX = 5; r.MoveY = 6; r.AttackX = 7; r.AttackY = 8; r.FullCondition = true;
      }),
      Make<THoVEditAIDefenceDlg, THoVEditAIDefenceObject>("AIDefence", hvoAIDefence,
                                                          [](auto& r) { r.AITroopCode = 2; r.LineCode = 1; }),
      Make<THoVEditAIAttackDlg, THoVEditAIAttackObject>("AIAttack", hvoAIAttack,
                                                        [](auto& r) { r.AttackType = 1; r.Target = 3; r.Range = 7; }),
  };
}

// The user changes every control before leaving the form.
void ChangeEverything(QDialog& Form) {
  // Each spin goes to its maximum, or to its minimum if already there, so its value changes
  // whenever its range holds more than one value.
  for (QSpinBox* s : Form.findChildren<QSpinBox*>()) s->setValue(s->value() == s->maximum() ? s->minimum() : s->maximum());
  // Each combo toggles between rows 0 and 1, which assumes every list has at least two rows.
  for (QComboBox* c : Form.findChildren<QComboBox*>()) c->setCurrentIndex(c->currentIndex() == 0 ? 1 : 0);
  for (QCheckBox* b : Form.findChildren<QCheckBox*>()) b->setChecked(!b->isChecked());
}

}  // namespace

TEST_F(DialogComponents, CancelEscapeAndCloseLeaveEveryRecordUnchanged) {
  const struct {
    const char* how;
    std::function<int(QDialog&)> leave;
  } ways[] = {
      {"Cancel", [](QDialog& f) { ChangeEverything(f); return int(QDialog::Rejected); }},
      {"Escape or close box", [](QDialog& f) { ChangeEverything(f); f.reject(); return f.result(); }},
  };
  for (const auto& way : ways) {
    for (const AnyDialog& d : EveryDialog()) {
      SCOPED_TRACE(std::string(way.how) + " " + d.name);
      prompts.onModal(way.leave);
      // Execute returns false for any result other than Accepted, and the record must equal its
      // starting copy despite every control having changed.
      EXPECT_FALSE(d.run(&owner));
      EXPECT_TRUE(d.unchanged());
    }
  }
  // and OK with the same changes does store them
  for (const AnyDialog& d : EveryDialog()) {
    SCOPED_TRACE(d.name);
    prompts.onModal([](QDialog& f) { ChangeEverything(f); return int(QDialog::Accepted); });
    EXPECT_TRUE(d.run(&owner));
    EXPECT_FALSE(d.unchanged());
  }
}

TEST_F(DialogComponents, TheFormIsFreedAlsoWhenTheRunThrows) {
  THoVEditXYObject rec(hvoRoad);
  THoVEditXYDlg dlg(&owner, hvoRoad);
  dlg.Obj = &rec;
  QPointer<QDialog> form;
  // The handler changes seX and then throws from inside the modal run, to check what Execute does
  // while the exception passes through.
  prompts.onModal([&](QDialog& f) -> int {
    form = &f;
    Spin(f, "seX").setValue(50);
    throw std::runtime_error("lost");
  });
  EXPECT_THROW(dlg.Execute(), std::runtime_error);
  // A QPointer becomes null when its object is destroyed, so this proves the form was deleted
  // while the exception passed through Execute.
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(dlg.Form, nullptr);
  // The changed spin value was never stored, because OK was never reached.
  EXPECT_EQ(rec.X, 0);

  // Without a record there is nothing to edit and nothing is shown.
  THoVEditXYDlg empty(&owner, hvoRoad);
  // Obj was never set, and Execute returns false without editing anything.
  EXPECT_FALSE(empty.Execute());
}

TEST_F(DialogComponents, FormsAreCentredOnTheMainWindowAt96DpiAndOnTheScreenOtherwise) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Places the owner near the screen's top-left corner, so that centring on the owner and centring
  // on the screen give clearly different positions.
  owner.setGeometry(screen.left() + 20, screen.top() + 30, 500, 400);
  const struct {
    int dpi;
    bool onScreen;
  } rows[] = {{96, false}, {120, true}, {144, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dpi);
    // The returned provider is put back right after the run, so later rows and tests use the
    // previous pixels-per-inch source.
    const TScreenPixelsPerInch previous = SetScreenPixelsPerInch([&] { return r.dpi; });
    THoVEditXYObject rec(hvoRoad);
    THoVEditXYDlg dlg(&owner, hvoRoad);
    dlg.Obj = &rec;
    QRect placed;
    ASSERT_TRUE(RunOk(dlg, [&](QDialog& f) { placed = f.geometry(); }));
    SetScreenPixelsPerInch(previous);
    // Off 96 dpi the form is centred on the primary screen. For a 1920×1080 screen at 0,0 and a
    // 300×200 form, that is 960−150, 540−100 = 810, 440. At 96 dpi it is centred on the owner
    // instead.
    const QPoint expected = r.onScreen ? QPoint(screen.left() + screen.width() / 2 - placed.width() / 2,
                                                screen.top() + screen.height() / 2 - placed.height() / 2)
                                       : owner.geometry().center() - QPoint(placed.width() / 2, placed.height() / 2);
    // Allows 2 pixels in total across x and y, since halving odd widths and heights may round
    // either way.
    EXPECT_LE((placed.topLeft() - expected).manhattanLength(), 2) << placed.x() << "," << placed.y();
  }
}
