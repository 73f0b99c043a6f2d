// The frame of the command dialogs, the one-line text box and the simple
// command forms.

#include <QGuiApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>

#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"
#include "script/umissionread.h"

namespace {

// Every button is 75 by 30 and sits 5 pixels in from the right and bottom edges. On a form 375 by
// 136, OK lands at (215, 101) and Cancel at (295, 101).
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 30;
constexpr int kButtonMargin = 5;
// Caps both sides of each list box. AddList narrows a larger request to it, so a request 300 wide
// gives a box 200 wide.
constexpr int kListMaxSize = 200;
// The largest a radio button of a direction circle may grow.
constexpr QSize kRadioMaxSize(49, 23);

// Where each radio of a circle stands, relative to the circle's origin:
// 30 pixels out from it, up first and then clockwise.
constexpr std::array<QPoint, 8> kCircleOffsets = {QPoint(0, -30), QPoint(22, -22), QPoint(30, 0),
                                                  QPoint(22, 22),  QPoint(0, 30),   QPoint(-22, 22),
                                                  QPoint(-30, 0),  QPoint(-22, -22)};

// The glyph comes from the form's style, so the icon follows the platform's look. The maximum size
// equals the placed size, so the button keeps its 75 by 30.
QPushButton* AddButton(QDialog* Form, const char* Name, int Left, int Top, const QString& Caption,
                       QStyle::StandardPixmap Glyph) {
  auto* button = new QPushButton(Form->style()->standardIcon(Glyph), Caption, Form);
  button->setObjectName(QLatin1String(Name));
  button->setMaximumSize(kButtonWidth, kButtonHeight);
  button->setGeometry(Left, Top, kButtonWidth, kButtonHeight);
  return button;
}

}  // namespace

// ---------------------------------------------------------------------------
// THoVBaseDlgForm

THoVBaseDlgForm::THoVBaseDlgForm(QWidget* AOwner, int AWidth, int AHeight)
    : QDialog(AOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  // A fixed size also takes away resizing. Every position on the forms is an absolute pixel offset
  // from the top left, which depends on this size not changing.
  setFixedSize(AWidth, AHeight);

  // Centred on the main window when there is one. Moving it here also keeps
  // Qt from placing it again when it is shown.
  QRect host;
  // The owner's top-level window is used even when the owner is a child widget. With no owner, the
  // primary screen's free area takes its place, and with neither the form is not moved.
  if (AOwner) {
    host = AOwner->window()->geometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    host = screen->availableGeometry();
  }
  // Integer halves: a host at x 0 that is 1000 wide, and a form 375 wide, give x = 0 + 500 - 187 =
  // 313.
  if (host.isValid()) move(host.x() + host.width() / 2 - AWidth / 2, host.y() + host.height() / 2 - AHeight / 2);

  // The font is set on the form itself, so every child it builds takes the same face unless that
  // child sets its own.
  SetDialogFont(*this);

  // The buttons come first, so the tab order starts with OK and Cancel and
  // then follows the controls in the order each form builds them.
  const int top = AHeight - kButtonHeight - kButtonMargin;
  // OK sits two button widths and two margins from the right edge, and Cancel one of each, so a
  // 5-pixel gap separates them.
  btnOK = AddButton(this, "btnOK", AWidth - 2 * kButtonWidth - 2 * kButtonMargin, top, rsok,
                    QStyle::SP_DialogOkButton);
  btnOK->setDefault(true);
  btnCancel = AddButton(this, "btnCancel", AWidth - kButtonWidth - kButtonMargin, top, rscancel,
                        QStyle::SP_DialogCancelButton);
  // Without auto-default, Cancel does not become the default button when it has focus, so Enter
  // still goes to OK.
  btnCancel->setAutoDefault(false);
  // OK goes through accept(), which is virtual. A form that overrides accept can therefore check
  // its input and stay open; the comment form does this.
  connect(btnOK, &QPushButton::clicked, this, &THoVBaseDlgForm::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &THoVBaseDlgForm::btnCancelClick);
}

