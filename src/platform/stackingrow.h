#pragma once
// Controls side by side where the row is wide enough for each at its
// preferred width, and one under another, each at the row's whole width
// where it is not: in a narrow panel the first control keeps room for its
// text instead of being squeezed beside the others.

#include <QWidget>

class QBoxLayout;

class StackingRow : public QWidget {
  Q_OBJECT
 public:
  explicit StackingRow(QWidget* parent = nullptr);

  // Adds w after the controls added before; stretch as QBoxLayout takes it.
  void addWidget(QWidget* w, int stretch = 0, Qt::Alignment alignment = {});
  bool stacked() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();

  QBoxLayout* row_;
};
