/*
 * Tests for the mission script reader, run through the ReaderTest fixture. Each test builds a
 * script, usually kHeader plus a few command lines, and loads it. It then checks the tree nodes
 * found by caption path, the mission object behind each node, the messages collected in prompts,
 * and MissionData->LoadSummary. The cases share one fixture state: MissionData, prompts and host.
 * So every loop calls Reset before each Load, and clears prompts wherever a message count is
 * checked. LoadSummaryTest adds only a helper; its tests cover three things: how a load counts and
 * names the commands it passes over, how it turns later failures into summary entries, and how a
 * gathering load gives a reason for each one.
 */
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/errors.h"
#include "script/umissionread.h"
#include "support/readerfixture.h"

namespace {

const QByteArray kHeader =
    "!SET_MAP maps\\a.map\r\n!SET_MAX_PLAYER 2\r\n"
    "!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
    "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n"
    "!SET_CURR_PLAYER 0\r\n";

// The 1-based index of the first "!" of keyword in the normalised script.
int IndexOf(const QByteArray& script, const QByteArray& keyword) {
  // QByteArray::indexOf is 0-based and gives -1 when nothing is found, so adding one gives a
  // 1-based index, or 0 if the keyword is missing.
  return int(missionread::NormaliseScript(script).indexOf(keyword)) + 1;
}

// A storehouse at 10,20 gets three roads one row below it, running left from its own column:
// 10,21, then 9,21, then 8,21. Node paths here are caption beginnings; for example, "Road at 9"
// finds "Road at 9,21".
TEST_F(ReaderTest, StorehouseCommandIsAStorehouseWithThreeRoads) {
  Load(kHeader + "!SET_STOCK 10 20 // main\r\n");
  EXPECT_EQ(Captions(Node({"Team 1", "Roads"})),
            (QStringList{"Road at 10,21", "Road at 9,21", "Road at 8,21"}));
  EXPECT_EQ(Captions(Node({"Team 1", "Buildings"})), QStringList{"Storehouse at 10,20 // main"});
  const TGenericMissionObject* house = NodeData(Node({"Team 1", "Buildings", "Storehouse"}));
  EXPECT_EQ(house->BuildingType, hvbStorehouse);
  EXPECT_EQ(house->X, 10);
  EXPECT_EQ(house->Y, 20);
  // The roads' own text never reaches them.
  EXPECT_TRUE(NodeData(Node({"Team 1", "Roads", "Road at 9"}))->Comment.isEmpty());

  // Reset drops the first load, so the second script starts with an empty tree. Inside an !IF
  // block, both the roads and the storehouse go under that supply level's node of the team.
  Reset();
  Load("!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 1\r\n!IF MANY_WARES\r\n"
       "!SET_STOCK 4 4\r\n!ENDIF\r\n");
  const QString level = "Starting Supplies: Troops and";
  EXPECT_EQ(Captions(Node({"Team 1", level, "Roads"})).size(), 3);
  // With no comment text after the command, the caption still ends in "// ".
  EXPECT_EQ(Captions(Node({"Team 1", level, "Buildings"})), QStringList{"Storehouse at 4,4 // "});
}

// Unit code 17 is read as a one-soldier troop group rather than a unit, so the Units node stays
// empty. The text after the slashes is not carried into the group's caption.
TEST_F(ReaderTest, SoldiersPlacedAsUnitsBecomeTroopGroups) {
  Load(kHeader + "!SET_UNIT 17 5 6 // ignored\r\n");
  EXPECT_EQ(Captions(Node({"Team 1", "Units"})), QStringList());
  EXPECT_EQ(Captions(Node({"Team 1", "Troops"})), QStringList{"1 Bowman at 5,6 // "});
  const TGenericMissionObject* group = NodeData(Node({"Team 1", "Troops", "1 Bowman"}));
  EXPECT_EQ(group->TroopType, hvtBowman);
  EXPECT_EQ(group->Direction, 0);
  EXPECT_EQ(group->Rows, 1);
  EXPECT_EQ(group->Amount, 1);
}

// !SET_ATTACK applies to the group read just before it. The last !SET_GROUP number (4) is the
// count shown in "4 Militia", and the attack point is appended to the caption.
TEST_F(ReaderTest, SetAttackIsReadAsAttackPosition) {
  Load(kHeader + "!SET_GROUP 14 1 1 0 1 4 // g\r\n!SET_ATTACK 30 40\r\n");
  QTreeWidgetItem* node = Node({"Team 1", "Troops", "4 Militia"});
  EXPECT_EQ(node->text(0), "4 Militia at 1,1 Attacking 30,40 // g");
  EXPECT_TRUE(NodeData(node)->Attacking);
  EXPECT_EQ(NodeData(node)->AttackX, 30);
}

// These values are held on MissionData until an attack is made from them. Expected values: a
// TROUP_AMOUNT line turns TAKEALL off again, even when its group (5) is outside 0 to 3 and stores
// nothing. TAKEALL zeroes any amounts set before it. TYPE sets the range back to -1 after RANGE 5.
TEST_F(ReaderTest, AttackLinesFillThePendingAttack) {
  const struct {
    const char* name;
    QByteArray lines;
    std::array<int, 4> amounts;
    bool takeAll;
    int range;
  } cases[] = {
      {"group outside the four", "!SET_AI_ATTACK TAKEALL\r\n!SET_AI_ATTACK TROUP_AMOUNT 5 9\r\n",
       {0, 0, 0, 0}, false, 0},
      {"amount without a number", "!SET_AI_ATTACK TROUP_AMOUNT 3 x\r\n", {0, 0, 0, 1}, false, 0},
      {"take all clears the amounts", "!SET_AI_ATTACK TROUP_AMOUNT 1 7\r\n!SET_AI_ATTACK TAKEALL\r\n",
       {0, 0, 0, 0}, true, 0},
      {"type starts afresh", "!SET_AI_ATTACK RANGE 5\r\n!SET_AI_ATTACK TYPE 2\r\n", {0, 0, 0, 0},
       false, -1},
  };
  // Reset between cases keeps one case's pending values from leaking into the next.
  for (const auto& c : cases) {
    Reset();
    Load(kHeader + c.lines);
    EXPECT_EQ(MissionData->PendingTroopAmounts, c.amounts) << c.name;
    EXPECT_EQ(MissionData->PendingTakeAll, c.takeAll) << c.name;
    EXPECT_EQ(MissionData->PendingAttackRange, c.range) << c.name;
  }
}

// Player 1 is made current so the attack belongs to the AI team. Each !COPY_AI_ATTACK adds one
// attack built from the same pending TYPE and TARGET, so two copies give two identical captions.
TEST_F(ReaderTest, EachCopyOfTheAttackAddsOneMore) {
  Load(kHeader + "!SET_CURR_PLAYER 1\r\n!SET_AI_ATTACK TYPE 1\r\n!SET_AI_ATTACK TARGET 2\r\n"
                 "!COPY_AI_ATTACK\r\n!COPY_AI_ATTACK\r\n");
  const QString attack = "Type: Once Off Target: Closest Building From Start Position // ";
  EXPECT_EQ(Captions(Node({"Team 2", "AI Attacks"})), (QStringList{attack, attack}));
}

// An !IF inside an !IF does not nest: it starts a new level. The first !ENDIF goes back to no
// level at all, not to MANY_WARES, so roads 2,2 and 3,3 both land under "None". The extra !ENDIF
// changes nothing.
TEST_F(ReaderTest, SupplyLevelBlocksDoNotNest) {
  Load("!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 1\r\n"
       "!IF MANY_WARES\r\n!IF MEDIUM_WARES\r\n!SET_STREET 1 1\r\n!ENDIF\r\n!SET_STREET 2 2\r\n"
       "!ENDIF\r\n!ENDIF\r\n!SET_STREET 3 3\r\n");
  EXPECT_EQ(Captions(Node({"Team 1", "Starting Supplies: Troops (", "Roads"})),
            QStringList{"Road at 1,1"});
  EXPECT_EQ(Captions(Node({"Team 1", "Starting Supplies: None", "Roads"})),
            (QStringList{"Road at 2,2", "Road at 3,3"}));
}

// The words of the level captions can change between loads (another
// language): each load finds the levels by the words of its own time.
TEST_F(ReaderTest, SupplyLevelsAreFoundByTheWordsInUse) {
  // Its destructor puts the English words back when the test returns, even after a failed check,
  // so later tests see English captions.
  struct EnglishAgain {
    ~EnglishAgain() { ustrings::resetToEnglish(); }
  } englishAgain;
  // Road 1,1 is outside every block, so it belongs to the "None" level. Road 2,2 and the ware are
  // under MEDIUM_WARES, whose level uses the troop word. Road 3,3 is under MANY_WARES, whose level
  // uses rssstab.
  const QByteArray script =
      "!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 1\r\n!SET_CURR_PLAYER 0\r\n"
      "!SET_STREET 1 1\r\n!IF MEDIUM_WARES\r\n!SET_STREET 2 2\r\n!ADD_WARE_TO_ALL 2 10\r\n!ENDIF\r\n"
      "!IF MANY_WARES\r\n!SET_STREET 3 3\r\n!ENDIF\r\n";
  const struct {
    const char* supplies;
    const char* troops;
  } words[] = {{nullptr, nullptr}, {"Vorrat", "Truppen"}, {"Vorrat", "Soldaten"}};
  for (const auto& w : words) {
    if (w.supplies) {
      rsstartingsupplies = QString::fromLatin1(w.supplies);
      rssstroops = QString::fromLatin1(w.troops);
    }
    SCOPED_TRACE(rsstartingsupplies.toStdString() + " " + rssstroops.toStdString());
    Reset();
    Load(script);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // A level caption is the supplies word, then ": ", then the level's own word.
    const QString level = rsstartingsupplies + QStringLiteral(": ");
    EXPECT_EQ(Captions(Node({"Team 1", level + rsnone, "Roads"})), QStringList{"Road at 1,1"});
    EXPECT_EQ(Captions(Node({"Team 1", level + rssstroops, "Roads"})), QStringList{"Road at 2,2"});
    EXPECT_EQ(Captions(Node({"Team 1", level + rssstab, "Roads"})), QStringList{"Road at 3,3"});
    // The ware added to all teams inside MEDIUM_WARES goes under the Generic node's "Wares to
    // All", below the matching level node.
    EXPECT_EQ(Captions(Node({"Generic", "Wares to All", level + rssstroops})), QStringList{"10 Timber"});
  }
}

// Each line is an AI setting given to the human Team 1, so processing it fails. The load must show
// exactly one report and still read the street on the next line.
TEST_F(ReaderTest, FailingCommandIsReportedAndTheNextOneRead) {
  const struct {
    QByteArray line;
    QByteArray keyword;  // where the index points
    QString command;     // as the report names it
  } cases[] = {
      {"!SET_AI_START_POSITION 5 5", "!SET_AI_START_POSITION", "!SET_AI_START_POSITION"},
      {"!SET_AI_CHARACTER RECRUTS 12", "!SET_AI_CHARACTER", "!SET_AI_CHARACTER RECRUTS"},
      {"!COPY_AI_ATTACK", "!COPY_AI_ATTACK", "!COPY_AI_ATTACK"},
  };
  for (const auto& c : cases) {
    Reset();
    prompts.clear();
    // Team 1 is human: it has no AI settings.
    const QByteArray script = kHeader + c.line + "\r\n!SET_STREET 1 2\r\n";
    Load(script);
    ASSERT_EQ(prompts.messages().size(), 1) << c.line.toStdString();
    const QString report = prompts.messages()[0];
    EXPECT_TRUE(report.contains("Function: Command Processing Function\r\n"));
    EXPECT_TRUE(report.contains("Type: Access Violation\r\n"));
    EXPECT_TRUE(report.contains("Section: 02: Processing item\r\n"));
    // The report gives the command with its second word when it has one, for example
    // "!SET_AI_CHARACTER RECRUTS". The index is where the keyword starts in the normalised script.
    EXPECT_TRUE(report.contains("Last command proccessed: " + c.command + " at index " +
                                QString::number(IndexOf(script, c.keyword)) + "\r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(rsmissionitembugnotes + "\r\n"));
    EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), QStringList{"Road at 1,2"});
  }
}

// Commands that cannot apply are passed over without a message and change
// no other team.
TEST_F(ReaderTest, CommandsWithoutTheirPlaceArePassedOver) {
  // This snapshot of every row after the header alone is the baseline: each case must leave the
  // tree exactly as it was.
  Load(kHeader);
  const std::vector<NodeRow> before = AllRows();
  const struct {
    const char* name;
    QByteArray body;
  } cases[] = {
      {"team that does not exist",
       "!SET_CURR_PLAYER 5\r\n!SET_HOUSE 11 1 1\r\n!SET_STREET 1 1\r\n!SET_UNIT 0 1 1\r\n"
       "!ADD_WARE 1 1\r\n!SET_AI_START_POSITION 1 1\r\n!COPY_AI_ATTACK\r\n!SET_ALLIANCE 0 1\r\n"
       "!SET_NEW_REMAP 1 2 3 4 5 6 7 8\r\n!SET_AI_DEFENSE 1 1 0 0 5 0\r\n!SET_HOUSE_DAMAGE 5\r\n"
       "!SET_AI_PLAYER\r\n!SET_HUMAN_PLAYER 5\r\n!CLEAR_UP 1 1 1\r\n!BLOCK_HOUSE 13\r\n"
       "!SET_AI_CHARACTER RECRUTS 3\r\n!SET_CURR_PLAYER 0\r\n"},
      {"unknown game codes",
       "!SET_HOUSE 26 1 1\r\n!SET_UNIT 40 1 1\r\n!SET_UNIT -1 1 1\r\n!SET_UNIT_BY_STOCK 20\r\n"
       "!ADD_WARE 30 5\r\n!ADD_WARE_TO_ALL 30 5\r\n!ADD_WEAPON 3 5\r\n!ADD_GOAL 5 1 0 1\r\n"
       "!ADD_LOST_GOAL 2 1 0 1\r\n!SET_GROUP 40 1 1 0 1 1\r\n!BLOCK_HOUSE 26\r\n"
       "!RELEASE_HOUSE 99\r\n"},
      {"group words outside the four",
       "!SET_CURR_PLAYER 1\r\n!SET_AI_DEFENSE 1 1 0 4 5 0\r\n"
       "!SET_AI_CHARACTER TROUP_PARAM 7 1 1\r\n!SET_CURR_PLAYER 0\r\n"},
      {"alliance with a team that does not exist", "!SET_ALLIANCE 6 1\r\n"},
      {"building lists and revealers of the wrong team kind",
       "!SET_CURR_PLAYER 1\r\n!BLOCK_HOUSE 13\r\n!RELEASE_HOUSE 13\r\n!RELEASE_ALL_HOUSES\r\n"
       "!CLEAR_UP 1 1 1\r\n!SET_CURR_PLAYER 0\r\n"},
      {"qualifiers before any object", "!SET_HOUSE_DAMAGE 5\r\n!SEND_GROUP 1 1 1\r\n"
                                       "!ATTACK_POSITION 1 1\r\n!SET_GROUP_FOOD\r\n"},
  };
  // Reset and prompts.clear come before every case, so both the row comparison and the
  // empty-message check cover that case alone.
  for (const auto& c : cases) {
    Reset();
    prompts.clear();
    Load(kHeader + c.body);
    EXPECT_EQ(AllRows(), before) << c.name;
    EXPECT_TRUE(prompts.messages().isEmpty()) << c.name << ": " << prompts.messages().join("|").toStdString();
  }
}

// Before !SET_MAP there is no Generic node, so these commands are dropped without a message. The
// centre screen and mission type keep their defaults, 1,1 and Normal.
TEST_F(ReaderTest, CommandsBeforeTheGenericNodeArePassedOver) {
  Load("!SET_UNIT 25 3 4\r\n!ADD_GOAL 3 1 0 1\r\n!CENTER_SCREEN 5 5\r\n!SET_TACTIC\r\n"
       "!SET_MAP a.map\r\n");
  EXPECT_TRUE(prompts.messages().isEmpty());
  EXPECT_EQ(Captions(Node({"Generic", "Animals"})), QStringList());
  EXPECT_EQ(Captions(Node({"Generic", "Goals"})), QStringList());
  EXPECT_EQ(Node({"Generic", "Centre Screen"})->text(0), "Centre Screen at 1,1");
  EXPECT_EQ(Node({"Generic", "Mission Type"})->text(0), "Mission Type: Normal");
}

// Numbers outside the known lists are stored unchanged, and the captions show "Unknown": goal
// status 7, troop and defence direction 12, attack type 9 and target 8. The last !SET_AI_DEFENSE
// number (5) becomes AILine.
TEST_F(ReaderTest, NumbersOutsideTheirListsAreKeptAsRead) {
  Load(kHeader +
       "!ADD_GOAL 3 7 0 1\r\n!SET_GROUP 14 1 1 12 1 1\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_AI_DEFENSE 5 6 12 0 8 5\r\n"
       "!SET_AI_ATTACK TYPE 9\r\n!SET_AI_ATTACK TARGET 8\r\n!COPY_AI_ATTACK\r\n");
  EXPECT_TRUE(prompts.messages().isEmpty());
  QTreeWidgetItem* goal = Node({"Generic", "Goals"})->child(0);
  EXPECT_EQ(goal->text(0), "Unknown important buildings of player 2 // ");
  EXPECT_EQ(NodeData(goal)->GoalStatus, 7);
  EXPECT_EQ(NodeData(Node({"Team 1", "Troops"})->child(0))->Direction, 12);
  const TGenericMissionObject* defence = NodeData(Node({"Team 2", "AI Defence Positions"})->child(0));
  EXPECT_EQ(defence->Direction, 12);
  EXPECT_EQ(defence->AILine, 5);
  QTreeWidgetItem* attack = Node({"Team 2", "AI Attacks"})->child(0);
  EXPECT_EQ(attack->text(0), "Type: Unknown Target: Unknown // ");
  EXPECT_EQ(NodeData(attack)->AttackType, 9);
  EXPECT_EQ(NodeData(attack)->AttackTarget, 8);
}

// The remap stops at the end of its line. If it read on, the street's 4 and 5 would join its
// numbers, and the road would be lost.
TEST_F(ReaderTest, TeamColourTakesOnlyTheNumbersOfItsOwnLine) {
  Load(kHeader + "!SET_NEW_REMAP 1 2 3\r\n!SET_STREET 4 5\r\n");
  QTreeWidgetItem* colour = Node({"Team 1", "Colour"});
  EXPECT_EQ(colour->text(0), "Colour: Custom (1 2 3)");
  EXPECT_EQ(NodeData(colour)->Remap, "1 2 3");
  EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), QStringList{"Road at 4,5"});
}

