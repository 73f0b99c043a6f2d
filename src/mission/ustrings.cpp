/*
 * Each RS line of ustrings.def is expanded twice: once into a global QString holding its English
 * text, then into a table of id, English text and global's address that resetToEnglish and
 * applyCatalogue walk.
 */
#include "mission/ustrings.h"

#include "platform/catalogue.h"

#define RS(id, english) QString id = QString::fromUtf8(english);
#include "mission/ustrings.def"
#undef RS

namespace ustrings {

const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = {
#define RS(id, english) {#id, english, &id},
#include "mission/ustrings.def"
#undef RS
  };
  return all;
}

void resetToEnglish() {
  for (const Entry& e : entries()) *e.value = QString::fromUtf8(e.english);
}

int applyCatalogue(const Catalogue& catalogue) {
  int translated = 0;
  for (const Entry& e : entries()) {
    QString text;
    // A string the catalogue does not translate keeps whatever value it had, so calling
    // resetToEnglish first leaves English there.
    if (catalogue.translate(QByteArray(e.english), &text)) {
      *e.value = text;
      ++translated;
    }
  }
  return translated;
}

}  // namespace ustrings
