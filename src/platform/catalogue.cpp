#include "platform/catalogue.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr quint32 kMagic = 0x950412de;

class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
  bool swapped = false;

  bool u32(qint64 offset, quint32* out) const {
    if (offset < 0 || offset + 4 > bytes_.size()) return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes_.constData() + offset);
    const quint32 le = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    const quint32 be = quint32(p[3]) | quint32(p[2]) << 8 | quint32(p[1]) << 16 | quint32(p[0]) << 24;
    *out = swapped ? be : le;
    return true;
  }

  // The string described by the (length, offset) pair at `entry`.
  bool string(qint64 entry, QByteArray* out) {
    quint32 length = 0, offset = 0;
    if (!u32(entry, &length) || !u32(entry + 4, &offset)) return false;
    if (qint64(offset) + qint64(length) > bytes_.size()) return false;
    // Entries may point at the same bytes, so a small file could make the
    // reader copy itself over and over until memory runs out. A writer
    // stores each string once, or at most shares it between a message and
    // its translation: more than twice the file's bytes is no catalogue.
    budget_ -= length;
    if (budget_ < 0) return false;
    *out = bytes_.mid(offset, length);
    return true;
  }

 private:
  const QByteArray& bytes_;
  qint64 budget_ = 2 * qint64(bytes_.size());
};

QString charsetOf(const QByteArray& header) {
  for (const QByteArray& line : header.split('\n')) {
    if (!line.trimmed().toLower().startsWith("content-type:")) continue;
    const qsizetype at = line.toLower().indexOf("charset=");
    if (at < 0) continue;
    QByteArray cs = line.mid(at + 8).trimmed();
    const qsizetype end = cs.indexOf(';');
    if (end >= 0) cs = cs.left(end).trimmed();
    return QString::fromLatin1(cs);
  }
  return {};
}

}  // namespace

bool Catalogue::load(const QString& path) {
  messages_.clear();
  charset_.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return loadFromBytes(f.readAll());
}

bool Catalogue::loadFromBytes(const QByteArray& bytes) {
  messages_.clear();
  charset_.clear();
  Reader r(bytes);
  quint32 magic = 0;
  if (!r.u32(0, &magic)) return false;
  if (magic != kMagic) {
    r.swapped = true;
    if (!r.u32(0, &magic) || magic != kMagic) return false;
  }
  quint32 count = 0, originals = 0, translations = 0;
  if (!r.u32(8, &count) || !r.u32(12, &originals) || !r.u32(16, &translations)) return false;
  // Each entry takes 8 bytes in both tables; a count the file cannot hold is garbage.
  if (qint64(count) * 8 > bytes.size()) return false;

  QHash<QByteArray, QByteArray> messages;
  QByteArray header;
  for (quint32 i = 0; i < count; ++i) {
    QByteArray id, text;
    if (!r.string(qint64(originals) + qint64(i) * 8, &id) ||
        !r.string(qint64(translations) + qint64(i) * 8, &text)) {
      return false;
    }
    if (id.isEmpty()) {
      header = text;
      continue;
    }
    // Plural forms and contexts carry a NUL; only the singular form counts.
    const qsizetype nul = id.indexOf('\0');
    if (nul >= 0) id.truncate(nul);
    const qsizetype tnul = text.indexOf('\0');
    if (tnul >= 0) text.truncate(tnul);
    if (!text.isEmpty()) messages.insert(id, text);
  }
  messages_ = std::move(messages);
  charset_ = charsetOf(header);
  return true;
}

bool Catalogue::translate(const QByteArray& msgid, QString* text) const {
  const auto it = messages_.constFind(msgid);
  if (it == messages_.constEnd()) return false;
  if (!charset_.isEmpty()) {
    QStringDecoder decoder(charset_.toLatin1().constData());
    if (decoder.isValid()) {
      *text = decoder.decode(*it);
      return true;
    }
  }
  *text = QString::fromLatin1(*it);
  return true;
}
