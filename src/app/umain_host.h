#pragma once
// The main window as the mission layer sees it: the tree, the map view's
// scene, the check boxes and labels it reads and writes, and the window
// operations it calls back. TfrmHoVEd has a member named TreeView, so the
// window is reached through this adapter rather than by inheritance.

#include "mission/missionhost.h"

class QCheckBox;
class QLabel;
class QWidget;
class TfrmHoVEd;

class THoVEdMissionHost : public TMissionHost {
 public:
  explicit THoVEdMissionHost(TfrmHoVEd& Window);

  QTreeWidget* TreeView() override;
  QGraphicsScene* MapScene() override;

  void ProccesDeleteAll() override;
  void TVDeleteNode() override;
  void SetFileHasSaved(bool Value) override;
  void imgVPRoadClick() override;
  void btnLoadMapClick() override;
  void TreeViewDblClick() override;
  void pmMapPopup() override;
  bool GetDisplayJoke() override;
  void SetDisplayJoke(bool Value) override;
  bool ReloadTreeview(bool Quiet) override;

  bool MapPageControlVisible(TMapPageControl Control) const override;
  void SetMapPageControlVisible(TMapPageControl Control, bool Visible) override;
  void SetMapPageControlEnabled(TMapPageControl Control, bool Enabled) override;
  void SetCheckBoxEnabled(THostCheckBox Box, bool Enabled) override;
  QString TeamSelectorText() const override;
  void ClearTeamSelector() override;
  void AddTeamSelectorItem(const QString& Text) override;
  void SetTeamSelectorText(const QString& Text) override;
  void SetMapFileText(const QString& Text) override;
  const QPixmap* TreeImages(int Index) const override;
  QSize MapViewSize() const override;
  void SetMapScrollPosition(int X, int Y) override;

  QString HoVDir() const override;
  bool FormReady() const override;
  const QPixmap* MapObjectImages(int Index) const override;
  bool IsChecked(THostCheckBox Box) const override;
  void SetChecked(THostCheckBox Box, bool Value) override;
  QString LabelText(THostLabel Label) const override;
  void SetLabelText(THostLabel Label, const QString& Text) override;

  // Map mouse and placement tools
  bool PlacementPageCurrent() const override;
  int MultiplayerSectionIndex() const override;
  bool PanningChecked() const override;
  bool AutoScrollChecked() const override;
  QPoint MapScrollPosition() const override;
  void SetScrollTimerEnabled(bool On) override;
  void SetStatusText(int Panel, const QString& Text) override;
  void PopupMapMenu() override;

  // Saving scripts
  bool ScriptPageShowing() const override;
  bool DocumentOperationUnderWay() const override;
  void SetControlVisible(THostControl Control, bool Visible) override;

 private:
  QCheckBox* CheckBox(THostCheckBox Box) const;
  QLabel* Label(THostLabel Label) const;
  QWidget* MapPageControl(TMapPageControl Control) const;

  TfrmHoVEd& window_;
};
