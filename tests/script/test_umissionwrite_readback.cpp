#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "script/golden_missions.h"
#include "script/writer_fixture.h"

namespace {

using WrittenScriptReadBack = WriterFixture<>;

// Reads the text into a fresh tree and mission state, as the window's
// re-parse of the editor text does.
void ReadBack(const QString& text) {
  MissionData->UnloadMission(false);
  delete MissionData;
  MissionData = new TMissionData();
  MissionData->Busy = true;
  MissionData->LoadMission(QString(), codepage::toBytes(text), false);
}

// Written, read and written again, a golden mission settles: the second
// and the third writes are the same script, and the first differs from
// them in nothing the reader keeps.
TEST_F(WrittenScriptReadBack, SettlesAfterOneRound) {
  const struct {
    const char* name;
    void (*build)(QTreeWidget*);
  } missions[] = {
      {"two teams, defaults", BuildTwoTeamDefaultMission},
      {"multiplayer, defaults", BuildOneTeamMultiplayerMission},
      {"rich single player", BuildRichMission},
  };
  for (const auto& m : missions) {
    SCOPED_TRACE(m.name);
    ResetTree();
    m.build(tree());
    const QString first = WriteText();
    ReadBack(first);
    // Everything the writer writes is read: nothing is passed over.
    EXPECT_EQ(MissionData->LoadSummary.FirstLines, QStringList());
    const QString second = WriteText();
    ReadBack(second);
    const QString third = WriteText();
    EXPECT_EQ(ScriptLines(second), ScriptLines(third));
    EXPECT_EQ(ScriptLines(first), ScriptLines(second));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("\n").toStdString();
  }
}

}  // namespace
