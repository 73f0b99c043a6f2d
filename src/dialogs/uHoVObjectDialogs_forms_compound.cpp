// The command forms that keep several controls consistent: goals, team
// colours, troops, AI defence positions and AI attacks.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStringList>
#include <initializer_list>

#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"

// ---------------------------------------------------------------------------
// THoVEditNumDropDownDropDownDlgForm

namespace {

// The Advanced button sits at Top 110 while folded, in the place the status label takes when
// unfolded. It moves to 155, below the status list (Top 125, 23 high, so ending at 148), once that
// list is shown.
constexpr int kAdvancedTopFolded = 110;
constexpr int kAdvancedTopUnfolded = 155;
// The troop form's check boxes.
constexpr int kOrderBoxTop = 157;
// The three check boxes of the troop form use this height: Top 157 plus 18 ends at 175, which is
// exactly the Top of the X and Y labels under the order boxes.
constexpr int kOrderBoxHeight = 18;

// The caption while the status list is folded away. btnAdvancedClick compares the button's current
// text with it, so the caption is the only record of the fold state.
QString AdvancedFolded() { return rsadvanced + QStringLiteral(" >>"); }

// Sets the enabled state of every widget in the list. Each pointer is dereferenced unchecked, so
// every control named must already have been created.
void EnableControls(std::initializer_list<QWidget*> Controls, bool Enabled) {
  for (QWidget* control : Controls) control->setEnabled(Enabled);
}

}  // namespace

// Only btnAdvanced is connected here. The goal and status lists stay empty until the dialog
// component fills them, and the status row and its label start hidden, matching the folded
// caption.
THoVEditNumDropDownDropDownDlgForm::THoVEditNumDropDownDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 480, 190) {
  setObjectName(QStringLiteral("THoVEditNumDropDownDropDownDlgForm"));
  setWindowTitle(QStringLiteral("Edit Num Drop-Down Drop-Down"));
  lblPlayer = AddLabel("lblPlayer", 376, 35, 44, 14, rsofplayer);
  lblType = AddLabel("lblType", 166, 17, 34, 14, rstype);
  lblStatus = AddLabel("lblStatus", 166, 110, 34, 14, rsstatus);
  lblStatus->hide();
  lblDescription = AddDescription(ObjectType, 150);
  cbGoal = AddList("cbGoal", 166, 30, 200, 23);
  cbStatus = AddList("cbStatus", 166, 125, 130, 23);
  cbStatus->hide();
  // Player numbers 0 to 8, starting at 0.
  sePlayer = AddSpin("sePlayer", 424, 30, 49, 23, 0, 8, 0);
  // One pixel above Top 65, where its indicator's last row would lie on the
  // spin below it.
  cbShowMessage = AddCheck("cbShowMessage", 166, 64, 0, 0, rsandshowmessage);
  // The spin always holds a number; whether it counts is decided by cbShowMessage in Message().
  seMessage = AddSpin("seMessage", 166, 80, 49, 23, 0, 999999, 0);
  btnAdvanced = new QPushButton(AdvancedFolded(), this);
  btnAdvanced->setObjectName(QStringLiteral("btnAdvanced"));
  btnAdvanced->setAutoDefault(false);  // Enter stays with OK
  btnAdvanced->setMaximumSize(150, 23);
  // Starts at the folded position, in step with the folded caption set above.
  btnAdvanced->setGeometry(166, kAdvancedTopFolded, 150, 23);
  connect(btnAdvanced, &QPushButton::clicked, this, &THoVEditNumDropDownDropDownDlgForm::btnAdvancedClick);
}

