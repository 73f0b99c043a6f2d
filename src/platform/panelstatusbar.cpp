#include "platform/panelstatusbar.h"

#include <QLabel>

PanelStatusBar::PanelStatusBar(const QVector<int>& panelWidths, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int width : panelWidths) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedWidth(width);
    addWidget(label);
    panels_.append(label);
  }
}

void PanelStatusBar::setPanelText(int panel, const QString& text) {
  if (panel >= 0 && panel < panels_.size()) panels_[panel]->setText(text);
}

QString PanelStatusBar::panelText(int panel) const {
  return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

QLabel* PanelStatusBar::panel(int panel) const {
  return panel >= 0 && panel < panels_.size() ? panels_[panel] : nullptr;
}