void THoVBaseDlgForm::btnOKClick() { accept(); }

void THoVBaseDlgForm::btnCancelClick() { reject(); }

// WordWrap lets the text break into lines within Width. Without it, text wider than the label is
// cut off at its edge.
QLabel* THoVBaseDlgForm::AddLabel(const char* Name, int Left, int Top, int Width, int Height,
                                  const QString& Caption, bool WordWrap) {
  auto* label = new QLabel(Caption, this);
  label->setObjectName(QLatin1String(Name));
  label->setGeometry(Left, Top, Width, Height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(WordWrap);
  // Black while the label is usable; a disabled one keeps the palette's
  // disabled colour, which is how the forms show their enabling rules.
  QPalette palette = label->palette();
  // The Disabled colour group is left alone on purpose. Setting it too would keep a disabled label
  // black.
  palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

QLabel* THoVBaseDlgForm::AddDescription(THoVObjectType ObjectType, int Width) {
  QString description;
  // Without the vocabulary or for a kind outside the table, the description is empty. The label is
  // still made, so the form always has its lblDescription.
  if (DialogText && ObjectType >= 0 && ObjectType < THoVObjectTypeCount)
    description = DialogText->ObjectInfo[std::size_t(ObjectType)].Description;
  return AddLabel("lblDescription", 5, 5, Width, 200, description, true);
}

QSpinBox* THoVBaseDlgForm::AddSpin(const char* Name, int Left, int Top, int Width, int Height, int Min, int Max,
                                   int Value) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(QLatin1String(Name));
  // The range is set before the value. The other way, a start value of 999999 would first be
  // clamped to the default range and then stay clamped.
  spin->setRange(Min, Max);
  spin->setValue(Value);
  // As with the buttons, the maximum equals the placed size, so the spin box cannot grow past its
  // slot.
  spin->setMaximumSize(Width, Height);
  spin->setGeometry(Left, Top, Width, Height);
  return spin;
}

QComboBox* THoVBaseDlgForm::AddList(const char* Name, int Left, int Top, int Width, int Height) {
  auto* list = new QComboBox(this);
  list->setObjectName(QLatin1String(Name));
  // Not editable: the user can only pick a row, so TypeIndex is always a row of the list or -1.
  list->setEditable(false);
  list->setMaximumSize(kListMaxSize, kListMaxSize);
  list->setGeometry(Left, Top, std::min(Width, kListMaxSize), std::min(Height, kListMaxSize));
  return list;
}

QCheckBox* THoVBaseDlgForm::AddCheck(const char* Name, int Left, int Top, int Width, int Height,
                                     const QString& Caption, int MaxWidth) {
  auto* check = new QCheckBox(Caption, this);
  check->setObjectName(QLatin1String(Name));
  QSize size(Width, Height);
  // A Width of 0 takes the size from the check box's own size hint, and then Height is ignored.
  // MaxWidth then caps the width: a hint 150 wide with MaxWidth 120 gives 120. The maximum width
  // also stops the box from growing later.
  if (Width == 0) {
    size = check->sizeHint();
    if (MaxWidth > 0) {
      size.setWidth(std::min(size.width(), MaxWidth));
      check->setMaximumWidth(MaxWidth);
    }
  }
  check->setGeometry(QRect(QPoint(Left, Top), size));
  return check;
}

// ---------------------------------------------------------------------------
// THoVDirectionCircle

void THoVDirectionCircle::Build(QWidget* Parent, const QString& NamePrefix, QPoint Centre) {
  // A group of its own, so that the circle can show no direction at all and
  // a second circle on the same form keeps its own choice.
  Group = new QButtonGroup(Parent);
  // Each radio's id in the group equals its index in Buttons and in kCircleOffsets. This is why
  // checkedId can be used directly as the direction.
  for (int d = 0; d < 8; ++d) {
    auto* radio = new QRadioButton(Parent);
    radio->setObjectName(NamePrefix + QString::number(d));
    radio->setMaximumSize(kRadioMaxSize);
    // The offset moves the radio's top-left corner, so the radios hang down and to the right of
    // the given point. With the point (251, 57), the up radio stands at (251, 27) and the right
    // one at (281, 57).
    radio->setGeometry(QRect(Centre + kCircleOffsets[std::size_t(d)], radio->sizeHint().boundedTo(kRadioMaxSize)));
    Group->addButton(radio, d);
    Buttons[std::size_t(d)] = radio;
  }
  // A freshly built circle faces up.
  Buttons[0]->setChecked(true);
}

// When no radio is checked, checkedId gives -1. The max turns this into 0, so an empty circle
// reads as up.
int THoVDirectionCircle::Direction() const { return std::max(Group->checkedId(), 0); }

void THoVDirectionCircle::SetDirection(int d) {
  // An exclusive group never lets its checked button go.
  Group->setExclusive(false);
  // Every radio must be unchecked while the group is not exclusive; turning exclusivity back on
  // does not check any of them.
  for (QRadioButton* radio : Buttons) radio->setChecked(false);
  Group->setExclusive(true);
  // A direction outside 0..7 leaves the circle empty. Direction() then reports 0.
  if (d >= 0 && d < 8) Buttons[std::size_t(d)]->setChecked(true);
}

void THoVDirectionCircle::SetEnabled(bool Enabled) {
  for (QRadioButton* radio : Buttons) radio->setEnabled(Enabled);
}

// ---------------------------------------------------------------------------
// THoVXYControls

int THoVXYControls::X() const { return seX->value(); }
// QSpinBox clamps the value to the range, so a record value outside the spin's limits reads back
// as the nearest limit.
void THoVXYControls::SetX(int Value) { seX->setValue(Value); }
int THoVXYControls::Y() const { return seY->value(); }
void THoVXYControls::SetY(int Value) { seY->setValue(Value); }

// ---------------------------------------------------------------------------
// THoVEditCommentDlgForm

THoVEditCommentDlgForm::THoVEditCommentDlgForm(QWidget* AOwner) : THoVBaseDlgForm(AOwner, 350, 120) {
  setObjectName(QStringLiteral("THoVEditCommentDlgForm"));
  lblPrompt = AddLabel("lblPrompt", 5, 10, 340, 14, QString());
  edtText = new QLineEdit(this);
  edtText->setObjectName(QStringLiteral("edtText"));
  // The box refuses to take in more than 100 characters, whether typed or pasted.
  edtText->setMaxLength(100);
  edtText->setMaximumSize(340, 23);
  edtText->setGeometry(5, 40, 340, 23);
}

void THoVEditCommentDlgForm::FormShow() { edtText->setFocus(); }

void THoVEditCommentDlgForm::accept() {
  // A non-empty refusal text means the comment is refused. The form then stays open; it gets here
  // both by the OK click and by Enter.
  if (const QString refusal = missionread::CommentRefusal(edtText->text()); !refusal.isEmpty()) {
    prompts::error(QString(), refusal);
    // Back to the text to mend it, also where nothing hands the focus back.
    activateWindow();
    edtText->setFocus();
    return;
  }
  THoVBaseDlgForm::accept();
}

void THoVEditCommentDlgForm::showEvent(QShowEvent* Event) {
  // The base runs first, so the form is visible before the focus is moved. Focus set on a hidden
  // window would not stick.
  THoVBaseDlgForm::showEvent(Event);
  FormShow();
}

// ---------------------------------------------------------------------------
// THoVEditXYDlgForm

THoVEditXYDlgForm::THoVEditXYDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 375, 136) {
  setObjectName(QStringLiteral("THoVEditXYDlgForm"));
  setWindowTitle(QStringLiteral("Edit XY"));
  // A message is sent by number after a delay, and a defence formation has
  // rows and men; neither is a position.
  const bool message = ObjectType == hvoSendMessage;
  // For these two kinds the position heading stays empty, but its label is still made.
  const bool formation = ObjectType == hvoDefenceFormation;
  lblPosition = AddLabel("lblPosition", 262, 8, 42, 14, message || formation ? QString() : rsposition);
  lblX = AddLabel("lblX", 216, 35, 94, 14, message ? rsmessagenumber : formation ? rsnumrows : rsx);
  lblY = AddLabel("lblY", 216, 66, 94, 14, message ? rssendafter : formation ? rsnummen : rsy);
  lblDescription = AddDescription(ObjectType, 200);
  seX = AddSpin("seX", 304, 30, 62, 23, -1, 999999, 1);
  seY = AddSpin("seY", 304, 59, 62, 23, -1, 999999, 1);
}