// currentIndex() is -1 while a list is empty or has no selection. setCurrentIndex() does not emit
// activated, so these setters never trigger a list's link.
int THoVEditNumDropDownDropDownDlgForm::GoalIndex() const { return cbGoal->currentIndex(); }
void THoVEditNumDropDownDropDownDlgForm::SetGoalIndex(int Value) { cbGoal->setCurrentIndex(Value); }
int THoVEditNumDropDownDropDownDlgForm::StatusIndex() const { return cbStatus->currentIndex(); }
void THoVEditNumDropDownDropDownDlgForm::SetStatusIndex(int Value) { cbStatus->setCurrentIndex(Value); }
int THoVEditNumDropDownDropDownDlgForm::Player() const { return sePlayer->value(); }
void THoVEditNumDropDownDropDownDlgForm::SetPlayer(int Value) { sePlayer->setValue(Value); }

// An unchecked box reads as 0 whatever the spin holds. The spin therefore keeps its number when
// the user unchecks the box and checks it again.
int THoVEditNumDropDownDropDownDlgForm::Message() const {
  return cbShowMessage->isChecked() ? seMessage->value() : 0;
}

// The box follows the spin's value after clamping to 0 .. 999999, not Value itself. For example,
// SetMessage(-5) stores 0 and leaves the box unchecked, while SetMessage(1000000) stores 999999
// and checks it.
void THoVEditNumDropDownDropDownDlgForm::SetMessage(int Value) {
  seMessage->setValue(Value);
  cbShowMessage->setChecked(seMessage->value() != 0);
}

void THoVEditNumDropDownDropDownDlgForm::btnAdvancedClick() {
  // When the caption is rsadvanced plus " >>", the click unfolds. The caption becomes "<< " plus
  // rsadvanced, the button drops from 110 to 155, and the list and label appear. Any other caption
  // folds everything back.
  const bool unfold = btnAdvanced->text() == AdvancedFolded();
  btnAdvanced->setText(unfold ? QStringLiteral("<< ") + rsadvanced : AdvancedFolded());
  btnAdvanced->move(btnAdvanced->x(), unfold ? kAdvancedTopUnfolded : kAdvancedTopFolded);
  // The status list keeps its selection while hidden.
  cbStatus->setVisible(unfold);
  lblStatus->setVisible(unfold);
}

// ---------------------------------------------------------------------------
// THoVEditColorDlgForm

THoVEditColorDlgForm::THoVEditColorDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 580, 180) {
  setObjectName(QStringLiteral("THoVEditColorDlgForm"));
  setWindowTitle(QStringLiteral("Edit Num Drop-Down"));
  lblColourCode = AddLabel("lblColourCode", 166, 85, 80, 40, rscolorcode);
  lblColour = AddLabel("lblColour", 166, 17, 34, 14, rscolor);
  lblDescription = AddDescription(ObjectType, 150);
  cbColour = AddList("cbColour", 166, 30, 130, 23);
  // The list's link reacts only to the user's choice, which is why SetColourIndex runs
  // cbColourChange itself.
  connect(cbColour, &QComboBox::activated, this, &THoVEditColorDlgForm::cbColourChange);
  // Eight spins, 52 pixels apart, from Left 166 to 530; the last one ends at 579, inside the
  // 580-wide client area. Each starts at 1 and reports every value change to seRemapChange.
  for (int k = 0; k < 8; ++k) {
    const QByteArray name = "seRemap" + QByteArray::number(k + 1);
    QSpinBox* spin = AddSpin(name.constData(), 166 + 52 * k, 100, 49, 23, 0, 999999, 1);
    connect(spin, &QSpinBox::valueChanged, this, &THoVEditColorDlgForm::seRemapChange);
    seRemap[std::size_t(k)] = spin;
  }
  // The list is still empty here, so its row is -1 and this call returns without touching the
  // spins. It has an effect only if rows are added before it runs.
  cbColourChange();
}

int THoVEditColorDlgForm::ColourIndex() const { return cbColour->currentIndex(); }

// Setting the row by code does not emit activated, so the row's remap is copied into the spins
// explicitly.
void THoVEditColorDlgForm::SetColourIndex(int Value) {
  cbColour->setCurrentIndex(Value);
  cbColourChange();
}

