// Reading a mission script: the validity check, the file's bytes, the
// normalised text, the scan for "!" commands, and the removal of the teams
// a single-player script never named.

#include "script/umissionread.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "mission/umissionobjects_words.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/prompts.h"
#include "script/umissionread_nodes.h"

namespace missionread {

QByteArray ReadScriptFile(const QString& FileName, bool NonEncoded) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw HovError(ErrorKind::InOutError, file.errorString());
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw HovError(ErrorKind::InOutError, file.errorString());
  }
  const qsizetype end = bytes.indexOf(EndOfText);
  if (end >= 0) bytes.truncate(end);
  return NonEncoded ? bytes : CombineWithScriptKey(bytes);
}

QByteArray CombineWithScriptKey(QByteArray Bytes) {
  for (char& b : Bytes) b = char(b ^ ScriptKey);
  return Bytes;
}

namespace {

// What NormaliseScript makes of each byte: most stay as they are.
enum TByteKind : unsigned char { kKept, kBlank, kLineEnd, kMark };

constexpr std::array<TByteKind, 256> kByteKinds = [] {
  std::array<TByteKind, 256> kinds{};
  kinds[uchar('\t')] = kBlank;
  kinds[uchar('"')] = kBlank;
  kinds[uchar(' ')] = kBlank;
  kinds[uchar('\n')] = kLineEnd;
  kinds[uchar('\r')] = kLineEnd;
  kinds[uchar('!')] = kMark;
  return kinds;
}();

// Tabs and quotes become blanks, a line end a blank-padded CR, a "!" gets
// a blank before it; with Squeeze, a run of blanks is written as its
// first. Returns the end of what was written into out (at least three
// times size long); Longest is the longest run of blanks the mapping made.
char* MapScript(const char* in, qsizetype size, char* out, bool squeeze, qsizetype& longest) {
  qsizetype run = 0;
  longest = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const char c = in[i];
    const TByteKind kind = kByteKinds[uchar(c)];
    // One look at the table for the many bytes that stay.
    if (kind == kKept) {
      *out++ = c;
      run = 0;
      continue;
    }
    // A blank for the byte itself, or before the CR or the "!" it becomes.
    if (run == 0 || !squeeze) *out++ = ' ';
    if (++run > longest) longest = run;
    if (kind == kBlank) continue;
    if (kind == kMark) {
      *out++ = '!';
      run = 0;
      continue;
    }
    // A run of blanks starts after the CR.
    *out++ = '\r';
    *out++ = ' ';
    run = 1;
  }
  return out;
}

}  // namespace

QByteArray NormaliseScript(QByteArray Text) {
  // Every reading of a script passes here, several times per load, so the
  // text is read once and written once, through plain pointers.
  const qsizetype size = Text.size();
  if (size == 0) return Text;
  // A line end, the longest, becomes three characters.
  QByteArray mapped(size * 3, Qt::Uninitialized);
  char* const begin = mapped.data();
  // Runs of blanks are halved, pair by pair, up to twenty times while two
  // blanks still meet: each run of n then ends as n / 2^passes rounded up,
  // which is one blank for every run of up to 2^20. Up to that length the
  // runs are squeezed to one blank as they are written.
  constexpr int kMostPasses = 20;
  qsizetype longestRun = 0;
  char* out = MapScript(Text.constData(), size, begin, true, longestRun);
  if (longestRun > (qsizetype(1) << kMostPasses)) {
    out = MapScript(Text.constData(), size, begin, false, longestRun);
    const qsizetype halving = qsizetype(1) << kMostPasses;
    const char* const end = out;
    out = begin;
    for (const char* p = begin; p < end;) {
      if (*p != ' ') {
        *out++ = *p++;
        continue;
      }
      const char* runEnd = p;
      while (runEnd < end && *runEnd == ' ') ++runEnd;
      for (qsizetype k = (runEnd - p + halving - 1) / halving; k > 0; --k) *out++ = ' ';
      p = runEnd;
    }
  }
  mapped.truncate(out - begin);
  return mapped;
}