// Pictures are made only by a redraw. RefreshMission needs Busy off and NeedsRefresh on, so the
// test sets both after the load.
TEST_F(ReaderTest, ReplacedValueObjectIsFreedWithItsPictures) {
  Load(kHeader + "!CENTER_SCREEN 20 30\r\n");
  // The redraw after a load makes the objects' pictures.
  MissionData->Busy = false;
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
  QTreeWidgetItem* centre = Node({"Generic", "Centre Screen"});
  // These refs are expected to become null once their pictures are deleted, which is how the test
  // sees the old object being freed.
  TMapImageRef picture = NodeData(centre)->Image;
  TMapImageRef marker = NodeData(centre)->TeamMarker;
  ASSERT_TRUE(picture);
  // The scene's item count before the replacement; the new object's two pictures should bring it
  // back to the same number.
  const int items = int(host.scene->items().size());

  // The raw line keeps its spaces and a carriage return, and player index 2 is passed. The reader
  // must trim the line and replace the existing centre screen rather than add a second one.
  MissionData->ProcessCommand(hvoCenterScreen, " !CENTER_SCREEN 5 6 \r ", "!CENTER_SCREEN", 2);
  EXPECT_EQ(centre->text(0), "Centre Screen at 5,6");
  EXPECT_TRUE(picture.isNull());
  EXPECT_TRUE(marker.isNull());
  EXPECT_EQ(host.scene->items().size(), items);  // the new object's two pictures
}

