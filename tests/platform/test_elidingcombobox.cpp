#include <gtest/gtest.h>

#include <QLayout>
#include <QStyleOptionComboBox>

#include "platform/elidingcombobox.h"
#include "platform/stackingrow.h"

namespace {

// The room the field of a list gives its chosen row.
int Room(const QComboBox& List) {
  QStyleOptionComboBox option;
  option.initFrom(&List);
  return List.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &List).width() - 2;
}

}  // namespace

// The chosen row cut to the field with "…" and whole in the tooltip, whatever
// changes it: the width, the row chosen, the text of the chosen row.
TEST(ElidingComboBox, CutsTheChosenRowToItsFieldAndShowsItWholeInTheTooltip) {
  ElidingComboBox list;
  list.addItems({QStringLiteral("None"), QStringLiteral("Troops and Buildings")});
  list.resize(90, list.sizeHint().height());
  list.show();
  EXPECT_EQ(list.shownText(), "None");
  EXPECT_TRUE(list.toolTip().isEmpty());

  list.setCurrentIndex(1);
  const QString shown = list.shownText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(list.fontMetrics().horizontalAdvance(shown), Room(list));
  EXPECT_EQ(list.toolTip(), "Troops and Buildings");
  EXPECT_EQ(list.currentText(), "Troops and Buildings");

  list.setItemText(1, QStringLiteral("Troops"));
  EXPECT_EQ(list.shownText(), "Troops");
  EXPECT_TRUE(list.toolTip().isEmpty());
  list.setItemText(1, QStringLiteral("Troops and Buildings"));
  EXPECT_EQ(list.toolTip(), "Troops and Buildings");

  list.resize(400, list.height());
  EXPECT_EQ(list.shownText(), "Troops and Buildings");
  EXPECT_TRUE(list.toolTip().isEmpty());
}

// Side by side where each control fits at its preferred width, one under
// another, the first at the whole width, where not.
TEST(StackingRow, StacksOnlyWhenTheControlsDoNotFitSideBySide) {
  QWidget panel;
  auto* row = new StackingRow(&panel);
  auto* list = new ElidingComboBox(row);
  list->addItem(QStringLiteral("Team 1"));
  auto* button = new QWidget(row);
  button->setFixedSize(34, 34);
  row->addWidget(list, 1);
  row->addWidget(button, 0, Qt::AlignLeft);
  const int sideBySide = list->sizeHint().width() + row->layout()->spacing() + 34;
  panel.show();

  // As a narrow panel's layout places it, whatever the controls would need.
  row->setGeometry(0, 0, sideBySide, 80);
  row->layout()->activate();
  EXPECT_FALSE(row->stacked());
  EXPECT_GE(button->x(), list->x() + list->width());

  row->setGeometry(0, 0, sideBySide - 1, 80);
  row->layout()->activate();
  EXPECT_TRUE(row->stacked());
  EXPECT_EQ(list->width(), sideBySide - 1);
  EXPECT_GE(button->y(), list->y() + list->height());
  EXPECT_EQ(button->x(), 0);
}