bool IsNormalised(const QByteArray& Text) {
  // The library searches the text a kind at a time, far faster than a
  // look at every byte here: the bytes normalising replaces, a doubled
  // blank, and then only each CR and "!" with what stands beside it.
  for (const char replaced : {'\t', '"', '\n'}) {
    if (Text.contains(replaced)) return false;
  }
  if (Text.contains("  ")) return false;
  const qsizetype size = Text.size();
  for (qsizetype i = Text.indexOf('\r'); i >= 0; i = Text.indexOf('\r', i + 1)) {
    if (i == 0 || Text[i - 1] != ' ' || i + 1 >= size || Text[i + 1] != ' ') return false;
  }
  for (qsizetype i = Text.indexOf('!'); i >= 0; i = Text.indexOf('!', i + 1)) {
    if (i == 0 || Text[i - 1] != ' ') return false;
  }
  return true;
}

QByteArray CutAtEncodedEndOfText(const QByteArray& Text) {
  const qsizetype end = Text.indexOf(char(EndOfText ^ ScriptKey));
  return end < 0 ? Text : Text.left(end);
}

bool ReadsSetMap(const QByteArray& Normalised) {
  // The scan ends a token at a blank only before the text's last character.
  static const QByteArray command("!SET_MAP ");
  const qsizetype at = Normalised.indexOf(command);
  return at >= 0 && at + command.size() < Normalised.size();
}

namespace {

// The character at Text[At] as a message names it: one beyond the first
// plane is two halves, shown together.
QStringView WholeCharacter(QStringView Text, qsizetype At) {
  const bool pair = Text[At].isHighSurrogate() && At + 1 < Text.size() && Text[At + 1].isLowSurrogate();
  return Text.sliced(At, pair ? 2 : 1);
}

// A character as a message shows it: whole, and a control character by its
// code, which would show as nothing.
QString Shown(QStringView Text, qsizetype At) {
  const QChar c = Text[At];
  if (c.category() == QChar::Other_Control) {
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
  }
  return WholeCharacter(Text, At).toString();
}

// Characters of the first 128 have their own byte in every code page; the
// end of text is the only one of them that ends the reading.
bool HasByte(QChar C) { return C.unicode() < 128 || codepage::holds(C); }

}  // namespace

bool EndsReading(QChar C) {
  char byte = 0;
  return codepage::holds(C, &byte) && (byte == EndOfText || byte == char(EndOfText ^ ScriptKey));
}

namespace {

// Why the script reads the character at Path[i] as something else, or empty.
QString CharacterRefusal(const QString& Path, qsizetype i) {
  const QChar c = Path.at(i);
  char byte = 0;
  if (!codepage::holds(c, &byte)) {
    return rsmapnamecodepage.arg(WholeCharacter(Path, i).toString(), codepage::name());
  }
  if (c.category() == QChar::Other_Control) return rsmapnamecontrol;
  if (EndsReading(c)) return rsmapnameendoftext.arg(c);
  switch (kByteKinds[uchar(byte)]) {
    case kKept: return {};
    case kBlank: return byte == '"' ? rsmapnamequote : rsmapnameblank;
    case kMark: return rsmapnamemark;
    case kLineEnd: return rsmapnamecontrol;
  }
  return {};
}

}  // namespace

namespace {

// The scan looks for the blank after a "!" among the next fifty characters,
// the last of them left out.
constexpr qsizetype kLongestCommandWord = 48;

bool BreaksWord(char C) { return kByteKinds[uchar(C)] != kKept; }
bool BreaksWord(QChar C) { return C.unicode() < 128 && BreaksWord(char(C.unicode())); }
bool IsMark(char C) { return C == '!'; }
bool IsMark(QChar C) { return C == QLatin1Char('!'); }

template <class TText>
qsizetype WordLength(TText Text, qsizetype At) {
  if (At < 0 || At >= Text.size() || !IsMark(Text[At])) return 0;
  const qsizetype end = qMin(Text.size(), At + kLongestCommandWord + 1);
  for (qsizetype i = At + 1; i < end; ++i) {
    if (BreaksWord(Text[i])) return i - At > 1 ? i - At : 0;
  }
  return 0;
}

}  // namespace

