#pragma once
// A label for a message that may name a path or another long word with no
// blank to break at: its plain text wraps at blanks where it can, and
// within a word only where the word alone is wider than the label, so the
// whole message shows in the label's width, in any script.

#include <QLabel>

class MessageLabel : public QLabel {
  Q_OBJECT
 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Where the text is drawn when laid out in Room, in the same
  // coordinates: as wide as its widest line, as tall as its lines.
  QRect textRect(const QRect& Room) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int Width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
