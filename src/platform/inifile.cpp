/*
 * Holds an INI file as ordered sections of ordered key and value pairs, filled by parse from raw
 * bytes and written back by toBytes. load and save wrap those two around the file at path_. Every
 * read and write finds sections and keys by case-insensitive name comparison, so "[Map]" and
 * "[map]" are one section. Comments, blank lines and the original spacing are not kept across a
 * save.
 */
#include "platform/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/codepage.h"

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// UTF-8 when the bytes are valid UTF-8, the code page otherwise.
QString decode(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  // hasError is set by any invalid byte sequence, so one bad byte sends the whole file through the
  // code page.
  return utf8.hasError() ? codepage::toText(bytes) : text;
}

}  // namespace

bool IniFile::load() {
  // Cleared first, so a failed open leaves no stale keys from an earlier load.
  sections_.clear();
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return false;
  parse(f.readAll());
  return true;
}

void IniFile::parse(const QByteArray& bytes) {
  sections_.clear();
  Section* current = nullptr;
  const QString text = decode(bytes);
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
      // A repeated header reopens the existing section, so its keys merge. current stays valid
      // because sections_ grows only here, where current is taken anew.
      current = &sectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed().toString());
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Lines with no "=" are dropped, and so are key lines before the first header.
    if (eq < 0 || current == nullptr) continue;
    const QString key = line.left(eq).trimmed().toString();
    // Only the key is trimmed: "a = b " gives key "a" and value " b ".
    const QString value = line.mid(eq + 1).toString();
    bool replaced = false;
    // A duplicate key keeps its first position and first spelling and takes the last value.
    for (auto& kv : current->keys) {
      if (sameName(kv.first, key)) {
        kv.second = value;
        replaced = true;
        break;
      }
    }
    if (!replaced) current->keys.append({key, value});
  }
}

QByteArray IniFile::toBytes() const {
  QString out;
  for (const Section& s : sections_) {
    // Every line ends in CR LF and every section in a blank line, whatever line endings the input
    // used.
    out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
    for (const auto& kv : s.keys) out += kv.first + QLatin1Char('=') + kv.second + QStringLiteral("\r\n");
    out += QStringLiteral("\r\n");
  }
  return out.toUtf8();
}

bool IniFile::save() const {
  QSaveFile f(path_);
  // Unbuffered, so that a short write (a full disk, a size limit) shows in
  // what write() returns; through the buffer it would be lost and a
  // truncated file put in place of the good one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bytes = toBytes();
  // A short count or a device error discards the temporary file, so commit is the only step that
  // replaces the file on disk.
  if (f.write(bytes) != bytes.size() || f.error() != QFileDevice::NoError) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

const QString* IniFile::find(const QString& section, const QString& key) const {
  for (const Section& s : sections_) {
    if (!sameName(s.name, section)) continue;
    for (const auto& kv : s.keys) {
      if (sameName(kv.first, key)) return &kv.second;
    }
  }
  return nullptr;
}

IniFile::Section& IniFile::sectionFor(const QString& section) {
  for (Section& s : sections_) {
    if (sameName(s.name, section)) return s;
  }
  sections_.append({section, {}});
  return sections_.last();
}

bool IniFile::hasKey(const QString& section, const QString& key) const { return find(section, key) != nullptr; }

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
  const QString* v = find(section, key);
  return v ? *v : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
  const QString* v = find(section, key);
  if (!v) return def;
  bool ok = false;
  // " 42 " gives 42, while "42x" or a number out of int range gives def.
  const int n = v->trimmed().toInt(&ok);
  return ok ? n : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
  const QString* v = find(section, key);
  if (!v || v->isEmpty()) return def;
  // Only the first character counts: "10" is true, while "true" and "0" are false.
  return v->startsWith(QLatin1Char('1'));
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  Section& s = sectionFor(section);
  for (auto& kv : s.keys) {
    // An existing key keeps its first spelling; only its value changes.
    if (sameName(kv.first, key)) {
      kv.second = value;
      return;
    }
  }
  s.keys.append({key, value});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
