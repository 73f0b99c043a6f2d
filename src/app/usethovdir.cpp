/*
 * Asks for the game folder and, when offered, the interface language, ending with OKResult,
 * CancelResult or LanguageResult. Typing, browsing and SetHovDir all pass through edtHoVDirChange,
 * which keeps HoVDir equal to the edit's text and enables OK only while that text names an
 * existing folder. The six language radio buttons share one exclusive group, and a choice the user
 * makes ends the dialog with LanguageResult. The constructor and SetLang raise settingLanguage_
 * around their own checks, so that choosing from code keeps the dialog open.
 */
#include "app/usethovdir.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/prompts.h"
#include "windowpictures.h"

TfrmGetHoVDir* frmGetHoVDir = nullptr;

namespace {

// A language radio button with its flag to the left of it.
QWidget* languageChoice(QWidget* parent, QRadioButton* button, const char* code) {
  auto* holder = new QWidget(parent);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  auto* flag = new QLabel(holder);
  // The flag label is named after the code; the German flag, for example, is "imgFlag_de".
  flag->setObjectName(QStringLiteral("imgFlag_") + QString::fromLatin1(code));
  flag->setPixmap(windowpictures::languageFlag(QString::fromLatin1(code)));
  row->addWidget(flag);
  row->addWidget(button);
  row->addStretch(1);
  return holder;
}

}  // namespace

TfrmGetHoVDir::TfrmGetHoVDir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmGetHoVDir"));
  setModal(true);
  resize(373, 284);

  auto* layout = new QVBoxLayout(this);
  // The window takes its contents' size hint and cannot be resized, so the size above gives way to
  // it, and longer captions in another language make the window larger.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  lblWelcome = new QLabel(this);
  lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
  lblWelcome->setAlignment(Qt::AlignCenter);
  lblWelcome->setWordWrap(true);
  QFont welcome(QStringLiteral("Arial Black"));
  welcome.setPixelSize(19);
  welcome.setWeight(QFont::Black);
  lblWelcome->setFont(welcome);
  lblWelcome->setStyleSheet(QStringLiteral("color: black;"));
  // The height is fixed, so the rows below stay in place however many lines the wrapped welcome
  // text takes.
  lblWelcome->setFixedHeight(57);
  layout->addWidget(lblWelcome);

  lblHoVDir = new QLabel(this);
  lblHoVDir->setObjectName(QStringLiteral("lblHoVDir"));
  layout->addWidget(lblHoVDir);
  auto* folderRow = new QHBoxLayout;
  edtHoVDir = new QLineEdit(this);
  edtHoVDir->setObjectName(QStringLiteral("edtHoVDir"));
  btnBrowse = new QPushButton(this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->setAutoDefault(false);
  folderRow->addWidget(edtHoVDir, 1);
  folderRow->addWidget(btnBrowse);
  layout->addLayout(folderRow);

  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  gbLanguage = new QGroupBox(this);
  gbLanguage->setObjectName(QStringLiteral("gbLanguage"));
  auto* languages = new QGridLayout(gbLanguage);
  struct Choice {
    QRadioButton** button;
    const char* name;
    const char* code;
    QString caption;
    int row, column;
  };
  // The language names stay as written here whatever language is active.
  const Choice choices[] = {
      {&rbEnglish, "rbEnglish", "en", QStringLiteral("English"), 0, 0},
      {&rbDutch, "rbDutch", "nl", QStringLiteral("Nederlands"), 0, 1},
      {&rbPolish, "rbPolish", "pl", QStringLiteral("Polski"), 0, 2},
      {&rbGerman, "rbGerman", "de", QStringLiteral("Deutsch"), 1, 0},
      {&rbBosnian, "rbBosnian", "bs", QStringLiteral("Bosanski"), 1, 1},
      {&rbRussian, "rbRussian", "ru", QString::fromUtf8("Русский (Russian)"), 1, 2},
  };
  // One choice among the six, although each stands beside its own flag.
  auto* group = new QButtonGroup(gbLanguage);
  group->setExclusive(true);
  for (const Choice& c : choices) {
    *c.button = new QRadioButton(c.caption, gbLanguage);
    group->addButton(*c.button);
    (*c.button)->setObjectName(QString::fromLatin1(c.name));
    languages->addWidget(languageChoice(gbLanguage, *c.button, c.code), c.row, c.column);
    // toggled fires both for the button going off and for the one coming on; only the one coming
    // on acts, so one choice ends the dialog once.
    connect(*c.button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) rbEnglishChange();
    });
  }
  // English is checked with the flag raised; otherwise its toggled handler would call done with
  // LanguageResult while the dialog is still being built.
  settingLanguage_ = true;
  rbEnglish->setChecked(true);
  settingLanguage_ = false;
  layout->addWidget(gbLanguage);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOK = new QPushButton(this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(edtHoVDir, &QLineEdit::textChanged, this, &TfrmGetHoVDir::edtHoVDirChange);
  connect(btnBrowse, &QPushButton::clicked, this, &TfrmGetHoVDir::btnBrowseClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmGetHoVDir::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmGetHoVDir::btnCancelClick);

  UpdateCaptions();
  // The edit is still empty here, so SetHovDir takes its same-text branch and runs edtHoVDirChange
  // itself, which leaves OK disabled until a folder is given.
  SetHovDir(QString());
}

