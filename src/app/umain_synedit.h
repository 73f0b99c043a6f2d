#pragma once
// The script editor of the main window and its highlighter: a plain-text
// editor set up the way the script page wants it (fixed-pitch font, no
// wrapping, visible blanks, right edge at column 255, automatic indent,
// tabs typed as blanks, blanks before a line break dropped), and a
// highlighter that colours the script's command words, numbers, brace
// comments and quoted strings.

#include <QPlainTextEdit>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TSynAnySyn : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit TSynAnySyn(QObject* parent = nullptr);

  // The 67 words shown as constants, in upper case.
  static const QStringList& Constants();

  QTextCharFormat ConstantAttri;  // maroon; keywords and variables share it
  QTextCharFormat NumberAttri;    // fuchsia, bold
  QTextCharFormat CommentAttri;   // blue, bold: "{" to "}", over several lines
  QTextCharFormat StringAttri;    // red: between double quotes, within a line

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QSet<QString> constants_;
};

class TSynEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TSynEdit(QWidget* parent = nullptr);

  static constexpr int RightEdge = 255;
  static constexpr int TabWidth = 8;

 signals:
  // After every key the editor has handled, caret moves included.
  void CommandProcessed();
  // After a key that types a character.
  void KeyPressed();
  // A mouse click let go in the text, and the focus come into the editor.
  void Clicked();
  void Entered();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void HandleKey(QKeyEvent* event);
  // The editor's face is prepared when the editor is first shown, not
  // while the window starts with the Script page out of sight.
  void ApplyEditorFont();
  bool editorFontApplied_ = false;
};
