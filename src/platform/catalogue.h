#pragma once
// A GNU gettext .mo message catalogue, read whole into memory. Either byte
// order; the header entry (empty msgid) gives the charset; every offset is
// checked against the file size, so a truncated or garbage file is refused
// rather than read out of bounds.

#include <QByteArray>
#include <QHash>
#include <QString>

class Catalogue {
 public:
  // Reads the file; false (and an empty catalogue) when it is missing,
  // unreadable or not a valid catalogue.
  bool load(const QString& path);
  bool loadFromBytes(const QByteArray& bytes);

  bool isEmpty() const { return messages_.isEmpty(); }
  // The charset the header declares ("" when none).
  QString charset() const { return charset_; }
  // Looks up the translation of msgid (bytes as in the file) and decodes
  // it in the catalogue's charset. False when there is none or it is empty.
  bool translate(const QByteArray& msgid, QString* text) const;

 private:
  QHash<QByteArray, QByteArray> messages_;
  QString charset_;
};