// A comment is the trimmed text after the first "//" on the command's own line. A later "//" stays
// in the text. A "!" keyword ends the comment, because that text is read as a command. Marks that
// do not start a keyword stay in the comment.
TEST_F(ReaderTest, LineCommentIsTheTextAfterTheSlashesOfTheCommandsLine) {
  const struct {
    QByteArray line;
    QString comment;
  } cases[] = {
      {"!SET_HOUSE 11 1 1 //  spaced out  \r\n", "spaced out"},
      {"!SET_HOUSE 11 1 1\r\n// next line\r\n", ""},
      {"!SET_HOUSE 11 1 1 // a // b\r\n", "a // b"},
      {"!SET_HOUSE 11 1 1 //", ""},  // no line end after it
      // A command after the slashes is a command, not comment text: kept in
      // the comment, every save and reopen would run it once more.
      {"!SET_HOUSE 11 1 1 // store !ADD_WARE 2 50\r\n", "store"},
      {"!SET_HOUSE 11 1 1 //!SET_STREET 3 4\r\n", ""},
      {"!SET_HOUSE 11 1 1 // well done! ! yes\r\n", "well done ! ! yes"},
  };
  for (const auto& c : cases) {
    Reset();
    Load(kHeader + c.line);
    QTreeWidgetItem* buildings = Node({"Team 1", "Buildings"});
    // ASSERT rather than EXPECT, so child(0) is never read when the building is missing.
    ASSERT_EQ(buildings->childCount(), 1) << c.line.toStdString();
    EXPECT_EQ(NodeData(buildings->child(0))->Comment, c.comment) << c.line.toStdString();
  }
}

}  // namespace