// For example, spins holding 1 to 8 read as "1 2 3 4 5 6 7 8".
QString THoVEditColorDlgForm::Remap() const {
  QStringList numbers;
  for (const QSpinBox* spin : seRemap) numbers << QString::number(spin->value());
  return numbers.join(QLatin1Char(' '));
}

void THoVEditColorDlgForm::SetRemap(const QString& Value) {
  // The list follows the whole new remap, not each spin on the way to it.
  if (SetRemapSpins(Value)) seRemapChange();
}

// The guard sets FLinking for the whole loop and restores its previous value on return. While it
// is set, each spin's valueChanged reaches seRemapChange and stops there. The result reports
// whether any spin ended up different.
bool THoVEditColorDlgForm::SetRemapSpins(const QString& Value) {
  QScopedValueRollback<bool> guard(FLinking, true);
  // Only blanks separate words; consecutive blanks count as one.
  const QStringList words = Value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  bool changed = false;
  for (std::size_t k = 0; k < seRemap.size(); ++k) {
    bool isNumber = false;
    // Words past the last one leave isNumber false, so the spin gets 1. For example, "5 x 7" gives
    // 5, 1, 7 and then 1 for spins four to eight.
    const int number = k < std::size_t(words.size()) ? words[qsizetype(k)].toInt(&isNumber) : 0;
    const int before = seRemap[k]->value();
    seRemap[k]->setValue(isNumber ? number : 1);
    // The comparison uses the value after the spin clamps it, so a word of 1000000 in a spin
    // already at 999999 counts as no change.
    changed = changed || seRemap[k]->value() != before;
  }
  return changed;
}

// Writes the chosen row's fixed remap into the spins under the guard. The spins therefore do not
// report back to the list, and the exchange ends after one step.
void THoVEditColorDlgForm::cbColourChange() {
  const int row = cbColour->currentIndex();
  // "Custom" has no remap of its own: the spins keep the user's numbers.
  if (row < 0 || row >= hvcUnknown) return;
  SetRemapSpins(QString::fromLatin1(ColorFixed[std::size_t(row)].Remap));
}

// Looks up which row's remap equals the joined spin text. It changes the list only when that row
// differs from the current one and exists in the list. setCurrentIndex does not emit activated, so
// the list does not write back into the spins.
void THoVEditColorDlgForm::seRemapChange() {
  // Set while SetRemapSpins writes, so a whole remap is judged once rather than after each of its
  // eight spins.
  if (FLinking) return;
  const int colour = RemapToColor(Remap());
  // The custom row is there only when the list holds all the colours.
  if (cbColour->currentIndex() == colour || colour >= cbColour->count()) return;
  cbColour->setCurrentIndex(colour);
}

// ---------------------------------------------------------------------------
// THoVEditTroupDlgForm

