#include <gtest/gtest.h>

#include <climits>

#include "platform/madetext.h"

TEST(MadeText, DigitsAreWrittenAsQStringNumberWritesThem) {
  for (const long long n : {0LL, 7LL, -3LL, 10LL, 2147483647LL, -2147483648LL, LLONG_MAX, LLONG_MIN}) {
    EXPECT_EQ(madetext::Digits(n).View().toString(), QString::number(n)) << n;
  }
}

// A text is made again whenever a piece differs from the last time, and is
// the one string shared while they stay the same; what was handed out
// before keeps its text.
TEST(MadeText, AJoinedTextFollowsItsPiecesAndIsSharedWhileTheyStay) {
  const struct {
    std::initializer_list<QStringView> pieces;
    const char* text;
    bool shared;  // the very string the call before gave
  } calls[] = {
      {{u"Team", u" ", u"1"}, "Team 1", false},
      {{u"Team", u" ", u"1"}, "Team 1", true},
      {{u"Squad", u" ", u"1"}, "Squad 1", false},
      {{u"Squad", u" ", u"12"}, "Squad 12", false},
      {{u"Squad", u" 12"}, "Squad 12", false},
      {{u"Squad", u" 12"}, "Squad 12", true},
      {{u"Squad", u" 12", u""}, "Squad 12", false},
      {{}, "", false},
  };
  madetext::Joined joined;
  QString before;
  QStringList handedOut;
  for (const auto& c : calls) {
    const QString text = joined.Of(c.pieces);
    EXPECT_EQ(text, QString::fromLatin1(c.text));
    EXPECT_EQ(!before.isNull() && text.constData() == before.constData(), c.shared) << c.text;
    before = text;
    handedOut.append(text);
  }
  QStringList texts;
  for (const auto& c : calls) texts.append(QString::fromLatin1(c.text));
  EXPECT_EQ(handedOut, texts);
}

TEST(MadeText, EachNumberHasItsOwnTextAndOthersAreJoinedAnew) {
  madetext::JoinedByNumber<3> made;
  const struct {
    long long number;
    std::initializer_list<QStringView> pieces;
    const char* text;
  } calls[] = {
      {0, {u"Team ", u"1"}, "Team 1"}, {1, {u"Team ", u"2"}, "Team 2"},
      {0, {u"Team ", u"1"}, "Team 1"}, {2, {u"Team ", u"3"}, "Team 3"},
      {3, {u"Team ", u"4"}, "Team 4"}, {-1, {u"Team ", u"0"}, "Team 0"},
      {1, {u"Team ", u"2"}, "Team 2"}, {3, {u"Squad ", u"4"}, "Squad 4"},
  };
  for (const auto& c : calls) {
    EXPECT_EQ(made.Of(c.number, c.pieces), QString::fromLatin1(c.text)) << c.number;
  }
}
