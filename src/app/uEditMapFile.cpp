/*
 * Builds the modal map-file dialog in code and runs its checks. The layout is a description column
 * on the left and, on the right, the path edit, Browse, a red error label, and OK and Cancel.
 * Browsing turns the chosen file into a path relative to HoVDir, or refuses it. OK refuses paths
 * the mission script cannot hold and asks before taking a path that names no file; then it stores
 * MapFile and closes with OKResult. Every refusal goes through ShowError, and editing the text
 * clears the message.
 */
#include "app/uEditMapFile.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/prompts.h"
#include "script/umissionread.h"

TfrmEditMap* frmEditMap = nullptr;

TfrmEditMap::TfrmEditMap(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmEditMap"));
  setModal(true);
  resize(416, 151);

  auto* layout = new QHBoxLayout(this);
  lblDescription = new QLabel(this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setFixedWidth(130);
  layout->addWidget(lblDescription);

  auto* right = new QVBoxLayout;
  lblMapFile = new QLabel(this);
  lblMapFile->setObjectName(QStringLiteral("lblMapFile"));
  right->addWidget(lblMapFile);
  auto* fileRow = new QHBoxLayout;
  edtMapFile = new QLineEdit(gamepath::MapsFolder + QStringLiteral("save01.map"), this);
  edtMapFile->setObjectName(QStringLiteral("edtMapFile"));
  btnBrowse = new QPushButton(this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  // Only OK is a default button, so Enter in the edit presses OK rather than Browse or Cancel.
  btnBrowse->setAutoDefault(false);
  fileRow->addWidget(edtMapFile, 1);
  fileRow->addWidget(btnBrowse);
  right->addLayout(fileRow);
  lblErrorMessage = new MessageLabel(this);
  lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
  lblErrorMessage->setStyleSheet(QStringLiteral("color: red;"));
  right->addWidget(lblErrorMessage, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOk = new QPushButton(this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  connect(btnBrowse, &QPushButton::clicked, this, &TfrmEditMap::btnBrowseClick);
  connect(btnOk, &QPushButton::clicked, this, &TfrmEditMap::btnOkClick);
  // Cancel goes through reject, so it ends with CancelResult rather than QDialog's own rejected
  // code.
  connect(btnCancel, &QPushButton::clicked, this, &TfrmEditMap::reject);
  connect(edtMapFile, &QLineEdit::textChanged, this, &TfrmEditMap::edtMapFileChange);

  UpdateCaptions();
}

void TfrmEditMap::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
}

void TfrmEditMap::UpdateCaptions() {
  setWindowTitle(rsemftitle);
  lblMapFile->setText(rslblmapfile);
  lblDescription->setText(rslbldesc);
  btnBrowse->setText(rsbtnbrowse);
  btnOk->setText(rsbtnok);
  btnCancel->setText(rsbtncancel);
  odOpenDialogTitle = QStringLiteral("Choose map file");
}

void TfrmEditMap::btnBrowseClick() {
  prompts::FileRequest request;
  request.title = odOpenDialogTitle;
  // Browsing starts at the map named now when its folder exists, in the
  // game's maps folder otherwise.
  const QString current = gamepath::toFilePath(gamepath::join(HoVDir, edtMapFile->text()));
  // An empty edit also falls back to the maps folder.
  request.directory = QFileInfo(current).absoluteDir().exists() && !edtMapFile->text().isEmpty()
                          ? current
                          : gamepath::toFilePath(gamepath::join(HoVDir, gamepath::MapsFolder));
  request.filter = QStringLiteral("Hollowvale Map Files (*.map);;All Files (*)");
  request.defaultSuffix = QStringLiteral("map");
  const QString chosen = prompts::current().openFile(request);
  // An empty result from the file request leaves the edit and the message as they were.
  if (chosen.isEmpty()) return;
  // Whole folder names are compared: a file in "hov2" is not in "hov".
  const QString relative = gamepath::relativeGamePath(gamepath::toFilePath(HoVDir), chosen);
  // A blank game folder, or a file that lies outside it, is refused: the error is shown and the
  // edit keeps its old text.
  if (HoVDir.trimmed().isEmpty() || relative.isEmpty()) {
    ShowError(rsinvalidfile);
    return;
  }
  edtMapFile->setText(relative);
  // A good choice clears any earlier refusal.
  ShowError(QString());
}

void TfrmEditMap::btnOkClick() {
  const QString text = edtMapFile->text();
  // The mission's script would name another map: the dialog stays, saying why.
  if (const QString refusal = missionread::MapPathRefusal(text); !refusal.isEmpty()) {
    ShowError(refusal);
    return;
  }
  // The existence check is made on the path joined to HoVDir, while the question shows HoVDir and
  // the text joined by a backslash.
  if (!QFileInfo(gamepath::toFilePath(gamepath::join(HoVDir, text))).isFile()) {
    const int answer = prompts::current().message({prompts::Icon::Warning, QString(),
                                                   HoVDir + QLatin1Char('\\') + text + QLatin1Char(' ') + rscontinueanyway,
                                                   prompts::Yes | prompts::No, prompts::Yes});
    // Any answer but Yes keeps the dialog open with MapFile unchanged.
    if (answer != prompts::Yes) return;
  }
  MapFile = text;
  done(OKResult);
}

void TfrmEditMap::edtMapFileChange() { ShowError(QString()); }

void TfrmEditMap::ShowError(const QString& Text) {
  lblErrorMessage->setText(Text);
  // A long message makes the dialog taller rather than running out of it;
  // the layout forgets the heights it had for the text before.
  layout()->invalidate();
  // The needed height is measured at the current width with the new text. The dialog only grows,
  // so a shorter message later leaves it at the taller height.
  const int needed = heightForWidth(width());
  if (needed > height()) resize(width(), needed);
  // Lays the children out again at the new size.
  layout()->activate();
}

void TfrmEditMap::reject() { done(CancelResult); }

void TfrmEditMap::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusTextBoxOnShow(*edtMapFile);
}
