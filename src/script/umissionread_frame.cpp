// The frame of the command processor: the words of a command, the places
// its nodes go, the rewrites, the part that runs after every command
// (supply-level blocks, AI attack lines, two-word keywords) and the report
// of a command that fails.

#include <QHash>
#include <QTreeWidget>
#include <array>
#include <memory>

#include "mission/missionhost.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/umissionobjects_words.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "script/umissionread.h"
#include "script/umissionread_commands.h"
#include "script/umissionread_nodes.h"

// The entries human teams' blocks gave the Generic node's lists, counted by
// their values, and for each team how many of them its own block added or
// matched. A block's line is a copy while the entries held outnumber those
// its team has used; so the lists end up with each entry as often as the
// block that holds it most often, and a block the writer wrote adds nothing
// new. Each line costs two hash lookups, however many entries a list has.
class TReaderListCopies {
 public:
  // Whether the line of Team's block that reads Entry adds it.
  bool Take(int Team, const TGenericMissionObject& Entry) {
    TKey key{-1,
             Entry.ObjectType,
             int(Entry.GoalType),
             int(Entry.GoalStatus),
             Entry.MessageIndex,
             Entry.PlayerIndex,
             Entry.MessageDelay,
             int(Entry.AnimalType),
             int(Entry.BuildingType),
             Entry.X,
             Entry.Y,
             Entry.Radius,
             Entry.Comment};
    int& held = held_[key];
    key.Team = Team;
    int& used = used_[key];
    ++used;
    if (used <= held) return false;
    ++held;
    return true;
  }

 private:
  // An entry as the writer writes it: every field one of those lines
  // holds, and the comment. Team is the human team whose block took the
  // entry, or -1 for the entry itself.
  struct TKey {
    int Team;
    THoVObjectType Kind;
    int GoalType, GoalStatus, MessageIndex, PlayerIndex, MessageDelay;
    int AnimalType, BuildingType, X, Y, Radius;
    QString Comment;

    bool operator==(const TKey&) const = default;
    friend size_t qHash(const TKey& k, size_t Seed = 0) {
      return qHashMulti(Seed, k.Team, int(k.Kind), k.GoalType, k.GoalStatus, k.MessageIndex, k.PlayerIndex,
                        k.MessageDelay, k.AnimalType, k.BuildingType, k.X, k.Y, k.Radius, k.Comment);
    }
  };
  QHash<TKey, int> held_;
  QHash<TKey, int> used_;
};

