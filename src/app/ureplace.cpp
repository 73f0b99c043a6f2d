/*
 * Builds the modal, always-on-top Replace window and hands back its find text, replacement and
 * search options through public fields. The constructor lays out the two text boxes and takes the
 * option checkboxes and buttons from a TSearchOptionsGroup, keeping their pointers so that
 * UpdateCaptions can caption them again. Find, or Return in either text box, copies the texts and
 * options into FindText, ReplaceText and SearchOptions before closing with OKResult, so a caller
 * reads them only after that result.
 */
#include "app/ureplace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/umain.h"
#include "mission/ustrings.h"

TfrmReplace* frmReplace = nullptr;

TfrmReplace::TfrmReplace(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmReplace"));
  setModal(true);
  setFixedSize(262, 220);

  auto* layout = new QVBoxLayout(this);
  lblFind = new QLabel(this);
  lblFind->setObjectName(QStringLiteral("lblFind"));
  edtFindText = new QLineEdit(this);
  edtFindText->setObjectName(QStringLiteral("edtFindText"));
  lblReplace = new QLabel(this);
  lblReplace->setObjectName(QStringLiteral("lblReplace"));
  edtReplaceText = new QLineEdit(this);
  edtReplaceText->setObjectName(QStringLiteral("edtReplaceText"));
  layout->addWidget(lblFind);
  layout->addWidget(edtFindText);
  layout->addWidget(lblReplace);
  layout->addWidget(edtReplaceText);

  TSearchOptionsGroup group;
  // The options group's layout gets stretch factor 1, so it takes any spare height of the fixed
  // window.
  layout->addLayout(group.Create(this, true), 1);
  cgOptions = group.cgOptions;
  cbMatchCase = group.cbMatchCase;
  cbFromCursor = group.cbFromCursor;
  btnFind = group.btnFind;
  btnClose = group.btnClose;

  connect(btnFind, &QPushButton::clicked, this, &TfrmReplace::btnFindClick);
  connect(edtFindText, &QLineEdit::returnPressed, this, &TfrmReplace::btnFindClick);
  connect(edtReplaceText, &QLineEdit::returnPressed, this, &TfrmReplace::btnFindClick);
  UpdateCaptions();
}

void TfrmReplace::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
}

void TfrmReplace::UpdateCaptions() {
  setWindowTitle(rsreplacetitle);
  lblFind->setText(rslblfind);
  lblReplace->setText(rslblreplace);
  // A temporary group built around the pointers kept from the constructor captions those same
  // widgets again.
  TSearchOptionsGroup{cgOptions, cbMatchCase, cbFromCursor, btnFind, btnClose}.UpdateCaptions();
}

void TfrmReplace::btnFindClick() {
  // The checkboxes are read only here, at the moment Find is pressed.
  SearchOptions = SearchOptionsFrom(cbMatchCase->isChecked(), cbFromCursor->isChecked());
  FindText = edtFindText->text();
  ReplaceText = edtReplaceText->text();
  done(OKResult);
}

// Cancel leaves FindText, ReplaceText and SearchOptions as the last OK left them.
void TfrmReplace::reject() { done(CancelResult); }

void TfrmReplace::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow(*this);
  FocusTextBoxOnShow(*edtFindText);
}
