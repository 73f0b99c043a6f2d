/*
 * Dialog components that copy a value record into a form and back. Fill puts the record's fields
 * into the form's controls and fills any lists from the current language's name tables. Store
 * reads the controls back and turns list positions into codes through the matching code tables.
 * THoVBaseDlg provides the shared placement, caption and modal run. Placement depends on a
 * pixels-per-inch source kept in a function-local static, which SetScreenPixelsPerInch can swap.
 */
#include "dialogs/uHoVObjectDialogs_components.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>

#include "dialogs/uHoVObjectDialogs_convert.h"
#include "mission/udialogtext.h"
#include "platform/prompts.h"

namespace {

using Names = THoVDialogTextObject;

int RealScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen this falls back to the design density, so PlaceForm then leaves the
  // form where it is.
  return screen ? qRound(screen->logicalDotsPerInch()) : THoVBaseDlgForm::PixelsPerInch;
}

TScreenPixelsPerInch& ScreenPixelsPerInch() {
  // The static is set up on first use from the real screen density and stays until
  // SetScreenPixelsPerInch replaces it.
  static TScreenPixelsPerInch source = RealScreenPixelsPerInch;
  return source;
}

// A list holds the names of its enumeration in the current language, in
// enumeration order, so that a position is an index.
template <std::size_t N>
void FillList(QComboBox* List, std::array<QString, N> Names::*Source) {
  List->clear();
  // With no dialog text loaded the list stays empty. An empty combo box has current index -1,
  // which the store helpers ignore.
  if (!DialogText) return;
  for (const QString& name : DialogText->*Source) List->addItem(name);
}

void FillColours(QComboBox* List, int Rows) {
  List->clear();
  for (int row = 0; row < Rows; ++row) List->addItem(ColourName(row));
}

// A list left without a selection (-1) has nothing to say: the record keeps
// what it held rather than take a code from outside the table.
template <std::size_t N>
void StoreCode(int& Field, const std::array<int, N>& Codes, int Position) {
  // For example, with three codes, position 2 stores Codes[2], while -1 or 3 leaves Field
  // unchanged.
  if (Position >= 0 && Position < int(N)) Field = Codes[std::size_t(Position)];
}

void StoreIndex(int& Field, int Position) {
  // The position itself is the stored value, for fields whose values are list positions.
  if (Position >= 0) Field = Position;
}

bool IsWare(THoVObjectType Kind) { return Kind == hvoWare || Kind == hvoWareToSecond || Kind == hvoWareToAll; }

}  // namespace

TScreenPixelsPerInch SetScreenPixelsPerInch(TScreenPixelsPerInch Source) {
  TScreenPixelsPerInch previous = ScreenPixelsPerInch();
  // An empty function brings back the real screen density. The previous source is returned so a
  // caller can restore it.
  ScreenPixelsPerInch() = Source ? std::move(Source) : TScreenPixelsPerInch(RealScreenPixelsPerInch);
  return previous;
}

THoVBaseDlg::THoVBaseDlg(QWidget* AOwner) : QObject(AOwner), FOwner(AOwner) {}

THoVBaseDlg::~THoVBaseDlg() = default;

void THoVBaseDlg::PlaceForm(QWidget& Form) {
  if (ScreenPixelsPerInch()() == THoVBaseDlgForm::PixelsPerInch) return;
  // Our positions and sizes are laid out for 96 pixels per inch; elsewhere
  // the main window's centre may put a form partly off screen.
  SetDialogFont(Form);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Centres the form on the whole screen. A 400×300 form on a 1920×1080 screen at the origin goes
  // to (760, 390).
  Form.move(area.left() + area.width() / 2 - Form.width() / 2, area.top() + area.height() / 2 - Form.height() / 2);
}

void THoVBaseDlg::SetCaption(QWidget& Form, const THoVBaseObject& Obj) {
  Form.setWindowTitle(DialogCaption(Obj.ObjectType, Obj.Mode));
}

// The modal run goes through prompts::current(), and only an Accepted result counts as confirmed.
bool THoVBaseDlg::RunModal(QDialog& Form) { return prompts::current().runModal(Form) == QDialog::Accepted; }

// --- position ---------------------------------------------------------------

void THoVEditXYDlg::Fill() {
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
}

void THoVEditXYDlg::Store() {
  Obj->X = Form->X();
  Obj->Y = Form->Y();
}

// --- position and a list ------------------------------------------------------

