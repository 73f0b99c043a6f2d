#include "app/unewfile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/prompts.h"
#include "script/umissionread.h"

TfrmNewFile* frmNewFile = nullptr;

namespace {

// The window's size and where its message and buttons stand while the
// message fits its room.
constexpr QSize kWindowSize(385, 247);
constexpr QRect kErrorRoom(188, 60, 189, 148);
constexpr int kButtonsTop = 214;

bool IsMultiplayer(THoVMissionTypes Type) { return Type == hovmMultiplayer || Type == hovmMultiplayerAllFighting; }
bool IsAllFighting(THoVMissionTypes Type) { return Type == hovmAllFighting || Type == hovmMultiplayerAllFighting; }

}  // namespace

TfrmNewFile::TfrmNewFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmNewFile"));
  setModal(true);
  setFixedSize(kWindowSize);

  lblMapFile = new QLabel(this);
  lblMapFile->setObjectName(QStringLiteral("lblMapFile"));
  lblMapFile->setGeometry(8, 8, 296, 16);
  edtMapFile = new QLineEdit(gamepath::MapsFolder + QStringLiteral("save01.map"), this);
  edtMapFile->setObjectName(QStringLiteral("edtMapFile"));
  edtMapFile->setGeometry(8, 26, 296, 23);
  btnBrowse = new QPushButton(this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->setGeometry(310, 25, 67, 25);
  btnBrowse->setAutoDefault(false);

  lblMissionType = new QLabel(this);
  lblMissionType->setObjectName(QStringLiteral("lblMissionType"));
  lblMissionType->setGeometry(8, 60, 150, 16);
  cbMissionType = new QComboBox(this);
  cbMissionType->setObjectName(QStringLiteral("cbMissionType"));
  // Wide enough for "Multiplayer All Fighting" in the desktop's usual
  // font; the error text beside it starts 20 pixels further right for it.
  cbMissionType->setGeometry(8, 78, 170, 23);
  for (int i = 0; i < THoVMissionTypesCount; ++i) cbMissionType->addItem(QString());

  lblTeams = new QLabel(this);
  lblTeams->setObjectName(QStringLiteral("lblTeams"));
  lblTeams->setGeometry(8, 112, 150, 16);
  seTeams = new QSpinBox(this);
  seTeams->setObjectName(QStringLiteral("seTeams"));
  seTeams->setGeometry(8, 130, 60, 23);
  seTeams->setRange(2, MaxTeams);
  seTeams->setValue(2);

  lblErrorMessage = new MessageLabel(this);
  lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
  lblErrorMessage->setGeometry(kErrorRoom);
  lblErrorMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblErrorMessage->setStyleSheet(QStringLiteral("color: red;"));

  btnOk = new QPushButton(this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setGeometry(216, kButtonsTop, 75, 25);
  btnOk->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(302, kButtonsTop, 75, 25);
  btnCancel->setAutoDefault(false);

  connect(btnBrowse, &QPushButton::clicked, this, &TfrmNewFile::btnBrowseClick);
  connect(btnOk, &QPushButton::clicked, this, &TfrmNewFile::btnOkClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmNewFile::reject);
  connect(edtMapFile, &QLineEdit::textChanged, this, &TfrmNewFile::edtMapFileChange);
  // Any change of the type, the user's or the captions', sets the team limit.
  connect(cbMissionType, &QComboBox::currentIndexChanged, this, &TfrmNewFile::cbMissionTypeChange);
  UpdateCaptions();
}

void TfrmNewFile::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
}

void TfrmNewFile::UpdateCaptions() {
  setWindowTitle(rstitle);
  lblMapFile->setText(rslblmapfile);
  lblMissionType->setText(rsmissiontype);
  lblTeams->setText(rslblteams);
  odOpenDialogTitle = rsodtitle;
  btnBrowse->setText(rsbtnbrowse);
  btnOk->setText(rsbtnok);
  btnCancel->setText(rsbtncancel);
  const QString types[THoVMissionTypesCount] = {rsnormal, rsallfighting, rsmultiplayer, rsmultiplayerallfighting};
  for (int i = 0; i < THoVMissionTypesCount; ++i) cbMissionType->setItemText(i, types[i]);
  cbMissionType->setCurrentIndex(hovmNormal);
}

THoVMissionTypes TfrmNewFile::MissionType() const {
  const int index = cbMissionType->currentIndex();
  return index >= 0 && index < THoVMissionTypesCount ? THoVMissionTypes(index) : hovmNormal;
}