// ---------------------------------------------------------------------------
// THoVEditXYDropDownDlgForm

THoVEditXYDropDownDlgForm::THoVEditXYDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 460, 136) {
  setObjectName(QStringLiteral("THoVEditXYDropDownDlgForm"));
  setWindowTitle(QStringLiteral("Edit XY"));
  // The script line of a defence formation gives men before rows.
  const bool formation = ObjectType == hvoDefenceFormation;
  lblPosition = AddLabel("lblPosition", 332, 8, 42, 14, formation ? QString() : rsposition);
  lblX = AddLabel("lblX", 306, 35, 84, 14, formation ? rsnummen : rsx);
  lblY = AddLabel("lblY", 306, 66, 84, 14, formation ? rsnumrows : rsy);
  lblType = AddLabel("lblType", 166, 17, 34, 14, rstype);
  lblDescription = AddDescription(ObjectType, 150);
  cbType = AddList("cbType", 166, 30, 130, 23);
  // Unlike the plain XY form, both spins here allow only 0..200.
  seX = AddSpin("seX", 404, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 404, 59, 42, 23, 0, 200, 1);
}

// QComboBox gives -1 when the list is empty or no row is chosen.
int THoVEditXYDropDownDlgForm::TypeIndex() const { return cbType->currentIndex(); }
// -1 clears the choice rather than picking a row.
void THoVEditXYDropDownDlgForm::SetTypeIndex(int Value) { cbType->setCurrentIndex(Value); }

