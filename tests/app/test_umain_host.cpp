/*
 * Checks the MissionHost object that start-up creates, through which other code reaches the main
 * window. Its accessors hand back the window's tree view, map scene, game folder, check boxes,
 * labels and panels, and its call-backs reach the window's saved mark and hint page. It also
 * serves master pictures, map object pictures from 0 to 309 and tree pictures from the window's
 * lists, created once and kept. Tree node icons come from the tree picture list at indices 0 to
 * 153. Destroying the window must reset MissionHost, MissionData, MapData and TreePictureIcon.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/startup_fixture.h"

using startup::Fixture;
using startup::SettingsBytes;

TEST(MissionHostBridge, StartUpPutsTheWindowBehindTheMissionLayer) {
  Fixture f;
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  f.start();
  TfrmHoVEd& w = *f.window;
  ASSERT_NE(MissionHost, nullptr);
  TMissionHost& host = *MissionHost;
  EXPECT_EQ(host.TreeView(), w.TreeView);
  EXPECT_EQ(host.MapScene(), w.sbMapScene);
  EXPECT_EQ(host.HoVDir(), QStringLiteral("D:\\HoV"));
  EXPECT_TRUE(host.FormReady());

  // Master pictures: made at start-up, none outside the list.
  ASSERT_NE(host.MapObjectImages(0), nullptr);
  // Index 309 is the last picture served, so 310, -1 and 100000 must all give nullptr.
  EXPECT_EQ(host.MapObjectImages(309)->size(), w.ilMapObjects[309].size());
  EXPECT_EQ(host.MapObjectImages(310), nullptr);
  EXPECT_EQ(host.MapObjectImages(-1), nullptr);
  EXPECT_EQ(host.MapObjectImages(100000), nullptr);

  const struct {
    THostCheckBox box;
    QCheckBox* control;
  } boxes[] = {
      {THostCheckBox::cbTeam1, w.cbTeam1},         {THostCheckBox::cbTeam8, w.cbTeam8},
      {THostCheckBox::cbBuildings, w.cbBuildings}, {THostCheckBox::cbRoads, w.cbRoads},
      {THostCheckBox::cbFields, w.cbFields},       {THostCheckBox::cbUnits, w.cbUnits},
      {THostCheckBox::cbOther, w.cbOther},         {THostCheckBox::cbAI, w.cbAI},
      {THostCheckBox::cbMPNone, w.cbMPNone},       {THostCheckBox::cbMPTroops, w.cbMPTroops},
      {THostCheckBox::cbMPTaB, w.cbMPTaB},         {THostCheckBox::cbPlayerNumbers, w.cbPlayerNumbers},
      {THostCheckBox::cbMapObjects, w.cbMapObjects}, {THostCheckBox::cbAutoCenter, w.cbAutoCenter},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.control->objectName().toStdString());
    // Each box is set through the host and then through the control, so both directions are
    // checked.
    host.SetChecked(b.box, false);
    EXPECT_FALSE(b.control->isChecked());
    EXPECT_FALSE(host.IsChecked(b.box));
    b.control->setChecked(true);
    EXPECT_TRUE(host.IsChecked(b.box));
  }
  const struct {
    THostLabel label;
    QLabel* control;
  } labels[] = {
      {THostLabel::lblSelected, w.lblSelected},
      {THostLabel::lblNumObjectsOnSqaure, w.lblNumObjectsOnSqaure},
      {THostLabel::lblStatus, w.lblStatus},
      {THostLabel::lblLoading, w.lblLoading},
  };
  for (const auto& l : labels) {
    host.SetLabelText(l.label, QStringLiteral("text of ") + l.control->objectName());
    EXPECT_EQ(l.control->text(), QStringLiteral("text of ") + l.control->objectName());
    EXPECT_EQ(host.LabelText(l.label), l.control->text());
  }

  // The call-backs that exist reach the window.
  host.SetFileHasSaved(false);
  EXPECT_FALSE(w.FileHasSaved);
  // The title gains " *" once the file is marked unsaved; "[Untitled]" shows because no mission
  // file is open.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Hollowvale Mission Editor [Untitled] *"));
  host.SetDisplayJoke(true);
  EXPECT_TRUE(w.GetDisplayJoke());
  EXPECT_TRUE(host.GetDisplayJoke());
  host.SetDisplayJoke(false);
  EXPECT_FALSE(host.GetDisplayJoke());
}

TEST(MissionHostBridge, MasterPicturesAreTheListsOwnFromStartUpOn) {
  Fixture f;
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  TfrmHoVEd& w = *f.window;
  // Before start() there are no master pictures, so both accessors give nullptr.
  EXPECT_EQ(w.MapObjectImage(0), nullptr);
  EXPECT_EQ(w.TreeImage(1), nullptr);
  f.start();

  const struct {
    const char* name;
    // A pointer to member function selects which accessor each row tests.
    const QPixmap* (TfrmHoVEd::*image)(int);
    const PictureList& list;
    int capacity;
  } kinds[] = {
      {"map objects", &TfrmHoVEd::MapObjectImage, w.ilMapObjects, int(w.MapObjectImages.size())},
      {"trees", &TfrmHoVEd::TreeImage, w.ilTrees, int(w.TreeImages.size())},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    const int count = int(k.list.size());
    for (int index : {0, count / 2, count - 1}) {
      // The first, middle and last index of each list must be served.
      const QPixmap* picture = (w.*k.image)(index);
      ASSERT_NE(picture, nullptr) << index;
      EXPECT_EQ(picture->cacheKey(), k.list[index].cacheKey()) << index;
      // Asking twice yields the same pointer, so each picture is created once and kept.
      EXPECT_EQ((w.*k.image)(index), picture) << index;  // one copy, kept
    }
    // The accessor's capacity may exceed the list size; indices from count up to and past capacity
    // must still give nullptr.
    for (int outside : {-1, count, k.capacity - 1, k.capacity, 1 << 30}) EXPECT_EQ((w.*k.image)(outside), nullptr) << outside;
  }
}

TEST(MissionHostBridge, TreeNodesShowTheirPictureFromTheTreePictureList) {
  Fixture f;
  f.writeSettings(SettingsBytes());
  f.start();
  TfrmHoVEd& w = *f.window;
  TMissionTreeNode* node = AddTopLevelNode(w.TreeView, QStringLiteral("Generic"), 7);
  // The node shows picture 7 as soon as it is added.
  EXPECT_EQ(node->icon(0).pixmap(32, 32).toImage(), w.imTreeView[7].toImage());
  SetNodePicture(node, 153);
  EXPECT_EQ(node->icon(0).pixmap(32, 32).toImage(), w.imTreeView[153].toImage());
  // An index beyond the list shows nothing rather than failing.
  SetNodePicture(node, 154);
  EXPECT_TRUE(node->icon(0).isNull());

  // Nodes showing one picture share one icon.
  TMissionTreeNode* other = AddTopLevelNode(w.TreeView, QStringLiteral("Other"), 7);
  SetNodePicture(node, 7);
  // Both nodes show picture 7 through one icon, which shares its cache key.
  EXPECT_EQ(node->icon(0).cacheKey(), other->icon(0).cacheKey());
  EXPECT_NE(node->icon(0).cacheKey(), TreePictureIcon(8).cacheKey());
  for (int outside : {-1, 154, 1 << 30}) EXPECT_TRUE(TreePictureIcon(outside).isNull()) << outside;
}

TEST(MissionHostBridge, TheWindowGoneLeavesNoHost) {
  {
    Fixture f;
    f.writeSettings(SettingsBytes());
    f.start();
    EXPECT_NE(MissionHost, nullptr);
    // Resetting the window must clear each of these globals.
    f.window.reset();
    EXPECT_EQ(MissionHost, nullptr);
    EXPECT_EQ(MissionData, nullptr);
    EXPECT_EQ(MapData, nullptr);
    EXPECT_FALSE(TreePictureIcon);
  }
}

TEST(MissionHostBridge, TheScriptWriterSeesThePageAndSetsTheBusyViewControls) {
  Fixture f;
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  f.start();
  TfrmHoVEd& w = *f.window;
  TMissionHost& host = *MissionHost;

  w.pcMain->setCurrentWidget(w.tsScript);
  EXPECT_TRUE(host.ScriptPageShowing());
  // Every page other than the Script page must report false.
  for (int i = 0; i < w.pcMain->count(); ++i) {
    if (w.pcMain->widget(i) == w.tsScript) continue;
    w.pcMain->setCurrentIndex(i);
    EXPECT_FALSE(host.ScriptPageShowing());
  }

  const struct {
    THostControl control;
    QWidget* widget;
  } controls[] = {
      {THostControl::pnlScrollBoxHolder, w.pnlScrollBoxHolder},
      {THostControl::pnlLeftTab, w.pnlLeftTab},
      {THostControl::lblLoading, w.lblLoading},
      {THostControl::lblStatus, w.lblStatus},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    // Each control is hidden through the host and then shown again.
    host.SetControlVisible(c.control, false);
    EXPECT_TRUE(c.widget->isHidden());
    host.SetControlVisible(c.control, true);
    EXPECT_FALSE(c.widget->isHidden());
  }
}
