#include "dialogs/uHoVObjectDialogs_convert.h"

#include <QFont>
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
  // The forms place their texts in fixed pixels, sized for a face no wider
  // than this one, so its size is given in pixels too. DejaVu Sans comes with
  // every Debian desktop (fontconfig needs it); its condensed face
  // (fonts-dejavu-extra) is taken where installed, and elsewhere Qt narrows
  // the regular face to the same stretch, which is no wider.
  font.setFamilies({QStringLiteral("DejaVu Sans")});
  font.setStretch(QFont::SemiCondensed);
  font.setPixelSize(DialogFontPixels);
  font.setBold(true);
  Widget.setFont(font);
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