// ---------------------------------------------------------------------------
// THoVEditBuildingForm

THoVEditBuildingForm::THoVEditBuildingForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 460, 136) {
  setObjectName(QStringLiteral("THoVEditBuildingForm"));
  setWindowTitle(QStringLiteral("Edit XY"));
  lblPosition = AddLabel("lblPosition", 332, 8, 42, 14, rsposition);
  lblX = AddLabel("lblX", 306, 35, 84, 14, rsx);
  lblY = AddLabel("lblY", 306, 66, 84, 14, rsy);
  lblType = AddLabel("lblType", 166, 17, 34, 14, rstype);
  lblHealthLost = AddLabel("lblHealthLost", 166, 66, 60, 14, rshealthlost);
  lblDescription = AddDescription(ObjectType, 150);
  cbType = AddList("cbType", 166, 30, 130, 23);
  seX = AddSpin("seX", 404, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 404, 59, 42, 23, 0, 200, 1);
  seHealthLost = AddSpin("seHealthLost", 230, 64, 42, 23, 0, 5000, 0);
}

int THoVEditBuildingForm::TypeIndex() const { return cbType->currentIndex(); }
void THoVEditBuildingForm::SetTypeIndex(int Value) { cbType->setCurrentIndex(Value); }
int THoVEditBuildingForm::HealthLost() const { return seHealthLost->value(); }
void THoVEditBuildingForm::SetHealthLost(int Value) { seHealthLost->setValue(Value); }

// ---------------------------------------------------------------------------
// THoVEditDropDownDlgForm