// The order differs from the grid's, but the exclusive group keeps at most one button checked, so
// GetLang finds the same code whatever the order.
std::array<std::pair<const char*, QRadioButton*>, 6> TfrmGetHoVDir::LanguageButtons() const {
  return {{{"en", rbEnglish}, {"de", rbGerman}, {"nl", rbDutch}, {"bs", rbBosnian}, {"pl", rbPolish}, {"ru", rbRussian}}};
}

void TfrmGetHoVDir::SetHovDir(const QString& Dir) {
  HoVDir = Dir;
  if (edtHoVDir->text() == Dir) {
    edtHoVDirChange();  // the same text raises no change of its own
  } else {
    edtHoVDir->setText(Dir);
  }
}

void TfrmGetHoVDir::SetMessageValue(const QString& Msg) { lblWelcome->setText(Msg); }

void TfrmGetHoVDir::SetLang(const QString& Code) {
  for (const auto& [code, button] : LanguageButtons()) {
    // Codes are compared exactly, so "EN" matches none of them and the current choice stays.
    if (Code == QLatin1String(code)) {
      settingLanguage_ = true;
      // A button that is already checked raises no toggled; in either case the raised flag keeps
      // the dialog open.
      button->setChecked(true);
      settingLanguage_ = false;
      return;
    }
  }
}

QString TfrmGetHoVDir::GetLang() const {
  for (const auto& [code, button] : LanguageButtons()) {
    if (button->isChecked()) return QString::fromLatin1(code);
  }
  return QString();
}

void TfrmGetHoVDir::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
}

void TfrmGetHoVDir::UpdateCaptions() {
  setWindowTitle(rssetdirtitle);
  lblWelcome->setText(rslblwelcome);
  lblHoVDir->setText(rslblhovdir);
  lblNote->setText(rslblnote);
  btnBrowse->setText(rsbtnbrowse);
  btnOK->setText(rsok);
  btnCancel->setText(rscancel);
  // The title is only kept here; the folder dialog uses it when Browse is pressed.
  odBrowseTitle = rsodtitle;
  gbLanguage->setTitle(rsgblanguage);
}

void TfrmGetHoVDir::edtHoVDirChange() {
  HoVDir = edtHoVDir->text();
  // The folder is written as the user or the game writes it; it counts
  // when it names an existing folder on this machine.
  btnOK->setEnabled(!HoVDir.isEmpty() && QFileInfo(gamepath::toFilePath(HoVDir)).isDir());
}

void TfrmGetHoVDir::btnBrowseClick() {
  prompts::FileRequest request;
  request.title = odBrowseTitle;
  // Browsing starts from the folder as typed, turned into a file path.
  request.directory = gamepath::toFilePath(edtHoVDir->text());
  const QString chosen = prompts::current().folder(request);
  // A cancelled browse returns nothing and leaves the edit alone; a chosen folder is written with
  // native separators, and its textChanged runs edtHoVDirChange, which updates HoVDir and OK.
  if (!chosen.isEmpty()) edtHoVDir->setText(QDir::toNativeSeparators(chosen));
}

void TfrmGetHoVDir::btnOKClick() {
  // The text is already in the edit, so SetHovDir calls edtHoVDirChange directly and HoVDir
  // matches what the user sees when OKResult is returned.
  SetHovDir(edtHoVDir->text());
  done(OKResult);
}

void TfrmGetHoVDir::btnCancelClick() { done(CancelResult); }

void TfrmGetHoVDir::rbEnglishChange() {
  // The flag is raised only while the constructor or SetLang checks a button, and then the dialog
  // must stay open.
  if (settingLanguage_) return;
  done(LanguageResult);
}

void TfrmGetHoVDir::reject() { done(CancelResult); }

void TfrmGetHoVDir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusTextBoxOnShow(*edtHoVDir);
}
