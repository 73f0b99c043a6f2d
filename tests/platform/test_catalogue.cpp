#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/catalogue_fixture.h"
#include "platform/catalogue.h"

namespace {

const fixture::MoEntries kEntries = {{"Fish", "Fisch"}, {"Road", "Stra\xC3\x9F" "e"}, {"Untranslated", ""}};
const QByteArray kHeader = "Content-Type: text/plain; charset=UTF-8\n";

QString translated(const Catalogue& c, const QByteArray& id) {
  QString text;
  return c.translate(id, &text) ? text : QStringLiteral("<none>");
}

}  // namespace

TEST(Catalogue, ReadsBothByteOrders) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian);
    Catalogue c;
    ASSERT_TRUE(c.loadFromBytes(fixture::buildMo(kEntries, bigEndian, kHeader)));
    EXPECT_EQ(c.charset(), "UTF-8");
    EXPECT_EQ(translated(c, "Fish"), "Fisch");
    EXPECT_EQ(translated(c, "Road"), QString::fromUtf8("Stra\xC3\x9F" "e"));
    // An empty translation and an absent message both leave the English.
    EXPECT_EQ(translated(c, "Untranslated"), "<none>");
    EXPECT_EQ(translated(c, "Wolf"), "<none>");
    // The header is no message.
    EXPECT_EQ(translated(c, ""), "<none>");
  }
}

TEST(Catalogue, RefusesMissingTruncatedAndGarbageFiles) {
  const QByteArray valid = fixture::buildMo(kEntries, false, kHeader);
  QByteArray hugeCount = valid;
  hugeCount[8] = '\xFF';
  hugeCount[9] = '\xFF';
  hugeCount[10] = '\xFF';
  hugeCount[11] = '\x7F';
  QByteArray tablePastEnd = valid;  // offset of the original strings' table
  tablePastEnd[12] = '\xF0';
  tablePastEnd[13] = '\xFF';
  tablePastEnd[14] = '\xFF';
  tablePastEnd[15] = '\xFF';
  QByteArray stringPastEnd = valid;  // offset of the first original string
  stringPastEnd[28 + 4] = '\xF0';
  stringPastEnd[28 + 5] = '\xFF';
  stringPastEnd[28 + 6] = '\xFF';
  stringPastEnd[28 + 7] = '\xFF';
  QByteArray lengthPastEnd = valid;  // length of the first original string
  lengthPastEnd[28] = '\xFF';
  lengthPastEnd[29] = '\xFF';
  lengthPastEnd[30] = '\xFF';
  lengthPastEnd[31] = '\xFF';
  QByteArray wrongMagic = valid;
  wrongMagic[0] = 'X';

  const struct {
    const char* what;
    QByteArray bytes;
  } files[] = {
      {"empty", QByteArray()},
      {"three bytes", valid.left(3)},
      {"header only", valid.left(27)},
      {"cut in the tables", valid.left(40)},
      {"cut in the strings", valid.left(valid.size() - 10)},
      {"wrong magic", wrongMagic},
      {"count too large", hugeCount},
      {"table past the end", tablePastEnd},
      {"string past the end", stringPastEnd},
      {"length past the end", lengthPastEnd},
      {"garbage", QByteArray(1000, '\x5A')},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    Catalogue c;
    ASSERT_TRUE(c.loadFromBytes(valid));
    EXPECT_FALSE(c.loadFromBytes(f.bytes));
    // A refused file leaves nothing of an earlier one behind.
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(translated(c, "Fish"), "<none>");
  }
}

TEST(Catalogue, EveryPrefixOfAFileIsReadSafely) {
  const QByteArray valid = fixture::buildMo(kEntries, true, kHeader);
  for (qsizetype n = 0; n <= valid.size(); ++n) {
    Catalogue c;
    if (c.loadFromBytes(valid.left(n))) {
      EXPECT_EQ(translated(c, "Fish"), "Fisch") << n;
    }
  }
}

TEST(Catalogue, LoadsFromAFileAndRefusesAMissingOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("x.mo");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(fixture::buildMo(kEntries, false, kHeader));
  f.close();
  Catalogue c;
  EXPECT_TRUE(c.load(path));
  EXPECT_EQ(translated(c, "Fish"), "Fisch");
  EXPECT_FALSE(c.load(dir.filePath("missing.mo")));
  EXPECT_TRUE(c.isEmpty());
}

TEST(Catalogue, DecodesTranslationsInTheDeclaredCharset) {
  const struct {
    const char* header;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"Content-Type: text/plain; charset=windows-1251\n", "\xD0\xFB\xE1\xE0", QString::fromUtf8("Рыба")},
      {"Content-Type: text/plain; charset=ISO-8859-1\n", "Fisk\xE9", QString::fromUtf8("Fiské")},
      // An unknown or missing charset reads the bytes as Latin-1.
      {"Content-Type: text/plain; charset=CHARSET\n", "Fisk\xE9", QString::fromUtf8("Fiské")},
      {"", "Fisk\xE9", QString::fromUtf8("Fiské")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    Catalogue cat;
    ASSERT_TRUE(cat.loadFromBytes(fixture::buildMo({{"Fish", c.bytes}}, false, c.header)));
    EXPECT_EQ(translated(cat, "Fish"), c.text);
  }
}