THoVEditDropDownDlgForm::THoVEditDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 360, 136) {
  setObjectName(QStringLiteral("THoVEditDropDownDlgForm"));
  setWindowTitle(QStringLiteral("Edit Drop-down"));
  lblDescription = AddDescription(ObjectType, 200);
  lblType = AddLabel("lblType", 216, 17, 34, 14, rstype);
  cbType = AddList("cbType", 216, 30, 130, 23);
  // Shown while no row is chosen, for example after SetTypeIndex(-1).
  cbType->setPlaceholderText(rsunknown);
}

int THoVEditDropDownDlgForm::TypeIndex() const { return cbType->currentIndex(); }
void THoVEditDropDownDlgForm::SetTypeIndex(int Value) { cbType->setCurrentIndex(Value); }

// ---------------------------------------------------------------------------
// THoVEditNumDlgForm

THoVEditNumDlgForm::THoVEditNumDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 250, 186) {
  setObjectName(QStringLiteral("THoVEditNumDlgForm"));
  setWindowTitle(QStringLiteral("Edit Number"));
  // Four team kinds share this form, and only the heading word changes.
  const bool team = ObjectType == hvoCurTeam || ObjectType == hvoEnableTeam || ObjectType == hvoAITeam ||
                    ObjectType == hvoHumanTeam;
  lblAmount = AddLabel("lblAmount", 166, 17, 44, 14, team ? rsteam : rsamout);
  lblDescription = AddDescription(ObjectType, 150);
  seNum = AddSpin("seNum", 166, 30, 49, 23, -1, 999999, 0);
}

int THoVEditNumDlgForm::Num() const { return seNum->value(); }
void THoVEditNumDlgForm::SetNum(int Value) { seNum->setValue(Value); }

// ---------------------------------------------------------------------------
// THoVEditNumDropDownDlgForm

namespace {

struct TNumRange {
  int Min, Max, Value;
};

// The start value is 0 for the three ware kinds, weapons and allies, and 1 for every other kind.
// An ally number is limited to 0..8.
TNumRange NumDropDownRange(THoVObjectType ObjectType) {
  switch (ObjectType) {
    case hvoAlly: return {0, 8, 0};
    case hvoWeapon: return {-1, 255, 0};
    case hvoWare:
    case hvoWareToAll:
    case hvoWareToSecond: return {-1, 30000, 0};
    default: return {-1, 999999, 1};
  }
}

}  // namespace

THoVEditNumDropDownDlgForm::THoVEditNumDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 420, 136), FObjectType(ObjectType) {
  setObjectName(QStringLiteral("THoVEditNumDropDownDlgForm"));
  setWindowTitle(QStringLiteral("Edit Num Drop-Down"));
  const bool ally = ObjectType == hvoAlly;
  const bool colour = ObjectType == hvoMiniMapColor;
  lblAmount = AddLabel("lblAmount", 306, 35, 60, 14, ally ? rsteam : colour ? rscolorcode : rsamout);
  lblType = AddLabel("lblType", 166, 17, 34, 14, ally ? rsstatus : colour ? rscolor : rstype);
  lblDescription = AddDescription(ObjectType, 150);
  cbType = AddList("cbType", 166, 30, 130, 23);
  const TNumRange range = NumDropDownRange(ObjectType);
  seNum = AddSpin("seNum", 365, 30, 49, 23, range.Min, range.Max, range.Value);
  if (colour) {
    // The two boxes are linked only for the minimap colour. activated fires only on a pick by the
    // user, not on setCurrentIndex, so Fill choosing a row does not move the number.
    connect(cbType, &QComboBox::activated, this, &THoVEditNumDropDownDlgForm::cbTypeChange);
    connect(seNum, &QSpinBox::valueChanged, this, &THoVEditNumDropDownDlgForm::seNumChange);
  }
}

int THoVEditNumDropDownDlgForm::TypeIndex() const { return cbType->currentIndex(); }
void THoVEditNumDropDownDlgForm::SetTypeIndex(int Value) { cbType->setCurrentIndex(Value); }
int THoVEditNumDropDownDlgForm::Num() const { return seNum->value(); }
void THoVEditNumDropDownDlgForm::SetNum(int Value) { seNum->setValue(Value); }