THoVEditTroupDlgForm::THoVEditTroupDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 450, 327) {
  setObjectName(QStringLiteral("THoVEditTroupDlgForm"));
  setWindowTitle(QStringLiteral("Edit Troops"));
  lblDirection = AddLabel("lblDirection", 226, 7, 80, 14, rsfacingdir);
  lblType = AddLabel("lblType", 5, 107, 80, 14, rstype);
  lblMen = AddLabel("lblMen", 170, 107, 80, 14, rsnummen);
  lblRows = AddLabel("lblRows", 280, 107, 80, 14, rsnumrows);
  lblX = AddLabel("lblX", 336, 35, 44, 14, rsx);
  lblY = AddLabel("lblY", 336, 66, 44, 14, rsy);
  lblDescription = AddDescription(ObjectType, 150);
  lblMoveX = AddLabel("lblMoveX", 5, 175, 44, 14, rsx);
  lblMoveY = AddLabel("lblMoveY", 55, 175, 44, 14, rsy);
  lblAttackX = AddLabel("lblAttackX", 170, 175, 44, 14, rsx);
  lblAttackY = AddLabel("lblAttackY", 225, 175, 44, 14, rsy);
  lblMoveDirection = AddLabel("lblMoveDirection", 5, 220, 140, 14, rsfacingdiram);
  rbDir.Build(this, QStringLiteral("rbDir"), QPoint(251, 57));
  seX = AddSpin("seX", 384, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 384, 59, 42, 23, 0, 200, 1);
  cbTroop = AddList("cbTroop", 5, 123, 130, 23);
  // -1 is allowed for men; rows start at 1.
  seMen = AddSpin("seMen", 170, 123, 42, 23, -1, 999, 1);
  seRows = AddSpin("seRows", 280, 123, 42, 23, 1, 999, 1);
  // The order boxes stand a little higher than the rest of their row and
  // no taller than their text, so that their indicators leave the X and Y
  // labels beneath them whole (they were 23 high at Top 160).
  cbMovingTo = AddCheck("cbMovingTo", 5, kOrderBoxTop, 100, kOrderBoxHeight, rsmovingto);
  // Bound to toggled, which fires on setChecked from code as well as on clicks. The enabling below
  // therefore follows the box however it changes.
  connect(cbMovingTo, &QCheckBox::toggled, this, &THoVEditTroupDlgForm::cbMovingToChange);
  seMoveX = AddSpin("seMoveX", 5, 190, 42, 23, 0, 200, 1);
  seMoveY = AddSpin("seMoveY", 60, 190, 42, 23, 0, 200, 1);
  cbAttackingTo = AddCheck("cbAttackingTo", 170, kOrderBoxTop, 100, kOrderBoxHeight, rsattackingto);
  connect(cbAttackingTo, &QCheckBox::toggled, this, &THoVEditTroupDlgForm::cbAttackingToChange);
  seAttackX = AddSpin("seAttackX", 170, 190, 42, 23, 0, 200, 1);
  seAttackY = AddSpin("seAttackY", 225, 190, 42, 23, 0, 200, 1);
  // Likewise above "Type" (it was 23 high).
  cbFullCondition = AddCheck("cbFullCondition", 5, 88, 150, kOrderBoxHeight, rsonfullcondition);
  // The panel is 86 by 86 at (5, 240), ending at 326 inside the 327-high client area.
  pnlMoveDirection = new QFrame(this);
  pnlMoveDirection->setObjectName(QStringLiteral("pnlMoveDirection"));
  pnlMoveDirection->setFrameShape(QFrame::StyledPanel);
  pnlMoveDirection->setMaximumSize(500, 500);
  pnlMoveDirection->setGeometry(5, 240, 86, 86);
  // Inside the panel the second circle chooses on its own.
  rbMoveDir.Build(pnlMoveDirection, QStringLiteral("rbMoveDir"), QPoint(34, 34));
  // Brings the move and attack controls into line with the boxes' starting state, since toggled
  // fires only on a later change.
  cbMovingToChange();
  cbAttackingToChange();
}

