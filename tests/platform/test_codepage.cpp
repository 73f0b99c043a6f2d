/*
 * Tests the program-wide code page that turns bytes into text and back. Latin-1 is the default,
 * and each single-byte charset it accepts must round-trip all 256 byte values. Appending bytes to
 * text keeps the text before them, and multi-byte or unknown charsets are refused. Because the
 * setting is shared by all tests, each test holds a Latin1Guard.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

// Puts the program's code page back to Latin-1 whatever a test did.
struct Latin1Guard {
  // The destructor also runs when an ASSERT ends the test early, so a code page set by one test
  // never reaches the next.
  ~Latin1Guard() { codepage::resetToLatin1(); }
};

// Every byte value from 0 to 255 in order, for the round-trip checks.
QByteArray allBytes() {
  QByteArray b(256, '\0');
  for (int i = 0; i < 256; ++i) b[i] = char(i);
  return b;
}

}  // namespace

TEST(CodePage, Latin1IsTheDefaultAndRoundTripsEveryByte) {
  Latin1Guard guard;
  EXPECT_EQ(codepage::name(), "ISO-8859-1");
  EXPECT_EQ(codepage::toText("Fisk\xE9"), QString::fromUtf8("Fiské"));
  // Bytes to text and back must give all 256 bytes unchanged.
  EXPECT_EQ(codepage::toBytes(codepage::toText(allBytes())), allBytes());
  // Characters outside the code page become '?'.
  EXPECT_EQ(codepage::toBytes(QString::fromUtf8("aРb")), "a?b");
}

TEST(CodePage, SingleByteCharsetsBecomeTheCodePageAndRoundTripEveryByte) {
  // The guard sits inside the loop, so each charset is set starting from Latin-1.
  for (const char* charset : {"windows-1251", "windows-1250", "windows-1253", "ISO-8859-2", "ISO-8859-8", "KOI8-R"}) {
    SCOPED_TRACE(charset);
    Latin1Guard guard;
    ASSERT_TRUE(codepage::setCodePage(charset));
    EXPECT_EQ(codepage::name(), charset);
    // Bytes the charset leaves undefined must survive too: scripts keep them.
    EXPECT_EQ(codepage::toBytes(codepage::toText(allBytes())), allBytes());
  }
  // A new guard for the checks after the loop, since the loop's guards have already reset.
  Latin1Guard guard;
  ASSERT_TRUE(codepage::setCodePage("windows-1251"));
  EXPECT_EQ(codepage::toText("\xD0\xFB\xE1\xE0"), QString::fromUtf8("Рыба"));
  EXPECT_EQ(codepage::toBytes(QString::fromUtf8("Рыба")), "\xD0\xFB\xE1\xE0");
  // A character the code page lacks becomes '?'.
  EXPECT_EQ(codepage::toBytes(QString::fromUtf8("é")), "?");
}

// Captions are built by appending words to what is already there: every
// byte becomes the one character the code page gives it, behind the text.
TEST(CodePage, AppendedTextKeepsTheTextBeforeItAndRoundTripsEveryByte) {
  // A size of 8 + 256 shows that each byte adds exactly one character and the empty view adds
  // none.
  for (const char* charset : {"ISO-8859-1", "windows-1251", "KOI8-R"}) {
    SCOPED_TRACE(charset);
    Latin1Guard guard;
    ASSERT_TRUE(codepage::setCodePage(charset));
    QString text = QStringLiteral("Road at ");
    codepage::appendText(text, allBytes());
    codepage::appendText(text, QByteArrayView());
    ASSERT_EQ(text.size(), 8 + 256);
    EXPECT_EQ(text.left(8), QStringLiteral("Road at "));
    EXPECT_EQ(codepage::toBytes(text.mid(8)), allBytes());
  }
  Latin1Guard guard;
  ASSERT_TRUE(codepage::setCodePage("windows-1251"));
  QString text = QStringLiteral("x");
  codepage::appendText(text, "\xD0\xFB\xE1\xE0");
  EXPECT_EQ(text, QString::fromUtf8("xРыба"));
}

TEST(CodePage, MultiByteAndUnknownCharsetsAreRefusedAndKeepTheCurrentOne) {
  // US-ASCII is refused as well; after each refusal the name and the decoding of 0xE9 are still
  // Latin-1.
  for (const char* charset : {"UTF-8", "utf8", "UTF-16", "Shift_JIS", "GBK", "EUC-KR", "Big5", "no-such-charset", "",
                              "US-ASCII"}) {
    SCOPED_TRACE(charset);
    Latin1Guard guard;
    EXPECT_FALSE(codepage::setCodePage(charset));
    EXPECT_EQ(codepage::name(), "ISO-8859-1");
    EXPECT_EQ(codepage::toText("\xE9"), QString::fromUtf8("é"));
  }
}

TEST(CodePage, ResetGoesBackToLatin1) {
  Latin1Guard guard;
  ASSERT_TRUE(codepage::setCodePage("windows-1251"));
  codepage::resetToLatin1();
  EXPECT_EQ(codepage::name(), "ISO-8859-1");
  // After the reset, byte 0xD0 decodes as its Latin-1 character and no longer as a windows-1251
  // letter.
  EXPECT_EQ(codepage::toText("\xD0"), QString::fromUtf8("Ð"));
}