void TfrmNewFile::btnBrowseClick() {
  prompts::FileRequest request;
  request.title = odOpenDialogTitle;
  request.directory = gamepath::toFilePath(gamepath::join(HoVDir, gamepath::MapsFolder));
  request.filter = QStringLiteral("Hollowvale Map Files (*.map);;All Files (*)");
  request.defaultSuffix = QStringLiteral("map");
  const QString chosen = prompts::current().openFile(request);
  if (chosen.isEmpty()) return;
  // Whole folder names are compared: a file in "hov2" is not in "hov".
  const QString relative = gamepath::relativeGamePath(gamepath::toFilePath(HoVDir), chosen);
  if (relative.isEmpty()) {
    ShowError(rsinvalidfile);
    return;
  }
  edtMapFile->setText(relative);
  ShowError(QString());
}

void TfrmNewFile::btnOkClick() {
  const QString text = edtMapFile->text();
  // The mission's script would name another map: the window stays, saying why.
  if (const QString refusal = missionread::MapPathRefusal(text); !refusal.isEmpty()) {
    ShowError(refusal);
    return;
  }
  if (QFileInfo(gamepath::toFilePath(HoVDir, text)).isFile()) {
    MapFile = text;
    done(OKResult);
    return;
  }
  // The question comes in front of the main window, not behind this one,
  // which stays on top.
  if (frmHoVEd) frmHoVEd->activateWindow();
  hide();
  const int answer = prompts::current().message({prompts::Icon::Warning, QString(),
                                                 gamepath::join(HoVDir, text) + rsdoesnotexistca,
                                                 prompts::Yes | prompts::No, prompts::Yes});
  if (answer == prompts::Yes) {
    MapFile = text;
    done(OKResult);
  } else {
    done(RetryResult);
  }
}

void TfrmNewFile::cbMissionTypeChange() {
  // The spin box brings a larger value down to the new limit itself.
  seTeams->setMaximum(IsMultiplayer(MissionType()) ? MaxMultiplayerTeams : MaxTeams);
}

void TfrmNewFile::edtMapFileChange() { ShowError(QString()); }

void TfrmNewFile::ShowError(const QString& Text) {
  lblErrorMessage->setText(Text);
  // A message longer than its room makes the window taller, the buttons
  // below it, rather than being cut; the window is its own size again
  // once the message is shorter.
  const int extra = qMax(0, lblErrorMessage->heightForWidth(kErrorRoom.width()) - kErrorRoom.height());
  lblErrorMessage->resize(kErrorRoom.width(), kErrorRoom.height() + extra);
  btnOk->move(btnOk->x(), kButtonsTop + extra);
  btnCancel->move(btnCancel->x(), kButtonsTop + extra);
  setFixedSize(kWindowSize + QSize(0, extra));
}

void TfrmNewFile::reject() { done(CancelResult); }

void TfrmNewFile::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnMainWindow(*this);
  FocusTextBoxOnShow(*edtMapFile);
}

QStringList NewMissionTemplate(const QString& MapFile, THoVMissionTypes Type, int Teams) {
  const bool multiplayer = IsMultiplayer(Type);
  QStringList lines;
  if (multiplayer) lines << QStringLiteral("!SET_MULTIPLAYER");
  lines << QStringLiteral("!SET_MAP \"") + MapFile + QLatin1Char('"');
  if (IsAllFighting(Type)) lines << QStringLiteral("!SET_TACTIC");
  lines << QStringLiteral("!SET_MAX_PLAYER ") + QString::number(Teams);
  // Script teams count from 0, the comments name them from 1.
  for (int team = 0; team < std::max(Teams, 2); ++team) {
    lines << QString() << QStringLiteral("// ") + rsplayer + QLatin1Char(' ') + QString::number(team + 1) +
                              QStringLiteral(" (") + (team == 0 ? rshuman : rsai) + QLatin1Char(')');
    lines << QStringLiteral("!SET_CURR_PLAYER ") + QString::number(team);
    if (multiplayer) continue;
    if (team == 0) lines << QStringLiteral("!SET_HUMAN_PLAYER 0");
    lines << QStringLiteral("!ENABLE_PLAYER ") + QString::number(team);
    if (team > 0) lines << QStringLiteral("!SET_AI_PLAYER");
  }
  return lines;
}
