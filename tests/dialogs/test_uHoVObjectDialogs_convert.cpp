/*
 * Checks the conversion helpers that the object dialogs use: code-to-row lookups, colour lookups
 * by palette index or remap text, captions and script keywords from the command table, two string
 * cutters and the dialog font. Most tests are tables in which each row holds a label, the computed
 * result and the expected value, and one loop compares them, printing the label when a row fails.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include "dialogs/uHoVObjectDialogs_convert.h"
#include "support/englishvocabulary.h"

// Each lookup returns the row that a game code holds in its list, or -1 when no row has it. For
// example, building code 13 is row 0, code 23 is row 27, and code 26 is in no row. GameCodeToIndex
// picks a table by object kind, so the same code 24 is an animal at row 0 but is not a unit. A
// kind with no table, or one cast from 77, gives -1.
TEST(DialogCodeLookups, CodesGiveTheirListPositionAndForeignCodesGiveMinusOne) {
  // The results are computed while the array is built, so a lookup that crashes fails before any
  // comparison runs.
  const struct {
    const char* what;
    int result;
    int expected;
  } rows[] = {
      {"building 13", BuildingCodeToIndex(13), 0},
      {"building 23", BuildingCodeToIndex(23), 27},
      {"building 26 is in no row", BuildingCodeToIndex(26), -1},
      {"animal 24", GameCodeToIndex(24, hvoAnimals), 0},
      {"unit 24 is no unit", GameCodeToIndex(24, hvoUnit), -1},
      {"unit 9", GameCodeToIndex(9, hvoUnit), 1},
      {"storehouse unit 13", GameCodeToIndex(13, hvoUnitByStoreHouse), 13},
      {"building by kind", GameCodeToIndex(13, hvoBuilding), 0},
      {"a kind without table", GameCodeToIndex(0, hvoWare), -1},
      {"a kind outside the table", GameCodeToIndex(0, THoVObjectType(77)), -1},
      {"troop 14", TroopCodeToIndex(14), 0},
      {"troop 13", TroopCodeToIndex(13), -1},
      {"goal 3", GoalCodeToIndex(3), 1},
      {"goal 2", GoalCodeToIndex(2), -1},
      {"weapon 16", WeaponCodeToIndex(16), 0},
      {"weapon 15", WeaponCodeToIndex(15), -1},
      {"ware 27", WareCodeToIndex(27), 27},
      {"ware 28", WareCodeToIndex(28), -1},
      {"ally 1", AllyCodeToIndex(1), 1},
      {"ally 2", AllyCodeToIndex(2), -1},
      {"AI troop 3", AITroopCodeToIndex(3), 3},
      {"AI troop -1", AITroopCodeToIndex(-1), -1},
  };
  for (const auto& r : rows) EXPECT_EQ(r.result, r.expected) << r.what;
}

// Palette index 43 is held by rows 6 and 8 and the expected row is 8, so the lookup must keep
// scanning after its first match. No match falls back to row 73, the Custom row. Remap text is
// matched as exact text, so a trailing blank or a doubled blank no longer finds row 0.
TEST(DialogColourLookups, LastMatchingRowWinsAndNoMatchIsCustom) {
  const struct {
    const char* what;
    int result;
    int expected;
  } rows[] = {
      {"palette 43: rows 6 and 8", PaletteToColorIndex(43), 8},
      {"palette 165: rows 46 and 53", PaletteToColorIndex(165), 53},
      {"palette 229", PaletteToColorIndex(229), 1},
      {"palette 1 in no row", PaletteToColorIndex(1), 73},
      {"palette 0 finds Custom", PaletteToColorIndex(0), 73},
      {"remap of row 0", RemapToColorIndex("18 19 19 20 20 21 21 22"), 0},
      {"trailing blank", RemapToColorIndex("18 19 19 20 20 21 21 22 "), 73},
      {"two blanks", RemapToColorIndex("18  19 19 20 20 21 21 22"), 73},
      {"shared remap", RemapToColorIndex("161 162 163 164 165 166 167 168"), 53},
      {"empty remap finds Custom", RemapToColorIndex(""), 73},
  };
  for (const auto& r : rows) EXPECT_EQ(r.result, r.expected) << r.what;
}

// The caption joins the mode word to the command's name. The keyword is the command's script word
// and can carry a second word, as in "SET_AI_CHARACTER RECRUTS"; a command without one gives the
// empty string.
TEST(DialogTexts, CaptionAndKeywordComeFromTheCommandTable) {
  EnglishVocabulary english;
  EXPECT_EQ(DialogCaption(hvoRoad, hvmAdd), "Add Road");
  EXPECT_EQ(DialogCaption(hvoSendMessage, hvmEdit), "Edit Display Message");
  EXPECT_EQ(CommandKeyword(hvoBuilding), "SET_HOUSE");
  EXPECT_EQ(CommandKeyword(hvoAIMaxRecruts), "SET_AI_CHARACTER RECRUTS");
  EXPECT_EQ(CommandKeyword(hvoAIAttack), "");
  // A kind outside the table must not read past it.
  EXPECT_EQ(CommandKeyword(THoVObjectType(THoVObjectTypeCount)), "");
  EXPECT_EQ(CommandKeyword(THoVObjectType(-1)), "");
  // A kind outside the table still gets the mode word, with an empty name after it.
  EXPECT_EQ(DialogCaption(THoVObjectType(THoVObjectTypeCount), hvmAdd), "Add ");
}

// TextBeforeLast cuts at the last separator and TextAfterFirst at the first, so "1 2 3" gives "1
// 2" and "2 3". A text without the separator gives empty results on both sides, and the separator
// may be longer than one character, as "--" shows.
TEST(DialogTexts, CuttersSplitAtTheLastOrFirstSeparator) {
  const struct {
    const char* s;
    const char* sub;
    const char* before;
    const char* after;
  } rows[] = {
      {"1 2 3", " ", "1 2", "2 3"},
      {"123", " ", "", ""},
      {"", " ", "", ""},
      {" ", " ", "", ""},
      // Copies of one character are never tested.
      {" a", " ", "", "a"},
      {"a ", " ", "a", ""},
      {"24 25", " ", "24", "25"},
      {"a--b--c", "--", "a--b", "b--c"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(TextBeforeLast(r.s, r.sub), r.before) << '"' << r.s << '"';
    EXPECT_EQ(TextAfterFirst(r.s, r.sub), r.after) << '"' << r.s << '"';
  }
}

// SetDialogFont sets bold, a 9-pixel size, semi-condensed stretch and exactly one font family on
// the widget.
TEST(DialogTexts, DialogFontIsSmallAndBold) {
  QWidget w;
  SetDialogFont(w);
  EXPECT_TRUE(w.font().bold());
  EXPECT_EQ(w.font().pixelSize(), 9);
  EXPECT_EQ(w.font().stretch(), int(QFont::SemiCondensed));
  EXPECT_EQ(w.font().families(), QStringList{QStringLiteral("DejaVu Sans")});
}
