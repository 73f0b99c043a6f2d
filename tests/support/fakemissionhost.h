#pragma once
// A stand-in for the main window: a real tree control and map scene, call
// backs that only count, and check boxes and labels held in maps. It
// installs itself as MissionHost for its lifetime, with a fresh MissionData.

#include <QGraphicsScene>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <QTreeWidget>
#include <QVector>
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"

class FakeMissionHost : public TMissionHost {
 public:
  FakeMissionHost() {
    previous_ = MissionHost;
    MissionHost = this;
    MissionData = new TMissionData();
  }
  ~FakeMissionHost() override {
    // The tree goes first, as at program exit, while MissionData lives.
    FreeMapPicturesBelow(tree.get());
    tree.reset();
    delete MissionData;
    MissionHost = previous_;
  }

  QTreeWidget* TreeView() override { return tree.get(); }
  QGraphicsScene* MapScene() override { return scene.get(); }

  void ProccesDeleteAll() override { ++calls["ProccesDeleteAll"]; }
  void TVDeleteNode() override {
    ++calls["TVDeleteNode"];
    if (deleteNode) deleteNode();
  }
  void SetFileHasSaved(bool Value) override {
    ++calls["SetFileHasSaved"];
    fileHasSaved = Value;
  }
  void imgVPRoadClick() override {
    ++calls["imgVPRoadClick"];
    if (roadTool) roadTool();
  }
  void btnLoadMapClick() override {
    ++calls["btnLoadMapClick"];
    if (loadMap) loadMap();
  }
  void TreeViewDblClick() override {
    ++calls["TreeViewDblClick"];
    if (dblClick) dblClick();
  }
  void pmMapPopup() override { ++calls["pmMapPopup"]; }
  bool GetDisplayJoke() override { return joke; }
  void SetDisplayJoke(bool Value) override { joke = Value; }
  bool ReloadTreeview(bool) override {
    ++calls["ReloadTreeview"];
    return reparseAccepted;
  }

  // Map refresh and selection
  bool MapPageControlVisible(TMapPageControl Control) const override {
    return pageVisible.value(Control, true);
  }
  void SetMapPageControlVisible(TMapPageControl Control, bool Visible) override {
    pageVisible[Control] = Visible;
  }
  void SetMapPageControlEnabled(TMapPageControl Control, bool Enabled) override {
    pageEnabled[Control] = Enabled;
  }
  void SetCheckBoxEnabled(THostCheckBox Box, bool Enabled) override { boxEnabled[Box] = Enabled; }
  QString TeamSelectorText() const override { return teamText; }
  void ClearTeamSelector() override {
    teamItems.clear();
    teamText.clear();
  }
  void AddTeamSelectorItem(const QString& Text) override { teamItems.append(Text); }
  void SetTeamSelectorText(const QString& Text) override { teamText = Text; }
  void SetMapFileText(const QString& Text) override { mapFileText = Text; }
  const QPixmap* TreeImages(int Index) const override {
    return Index >= 0 && Index < trees.size() ? &trees[Index] : nullptr;
  }
  QSize MapViewSize() const override { return viewSize; }
  void SetMapScrollPosition(int X, int Y) override { scroll = QPoint(X, Y); }

  QMap<TMapPageControl, bool> pageVisible;
  QMap<TMapPageControl, bool> pageEnabled;
  QMap<THostCheckBox, bool> boxEnabled;
  QStringList teamItems;
  QString teamText;
  QString mapFileText;
  QVector<QPixmap> trees;
  QSize viewSize{1000, 600};
  QPoint scroll{-1, -1};
  std::function<void()> loadMap;  // what the map load does besides counting
  std::function<void()> dblClick;  // what the properties do besides counting

  QString HoVDir() const override { return hovDir; }
  bool FormReady() const override { return formReady; }
  const QPixmap* MapObjectImages(int Index) const override {
    return Index >= 0 && Index < images.size() ? &images[Index] : nullptr;
  }
  bool IsChecked(THostCheckBox Box) const override { return checked.value(Box, true); }
  void SetChecked(THostCheckBox Box, bool Value) override { checked[Box] = Value; }
  QString LabelText(THostLabel Label) const override { return labels.value(Label); }
  void SetLabelText(THostLabel Label, const QString& Text) override {
    labels[Label] = Text;
    if (labelSet) labelSet(Label);
  }

  // Saving scripts
  bool ScriptPageShowing() const override { return scriptPage; }
  void SetControlVisible(THostControl Control, bool Visible) override {
    visible[Control] = Visible;
  }

  std::unique_ptr<QTreeWidget> tree = std::make_unique<QTreeWidget>();
  std::unique_ptr<QGraphicsScene> scene = std::make_unique<QGraphicsScene>();
  QMap<QString, int> calls;
  bool joke = false;
  QString hovDir;
  bool formReady = true;
  QVector<QPixmap> images;
  QMap<THostCheckBox, bool> checked;
  QMap<THostLabel, QString> labels;
  // Saving scripts
  bool scriptPage = false;
  bool reparseAccepted = true;  // what the re-parse before a save answers
  QMap<THostControl, bool> visible;

  // Map mouse and placement tools
  bool PlacementPageCurrent() const override { return placementPage; }
  int MultiplayerSectionIndex() const override { return mpSection; }
  bool PanningChecked() const override { return panningBox; }
  bool AutoScrollChecked() const override { return autoScrollBox; }
  // The position last set; the view starts at the top-left corner.
  QPoint MapScrollPosition() const override {
    return QPoint(std::max(0, scroll.x()), std::max(0, scroll.y()));
  }
  void SetScrollTimerEnabled(bool On) override { scrollTimer = On; }
  void SetStatusText(int Panel, const QString& Text) override { status[Panel] = Text; }
  void PopupMapMenu() override {
    ++calls["PopupMapMenu"];
    if (popupMenu) popupMenu();
  }
  bool placementPage = true;
  int mpSection = 0;
  bool panningBox = true;
  bool autoScrollBox = false;
  bool scrollTimer = false;
  bool fileHasSaved = true;
  QMap<int, QString> status;
  std::function<void()> deleteNode;  // what deleting the selected node does besides counting
  std::function<void()> roadTool;    // what the road tool's palette click does besides counting
  std::function<void()> popupMenu;   // what popping the map menu up does besides counting
  std::function<void(THostLabel)> labelSet;  // what writing a label does besides storing

 private:
  TMissionHost* previous_ = nullptr;
};

// One node of a subtree as the tests compare it.
struct NodeRow {
  int depth;
  QString caption;
  int picture;
  int kind;   // the object's ObjectType, or -1 for a node without object
  int child;  // the object's ChildType, or -1
  bool operator==(const NodeRow&) const = default;
};

inline void CollectRows(QTreeWidgetItem* node, int depth, std::vector<NodeRow>& rows) {
  const TGenericMissionObject* obj = NodeData(node);
  rows.push_back({depth, node->text(0), NodePicture(node), obj ? int(obj->ObjectType) : -1,
                  obj ? int(obj->ChildType) : -1});
  for (int i = 0; i < node->childCount(); ++i) CollectRows(node->child(i), depth + 1, rows);
}

// The subtree of node (node itself at depth 0).
inline std::vector<NodeRow> SubtreeRows(QTreeWidgetItem* node) {
  std::vector<NodeRow> rows;
  CollectRows(node, 0, rows);
  return rows;
}

inline std::ostream& operator<<(std::ostream& os, const NodeRow& r) {
  return os << "{" << r.depth << ", \"" << r.caption.toStdString() << "\", " << r.picture << ", "
            << r.kind << ", " << r.child << "}";
}
