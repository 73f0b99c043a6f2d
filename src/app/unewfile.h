#pragma once
// The new-mission window: the map a new mission is set on (a path relative
// to the game folder), its mission type and its number of teams. It is made
// once and reused, so that it offers the last choices again.
//
// The caller sets HoVDir and runs it modally; on OKResult it reads MapFile,
// MissionType() and seTeams. RetryResult means the typed map does not exist
// and the user declined to use it: the caller shows the window again. A map
// path that a mission script cannot hold is refused in lblErrorMessage and
// the window stays open.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "mission/hovtypes.h"
#include "platform/messagelabel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmNewFile : public QDialog {
  Q_OBJECT
 public:
  static constexpr int OKResult = 1;
  static constexpr int CancelResult = 2;
  static constexpr int RetryResult = 4;
  // Teams a mission may have; multiplayer missions fewer.
  static constexpr int MaxTeams = 8;
  static constexpr int MaxMultiplayerTeams = 6;

  explicit TfrmNewFile(QWidget* parent = nullptr);

  void Activate_Form(const QString& LangCode);
  void UpdateCaptions();

  void btnBrowseClick();
  void btnOkClick();
  void cbMissionTypeChange();
  void edtMapFileChange();
  // Shows Text in lblErrorMessage, the window made tall enough for all of
  // it; an empty Text clears it.
  void ShowError(const QString& Text);

  // The mission type chosen in cbMissionType.
  THoVMissionTypes MissionType() const;

  QString HoVDir;   // the game folder, set by the caller
  QString MapFile;  // the chosen path relative to the game folder, after OK

  QLabel* lblMapFile = nullptr;
  QLineEdit* edtMapFile = nullptr;
  QPushButton* btnBrowse = nullptr;
  QLabel* lblMissionType = nullptr;
  QComboBox* cbMissionType = nullptr;
  QLabel* lblTeams = nullptr;
  QSpinBox* seTeams = nullptr;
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

// The script a new mission starts from, one line per entry: the map, the
// mission type and the teams, team 1 human and the others computer teams,
// with a comment line naming each team in the current language.
QStringList NewMissionTemplate(const QString& MapFile, THoVMissionTypes Type, int Teams);

extern TfrmNewFile* frmNewFile;
