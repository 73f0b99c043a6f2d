#pragma once
// The Replace window: the text to find, its replacement and the search
// options. It stays on top so that the script stays in sight behind it.

#include <QDialog>
#include <QString>

#include "app/ufind.h"

class TfrmReplace : public QDialog {
  Q_OBJECT
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;

  explicit TfrmReplace(QWidget* parent = nullptr);

  void Activate_Form(const QString& LangCode);
  void UpdateCaptions();
  // Takes the texts and options and closes with OK.
  void btnFindClick();

  TSynSearchOptions SearchOptions;
  QString FindText;
  QString ReplaceText;

  QLabel* lblFind = nullptr;
  QLineEdit* edtFindText = nullptr;
  QLabel* lblReplace = nullptr;
  QLineEdit* edtReplaceText = nullptr;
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

extern TfrmReplace* frmReplace;
