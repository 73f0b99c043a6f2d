#pragma once
// A drop-down list for a narrow panel: when its chosen row is wider than the
// list's field, the field shows the row cut with "…" and the tooltip shows it
// whole. The toolkit's own list cuts such a row with no mark, so that
// "Troops and Buildings" reads as "Troops". The rows themselves stay as
// they are: callers read the chosen text, never what is shown.

#include <QComboBox>

class ElidingComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ElidingComboBox(QWidget* parent = nullptr);

  // What the field shows of the chosen row.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateToolTip();
};
