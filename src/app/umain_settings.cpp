// The settings file "hovedit.ini" and the main window's setters that store
// a setting and rewrite the file at once, and the Options menu's game
// folder dialog.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

#include "app/appenvironment.h"
#include "app/umain.h"
#include "app/umain_document.h"
#include "app/usethovdir.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/inifile.h"
#include "platform/prompts.h"

namespace {

const QString kMain = QStringLiteral("Main");
const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kMapTab = QStringLiteral("MapTab");
const QString kDisplay = QStringLiteral("Display");
const std::array<QString, 4> kRecentKeys = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                            QStringLiteral("Four")};

constexpr int kMinPanelWidth = 100;
constexpr int kMaxPanelWidth = 800;

}  // namespace

QString TfrmHoVEd::SettingsFileName() {
  const AppEnvironment& env = appEnvironment();
  const QFileInfo folder(env.programFolder);
  if (folder.isDir() && folder.isWritable()) return QDir(env.programFolder).filePath(SettingsFileTitle);
  return QDir(env.configFolder).filePath(SettingsFileTitle);
}

void TfrmHoVEd::SetLanguageMarks() {
  const struct {
    QAction* item;
    const char* code;
  } items[] = {{mmiEnglish, "en"}, {mmiGerman, "de"}, {mmiDutch, "nl"},
               {mmiPolish, "pl"},  {mmiBosnian, "bs"}, {mmiRussian, "ru"}};
  for (const auto& i : items) i.item->setChecked(false);
  for (const auto& i : items) {
    if (LanguageCode == QLatin1String(i.code)) i.item->setChecked(true);
  }
}

bool TfrmHoVEd::WriteSettingsFile() {
  const QString path = SettingsFileName();
  QDir().mkpath(QFileInfo(path).absolutePath());
  IniFile ini(path);
  ini.writeString(kMain, QStringLiteral("HoVDir"), HoVDir);
  ini.writeString(kMain, QStringLiteral("Language"), LanguageCode);
  SetLanguageMarks();
  for (int i = 0; i < 4; ++i) ini.writeString(kRecentFiles, kRecentKeys[size_t(i)], GetRecentFile(i));
  ini.writeInteger(kMapTab, QStringLiteral("LeftPanelWidth"), sePanelWidth->value());
  ini.writeInteger(kMapTab, QStringLiteral("ScrollSpeed"), seScrollSpeed->value());
  ini.writeBool(kMapTab, QStringLiteral("AutoScroll"), cbAutoScroll->isChecked());
  ini.writeBool(kMapTab, QStringLiteral("AutoCenter"), cbAutoCenter->isChecked());
  ini.writeBool(kMapTab, QStringLiteral("Panning"), cbPanning->isChecked());
  ini.writeBool(kDisplay, QStringLiteral("PlayerNumbers"), cbPlayerNumbers->isChecked());
  // The whole file is replaced in one step: a failed write leaves the
  // previous settings as they were.
  return ini.save();
}

void TfrmHoVEd::SaveConfig() {
  if (!ConfigWritable) return;
  if (WriteSettingsFile() || settingsErrorShown_) return;
  // Every option change writes the file; a disk that refuses it is told
  // once rather than at every click.
  settingsErrorShown_ = true;
  prompts::error(QString(), rsconfignotwritten);
}

void TfrmHoVEd::LoadConfig(bool DontSave) {
  IniFile ini(SettingsFileName());
  if (!ini.load()) {
    prompts::error(QString(), rsconfignotfound);
    return;
  }
  HoVDir = ini.readString(kMain, QStringLiteral("HoVDir"), QStringLiteral("C:\\"));
  SetLanguageCode(ini.readString(kMain, QStringLiteral("Language"), QStringLiteral("en")));
  for (int i = 0; i < 4; ++i) {
    SetRecentFile(i, ini.readString(kRecentFiles, kRecentKeys[size_t(i)], QStringLiteral(" ")), DontSave);
  }
  sePanelWidth->setValue(ini.readInteger(kMapTab, QStringLiteral("LeftPanelWidth"), 200));
  seScrollSpeed->setValue(ini.readInteger(kMapTab, QStringLiteral("ScrollSpeed"), 12));
  cbAutoScroll->setChecked(ini.readBool(kMapTab, QStringLiteral("AutoScroll"), false));
  cbAutoCenter->setChecked(ini.readBool(kMapTab, QStringLiteral("AutoCenter"), false));
  cbPanning->setChecked(ini.readBool(kMapTab, QStringLiteral("Panning"), true));
  cbPlayerNumbers->setChecked(ini.readBool(kDisplay, QStringLiteral("PlayerNumbers"), true));
  sePanelWidthChange();
}

