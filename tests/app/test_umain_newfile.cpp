/*
 * Tests the new-mission command from start to end. Each test builds its own Fixture, queues
 * answers for modal windows and prompts on `f.script`, and only then calls `btnNewClick`, because
 * the dialogs are answered from that queue as they open. The expected scripts are built line by
 * line: `EmptyGroups` and `EmptyLevel` give the empty blocks, and `SinglePlayerScript` and
 * `MultiplayerScript` assemble whole files. `EditorLines` turns the editor's text into lines for
 * comparison, leaving out the footer.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/document_fixture.h"
#include "app/umain_synedit.h"
#include "app/unewfile.h"
#include "mission/umap.h"
#include "platform/errors.h"
#include "platform/gamepath.h"

using document::Fixture;
using document::MissionScript;
using document::TreeCaptions;

namespace {

using Lines = std::vector<std::string>;

// Written with backslashes as the script holds it; tests compare it verbatim with the map node's
// `MapFile`.
const char* const kMap = "data\\mission\\sMaps\\vale.map";

void Add(Lines& lines, const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); }

// The blocks a team's common section writes, all empty, behind Indent.
Lines EmptyGroups(const std::string& Indent, bool SinglePlayer) {
  // A single-player team puts a blank line before each group's comment, so "Buildings" gives "",
  // "// Buildings", "". A multiplayer level drops that leading blank for "Buildings" alone, giving
  // "\t// Buildings", "".
  Lines lines;
  const char* const groups[] = {"Buildings", "Roads", "Fields", "Wine Fields", "Units", "Units at storehouse",
                                "Wares", "Wares to Second", "Weapons", "Troops"};
  for (const char* group : groups) {
    if (SinglePlayer || std::string(group) != "Buildings") lines.push_back("");
    lines.push_back(Indent + "// " + group);
    lines.push_back("");
  }
  return lines;
}

// The lists of one supply level of a multiplayer team.
Lines EmptyLevel(const std::string& Indent) {
  // The blank lines here are fixed by the writer's layout: one after "Reveal Maps", two after
  // "Blocked Buildings" and three after "Pre-allowed Buildings". The groups follow in multiplayer
  // form.
  Lines lines = {Indent + "// Reveal Maps", "", Indent + "// Blocked Buildings", "", "",
                 Indent + "// Pre-allowed Buildings", "", "", ""};
  Add(lines, EmptyGroups(Indent, false));
  return lines;
}

// One team's starting colour: the remap list for `!SET_NEW_REMAP`, the value for `!SET_MAP_COLOR`,
// and the name the script appends after "//" on both lines.
struct Colour {
  const char* remap;
  int map;
  const char* name;
};
// The colours the teams start with, team 1 first.
const Colour kColours[] = {
    {"24 25 26 27 28 29 30 31", 229, "Red"},           {"32 33 34 35 36 37 38 39", 36, "Light Blue"},
    {"104 104 105 105 106 106 107 107", 106, "Lime Green"}, {"16 17 18 19 20 21 22 23", 20, "Purple"},
    {"96 97 98 99 100 101 102 103", 233, "Yellow"},   {"209 210 211 212 213 214 215 216", 213, "Grey Brown"},
    {"3 3 3 3 3 3 3 5", 3, "Black"},                  {"3 3 3 3 3 3 3 5", 3, "Black"},
};

// Team 0 is the human player with the mission-wide lists before it. Every later team first gets an
// AI block, then its colour and its groups. `kColours` is indexed by team, so `Teams` must not
// exceed its eight entries.
Lines SinglePlayerScript(bool AllFighting, int Teams, const std::string& Map = kMap) {
  Lines lines = {"!SET_MAP \"" + Map + "\""};
  if (AllFighting) lines.push_back("!SET_TACTIC");
  Add(lines, {"!SET_MAX_PLAYER " + std::to_string(Teams), "", "!SET_CURR_PLAYER 0 //", "!SET_HUMAN_PLAYER 0",
              "!ENABLE_PLAYER 0", "", "!CENTER_SCREEN 1 1", "", "// Reveal Maps", "", "// Goals", "",
              "// Lost Goals", "", "// Messages", "", "// Animals", "", "// Blocked Buildings", "", "",
              "// Pre-allowed Buildings", "", "", ""});
  // For three teams this writes team 0 without an AI block, then teams 1 and 2 with one, each
  // followed by its colour from `kColours[team]`.
  for (int team = 0; team < Teams; ++team) {
    const std::string n = std::to_string(team);
    if (team > 0) {
      Add(lines, {"", "!SET_CURR_PLAYER " + n + " //", "!ENABLE_PLAYER " + n, "!SET_AI_PLAYER", "",
                  "!SET_AI_START_POSITION 1 1", "!SET_AI_CHARACTER RECRUT_COUNT 0", "// AI Defence Formations", "",
                  "// AI Defence Positions", "", "// AI Attacks", "!SET_AI_CHARACTER TOWN_DEFENSE 100", ""});
    }
    const Colour& c = kColours[team];
    Add(lines, {"// Colour", std::string("!SET_NEW_REMAP ") + c.remap + " // " + c.name,
                "!SET_MAP_COLOR " + std::to_string(c.map) + " // " + c.name, "", "", "// Alliances", ""});
    Add(lines, EmptyGroups("", true));
  }
  Add(lines, {"", "", "// Wares to All", "", "", "", "", ""});
  return lines;
}

// Multiplayer has no human team, no screen centre at the top and no colours. Each team sits inside
// "!IF VALID_PLAYER" with three supply levels: the base one indented by a tab, and the
// MEDIUM_WARES and MANY_WARES ones inside their own "!IF" blocks, indented by two tabs.
Lines MultiplayerScript(bool AllFighting, int Teams) {
  Lines lines = {"!SET_MULTIPLAYER", std::string("!SET_MAP \"") + kMap + "\""};
  if (AllFighting) lines.push_back("!SET_TACTIC");
  Add(lines, {"!SET_MAX_PLAYER " + std::to_string(Teams), "", "!DISTRIBUTE_MULTIPLAYER_POSITIONS", ""});
  for (int team = 0; team < Teams; ++team) {
    Add(lines, {"", "!SET_CURR_PLAYER " + std::to_string(team) + " //", "!IF VALID_PLAYER", "",
                "\t!CENTER_SCREEN 1 1", ""});
    Add(lines, EmptyLevel("\t"));
    Add(lines, {"\t!IF MEDIUM_WARES", ""});
    Add(lines, EmptyLevel("\t\t"));
    Add(lines, {"\t!ENDIF", "\t!IF MANY_WARES", ""});
    Add(lines, EmptyLevel("\t\t"));
    Add(lines, {"\t!ENDIF", "", "!ENDIF"});
  }
  Add(lines, {"", "// Wares to All", "", "!IF MEDIUM_WARES", "!ENDIF", "", "!IF MANY_WARES", "!ENDIF", "", "",
              "// Animals", "", "", "", "", ""});
  return lines;
}

// The editor's lines with the footer's date and time masked; the footer's
// second line is left out, the writer's own tests check it.
Lines EditorLines(const TfrmHoVEd& w) {
  Lines lines;
  // The first line starting "// Saved by " ends the copy, so that line and everything after it are
  // dropped. Any text before it is kept line for line.
  for (const QString& line : w.SynEdit->toPlainText().split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("// Saved by "))) break;
    lines.push_back(line.toStdString());
  }
  return lines;
}

// Answers the new-mission window: the map, the type and the teams, then OK.
void AnswerNewFile(Fixture& f, const QString& Map, int Type, int Teams) {
  // The handler returns the dialog's own `result()`, so whether OK accepts is decided by the
  // window's code, not by the test.
  f.script.onModal([Map, Type, Teams](QDialog& d) {
    auto& n = static_cast<TfrmNewFile&>(d);
    n.edtMapFile->setText(Map);
    n.cbMissionType->setCurrentIndex(Type);
    n.seTeams->setValue(Teams);
    n.btnOkClick();
    return n.result();
  });
}

// The state every path through the command must end in: map and side panels visible, loading and
// status labels hidden, and the display flag off.
void ExpectPanelsShown(const TfrmHoVEd& w) {
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
  EXPECT_TRUE(w.lblLoading->isHidden());
  EXPECT_TRUE(w.lblStatus->isHidden());
  EXPECT_FALSE(w.GetDisplayJoke());
}

}  // namespace

TEST(NewMission, EachTypeAndTeamCountEndsWithTheWritersScriptOfTheNewMission) {
  const struct {
    THoVMissionTypes type;
    bool multiplayer, allFighting;
    int maxTeams;
  } types[] = {
      {hovmNormal, false, false, 8},
      {hovmAllFighting, false, true, 8},
      {hovmMultiplayer, true, false, 6},
      {hovmMultiplayerAllFighting, true, true, 6},
  };
  for (const auto& t : types) {
    // Each type is tried with two teams, three teams and its largest count: eight for single
    // player, six for multiplayer.
    for (int teams : {2, 3, t.maxTeams}) {
      SCOPED_TRACE(std::to_string(t.type) + " with " + std::to_string(teams) + " teams");
      // A fresh Fixture for every combination, so no mission or prompt queue carries over between
      // rounds.
      Fixture f;
      TfrmHoVEd& w = *f.window;
      // The mission type's value is used as the combo index, so the combo's entries must follow
      // the enum's order.
      AnswerNewFile(f, QString::fromLatin1(kMap), t.type, teams);
      w.btnNewClick();

      EXPECT_EQ(EditorLines(w), t.multiplayer ? MultiplayerScript(t.allFighting, teams)
                                              : SinglePlayerScript(t.allFighting, teams));
      EXPECT_TRUE(f.script.messages().isEmpty()) << f.script.messages().join('|').toStdString();
      ASSERT_NE(MissionData, nullptr);
      EXPECT_EQ(MissionData->CountTeamNodes(), teams);
      EXPECT_EQ(MissionData->IsMultiplayerMission(), t.multiplayer);
      const TGenericMissionObject* map = NodeData(TMissionData::FindNode(w.TreeView, rsmapfile));
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->MapFile, QString::fromLatin1(kMap));

      // A new mission is unnamed and unsaved, shows the GUI page with the tree page and the road
      // tool chosen, and has the "Generic" node selected.
      EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("Untitled"));
      EXPECT_FALSE(w.FileHasSaved);
      EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
      EXPECT_EQ(w.pcMapItems->currentWidget(), w.tsTreeView);
      EXPECT_TRUE(w.pcMapItems->isEnabled());
      EXPECT_EQ(w.CurrentPaletteImage, w.imgVPRoad);
      ASSERT_NE(w.TreeView->currentItem(), nullptr);
      EXPECT_EQ(w.TreeView->currentItem()->text(0), rsgeneric);
      EXPECT_TRUE(TMissionData::FindNode(w.TreeView, rsloadingwait) == nullptr);
      ExpectPanelsShown(w);
      EXPECT_FALSE(MissionData->Busy);
    }
  }
}

TEST(NewMission, TheUnsavedQuestionComesFirstAndCancelKeepsTheDocument) {
  const struct {
    const char* name;
    int answer;  // to the unsaved-changes question
    bool dialogShown;
    bool retry;  // a missing map declined first: the window comes again
  } cases[] = {
      {"Cancel", prompts::Cancel, false, false},
      {"No, then Cancel in the window", prompts::No, true, false},
      // Declining the map never passes the document off as saved.
      {"No, a missing map declined, then Cancel", prompts::No, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    const QString path = f.writeMission(QStringLiteral("vale.dat"), MissionScript());
    f.script.choosePath(path);
    w.TheOpenFile(false);
    w.SetFileHasSaved(false);
    const QStringList before = TreeCaptions(w.TreeView);
    // A node an unload left behind goes even when nothing else happens.
    AddTopLevelNode(w.TreeView, rsloadingwait, NoPicture);
    f.script.clear();
    f.script.answer(c.answer);
    if (c.retry) document::QueueMissingMapDeclined(f);
    f.script.onModal([](QDialog&) { return TfrmNewFile::CancelResult; });

    w.btnNewClick();
    // Cancel stops at the save question alone, "No" adds the new-mission window, and the retry
    // case expects four records in all.
    ASSERT_GE(f.script.records().size(), 1);
    EXPECT_EQ(f.script.records()[0].message.text, QStringLiteral("vale.dat") + rswanttosave);
    EXPECT_EQ(f.script.records().size(), c.retry ? 4 : c.dialogShown ? 2 : 1);
    EXPECT_EQ(f.script.messages().filter(rswanttosave).size(), 1);
    EXPECT_EQ(TreeCaptions(w.TreeView), before);
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
    EXPECT_FALSE(w.FileHasSaved);
  }
}

TEST(NewMission, AMapThatDoesNotExistIsAskedAboutAndNoShowsTheWindowAgain) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  const QString missing = QStringLiteral("data\\mission\\sMaps\\none.map");
  // First "No": the window comes back with what it held; then "Yes".
  QStringList shownWith;
  // Two handlers queued in turn. The first changes the map, type and team count. The second only
  // presses OK, so `shownWith[1]` shows whether the window came back holding the first round's
  // values.
  for (int i = 0; i < 2; ++i) {
    f.script.onModal([&shownWith, missing, i](QDialog& d) {
      auto& n = static_cast<TfrmNewFile&>(d);
      shownWith << n.edtMapFile->text();
      if (i == 0) {
        n.edtMapFile->setText(missing);
        n.cbMissionType->setCurrentIndex(hovmAllFighting);
        n.seTeams->setValue(4);
      }
      n.btnOkClick();
      return n.result();
    });
  }
  // "No" to the first missing-map question brings the window back; "Yes" to the second makes the
  // mission.
  f.script.answer(prompts::No);
  f.script.answer(prompts::Yes);
  w.SetFileHasSaved(true);
  w.btnNewClick();

  // The question joins `HoVDir` with the backslashed relative path and is asked once per OK, hence
  // the same text twice.
  const QString question = w.HoVDir + QStringLiteral("\\data\\mission\\sMaps\\none.map does not exist. Continue anyway?");
  EXPECT_EQ(f.script.messages(), (QStringList{question, question}));
  ASSERT_EQ(shownWith.size(), 2);
  EXPECT_EQ(shownWith[1], missing);
  // The mission is made with the missing map, as the user asked.
  const TGenericMissionObject* map = NodeData(TMissionData::FindNode(w.TreeView, rsmapfile));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->MapFile, missing);
  EXPECT_EQ(MissionData->CountTeamNodes(), 4);
  EXPECT_EQ(EditorLines(w), SinglePlayerScript(true, 4, missing.toStdString()));
}

TEST(NewMission, FromTheScriptPageTheOldTextIsReparsedFirst) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.SetFileHasSaved(true);
  w.pcMain->setCurrentWidget(w.tsScript);
  // A text without a map: its re-parse says so before the new mission comes.
  w.SynEdit->setPlainText(QStringLiteral("!SET_MAX_PLAYER 2"));
  w.SetFileHasSaved(true);
  AnswerNewFile(f, QString::fromLatin1(kMap), hovmNormal, 2);
  w.btnNewClick();
  EXPECT_EQ(f.script.messages(), QStringList{rserrormissioniscorruptnotfile});
  EXPECT_EQ(EditorLines(w), SinglePlayerScript(false, 2));
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
}

TEST(NewMission, AFailureIsReportedAndPutsEverythingBack) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.SetFileHasSaved(true);
  AnswerNewFile(f, QString::fromLatin1(kMap), hovmNormal, 2);
  // Shared with the handler: the editor may still signal while the fixture
  // tears the window down, after this test body has ended.
  auto armed = std::make_shared<bool>(true);
  // Raised when the writer's script replaces the template.
  QObject::connect(w.SynEdit, &QPlainTextEdit::textChanged, w.SynEdit, [armed, &w] {
    // Only the writer's output carries the "// Saved by" footer, so the throw happens at the
    // reload step, not while the template is set.
    if (!*armed || !w.SynEdit->toPlainText().contains(QStringLiteral("// Saved by"))) return;
    *armed = false;
    throw HovError(ErrorKind::InOutError, "disk gone");
  });
  // The error escapes from inside the command; the checks below expect one report naming the
  // function and section, and every panel and flag restored.
  w.btnNewClick();
  EXPECT_FALSE(*armed);
  ASSERT_EQ(f.script.messages().size(), 1);
  const QString report = f.script.messages()[0];
  EXPECT_TRUE(report.contains(QStringLiteral("Function: Creating new file"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Section: 07: Reloading synedit from treeview"))) << report.toStdString();
  ExpectPanelsShown(w);
  ASSERT_NE(MissionData, nullptr);
  EXPECT_FALSE(MissionData->Busy);
  EXPECT_TRUE(TMissionData::FindNode(w.TreeView, rsloadingwait) == nullptr);
}

TEST(NewMission, TheMenuItemAndTheButtonBothStartIt) {
  for (const bool button : {false, true}) {
    Fixture f;
    // Marked saved so no save question comes first, leaving the new-mission window as the only
    // record.
    f.window->SetFileHasSaved(true);
    if (button) {
      f.window->btnNew->click();
    } else {
      f.window->mmiNewFile->trigger();
    }
    ASSERT_EQ(f.script.records().size(), 1);
    EXPECT_EQ(f.script.records()[0].dialogName, QStringLiteral("frmNewFile"));
  }
}

// The map files exist; a name the script cannot hold would make a mission
// whose "!SET_MAP" names another, missing map. The window says why and
// stays, and no mission is made before the user changes the name.
TEST(NewMission, AMapNameTheScriptCannotHoldIsRefusedInTheWindowBeforeAnyMissionIsMade) {
  // For each map name the script cannot hold, the helper answers the window with that name.
  // `answer.stayed` says whether the window held the user there.
  for (const testmaps::MapName& c : testmaps::scriptMapNames()) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TfrmHoVEd& w = *f.window;
    ASSERT_TRUE(testmaps::writeMapFile(gamepath::toFilePath(w.HoVDir, c.path), 32, 32));
    f.script.choosePath(f.writeMission(QStringLiteral("vale.dat"), MissionScript()));
    w.TheOpenFile(false);
    const QStringList before = TreeCaptions(w.TreeView);
    f.script.clear();
    document::MapNameAnswer answer;
    document::AnswerMapName<TfrmNewFile>(f, c.path, answer);
    w.btnNewClick();

    document::ExpectMapNameAnswer(f, c, answer);
    // If the window stayed, the open mission must be untouched and still marked saved.
    if (answer.stayed) {
      EXPECT_EQ(TreeCaptions(w.TreeView), before);
      EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("vale.dat"));
      EXPECT_TRUE(w.FileHasSaved);
      continue;
    }
    // Otherwise the mission is made with that path, named "Untitled", and the 32 by 32 map is
    // loaded.
    const TGenericMissionObject* map = NodeData(TMissionData::FindNode(w.TreeView, rsmapfile));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MapFile, c.path);
    EXPECT_EQ(w.CurrentlyEditName, QStringLiteral("Untitled"));
    EXPECT_EQ(MapData->SizeX, 32);
  }
}
