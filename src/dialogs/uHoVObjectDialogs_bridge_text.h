#pragma once
// Reading script lines for the edit road: where a command starts, a second
// command on the same line, and parameters read as numbers and checked
// against their ranges with one warning for the first that fails.

#include <QString>
#include <QStringList>
#include <functional>

namespace bridgetext {

// Attack numbers run from 0 to one below this.
constexpr int AttackNumberLimit = 1000;

// The line from its first "!" on (the whole line without one), each TAB a
// blank.
QString FromCommand(const QString& Line);

// A command text split before a second command written on the same line,
// where the reader begins one (missionread::CommandWordLength).
struct TCommandSplit {
  QString First;  // without trailing blanks
  QString Rest;   // empty when there is no second command
};
TCommandSplit SplitSecondCommand(const QString& Command);

// The parameters of one command line. Each reading method shows the
// warning of the first failure and returns false; after a failure every
// further read fails quietly, so a caller may chain them and test once.
class TParamReader {
 public:
  // Command is the line's command text, quoted when parameters are missing.
  TParamReader(const QStringList& Params, const QString& Command);

  // The word at Index as written; empty when there is none.
  QString Word(int Index) const { return params_.value(Index); }
  // Reads the number at Index into Value.
  bool Number(int Index, int& Value);
  // Reads the number at Index and tests it with Allowed; the warning is
  // "Error with <ordinal> parameter: <word>" + Reason.
  bool Check(int Index, const std::function<bool(int)>& Allowed, const QString& Reason, int* Value = nullptr);
  // Check for Low .. High with the reason ": Invalid value. Use Low to
  // High" + Suffix.
  bool CheckRange(int Index, int Low, int High, const QString& Suffix, int* Value = nullptr);
  // Fails with Text as the warning.
  bool Fail(const QString& Text);
  bool Failed() const { return failed_; }

 private:
  QStringList params_;
  QString command_;
  bool failed_ = false;
};

// "first", "second", ... for a 0-based parameter index.
QString Ordinal(int Index);

}  // namespace bridgetext
