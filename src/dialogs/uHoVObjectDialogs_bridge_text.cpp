/*
 * Turns a script line into parts the edit dialogs can check. FromCommand cuts off the text before
 * the first "!". SplitSecondCommand separates a second command that the mission reader finds on
 * the same line. TParamReader reads parameters as base-10 numbers through Number and Fail, so the
 * first failure shows one warning and sets failed_, and every later read returns false at once
 * without another prompt.
 */
#include "dialogs/uHoVObjectDialogs_bridge_text.h"

#include "mission/ustrings.h"
#include "platform/prompts.h"
#include "script/umissionread.h"

namespace bridgetext {

QString FromCommand(const QString& Line) {
  const qsizetype bang = Line.indexOf(QLatin1Char('!'));
  // For example, "x\t!CMD\t1" becomes "!CMD 1".
  QString text = bang < 0 ? Line : Line.mid(bang);
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return text;
}

namespace {

QString WithoutTrailingBlanks(const QString& S) {
  qsizetype end = S.size();
  while (end > 0 && S[end - 1] == QLatin1Char(' ')) --end;
  // Only spaces are trimmed, not TABs or other whitespace.
  return S.left(end);
}

}  // namespace

TCommandSplit SplitSecondCommand(const QString& Command) {
  // The reader reads every command word, also one inside a comment or
  // double quotes, so the edit keeps each.
  const qsizetype second = missionread::CommandInLine(Command, 1);
  // A negative index means no second command, so the whole text, trimmed at its end, is First.
  if (second < 0) return {WithoutTrailingBlanks(Command), QString()};
  return {WithoutTrailingBlanks(Command.left(second)), WithoutTrailingBlanks(Command.mid(second))};
}

QString Ordinal(int Index) {
  const QString* names[] = {&rsfirst, &rssecond, &rsthird, &rsfourth, &rsfifth, &rssixth};
  if (Index >= 0 && Index < int(std::size(names))) return *names[Index];
  // Past the six named ordinals the text is the 1-based number and a dot, so Index 6 gives "7.".
  return QString::number(Index + 1) + QLatin1Char('.');
}

TParamReader::TParamReader(const QStringList& Params, const QString& Command) : params_(Params), command_(Command) {}

bool TParamReader::Fail(const QString& Text) {
  // Only the first failure prompts, and nothing here resets failed_.
  if (!failed_) prompts::warning(QString(), Text);
  failed_ = true;
  return false;
}

bool TParamReader::Number(int Index, int& Value) {
  if (failed_) return false;
  if (Index >= params_.size()) return Fail(rserror + rscommand + command_ + rstoofewparams);
  bool ok = false;
  const int number = params_[Index].toInt(&ok, 10);
  if (!ok) return Fail(rserrorwith + Ordinal(Index) + rsparameter + params_[Index] + rsnotanumber);
  // Value is written only on success, so a failed read leaves the caller's variable as it was.
  Value = number;
  return true;
}

bool TParamReader::Check(int Index, const std::function<bool(int)>& Allowed, const QString& Reason, int* Value) {
  int number = 0;
  if (!Number(Index, number)) return false;
  // A missing or non-numeric word has already failed inside Number with its own text, before
  // Allowed is asked.
  if (!Allowed(number)) return Fail(rserrorwith + Ordinal(Index) + rsparameter + params_[Index] + Reason);
  if (Value) *Value = number;
  return true;
}

bool TParamReader::CheckRange(int Index, int Low, int High, const QString& Suffix, int* Value) {
  // For example, with Low 0 and High 999 the value 999 passes and 1000 fails with a reason naming
  // 0 and 999.
  return Check(
      Index, [Low, High](int n) { return n >= Low && n <= High; },
      rsinvaliduse + QString::number(Low) + rsto + QString::number(High) + Suffix, Value);
}

}  // namespace bridgetext
