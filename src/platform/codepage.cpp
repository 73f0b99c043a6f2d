#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QHash>
#include <array>

namespace codepage {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Private-use characters standing for bytes a charset leaves undefined.
constexpr char16_t kUndefinedBase = 0xF700;

// A single-byte code page held as a table, so conversions cost no decoder
// state and round-trip byte for byte.
struct Table {
  QString name = QStringLiteral("ISO-8859-1");
  std::array<char16_t, 256> toUnicode{};
  // The way back, built once per code page: whole scripts pass through
  // toBytes, so a search of the table per character would be too slow.
  QHash<char16_t, char> toByte;
  bool latin1 = true;
};

Table& active() {
  static Table t = [] {
    Table l;
    for (int i = 0; i < 256; ++i) l.toUnicode[i] = char16_t(i);
    return l;
  }();
  return t;
}

// The byte Table t has for Unit; false (and Byte untouched) when it has none.
bool ByteFor(const Table& t, char16_t Unit, char& Byte) {
  if (t.latin1) {
    if (Unit >= 256) return false;
    Byte = char(Unit);
    return true;
  }
  const auto it = t.toByte.constFind(Unit);
  if (it == t.toByte.constEnd()) return false;
  Byte = *it;
  return true;
}

}  // namespace

QString name() { return active().name; }

void resetToLatin1() {
  Table& t = active();
  t.name = QStringLiteral("ISO-8859-1");
  t.latin1 = true;
  for (int i = 0; i < 256; ++i) t.toUnicode[i] = char16_t(i);
  t.toByte.clear();
}

bool setCodePage(const QString& charset) {
  const QString wanted = charset.trimmed();
  if (wanted.isEmpty()) return false;
  const QByteArray nameBytes = wanted.toLatin1();
  QStringDecoder decoder(nameBytes.constData(), QStringDecoder::Flag::Stateless);
  if (!decoder.isValid()) return false;
  Table t;
  t.name = wanted;
  t.latin1 = false;
  std::array<bool, 0x10000> taken{};
  int undefinedHigh = 0;
  for (int i = 0; i < 256; ++i) {
    const char byte = char(i);
    const QString one = decoder.decode(QByteArrayView(&byte, 1));
    // A multi-byte charset leaves lead bytes undecoded or yields more than
    // one unit: such a code page cannot carry the program's 8-bit texts.
    if (one.size() != 1) return false;
    char16_t c = one.at(0).unicode();
    if (c == kReplacement || taken[c]) {
      // A byte the charset leaves undefined still has to come back as
      // itself when a script is written, so it gets a character of its own.
      if (i >= 0x80) ++undefinedHigh;
      c = char16_t(kUndefinedBase + i);
    }
    taken[c] = true;
    t.toUnicode[i] = c;
  }
  // UTF-8 and ASCII decode every single high byte as "undefined": they hold
  // no 8-bit characters, so they cannot serve as the code page.
  if (undefinedHigh == 0x80) return false;
  // A double-byte charset joins a lead byte with the next one.
  for (int lead = 0x80; lead < 256; ++lead) {
    for (int trail = 0x40; trail < 256; ++trail) {
      const char pair[2] = {char(lead), char(trail)};
      if (QString(decoder.decode(QByteArrayView(pair, 2))).size() != 2) return false;
    }
  }
  if (QString::compare(wanted, QStringLiteral("ISO-8859-1"), Qt::CaseInsensitive) == 0 ||
      QString::compare(wanted, QStringLiteral("latin1"), Qt::CaseInsensitive) == 0) {
    t.latin1 = true;
  }
  // The lowest byte wins where two bytes show the same character.
  for (int b = 255; b >= 0; --b) t.toByte.insert(t.toUnicode[b], char(b));
  active() = t;
  return true;
}

QString toText(QByteArrayView bytes) {
  if (active().latin1) return QString::fromLatin1(bytes);
  QString out;
  appendText(out, bytes);
  return out;
}

void appendText(QString& text, QByteArrayView bytes) {
  const Table& t = active();
  if (t.latin1) {
    text.append(QLatin1StringView(bytes.data(), bytes.size()));
    return;
  }
  const qsizetype at = text.size();
  text.resize(at + bytes.size());
  QChar* d = text.data() + at;
  for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = QChar(t.toUnicode[uchar(bytes[i])]);
}

QByteArray toBytes(const QString& text) {
  QByteArray out;
  appendBytes(out, text);
  return out;
}

bool holds(QChar c, char* byte) {
  char found = 0;
  if (!ByteFor(active(), c.unicode(), found)) return false;
  if (byte) *byte = found;
  return true;
}

void appendBytes(QByteArray& bytes, QStringView text) {
  const Table& t = active();
  const qsizetype at = bytes.size();
  bytes.resize(at + text.size(), '?');
  char* out = bytes.data() + at;
  // A character without a byte keeps the '?' put there.
  for (qsizetype i = 0; i < text.size(); ++i) ByteFor(t, text.at(i).unicode(), out[i]);
}

}  // namespace codepage
