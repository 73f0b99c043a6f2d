#include "dialogs/uHoVObjectDialogs_records.h"

#include <array>

#include "dialogs/uHoVObjectDialogs_convert.h"
#include "mission/udialogtext.h"

namespace {

using Names = THoVDialogTextObject;

QString Keyword(THoVObjectType ObjectType) { return QLatin1Char('!') + CommandKeyword(ObjectType); }

// K followed by each number after one blank.
QString Line(THoVObjectType ObjectType, std::initializer_list<int> Numbers) {
  QString line = Keyword(ObjectType);
  for (int n : Numbers) line += QLatin1Char(' ') + QString::number(n);
  return line;
}

// " //" and the name of a list entry. A code that no row holds has no name:
// its line goes without the comment rather than borrow another entry's.
template <std::size_t N>
QString NameComment(std::array<QString, N> Names::*List, int Index) {
  if (Index < 0 || Index >= int(N)) return QString();
  return QStringLiteral(" //") + ListName(List, Index);
}

QString ColourComment(int Row) { return QStringLiteral(" //") + ColourName(Row); }

// The code of a list entry, or the number itself when it is outside the
// table, so that a value kept as read is written back as read.
template <std::size_t N>
int CodeOrNumber(const std::array<int, N>& Codes, int Index) {
  return Index >= 0 && Index < int(N) ? Codes[std::size_t(Index)] : Index;
}

}  // namespace

QString THoVEditXYObject::GetText() const {
  // The message command is a goal line with the fixed condition 2 and
  // status 0 in front of the message number and delay.
  if (ObjectType == hvoSendMessage) return Line(ObjectType, {2, 0, X, Y});
  return Line(ObjectType, {X, Y});
}

QString THoVEditXYDropDownObject::GetText() const {
  const QString line = Line(ObjectType, {Code, X, Y});
  switch (ObjectType) {
    case hvoUnit:
    case hvoAnimals:
      return line + (ObjectType == hvoUnit ? NameComment(&Names::UnitNames, GameCodeToIndex(Code, ObjectType))
                                           : NameComment(&Names::AnimalNames, GameCodeToIndex(Code, ObjectType)));
    case hvoBuilding:
      return line + NameComment(&Names::BuildingNames, BuildingCodeToIndex(Code));
    case hvoDefenceFormation:
      return line + NameComment(&Names::AITroopTypeNames, AITroopCodeToIndex(Code));
    default:
      return line;
  }
}

QString THoVEditDropDownObject::GetText() const {
  switch (ObjectType) {
    case hvoBlockHouse:
    case hvoAllowHouse:
      return Line(ObjectType, {Code}) + NameComment(&Names::BuildingNames, BuildingCodeToIndex(Code));
    case hvoUnitByStoreHouse:
      return Line(ObjectType, {Code}) + NameComment(&Names::UnitNames, GameCodeToIndex(Code, ObjectType));
    case hvoMiniMapColor:
      return Line(ObjectType, {Code}) + ColourComment(PaletteToColorIndex(Code));
    case hvoTeamColor:
      return Keyword(ObjectType) + QLatin1Char(' ') + Remap + ColourComment(RemapToColorIndex(Remap));
    default:
      return Line(ObjectType, {Code});
  }
}

QString THoVEditNumDropDownObject::GetText() const {
  switch (ObjectType) {
    case hvoWare:
    case hvoWareToSecond:
    case hvoWareToAll:
      return Line(ObjectType, {Code, Num}) + NameComment(&Names::WareNames, WareCodeToIndex(Code));
    case hvoWeapon:
      return Line(ObjectType, {Code, Num}) + NameComment(&Names::WeaponNames, WeaponCodeToIndex(Code));
    case hvoAlly:
      // The alliance names the team before its kind.
      return Line(ObjectType, {Num, Code}) + NameComment(&Names::AllyNames, AllyCodeToIndex(Code));
    default:
      return Line(ObjectType, {Code, Num});
  }
}

QString THoVEditColorObject::GetText() const { return Keyword(ObjectType); }

QString THoVEditNumObject::GetText() const { return Line(ObjectType, {Num}); }

QString THoVEditNumDropDownDropDownObject::GetText() const {
  return Line(ObjectType, {GoalCode, Status, Message, Player});
}

QString THoVEditXYNumObject::GetText() const { return Line(ObjectType, {X, Y, Radius}); }

QString THoVEditXYDirObject::GetText() const { return Line(ObjectType, {X, Y, Direction}); }

QString THoVEditTroupObject::GetText() const {
  return Line(ObjectType, {TroopCode, X, Y, Direction, Rows, Men}) +
         NameComment(&Names::TroopNames, TroopCodeToIndex(TroopCode));
}

QString THoVEditAIDefenceObject::GetText() const {
  return Line(ObjectType, {X, Y, Direction, AITroopCode, Radius, LineCode}) +
         NameComment(&Names::AITroopTypeNames, AITroopCodeToIndex(AITroopCode));
}

QStringList THoVEditAIAttackObject::GetLines(int Index) const {
  const QString set = QStringLiteral("!SET_AI_ATTACK ");
  const QString slashes = QStringLiteral(" //");
  QStringList lines;
  // A type or target kept as read from a script may lie outside its list:
  // it is written back as its number and named "Unknown".
  lines << set + QStringLiteral("TYPE ") + QString::number(CodeOrNumber(AIAttackTypeCodes, AttackType)) + slashes +
               ListName(&Names::AIAttackTypeNames, AttackType);
  lines << set + QStringLiteral("TOTAL_AMOUNT ") + QString::number(TotalAmount);
  if (AttackType == haaOnce || (AttackType == haaCombo && Counter > 0))
    lines << set + QStringLiteral("COUNTER ") + QString::number(Counter);
  if (TakeAll) {
    lines << set + QStringLiteral("TAKEALL");
  } else {
    // Group numbers in script order: 0 Melee, 1 Anti-horse, 2 Ranged, 3 Mounted.
    const int amounts[] = {Melee, AntiHorse, Ranged, Mounted};
    for (int group = 0; group < 4; ++group) {
      lines << set + QStringLiteral("TROUP_AMOUNT ") + QString::number(group) + QLatin1Char(' ') +
                   QString::number(amounts[group]) + slashes + ListName(&Names::AITroopTypeNames, group);
    }
  }
  lines << set + QStringLiteral("TARGET ") + QString::number(CodeOrNumber(AIAttackTargetCodes, Target)) + slashes +
               ListName(&Names::AIAttackTargetNames, Target);
  if (Target == haatCustomXY) lines << set + QStringLiteral("POSITION ") + QString::number(X) + QLatin1Char(' ') + QString::number(Y);
  if (Range != -1) lines << set + QStringLiteral("RANGE ") + QString::number(Range);
  lines << QStringLiteral("!COPY_AI_ATTACK ") + QString::number(Index);
  return lines;
}
