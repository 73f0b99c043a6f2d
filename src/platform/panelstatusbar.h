#pragma once
// A status bar made of panels of fixed widths, addressed by number from the
// left, each showing one text. The last panel is at least its width and
// reaches the bar's right edge.

#include <QStatusBar>
#include <QVector>

class QLabel;

class PanelStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  PanelStatusBar(const QVector<int>& panelWidths, QWidget* parent = nullptr);

  int panelCount() const { return int(panels_.size()); }
  // Out-of-range panel numbers are ignored (text) or give an empty text.
  void setPanelText(int panel, const QString& text);
  QString panelText(int panel) const;
  QLabel* panel(int panel) const;

 private:
  QVector<QLabel*> panels_;
};
