#include "platform/inifile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/codepage.h"

namespace {
bool sameName(const QByteArray& a, const QByteArray& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

bool IniFile::load() {
  sections_.clear();
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return false;
  parse(f.readAll());
  return true;
}

void IniFile::parse(const QByteArray& bytes) {
  sections_.clear();
  Section* current = nullptr;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';')) continue;
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
      const QByteArray name = trimmed.mid(1, trimmed.size() - 2).trimmed();
      current = &sectionFor(codepage::toText(name));
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || current == nullptr) continue;
    const QByteArray key = line.left(eq).trimmed();
    const QByteArray value = line.mid(eq + 1);
    bool replaced = false;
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
  QByteArray out;
  for (const Section& s : sections_) {
    out += '[' + s.name + "]\r\n";
    for (const auto& kv : s.keys) out += kv.first + '=' + kv.second + "\r\n";
    out += "\r\n";
  }
  return out;
}

bool IniFile::save() const {
  QSaveFile f(path_);
  // Unbuffered, so that a short write (a full disk, a size limit) shows in
  // what write() returns; through the buffer it would be lost and a
  // truncated file put in place of the good one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bytes = toBytes();
  if (f.write(bytes) != bytes.size() || f.error() != QFileDevice::NoError) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

const QByteArray* IniFile::find(const QString& section, const QString& key) const {
  const QByteArray sb = codepage::toBytes(section), kb = codepage::toBytes(key);
  for (const Section& s : sections_) {
    if (!sameName(s.name, sb)) continue;
    for (const auto& kv : s.keys) {
      if (sameName(kv.first, kb)) return &kv.second;
    }
  }
  return nullptr;
}

IniFile::Section& IniFile::sectionFor(const QString& section) {
  const QByteArray sb = codepage::toBytes(section);
  for (Section& s : sections_) {
    if (sameName(s.name, sb)) return s;
  }
  sections_.append({sb, {}});
  return sections_.last();
}

bool IniFile::hasKey(const QString& section, const QString& key) const { return find(section, key) != nullptr; }

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
  const QByteArray* v = find(section, key);
  return v ? codepage::toText(*v) : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
  const QByteArray* v = find(section, key);
  if (!v) return def;
  bool ok = false;
  const int n = v->trimmed().toInt(&ok);
  return ok ? n : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
  const QByteArray* v = find(section, key);
  if (!v || v->isEmpty()) return def;
  return v->startsWith('1');
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  Section& s = sectionFor(section);
  const QByteArray kb = codepage::toBytes(key), vb = codepage::toBytes(value);
  for (auto& kv : s.keys) {
    if (sameName(kv.first, kb)) {
      kv.second = vb;
      return;
    }
  }
  s.keys.append({kb, vb});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
