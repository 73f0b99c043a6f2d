#include <gtest/gtest.h>

#include <QTreeWidget>

#include "app/startup_fixture.h"
#include "mission/umissionobjects.h"

using startup::Fixture;
using startup::SettingsBytes;

// Closing the program with a mission loaded frees every node and its object
// while the mission state still stands. An object's destructor asks for a
// redraw; that redraw must not walk a tree that is half torn down.
TEST(WindowTeardown, ClosingWithALoadedMissionFreesTheTreeInOnePass) {
  Fixture f;
  f.writeSettings(SettingsBytes());
  f.start();
  ASSERT_NE(MissionData, nullptr);
  QByteArray script = "!SET_MAP \"data\\mission\\sMaps\\none.map\" !SET_MAX_PLAYER 2 ";
  for (int team = 0; team < 2; ++team) {
    script += "!SET_CURR_PLAYER " + QByteArray::number(team) + " !ENABLE_PLAYER " + QByteArray::number(team) +
              (team == 0 ? " !SET_HUMAN_PLAYER 0 " : " !SET_AI_PLAYER ");
    for (int i = 0; i < 40; ++i) {
      script += "!SET_STREET " + QByteArray::number(i) + " " + QByteArray::number(10 + team) + " ";
      script += "!SET_HOUSE 11 " + QByteArray::number(i) + " " + QByteArray::number(20 + 5 * team) + " ";
    }
  }
  MissionData->LoadMission(QString(), script, false);
  ASSERT_GT(f.window->TreeView->topLevelItemCount(), 1);

  f.window.reset();
  frmHoVEd = nullptr;
  EXPECT_EQ(MissionData, nullptr);
}