void THoVEditXYDropDownDlg::Fill() {
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
  // The list is filled before SetTypeIndex so the index has items to select. Kinds not listed here
  // get no items.
  switch (ObjectType) {
    case hvoBuilding:
      FillList(Form->cbType, &Names::BuildingNames);
      break;
    case hvoUnit:
      FillList(Form->cbType, &Names::UnitNames);
      break;
    case hvoAnimals:
      FillList(Form->cbType, &Names::AnimalNames);
      break;
    case hvoDefenceFormation:
      FillList(Form->cbType, &Names::AITroopTypeNames);
      break;
    default:
      break;
  }
  Form->SetTypeIndex(Obj->Code);
}

void THoVEditXYDropDownDlg::Store() {
  Obj->X = Form->X();
  Obj->Y = Form->Y();
  // The position indexes the code table that matches the names Fill used, so both must keep the
  // same order.
  const int p = Form->TypeIndex();
  switch (ObjectType) {
    case hvoBuilding:
      StoreCode(Obj->Code, BuildingCodes, p);
      break;
    case hvoUnit:
      StoreCode(Obj->Code, UnitCodes, p);
      break;
    case hvoAnimals:
      StoreCode(Obj->Code, AnimalCodes, p);
      break;
    case hvoDefenceFormation:
      StoreCode(Obj->Code, AITroopCodes, p);
      break;
    default:
      break;
  }
}

void THoVEditBuildingDlg::Fill() {
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
  Form->SetHealthLost(Obj->HealthLost);
  FillList(Form->cbType, &Names::BuildingNames);
  Form->SetTypeIndex(Obj->Code);
}

void THoVEditBuildingDlg::Store() {
  Obj->X = Form->X();
  Obj->Y = Form->Y();
  Obj->HealthLost = Form->HealthLost();
  StoreCode(Obj->Code, BuildingCodes, Form->TypeIndex());
}

// --- one list -----------------------------------------------------------------

void THoVEditDropDownDlg::Fill() {
  switch (ObjectType) {
    case hvoUnitByStoreHouse:
      FillList(Form->cbType, &Names::UnitNames);
      break;
    case hvoBlockHouse:
    case hvoAllowHouse:
      FillList(Form->cbType, &Names::BuildingNames);
      break;
    case hvoMiniMapColor:
    case hvoTeamColor:
      // "Custom" is offered only to a colour that already is one.
      FillColours(Form->cbType, Obj->Code == hvcUnknown ? THoVColorTypesCount : THoVColorTypesCount - 1);
      break;
    default:
      break;
  }
  Form->SetTypeIndex(Obj->Code);
}

void THoVEditDropDownDlg::Store() {
  const int p = Form->TypeIndex();
  // Rows below hvcUnknown have a ColorFixed entry. The row at hvcUnknown stands for the custom
  // colour.
  const bool tableRow = p >= 0 && p < hvcUnknown;
  switch (ObjectType) {
    case hvoUnitByStoreHouse:
      StoreCode(Obj->Code, UnitCodes, p);
      break;
    case hvoBlockHouse:
    case hvoAllowHouse:
      StoreCode(Obj->Code, BuildingCodes, p);
      break;
    case hvoMiniMapColor:
      // "Custom" has no palette index of its own: the colour as read stays.
      if (tableRow) {
        Obj->Code = ColorFixed[std::size_t(p)].PaletteIndex;
      } else if (p == hvcUnknown && Obj->CustomPaletteIndex >= 0) {
        // The custom row writes back CustomPaletteIndex only when one was recorded, that is, when
        // it is not negative.
        Obj->Code = Obj->CustomPaletteIndex;
      }
      break;
    case hvoTeamColor:
      // Likewise a custom remap stays as the caller put it into Remap.
      if (tableRow) Obj->Remap = QLatin1String(ColorFixed[std::size_t(p)].Remap);
      break;
    default:
      break;
  }
}

void THoVEditNumDropDownDlg::Fill() {
  // The three ware kinds share one name list and one code table.
  if (IsWare(ObjectType)) {
    FillList(Form->cbType, &Names::WareNames);
  } else if (ObjectType == hvoWeapon) {
    FillList(Form->cbType, &Names::WeaponNames);
  } else if (ObjectType == hvoAlly) {
    FillList(Form->cbType, &Names::AllyNames);
  } else if (ObjectType == hvoMiniMapColor) {
    FillColours(Form->cbType, THoVColorTypesCount);
  }
  Form->SetTypeIndex(Obj->Code);
  Form->SetNum(Obj->Num);
}

