// The bridge's text routines, its editor operations, the free attack
// numbers, and every way a caret line is refused before a dialog opens.

#include <gtest/gtest.h>

#include "dialogs/bridge_fixture.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"

using bridgetest::Fixture;

// LeftStrTo gives the text before the first occurrence of Sub, but only when at least two
// characters remain from that occurrence on; otherwise it gives an empty string. In "x!!" the
// first "!" leaves "!!", so "x" comes back; in "abc!" only "!" remains, so nothing does.
TEST(BridgeText, LeftStrToStopsBeforeTheFirstOccurrenceThatLeavesTwoCharacters) {
  const struct {
    const char* s;
    const char* sub;
    const char* result;
  } rows[] = {
      {"  !SET_HOUSE 1", "!", "  "},
      {"// !SET_STREET 1 1", "!", "// "},
      {"!SET_STREET 1 1", "!", ""},  // begins with it
      {"abc!", "!", ""},             // only at the very end
      {"ab!c", "!", "ab"},           // two characters remain from it
      {"no bang", "!", ""},
      {"x!!", "!", "x"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(THoVEditBridge::LeftStrTo(r.s, r.sub), QString::fromLatin1(r.result)) << r.s;
  }
}

// Only spaces split; a TAB inside a word stays in it, and control characters at the ends of the
// text, such as \r and \x01, are dropped.
TEST(BridgeText, GetParamsSplitsAtBlanksOnlyAndTrimsControlCharacters) {
  EXPECT_EQ(THoVEditBridge::GetParams(QStringLiteral("  1  30000\t 3\r")), QStringList({"1", "30000", "3"}));
  EXPECT_EQ(THoVEditBridge::GetParams(QStringLiteral("a\tb c")), QStringList({"a\tb", "c"}));
  EXPECT_EQ(THoVEditBridge::GetParams(QStringLiteral("\x01 x")), QStringList({"x"}));
  EXPECT_TRUE(THoVEditBridge::GetParams(QString()).isEmpty());
}

// Matching is exact and case-sensitive, and where several rows match, the last one counts, as
// !ADD_GOAL giving hvoSendMessage and !SET_UNIT giving hvoAnimals show. The bare "!" maps to
// hvoSetMap while "!SET_MAP" matches nothing, and !SET_AI_CHARACTER needs its second word.
TEST(BridgeText, ReturnTypeFromCommandTakesTheLastMatchingRow) {
  const struct {
    const char* command;
    THoVObjectType kind;
  } rows[] = {
      {"!SET_HOUSE", hvoBuilding},
      {"!ADD_GOAL", hvoSendMessage},
      {"!SET_UNIT", hvoAnimals},
      {"!CLEAR_UP", hvoClearAll},
      {"!SET_AI_CHARACTER RECRUTS", hvoAIMaxRecruts},
      {"!SET_AI_ATTACK", hvoAIAttack},
      {"!COPY_AI_ATTACK", hvoAIAttack},
      {"!", hvoSetMap},
      {"!SET_MAP", hvoNull},
      {"!set_house", hvoNull},
      {"SET_HOUSE", hvoNull},
      {"!SET_AI_CHARACTER", hvoNull},
  };
  for (const auto& r : rows) EXPECT_EQ(THoVEditBridge::ReturnTypeFromCommand(r.command), r.kind) << r.command;
}

TEST(BridgeEditor, AddedLinesGoBelowTheCaretOneUndoStepEach) {
  Fixture f;
  f.setScript(QString());
  // An empty script takes the line with no line break added, and the file is marked changed once.
  f.bridge->AddTextAtCurrent(QStringLiteral("!SET_STREET 1 1"));
  EXPECT_EQ(f.text(), "!SET_STREET 1 1");
  EXPECT_EQ(f.caretLine(), 0);
  EXPECT_EQ(f.marks, QList<bool>({false}));

  f.setScript(QStringLiteral("a\nb\nc\nd\ne"), 2);
  f.bridge->AddTextAtCurrent(QStringLiteral("!SET_STREET 1 1"));
  f.bridge->AddTextAtCurrent(QStringLiteral("!SET_FIELD 1 1"));
  EXPECT_EQ(f.text(), "a\nb\nc\n!SET_STREET 1 1\n!SET_FIELD 1 1\nd\ne");
  EXPECT_EQ(f.caretLine(), 4);
  // Each added line is its own undo step.
  f.editor.undo();
  EXPECT_EQ(f.text(), "a\nb\nc\n!SET_STREET 1 1\nd\ne");
  f.editor.undo();
  EXPECT_EQ(f.text(), "a\nb\nc\nd\ne");
}

TEST(BridgeEditor, ReplacedLineComesBackWithOneUndo) {
  Fixture f;
  f.setScript(QStringLiteral("!SET_STREET 1 1\n!SET_HOUSE 13 5 5\n!SET_FIELD 2 2"), 1);
  // The caret line's text is replaced in place, and the caret stays on it.
  f.bridge->ReplaceTextAtCurrent(QStringLiteral("!SET_HOUSE 11 6 6"));
  EXPECT_EQ(f.text(), "!SET_STREET 1 1\n!SET_HOUSE 11 6 6\n!SET_FIELD 2 2");
  EXPECT_EQ(f.caretLine(), 1);
  EXPECT_EQ(f.marks, QList<bool>({false}));
  f.editor.undo();
  EXPECT_EQ(f.text(), "!SET_STREET 1 1\n!SET_HOUSE 13 5 5\n!SET_FIELD 2 2");
}

// The free number is the lowest one that no !COPY_AI_ATTACK line gives exactly as written: "04"
// does not take 4, so 0 to 3 and 04 leave 4 free. Each line is read from its first "!", so a
// commented-out copy still takes its number. A line with no number, a longer keyword or
// !SET_AI_ATTACK takes none.
TEST(BridgeAttackNumbers, TheLowestNumberNoEndTagCarriesAsWritten) {
  const struct {
    const char* script;
    int free;
  } rows[] = {
      {"", 0},
      {"!COPY_AI_ATTACK 0\n!COPY_AI_ATTACK 2", 1},
      {"!COPY_AI_ATTACK 0\n!COPY_AI_ATTACK 1\n!COPY_AI_ATTACK 2\n!COPY_AI_ATTACK 3\n!COPY_AI_ATTACK 04", 4},
      {"!COPY_AI_ATTACK 0\n  // !COPY_AI_ATTACK 1 // old", 2},  // from the first "!" on
      {"\t!COPY_AI_ATTACK\t0", 1},                              // a TAB is a blank
      {"!COPY_AI_ATTACK\n!COPY_AI_ATTACKS 0\n!SET_AI_ATTACK 0", 0},
  };
  Fixture f;
  for (const auto& r : rows) {
    f.setScript(QString::fromLatin1(r.script));
    EXPECT_EQ(f.bridge->GetFreeAIAttackSlot(), r.free) << r.script;
  }
  f.setScript(QStringLiteral("!COPY_AI_ATTACK 04"));
  EXPECT_TRUE(f.bridge->AIAttackSlotFree(4));
  // Text after the number does not stop it from taking 4.
  f.setScript(QStringLiteral("!COPY_AI_ATTACK 4 // the fourth"));
  EXPECT_FALSE(f.bridge->AIAttackSlotFree(4));
  // None of these lookups reports anything.
  EXPECT_TRUE(f.script.messages().isEmpty());
}

TEST(BridgeAttackNumbers, NoneFreeBelowAThousandIsReportedAndGivesAThousand) {
  Fixture f;
  QStringList lines;
  for (int i = 0; i < 1000; ++i) lines << QStringLiteral("!COPY_AI_ATTACK ") + QString::number(i);
  f.setScript(lines.join(QLatin1Char('\n')), 7);
  EXPECT_FALSE(f.bridge->AIAttackSlotFree(999));
  // With none free, the search reports rsnoaiattackavalibe once and gives 1000.
  EXPECT_EQ(f.bridge->GetFreeAIAttackSlot(), 1000);
  EXPECT_EQ(f.script.messages(), QStringList({rsnoaiattackavalibe}));
  EXPECT_EQ(f.caretLine(), 7);
}

TEST(BridgeNoDialog, CommandsWithoutParametersAreAddedAtOnceAndNotEdited) {
  Fixture f;
  const struct {
    THoVObjectType kind;
    const char* line;
  } rows[] = {
      {hvoClearAll, "!CLEAR_UP 255"},
      {hvoAINoBuild, "!SET_AI_NO_BUILD"},
      {hvoAITeam, "!SET_AI_PLAYER"},
      {hvoAllFighting, "!SET_TACTIC"},
      {hvoAllowAllBuildings, "!RELEASE_ALL_HOUSES"},
      {hvoTroupFood, "!SET_GROUP_FOOD"},
  };
  // Each kind is added below the last line without a dialog, and the caret moves to it.
  for (const auto& r : rows) {
    f.setScript(QStringLiteral("!SET_MAX_PLAYER 2"));
    f.bridge->AddCommand(r.kind);
    EXPECT_EQ(f.text(), QStringLiteral("!SET_MAX_PLAYER 2\n") + r.line) << r.line;
    EXPECT_EQ(f.caretLine(), 1);
    EXPECT_EQ(f.modalRuns(), 0);
  }

  f.setScript(QStringLiteral("!SET_AI_NO_BUILD"));
  // Editing such a command only explains that it has no dialogue; the text and marks stay as they
  // were.
  f.bridge->DisplayEditNoDlgForm(hvoAINoBuild, hvmEdit);
  EXPECT_EQ(f.script.messages(),
            QStringList({QStringLiteral("As there are no parameters for ") +
                         DialogText->ObjectInfo[hvoAINoBuild].Title + QStringLiteral(", there is no dialogue.")}));
  EXPECT_EQ(f.text(), "!SET_AI_NO_BUILD");
  EXPECT_TRUE(f.marks.isEmpty());
}

namespace {

// Builds the expected no-dialogue message from the start and end strings around the kind's title.
QString NoParams(THoVObjectType kind) { return rsnoparamsstart + DialogText->ObjectInfo[kind].Title + rsnoparamsend; }

}  // namespace

// Each of these lines is refused with exactly the messages given: no
// dialog opens, the text and the modified mark stay as they were.
TEST(BridgeEditLine, RefusedLinesGiveTheirMessageAndChangeNothing) {
  // Each row holds a script, the caret line and the messages in the order shown. In "!SET_HOUSE 11
  // 10 !SET_STREET 6 6" the command stops at the second "!", so it has too few parameters.
  // 99999999999 is not read as a number. A line with no command, or one too short to be a command
  // like "!A", shows nothing. In an AI attack block with targets 7 and 9, 9 is reported before 7.
  Fixture f;
  const struct {
    const char* script;
    int caret;
    QStringList messages;
  } rows[] = {
      // Parameter checks, in their order.
      {"!SET_HOUSE 26 10 10", 0, {"Error with first parameter: 26: Not inside valid range."}},
      {"!SET_UNIT 14 1 1", 0, {"Error with first parameter: 14: Not inside valid range."}},
      {"!SET_AI_CHARACTER TROUP_PARAM 4 1 1", 0, {"Error with first parameter: 4: Not inside valid range."}},
      {"!SET_UNIT_BY_STOCK 14", 0, {"Error with first parameter: 14: Not inside valid range."}},
      {"!BLOCK_HOUSE 26", 0, {"Error with first parameter: 26: Not inside valid range."}},
      {"!RELEASE_HOUSE 29", 0, {"Error with first parameter: 29: Not inside valid range."}},
      {"!SET_NEW_REMAP 1 2 3 4 5 6 7", 0, {"Error: : Not inside valid range."}},
      {"!ADD_WARE 28 5", 0, {"Error with first parameter: 28: Not inside valid range."}},
      {"!ADD_WARE_TO_ALL -1 5", 0, {"Error with first parameter: -1: Not inside valid range."}},
      {"!ADD_WEAPON 15 5", 0, {"Error with first parameter: 15: Not inside valid range."}},
      {"!SET_ALLIANCE 1 2", 0, {"Error with second parameter: 2: Not inside valid range."}},
      {"!ADD_GOAL 5 0 0 0", 0, {"Error with first parameter: 5: Invalid value. Please use a valid goal code."}},
      {"!ADD_LOST_GOAL 2 0 0 0", 0, {"Error with first parameter: 2: Invalid value. Please use a valid goal code."}},
      {"!ADD_GOAL 3 2 0 0", 0, {"Error with second parameter: 2: Invalid value. Choose 0 for save or 1 for destroy"}},
      {"!SEND_GROUP 1 1 8", 0, {"Error with third parameter: 8: Invalid value. Use 0 to 7 for facing direction"}},
      {"!SET_GROUP 13 1 1 9 1 1", 0, {"Error with first parameter: 13: Invalid value. Use 14 to 29 for troop type"}},
      {"!SET_GROUP 14 1 1 9 1 1",
       0,
       {"Error with fourth parameter: 9: Invalid value. Use 0 to 7 for facing direction"}},
      {"!SET_AI_DEFENSE 1 1 9 4 5 2", 0, {"Error with fourth parameter: 4: Invalid value. Use 0 to 3 for troop type"}},
      {"!SET_AI_DEFENSE 1 1 9 0 5 2",
       0,
       {"Error with third parameter: 9: Invalid value. Use 0 to 7 for facing direction"}},
      {"!SET_AI_DEFENSE 1 1 0 0 5 2",
       0,
       {"Error with sixth parameter: 2: Invalid value. Use 0 for front line or 1 for back line"}},
      // Too few parameters, or a word where a number is read.
      {"!SET_HOUSE 11 10", 0, {"Error: Command: \"!SET_HOUSE 11 10\" has too few parameters."}},
      {"  !SET_STREET 1 x // road", 0, {"Error with second parameter: x: Not a number."}},
      {"!SET_GROUP 14 1 1 0 3", 0, {"Error: Command: \"!SET_GROUP 14 1 1 0 3\" has too few parameters."}},
      {"!SET_AI_DEFENSE 1 1 0 0", 0, {"Error: Command: \"!SET_AI_DEFENSE 1 1 0 0\" has too few parameters."}},
      {"!SET_AI_CHARACTER RECRUTS", 0, {"Error: Command: \"!SET_AI_CHARACTER RECRUTS\" has too few parameters."}},
      {"!ADD_GOAL 2 0 5", 0, {"Error: Command: \"!ADD_GOAL 2 0 5\" has too few parameters."}},
      {"!ADD_GOAL", 0, {"Error: Command: \"!ADD_GOAL\" has too few parameters."}},
      {"!CLEAR_UP 1 2", 0, {"Error: Command: \"!CLEAR_UP 1 2\" has too few parameters."}},
      {"!SET_MAP_COLOR red", 0, {"Error with first parameter: red: Not a number."}},
      {"!SET_HOUSE 11 10 !SET_STREET 6 6", 0, {"Error: Command: \"!SET_HOUSE 11 10\" has too few parameters."}},
      {"!SET_HOUSE 99999999999 1 1", 0, {"Error with first parameter: 99999999999: Not a number."}},
      // Unknown commands.
      {"!FOO 1 2", 0, {"Error: Command: \"!FOO 1 2\" Is unknown"}},
      {"!SET_MULTIPLAYER", 0, {"Error: Command: \"!SET_MULTIPLAYER\" Is unknown"}},
      {"// x !SET_AI_CHARACTER NOTHING 5", 0, {"Error: Command: \"!SET_AI_CHARACTER NOTHING 5\" Is unknown"}},
      // Commands without a dialogue, a trailing blank after the keyword too.
      {"!SET_AI_NO_BUILD ", 0, {NoParams(hvoAINoBuild)}},
      {"\t!SET_AI_PLAYER", 0, {NoParams(hvoAITeam)}},
      {"!CLEAR_UP 255", 0, {NoParams(hvoClearAll)}},
      // Lines that are no command say nothing.
      {"", 0, {}},
      {"!A", 0, {}},
      {"   !A ", 0, {}},
      {"// a comment", 0, {}},
      // AI attack blocks.
      {"!SET_AI_ATTACK TYPE 0\n!SET_AI_ATTACK TOTAL_AMOUNT 20", 0, {rsnoaiattackendtag}},
      {"!SET_AI_ATTACK TOTAL_AMOUNT 20\n!COPY_AI_ATTACK 0", 1, {rsnoaiattackstarttag}},
      // The second block has no start tag; the first one's must not count.
      {"!SET_AI_ATTACK TYPE 0\n!SET_AI_ATTACK TARGET 0\n!COPY_AI_ATTACK 0\n"
       "!SET_AI_ATTACK TARGET 1\n!COPY_AI_ATTACK 1",
       3,
       {rsnoaiattackstarttag}},
      {"!SET_AI_ATTACK TYPE 3\n!SET_AI_ATTACK TARGET 0\n!COPY_AI_ATTACK 0",
       0,
       {"Error with AI Attack Type 3: Invalid value. Use 0 to 2"}},
      {"!SET_AI_ATTACK TYPE 0\n!SET_AI_ATTACK TARGET 7\n!SET_AI_ATTACK TARGET 9\n!COPY_AI_ATTACK 0",
       0,
       {"Error with AI Attack Target 9: Invalid value. Use 0 to 3",
        "Error with AI Attack Target 7: Invalid value. Use 0 to 3"}},
      {"!SET_AI_ATTACK TYPE 0\n!SET_AI_ATTACK TROUP_AMOUNT 2\n!COPY_AI_ATTACK 0",
       2,
       {"Error: Command: \"!SET_AI_ATTACK TROUP_AMOUNT 2\" has too few parameters."}},
      {"!SET_AI_ATTACK TYPE 0\n!SET_AI_ATTACK TOTAL_AMOUNT many\n!COPY_AI_ATTACK 0",
       1,
       {"Error with first parameter: many: Not a number."}},
      {"!SET_AI_ATTACK TYPE\n!COPY_AI_ATTACK 0",
       1,
       {"Error: Command: \"!SET_AI_ATTACK TYPE\" has too few parameters."}},
  };
  for (const auto& r : rows) {
    const QString script = QString::fromLatin1(r.script);
    // setScript clears the marks and recorded prompts, so each row is checked on its own.
    f.setScript(script, r.caret);
    f.bridge->EditCurrentLine();
    EXPECT_EQ(f.script.messages(), r.messages) << r.script;
    // No modal ran for any row.
    EXPECT_EQ(f.modalRuns(), 0) << r.script;
    EXPECT_EQ(f.text(), script) << r.script;
    EXPECT_TRUE(f.marks.isEmpty()) << r.script;
  }
}
