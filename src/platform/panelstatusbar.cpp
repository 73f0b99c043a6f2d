#include "platform/panelstatusbar.h"

#include <QLabel>

PanelStatusBar::PanelStatusBar(const QVector<int>& panelWidths, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (qsizetype i = 0; i < panelWidths.size(); ++i) {
    const int width = panelWidths[i];
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i + 1 < panelWidths.size()) {
      label->setFixedWidth(width);
      addWidget(label);
    } else {
      // The last panel reaches the bar's right edge, so a long text (the
      // document's path) is not cut at its nominal width.
      label->setMinimumWidth(width);
      label->resize(width, label->sizeHint().height());
      addWidget(label, 1);
    }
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
