/*
 * Runs the plain-text search and the Find dialog. SearchText scans Text for Pattern one position
 * at a time, comparing characters exactly or after asciifold::upper. SameSearchText uses the same
 * comparison for whole strings. TSearchOptionsGroup builds the options box and the Find and Close
 * buttons once. A later group holding the same widget pointers can set their captions again. On
 * Find, TfrmFind stores the options and the text for its caller and closes with OKResult.
 */
#include "app/ufind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/asciifold.h"

TfrmFind* frmFind = nullptr;

namespace {

// Needs At + Pattern.size() <= Text.size(); both callers keep to this.
bool SameAt(QStringView Text, qsizetype At, QStringView Pattern, bool MatchCase) {
  for (qsizetype i = 0; i < Pattern.size(); ++i) {
    const QChar a = Text[At + i];
    const QChar b = Pattern[i];
    if (MatchCase ? a != b : asciifold::upper(a) != asciifold::upper(b)) return false;
  }
  return true;
}

}  // namespace

qsizetype SearchText(QStringView Text, QStringView Pattern, qsizetype From, bool MatchCase, bool Backwards) {
  const qsizetype length = Pattern.size();
  // An empty pattern, or one longer than the text, finds nothing at once.
  if (length == 0 || length > Text.size()) return -1;
  // From outside 0..Text.size() is pulled to the nearer end.
  From = std::clamp<qsizetype>(From, 0, Text.size());
  if (Backwards) {
    // Backwards gives the last match that ends at or before From. With Text "abcabc", Pattern "bc"
    // and From 6, at starts at 4 and 4 is returned.
    for (qsizetype at = From - length; at >= 0; --at) {
      if (SameAt(Text, at, Pattern, MatchCase)) return at;
    }
  } else {
    // Forwards gives the first match that starts at or after From. With From equal to Text.size(),
    // the loop never runs.
    for (qsizetype at = From; at + length <= Text.size(); ++at) {
      if (SameAt(Text, at, Pattern, MatchCase)) return at;
    }
  }
  return -1;
}

bool SameSearchText(QStringView A, QStringView B, bool MatchCase) {
  // The size check comes first, so SameAt reads only positions A holds.
  return A.size() == B.size() && SameAt(A, 0, B, MatchCase);
}

TSynSearchOptions SearchOptionsFrom(bool MatchCase, bool FromCursor) {
  TSynSearchOptions options;
  if (MatchCase) options |= ssoMatchCase;
  // Without "from cursor", the search covers the whole scope.
  if (!FromCursor) options |= ssoEntireScope;
  return options;
}

QHBoxLayout* TSearchOptionsGroup::Create(QDialog* Window, bool FromCursor) {
  cgOptions = new QGroupBox(Window);
  cgOptions->setObjectName(QStringLiteral("cgOptions"));
  auto* checks = new QVBoxLayout(cgOptions);
  cbMatchCase = new QCheckBox(cgOptions);
  cbMatchCase->setObjectName(QStringLiteral("cbMatchCase"));
  cbFromCursor = new QCheckBox(cgOptions);
  cbFromCursor->setObjectName(QStringLiteral("cbFromCursor"));
  cbFromCursor->setChecked(FromCursor);
  checks->addWidget(cbMatchCase);
  checks->addWidget(cbFromCursor);
  btnFind = new QPushButton(Window);
  btnFind->setObjectName(QStringLiteral("btnFind"));
  btnClose = new QPushButton(Window);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  // Enter in an edit acts through the window's own handler, so that no
  // default button answers it a second time.
  btnFind->setAutoDefault(false);
  btnClose->setAutoDefault(false);
  QObject::connect(btnClose, &QPushButton::clicked, Window, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(cgOptions, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnFind);
  buttons->addWidget(btnClose);
  buttons->addStretch(1);
  row->addLayout(buttons);
  return row;
}

void TSearchOptionsGroup::UpdateCaptions() {
  cgOptions->setTitle(rsoptions);
  cbMatchCase->setText(rsmatchcase);
  cbFromCursor->setText(rsfromcursor);
  btnFind->setText(rsbtnfind);
  btnClose->setText(rsbtnclose);
}

TfrmFind::TfrmFind(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmFind"));
  setModal(true);
  setFixedSize(257, 179);

  auto* layout = new QVBoxLayout(this);
  lblFind = new QLabel(this);
  lblFind->setObjectName(QStringLiteral("lblFind"));
  edtText = new QLineEdit(this);
  edtText->setObjectName(QStringLiteral("edtText"));
  layout->addWidget(lblFind);
  layout->addWidget(edtText);

  TSearchOptionsGroup group;
  // group is only a local holder. The widgets have the dialog as their Qt parent, so they outlive
  // it, and the pointers are copied into the dialog's members.
  layout->addLayout(group.Create(this, false), 1);
  cgOptions = group.cgOptions;
  cbMatchCase = group.cbMatchCase;
  cbFromCursor = group.cbFromCursor;
  btnFind = group.btnFind;
  btnClose = group.btnClose;

  connect(btnFind, &QPushButton::clicked, this, &TfrmFind::btnFindClick);
  // Return in the edit runs the same handler as the Find button. Neither button is auto-default,
  // so Return acts only once.
  connect(edtText, &QLineEdit::returnPressed, this, &TfrmFind::btnFindClick);
  UpdateCaptions();
}

void TfrmFind::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
}

void TfrmFind::UpdateCaptions() {
  setWindowTitle(rsfindtitle);
  lblFind->setText(rslblfind);
  // A temporary group built from the stored pointers only sets the texts. The braces must list the
  // pointers in the group's field order.
  TSearchOptionsGroup{cgOptions, cbMatchCase, cbFromCursor, btnFind, btnClose}.UpdateCaptions();
}

void TfrmFind::btnFindClick() {
  SearchOptions = SearchOptionsFrom(cbMatchCase->isChecked(), cbFromCursor->isChecked());
  SearchText = edtText->text();
  done(OKResult);
}

void TfrmFind::reject() { done(CancelResult); }

void TfrmFind::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow(*this);
  FocusTextBoxOnShow(*edtText);
}