qsizetype CommandWordLength(QByteArrayView Text, qsizetype At) { return WordLength(Text, At); }
qsizetype CommandWordLength(QStringView Text, qsizetype At) { return WordLength(Text, At); }

qsizetype CommandInLine(QStringView Line, qsizetype From) {
  // In the script a line end follows the line, and ends a word there.
  const QString ended = Line.toString() + QLatin1Char('\n');
  for (qsizetype i = Line.indexOf(QLatin1Char('!'), From); i >= 0; i = Line.indexOf(QLatin1Char('!'), i + 1)) {
    if (CommandWordLength(ended, i) > 0) return i;
  }
  return -1;
}

QString MapPathRefusal(const QString& Path) {
  for (qsizetype i = 0; i < Path.size(); ++i) {
    const QString reason = CharacterRefusal(Path, i);
    // One pass over both: a "%" in the path stays as it is.
    if (!reason.isEmpty()) return rsmapnameunscriptable.arg(Path, reason);
  }
  return {};
}

QString CommentRefusal(const QString& Comment) {
  for (qsizetype i = 0; i < Comment.size(); ++i) {
    const QChar c = Comment[i];
    if (c == QLatin1Char('!')) return rscommentmark;
    if (!HasByte(c)) return rscommentcodepage.arg(Shown(Comment, i), codepage::name());
    if (EndsReading(c)) return rscommentendoftext.arg(Shown(Comment, i));
  }
  return {};
}

QString ScriptTextRefusal(QStringView Text) {
  // A mission of tens of thousands of lines is checked at every save: the
  // characters of the first 128 but the end of text pass at one look.
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if ((c.unicode() >= 128 || c.unicode() == uchar(EndOfText)) && EndsReading(c)) {
      const qsizetype start = Text.lastIndexOf(QLatin1Char('\n'), i) + 1;
      qsizetype end = Text.indexOf(QLatin1Char('\n'), i);
      if (end < 0) end = Text.size();
      const int line = int(Text.first(start).count(QLatin1Char('\n'))) + 1;
      return rsendoftextrefused.arg(line).arg(Shown(Text, i), Text.sliced(start, end - start).trimmed().toString());
    }
  }
  return {};
}

QList<TLineWithoutBytes> LinesWithoutBytes(QStringView Text) {
  QList<TLineWithoutBytes> found;
  int number = 0;
  for (qsizetype start = 0; start <= Text.size();) {
    ++number;
    qsizetype end = Text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = Text.size();
    const QStringView line = Text.sliced(start, end - start);
    start = end + 1;
    qsizetype first = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
      if (!HasByte(line[i])) {
        first = i;
        break;
      }
    }
    if (first < 0) continue;
    const qsizetype command = CommandInLine(line, 0);
    if (command < 0) continue;
    TLineWithoutBytes entry{number, line.trimmed().toString(), {}};
    for (qsizetype i = qMax(first, command); i < line.size(); ++i) {
      if (HasByte(line[i]) || line[i].isLowSurrogate()) continue;
      const QString shown = Shown(line, i);
      if (!entry.Characters.contains(shown)) entry.Characters.append(shown);
    }
    if (!entry.Characters.isEmpty()) found.append(std::move(entry));
  }
  return found;
}

int ScriptNumber(QByteArrayView Word, int Default) {
  qsizetype i = 0;
  bool negative = false;
  if (i < Word.size() && (Word[i] == '+' || Word[i] == '-')) negative = Word[i++] == '-';
  if (i == Word.size()) return Default;
  qint64 value = 0;
  for (; i < Word.size(); ++i) {
    const char ch = Word[i];
    if (ch < '0' || ch > '9') return Default;
    value = value * 10 + (ch - '0');
    if (value > qint64(INT_MAX) + 1) return Default;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return Default;
  return int(value);
}

}  // namespace missionread

