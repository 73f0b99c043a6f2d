/*
 * Builds each object dialog form with no owner and checks what it shows and how its controls
 * react: fixed sizes, button places, tab order, spin ranges, labels, descriptions, control
 * geometry, the eight-button direction circles, the links between colour lists and number spins,
 * the ways the dialog closes, the checks on comment text and the enabling of controls by order
 * choices. Forms come from FormMaker factories, so each case gets a fresh form and one table can
 * mix form classes. Lists start empty, so the tests fill them with FillColours or addItems and
 * copy a user's choice with Pick. Several tests keep an EnglishVocabulary alive while forms are
 * built, and one sets DialogText to null to show a form built without it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/scriptedprompts.h"
#include "support/englishvocabulary.h"

namespace {

using FormMaker = std::function<std::unique_ptr<THoVBaseDlgForm>()>;

// Returns a factory that builds a Form with no owner for the given command kind and hands it back
// as the base class, so one table can hold several form classes.
template <typename Form>
FormMaker Make(THoVObjectType ObjectType) {
  return [ObjectType] { return std::unique_ptr<THoVBaseDlgForm>(new Form(nullptr, ObjectType)); };
}

// The comment form takes no command kind, so it needs its own factory.
FormMaker MakeComment() {
  return [] { return std::unique_ptr<THoVBaseDlgForm>(new THoVEditCommentDlgForm(nullptr)); };
}

// Finds a child control by its object name and returns null when there is none, which is why
// callers assert on the result before they use it.
template <typename Control>
Control* Find(const QWidget& Form, const char* Name) {
  return Form.findChild<Control*>(QLatin1String(Name));
}

// The names of the controls a user reaches with Tab, in the order Tab
// reaches them, starting at OK.
QStringList TabOrder(const THoVBaseDlgForm& Form) {
  // Walks the focus chain from OK. It records only named widgets that take Tab focus, and skips
  // Qt's internal children whose names start with "qt_", such as the text field inside a spin box.
  QStringList names;
  QWidget* w = Form.btnOK;
  // A do-while loop is used so that OK, where the walk starts, is recorded first.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
      names << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Form.btnOK && w != &Form);
  return names;
}

// For example, Circle("rbDir") gives rbDir0 through rbDir7, the names of one direction circle in
// its index order.
QStringList Circle(const QString& Prefix) {
  QStringList names;
  for (int d = 0; d < 8; ++d) names << Prefix + QString::number(d);
  return names;
}

// One expected layout per form: its fixed size and the names that Tab reaches after OK and Cancel.
struct FormCase {
  const char* name;
  FormMaker make;
  int width, height;
  QStringList controls;  // the focusable controls after OK and Cancel
};

// One case per form class. The command kind given to each form is one that the form is built for.
std::vector<FormCase> AllForms() {
  return {
      {"comment", MakeComment(), 350, 120, {"edtText"}},
      {"xy", Make<THoVEditXYDlgForm>(hvoRoad), 375, 136, {"seX", "seY"}},
      {"xy list", Make<THoVEditXYDropDownDlgForm>(hvoUnit), 460, 136, {"cbType", "seX", "seY"}},
      {"building", Make<THoVEditBuildingForm>(hvoBuilding), 460, 136, {"cbType", "seX", "seY", "seHealthLost"}},
      {"list", Make<THoVEditDropDownDlgForm>(hvoBlockHouse), 360, 136, {"cbType"}},
      {"number", Make<THoVEditNumDlgForm>(hvoAIMaxSerfs), 250, 186, {"seNum"}},
      {"number and list", Make<THoVEditNumDropDownDlgForm>(hvoWare), 420, 136, {"cbType", "seNum"}},
      {"xy number", Make<THoVEditXYNumDlgForm>(hvoClearUp), 350, 136, {"seX", "seY", "seRadius"}},
      {"xy direction", Make<THoVEditXYDirDlgForm>(hvoAIStartPosition), 450, 136,
       QStringList{"seX", "seY"} + Circle("rbDir")},
      {"goal", Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), 480, 190,
       {"cbGoal", "cbStatus", "sePlayer", "cbShowMessage", "seMessage", "btnAdvanced"}},
      {"colour", Make<THoVEditColorDlgForm>(hvoTeamColor), 580, 180,
       {"cbColour", "seRemap1", "seRemap2", "seRemap3", "seRemap4", "seRemap5", "seRemap6", "seRemap7", "seRemap8"}},
      {"troop", Make<THoVEditTroupDlgForm>(hvoTroups), 450, 327,
       Circle("rbDir") + QStringList{"seX", "seY", "cbTroop", "seMen", "seRows", "cbMovingTo", "seMoveX", "seMoveY",
                                     "cbAttackingTo", "seAttackX", "seAttackY", "cbFullCondition"} +
           Circle("rbMoveDir")},
      {"ai defence", Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), 470, 226,
       Circle("rbDir") + QStringList{"seX", "seY", "cbKind", "seRadius", "cbLine"}},
      {"ai attack", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 527, 282,
       {"seX", "seY", "cbAttackType", "cbTarget", "seTotalAmount", "seCounter", "seMelee", "seRanged", "seMounted",
        "seAntiHorse", "cbTakeAll", "cbWithinRadius", "seRange"}},
  };
}

}  // namespace

// For every form, the size is fixed (the minimum equals the maximum), and OK and Cancel are 75 by
// 30, with their tops 35 pixels above the bottom edge. OK starts 160 pixels and Cancel 80 pixels
// from the right edge. For the 350 by 120 comment form, that puts OK at (190, 85) and Cancel at
// (270, 85). Only OK is the default button, so Return presses OK and never Cancel.
TEST(DialogForms, EveryFormHasItsFixedSizeTheButtonsBottomRightAndItsControlsInTabOrder) {
  EnglishVocabulary english;
  for (const FormCase& c : AllForms()) {
    SCOPED_TRACE(c.name);
    const auto form = c.make();
    // The geometry comparisons use the exact pixel sizes, so a change of layout shows here first.
    EXPECT_EQ(form->size(), QSize(c.width, c.height));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->btnOK->geometry(), QRect(c.width - 160, c.height - 35, 75, 30));
    EXPECT_EQ(form->btnCancel->geometry(), QRect(c.width - 80, c.height - 35, 75, 30));
    EXPECT_EQ(form->btnOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(form->btnCancel->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(form->btnOK->isDefault());
    EXPECT_FALSE(form->btnCancel->isDefault() || form->btnCancel->autoDefault());
    EXPECT_EQ(TabOrder(*form), QStringList({"btnOK", "btnCancel"}) + c.controls);
    // The components fill the lists; until then none has a row.
    for (const QComboBox* list : form->findChildren<QComboBox*>()) {
      SCOPED_TRACE(list->objectName().toStdString());
      EXPECT_EQ(list->count(), 0);
      EXPECT_EQ(list->currentIndex(), -1);
      EXPECT_FALSE(list->isEditable());
      EXPECT_LE(list->width(), 200);
    }
    EXPECT_TRUE(form->font().bold());
    EXPECT_EQ(form->font().pixelSize(), DialogFontPixels);
  }
}

// Each spin must start at its value and clamp values set past either end of its range. Ranges
// depend on the command kind as well as the form class: seNum is 0 to 8 for allies, -1 to 255 for
// weapons and -1 to 30000 for wares, while the coordinate spins of the list forms run from 0 to
// 200.
TEST(DialogForms, SpinsStartAtTheirValueAndKeepWithinTheirRange) {
  const struct {
    const char* spin;
    FormMaker make;
    int min, max, start;
  } cases[] = {
      {"seX", Make<THoVEditXYDlgForm>(hvoRoad), -1, 999999, 1},
      {"seY", Make<THoVEditXYDlgForm>(hvoSendMessage), -1, 999999, 1},
      {"seX", Make<THoVEditXYDropDownDlgForm>(hvoBuilding), 0, 200, 1},
      {"seY", Make<THoVEditXYDropDownDlgForm>(hvoBuilding), 0, 200, 1},
      {"seHealthLost", Make<THoVEditBuildingForm>(hvoBuilding), 0, 5000, 0},
      {"seY", Make<THoVEditBuildingForm>(hvoBuilding), 0, 200, 1},
      {"seNum", Make<THoVEditNumDlgForm>(hvoAIMaxRecruts), -1, 999999, 0},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoMiniMapColor), -1, 999999, 1},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoAlly), 0, 8, 0},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoWeapon), -1, 255, 0},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoWare), -1, 30000, 0},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoWareToAll), -1, 30000, 0},
      {"seNum", Make<THoVEditNumDropDownDlgForm>(hvoWareToSecond), -1, 30000, 0},
      {"seX", Make<THoVEditXYNumDlgForm>(hvoClearUp), 0, 200, 1},
      {"seRadius", Make<THoVEditXYNumDlgForm>(hvoClearUp), 1, 16, 15},
      {"seY", Make<THoVEditXYDirDlgForm>(hvoAIStartPosition), 0, 200, 1},
      {"sePlayer", Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), 0, 8, 0},
      {"seMessage", Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), 0, 999999, 0},
      {"seRemap1", Make<THoVEditColorDlgForm>(hvoTeamColor), 0, 999999, 1},
      {"seRemap8", Make<THoVEditColorDlgForm>(hvoTeamColor), 0, 999999, 1},
      {"seX", Make<THoVEditTroupDlgForm>(hvoTroups), 0, 200, 1},
      {"seMen", Make<THoVEditTroupDlgForm>(hvoTroups), -1, 999, 1},
      {"seRows", Make<THoVEditTroupDlgForm>(hvoTroups), 1, 999, 1},
      {"seMoveX", Make<THoVEditTroupDlgForm>(hvoTroups), 0, 200, 1},
      {"seMoveY", Make<THoVEditTroupDlgForm>(hvoTroups), 0, 200, 1},
      {"seAttackX", Make<THoVEditTroupDlgForm>(hvoTroups), 0, 200, 1},
      {"seAttackY", Make<THoVEditTroupDlgForm>(hvoTroups), 0, 200, 1},
      {"seY", Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), 0, 200, 1},
      {"seRadius", Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), -1, 999, 1},
      {"seX", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 200, 1},
      {"seTotalAmount", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), -1, 999, 1},
      {"seCounter", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), -1, 999999, 1},
      {"seMelee", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 999, 0},
      {"seRanged", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 999, 0},
      {"seMounted", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 999, 0},
      {"seAntiHorse", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 999, 0},
      {"seRange", Make<THoVEditAIAttackDlgForm>(hvoAIAttack), 0, 255, 0},
  };
  for (const auto& c : cases) {
    const auto form = c.make();
    // The form's object name is part of the trace, because two rows can share a spin name on
    // different forms.
    SCOPED_TRACE(form->objectName().toStdString() + " " + c.spin);
    QSpinBox* spin = Find<QSpinBox>(*form, c.spin);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), c.start);
    // Setting a value one past the maximum must read back as the maximum, and one below the
    // minimum as the minimum. The largest maximum is 999999, so adding one cannot overflow.
    spin->setValue(c.max + 1);
    EXPECT_EQ(spin->value(), c.max);
    spin->setValue(c.min - 1);
    EXPECT_EQ(spin->value(), c.min);
  }
}

// The property setters clamp exactly as their spins do: X set to 250 reads back as 200, and rows
// set to 0 read back as 1. Men set to -1 stays -1, because that spin's range starts at -1.
TEST(DialogForms, ThePropertiesKeepValuesWithinTheSpinsRanges) {
  THoVEditXYDirDlgForm xy(nullptr, hvoAIStartPosition);
  xy.SetX(250);
  EXPECT_EQ(xy.X(), 200);
  xy.SetY(-5);
  EXPECT_EQ(xy.Y(), 0);
  THoVEditNumDropDownDlgForm ally(nullptr, hvoAlly);
  ally.SetNum(9);
  EXPECT_EQ(ally.Num(), 8);
  THoVEditTroupDlgForm troop(nullptr, hvoTroups);
  troop.SetRows(0);
  EXPECT_EQ(troop.Rows(), 1);
  troop.SetMen(-1);
  EXPECT_EQ(troop.Men(), -1);
}

// One form class labels its two numbers by command kind. The XY form shows X and Y with a Position
// heading for roads, but for a message it shows the message number and the delay with no heading.
// A formation's rows and men are swapped between the XY form and the XY list form. Every label
// must also be drawn in black in the active palette.
TEST(DialogForms, LabelsNameTheNumbersOfTheCommandKind) {
  const struct {
    FormMaker make;
    const char* label;
    QString text;
  } cases[] = {
      {Make<THoVEditXYDlgForm>(hvoRoad), "lblPosition", "Position"},
      {Make<THoVEditXYDlgForm>(hvoRoad), "lblX", "X (right)"},
      {Make<THoVEditXYDlgForm>(hvoRoad), "lblY", "Y (down)"},
      {Make<THoVEditXYDlgForm>(hvoSendMessage), "lblPosition", ""},
      {Make<THoVEditXYDlgForm>(hvoSendMessage), "lblX", "Message Number"},
      {Make<THoVEditXYDlgForm>(hvoSendMessage), "lblY", "Send after"},
      {Make<THoVEditXYDlgForm>(hvoDefenceFormation), "lblPosition", ""},
      {Make<THoVEditXYDlgForm>(hvoDefenceFormation), "lblX", "Number of Rows"},
      {Make<THoVEditXYDlgForm>(hvoDefenceFormation), "lblY", "Number of Men"},
      // The script line of a formation gives men first, rows second.
      {Make<THoVEditXYDropDownDlgForm>(hvoDefenceFormation), "lblPosition", ""},
      {Make<THoVEditXYDropDownDlgForm>(hvoDefenceFormation), "lblX", "Number of Men"},
      {Make<THoVEditXYDropDownDlgForm>(hvoDefenceFormation), "lblY", "Number of Rows"},
      {Make<THoVEditXYDropDownDlgForm>(hvoUnit), "lblX", "X (right)"},
      {Make<THoVEditXYDropDownDlgForm>(hvoUnit), "lblType", "Type"},
      {Make<THoVEditBuildingForm>(hvoBuilding), "lblHealthLost", "Health Lost"},
      {Make<THoVEditNumDlgForm>(hvoAIMaxSerfs), "lblAmount", "Amount"},
      {Make<THoVEditNumDlgForm>(hvoCurTeam), "lblAmount", "Team"},
      {Make<THoVEditNumDlgForm>(hvoEnableTeam), "lblAmount", "Team"},
      {Make<THoVEditNumDlgForm>(hvoAITeam), "lblAmount", "Team"},
      {Make<THoVEditNumDlgForm>(hvoHumanTeam), "lblAmount", "Team"},
      {Make<THoVEditNumDropDownDlgForm>(hvoWare), "lblAmount", "Amount"},
      {Make<THoVEditNumDropDownDlgForm>(hvoWare), "lblType", "Type"},
      {Make<THoVEditNumDropDownDlgForm>(hvoAlly), "lblAmount", "Team"},
      {Make<THoVEditNumDropDownDlgForm>(hvoAlly), "lblType", "Status"},
      {Make<THoVEditNumDropDownDlgForm>(hvoMiniMapColor), "lblAmount", "Colour Code"},
      {Make<THoVEditNumDropDownDlgForm>(hvoMiniMapColor), "lblType", "Colour"},
      {Make<THoVEditXYNumDlgForm>(hvoClearUp), "lblRadius", "Radius"},
      {Make<THoVEditXYDirDlgForm>(hvoAIStartPosition), "lblDirection", "Facing Direction"},
      {Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), "lblPlayer", "of player"},
      {Make<THoVEditColorDlgForm>(hvoTeamColor), "lblColourCode", "Colour Code"},
      {Make<THoVEditTroupDlgForm>(hvoTroups), "lblMoveDirection", "Facing direction after move"},
      {Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), "lblRadius", "Defence Radius"},
      {Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), "lblLine", "Status"},
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), "lblCounter", "Time before attack \r(10 = 1 Second)"},
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), "lblAntiHorse", "Number of Anti-Horse Groups"},
  };
  for (const auto& c : cases) {
    const auto form = c.make();
    SCOPED_TRACE(form->objectName().toStdString() + " " + c.label);
    const QLabel* label = Find<QLabel>(*form, c.label);
    ASSERT_NE(label, nullptr);
    // The texts are compared as std::string, so a failure prints both texts in full.
    EXPECT_EQ(label->text().toStdString(), c.text.toStdString());
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
  }
}

// A description is written into the vocabulary for hvoClearUp before that form is built, so the
// form must show the text from the vocabulary rather than text of its own. The description label
// is at (5, 5), 200 high and word wrapped; it is 200 wide on the first two forms and 150 wide on
// the others.
TEST(DialogForms, TheDescriptionIsTheCommandsOwnAndFollowsTheLanguage) {
  EnglishVocabulary english;
  DialogText->ObjectInfo[hvoClearUp].Description = QStringLiteral("Reveals the map around a point");
  const struct {
    FormMaker make;
    THoVObjectType kind;
    int width;
  } cases[] = {
      {Make<THoVEditXYDlgForm>(hvoRoad), hvoRoad, 200},
      {Make<THoVEditDropDownDlgForm>(hvoBlockHouse), hvoBlockHouse, 200},
      {Make<THoVEditXYNumDlgForm>(hvoClearUp), hvoClearUp, 150},
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), hvoAIAttack, 150},
  };
  for (const auto& c : cases) {
    const auto form = c.make();
    SCOPED_TRACE(form->objectName().toStdString());
    const QLabel* label = Find<QLabel>(*form, "lblDescription");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), DialogText->ObjectInfo[c.kind].Description);
    // This check keeps the comparison above from passing when both sides are empty.
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(label->geometry(), QRect(5, 5, c.width, 200));
    EXPECT_TRUE(label->wordWrap());
  }
}

// DialogText is null only while the form is being built and is restored right after. Because the
// label is still empty after the restore, the description is read only when the form is built.
TEST(DialogForms, AFormBuiltBeforeTheVocabularyShowsNoDescription) {
  THoVDialogTextObject* const previous = DialogText;
  DialogText = nullptr;
  THoVEditXYDlgForm form(nullptr, hvoRoad);
  DialogText = previous;
  EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("lblDescription"))->text().isEmpty());
}

// Each row pins one control's full geometry. Spins are narrower than lists, and a list asked to be
// wider than 200 pixels is held to 200.
TEST(DialogForms, ControlsStandWhereTheLayoutPutsThemAndNoLargerThanTheirLimit) {
  const struct {
    FormMaker make;
    const char* control;
    QRect bounds;
  } cases[] = {
      {Make<THoVEditXYDlgForm>(hvoRoad), "seX", {304, 30, 62, 23}},
      {Make<THoVEditBuildingForm>(hvoBuilding), "seHealthLost", {230, 64, 42, 23}},
      {Make<THoVEditDropDownDlgForm>(hvoBlockHouse), "cbType", {216, 30, 130, 23}},
      {Make<THoVEditNumDropDownDlgForm>(hvoWare), "seNum", {365, 30, 49, 23}},
      {Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), "cbGoal", {166, 30, 200, 23}},
      {Make<THoVEditNumDropDownDropDownDlgForm>(hvoGoal), "btnAdvanced", {166, 110, 150, 23}},
      {Make<THoVEditColorDlgForm>(hvoTeamColor), "seRemap1", {166, 100, 49, 23}},
      {Make<THoVEditColorDlgForm>(hvoTeamColor), "seRemap8", {530, 100, 49, 23}},
      {Make<THoVEditTroupDlgForm>(hvoTroups), "pnlMoveDirection", {5, 240, 86, 86}},
      // Above the X and Y labels beneath it, not over them.
      {Make<THoVEditTroupDlgForm>(hvoTroups), "cbMovingTo", {5, 157, 100, 18}},
      {Make<THoVEditAIDefenceDlgForm>(hvoAIDefence), "cbLine", {390, 143, 80, 23}},
      // Asked 232 wide, a list stays within 200.
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), "cbAttackType", {168, 19, 200, 23}},
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), "cbTarget", {168, 62, 200, 23}},
      {Make<THoVEditAIAttackDlgForm>(hvoAIAttack), "seCounter", {304, 119, 64, 23}},
  };
  for (const auto& c : cases) {
    const auto form = c.make();
    SCOPED_TRACE(form->objectName().toStdString() + " " + c.control);
    const QWidget* control = Find<QWidget>(*form, c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.bounds);
  }
  // The take-all box is checked only by its position and by a width of at most 200.
  THoVEditAIAttackDlgForm attack(nullptr, hvoAIAttack);
  EXPECT_LE(attack.cbTakeAll->width(), 200);
  EXPECT_EQ(attack.cbTakeAll->pos(), QPoint(168, 159));
}

// Each circle runs clockwise from up. Index 0 is at the top, 2 is at the right, 4 is at the bottom
// and 6 is at the left. The circle after a move sits in a panel, so its positions are the form
// circle's positions less (217, 23): for example, (251, 27) becomes (34, 4).
TEST(DialogForms, DirectionCirclesRunClockwiseFromUpAndShowOneDirectionOrNone) {
  THoVEditXYDirDlgForm xy(nullptr, hvoAIStartPosition);
  THoVEditTroupDlgForm troop(nullptr, hvoTroups);
  troop.cbMovingTo->setChecked(true);  // the circle after the move is off without a move order
  THoVEditAIDefenceDlgForm defence(nullptr, hvoAIDefence);
  const QPoint formCircle[8] = {{251, 27}, {273, 35}, {281, 57}, {273, 79}, {251, 87}, {229, 79}, {221, 57}, {229, 35}};
  const QPoint panelCircle[8] = {{34, 4}, {56, 12}, {64, 34}, {56, 56}, {34, 64}, {12, 56}, {4, 34}, {12, 12}};
  const struct {
    const char* name;
    QWidget* form;
    QString prefix;
    const QPoint* positions;
    std::function<int()> get;
    std::function<void(int)> set;
  } circles[] = {
      {"xy", &xy, "rbDir", formCircle, [&] { return xy.Direction(); }, [&](int d) { xy.SetDirection(d); }},
      {"troop", &troop, "rbDir", formCircle, [&] { return troop.Direction(); }, [&](int d) { troop.SetDirection(d); }},
      {"troop after move", &troop, "rbMoveDir", panelCircle, [&] { return troop.MoveDirection(); },
       [&](int d) { troop.SetMoveDirection(d); }},
      {"defence", &defence, "rbDir", formCircle, [&] { return defence.Direction(); },
       [&](int d) { defence.SetDirection(d); }},
  };
  for (const auto& c : circles) {
    SCOPED_TRACE(c.name);
    // The button is looked up by name on each use, so the test checks the names that the form
    // gives its buttons.
    auto radio = [&](int d) { return c.form->findChild<QRadioButton*>(c.prefix + QString::number(d)); };
    for (int d = 0; d < 8; ++d) {
      ASSERT_NE(radio(d), nullptr);
      EXPECT_EQ(radio(d)->pos(), c.positions[d]);
      EXPECT_LE(radio(d)->width(), 49);
      EXPECT_LE(radio(d)->height(), 23);
      EXPECT_TRUE(radio(d)->text().isEmpty());
    }
    // A new circle starts pointing up.
    EXPECT_TRUE(radio(0)->isChecked());
    EXPECT_EQ(c.get(), 0);
    // Setting direction 5 checks only button 5.
    c.set(5);
    EXPECT_EQ(c.get(), 5);
    for (int d = 0; d < 8; ++d) EXPECT_EQ(radio(d)->isChecked(), d == 5) << d;
    // A direction outside the circle shows none and reads as up.
    for (int outside : {8, -1}) {
      // Direction 5 is set first, so the test proves that a value outside the circle clears a
      // checked button rather than passing on a circle that was already empty.
      c.set(5);
      c.set(outside);
      for (int d = 0; d < 8; ++d) EXPECT_FALSE(radio(d)->isChecked()) << outside << " " << d;
      EXPECT_EQ(c.get(), 0);
    }
    // The user's click still chooses exactly one.
    radio(3)->click();
    EXPECT_EQ(c.get(), 3);
    radio(6)->click();
    EXPECT_EQ(c.get(), 6);
    EXPECT_FALSE(radio(3)->isChecked());
  }
  // The troop form's two circles choose apart.
  troop.SetDirection(2);
  troop.SetMoveDirection(7);
  troop.findChild<QRadioButton*>(QStringLiteral("rbMoveDir4"))->click();
  EXPECT_EQ(troop.Direction(), 2);
  EXPECT_EQ(troop.MoveDirection(), 4);
  // The move circle's buttons are children of pnlMoveDirection, which is why their positions are
  // relative to the panel.
  EXPECT_EQ(troop.rbMoveDir.Buttons[0]->parentWidget(), troop.pnlMoveDirection);
}

namespace {

// What a user's pick in a list does: the row becomes current and the list
// reports the choice.
void Pick(QComboBox* List, int Row) {
  // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice.
  // Emitting it by hand here lets code that reacts only to user choices see the pick.
  List->setCurrentIndex(Row);
  emit List->activated(Row);
}

// Fills the list with the colour names of rows 0 to Rows - 1. Passing one row fewer than the full
// count leaves out the Custom row.
void FillColours(QComboBox* List, int Rows) {
  for (int row = 0; row < Rows; ++row) List->addItem(ColourName(row));
}

}  // namespace

// Each way of closing the dialog must hide the form and set the result: OK and Return accept it,
// while Cancel, Escape and the close box reject it.
TEST(DialogForms, OkAcceptsWhileCancelEscapeAndTheCloseBoxCancel) {
  const struct {
    const char* name;
    std::function<void(THoVBaseDlgForm&)> act;
    int result;
  } cases[] = {
      {"OK", [](THoVBaseDlgForm& f) { f.btnOK->click(); }, QDialog::Accepted},
      {"Return presses the default button", [](THoVBaseDlgForm& f) { QTest::keyClick(&f, Qt::Key_Return); },
       QDialog::Accepted},
      {"Cancel", [](THoVBaseDlgForm& f) { f.btnCancel->click(); }, QDialog::Rejected},
      {"Escape", [](THoVBaseDlgForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }, QDialog::Rejected},
      {"close box", [](THoVBaseDlgForm& f) { f.close(); }, QDialog::Rejected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THoVEditNumDropDownDropDownDlgForm form(nullptr, hvoGoal);
    form.show();
    // The result is set to -1 first, so the check proves that the action itself writes the result.
    form.setResult(-1);
    c.act(form);
    EXPECT_EQ(form.result(), c.result);
    EXPECT_FALSE(form.isVisible());
  }
}

// The form is centred on the top-level window even when its owner is a child panel of that window.
// For an 800 by 600 window at (100, 50), a 375 by 136 form stands at (100 + 400 - 187, 50 + 300 -
// 68) = (313, 282), using integer halves. The form is also modal.
TEST(DialogForms, AFormStandsCentredOnItsOwnersWindow) {
  QWidget main;
  main.setGeometry(100, 50, 800, 600);
  auto* panel = new QWidget(&main);
  for (QWidget* owner : {&main, panel}) {
    THoVEditXYDlgForm form(owner, hvoRoad);
    EXPECT_EQ(form.pos(), QPoint(100 + 400 - 375 / 2, 50 + 300 - 136 / 2));
    EXPECT_TRUE(form.isModal());
  }
}

// The prompt label and the text box start empty, and so does the window title. A text of 150
// characters is cut to 100. Showing the form puts the focus in the text box.
TEST(DialogForms, TheTextBoxTakesAHundredCharactersAndTheFocusWhenShown) {
  THoVEditCommentDlgForm form(nullptr);
  EXPECT_EQ(form.lblPrompt->geometry(), QRect(5, 10, 340, 14));
  EXPECT_TRUE(form.lblPrompt->text().isEmpty());
  EXPECT_EQ(form.edtText->geometry(), QRect(5, 40, 340, 23));
  EXPECT_TRUE(form.edtText->text().isEmpty());
  EXPECT_TRUE(form.windowTitle().isEmpty());
  form.edtText->setText(QString(150, QLatin1Char('a')));
  EXPECT_EQ(form.edtText->text().size(), 100);
  form.show();
  EXPECT_EQ(form.focusWidget(), form.edtText);
}

// What the text box gives becomes a comment in the script, where the game
// would read a command from a "!" and the file would hold "?" for a
// character the code page has no byte for: OK and Enter alike refuse such a
// text with a message and leave the form open with it.
TEST(DialogForms, TheTextBoxRefusesATextTheScriptCanNotHold) {
  // %1 is the character that has no byte and %2 is the name of the code page.
  const QString noByte = QStringLiteral(
      "The comment can not hold the character \"%1\", which the code page %2 has no byte for: it would be "
      "written as \"?\".");
  // An empty message means the text is taken. Otherwise it is the one message that the form must
  // show. The charset defaults to ISO-8859-1.
  const struct {
    const char* name;
    QString text;
    QString message;  // empty: taken
    const char* charset = "ISO-8859-1";
  } cases[] = {
      {"a command in it", QStringLiteral("see note !CLEAR_UP 255"), rscommentmark},
      {"a mark alone", QStringLiteral("!"), rscommentmark},
      {"a mark at the end", QStringLiteral("well done!"), rscommentmark},
      {"plain words", QStringLiteral("see note // 255"), QString()},
      // Its byte encodes to the end of text: the rest of the mission would go.
      {"the end of text", QStringLiteral("\u00BD of the army"), rscommentendoftext.arg(QChar(0xBD))},
      {"the end of text's own byte", QStringLiteral("a\u001Ab"), rscommentendoftext.arg(QStringLiteral("U+001A"))},
      {"a letter the code page lacks", QStringLiteral("the \u0436\u0443\u043A"),
       noByte.arg(QStringLiteral("\u0436"), QStringLiteral("ISO-8859-1"))},
      {"a typographic apostrophe", QStringLiteral("it\u2019s"),
       noByte.arg(QStringLiteral("\u2019"), QStringLiteral("ISO-8859-1"))},
      {"a character beyond the first plane", QStringLiteral("so \U0001F600"),
       noByte.arg(QStringLiteral("\U0001F600"), QStringLiteral("ISO-8859-1"))},
      {"Latin-1 letters", QStringLiteral("caf\u00E9 \u00FC"), QString()},
      {"Cyrillic letters in windows-1251", QStringLiteral("the \u0436\u0443\u043A"), QString(), "windows-1251"},
      {"the half in windows-1251", QStringLiteral("\u00BD"),
       noByte.arg(QStringLiteral("\u00BD"), QStringLiteral("windows-1251")), "windows-1251"},
      {"windows-1251's end of text", QStringLiteral("\u0405"), rscommentendoftext.arg(QChar(0x0405)), "windows-1251"},
      {"nothing", QString(), QString()},
  };
  // Restores Latin-1 when the test ends, even when an ASSERT returns early, so later tests do not
  // run under a code page left over from here.
  struct Latin1Guard {
    ~Latin1Guard() { codepage::resetToLatin1(); }
  } guard;
  // Every case runs twice, once through the OK button and once through Return in the text box,
  // because both paths must apply the same check.
  for (const bool enter : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (enter ? " by Enter" : " by OK"));
      ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(c.charset)));
      // Records the messages that the form shows, read back with messages(), and is made anew for
      // each case, so no messages carry over between cases.
      prompts::ScriptedPrompts script;
      THoVEditCommentDlgForm form(nullptr);
      form.show();
      form.edtText->setText(c.text);
      bool accepted = false;
      QObject::connect(&form, &QDialog::accepted, [&accepted] { accepted = true; });
      if (enter) {
        QTest::keyClick(form.edtText, Qt::Key_Return);
      } else {
        form.btnOK->click();
      }
      // A refused text leaves the form open and not accepted, keeps the text as typed, and shows
      // exactly the expected message. A taken text shows no message at all.
      const bool refused = !c.message.isEmpty();
      EXPECT_EQ(accepted, !refused);
      EXPECT_EQ(form.isVisible(), refused);
      EXPECT_EQ(form.edtText->text(), c.text);
      EXPECT_EQ(script.messages(), refused ? QStringList({c.message}) : QStringList());
    }
  }
}

// The mini-map colour list and palette spin follow each other only in response to a user's action.
// Picking row 6 sets the spin to 43, and typing 43 selects row 8, the last row that holds 43. A
// number that no colour has selects Custom only when the list has that row. Picking Custom keeps
// the user's number. SetTypeIndex from code leaves the spin at 1.
TEST(DialogForms, MiniMapColourListAndPaletteSpinFollowEachOtherOnce) {
  EnglishVocabulary english;
  const struct {
    const char* name;
    int rows;  // 73 named colours, or all 74 with "Custom"
    int selectedBefore, spinBefore;
    std::function<void(THoVEditNumDropDownDlgForm&)> act;
    int selected, spin;
  } cases[] = {
      // The pick stays even though a later row shares its palette index 43.
      {"picking row 6", 74, -1, 1, [](auto& f) { Pick(f.cbType, 6); }, 6, 43},
      {"typing 43 finds the last row with it", 74, 0, 1, [](auto& f) { f.seNum->setValue(43); }, 8, 43},
      {"typing a number no colour has, without Custom", 73, 4, 1, [](auto& f) { f.seNum->setValue(999); }, 4, 999},
      {"typing a number no colour has, with Custom", 74, 4, 1, [](auto& f) { f.seNum->setValue(999); }, 73, 999},
      // A custom palette index is the user's own number.
      {"picking Custom", 74, 4, 999, [](auto& f) { Pick(f.cbType, 73); }, 73, 999},
      {"writing the property", 74, -1, 1, [](auto& f) { f.SetNum(43); }, 8, 43},
      {"selecting from code", 74, -1, 1, [](auto& f) { f.SetTypeIndex(6); }, 6, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THoVEditNumDropDownDlgForm form(nullptr, hvoMiniMapColor);
    FillColours(form.cbType, c.rows);
    form.cbType->setCurrentIndex(c.selectedBefore);
    {
      // The blocker sets the spin's starting value without firing the link, so only the action
      // under test can move the list.
      QSignalBlocker quiet(form.seNum);
      form.seNum->setValue(c.spinBefore);
    }
    c.act(form);
    EXPECT_EQ(form.TypeIndex(), c.selected);
    EXPECT_EQ(form.Num(), c.spin);
  }
}

// For wares, the same handlers leave the list and the number apart, even when they are called
// directly.
TEST(DialogForms, OnlyTheMiniMapColourLinksListAndNumber) {
  EnglishVocabulary english;
  THoVEditNumDropDownDlgForm form(nullptr, hvoWare);
  FillColours(form.cbType, 20);
  Pick(form.cbType, 6);
  form.cbTypeChange();
  EXPECT_EQ(form.Num(), 0);
  form.SetNum(43);
  form.seNumChange();
  EXPECT_EQ(form.TypeIndex(), 6);
}

// SetRemap reads up to eight words separated by blanks, in order. A missing or unreadable word,
// such as "x", "2.5" or "0x10", gives 1, and words after the eighth are ignored. Numbers outside
// the range are clamped, so -3 becomes 0 and 1000000 becomes 999999. A doubled blank adds no empty
// word.
TEST(DialogForms, ColourRemapTextFillsTheEightSpins) {
  const struct {
    QString text;
    QString spins;
  } cases[] = {
      {"24 25 26 27 28 29 30 31", "24 25 26 27 28 29 30 31"},
      {"5 6", "5 6 1 1 1 1 1 1"},
      {"x 7 8 9 10 11 12 13", "1 7 8 9 10 11 12 13"},
      {"", "1 1 1 1 1 1 1 1"},
      {"1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5 6 7 8"},
      {"2.5 0x10 3", "1 1 3 1 1 1 1 1"},
      {"-3 1000000", "0 999999 1 1 1 1 1 1"},
      {"9  8", "9 8 1 1 1 1 1 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    THoVEditColorDlgForm form(nullptr, hvoTeamColor);
    // Every spin is set to 50 first, so the cases prove that spins without a word are reset to 1
    // rather than kept.
    form.SetRemap(QStringLiteral("50 50 50 50 50 50 50 50"));
    form.SetRemap(c.text);
    EXPECT_EQ(form.Remap().toStdString(), c.spins.toStdString());
  }
}

TEST(DialogForms, ColourListAndRemapSpinsFollowEachOther) {
  EnglishVocabulary english;
  // ColorFixed[53].Remap is the remap that rows 46 and 53 share, and row0 is the remap of row 0.
  const QString shared = QString::fromLatin1(ColorFixed[53].Remap);  // rows 46 and 53 share it
  const QString row0 = QString::fromLatin1(ColorFixed[0].Remap);
  // Row 0's remap with its last number one higher, which no row holds.
  QStringList words = row0.split(QLatin1Char(' '));
  // Raises the last of row 0's eight numbers by one.
  words.last() = QString::number(words.last().toInt() + 1);
  const QString offRow0 = words.join(QLatin1Char(' '));
  const struct {
    const char* name;
    int selectedBefore;
    QString spinsBefore;
    std::function<void(THoVEditColorDlgForm&)> act;
    int selected;
    QString spins;
  } cases[] = {
      // The pick stays even though a later row shares its remap.
      {"picking row 46", 0, row0, [](auto& f) { Pick(f.cbColour, 46); }, 46, shared},
      {"writing the colour", 0, row0, [](auto& f) { f.SetColourIndex(46); }, 46, shared},
      {"picking Custom keeps the numbers", 0, "9 9 9 9 9 9 9 9", [](auto& f) { Pick(f.cbColour, 73); }, 73,
       "9 9 9 9 9 9 9 9"},
      {"writing Custom keeps the numbers", 0, "9 9 9 9 9 9 9 9", [](auto& f) { f.SetColourIndex(73); }, 73,
       "9 9 9 9 9 9 9 9"},
      {"writing the remap of two rows finds the last", 0, row0, [&](auto& f) { f.SetRemap(shared); }, 53, shared},
      {"writing a remap no row has", 5, row0, [](auto& f) { f.SetRemap(QStringLiteral("7 7")); }, 73,
       "7 7 1 1 1 1 1 1"},
      {"moving a spin away from a colour", 0, row0, [](auto& f) { f.seRemap[7]->stepUp(); }, 73, offRow0},
      {"moving a spin onto a colour", 73, offRow0, [](auto& f) { f.seRemap[7]->stepDown(); }, 0, row0},
  };
  // A pick or SetColourIndex copies the row's remap into the spins, except for Custom, which keeps
  // the numbers. Writing a remap selects the last row that holds it, or Custom when no row holds
  // it. Stepping one spin off a colour's remap selects Custom, and stepping it back selects that
  // colour again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THoVEditColorDlgForm form(nullptr, hvoTeamColor);
    FillColours(form.cbColour, THoVColorTypesCount);
    form.cbColour->setCurrentIndex(c.selectedBefore);
    // The spins as they stand, set past the link.
    const QStringList before = c.spinsBefore.split(QLatin1Char(' '));
    for (int k = 0; k < 8; ++k) {
      // The index is converted to std::size_t because seRemap is indexed with that type, while
      // before, a QStringList, takes an int.
      QSignalBlocker quiet(form.seRemap[std::size_t(k)]);
      form.seRemap[std::size_t(k)]->setValue(before[k].toInt());
    }
    c.act(form);
    EXPECT_EQ(form.ColourIndex(), c.selected);
    EXPECT_EQ(form.Remap().toStdString(), c.spins.toStdString());
  }
}

// With only the named colours in the list, a remap that no row holds must leave the current row
// selected rather than select row 73, which does not exist.
TEST(DialogForms, ColourFormWithTheNamedColoursOnlyNeverSelectsAMissingCustomRow) {
  EnglishVocabulary english;
  THoVEditColorDlgForm form(nullptr, hvoTeamColor);
  FillColours(form.cbColour, THoVColorTypesCount - 1);
  form.SetColourIndex(2);
  form.SetRemap(QStringLiteral("7 7 7 7 7 7 7 7"));
  EXPECT_EQ(form.ColourIndex(), 2);
}

// A message number above zero checks the show box. Zero or a negative number clears it and reads
// back as 0. 2000000 is clamped to 999999. Message 7 is set first, so the cases also prove that
// the box is cleared again.
TEST(DialogForms, GoalMessageIsShownOnlyWhenTheBoxIsChecked) {
  const struct {
    int written;
    bool checked;
    int read;
  } cases[] = {{0, false, 0}, {12, true, 12}, {-4, false, 0}, {2000000, true, 999999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    THoVEditNumDropDownDropDownDlgForm form(nullptr, hvoGoal);
    form.SetMessage(7);
    form.SetMessage(c.written);
    EXPECT_EQ(form.cbShowMessage->isChecked(), c.checked);
    EXPECT_EQ(form.Message(), c.read);
  }
  // Clearing the box by hand makes Message() read 0 but keeps the spin's value of 12.
  THoVEditNumDropDownDropDownDlgForm form(nullptr, hvoGoal);
  form.SetMessage(12);
  form.cbShowMessage->setChecked(false);
  EXPECT_EQ(form.Message(), 0);
  EXPECT_EQ(form.seMessage->value(), 12);
}

// The status list and its label are hidden at first. Each click of the button shows or hides them,
// flips the arrows in its text and moves the button between y = 110 and y = 155. The status
// selection survives being hidden and shown again.
TEST(DialogForms, GoalAdvancedButtonShowsAndHidesTheStatus) {
  THoVEditNumDropDownDropDownDlgForm form(nullptr, hvoGoal);
  form.cbStatus->addItems({QStringLiteral("a"), QStringLiteral("b")});
  form.SetStatusIndex(1);
  EXPECT_EQ(form.btnAdvanced->text(), QStringLiteral("Advanced >>"));
  EXPECT_TRUE(form.cbStatus->isHidden());
  EXPECT_TRUE(form.lblStatus->isHidden());
  form.btnAdvanced->click();
  EXPECT_EQ(form.btnAdvanced->text(), QStringLiteral("<< Advanced"));
  EXPECT_EQ(form.btnAdvanced->geometry(), QRect(166, 155, 150, 23));
  EXPECT_FALSE(form.cbStatus->isHidden());
  EXPECT_FALSE(form.lblStatus->isHidden());
  form.btnAdvanced->click();
  EXPECT_EQ(form.btnAdvanced->text(), QStringLiteral("Advanced >>"));
  EXPECT_EQ(form.btnAdvanced->geometry(), QRect(166, 110, 150, 23));
  EXPECT_TRUE(form.cbStatus->isHidden());
  EXPECT_TRUE(form.lblStatus->isHidden());
  EXPECT_EQ(form.StatusIndex(), 1);
  // The button does not close the form, and Enter stays with OK.
  EXPECT_FALSE(form.btnAdvanced->autoDefault());
  EXPECT_EQ(form.result(), 0);
}

// The move box enables the move spins, the move labels and the move circle's buttons, and the
// attack box enables the attack spins and labels. Neither box touches the other's controls. The
// panel that holds the move circle stays enabled; only its buttons are switched. Values set while
// the controls are enabled remain after the controls are disabled again.
TEST(DialogForms, TroopOrderBoxesEnableTheirOwnControlsAndKeepTheirValues) {
  THoVEditTroupDlgForm form(nullptr, hvoTroups);
  const QList<QWidget*> move = {form.seMoveX, form.seMoveY, form.lblMoveX, form.lblMoveY, form.lblMoveDirection,
                                form.rbMoveDir.Buttons[0], form.rbMoveDir.Buttons[7]};
  const QList<QWidget*> attack = {form.seAttackX, form.seAttackY, form.lblAttackX, form.lblAttackY};
  auto expectEnabled = [](const QList<QWidget*>& controls, bool on) {
    for (const QWidget* w : controls) EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
  };
  expectEnabled(move, false);
  expectEnabled(attack, false);
  EXPECT_TRUE(form.pnlMoveDirection->isEnabled());
  form.cbMovingTo->click();
  expectEnabled(move, true);
  expectEnabled(attack, false);
  form.SetMoveX(40);
  form.SetMoveDirection(3);
  form.cbMovingTo->click();
  expectEnabled(move, false);
  EXPECT_EQ(form.MoveX(), 40);
  EXPECT_EQ(form.MoveDirection(), 3);
  form.cbAttackingTo->setChecked(true);
  expectEnabled(attack, true);
  expectEnabled(move, false);
  form.SetFullCondition(true);
  EXPECT_TRUE(form.cbFullCondition->isChecked());
  EXPECT_TRUE(form.FullCondition());
}

// Each row gives the attack kind, the target and the take-all setting, and then which controls are
// enabled. The counter is enabled for once and combo attacks, the position only for a custom
// target, and the unit groups only without take-all. For example, haaCombo with haatCustomXY and
// no take-all enables all three.
TEST(DialogForms, AIAttackEnablesCounterPositionAndGroupsByTheChoices) {
  const struct {
    int kind, target;
    bool takeAll;
    bool counter, position, groups;
  } cases[] = {
      {-1, -1, false, false, false, true},  // as built, before the lists are filled
      {haaForever, haatClosestUnit, false, false, false, true},
      {haaOnce, haatClosestBuildingFromArmy, false, true, false, true},
      {haaCombo, haatCustomXY, false, true, true, true},
      {haaForever, haatCustomXY, true, false, true, false},
      {haaOnce, haatClosestBuildingFromStartPosition, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.target << " " << c.takeAll);
    THoVEditAIAttackDlgForm form(nullptr, hvoAIAttack);
    // The lists are filled only for the rows that pick a choice. Their texts serve only as rows,
    // so their order has to match the attack and target values.
    if (c.kind >= 0) {
      form.cbAttackType->addItems({"forever", "once", "combo"});
      form.cbTarget->addItems({"unit", "army", "start", "custom"});
      Pick(form.cbAttackType, c.kind);
      Pick(form.cbTarget, c.target);
    }
    form.SetTakeAll(c.takeAll);
    EXPECT_EQ(form.TakeAll(), c.takeAll);
    for (QWidget* w : {static_cast<QWidget*>(form.seCounter), static_cast<QWidget*>(form.lblCounter)})
      EXPECT_EQ(w->isEnabled(), c.counter) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(form.seX), static_cast<QWidget*>(form.seY),
                       static_cast<QWidget*>(form.lblX), static_cast<QWidget*>(form.lblY),
                       static_cast<QWidget*>(form.lblCustomTarget)})
      EXPECT_EQ(w->isEnabled(), c.position) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(form.seMelee), static_cast<QWidget*>(form.seRanged),
                       static_cast<QWidget*>(form.seMounted), static_cast<QWidget*>(form.seAntiHorse),
                       static_cast<QWidget*>(form.lblMelee), static_cast<QWidget*>(form.lblRanged),
                       static_cast<QWidget*>(form.lblMounted), static_cast<QWidget*>(form.lblAntiHorse)})
      EXPECT_EQ(w->isEnabled(), c.groups) << w->objectName().toStdString();
  }
}

// Setting the selections from code does not enable any controls. Controls follow only after
// cbAttackTypeChange and cbTargetChange are called, and the selections are kept in the meantime.
TEST(DialogForms, AIAttackSelectionsSetFromCodeWaitForTheHandlers) {
  THoVEditAIAttackDlgForm form(nullptr, hvoAIAttack);
  form.cbAttackType->addItems({"forever", "once", "combo"});
  form.cbTarget->addItems({"unit", "army", "start", "custom"});
  form.SetAttackTypeIndex(haaOnce);
  form.SetTargetIndex(haatCustomXY);
  EXPECT_FALSE(form.seCounter->isEnabled());
  EXPECT_FALSE(form.seX->isEnabled());
  form.cbAttackTypeChange();
  form.cbTargetChange();
  EXPECT_TRUE(form.seCounter->isEnabled());
  EXPECT_TRUE(form.seX->isEnabled());
  EXPECT_EQ(form.AttackTypeIndex(), haaOnce);
  EXPECT_EQ(form.TargetIndex(), haatCustomXY);
}

// For any range other than -1, SetRange checks the radius box and stores the value in the spin.
// Even so, Range() reads -1 for every value, and the radius controls stay hidden and the spin
// stays disabled.
TEST(DialogForms, AIAttackRangeStaysHiddenAndReadsNone) {
  for (int range : {5, 0, -1}) {
    SCOPED_TRACE(range);
    THoVEditAIAttackDlgForm form(nullptr, hvoAIAttack);
    form.SetRange(range);
    EXPECT_EQ(form.Range(), -1);
    EXPECT_EQ(form.cbWithinRadius->isChecked(), range != -1);
    if (range != -1) {
      EXPECT_EQ(form.seRange->value(), range);
    }
    EXPECT_TRUE(form.cbWithinRadius->isHidden());
    EXPECT_TRUE(form.seRange->isHidden());
    EXPECT_FALSE(form.seRange->isEnabled());
  }
}

// An empty selection shows the "Unknown" placeholder. An index outside the list, whether too high
// or negative, clears the selection rather than keeping row 1.
TEST(DialogForms, AListWithoutASelectionSaysUnknownAndAnIndexOutsideItSelectsNothing) {
  THoVEditDropDownDlgForm form(nullptr, hvoBlockHouse);
  EXPECT_EQ(form.cbType->placeholderText(), QStringLiteral("Unknown"));
  form.cbType->addItems({QStringLiteral("a"), QStringLiteral("b")});
  form.SetTypeIndex(1);
  EXPECT_EQ(form.TypeIndex(), 1);
  for (int outside : {2, 99, -7}) {
    form.SetTypeIndex(1);
    form.SetTypeIndex(outside);
    EXPECT_EQ(form.TypeIndex(), -1) << outside;
  }
}

// The scripted prompts stand in for the modal loop. The callback finds controls by their object
// names, clicks OK and returns the dialog's result. runModal records one entry named after the
// form's class. The values that the callback set remain on the form after runModal returns.
TEST(DialogForms, AFormRunsThroughThePromptsWithItsControlsFoundByName) {
  prompts::ScriptedPrompts script;
  script.onModal([](QDialog& d) {
    d.findChild<QSpinBox*>(QStringLiteral("seX"))->setValue(17);
    d.findChild<QRadioButton*>(QStringLiteral("rbDir6"))->click();
    d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return d.result();
  });
  THoVEditXYDirDlgForm form(nullptr, hvoAIStartPosition);
  EXPECT_EQ(prompts::current().runModal(form), QDialog::Accepted);
  ASSERT_EQ(script.records().size(), 1);
  EXPECT_EQ(script.records()[0].dialogName, QStringLiteral("THoVEditXYDirDlgForm"));
  EXPECT_EQ(form.X(), 17);
  EXPECT_EQ(form.Direction(), 6);
}