void THoVEditNumDropDownDlg::Store() {
  const int p = Form->TypeIndex();
  if (IsWare(ObjectType)) {
    StoreCode(Obj->Code, WareCodes, p);
  } else if (ObjectType == hvoWeapon) {
    StoreCode(Obj->Code, WeaponCodes, p);
  } else if (ObjectType == hvoAlly) {
    StoreCode(Obj->Code, AllyCodes, p);
  } else if (ObjectType == hvoMiniMapColor) {
    // The tree's minimap colour keeps the row here and the palette index in
    // Num, which the spin holds.
    StoreIndex(Obj->Code, p);
  }
  // Num is taken for every kind, whether or not it has a list.
  Obj->Num = Form->Num();
}

// --- team colours ---------------------------------------------------------------

void THoVEditColorDlg::Fill() {
  FillColours(Form->cbColour, THoVColorTypesCount);
  Form->SetRemap(Obj->Remap);
  Form->SetColourIndex(Obj->ColourIndex);
}

void THoVEditColorDlg::Additions() {
  // The spins show the selected colour's remap (a custom colour keeps the
  // remap written above).
  Form->cbColourChange();
  Form->cbColourChange();
}

void THoVEditColorDlg::Store() {
  // The colour list's position is stored directly as ColourIndex.
  StoreIndex(Obj->ColourIndex, Form->cbColour->currentIndex());
  Obj->Remap = Form->Remap();
}

// --- numbers ------------------------------------------------------------------

void THoVEditNumDlg::Fill() { Form->SetNum(Obj->Num); }

void THoVEditNumDlg::Store() { Obj->Num = Form->Num(); }

void THoVEditNumDropDownDropDownDlg::Fill() {
  if (ObjectType == hvoGoal || ObjectType == hvoLostGoal) {
    FillList(Form->cbGoal, &Names::GoalTypeNames);
    Form->SetGoalIndex(Obj->GoalCode);
    FillList(Form->cbStatus, &Names::GoalStatusNames);
    Form->SetStatusIndex(Obj->Status);
  }
  Form->SetPlayer(Obj->Player);
  Form->SetMessage(Obj->Message);
}

void THoVEditNumDropDownDropDownDlg::Store() {
  if (ObjectType == hvoGoal || ObjectType == hvoLostGoal) {
    StoreCode(Obj->GoalCode, GoalCodes, Form->GoalIndex());
    StoreIndex(Obj->Status, Form->StatusIndex());
  }
  Obj->Player = Form->Player();
  // 0 when "then show message" is off, whatever the spin shows.
  Obj->Message = Form->Message();
}

void THoVEditXYNumDlg::Fill() {
  Form->SetRadius(Obj->Radius);
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
}

void THoVEditXYNumDlg::Store() {
  Obj->Radius = Form->Radius();
  Obj->X = Form->X();
  Obj->Y = Form->Y();
}

void THoVEditXYDirDlg::Fill() {
  Form->SetDirection(Obj->Direction);
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
}

void THoVEditXYDirDlg::Store() {
  Obj->Direction = Form->Direction();
  Obj->X = Form->X();
  Obj->Y = Form->Y();
}

// --- troops -----------------------------------------------------------------

void THoVEditTroupDlg::Fill() {
  Form->SetDirection(Obj->Direction);
  Form->SetMoveDirection(Obj->MoveDirection);
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
  Form->SetMen(Obj->Men);
  Form->SetRows(Obj->Rows);
  // A MoveX of -1 means no move order. Otherwise the box is ticked and its change handler runs
  // before the coordinates are set, so the move controls follow the box before they get their
  // values.
  if (Obj->MoveX != -1) {
    Form->cbMovingTo->setChecked(true);
    Form->cbMovingToChange();
    Form->SetMoveX(Obj->MoveX);
    Form->SetMoveY(Obj->MoveY);
  }
  if (Obj->AttackX != -1) {
    Form->cbAttackingTo->setChecked(true);
    Form->cbAttackingToChange();
    Form->SetAttackX(Obj->AttackX);
    Form->SetAttackY(Obj->AttackY);
  }
  Form->SetFullCondition(Obj->FullCondition);
  if (ObjectType == hvoTroups) {
    FillList(Form->cbTroop, &Names::TroopNames);
    Form->SetTroopIndex(Obj->TroopCode);
  }
}

void THoVEditTroupDlg::Additions() {
  // With orders allowed, the boxes stay as Fill left them.
  if (AllowOrders) return;
  QCheckBox* const orders[] = {Form->cbAttackingTo, Form->cbMovingTo, Form->cbFullCondition};
  for (QCheckBox* box : orders) box->setEnabled(false);
  for (QCheckBox* box : orders) box->setChecked(false);
  // The order controls follow their boxes, so none stays usable.
  Form->cbMovingToChange();
  Form->cbAttackingToChange();
}

