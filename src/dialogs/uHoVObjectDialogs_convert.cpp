#include "dialogs/uHoVObjectDialogs_convert.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "mission/udialogtext.h"
#include "mission/ustrings.h"

int GameCodeToIndex(int Code, THoVObjectType ObjectType) { return GameCodeToType(Code, ObjectType); }
int BuildingCodeToIndex(int Code) { return BuildingCodeToType(Code); }
int WareCodeToIndex(int Code) { return WareCodeToType(Code); }
int WeaponCodeToIndex(int Code) { return WeaponCodeToType(Code); }
int AllyCodeToIndex(int Code) { return AllyCodeToType(Code); }
int TroopCodeToIndex(int Code) { return TroopCodeToType(Code); }
int AITroopCodeToIndex(int Code) { return AITroopCodeToType(Code); }
int GoalCodeToIndex(int Code) { return GoalCodeToType(Code); }

int PaletteToColorIndex(int PaletteIndex) { return ColorIndexToColor(PaletteIndex); }
int RemapToColorIndex(const QString& Remap) { return RemapToColor(Remap); }

namespace {

bool KnownKind(THoVObjectType ObjectType) { return ObjectType >= 0 && ObjectType < THoVObjectTypeCount; }

}  // namespace

QString DialogCaption(THoVObjectType ObjectType, THovObjectMode Mode) {
  const QString word = Mode == hvmEdit ? rsedit : rsadd;
  const QString title =
      DialogText && KnownKind(ObjectType) ? DialogText->ObjectInfo[std::size_t(ObjectType)].Title : QString();
  return word + QLatin1Char(' ') + title;
}

QString CommandKeyword(THoVObjectType ObjectType) {
  if (!KnownKind(ObjectType)) return QString();
  return QLatin1String(CommandFixed[std::size_t(ObjectType)].Command);
}

void SetDialogFont(QWidget& Widget) {
  QFont font = Widget.font();
  // The forms' fixed label sizes were measured in this face; where it is
  // missing, faces of about its width come before the desktop's default,
  // which is wide enough to cut the labels short.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans Condensed")});
  font.setPointSize(8);
  font.setBold(true);
  Widget.setFont(font);
  QPalette palette = Widget.palette();
  palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  Widget.setPalette(palette);
}

// Both cutters look only at copies longer than one character, so a match
// that would leave a one-character copy (" a" cut at its blank) is none.
QString TextBeforeLast(const QString& S, const QString& Sub) {
  for (qsizetype len = S.size(); len > 1; --len) {
    const QStringView copy = QStringView(S).left(len);
    if (copy.endsWith(Sub)) return copy.left(len - Sub.size()).toString();
  }
  return QString();
}

QString TextAfterFirst(const QString& S, const QString& Sub) {
  for (qsizetype len = S.size(); len > 1; --len) {
    const QStringView copy = QStringView(S).right(len);
    if (copy.startsWith(Sub)) return copy.mid(Sub.size()).toString();
  }
  return QString();
}
