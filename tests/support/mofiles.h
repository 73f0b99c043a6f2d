#pragma once
// GNU .mo catalogues built byte by byte, in either byte order, for tests and
// for the catalogue fuzzer's seeds.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <algorithm>

namespace fixture {

using MoEntries = QList<QPair<QByteArray, QByteArray>>;

inline void putU32(QByteArray* out, quint32 v, bool bigEndian) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  if (bigEndian) {
    out->append(b[3]).append(b[2]).append(b[1]).append(b[0]);
  } else {
    out->append(b, 4);
  }
}

// A GNU .mo file holding `entries` (msgid, msgstr); the header entry (empty
// msgid) is added when `header` is not empty.
inline QByteArray buildMo(MoEntries entries, bool bigEndian, const QByteArray& header = {}) {
  if (!header.isEmpty()) entries.prepend({QByteArray(), header});
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const quint32 n = quint32(entries.size());
  const quint32 originals = 28;
  const quint32 translations = originals + 8 * n;
  quint32 data = translations + 8 * n;
  QByteArray out;
  putU32(&out, 0x950412de, bigEndian);
  putU32(&out, 0, bigEndian);
  putU32(&out, n, bigEndian);
  putU32(&out, originals, bigEndian);
  putU32(&out, translations, bigEndian);
  putU32(&out, 0, bigEndian);
  putU32(&out, 0, bigEndian);
  QByteArray strings;
  QByteArray idTable, textTable;
  for (const auto& e : entries) {
    putU32(&idTable, quint32(e.first.size()), bigEndian);
    putU32(&idTable, data + quint32(strings.size()), bigEndian);
    strings.append(e.first).append('\0');
  }
  for (const auto& e : entries) {
    putU32(&textTable, quint32(e.second.size()), bigEndian);
    putU32(&textTable, data + quint32(strings.size()), bigEndian);
    strings.append(e.second).append('\0');
  }
  return out + idTable + textTable + strings;
}

}  // namespace fixture
