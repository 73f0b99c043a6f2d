#pragma once
// The game-folder dialog. At the first start it also offers the interface
// language (choosing one ends the dialog at once with LanguageResult); from
// Options, Set HoV Directory it asks for the game folder only.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmGetHoVDir : public QDialog {
  Q_OBJECT
 public:
  // The dialog's results.
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;
  static constexpr int LanguageResult = 4;

  explicit TfrmGetHoVDir(QWidget* parent = nullptr);

  // The folder shown and kept; the edit's change work runs.
  void SetHovDir(const QString& Dir);
  void SetMessageValue(const QString& Msg);
  // Chooses the radio button of a language code; another code changes
  // nothing. Choosing from code does not end the dialog.
  void SetLang(const QString& Code);
  // The code of the chosen radio button, empty when none is chosen.
  QString GetLang() const;
  // Applies the language's catalogue and sets the captions again.
  void Activate_Form(const QString& LangCode);
  void UpdateCaptions();

  // Handlers.
  void edtHoVDirChange();
  void btnBrowseClick();
  void btnOKClick();
  void btnCancelClick();
  void rbEnglishChange();

  QString HoVDir;  // the folder entered or browsed

  QLabel* lblWelcome = nullptr;
  QLabel* lblHoVDir = nullptr;
  QLineEdit* edtHoVDir = nullptr;
  QPushButton* btnBrowse = nullptr;
  QLabel* lblNote = nullptr;
  QGroupBox* gbLanguage = nullptr;
  QRadioButton* rbEnglish = nullptr;
  QRadioButton* rbDutch = nullptr;
  QRadioButton* rbPolish = nullptr;
  QRadioButton* rbGerman = nullptr;
  QRadioButton* rbBosnian = nullptr;
  QRadioButton* rbRussian = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QString odBrowseTitle;  // the folder dialog's title

  // The language codes and their radio buttons.
  std::array<std::pair<const char*, QRadioButton*>, 6> LanguageButtons() const;

 public slots:
  // Escape and the window's close request answer Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool settingLanguage_ = false;
};

extern TfrmGetHoVDir* frmGetHoVDir;