int THoVEditTroupDlgForm::Direction() const { return rbDir.Direction(); }
void THoVEditTroupDlgForm::SetDirection(int Value) { rbDir.SetDirection(Value); }
int THoVEditTroupDlgForm::MoveDirection() const { return rbMoveDir.Direction(); }
void THoVEditTroupDlgForm::SetMoveDirection(int Value) { rbMoveDir.SetDirection(Value); }
int THoVEditTroupDlgForm::Men() const { return seMen->value(); }
void THoVEditTroupDlgForm::SetMen(int Value) { seMen->setValue(Value); }
int THoVEditTroupDlgForm::Rows() const { return seRows->value(); }
void THoVEditTroupDlgForm::SetRows(int Value) { seRows->setValue(Value); }
int THoVEditTroupDlgForm::TroopIndex() const { return cbTroop->currentIndex(); }
void THoVEditTroupDlgForm::SetTroopIndex(int Value) { cbTroop->setCurrentIndex(Value); }
int THoVEditTroupDlgForm::MoveX() const { return seMoveX->value(); }
void THoVEditTroupDlgForm::SetMoveX(int Value) { seMoveX->setValue(Value); }
int THoVEditTroupDlgForm::MoveY() const { return seMoveY->value(); }
void THoVEditTroupDlgForm::SetMoveY(int Value) { seMoveY->setValue(Value); }
int THoVEditTroupDlgForm::AttackX() const { return seAttackX->value(); }
void THoVEditTroupDlgForm::SetAttackX(int Value) { seAttackX->setValue(Value); }
int THoVEditTroupDlgForm::AttackY() const { return seAttackY->value(); }
void THoVEditTroupDlgForm::SetAttackY(int Value) { seAttackY->setValue(Value); }
bool THoVEditTroupDlgForm::FullCondition() const { return cbFullCondition->isChecked(); }
void THoVEditTroupDlgForm::SetFullCondition(bool Value) { cbFullCondition->setChecked(Value); }

void THoVEditTroupDlgForm::cbMovingToChange() {
  const bool on = cbMovingTo->isChecked();
  // The move order also owns the second direction circle; the attack order has no direction of its
  // own.
  EnableControls({seMoveX, seMoveY, lblMoveX, lblMoveY, lblMoveDirection}, on);
  rbMoveDir.SetEnabled(on);
}

void THoVEditTroupDlgForm::cbAttackingToChange() {
  const bool on = cbAttackingTo->isChecked();
  EnableControls({seAttackX, seAttackY, lblAttackX, lblAttackY}, on);
}

// ---------------------------------------------------------------------------
// THoVEditAIDefenceDlgForm

THoVEditAIDefenceDlgForm::THoVEditAIDefenceDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 470, 226) {
  // No control in this form is linked. It lays out the controls, the component fills both lists,
  // and values pass only through the accessors.
  setObjectName(QStringLiteral("THoVEditAIDefenceDlgForm"));
  setWindowTitle(QStringLiteral("Edit AI Defence"));
  lblDirection = AddLabel("lblDirection", 226, 7, 80, 14, rsfacingdir);
  lblKind = AddLabel("lblKind", 165, 127, 80, 14, rstype);
  lblRadius = AddLabel("lblRadius", 300, 127, 80, 14, rsdefenceradius);
  lblLine = AddLabel("lblLine", 400, 127, 80, 14, rsstatus);
  lblX = AddLabel("lblX", 336, 35, 44, 14, rsx);
  lblY = AddLabel("lblY", 336, 66, 44, 14, rsy);
  lblDescription = AddDescription(ObjectType, 150);
  rbDir.Build(this, QStringLiteral("rbDir"), QPoint(251, 57));
  seX = AddSpin("seX", 384, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 384, 59, 42, 23, 0, 200, 1);
  cbKind = AddList("cbKind", 165, 143, 130, 23);
  // -1 is within the radius range alongside 0 .. 999.
  seRadius = AddSpin("seRadius", 300, 143, 42, 23, -1, 999, 1);
  cbLine = AddList("cbLine", 390, 143, 80, 23);
}

int THoVEditAIDefenceDlgForm::Direction() const { return rbDir.Direction(); }
void THoVEditAIDefenceDlgForm::SetDirection(int Value) { rbDir.SetDirection(Value); }
int THoVEditAIDefenceDlgForm::Radius() const { return seRadius->value(); }
void THoVEditAIDefenceDlgForm::SetRadius(int Value) { seRadius->setValue(Value); }
int THoVEditAIDefenceDlgForm::KindIndex() const { return cbKind->currentIndex(); }
void THoVEditAIDefenceDlgForm::SetKindIndex(int Value) { cbKind->setCurrentIndex(Value); }
int THoVEditAIDefenceDlgForm::LineIndex() const { return cbLine->currentIndex(); }
void THoVEditAIDefenceDlgForm::SetLineIndex(int Value) { cbLine->setCurrentIndex(Value); }

