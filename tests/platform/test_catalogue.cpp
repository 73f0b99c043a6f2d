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

// A little-endian catalogue over one block of string bytes, its entries
// given as (offset, length) into the block for message and translation.
struct Span {
  quint32 offset, length;
};
QByteArray moOverBlock(const QList<QPair<Span, Span>>& entries, const QByteArray& block) {
  const quint32 n = quint32(entries.size());
  const quint32 data = 28 + 16 * n;
  QByteArray out;
  for (quint32 v : {0x950412deu, 0u, n, 28u, 28 + 8 * n, 0u, 0u}) fixture::putU32(&out, v, false);
  for (bool translation : {false, true}) {
    for (const auto& [id, text] : entries) {
      const Span& s = translation ? text : id;
      fixture::putU32(&out, s.length, false);
      fixture::putU32(&out, data + s.offset, false);
    }
  }
  return out + block;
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

TEST(Catalogue, StringsMayBeSharedButAFileThatReadsItsBytesOverAndOverIsRefused) {
  // Each message its own translation, stored once for both tables.
  const QByteArray words = QByteArray("Fish\0Road\0", 10);
  const QByteArray sharedOnce = moOverBlock({{{0, 4}, {0, 4}}, {{5, 4}, {5, 4}}}, words);
  // Entry i reads the block from byte i on, as message and as translation:
  // 500 entries over 20000 bytes would have the reader hold 20 MB.
  QList<QPair<Span, Span>> suffixes;
  for (quint32 i = 0; i < 500; ++i) suffixes.append({{i, 20000 - i}, {i, 20000 - i}});
  const QByteArray overAndOver = moOverBlock(suffixes, QByteArray(20000, 'w'));

  Catalogue c;
  ASSERT_TRUE(c.loadFromBytes(sharedOnce));
  EXPECT_EQ(translated(c, "Road"), "Road");
  EXPECT_FALSE(c.loadFromBytes(overAndOver));
  EXPECT_TRUE(c.isEmpty());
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
