/*
 * Checks the table of program strings: each has non-empty English text, starts out equal to that
 * text and has a unique id. Exact texts are compared where they hold quotes or line breaks, and
 * loading a catalogue replaces strings by their English text until a reset.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "mission/ustrings.h"
#include "platform/catalogue.h"
#include "support/catalogue_fixture.h"

TEST(ResourceStrings, EveryStringHasAnEnglishTextAndAUniqueName) {
  QSet<QByteArray> names;
  for (const ustrings::Entry& e : ustrings::entries()) {
    EXPECT_FALSE(QByteArray(e.english).isEmpty()) << e.id;
    // The entry points at the live string, so before any catalogue is applied it must still hold
    // its English text.
    EXPECT_EQ(*e.value, QString::fromUtf8(e.english)) << e.id;
    EXPECT_FALSE(names.contains(e.id)) << e.id;
    names.insert(e.id);
  }
}

TEST(ResourceStrings, TextsWithQuotesLineBreaksAndAddressesAreWhole) {
  EXPECT_EQ(rserrormissioniscorruptnotfile, "Error: Mission does not contain \"!SET_MAP\". The data is corrupt.");
  EXPECT_EQ(rstimebeforeattack, "Time before attack \r(10 = 1 Second)");
  // Messages are built by joining several strings, so the spaces and quotes inside each one must
  // be kept exactly.
  EXPECT_EQ(rserror + rscommand + "!FOO" + rsisunknown, "Error: Command: \"!FOO\" Is unknown");
  EXPECT_EQ(rscantfindstart + "x" + rscantfindend, "Oh dear. I can't find \"x\" in the current file. Sorry.");
  EXPECT_EQ(rsunitdesc.count('"'), 2);
  EXPECT_TRUE(rserrormissioniscorruptencoded.contains("mission file. \nPossibly the file is unencoded"));
  EXPECT_TRUE(rsbugreport.endsWith("My email: editor@hollowvale.example"));
  EXPECT_TRUE(rsmissionitembugnotes.endsWith("My email: editor@hollowvale.example"));
}

TEST(ResourceStrings, CatalogueReplacesByEnglishTextAndResetBringsEnglishBack) {
  Catalogue catalogue;
  // The count of 3 is one string for "Fish" plus two strings that share the English text
  // "Loading... Please wait".
  ASSERT_TRUE(catalogue.loadFromBytes(fixture::buildMo({{"Fish", "Fisch"}, {"Loading... Please wait", "Bitte warten"}},
                                                       false, "Content-Type: text/plain; charset=UTF-8\n")));
  // One English text may stand behind several strings; each is translated.
  EXPECT_EQ(ustrings::applyCatalogue(catalogue), 3);
  EXPECT_EQ(rsfish, "Fisch");
  EXPECT_EQ(rsloadingwait, "Bitte warten");
  EXPECT_EQ(rsloadingpleasewait, "Bitte warten");
  // The reset restores every string, so later tests see English again.
  ustrings::resetToEnglish();
  EXPECT_EQ(rsfish, "Fish");
  EXPECT_EQ(rsloadingwait, "Loading... Please wait");
}
