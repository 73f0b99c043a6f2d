// The settings reader, IniFile::parse, on any bytes, under Latin-1 and
// under a Cyrillic code page (the first byte of the input chooses).
//
// Promises: what was read is written out as UTF-8; written out and read
// again it is written out the same (a settings file survives any number of
// saves); and every key of the written file reads back as the value
// written, as text, number and switch alike.

#include <QStringDecoder>

#include "fuzzsupport.h"
#include "platform/codepage.h"
#include "platform/inifile.h"

namespace {

// The written file is "[name]" lines, each followed by its "key=value"
// lines and an empty line.
void expectEveryLineReadsBack(const IniFile& ini, const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString written = utf8.decode(bytes);
  FUZZ_EXPECT(!utf8.hasError());
  QString section;
  bool header = true;
  for (QString line : written.split(QLatin1Char('\n'))) {
    if (!line.endsWith(QLatin1Char('\r'))) {
      FUZZ_EXPECT(line.isEmpty());  // after the last line break
      continue;
    }
    line.chop(1);
    if (line.isEmpty()) {
      FUZZ_EXPECT(!header);
      header = true;
      continue;
    }
    if (header) {
      FUZZ_EXPECT(line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')));
      section = line.mid(1, line.size() - 2);
      header = false;
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    FUZZ_EXPECT(eq >= 0);
    const QString key = line.left(eq);
    const QString value = line.mid(eq + 1);
    FUZZ_EXPECT(ini.hasKey(section, key));
    FUZZ_EXPECT(ini.readString(section, key, QString()) == value);
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    FUZZ_EXPECT(ini.readInteger(section, key, -7) == (ok ? number : -7));
    FUZZ_EXPECT(ini.readBool(section, key, false) == value.startsWith(QLatin1Char('1')));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool cyrillic = false;
  const bool wantCyrillic = size > 0 && (data[0] & 1);
  // Choosing a code page costs more than a parse: only on a change.
  if (wantCyrillic != cyrillic) {
    if (wantCyrillic) {
      FUZZ_EXPECT(codepage::setCodePage(QStringLiteral("windows-1251")));
    } else {
      codepage::resetToLatin1();
    }
    cyrillic = wantCyrillic;
  }

  IniFile ini;
  ini.parse(fuzzsupport::bytes(data, size));
  const QByteArray written = ini.toBytes();
  expectEveryLineReadsBack(ini, written);

  IniFile again;
  again.parse(written);
  FUZZ_EXPECT(again.toBytes() == written);
  return 0;
}