using namespace missionread;

namespace {

void SetStatus(const QString& text) {
  if (MissionHost) MissionHost->SetLabelText(THostLabel::lblStatus, text);
  // The loading screen repaints while the load runs.
  QCoreApplication::processEvents();
}

enum class Source { None, Text, File };

Source FindSource(const QString& FileName, const QByteArray& Text) {
  if (!Text.isEmpty()) return Source::Text;
  if (!FileName.isEmpty() && QFileInfo::exists(FileName)) return Source::File;
  return Source::None;
}

// The text the scan reads, from the script's normalised text: from a file,
// also cut where writing it encoded and reading it back as a text file
// would stop.
QByteArray ForSource(const QByteArray& normalised, Source source) {
  if (source != Source::File) return normalised;
  // Almost always the cut takes nothing, or leaves a text that a second
  // pass would give back unchanged; the check costs far less than the pass.
  QByteArray cut = CutAtEncodedEndOfText(normalised);
  return IsNormalised(cut) ? cut : NormaliseScript(cut);
}

// Opening a file or the editor's text checks it and then loads it, and both
// read and normalise the same bytes; the same bytes are also checked as a
// file and as text in turn (a script saved and reopened, or the Script page
// re-parsed). The normalised text of a script a check accepts is kept for
// the load or check that follows, which takes it only when it reads the
// very same bytes, and the text the scan read from it when it reads them
// the same way.
struct TCheckedScript {
  QByteArray Script;
  QByteArray Normalised;  // NormaliseScript(Script)
  Source From = Source::None;
  QByteArray Scanned;  // ForSource(Normalised, From)
};

// The script checked now: normalised as the last check left it, else anew.
TCheckedScript CheckedAgain(const TCheckedScript& checked, const QByteArray& script,
                            Source source) {
  if (!checked.Script.isNull() && checked.Script == script) {
    if (checked.From == source) return checked;
    return {checked.Script, checked.Normalised, source, ForSource(checked.Normalised, source)};
  }
  QByteArray normalised = NormaliseScript(script);
  QByteArray scanned = ForSource(normalised, source);
  return {script, std::move(normalised), source, std::move(scanned)};
}

TCheckedScript& LastChecked() {
  static TCheckedScript checked;
  return checked;
}

// The normalised text a load reads: for a file the check's when it read
// the same bytes. What the check kept goes with the load in any case.
QByteArray NormalisedForLoad(const QByteArray& script, Source source) {
  return CheckedAgain(std::exchange(LastChecked(), TCheckedScript{}), script, source).Scanned;
}

void ShowCorruptFile(bool NonEncoded) {
  prompts::error(QString(), NonEncoded ? rserrormissioniscorruptnonencoded
                                       : rserrormissioniscorruptencoded);
}

// The line of every "!" of the script, in order. Normalising keeps every
// "!" and their order, so the n-th "!" the scan meets stands on line
// lines[n]. CR LF, a lone CR and a lone LF each end one line.
std::vector<int> MarkLines(const QByteArray& script) {
  std::vector<int> lines;
  // The library finds the marks and counts the line ends between them, far
  // faster than a look at every byte here. A CR LF holds no "!", so none
  // is split between two stretches.
  const QByteArrayView text(script);
  int line = 1;
  qsizetype from = 0;
  for (qsizetype mark = text.indexOf('!'); mark >= 0; mark = text.indexOf('!', mark + 1)) {
    const QByteArrayView between = text.sliced(from, mark - from);
    line += int(between.count('\r') + between.count('\n') - between.count("\r\n"));
    lines.push_back(line);
    from = mark + 1;
  }
  return lines;
}

// The words of the command at the normalised text's index at: up to the
// line's end or the next command, cut when long.
QString CommandWords(const QByteArray& text, qsizetype at) {
  constexpr qsizetype kLongest = 60;
  qsizetype end = text.size();
  for (const char stop : {'\r', '!'}) {
    const qsizetype found = text.indexOf(stop, at + 1);
    if (found >= 0 && found < end) end = found;
  }
  QString command = codepage::toText(text.mid(at, qMin(end - at, kLongest)).trimmed());
  if (end - at > kLongest) command += QStringLiteral("...");
  return command;
}

// "Line 12: !SET_HOUSE 99 3 4", with the kind of the failure when there was one.
QString PassedOverEntry(const QString& command, int line, const QString& failure) {
  QString entry = rspassedoverline.arg(line).arg(command);
  if (!failure.isEmpty()) entry += QStringLiteral(" (") + failure + QStringLiteral(")");
  return entry;
}

// Why a command was passed over, in the user's words; Failure is the kind
// of a failure that has no reason of its own.
QString WhyText(const TPassOverWhy& Why, const QString& Failure) {
  const QString number = QString::number(Why.Number);
  switch (Why.Reason) {
    case TPassOverWhy::NotACommand: return rswhynotacommand;
    case TPassOverWhy::NoTeam: return rswhynoteam.arg(number);
    case TPassOverWhy::BeforeMap: return rswhybeforemap;
    case TPassOverWhy::TeamsMadeAlready: return rswhyteamsmade;
    case TPassOverWhy::AISettingInHumanTeam: return rswhyaiinhuman.arg(number);
    case TPassOverWhy::AISettingInMultiplayerTeam: return rswhyaiinmultiplayer.arg(number);
    case TPassOverWhy::BuildingListInAITeam: return rswhybuildinglistinai.arg(number);
    case TPassOverWhy::RevealerInAITeam: return rswhyrevealerinai.arg(number);
    case TPassOverWhy::UnknownBuilding: return rswhynobuilding.arg(number);
    case TPassOverWhy::UnknownUnit: return rswhynounit.arg(number);
    case TPassOverWhy::UnknownTroop: return rswhynotroop.arg(number);
    case TPassOverWhy::UnknownWare: return rswhynoware.arg(number);
    case TPassOverWhy::UnknownWeapon: return rswhynoweapon.arg(number);
    case TPassOverWhy::UnknownGoal: return rswhynogoal.arg(number);
    case TPassOverWhy::UnknownAIGroup: return rswhynoaigroup;
    case TPassOverWhy::NoAllianceWith: return rswhynoalliance.arg(number);
    case TPassOverWhy::NoBuildingBefore: return rswhynobuildingbefore;
    case TPassOverWhy::NoTroopBefore: return rswhynotroopbefore;
    case TPassOverWhy::ReadingStopped: return rswhystopped.arg(Failure);
    case TPassOverWhy::ReadingStoppedAtEnd: return rswhystoppedatend.arg(Failure);
    case TPassOverWhy::Unfit: break;
  }
  return Failure.isEmpty() ? rswhyunfit : rswhyfailed.arg(Failure);
}

// Removes the teams whose root object no "!SET_CURR_PLAYER" enabled and
// moves the teams after each of them one number down.
void RemoveIdleTeams(TMissionData& data) {
  QTreeWidget* tree = HostTreeView();
  if (!tree) return;
  int n = 1;
  // Team nodes stand at the top level, numbered from 1 without a gap: their
  // captions there bound the search as well as a count of such captions
  // over the whole tree would, without walking it (a larger bound would
  // send the search for a team that is not there over the whole tree).
  // The count changes only when a team goes.
  const QString teamWord = rsteam + QStringLiteral(" ");
  int teams = 0;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    if (NodeCaption(tree->topLevelItem(i)).startsWith(teamWord)) ++teams;
  }
  while (n <= teams) {
    // The reader has just looked up every team; its answers save a walk
    // over the whole tree per team.
    const QString prefix = TeamCaptionPrefix(n);
    QTreeWidgetItem* team = data.ReaderNodes ? data.ReaderNodes->Find(tree, prefix, nullptr)
                                             : TMissionData::FindNode(tree, prefix);
    if (!IsTeamNode(team) || NodeData(team)->Enabled) {
      ++n;
      continue;
    }
    teams = DeleteTeamAndRenumber(tree, team, true);
  }
}

}  // namespace