void THoVEditNumDropDownDlgForm::cbTypeChange() {
  // FLinking is true while one box is setting the other. It stops the second box's handler from
  // echoing the change back.
  if (FObjectType != hvoMiniMapColor || FLinking) return;
  const int row = cbType->currentIndex();
  // "Custom" stands for a palette index of the user's own: it keeps the
  // number shown rather than putting the custom row's 0 in its place.
  if (row < 0 || row >= hvcUnknown) return;
  // The row's palette index comes straight from the colour table, so the number always shows the
  // picked row's value.
  const int palette = ColorFixed[std::size_t(row)].PaletteIndex;
  if (seNum->value() == palette) return;
  // The spin follows the user's pick; the pick itself stays, even where a
  // later colour row shares the palette index.
  QScopedValueRollback<bool> guard(FLinking, true);
  // This emits valueChanged. seNumChange then returns at its FLinking test, so the row stays as
  // picked.
  seNum->setValue(palette);
}

void THoVEditNumDropDownDlgForm::seNumChange() {
  if (FObjectType != hvoMiniMapColor || FLinking) return;
  // The lookup gives the last row holding this palette index, or the custom row 73 when none does.
  // A number no row holds therefore selects Custom.
  const int colour = ColorIndexToColor(seNum->value());
  // The custom row is there only when the list holds all the colours.
  if (cbType->currentIndex() == colour || colour >= cbType->count()) return;
  QScopedValueRollback<bool> guard(FLinking, true);
  cbType->setCurrentIndex(colour);
}

// ---------------------------------------------------------------------------
// THoVEditXYNumDlgForm

THoVEditXYNumDlgForm::THoVEditXYNumDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 350, 136) {
  setObjectName(QStringLiteral("THoVEditXYNumDlgForm"));
  setWindowTitle(QStringLiteral("Edit X Y Number"));
  lblRadius = AddLabel("lblRadius", 166, 17, 44, 14, rsradius);
  lblX = AddLabel("lblX", 236, 35, 44, 14, rsx);
  lblY = AddLabel("lblY", 236, 66, 44, 14, rsy);
  lblDescription = AddDescription(ObjectType, 150);
  seX = AddSpin("seX", 284, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 284, 59, 42, 23, 0, 200, 1);
  // The radius runs from 1 to 16 and starts at 15.
  seRadius = AddSpin("seRadius", 166, 30, 49, 23, 1, 16, 15);
}

int THoVEditXYNumDlgForm::Radius() const { return seRadius->value(); }
void THoVEditXYNumDlgForm::SetRadius(int Value) { seRadius->setValue(Value); }

// ---------------------------------------------------------------------------
// THoVEditXYDirDlgForm

THoVEditXYDirDlgForm::THoVEditXYDirDlgForm(QWidget* AOwner, THoVObjectType ObjectType)
    : THoVBaseDlgForm(AOwner, 450, 136) {
  setObjectName(QStringLiteral("THoVEditXYDirDlgForm"));
  setWindowTitle(QStringLiteral("Edit X Y Number"));
  lblDirection = AddLabel("lblDirection", 226, 7, 80, 14, rsfacingdir);
  lblX = AddLabel("lblX", 336, 35, 44, 14, rsx);
  lblY = AddLabel("lblY", 336, 66, 44, 14, rsy);
  lblDescription = AddDescription(ObjectType, 150);
  seX = AddSpin("seX", 384, 30, 42, 23, 0, 200, 1);
  seY = AddSpin("seY", 384, 59, 42, 23, 0, 200, 1);
  // The circle is built as a member of this form, not as a widget. Its radios and group belong to
  // the form, which frees them with itself.
  rbDir.Build(this, QStringLiteral("rbDir"), QPoint(251, 57));
}

int THoVEditXYDirDlgForm::Direction() const { return rbDir.Direction(); }
void THoVEditXYDirDlgForm::SetDirection(int Value) { rbDir.SetDirection(Value); }
