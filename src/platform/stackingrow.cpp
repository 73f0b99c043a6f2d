#include "platform/stackingrow.h"

#include <QBoxLayout>

StackingRow::StackingRow(QWidget* parent) : QWidget(parent), row_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
  row_->setContentsMargins(0, 0, 0, 0);
}

void StackingRow::addWidget(QWidget* w, int stretch, Qt::Alignment alignment) {
  row_->addWidget(w, stretch, alignment);
  arrange();
}

bool StackingRow::stacked() const { return row_->direction() == QBoxLayout::TopToBottom; }

void StackingRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void StackingRow::arrange() {
  int sideBySide = 0;
  int shown = 0;
  for (int i = 0; i < row_->count(); ++i) {
    // The item's hint keeps within the control's own bounds, as the layout
    // would give it: a fixed-size picture takes its fixed width.
    const QLayoutItem* item = row_->itemAt(i);
    if (item->isEmpty()) continue;
    sideBySide += item->sizeHint().width();
    ++shown;
  }
  if (shown > 1) sideBySide += (shown - 1) * row_->spacing();
  const auto direction = sideBySide <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (row_->direction() != direction) row_->setDirection(direction);
}