namespace missionread {

namespace {

constexpr char kBlank = ' ';
constexpr char kCR = 13;

// The next word from pos on, leading blanks skipped; pos moves past the
// blank that ends it, as the script word functions cut the rest. The word
// is a view into text.
QByteArrayView NextWord(const QByteArray& text, qsizetype& pos) {
  const qsizetype size = text.size();
  // A command made by the reader itself may start its words past the end.
  pos = qMin(pos, size);
  while (pos < size && text[pos] == kBlank) ++pos;
  const qsizetype start = pos;
  // The word's end found by the library, not byte by byte here.
  const qsizetype blank = text.indexOf(kBlank, pos);
  pos = blank < 0 ? size : blank;
  const QByteArrayView word = QByteArrayView(text).sliced(start, pos - start);
  if (pos < size) ++pos;
  return word;
}

// The comment of the command's own line. Only that line is looked at, so
// the cost does not grow with the rest of the script.
QByteArray LineComment(const QByteArray& text, int position) {
  const qsizetype from = qMax(0, position);
  const qsizetype cr = text.indexOf(kCR, from);
  if (cr < 0) return {};
  const QByteArrayView rest = QByteArrayView(text).sliced(qMin(from, text.size()));
  QByteArray comment = GetLineComment(rest.first(qMin(cr - from + 2, rest.size())));
  // A command further on the line ("// see !ADD_WARE 2 50") is read as a
  // command of its own. Kept in the comment as well, it would be written
  // back with it and read once more at every save and reopen.
  for (qsizetype j = 0; j + 1 < comment.size(); ++j) {
    if (comment[j] != '!' || uchar(comment[j + 1]) <= 32) continue;
    comment.truncate(j);
    while (!comment.isEmpty() && uchar(comment.back()) <= 32) comment.chop(1);
    break;
  }
  return comment;
}

void TakeWords(TCommandContext& c) {
  const int count =
      (c.Code >= 0 && c.Code < THoVObjectTypeCount) ? CommandFixed[c.Code].ParamCount : 0;
  // P0 and P1 always; P(k + 1) when the count is at least k, for k 1 to 6.
  const int taken = 2 + qBound(0, count, 6);
  qsizetype pos = qsizetype(qMax(0, c.Position)) + c.Command.size();
  for (int k = 0; k < taken; ++k) c.P[k] = NextWord(c.Text, pos);
  c.C = codepage::toText(LineComment(c.Text, c.Position));
}

// False for a line whose word after the keyword names nothing.
bool SetAIAttackLine(TCommandContext& c) {
  TMissionData& d = c.Data;
  const QByteArrayView key = c.P[0];
  if (key == "TYPE") {
    d.PendingAttackType = c.Number(1, 0);
    d.PendingAttackX = 0;
    d.PendingAttackY = 0;
    d.PendingAttackCounter = 0;
    d.PendingTroopAmounts.fill(0);
    d.PendingTotalAmount = 0;
    d.PendingAttackTarget = 0;
    d.PendingTakeAll = false;
    d.PendingAttackRange = -1;
  } else if (key == "TOTAL_AMOUNT") {
    d.PendingTotalAmount = c.Number(1, 0);
  } else if (key == "TAKEALL") {
    d.PendingTakeAll = true;
    d.PendingTroopAmounts.fill(0);
  } else if (key == "TROUP_AMOUNT") {
    const int group = c.Number(1, 0);
    if (group >= 0 && group < int(d.PendingTroopAmounts.size())) {
      d.PendingTroopAmounts[group] = c.Number(2, 1);
    }
    d.PendingTakeAll = false;
  } else if (key == "TARGET") {
    d.PendingAttackTarget = c.Number(1, 0);
  } else if (key == "COUNTER") {
    d.PendingAttackCounter = c.Number(1, 0);
  } else if (key == "RANGE") {
    d.PendingAttackRange = c.Number(1, 0);
  } else if (key == "POSITION") {
    d.PendingAttackX = c.Number(1, 1);
    d.PendingAttackY = c.Number(2, 1);
  } else {
    return false;
  }
  return true;
}

// Whether Command is the first word of a two-word keyword of the command
// table ("!SET_AI_CHARACTER"); only then can it form one with its P0.
bool StartsTwoWordKeyword(const QByteArray& command) {
  static const QByteArrayList firstWords = [] {
    QByteArrayList words;
    for (const THoVCommandFixed& row : CommandFixed) {
      const QByteArray keyword(row.Command);
      const qsizetype blank = keyword.indexOf(kBlank);
      if (blank <= 0) continue;
      // Many rows share a first word, and every command is compared with
      // each word listed.
      const QByteArray first = '!' + keyword.left(blank);
      if (!words.contains(first)) words.append(first);
    }
    return words;
  }();
  return firstWords.contains(command);
}

// Keywords of the script's frame that build nothing themselves: the
// supply-level blocks and the placing of the teams, which the writer
// writes anew.
bool FrameKeyword(const QByteArray& command) {
  return command == "!IF" || command == "!ENDIF" || command == "!DISTRIBUTE_MULTIPLAYER_POSITIONS";
}

// "!SET_STOCK x y" is a storehouse with three roads below its door.
void RewriteStorehouse(TCommandContext& c) {
  c.Code = hvoBuilding;
  c.P[2] = c.P[1];
  c.P[1] = c.P[0];
  c.P[0] = "11";
  const int x = c.Number(1, 1);
  const int y = c.Number(2, 1);
  for (int dx = 0; dx < 3; ++dx) {
    const QByteArray road = "!SET_STREET " + QByteArray::number(x - dx) + " " +
                            QByteArray::number(qint64(y) + 1) + " //aaaa";
    c.Data.ProcessCommand(hvoRoad, road, "!SET_STREET", 0);
  }
}

}  // namespace

[[noreturn]] void Missing(const char* What) {
  throw HovError(ErrorKind::AccessViolation, What);
}

QString TCommandContext::Word(int k) const { return codepage::toText(P[k]); }

int TCommandContext::Number(int k, int Default) const { return ScriptNumber(P[k], Default); }

QTreeWidgetItem* TCommandContext::Find(const QString& Prefix, QTreeWidgetItem* Parent) const {
  if (!Data.ReaderNodes) Data.ReaderNodes = std::make_shared<TReaderNodeCache>();
  return Data.ReaderNodes->Find(Tree, Prefix, Parent);
}

bool TCommandContext::Multiplayer() const {
  const TGenericMissionObject* type = NodeData(Find(rsmissiontype, nullptr));
  return type &&
         (type->MissionType == hovmMultiplayer || type->MissionType == hovmMultiplayerAllFighting);
}

QTreeWidgetItem* TCommandContext::G() const {
  QTreeWidgetItem* generic = Find(rsgeneric, nullptr);
  if (!generic) MissingPlace = {TPassOverWhy::BeforeMap, 0};
  return generic;
}

QTreeWidgetItem* TCommandContext::T() const {
  // Nearly every command asks for its team: the prefixes of the usual team
  // numbers are made once for the team word in use.
  static QString word;
  static std::array<QString, 64> made;
  const qint64 number = qint64(CurrentTeam) + 1;
  // A team that is not there is what a command placed in it misses.
  MissingPlace = {TPassOverWhy::NoTeam, number};
  if (number < 1 || number > qint64(made.size())) {
    return Find(rsteam + QStringLiteral(" ") + QString::number(number), nullptr);
  }
  if (word != rsteam) {
    word = rsteam;
    made.fill(QString());
  }
  QString& prefix = made[std::size_t(number - 1)];
  if (prefix.isNull()) prefix = rsteam + QStringLiteral(" ") + QString::number(number);
  return Find(prefix, nullptr);
}

const QString& SupplyLevelPrefix(int Level) {
  // Every object of a multiplayer mission looks up its level below its
  // team: the three captions are made once for the words in use.
  struct TMade {
    QString Word, Name, Caption;
  };
  static std::array<TMade, 3> made;
  const QString* names[] = {&rsnone, &rssstroops, &rssstab};
  const std::size_t level = std::size_t(qBound(0, Level, 2));
  TMade& m = made[level];
  const QString& name = *names[level];
  if (m.Caption.isNull() || m.Word != rsstartingsupplies || m.Name != name) {
    m = {rsstartingsupplies, name, rsstartingsupplies + QStringLiteral(": ") + name};
  }
  return m.Caption;
}

QTreeWidgetItem* TCommandContext::TL() const {
  QTreeWidgetItem* team = T();
  if (!team || !Multiplayer()) return team;
  MissingPlace = {};
  const int level = Data.StartingSuppliesLevel;
  if (level < 0 || level > 2) return nullptr;
  return Find(SupplyLevelPrefix(level), team);
}

QTreeWidgetItem* TCommandContext::GL() const { return Multiplayer() ? TL() : G(); }

QTreeWidgetItem* TCommandContext::GT() const { return Multiplayer() ? T() : G(); }

bool TCommandContext::NewListEntry(const TGenericMissionObject& Entry) {
  if (Multiplayer()) return true;
  const TGenericMissionObject* root = NodeData(T());
  // Only human teams' blocks hold the written copies; what a hand-written
  // mission lists under another team is read as it always was.
  if (!root || root->TeamType != httHuman) return true;
  if (!Data.ReaderListCopies) Data.ReaderListCopies = std::make_shared<TReaderListCopies>();
  return Data.ReaderListCopies->Take(CurrentTeam, Entry);
}

QTreeWidgetItem* TCommandContext::Under(QTreeWidgetItem* Place, const QString& Prefix) {
  // Without its place the command has nowhere to go; a search of the whole
  // tree instead would put it into another team.
  if (!Place) return Failure ? nullptr : PassOver(MissingPlace.Reason, MissingPlace.Number);
  QTreeWidgetItem* node = Find(Prefix, Place);
  if (node) return node;
  Failure = "node not found";
  // Only an AI team has the AI settings' nodes: in the section of a team
  // of another kind, that is what the command misses.
  const TGenericMissionObject* root = IsTeamNode(Place) ? NodeData(Place) : nullptr;
  if (root && root->TeamType != httAI) {
    Why = {root->TeamType == httMultiplayer ? TPassOverWhy::AISettingInMultiplayerTeam
                                            : TPassOverWhy::AISettingInHumanTeam,
           qint64(CurrentTeam) + 1};
  }
  return nullptr;
}

}  // namespace missionread

