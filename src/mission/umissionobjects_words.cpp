#include "mission/umissionobjects_words.h"

#include <array>

#include "mission/udialogtext.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kCR = 13;

// Removes blanks and control characters at both ends.
QByteArrayView trimControls(QByteArrayView s) {
  while (!s.isEmpty() && uchar(s.front()) <= 32) s = s.sliced(1);
  while (!s.isEmpty() && uchar(s.back()) <= 32) s.chop(1);
  return s;
}

}  // namespace

THoVObjectType CommandToObjectType(const QByteArray& Command) {
  // Every command of a script comes through here: the keyword is compared
  // in place, behind its "!", with no text built for the comparison.
  if (Command.isEmpty() || Command[0] != '!') return hvoNull;
  const QByteArrayView word = QByteArrayView(Command).sliced(1);
  if (word == "SET_AI_ATTACK" || word == "COPY_AI_ATTACK") return hvoAIAttack;
  if (word == "SET_MAP") return hvoSetMap;
  // The keywords' lengths are measured once, not for every command.
  static const std::array<QByteArrayView, THoVObjectTypeCount> keywords = [] {
    std::array<QByteArrayView, THoVObjectTypeCount> views{};
    for (std::size_t i = 0; i < views.size(); ++i) views[i] = QByteArrayView(CommandFixed[i].Command);
    return views;
  }();
  // From the end, so that of two rows sharing a keyword the later one wins.
  for (int i = THoVObjectTypeCount - 1; i >= 0; --i) {
    if (word == keywords[std::size_t(i)]) return THoVObjectType(i);
  }
  return hvoNull;
}

QByteArray CharAt(const QByteArray& S, int N) {
  if (N <= 0 || S.isEmpty()) return {};
  if (N > S.size()) return S.right(1);
  return S.mid(N - 1, 1);
}

QByteArray TextBefore(const QByteArray& S, const QByteArray& Sub) {
  // Only starts that leave at least two characters of S are tried; the
  // first occurrence decides, since no earlier start matches. Every
  // command's line comment is sought here.
  const qsizetype p = S.indexOf(Sub);
  if (p < 0 || p + 2 > S.size()) return {};
  return S.left(p);
}

QByteArray FirstWord(const QByteArray& S) {
  qsizetype begin = 0;
  while (begin < S.size() && S[begin] == kBlank) ++begin;
  qsizetype end = begin;
  while (end < S.size() && S[end] != kBlank) ++end;
  return S.mid(begin, end - begin);
}

int FirstWordEnd(const QByteArray& S) {
  qsizetype i = 0;
  while (i < S.size() && S[i] == kBlank) ++i;
  if (i == S.size()) return int(S.size());
  while (i < S.size() && S[i] != kBlank) ++i;
  if (i == S.size()) return int(S.size());
  return int(i + 1);
}

QByteArray GetLineComment(QByteArrayView Text) {
  // Every command's comment is sought here, so only the comment itself is
  // copied.
  const qsizetype cr = Text.indexOf(kCR);
  if (cr < 0 || cr + 2 > Text.size()) return {};
  const QByteArrayView line = Text.first(cr);
  const qsizetype slashes = line.indexOf("//");
  if (slashes < 0) return {};
  return trimControls(line.sliced(slashes + 2)).toByteArray();
}

int LimitTo30000(int Value) {
  if (Value > 30000 || Value < 0) return 30000;
  return Value;
}
