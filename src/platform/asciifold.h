#pragma once
// The game's texts are 8-bit and compare with only a to z folded: every
// other letter, accented or not, stands as it is. Captions, script words and
// searches in the script all fold the same way.

#include <QChar>

namespace asciifold {

// c in upper case when it is one of a to z, c itself otherwise.
inline QChar upper(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - (u'a' - u'A'))) : c;
}

}  // namespace asciifold
