// The catalogue reader, Catalogue::loadFromBytes, on any bytes, followed by
// what choosing a language does with a catalogue it read: its charset
// becomes the code page, its translations replace the resource strings and
// the vocabulary takes them over.
//
// Promises: a refused file leaves nothing behind; the code page is either
// the one in force before (Latin-1) or the catalogue's charset, and either
// way turns every byte into text and back into the same byte, so a script
// opened and saved in that language keeps its bytes; English comes back
// whole afterwards.

#include <cstring>

#include "fuzzsupport.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/catalogue.h"
#include "platform/codepage.h"

namespace {

void expectEveryByteRoundTrips() {
  static const QByteArray all = [] {
    QByteArray b(256, '\0');
    for (int i = 0; i < 256; ++i) b[i] = char(i);
    return b;
  }();
  const QString text = codepage::toText(all);
  FUZZ_EXPECT(text.size() == 256);
  FUZZ_EXPECT(codepage::toBytes(text) == all);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ustrings::resetToEnglish();
  codepage::resetToLatin1();
  const QString latin1 = codepage::name();

  Catalogue catalogue;
  if (!catalogue.loadFromBytes(fuzzsupport::bytes(data, size))) {
    FUZZ_EXPECT(catalogue.isEmpty() && catalogue.charset().isEmpty());
    return 0;
  }
  const bool changed = codepage::setCodePage(catalogue.charset());
  FUZZ_EXPECT(codepage::name() == (changed ? catalogue.charset().trimmed() : latin1));
  expectEveryByteRoundTrips();

  const int translated = ustrings::applyCatalogue(catalogue);
  FUZZ_EXPECT(translated >= 0 && translated <= int(ustrings::entries().size()));
  THoVDialogTextObject text;
  text.LoadTexts();

  ustrings::resetToEnglish();
  codepage::resetToLatin1();
  for (const ustrings::Entry& e : ustrings::entries()) {
    FUZZ_EXPECT(*e.value == QString::fromUtf8(e.english));
  }
  return 0;
}
