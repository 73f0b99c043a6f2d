#pragma once
// The map-file dialog: chooses the game map a mission uses, as a path
// relative to the game folder. A browsed file outside the game folder is
// refused, and so is a path that a mission script cannot hold; a path that
// names no existing file is taken only after a Yes.
//
// The caller sets edtMapFile's text and HoVDir, runs the dialog modally and,
// on OKResult, reads MapFile.

#include <QDialog>
#include <QString>

#include "platform/messagelabel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEditMap : public QDialog {
  Q_OBJECT
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;

  explicit TfrmEditMap(QWidget* parent = nullptr);

  // Applies the language's catalogue and sets the captions again.
  void Activate_Form(const QString& LangCode);
  void UpdateCaptions();

  // Handlers.
  void btnBrowseClick();
  void btnOkClick();
  void edtMapFileChange();
  // Shows Text in lblErrorMessage, the window made tall enough for all of
  // it; an empty Text clears it.
  void ShowError(const QString& Text);

  QString HoVDir;   // the game folder, set by the caller
  QString MapFile;  // the chosen path relative to the game folder, after OK

  QLabel* lblDescription = nullptr;
  QLabel* lblMapFile = nullptr;
  QLineEdit* edtMapFile = nullptr;
  QPushButton* btnBrowse = nullptr;
  MessageLabel* lblErrorMessage = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QString odOpenDialogTitle;  // the file dialog's title

 public slots:
  // Escape and the window's close request answer Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TfrmEditMap* frmEditMap;