bool TMissionData::IsValidMission(const QString& FileName, const QByteArray& Text,
                                  bool NonEncoded) {
  const Source source = FindSource(FileName, Text);
  if (source == Source::None) return true;
  // What a check keeps is freed as soon as it refuses the script: nothing
  // of a refused script stays behind.
  TCheckedScript& last = LastChecked();
  if (source == Source::Text) {
    last = CheckedAgain(last, Text, source);
    if (ReadsSetMap(last.Scanned)) return true;
    last = TCheckedScript{};
    prompts::error(QString(), rserrormissioniscorruptnotfile);
    return false;
  }
  QByteArray script;
  try {
    script = ReadScriptFile(FileName, NonEncoded);
  } catch (const HovError&) {
    prompts::error(QString(), rserrorfilecannotberead + QStringLiteral("\"") + FileName +
                                  QStringLiteral("\""));
    return false;
  }
  // Checking the same bytes again (a file reopened, or saved as another
  // kind and checked once more) gives the text the last check made.
  last = CheckedAgain(last, script, source);
  if (ReadsSetMap(last.Scanned)) return true;
  last = TCheckedScript{};
  ShowCorruptFile(NonEncoded);
  return false;
}

void TMissionData::LoadMission(const QString& FileName, const QByteArray& Text, bool NonEncoded,
                               bool GatherFailures) {
  const Source source = FindSource(FileName, Text);
  if (source == Source::None) {
    prompts::error(QString(), rserrorfiledoesntexist + QStringLiteral("\"") + FileName +
                                  QStringLiteral("\""));
    return;
  }

  // Every load starts from the first team and the first supply level.
  CurrentTeam = 0;
  StartingSuppliesLevel = 0;
  ReaderListCopies.reset();
  ReaderNodes = std::make_shared<TReaderNodeCache>();
  ReaderNodes->HoldAddedNodes(true);
  // The objects' pictures are made by the redraw that places them.
  const TMapPicturesDeferred pictures;
  struct ForgetNodes {
    TMissionData* data;
    ~ForgetNodes() {
      data->ReaderNodes.reset();
      data->ReaderListCopies.reset();
    }
  } forget{this};

  // The hourglass is for the reader's own work; the hint page stays up for
  // the caller to take down.
  struct WaitCursor {
    bool shown = false;
    ~WaitCursor() {
      if (shown) QApplication::restoreOverrideCursor();
    }
  } cursor;
  if (MissionHost && !MissionHost->GetDisplayJoke()) {
    MissionHost->SetDisplayJoke(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor.shown = true;
  }

  // What this load passes over, for the window to show when it is done.
  LoadSummary = TLoadSummary{};
  LoadSummary.Active = true;
  LoadSummary.GatherFailures = GatherFailures;
  struct EndSummary {
    TLoadSummary& summary;
    ~EndSummary() { summary.Active = false; }
  } endSummary{LoadSummary};

  SetStatus(rsdecodingfile);
  QString section = QStringLiteral("01: Decoding file");
  // Where the scan is, for a stop part-way: the text, the line and the
  // index of the command being read.
  QByteArray script;
  int line = 0;
  qsizetype reading = -1;
  try {
    const QByteArray raw = source == Source::Text ? Text : ReadScriptFile(FileName, NonEncoded);
    script = NormalisedForLoad(raw, source);
    if (source == Source::File && !ReadsSetMap(script)) {
      ShowCorruptFile(NonEncoded);
      return;
    }
    const std::vector<int> lines = MarkLines(raw);

    SetStatus(rsprocessingcommands);
    section = QStringLiteral("02: Processing commands");
    const QByteArray& text = script;
    const qsizetype size = text.size();
    qsizetype i = 0;  // 0-based; the processor is given 1-based positions
    std::size_t mark = 0;    // the "!" at i is the mark-th of the text
    bool comment = false;    // i is behind a "//" of its line
    while (i < size) {
      if (text[i] != '!') {
        // On to the next command, found by the library; of the text
        // passed, only a "//" after its last CR says whether the command
        // stands in a line comment.
        const qsizetype next = text.indexOf('!', i);
        const qsizetype end = next < 0 ? size : next;
        // The CR is sought in the text passed only, not back to the start.
        const QByteArrayView passed = QByteArrayView(text).sliced(i, end - i);
        const qsizetype cr = passed.lastIndexOf(QByteArrayView("\r"));
        const bool slashes = passed.sliced(cr + 1).contains("//");
        if (cr >= 0) {
          comment = slashes;
        } else if (slashes) {
          comment = true;
        }
        i = end;
        continue;
      }
      line = mark < lines.size() ? lines[mark] : 0;
      reading = i;
      ++mark;
      // The scan ends a word only before the text's last character.
      const qsizetype blank = CommandWordLength(QByteArrayView(text), i);
      if (blank == 0 || i + blank + 1 >= size) {  // no token, or a lone "!"
        ++i;
        continue;
      }
      // The keyword stays in text, which outlives every command of the
      // scan: no copy per command.
      const QByteArray token = QByteArray::fromRawData(text.constData() + i, blank);
      LoadSummary.PassedOver = false;
      LoadSummary.Failure.clear();
      LoadSummary.Why = {};
      ProcessCommand(CommandToObjectType(token), text, token, int(i + 1));
      // A word of a comment that is no command is part of the comment.
      if (!LoadSummary.Failure.isEmpty() || (LoadSummary.PassedOver && !comment)) {
        // Only the first few are named.
        const bool named = LoadSummary.FirstLines.size() < TLoadSummary::ShownLines;
        const bool asked = GatherFailures && LoadSummary.Lines.size() < TLoadSummary::AskedLines;
        const QString command = named || asked ? CommandWords(text, i) : QString();
        if (asked) LoadSummary.Lines.append({line, command, WhyText(LoadSummary.Why, LoadSummary.Failure)});
        // Where the user was told why, the tooltip says the same.
        QString entry;
        if (named) {
          entry = asked ? rspassedoverlinewhy.arg(line).arg(command, LoadSummary.Lines.last().Why)
                        : PassedOverEntry(command, line, LoadSummary.Failure);
        }
        LoadSummary.Add(entry);
      }
      if (token.contains("//")) comment = true;
      i += token.size();
    }

    reading = -1;
    ReaderNodes->JoinHeldNodes();
    SetStatus(rsfinalisingload);
    if (!IsMultiplayerMission()) RemoveIdleTeams(*this);
    SetStatus(rsfinalisingload);
  } catch (...) {
    if (LoadSummary.GatherFailures) {
      QString type;
      if (!classifyException(std::current_exception(), &type)) throw;
      if (GatherFailures && LoadSummary.Lines.size() < TLoadSummary::AskedLines) {
        // Past the last command the stop leaves no line unread but its end.
        const bool past = reading < 0;
        LoadSummary.Lines.append({past ? 0 : line, past ? QString() : CommandWords(script, reading),
                                  WhyText({past ? TPassOverWhy::ReadingStoppedAtEnd : TPassOverWhy::ReadingStopped, 0},
                                          type)});
      }
      LoadSummary.Add(section + QStringLiteral(" (") + type + QStringLiteral(")"));
      return;
    }
    if (!ReportCaughtError(std::current_exception(), QStringLiteral("Load Function"), section,
                           QString(), QString())) {
      throw;
    }
  }
}