// ---------------------------------------------------------------------------
// THoVEditAIAttackDlgForm

THoVEditAIAttackDlgForm::THoVEditAIAttackDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 527, 282) {
  setObjectName(QStringLiteral("THoVEditAIAttackDlgForm"));
  setWindowTitle(QStringLiteral("Edit AI Attack"));
  lblAttackType = AddLabel("lblAttackType", 168, 5, 80, 14, rstype);
  lblCustomTarget = AddLabel("lblCustomTarget", 433, 5, 80, 14, rscustomtarget);
  lblTarget = AddLabel("lblTarget", 168, 48, 80, 14, rstarget);
  lblX = AddLabel("lblX", 416, 24, 44, 14, rsx);
  lblY = AddLabel("lblY", 472, 24, 44, 14, rsy);
  lblTotalAmount = AddLabel("lblTotalAmount", 168, 90, 116, 27, rsnummenbeforeattack, true);
  lblCounter = AddLabel("lblCounter", 304, 90, 110, 27, rstimebeforeattack, true);
  lblMelee = AddLabel("lblMelee", 166, 175, 66, 27, rsnummelee, true);
  lblRanged = AddLabel("lblRanged", 248, 175, 75, 27, rsnumranged, true);
  lblMounted = AddLabel("lblMounted", 335, 175, 80, 27, rsnummounted, true);
  lblAntiHorse = AddLabel("lblAntiHorse", 432, 175, 89, 27, rsnumantihorse, true);
  lblDescription = AddDescription(ObjectType, 150);
  seX = AddSpin("seX", 416, 39, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 472, 39, 42, 23, 0, 200, 1);
  cbAttackType = AddList("cbAttackType", 168, 19, 232, 23);
  // Bound to activated, so only the user's choice re-runs the counter's enabling.
  // SetAttackTypeIndex changes the row without running it.
  connect(cbAttackType, &QComboBox::activated, this, &THoVEditAIAttackDlgForm::cbAttackTypeChange);
  cbTarget = AddList("cbTarget", 168, 62, 232, 23);
  // Likewise, SetTargetIndex changes the target row without re-running the custom-position
  // enabling.
  connect(cbTarget, &QComboBox::activated, this, &THoVEditAIAttackDlgForm::cbTargetChange);
  seTotalAmount = AddSpin("seTotalAmount", 166, 119, 42, 23, -1, 999, 1);
  // The counter is wider than the other spins because its range runs to 999999, with -1 also
  // allowed.
  seCounter = AddSpin("seCounter", 304, 119, 64, 23, -1, 999999, 1);
  seMelee = AddSpin("seMelee", 168, 205, 42, 23, 0, 999, 0);
  seRanged = AddSpin("seRanged", 248, 205, 42, 23, 0, 999, 0);
  seMounted = AddSpin("seMounted", 335, 205, 42, 23, 0, 999, 0);
  seAntiHorse = AddSpin("seAntiHorse", 433, 205, 42, 23, 0, 999, 0);
  // Width 0 sizes the box to its caption, capped at 200 pixels.
  cbTakeAll = AddCheck("cbTakeAll", 168, 159, 0, 0, rschoosetroopsrandomly, 200);
  connect(cbTakeAll, &QCheckBox::toggled, this, &THoVEditAIAttackDlgForm::cbTakeAllChange);
  // The range box and spin stay hidden, but their signals are still wired to RangeChange.
  cbWithinRadius = AddCheck("cbWithinRadius", 416, 104, 0, 0, rswithinradius, 200);
  connect(cbWithinRadius, &QCheckBox::toggled, this, &THoVEditAIAttackDlgForm::RangeChange);
  cbWithinRadius->hide();
  seRange = AddSpin("seRange", 416, 119, 42, 23, 0, 255, 0);
  connect(seRange, &QSpinBox::valueChanged, this, &THoVEditAIAttackDlgForm::RangeChange);
  seRange->hide();
  // Runs every enabling rule once so that the controls match the form's starting values before the
  // component writes its own.
  cbTargetChange();
  cbAttackTypeChange();
  cbTakeAllChange();
  RangeChange();
}

