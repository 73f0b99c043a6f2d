#pragma once
// What the mission layer needs of the main window. The window lives in app/,
// which mission/ must not include, so it implements this interface and
// installs itself in MissionHost; tests install a small fake with a real
// tree control.

#include <QPoint>
#include <QSize>
#include <QString>

class QGraphicsScene;
class QPixmap;
class QTreeWidget;

// The check boxes of the map page that the mission layer reads.
enum class THostCheckBox {
  cbTeam1, cbTeam2, cbTeam3, cbTeam4, cbTeam5, cbTeam6, cbTeam7, cbTeam8,
  cbBuildings, cbRoads, cbFields, cbUnits, cbOther, cbAI,
  cbMPNone, cbMPTroops, cbMPTaB,
  cbPlayerNumbers, cbMapObjects, cbAutoCenter,
};

// Map refresh and selection: the controls of the map page that the refresh
// hides, shows and enables. How the placement tabs move up when the
// multiplayer section row hides is the page layout's business.
enum class TMapPageControl {
  pnlScrollBoxHolder,
  lblMultiplayerSection, cbMultiplayerSection,
  lblAIStartPosition, imgAPAIStartPosition,
  imgAPAIDefenceMelee, imgAPAIDefenceAntiHorse, imgAPAIDefenceMounted, imgAPAIDefenceRanged,
  lblAIDefence, lblMPSection,
};

// The labels the mission layer writes.
enum class THostLabel { lblSelected, lblNumObjectsOnSqaure, lblStatus, lblLoading };

// The controls the script writer hides and shows around a save.
enum class THostControl { pnlScrollBoxHolder, pnlLeftTab, lblLoading, lblStatus };

class TMissionHost {
 public:
  virtual ~TMissionHost();

  // The mission tree: the model of the loaded mission.
  virtual QTreeWidget* TreeView() = 0;
  // The scene of the map view (sbMap) that map pictures are placed on;
  // nullptr while there is none.
  virtual QGraphicsScene* MapScene() = 0;

  // Operations of the window that the mission layer calls back.
  virtual void ProccesDeleteAll() = 0;  // deletes the selected node's descendants
  virtual void TVDeleteNode() = 0;      // deletes the selected node
  virtual void SetFileHasSaved(bool Value) = 0;
  virtual void imgVPRoadClick() = 0;    // switches the palette to the road tool
  virtual void btnLoadMapClick() = 0;   // loads the map named in the map box
  virtual void TreeViewDblClick() = 0;  // properties of the selected node
  virtual void pmMapPopup() = 0;        // prepares the map's pop-up menu
  virtual bool GetDisplayJoke() = 0;
  virtual void SetDisplayJoke(bool Value) = 0;
  // Re-parses the script editor's text into a fresh tree; false when the
  // text was refused or the re-parse failed, so that nothing may be saved.
  virtual bool ReloadTreeview(bool Quiet) = 0;

  // Map refresh and selection
  virtual bool MapPageControlVisible(TMapPageControl Control) const = 0;
  virtual void SetMapPageControlVisible(TMapPageControl Control, bool Visible) = 0;
  virtual void SetMapPageControlEnabled(TMapPageControl Control, bool Enabled) = 0;
  virtual void SetCheckBoxEnabled(THostCheckBox Box, bool Enabled) = 0;
  // The team drop-down of the placement page (cbTeam).
  virtual QString TeamSelectorText() const = 0;
  virtual void ClearTeamSelector() = 0;  // no items, empty text
  virtual void AddTeamSelectorItem(const QString& Text) = 0;
  virtual void SetTeamSelectorText(const QString& Text) = 0;
  // The map file box (edtMapFile).
  virtual void SetMapFileText(const QString& Text) = 0;
  // A master picture of the map's own objects (trees and the like), or
  // nullptr outside the list.
  virtual const QPixmap* TreeImages(int Index) const = 0;
  // The map view (sbMap): its visible size in pixels and its scroll
  // position in content pixels, which the view keeps within its range.
  virtual QSize MapViewSize() const = 0;
  virtual void SetMapScrollPosition(int X, int Y) = 0;

  // Window state read outside the window.
  virtual QString HoVDir() const = 0;
  virtual bool FormReady() const = 0;
  // A master picture of map objects, or nullptr outside the list.
  virtual const QPixmap* MapObjectImages(int Index) const = 0;
  virtual bool IsChecked(THostCheckBox Box) const = 0;
  virtual void SetChecked(THostCheckBox Box, bool Value) = 0;
  virtual QString LabelText(THostLabel Label) const = 0;
  virtual void SetLabelText(THostLabel Label, const QString& Text) = 0;

  // Map mouse and placement tools. A host without a map page keeps the
  // defaults: no placement page, no panning or auto scroll, view at 0, 0.
  // The "Placement" page is the current page of the left panel.
  virtual bool PlacementPageCurrent() const { return false; }
  // The item index of the starting-supplies selector (cbMultiplayerSection).
  virtual int MultiplayerSectionIndex() const { return 0; }
  // The check boxes cbPanning and cbAutoScroll.
  virtual bool PanningChecked() const { return false; }
  virtual bool AutoScrollChecked() const { return false; }
  // The map view's scroll position in content pixels.
  virtual QPoint MapScrollPosition() const { return QPoint(); }
  // Switches the edge-scroll timer (tmrScroll) on or off.
  virtual void SetScrollTimerEnabled(bool) {}
  // A panel of the map page's status bar (stbGUI).
  virtual void SetStatusText(int, const QString&) {}
  // Pops the map menu (pmMap) up at the mouse's screen position.
  virtual void PopupMapMenu() {}

  // Saving scripts: the page on show and the busy view around a save.
  // True while the Script page (tsScript) is the current page of pcMain.
  virtual bool ScriptPageShowing() const = 0;
  // True while the window loads, saves or re-parses a mission: the map
  // then takes no edit.
  virtual bool DocumentOperationUnderWay() const { return false; }
  virtual void SetControlVisible(THostControl Control, bool Visible) = 0;
};

// The window in charge, or nullptr before it exists and after it is gone.
extern TMissionHost* MissionHost;

// The host's mission tree and map scene; nullptr without a host.
QTreeWidget* HostTreeView();
QGraphicsScene* HostMapScene();
