/*
 * Checks the word helpers that read mission command lines: mapping a command to an object kind,
 * picking a character by position, cutting text before a substring, splitting off the first word,
 * reading a line's trailing comment and limiting a number. Every test walks a table of inputs and
 * expected results and prints the input of any case that fails.
 */
#include <gtest/gtest.h>

#include "mission/umissionobjects_words.h"

// A lowercase keyword, a missing "!", a trailing space or two spaces before the argument each give
// hvoNull, so only the exact text matches; a lone "!" is expected to give hvoSetMap.
TEST(CommandToObjectType, KeywordsGiveTheirKindAndSharedKeywordsTheLaterRow) {
  const struct {
    const char* command;
    THoVObjectType kind;
  } cases[] = {
      {"!SET_UNIT", hvoAnimals},
      {"!ADD_GOAL", hvoSendMessage},
      {"!CLEAR_UP", hvoClearAll},
      {"!SET_AI_CHARACTER TOWN_DEFENSE", hvoAITownDefence},
      {"!SET_AI_CHARACTER RECRUTS", hvoAIMaxRecruts},
      {"!SET_AI_CHARACTER TROUP_PARAM", hvoDefenceFormation},
      {"!SET_AI_CHARACTER ATTACK_FACTOR", hvoAIAggressiveness},
      {"!SET_AI_CHARACTER", hvoNull},
      {"!SET_AI_CHARACTER  RECRUTS", hvoNull},
      {"!SET_AI_ATTACK", hvoAIAttack},
      {"!COPY_AI_ATTACK", hvoAIAttack},
      {"!SET_MAP", hvoSetMap},
      {"!set_map", hvoNull},
      {"!SET_STREET", hvoRoad},
      {"!SET_HOUSE", hvoBuilding},
      {"!SET_NEW_REMAP", hvoTeamColor},
      {"!NULL", hvoNull},
      {"SET_STREET", hvoNull},
      {"!SET_STREET ", hvoNull},
      {"!UNKNOWN_THING", hvoNull},
      {"", hvoNull},
      {"!", hvoSetMap},
  };
  // Printing the command names the failing row, since all rows share one assertion.
  for (const auto& c : cases) EXPECT_EQ(CommandToObjectType(c.command), c.kind) << c.command;
}

// Positions start at one; a position past the end gives the last character ("abc", 5 gives "c"),
// while zero, a negative position or an empty string give an empty result.
TEST(CharAt, CountsFromOneAndClampsPastTheEnd) {
  const struct {
    const char* s;
    int n;
    const char* expected;
  } cases[] = {
      {"abc", 1, "a"}, {"abc", 3, "c"}, {"abc", 5, "c"}, {"abc", 0, ""}, {"abc", -3, ""}, {"", 1, ""}, {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CharAt(c.s, c.n), QByteArray(c.expected)) << c.s << " " << c.n;
}

// The search starts only where at least two characters remain, so a one-character Sub in the last
// place is missed ("ab " gives ""), yet "ab  " finds the space at index 2 and gives "ab". A match
// at the start, no match, or a Sub longer than the text gives "".
TEST(TextBefore, SeeksOnlyStartsLeavingTwoCharacters) {
  const struct {
    const char* s;
    const char* sub;
    const char* expected;
  } cases[] = {
      {"a b", " ", "a"},
      {" ab", " ", ""},        // found at the start
      {"ab ", " ", ""},        // only as the last character: not sought there
      {"ab  ", " ", "ab"},
      {"abc//", "//", "abc"},  // a two-character Sub is found at the end
      {"abc", "//", ""},
      {"a", "a", ""},
      {"", " ", ""},
      {"x\ry", "\r", "x"},
      {"cmd // c\r\n", "\r", "cmd // c"},
      {"ab", "abc", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextBefore(c.s, c.sub), QByteArray(c.expected)) << c.s;
}

// Only spaces are skipped: TAB and CR stay inside the word. FirstWordEnd also counts the one space
// after the word, so "  abc def" gives 2 + 3 + 1 = 6.
TEST(FirstWord, SkipsLeadingBlanksOnly) {
  const struct {
    const char* s;
    const char* word;
    int end;
  } cases[] = {
      {"  abc def", "abc", 6},
      {"abc", "abc", 3},
      {"   ", "", 3},
      {"", "", 0},
      {"abc ", "abc", 4},
      {"\tabc def", "\tabc", 5},    // TAB is part of a word
      {"ab\rcd ef", "ab\rcd", 6},   // so is CR
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstWord(c.s), QByteArray(c.word)) << c.s;
    EXPECT_EQ(FirstWordEnd(c.s), c.end) << c.s;
  }
  // The reader takes the rest as the last (length - FirstWordEnd) characters.
  const QByteArray s = "  abc def";
  // A size of 9 minus an end of 6 leaves the last 3 characters, "def".
  EXPECT_EQ(s.right(s.size() - FirstWordEnd(s)), "def");
}

// Only the first line is read: the text after its first "//" up to CR LF, trimmed. Without a line
// break the result is empty, and a later "//" stays in the comment.
TEST(GetLineComment, TakesTheTrimmedTextAfterTheFirstSlashesOfTheLine) {
  const struct {
    const char* text;
    const char* comment;
  } cases[] = {
      {"!SET_HOUSE 1 2 3 // Farm\r\n!SET_STREET 1 1", "Farm"},
      {"!SET_HOUSE 1 2 3 // Farm", ""},                        // no line break ends it
      {"!SET_HOUSE 1 2 3\r\n// not this line\r\n", ""},
      {"!SET_HOUSE 1 2 3 //  two words \t\r\n", "two words"},
      {"//start\r\n", "start"},
      {"!A 1 // x // y\r\n", "x // y"},
      {"!A 1 //\r\n", ""},
      {"\r\n// next\r\n", ""},
      {"!A 1 !B 2 // later command\r\n", "later command"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetLineComment(c.text), QByteArray(c.comment)) << c.text;
}

// Any value outside 0..30000, including a negative one, becomes 30000 and not 0.
TEST(LimitTo30000, OutOfRangeValuesBecome30000) {
  const struct {
    int value;
    int expected;
  } cases[] = {{30001, 30000}, {-5, 30000}, {0, 0}, {30000, 30000}, {123, 123}, {INT_MAX, 30000}, {INT_MIN, 30000}};
  for (const auto& c : cases) EXPECT_EQ(LimitTo30000(c.value), c.expected) << c.value;
}
