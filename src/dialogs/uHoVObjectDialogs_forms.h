#pragma once
// The run-time forms of the command dialogs: one frame with the OK and
// Cancel buttons, a one-line text box, and one form per command layout that
// takes parameters plus one for team colours. Every form is laid out in code
// at fixed positions; every control carries its member name as objectName,
// so callers and tests find it by name.
//
// A form knows nothing of value records or script lines. Its dialog component
// fills the lists, writes the values through the properties (X()/SetX(),
// TypeIndex()/SetTypeIndex(), ...), runs it through prompts::current() and
// reads the properties back after OK. While the user works, the form keeps
// its linked controls consistent: lists react only to the user's choice
// (QComboBox::activated), and a link that writes the other control holds a
// guard so that the pair settles after one exchange.

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>

#include "dialogs/uHoVObjectDialogs_convert.h"  // SetDialogFont, applied by the frame
#include "mission/hovtypes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

class THoVBaseDlgForm : public QDialog {
  Q_OBJECT
 public:
  // The pixel density the forms' positions and sizes are given for.
  static constexpr int PixelsPerInch = 96;

  // A fixed client area of AWidth by AHeight, centred on AOwner's top-level
  // window (on the screen without an owner), with OK and Cancel at its
  // bottom right. OK is the default button; Escape and the close box cancel.
  THoVBaseDlgForm(QWidget* AOwner, int AWidth, int AHeight);

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  void btnOKClick();
  void btnCancelClick();

 protected:
  // Controls at (Left, Top, Width, Height) of the client area, named Name.
  // Labels keep their size and show black text, in the disabled colour
  // while disabled; spins hold Min .. Max and start at Value; lists are
  // read-only and empty, at most 200 by 200.
  QLabel* AddLabel(const char* Name, int Left, int Top, int Width, int Height, const QString& Caption,
                   bool WordWrap = false);
  // The command's description from the command table, 200 pixels high.
  QLabel* AddDescription(THoVObjectType ObjectType, int Width);
  QSpinBox* AddSpin(const char* Name, int Left, int Top, int Width, int Height, int Min, int Max, int Value);
  QComboBox* AddList(const char* Name, int Left, int Top, int Width, int Height);
  // A check box at (Left, Top); Width 0 sizes it to its caption, at most
  // MaxWidth wide.
  QCheckBox* AddCheck(const char* Name, int Left, int Top, int Width, int Height, const QString& Caption,
                      int MaxWidth = 0);
};

// Eight radio buttons on a circle around Centre, direction 0 up and the
// numbers running clockwise; at most one is checked. Buttons[d] is named
// NamePrefix + d ("rbDir3").
class THoVDirectionCircle {
 public:
  void Build(QWidget* Parent, const QString& NamePrefix, QPoint Centre);
  // The checked direction, 0 when none is checked.
  int Direction() const;
  // Unchecks all eight, then checks d when it is 0 to 7.
  void SetDirection(int d);
  void SetEnabled(bool Enabled);

  std::array<QRadioButton*, 8> Buttons{};

 private:
  QButtonGroup* Group = nullptr;
};

// The position spins that most forms share.
class THoVXYControls {
 public:
  int X() const;
  void SetX(int Value);
  int Y() const;
  void SetY(int Value);

  QSpinBox* seX = nullptr;
  QSpinBox* seY = nullptr;
};

// The one-line text box of the main window's input. The caller sets the
// caption, lblPrompt's text and edtText's text and reads edtText after OK.
// The text becomes a comment in the script: OK refuses, with a message,
// a text the game would read more from than a comment, and the form stays
// open with it.
class THoVEditCommentDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  explicit THoVEditCommentDlgForm(QWidget* AOwner);

  QLabel* lblPrompt = nullptr;
  QLineEdit* edtText = nullptr;

  void FormShow();
  void accept() override;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class THoVEditXYDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditXYDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  QLabel* lblPosition = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblDescription = nullptr;
};

class THoVEditXYDropDownDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditXYDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int TypeIndex() const;
  void SetTypeIndex(int Value);

  QLabel* lblPosition = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbType = nullptr;
};

class THoVEditBuildingForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditBuildingForm(QWidget* AOwner, THoVObjectType ObjectType);

  int TypeIndex() const;
  void SetTypeIndex(int Value);
  int HealthLost() const;
  void SetHealthLost(int Value);

  QLabel* lblPosition = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblHealthLost = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbType = nullptr;
  QSpinBox* seHealthLost = nullptr;
};

class THoVEditDropDownDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  THoVEditDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int TypeIndex() const;
  void SetTypeIndex(int Value);

  QLabel* lblDescription = nullptr;
  QLabel* lblType = nullptr;
  QComboBox* cbType = nullptr;
};

class THoVEditNumDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  THoVEditNumDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int Num() const;
  void SetNum(int Value);

  QLabel* lblAmount = nullptr;
  QLabel* lblDescription = nullptr;
  QSpinBox* seNum = nullptr;
};

// For hvoMiniMapColor the list holds the colour names and the spin the
// minimap palette index, and the two follow each other.
class THoVEditNumDropDownDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  THoVEditNumDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int TypeIndex() const;
  void SetTypeIndex(int Value);
  int Num() const;
  void SetNum(int Value);

  // The colour link; they do nothing for any other kind.
  void cbTypeChange();
  void seNumChange();

  QLabel* lblAmount = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbType = nullptr;
  QSpinBox* seNum = nullptr;

 private:
  THoVObjectType FObjectType;
  bool FLinking = false;
};

class THoVEditXYNumDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditXYNumDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int Radius() const;
  void SetRadius(int Value);

  QLabel* lblRadius = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblDescription = nullptr;
  QSpinBox* seRadius = nullptr;
};

class THoVEditXYDirDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditXYDirDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int Direction() const;
  void SetDirection(int Value);

  QLabel* lblDirection = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblDescription = nullptr;
  THoVDirectionCircle rbDir;  // rbDir0 .. rbDir7
};

// Goals and lost goals.
class THoVEditNumDropDownDropDownDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  THoVEditNumDropDownDropDownDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int GoalIndex() const;
  void SetGoalIndex(int Value);
  int StatusIndex() const;
  void SetStatusIndex(int Value);
  int Player() const;
  void SetPlayer(int Value);
  // The message spin's value while "then show message" is checked, else 0.
  // Writing checks the box exactly when the kept value is not 0.
  int Message() const;
  void SetMessage(int Value);

  // Shows or hides the status list.
  void btnAdvancedClick();

  QLabel* lblPlayer = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblStatus = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbGoal = nullptr;
  QComboBox* cbStatus = nullptr;
  QSpinBox* sePlayer = nullptr;
  QCheckBox* cbShowMessage = nullptr;
  QSpinBox* seMessage = nullptr;
  QPushButton* btnAdvanced = nullptr;
};

// Team colours: a colour list and the eight numbers of its remap.
class THoVEditColorDlgForm : public THoVBaseDlgForm {
  Q_OBJECT
 public:
  THoVEditColorDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int ColourIndex() const;
  // Selects row Value and copies its remap into the spins.
  void SetColourIndex(int Value);
  // The eight spin values joined by single blanks.
  QString Remap() const;
  // Spin k takes the k-th word as a whole number, 1 when there is none or it
  // is not one; words after the eighth are ignored.
  void SetRemap(const QString& Value);

  void cbColourChange();
  void seRemapChange();

  QLabel* lblColourCode = nullptr;
  QLabel* lblColour = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbColour = nullptr;
  std::array<QSpinBox*, 8> seRemap{};  // seRemap1 .. seRemap8

 private:
  // Writes the remap text into the spins without running the spins' link.
  bool SetRemapSpins(const QString& Value);
  bool FLinking = false;
};

class THoVEditTroupDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditTroupDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int Direction() const;
  void SetDirection(int Value);
  int MoveDirection() const;
  void SetMoveDirection(int Value);
  int Men() const;
  void SetMen(int Value);
  int Rows() const;
  void SetRows(int Value);
  int TroopIndex() const;
  void SetTroopIndex(int Value);
  int MoveX() const;
  void SetMoveX(int Value);
  int MoveY() const;
  void SetMoveY(int Value);
  int AttackX() const;
  void SetAttackX(int Value);
  int AttackY() const;
  void SetAttackY(int Value);
  bool FullCondition() const;
  void SetFullCondition(bool Value);

  // Each order box enables the controls of its order.
  void cbMovingToChange();
  void cbAttackingToChange();

  QLabel* lblDirection = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblMen = nullptr;
  QLabel* lblRows = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblMoveX = nullptr;
  QLabel* lblMoveY = nullptr;
  QLabel* lblAttackX = nullptr;
  QLabel* lblAttackY = nullptr;
  QLabel* lblMoveDirection = nullptr;
  THoVDirectionCircle rbDir;  // rbDir0 .. rbDir7
  QComboBox* cbTroop = nullptr;
  QSpinBox* seMen = nullptr;
  QSpinBox* seRows = nullptr;
  QCheckBox* cbMovingTo = nullptr;
  QSpinBox* seMoveX = nullptr;
  QSpinBox* seMoveY = nullptr;
  QCheckBox* cbAttackingTo = nullptr;
  QSpinBox* seAttackX = nullptr;
  QSpinBox* seAttackY = nullptr;
  QCheckBox* cbFullCondition = nullptr;
  QFrame* pnlMoveDirection = nullptr;
  THoVDirectionCircle rbMoveDir;  // rbMoveDir0 .. rbMoveDir7, inside pnlMoveDirection
};

class THoVEditAIDefenceDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditAIDefenceDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int Direction() const;
  void SetDirection(int Value);
  int Radius() const;
  void SetRadius(int Value);
  int KindIndex() const;
  void SetKindIndex(int Value);
  int LineIndex() const;
  void SetLineIndex(int Value);

  QLabel* lblDirection = nullptr;
  QLabel* lblKind = nullptr;
  QLabel* lblRadius = nullptr;
  QLabel* lblLine = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblDescription = nullptr;
  THoVDirectionCircle rbDir;  // rbDir0 .. rbDir7
  QComboBox* cbKind = nullptr;
  QSpinBox* seRadius = nullptr;
  QComboBox* cbLine = nullptr;
};

class THoVEditAIAttackDlgForm : public THoVBaseDlgForm, public THoVXYControls {
  Q_OBJECT
 public:
  THoVEditAIAttackDlgForm(QWidget* AOwner, THoVObjectType ObjectType);

  int AttackTypeIndex() const;
  void SetAttackTypeIndex(int Value);
  int TargetIndex() const;
  void SetTargetIndex(int Value);
  int TotalAmount() const;
  void SetTotalAmount(int Value);
  int Counter() const;
  void SetCounter(int Value);
  int Melee() const;
  void SetMelee(int Value);
  int Ranged() const;
  void SetRanged(int Value);
  int Mounted() const;
  void SetMounted(int Value);
  int AntiHorse() const;
  void SetAntiHorse(int Value);
  bool TakeAll() const;
  void SetTakeAll(bool Value);
  // The range controls stay hidden and the form always reads -1: the
  // component keeps an attack's range itself.
  int Range() const;
  void SetRange(int Value);

  // Enabling rules: the counter for attack kinds once and combo, the custom
  // position for target custom, the group amounts unless troops are chosen
  // randomly.
  void cbAttackTypeChange();
  void cbTargetChange();
  void cbTakeAllChange();
  void RangeChange();

  QLabel* lblAttackType = nullptr;
  QLabel* lblCustomTarget = nullptr;
  QLabel* lblTarget = nullptr;
  QLabel* lblX = nullptr;
  QLabel* lblY = nullptr;
  QLabel* lblTotalAmount = nullptr;
  QLabel* lblCounter = nullptr;
  QLabel* lblMelee = nullptr;
  QLabel* lblRanged = nullptr;
  QLabel* lblMounted = nullptr;
  QLabel* lblAntiHorse = nullptr;
  QLabel* lblDescription = nullptr;
  QComboBox* cbAttackType = nullptr;
  QComboBox* cbTarget = nullptr;
  QSpinBox* seTotalAmount = nullptr;
  QSpinBox* seCounter = nullptr;
  QSpinBox* seMelee = nullptr;
  QSpinBox* seRanged = nullptr;
  QSpinBox* seMounted = nullptr;
  QSpinBox* seAntiHorse = nullptr;
  QCheckBox* cbTakeAll = nullptr;
  QCheckBox* cbWithinRadius = nullptr;
  QSpinBox* seRange = nullptr;
};