void THoVEditTroupDlg::Store() {
  Obj->Direction = Form->Direction();
  Obj->MoveDirection = Form->MoveDirection();
  Obj->X = Form->X();
  Obj->Y = Form->Y();
  Obj->Men = Form->Men();
  Obj->Rows = Form->Rows();
  // For troops, this stored position is replaced on the last line by the code from TroopCodes.
  // Other kinds keep the position.
  StoreIndex(Obj->TroopCode, Form->TroopIndex());
  Obj->MoveX = Form->MoveX();
  Obj->MoveY = Form->MoveY();
  // An unticked box writes -1 to both coordinates, the same mark Fill reads as no order.
  if (!Form->cbMovingTo->isChecked()) Obj->MoveX = Obj->MoveY = -1;
  Obj->AttackX = Form->AttackX();
  Obj->AttackY = Form->AttackY();
  if (!Form->cbAttackingTo->isChecked()) Obj->AttackX = Obj->AttackY = -1;
  Obj->FullCondition = Form->FullCondition();
  if (ObjectType == hvoTroups) StoreCode(Obj->TroopCode, TroopCodes, Form->cbTroop->currentIndex());
}

// --- AI -----------------------------------------------------------------------

void THoVEditAIDefenceDlg::Fill() {
  Form->SetDirection(Obj->Direction);
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
  Form->SetRadius(Obj->Radius);
  if (ObjectType == hvoAIDefence) {
    FillList(Form->cbKind, &Names::AITroopTypeNames);
    Form->SetKindIndex(Obj->AITroopCode);
    FillList(Form->cbLine, &Names::AILineNames);
    Form->SetLineIndex(Obj->LineCode);
  }
}

void THoVEditAIDefenceDlg::Store() {
  Obj->Direction = Form->Direction();
  Obj->X = Form->X();
  Obj->Y = Form->Y();
  Obj->Radius = Form->Radius();
  // Both positions are stored first. For hvoAIDefence they are then replaced by codes from
  // AILineCodes and AITroopCodes.
  StoreIndex(Obj->LineCode, Form->LineIndex());
  StoreIndex(Obj->AITroopCode, Form->KindIndex());
  if (ObjectType == hvoAIDefence) {
    StoreCode(Obj->AITroopCode, AITroopCodes, Form->cbKind->currentIndex());
    StoreCode(Obj->LineCode, AILineCodes, Form->cbLine->currentIndex());
  }
}

void THoVEditAIAttackDlg::Fill() {
  Form->SetX(Obj->X);
  Form->SetY(Obj->Y);
  Form->SetTotalAmount(Obj->TotalAmount);
  Form->SetCounter(Obj->Counter);
  Form->SetMelee(Obj->Melee);
  Form->SetRanged(Obj->Ranged);
  Form->SetMounted(Obj->Mounted);
  Form->SetAntiHorse(Obj->AntiHorse);
  Form->SetTakeAll(Obj->TakeAll);
  Form->SetRange(Obj->Range);
  if (ObjectType == hvoAIAttack) {
    FillList(Form->cbAttackType, &Names::AIAttackTypeNames);
    Form->SetAttackTypeIndex(Obj->AttackType);
    FillList(Form->cbTarget, &Names::AIAttackTargetNames);
    Form->SetTargetIndex(Obj->Target);
  }
  // The change handlers run after filling so the dependent controls match the loaded values, also
  // for kinds whose lists were not filled.
  Form->cbAttackTypeChange();
  Form->cbTargetChange();
  Form->cbTakeAllChange();
}

void THoVEditAIAttackDlg::Store() {
  // AttackType and Target take list positions here. For hvoAIAttack the code tables replace them
  // below.
  StoreIndex(Obj->AttackType, Form->AttackTypeIndex());
  Obj->X = Form->X();
  Obj->Y = Form->Y();
  StoreIndex(Obj->Target, Form->TargetIndex());
  Obj->TotalAmount = Form->TotalAmount();
  Obj->Counter = Form->Counter();
  Obj->Melee = Form->Melee();
  Obj->Ranged = Form->Ranged();
  Obj->Mounted = Form->Mounted();
  Obj->AntiHorse = Form->AntiHorse();
  Obj->TakeAll = Form->TakeAll();
  // The form keeps its range control hidden and always reads -1; taking
  // that would drop an attack's range at every edit, so Range stays.
  if (ObjectType == hvoAIAttack) {
    StoreCode(Obj->AttackType, AIAttackTypeCodes, Form->cbAttackType->currentIndex());
    StoreCode(Obj->Target, AIAttackTargetCodes, Form->cbTarget->currentIndex());
  }
}
