#pragma once
// Mission scripts, maps and settings are 8-bit bytes. They turn into text
// for display, and text back into bytes for writing, through one
// program-wide single-byte code page: Latin-1 unless the active catalogue
// declares another single-byte charset (for example windows-1251).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace codepage {

// The name of the code page in force ("ISO-8859-1" by default).
QString name();
// Makes `charset` the program's code page. Returns false, and keeps the
// current one, when the charset is unknown or not single-byte.
bool setCodePage(const QString& charset);
void resetToLatin1();

// One character per byte, whatever the code page: a text of n bytes is n
// characters long, so a caller can size a string before appending to it.
QString toText(QByteArrayView bytes);
// Appends the text of `bytes` to `text` without a string of its own in
// between: captions are built of many words and use one allocation.
void appendText(QString& text, QByteArrayView bytes);
// Characters the code page cannot hold become '?'.
QByteArray toBytes(const QString& text);
// Whether the code page has a byte for `c`; when it has, *byte gets it.
bool holds(QChar c, char* byte = nullptr);
// Appends the bytes of `text` to `bytes`, as toBytes gives them, without a
// byte array of its own in between: the writer appends a name, comment or
// path to its script for nearly every line.
void appendBytes(QByteArray& bytes, QStringView text);

}  // namespace codepage