void TfrmHoVEd::SetLanguageCode(const QString& Code) {
  LanguageCode = Code;
  SaveConfig();
  UpdateCaptions();
}

void TfrmHoVEd::ReloadMissionMap(const QString& Dir) {
  QTreeWidgetItem* node = TMissionData::FindNode(TreeView, rsmapfile);
  const TGenericMissionObject* obj = node != nullptr ? NodeData(node) : nullptr;
  QString mapFile = obj != nullptr ? obj->MapFile : QString();
  mapFile.remove(QLatin1Char('"'));
  if (mapFile.isEmpty()) {
    ShowMissingMap(QString());
    // A mission that names no map shows none; with no mission, a map
    // loaded through the map box stays.
    if (obj != nullptr) ShowNoMap(QString());
    return;
  }
  const QString path = gamepath::toFilePath(Dir + QLatin1Char('\\') + mapFile);
  // Opening stays one step: a missing map (or game folder) is named where
  // the map would be, without a box to answer.
  if (!QFileInfo(path).isFile()) {
    ShowMissingMap(path);
    ShowNoMap(path);
    return;
  }
  ShowMissingMap(QString());
  if (MapData != nullptr && (path == MapData->FileName || path == MapData->RefusedFileName)) return;
  edtMapFile->setText(path);
  btnLoadMapClick();
  // The refusal was reported; the map shown before is not this mission's.
  if (MapData != nullptr && !MapData->RefusedFileName.isEmpty()) ShowNoMap(path);
}

void TfrmHoVEd::SetHoVDir(const QString& Dir) {
  if (Dir != HoVDir) ReloadMissionMap(Dir);
  HoVDir = Dir;
  SaveConfig();
  if (MapData != nullptr && MapData->FileName.isEmpty()) ReloadMissionMap(Dir);
}

void TfrmHoVEd::SetRecentFile(int Index, const QString& FileName, bool DontSave) {
  if (Index < 0 || Index >= int(RecentFiles.size())) return;
  RecentFiles[size_t(Index)] = FileName;
  SetRecentFileArray();
  if (!DontSave) SaveConfig();
}

QString TfrmHoVEd::GetRecentFile(int Index) const {
  if (Index < 0 || Index >= int(RecentFiles.size())) return QString();
  return RecentFiles[size_t(Index)];
}

void TfrmHoVEd::SetRecentFileArray() {
  const std::array<QAction*, 4> items = {mmiRecentFileOne, mmiRecentFileTwo, mmiRecentFileThree, mmiRecentFileFour};
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->setText(RecentFiles[i]);
    // A blank entry (never set) offers nothing to open.
    items[i]->setEnabled(!RecentFiles[i].trimmed().isEmpty());
  }
}

void TfrmHoVEd::mmiSetHoVDirClick() {
  // A new game folder reloads the map.
  if (DocumentOperationUnderWay()) return;
  const TDocumentOperation operation(*this);
  frmGetHoVDir->SetHovDir(HoVDir);
  frmGetHoVDir->SetMessageValue(QString());
  // From the menu only the folder is asked; the language box stays hidden
  // from now on.
  frmGetHoVDir->gbLanguage->hide();
  if (prompts::current().runModal(*frmGetHoVDir) == TfrmGetHoVDir::OKResult) SetHoVDir(frmGetHoVDir->HoVDir);
}

void TfrmHoVEd::sePanelWidthChange() {
  const int width = sePanelWidth->value();
  if (width < kMinPanelWidth || width > kMaxPanelWidth) return;
  // At full width the set width waits for the way back.
  if (!LeftPanelFullWidth()) pnlLeftTab->setFixedWidth(width);
  SaveConfig();
}

void TfrmHoVEd::seScrollSpeedChange() { SaveConfig(); }

void TfrmHoVEd::cbPlayerNumbersChange() {
  SaveConfig();
  if (MissionData != nullptr) {
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  }
}

void TfrmHoVEd::cbAutoScrollChange() {
  SaveConfig();
  if (!cbAutoScroll->isChecked() && MapData != nullptr) {
    MapData->ScrollLeft = false;
    MapData->ScrollUp = false;
    MapData->ScrollRight = false;
    MapData->ScrollDown = false;
  }
}

void TfrmHoVEd::cbPanningChange() {
  SaveConfig();
  // Panning stops with the option, and the grab hand with it.
  if (!cbPanning->isChecked() && MapData != nullptr) MapData->SetPanning(false);
}
