#pragma once
// A small INI file: "[Section]" lines and "key=value" lines, sections and
// keys kept in the order they were read or first written. Written as UTF-8,
// so that any path survives a save; a file that is not valid UTF-8 (one an
// earlier version wrote, or a hand-made one) is read through the program's
// 8-bit code page. No quoting or escaping, so a value is everything after
// the first "=". Written whole through a safe replace.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(const QString& path) : path_(path) {}

  // Reads the file; false when it is missing or unreadable (the contents
  // are then empty, so every read gives its default).
  bool load();
  void parse(const QByteArray& bytes);
  QByteArray toBytes() const;
  // Writes the whole file through a temporary file and a rename, so a
  // failure leaves an existing file as it was.
  bool save() const;

  QString path() const { return path_; }
  void setPath(const QString& path) { path_ = path; }

  bool hasKey(const QString& section, const QString& key) const;
  QString readString(const QString& section, const QString& key, const QString& def) const;
  // A missing key, or one whose value is not a decimal number, gives def.
  int readInteger(const QString& section, const QString& key, int def) const;
  // "1..." is true, any other non-empty value false; missing or empty gives def.
  bool readBool(const QString& section, const QString& key, bool def) const;

  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInteger(const QString& section, const QString& key, int value);
  void writeBool(const QString& section, const QString& key, bool value);

 private:
  struct Section {
    QString name;
    QList<QPair<QString, QString>> keys;
  };
  const QString* find(const QString& section, const QString& key) const;
  Section& sectionFor(const QString& section);

  QString path_;
  QList<Section> sections_;
};
