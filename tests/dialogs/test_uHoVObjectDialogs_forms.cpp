#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/uHoVObjectDialogs_forms.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "support/englishvocabulary.h"

namespace {

using FormMaker = std::function<std::unique_ptr<THoVBaseDlgForm>()>;

template <typename Form>
FormMaker Make(THoVObjectType ObjectType) {
  return [ObjectType] { return std::unique_ptr<THoVBaseDlgForm>(new Form(nullptr, ObjectType)); };
}

FormMaker MakeComment() {
  return [] { return std::unique_ptr<THoVBaseDlgForm>(new THoVEditCommentDlgForm(nullptr)); };
}

template <typename Control>
Control* Find(const QWidget& Form, const char* Name) {
  return Form.findChild<Control*>(QLatin1String(Name));
}

// The names of the controls a user reaches with Tab, in the order Tab
// reaches them, starting at OK.
QStringList TabOrder(const THoVBaseDlgForm& Form) {
  QStringList names;
  QWidget* w = Form.btnOK;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
      names << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Form.btnOK && w != &Form);
  return names;
}

QStringList Circle(const QString& Prefix) {
  QStringList names;
  for (int d = 0; d < 8; ++d) names << Prefix + QString::number(d);
  return names;
}

struct FormCase {
  const char* name;
  FormMaker make;
  int width, height;
  QStringList controls;  // the focusable controls after OK and Cancel
};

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

TEST(DialogForms, EveryFormHasItsFixedSizeTheButtonsBottomRightAndItsControlsInTabOrder) {
  EnglishVocabulary english;
  for (const FormCase& c : AllForms()) {
    SCOPED_TRACE(c.name);
    const auto form = c.make();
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
    EXPECT_EQ(form->font().pointSize(), 8);
  }
}