// The returned reference points into MissionData. Read it before the next Reset or Load replaces
// the summary.
class LoadSummaryTest : public ReaderTest {
 protected:
  // A load as the window's re-parse makes it, and what it passed over.
  const TLoadSummary& Summarise(const QByteArray& script) {
    Load(script);
    return MissionData->LoadSummary;
  }
};

TEST_F(LoadSummaryTest, CountsTheCommandsPassedOverAndNamesTheFirstWithTheirLines) {
  // kHeader takes lines 1 to 7.
  const struct {
    const char* name;
    QByteArray tail;
    QStringList lines;
  } cases[] = {
      {"comments and blank lines", "// a note! with marks !and words\r\n\r\n!SET_STREET 5 5 // road!\r\n", {}},
      {"unknown keyword", "!SET_STREET 5 5\r\n!NO_SUCH_COMMAND 1 2\r\n", {"Line 9: !NO_SUCH_COMMAND 1 2"}},
      {"unknown game code", "!SET_HOUSE 99 3 4 // hall\r\n", {"Line 8: !SET_HOUSE 99 3 4 // hall"}},
      {"unknown second word", "!SET_AI_CHARACTER NOTHING 5\r\n", {"Line 8: !SET_AI_CHARACTER NOTHING 5"}},
      {"team that does not exist", "!SET_CURR_PLAYER 5\r\n!SET_STREET 1 1\r\n",
       {"Line 8: !SET_CURR_PLAYER 5", "Line 9: !SET_STREET 1 1"}},
      {"lines ended by LF and by CR", "\n\r!SET_HOUSE 99 1 1\n", {"Line 10: !SET_HOUSE 99 1 1"}},
      {"two on one line", "!NOPE !SET_STREET 2 2 !NADA\r\n", {"Line 8: !NOPE", "Line 8: !NADA"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    prompts.clear();
    const TLoadSummary& summary = Summarise(kHeader + c.tail);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(summary.Count, c.lines.size());
    EXPECT_EQ(summary.FirstLines, c.lines);
    // StatusText is empty when nothing was passed over. ToolTip is the named lines joined by
    // newlines.
    EXPECT_EQ(summary.StatusText(),
              c.lines.isEmpty() ? QString() : QStringLiteral("Commands passed over: %1").arg(c.lines.size()));
    EXPECT_EQ(summary.ToolTip(), c.lines.join(QLatin1Char('\n')));
  }

  // Past the first few the tooltip says how many more there are.
  Reset();
  const TLoadSummary& many = Summarise(kHeader + QByteArray("!NOPE\r\n").repeated(8));
  EXPECT_EQ(many.StatusText(), QStringLiteral("Commands passed over: 8"));
  EXPECT_EQ(many.ToolTip().split(QLatin1Char('\n')),
            (QStringList{"Line 8: !NOPE", "Line 9: !NOPE", "Line 10: !NOPE", "Line 11: !NOPE", "Line 12: !NOPE",
                         "... and 3 more"}));
}

// Each way a command can fail to apply counts it once, named with its line,
// without a message: a missing team, place or object, a word or code that
// names nothing, a team of the wrong kind, and a precondition that fails.
TEST_F(LoadSummaryTest, EveryKindOfCommandThatCannotApplyIsCountedOnce) {
  const struct {
    const char* name;
    QByteArray script;
    QStringList lines;
  } cases[] = {
      {"team that does not exist",
       kHeader + "!SET_CURR_PLAYER 5\r\n!SET_HOUSE 11 1 1\r\n!SET_AI_START_POSITION 1 1\r\n"
                 "!COPY_AI_ATTACK\r\n!SET_HOUSE_DAMAGE 5\r\n",
       {"Line 8: !SET_CURR_PLAYER 5", "Line 9: !SET_HOUSE 11 1 1", "Line 10: !SET_AI_START_POSITION 1 1",
        "Line 11: !COPY_AI_ATTACK", "Line 12: !SET_HOUSE_DAMAGE 5"}},
      {"human team that does not exist", kHeader + "!SET_HUMAN_PLAYER 6\r\n!SET_ALLIANCE 6 1\r\n",
       {"Line 8: !SET_HUMAN_PLAYER 6", "Line 9: !SET_ALLIANCE 6 1"}},
      {"group words outside the four",
       kHeader + "!SET_CURR_PLAYER 1\r\n!SET_AI_DEFENSE 1 1 0 4 5 0\r\n!SET_AI_CHARACTER TROUP_PARAM 7 1 1\r\n",
       {"Line 9: !SET_AI_DEFENSE 1 1 0 4 5 0", "Line 10: !SET_AI_CHARACTER TROUP_PARAM 7 1 1"}},
      {"unknown game codes",
       kHeader + "!SET_UNIT 40 1 1\r\n!SET_UNIT 26 1 1 // a\r\n!SET_GROUP 40 1 1 0 1 1\r\n!ADD_WARE 30 5\r\n"
                 "!SET_UNIT_BY_STOCK 20\r\n",
       {"Line 8: !SET_UNIT 40 1 1", "Line 10: !SET_GROUP 40 1 1 0 1 1", "Line 11: !ADD_WARE 30 5",
        "Line 12: !SET_UNIT_BY_STOCK 20"}},
      {"more unknown game codes",
       kHeader + "!ADD_WARE_TO_ALL 30 5\r\n!ADD_WEAPON 3 5\r\n!ADD_LOST_GOAL 2 1 0 1\r\n!BLOCK_HOUSE 26\r\n",
       {"Line 8: !ADD_WARE_TO_ALL 30 5", "Line 9: !ADD_WEAPON 3 5", "Line 10: !ADD_LOST_GOAL 2 1 0 1",
        "Line 11: !BLOCK_HOUSE 26"}},
      {"building lists and revealers of an AI team",
       kHeader + "!SET_CURR_PLAYER 1\r\n!BLOCK_HOUSE 13\r\n!RELEASE_ALL_HOUSES\r\n!CLEAR_UP 1 1 1\r\n",
       {"Line 9: !BLOCK_HOUSE 13", "Line 10: !RELEASE_ALL_HOUSES", "Line 11: !CLEAR_UP 1 1 1"}},
      {"qualifiers before any object", kHeader + "!SEND_GROUP 1 1 1\r\n!ATTACK_POSITION 1 1\r\n!SET_GROUP_FOOD\r\n",
       {"Line 8: !SEND_GROUP 1 1 1", "Line 9: !ATTACK_POSITION 1 1", "Line 10: !SET_GROUP_FOOD"}},
      // A human team's copy of the lists applies: it is the entry read before.
      {"a second human team's lists",
       kHeader + "!ADD_GOAL 1 0 0 1\r\n!SET_CURR_PLAYER 1\r\n!SET_HUMAN_PLAYER 1\r\n!ADD_GOAL 1 0 0 1\r\n"
                 "!SET_UNIT 25 2 2\r\n",
       {}},
      {"teams made twice", kHeader + "!SET_MAX_PLAYER 3\r\n!SET_MULTIPLAYER\r\n",
       {"Line 8: !SET_MAX_PLAYER 3", "Line 9: !SET_MULTIPLAYER"}},
      {"before the Generic node", "!SET_UNIT 25 3 4\r\n!SET_TACTIC\r\n!CENTER_SCREEN 5 5\r\n!SET_MAP a.map\r\n",
       {"Line 1: !SET_UNIT 25 3 4", "Line 2: !SET_TACTIC", "Line 3: !CENTER_SCREEN 5 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    prompts.clear();
    const TLoadSummary& summary = Summarise(c.script);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(summary.Count, c.lines.size());
    EXPECT_EQ(summary.FirstLines, c.lines);
  }
}

// After the load's one report, each command that misses a node it needs
// joins the summary with its failure, whichever command it is, and the
// commands after it are read as ever.
TEST_F(LoadSummaryTest, EveryCommandThatMissesItsNodeAfterTheReportJoinsTheSummary) {
  const QByteArray first = "!SET_AI_CHARACTER RECRUTS 5\r\n";  // the human team has no AI part
  const QByteArray commands[] = {
      "!SET_AI_DEFENSE 1 1 0 0 5 0", "!COPY_AI_ATTACK", "!SET_AI_CHARACTER TROUP_PARAM 1 1 1",
      "!SET_AI_START_POSITION 3 3", "!SET_AI_CHARACTER MAX_SOLDIER 9",
  };
  for (const QByteArray& command : commands) {
    SCOPED_TRACE(command.toStdString());
    Reset();
    prompts.clear();
    const TLoadSummary& summary = Summarise(kHeader + first + command + "\r\n!SET_STREET 4 4\r\n");
    EXPECT_EQ(prompts.messages().size(), 1);
    // The first failure is the report's.
    EXPECT_EQ(summary.FirstLines,
              QStringList{"Line 9: " + QString::fromLatin1(command) + " (Access Violation)"});
    EXPECT_EQ(Captions(Node({"Team 1", "Roads"})), QStringList{"Road at 4,4"});
  }
}

TEST_F(LoadSummaryTest, ALoadShowsOneReportAndGathersTheLaterFailuresIntoItsSummary) {
  // Twenty AI settings for the human team, which has no AI part to hold them.
  const QByteArray script = kHeader + QByteArray("!SET_AI_CHARACTER RECRUTS 5\r\n").repeated(20) + "!NOPE\r\n";
  const TLoadSummary& summary = Summarise(script);
  ASSERT_EQ(prompts.messages().size(), 1);
  EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("Type: Access Violation")));
  EXPECT_EQ(summary.Count, 20);
  EXPECT_EQ(summary.FirstLines.value(0), QStringLiteral("Line 9: !SET_AI_CHARACTER RECRUTS 5 (Access Violation)"));
  // Active is expected to be off once the load has ended.
  EXPECT_FALSE(summary.Active);

  // The next load has a report of its own again.
  Reset();
  prompts.clear();
  // Its only failure goes to its own report, so the new summary counts nothing.
  Load(kHeader + "!SET_AI_CHARACTER RECRUTS 5\r\n");
  EXPECT_EQ(prompts.messages().size(), 1);
  EXPECT_EQ(MissionData->LoadSummary.Count, 0);

  // Outside a load every failure is reported, as before.
  prompts.clear();
  for (int i = 0; i < 2; ++i) {
    // Called directly, outside any load, each failing call shows its own report: two calls, two
    // messages.
    MissionData->ProcessCommand(hvoAIMaxRecruts, " !SET_AI_CHARACTER RECRUTS 5 \r ", "!SET_AI_CHARACTER RECRUTS", 2);
  }
  EXPECT_EQ(prompts.messages().size(), 2);
}

// A load whose caller asks the user about what it passed over shows no
// report: each line it passes over, the failures' too, is named with why.
TEST_F(LoadSummaryTest, ALoadThatGathersItsFailuresNamesEachLineWithWhy) {
  const QByteArray multiplayer = "!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 1\r\n";
  const struct {
    const char* name;
    QByteArray script;
    QList<TPassedOverLine> lines;
  } cases[] = {
      {"an AI setting in a human team", kHeader + "!SET_AI_CHARACTER RECRUTS 5\r\n!COPY_AI_ATTACK\r\n",
       {{8, "!SET_AI_CHARACTER RECRUTS 5", "an AI setting in the section of team 1, a human team"},
        {9, "!COPY_AI_ATTACK", "an AI setting in the section of team 1, a human team"}}},
      {"an AI setting in a multiplayer team", multiplayer + "!SET_AI_START_POSITION 1 1\r\n",
       {{4, "!SET_AI_START_POSITION 1 1", "an AI setting in the section of team 1, a multiplayer team"}}},
      {"not a command", kHeader + "!NOPE 1\r\n!SET_AI_CHARACTER NOTHING 5\r\n!SET_AI_ATTACK WHEN 1\r\n",
       {{8, "!NOPE 1", "not a command"},
        {9, "!SET_AI_CHARACTER NOTHING 5", "not a command"},
        {10, "!SET_AI_ATTACK WHEN 1", "not a command"}}},
      {"codes in no row of their table",
       kHeader + "!SET_HOUSE 99 3 4\r\n!SET_UNIT 40 1 1\r\n!SET_GROUP 40 1 1 0 1 1\r\n!ADD_WARE 30 5\r\n"
                 "!ADD_WEAPON 3 5\r\n!ADD_LOST_GOAL 2 1 0 1\r\n",
       {{8, "!SET_HOUSE 99 3 4", "no building with code 99"},
        {9, "!SET_UNIT 40 1 1", "no unit or animal with code 40"},
        {10, "!SET_GROUP 40 1 1 0 1 1", "no troop with code 40"},
        {11, "!ADD_WARE 30 5", "no ware with code 30"},
        {12, "!ADD_WEAPON 3 5", "no weapon with code 3"},
        {13, "!ADD_LOST_GOAL 2 1 0 1", "no goal with code 2"}}},
      {"teams",
       kHeader + "!SET_CURR_PLAYER 5\r\n!SET_STREET 1 1\r\n!SET_CURR_PLAYER 0\r\n!SET_ALLIANCE 6 1\r\n"
                 "!SET_MAX_PLAYER 3\r\n",
       {{8, "!SET_CURR_PLAYER 5", "there is no team 6"},
        {9, "!SET_STREET 1 1", "there is no team 6"},
        {11, "!SET_ALLIANCE 6 1", "no team 7 to be allied with"},
        {12, "!SET_MAX_PLAYER 3", "the teams are made already"}}},
      {"an AI team's lists and groups",
       kHeader + "!SET_CURR_PLAYER 1\r\n!BLOCK_HOUSE 13\r\n!CLEAR_UP 1 1 1\r\n!SET_AI_DEFENSE 1 1 0 4 5 0\r\n",
       {{9, "!BLOCK_HOUSE 13", "a building list in the section of team 2, an AI team"},
        {10, "!CLEAR_UP 1 1 1", "a map revealer in the section of team 2, an AI team"},
        {11, "!SET_AI_DEFENSE 1 1 0 4 5 0", "no AI troop group: the group is 0, 1, 2 or 3"}}},
      {"nothing to change", kHeader + "!SET_HOUSE_DAMAGE 5\r\n!SEND_GROUP 1 1 1\r\n",
       {{8, "!SET_HOUSE_DAMAGE 5", "no building before it"}, {9, "!SEND_GROUP 1 1 1", "no troop before it"}}},
      {"before the map", "!SET_UNIT 25 3 4\r\n!SET_TACTIC\r\n!SET_MAP a.map\r\n",
       {{1, "!SET_UNIT 25 3 4", "it comes before the map command \"!SET_MAP\""},
        {2, "!SET_TACTIC", "it comes before the map command \"!SET_MAP\""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    prompts.clear();
    // Unlike Load, this call passes true as the last argument, which asks for failures to be
    // gathered instead of reported.
    MissionData->LoadMission(QString(), c.script, false, true);
    const TLoadSummary& summary = MissionData->LoadSummary;
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    EXPECT_EQ(summary.Count, c.lines.size());
    ASSERT_EQ(summary.Lines.size(), c.lines.size());
    for (qsizetype i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(summary.Lines[i].Line, c.lines[i].Line);
      EXPECT_EQ(summary.Lines[i].Command, c.lines[i].Command);
      EXPECT_EQ(summary.Lines[i].Why, c.lines[i].Why);
    }
  }

  // The first ten are named; the count goes on.
  Reset();
  MissionData->LoadMission(QString(), kHeader + QByteArray("!SET_AI_CHARACTER RECRUTS 5\r\n").repeated(12), false,
                           true);
  EXPECT_TRUE(prompts.messages().isEmpty());
  EXPECT_EQ(MissionData->LoadSummary.Count, 12);
  EXPECT_EQ(MissionData->LoadSummary.Lines.size(), TLoadSummary::AskedLines);
  EXPECT_EQ(MissionData->LoadSummary.Lines.last().Line, 17);
}

// A reader stopping part-way names what it did not read.
TEST_F(LoadSummaryTest, AGatheringLoadThatStopsSaysSo) {
  // Raised as the idle team 2 is removed, after the last command.
  auto armed = std::make_shared<bool>(true);
  // The flag is shared between the lambda and the test, so the handler throws only on the first
  // item change, and later tree changes during cleanup do not throw again.
  QObject::connect(host.tree.get(), &QTreeWidget::currentItemChanged, host.tree.get(), [armed] {
    if (!*armed) return;
    *armed = false;
    throw HovError(ErrorKind::InOutError, "disk gone");
  });
  MissionData->LoadMission(QString(), "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n", false,
                           true);
  EXPECT_FALSE(*armed);
  EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
  ASSERT_EQ(MissionData->LoadSummary.Lines.size(), 1);
  EXPECT_EQ(MissionData->LoadSummary.Lines[0].Line, 0);
  EXPECT_EQ(MissionData->LoadSummary.Lines[0].Why,
            QStringLiteral("reading stopped after the last command (Input output error)"));
}

// A load makes no map pictures: the redraw after it makes each object's,
// once, and puts them on the scene; a load that is never drawn leaves none.
TEST_F(ReaderTest, TheRedrawAfterALoadMakesTheObjectsPicturesOnce) {
  // TMapImage::Existing counts the pictures alive at the moment. The load alone must leave it
  // unchanged.
  const qsizetype before = TMapImage::Existing();
  Load(kHeader + "!SET_HOUSE 11 10 10\r\n!SET_STREET 4 5\r\n!SET_UNIT 0 14 14\r\n"
                 "!SET_GROUP 14 16 16 4 3 9\r\n!SEND_GROUP 20 20 1\r\n");
  std::vector<TGenericMissionObject*> drawn;
  for (QTreeWidgetItemIterator it(host.TreeView()); *it; ++it) {
    TGenericMissionObject* obj = NodeData(*it);
    if (obj && TGenericMissionObject::IsDrawnOnMap(obj->ObjectType)) drawn.push_back(obj);
  }
  // At least the house, the road, the unit and the troop group are expected among the objects
  // drawn on the map.
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(TMapImage::Existing(), before);
  for (const TGenericMissionObject* obj : drawn) EXPECT_TRUE(obj->Image.isNull()) << obj->ObjectType;

  MissionData->Busy = false;
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
  qsizetype made = 0;
  for (const TGenericMissionObject* obj : drawn) {
    SCOPED_TRACE(obj->ObjectType);
    ASSERT_FALSE(obj->Image.isNull());
    ASSERT_FALSE(obj->TeamMarker.isNull());
    EXPECT_EQ(obj->DamageImage.isNull(), obj->ObjectType != hvoBuilding);
    EXPECT_EQ(obj->Image->scene(), host.scene.get());
    EXPECT_EQ(obj->TeamMarker->scene(), host.scene.get());
    // A building also gets a damage picture, so it accounts for three pictures; every other drawn
    // object accounts for two.
    made += obj->ObjectType == hvoBuilding ? 3 : 2;
  }
  EXPECT_EQ(TMapImage::Existing(), before + made);

  // Drawn again, nothing new is made, and a picture gone stays gone.
  const TMapImageRef first = drawn.front()->Image;
  // Deleting the marker directly nulls its ref. The second redraw must neither remake it nor
  // replace the image, so the count drops by exactly one.
  delete drawn.front()->TeamMarker.data();
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
  EXPECT_EQ(drawn.front()->Image, first);
  EXPECT_TRUE(drawn.front()->TeamMarker.isNull());
  EXPECT_EQ(TMapImage::Existing(), before + made - 1);
}