using namespace missionread;

namespace {

// Whether the command failed without a throw. While the load gathers its
// failures (its one report is shown, or its caller asks about them), the
// failure joins the summary with why, as a thrown one would; otherwise it
// is thrown, to be reported like any other.
bool Failed(TMissionData& data, const TCommandContext& c) {
  if (!c.Failure) return false;
  if (data.LoadSummary.Active && data.LoadSummary.GatherFailures) {
    data.LoadSummary.Failure = errorKindText(ErrorKind::AccessViolation);
    data.LoadSummary.Why = c.Why;
    return true;
  }
  Missing(c.Failure);
}

}  // namespace

void TMissionData::ProcessCommand(THoVObjectType Code, const QByteArray& Text,
                                  const QByteArray& Command, int Position) {
  // The section is named only in a report: every command passes here.
  bool processing = false;
  try {
    TCommandContext c{*this, HostTreeView(),
                      Code, Text, Command, Position, {}, {}, false, {}, {}, nullptr};
    TakeWords(c);

    if (Command == "!SET_ATTACK") c.Code = hvoTroupAttack;
    if (c.Code == hvoSetStorehouse) RewriteStorehouse(c);

    // Anything else may read or change the tree where held nodes belong.
    if (ReaderNodes && !ReadsThroughNodeCache(c.Code)) ReaderNodes->JoinHeldNodes();
    processing = true;
    if (c.Code >= 1 && c.Code < THoVObjectTypeCount) {
      RunCommandPart(c);
      if (Failed(*this, c)) return;
      if (c.PassedOver) LoadSummary.MarkPassedOver(c.Why);
    }

    if (Command == "!IF") {
      if (c.P[0] == "MEDIUM_WARES") StartingSuppliesLevel = 1;
      if (c.P[0] == "MANY_WARES") StartingSuppliesLevel = 2;
    }
    if (Command == "!ENDIF") StartingSuppliesLevel = 0;
    if (Command == "!SET_AI_ATTACK" && !SetAIAttackLine(c)) {
      LoadSummary.MarkPassedOver({TPassOverWhy::NotACommand, 0});
    }
    if (Command == "!COPY_AI_ATTACK") {
      CopyAIAttack(c);
      if (Failed(*this, c)) return;
      if (c.PassedOver) LoadSummary.MarkPassedOver(c.Why);
    }
    if (StartsTwoWordKeyword(Command)) {
      QByteArray twoWords;
      twoWords.reserve(Command.size() + 1 + c.P[0].size());
      twoWords.append(Command).append(' ').append(c.P[0]);
      const THoVObjectType kind = c.P[0].isEmpty() ? hvoNull : CommandToObjectType(twoWords);
      if (kind != hvoNull) {
        ProcessCommand(kind, Text, twoWords, Position);
      } else {
        LoadSummary.MarkPassedOver({TPassOverWhy::NotACommand, 0});
      }
    } else if (c.Code == hvoNull && !FrameKeyword(Command)) {
      LoadSummary.MarkPassedOver({TPassOverWhy::NotACommand, 0});
    }
  } catch (...) {
    // A load shows one report; later failures join its summary, so that a
    // script with many faults opens with one box, not one per command. A
    // load whose caller asks about them shows none.
    if (LoadSummary.Active && LoadSummary.GatherFailures) {
      if (!classifyException(std::current_exception(), &LoadSummary.Failure)) throw;
      LoadSummary.Why = {};
      return;
    }
    const QString section = processing ? QStringLiteral("02: ") + rsproccessingitem
                                       : QStringLiteral("01: ") + rsextractingparams;
    const QString last =
        codepage::toText(Command) + QStringLiteral(" at index ") + QString::number(Position);
    if (!ReportCaughtError(std::current_exception(), QStringLiteral("Command Processing Function"),
                           section, last, rsmissionitembugnotes)) {
      throw;
    }
    LoadSummary.GatherFailures = LoadSummary.Active;
  }
}
