#pragma once
// The Find window, the search options it shares with the Replace window,
// and the one search over the script's text that Find, Find Next, Find
// Previous and Replace all use.

#include <QDialog>
#include <QFlags>
#include <QString>
#include <QStringView>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

enum TSynSearchOption {
  ssoMatchCase = 0x01,
  ssoBackwards = 0x02,
  // The whole text from its start instead of from the caret.
  ssoEntireScope = 0x04,
  ssoReplace = 0x08,
  ssoReplaceAll = 0x10,
};
Q_DECLARE_FLAGS(TSynSearchOptions, TSynSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynSearchOptions)

// Where Pattern stands in Text, or -1. Forwards: the first match that
// starts at or after From; backwards: the last match that ends at or before
// From. Without MatchCase only a to z fold, as the game's 8-bit texts do. An
// empty pattern matches nowhere.
qsizetype SearchText(QStringView Text, QStringView Pattern, qsizetype From, bool MatchCase, bool Backwards);
// Whether A and B are the same text under the search's case rule.
bool SameSearchText(QStringView A, QStringView B, bool MatchCase);
// The options the find and replace windows hand on: case as checked, and
// the whole text unless the search goes on from the caret.
TSynSearchOptions SearchOptionsFrom(bool MatchCase, bool FromCursor);

// The options group of the find and replace windows.
struct TSearchOptionsGroup {
  QGroupBox* cgOptions = nullptr;
  QCheckBox* cbMatchCase = nullptr;
  QCheckBox* cbFromCursor = nullptr;
  QPushButton* btnFind = nullptr;
  QPushButton* btnClose = nullptr;
  // Builds the group with the Find and Close buttons beside it in Window,
  // Close ending it without a result, and returns their row.
  QHBoxLayout* Create(QDialog* Window, bool FromCursor);
  // Captions from the resource strings.
  void UpdateCaptions();
};

class TfrmFind : public QDialog {
  Q_OBJECT
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;

  explicit TfrmFind(QWidget* parent = nullptr);

  void Activate_Form(const QString& LangCode);
  void UpdateCaptions();
  // Takes the text and options and closes with OK.
  void btnFindClick();

  // Kept between uses; Find Next and Find Previous read them too.
  TSynSearchOptions SearchOptions;
  QString SearchText;

  QLabel* lblFind = nullptr;
  QLineEdit* edtText = nullptr;
  QGroupBox* cgOptions = nullptr;
  QCheckBox* cbMatchCase = nullptr;
  QCheckBox* cbFromCursor = nullptr;
  QPushButton* btnFind = nullptr;
  QPushButton* btnClose = nullptr;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TfrmFind* frmFind;
