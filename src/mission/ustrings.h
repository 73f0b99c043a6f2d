#pragma once
// The program's translatable texts. Each is a global QString named as in
// ustrings.def, holding the English default until a catalogue replaces it.

#include <QString>
#include <vector>

#define RS(id, english) extern QString id;
#include "mission/ustrings.def"
#undef RS

class Catalogue;

namespace ustrings {

struct Entry {
  const char* id;
  const char* english;  // UTF-8
  QString* value;
};

// All resource strings in declaration order.
const std::vector<Entry>& entries();
// Puts every resource string back to its English default.
void resetToEnglish();
// Replaces every resource string whose English text the catalogue
// translates; returns how many were translated.
int applyCatalogue(const Catalogue& catalogue);

}  // namespace ustrings