int THoVEditAIAttackDlgForm::AttackTypeIndex() const { return cbAttackType->currentIndex(); }
void THoVEditAIAttackDlgForm::SetAttackTypeIndex(int Value) { cbAttackType->setCurrentIndex(Value); }
int THoVEditAIAttackDlgForm::TargetIndex() const { return cbTarget->currentIndex(); }
void THoVEditAIAttackDlgForm::SetTargetIndex(int Value) { cbTarget->setCurrentIndex(Value); }
int THoVEditAIAttackDlgForm::TotalAmount() const { return seTotalAmount->value(); }
void THoVEditAIAttackDlgForm::SetTotalAmount(int Value) { seTotalAmount->setValue(Value); }
int THoVEditAIAttackDlgForm::Counter() const { return seCounter->value(); }
void THoVEditAIAttackDlgForm::SetCounter(int Value) { seCounter->setValue(Value); }
int THoVEditAIAttackDlgForm::Melee() const { return seMelee->value(); }
void THoVEditAIAttackDlgForm::SetMelee(int Value) { seMelee->setValue(Value); }
int THoVEditAIAttackDlgForm::Ranged() const { return seRanged->value(); }
void THoVEditAIAttackDlgForm::SetRanged(int Value) { seRanged->setValue(Value); }
int THoVEditAIAttackDlgForm::Mounted() const { return seMounted->value(); }
void THoVEditAIAttackDlgForm::SetMounted(int Value) { seMounted->setValue(Value); }
int THoVEditAIAttackDlgForm::AntiHorse() const { return seAntiHorse->value(); }
void THoVEditAIAttackDlgForm::SetAntiHorse(int Value) { seAntiHorse->setValue(Value); }
bool THoVEditAIAttackDlgForm::TakeAll() const { return cbTakeAll->isChecked(); }
void THoVEditAIAttackDlgForm::SetTakeAll(bool Value) { cbTakeAll->setChecked(Value); }

int THoVEditAIAttackDlgForm::Range() const { return -1; }

// The box is checked for any value except -1, and only such a value reaches the spin; -1 leaves
// the spin at its last number. Range() reads neither control, so nothing written here comes back
// out.
void THoVEditAIAttackDlgForm::SetRange(int Value) {
  cbWithinRadius->setChecked(Value != -1);
  if (Value != -1) seRange->setValue(Value);
}

void THoVEditAIAttackDlgForm::cbAttackTypeChange() {
  const int kind = cbAttackType->currentIndex();
  // Only the once and combo attack kinds take a counter; every other kind, including an empty list
  // at -1, disables it.
  const bool counted = kind == haaOnce || kind == haaCombo;
  seCounter->setEnabled(counted);
  lblCounter->setEnabled(counted);
}

void THoVEditAIAttackDlgForm::cbTargetChange() {
  // The X and Y spins and their labels count only when the target row is the custom position.
  const bool custom = cbTarget->currentIndex() == haatCustomXY;
  EnableControls({seX, seY, lblX, lblY, lblCustomTarget}, custom);
}

void THoVEditAIAttackDlgForm::cbTakeAllChange() {
  // A checked take-all box means troops are chosen randomly, so the four group amounts and their
  // labels are disabled.
  const bool groups = !cbTakeAll->isChecked();
  EnableControls({seAntiHorse, seMelee, seMounted, seRanged, lblAntiHorse, lblMelee, lblMounted, lblRanged}, groups);
}

// Range() is always -1, so this always leaves seRange disabled.
void THoVEditAIAttackDlgForm::RangeChange() { seRange->setEnabled(Range() != -1); }
