// Editing script lines and mission objects through the command dialogs,
// with the dialogs answered by a script that reads and sets their controls
// by name.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <functional>
#include <vector>

#include "dialogs/bridge_fixture.h"
#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "support/dialogcontrols.h"

using bridgetest::Fixture;
using namespace dialogcontrols;

namespace {

// The dialog that opened: its name and caption, and whatever the row wants
// to read from it, before the script answers.
struct TSeen {
  QString form;
  QString caption;
  QString detail;
};

void Answer(Fixture& F, int Result, TSeen& Seen, std::function<QString(QDialog&)> Read = {},
            std::function<void(QDialog&)> Change = {}) {
  F.script.onModal([&Seen, Result, Read, Change](QDialog& d) {
    Seen.form = d.objectName();
    Seen.caption = d.windowTitle();
    if (Read) Seen.detail = Read(d);
    if (Change) Change(d);
    return Result;
  });
}

QString Spins(QDialog& d, std::initializer_list<const char*> names) {
  QStringList values;
  for (const char* n : names) values << QString::number(Spin(d, n).value());
  return values.join(QLatin1Char(' '));
}

QString Selected(QDialog& d, const char* name) {
  const QComboBox& box = List(d, name);
  return QString::number(box.count()) + QLatin1Char(':') + box.currentText();
}

}  // namespace

// Every layout, edited with OK and no change: the dialog is the layout's,
// filled from the line, and the line comes back in the writer's form with
// what stood before its "!" in front.
TEST(BridgeEditLineDialogs, UnchangedValuesGiveTheCanonicalLine) {
  Fixture f;
  const struct {
    const char* line;
    const char* form;
    std::function<QString(QDialog&)> read;
    const char* shown;
    const char* result;
  } rows[] = {
      {"!SET_STREET 5 6 // road", "THoVEditXYDlgForm",
       [](QDialog& d) {
         return Spins(d, {"seX", "seY"});
       },
       "5 6", "!SET_STREET 5 6"},
      {"  !CENTER_SCREEN 40 41", "THoVEditXYDlgForm", {}, "", "  !CENTER_SCREEN 40 41"},
      {"!ADD_GOAL 2 0 5 600", "THoVEditXYDlgForm",
       [](QDialog& d) {
         return Spins(d, {"seX", "seY"});
       },
       "5 600", "!ADD_GOAL 2 0 5 600"},
      {"!SET_HOUSE 13 10 12", "THoVEditXYDropDownDlgForm", [](QDialog& d) { return Selected(d, "cbType"); },
       "28:School House", "!SET_HOUSE 13 10 12 //School House"},
      {"!SET_UNIT 9 3 4", "THoVEditXYDropDownDlgForm", [](QDialog& d) { return Selected(d, "cbType"); }, "14:Labourer",
       "!SET_UNIT 9 3 4 //Labourer"},
      {"// !SET_UNIT 31 7 8", "THoVEditXYDropDownDlgForm", [](QDialog& d) { return Selected(d, "cbType"); }, "8:Duck",
       "// !SET_UNIT 31 7 8 //Duck"},
      {"!SET_AI_CHARACTER TROUP_PARAM 1 12 4", "THoVEditXYDropDownDlgForm",
       [](QDialog& d) {
         return Selected(d, "cbType") + QLatin1Char(' ') + Spins(d, {"seX", "seY"});
       },
       "4:Anti-horse 12 4", "!SET_AI_CHARACTER TROUP_PARAM 1 12 4 //Anti-horse"},
      {"!SET_UNIT_BY_STOCK 13", "THoVEditDropDownDlgForm", {}, "", "!SET_UNIT_BY_STOCK 13 //Recruit"},
      {"!BLOCK_HOUSE 0", "THoVEditDropDownDlgForm", {}, "", "!BLOCK_HOUSE 0 //Sawmill"},
      {"!RELEASE_HOUSE 23", "THoVEditDropDownDlgForm", {}, "", "!RELEASE_HOUSE 23 //Vehicles Workshop"},
      {"!SET_MAP_COLOR 43", "THoVEditDropDownDlgForm", {}, "", "!SET_MAP_COLOR 43 //Orange Red"},
      {"!SET_MAP_COLOR 1", "THoVEditDropDownDlgForm", [](QDialog& d) { return Selected(d, "cbType"); }, "74:Custom",
       "!SET_MAP_COLOR 1 //Custom"},
      {"!SET_NEW_REMAP 1 2 3 4 5 6 7 8 // own",
       "THoVEditDropDownDlgForm",
       {},
       "",
       "!SET_NEW_REMAP 1 2 3 4 5 6 7 8 //Custom"},
      {"!ADD_WARE 5 30000", "THoVEditNumDropDownDlgForm", [](QDialog& d) { return Spins(d, {"seNum"}); }, "30000",
       "!ADD_WARE 5 30000 //Coal"},
      {"!ADD_WARE_TO_SECOND 27 1", "THoVEditNumDropDownDlgForm", {}, "", "!ADD_WARE_TO_SECOND 27 1 //Fish"},
      {"!ADD_WEAPON 16 3", "THoVEditNumDropDownDlgForm", {}, "", "!ADD_WEAPON 16 3 //Wooden Shields"},
      {"!SET_ALLIANCE 2 1", "THoVEditNumDropDownDlgForm", [](QDialog& d) { return Selected(d, "cbType"); }, "2:Allied",
       "!SET_ALLIANCE 2 1 //Allied"},
      {"!SET_MAX_PLAYER 3", "THoVEditNumDlgForm", {}, "", "!SET_MAX_PLAYER 3"},
      {"!SET_AI_CHARACTER RECRUTS 5", "THoVEditNumDlgForm", [](QDialog& d) { return Spins(d, {"seNum"}); }, "5",
       "!SET_AI_CHARACTER RECRUTS 5"},
      {"!SET_AI_CHARACTER ATTACK_FACTOR -1", "THoVEditNumDlgForm", {}, "", "!SET_AI_CHARACTER ATTACK_FACTOR -1"},
      {"!CLEAR_UP 10 20 15", "THoVEditXYNumDlgForm",
       [](QDialog& d) {
         return Spins(d, {"seX", "seY", "seRadius"});
       },
       "10 20 15", "!CLEAR_UP 10 20 15"},
      {"!ADD_GOAL 3 1 7 2", "THoVEditNumDropDownDropDownDlgForm",
       [](QDialog& d) {
         return Selected(d, "cbGoal") + QLatin1Char(' ') + Spins(d, {"sePlayer", "seMessage"});
       },
       "6:important buildings 2 7", "!ADD_GOAL 3 1 7 2"},
      {"!ADD_LOST_GOAL 1 0 0 1", "THoVEditNumDropDownDropDownDlgForm", {}, "", "!ADD_LOST_GOAL 1 0 0 1"},
      {"!SEND_GROUP 10 12 3", "THoVEditXYDirDlgForm", {}, "", "!SEND_GROUP 10 12 3"},
      {"\t!SET_GROUP 15 10 12 2 3 9", "THoVEditTroupDlgForm",
       [](QDialog& d) {
         return Selected(d, "cbTroop") + QLatin1Char(' ') + Spins(d, {"seMen", "seRows"});
       },
       "16:Axe Fighter 9 3", "\t!SET_GROUP 15 10 12 2 3 9 //Axe Fighter"},
      {"!SET_AI_DEFENSE 10 12 2 1 5 1",
       "THoVEditAIDefenceDlgForm",
       {},
       "",
       "!SET_AI_DEFENSE 10 12 2 1 5 1 //Anti-horse"},
      // A second command on the line is kept below the edited one.
      {"!SET_HOUSE 13 5 5 !SET_STREET 6 6",
       "THoVEditXYDropDownDlgForm",
       {},
       "",
       "!SET_HOUSE 13 5 5 //School House\n!SET_STREET 6 6"},
      // Also one written inside a comment, which the reader reads as well;
      // a "!" that starts no keyword is a comment's own.
      {"!SET_HOUSE 13 5 5 // see!SET_STREET 6 6 now!",
       "THoVEditXYDropDownDlgForm",
       {},
       "",
       "!SET_HOUSE 13 5 5 //School House\n!SET_STREET 6 6 now!"},
      // Double quotes hide no command from the reader either.
      {"!SET_STREET 5 6 // wow! \"!SET_X\"", "THoVEditXYDlgForm", {}, "", "!SET_STREET 5 6\n!SET_X\""},
      {"!SET_STREET 5 6 // see \"!SET_STREET 7 7\"",
       "THoVEditXYDlgForm",
       {},
       "",
       "!SET_STREET 5 6\n!SET_STREET 7 7\""},
  };
  for (const auto& r : rows) {
    f.setScript(
        QStringLiteral("!SET_MAX_PLAYER 2\n") + QString::fromLatin1(r.line) + QStringLiteral("\n!SET_STREET 1 1"), 1);
    TSeen seen;
    Answer(f, QDialog::Accepted, seen, r.read);
    f.bridge->EditCurrentLine();
    EXPECT_EQ(seen.form, r.form) << r.line;
    EXPECT_TRUE(seen.caption.startsWith(QStringLiteral("Edit "))) << r.line;
    EXPECT_EQ(seen.detail, r.shown) << r.line << " shows " << seen.detail.toStdString();
    EXPECT_EQ(f.text(), QStringLiteral("!SET_MAX_PLAYER 2\n") + QString::fromLatin1(r.result) +
                            QStringLiteral("\n!SET_STREET 1 1"))
        << f.text().toStdString();
    EXPECT_EQ(f.caretLine(), 1) << r.line;
    EXPECT_EQ(f.marks.value(0, true), false) << r.line;
    EXPECT_TRUE(f.script.messages().isEmpty()) << r.line;
    // The whole rewrite, indentation and kept command included, is one step.
    f.editor.undo();
    EXPECT_EQ(f.text(),
              QStringLiteral("!SET_MAX_PLAYER 2\n") + QString::fromLatin1(r.line) + QStringLiteral("\n!SET_STREET 1 1"))
        << r.line;
  }
}

TEST(BridgeEditLineDialogs, CancelLeavesTextCaretAndMarkAlone) {
  Fixture f;
  for (const char* line : {"  !SET_HOUSE 13 5 5 // school", "!ADD_GOAL 2 0 5 600", "!SET_GROUP 14 1 1 0 1 1"}) {
    f.setScript(QStringLiteral("!SET_MAX_PLAYER 2\n") + QString::fromLatin1(line), 1);
    const QString before = f.text();
    TSeen seen;
    Answer(f, QDialog::Rejected, seen);
    f.bridge->EditCurrentLine();
    EXPECT_FALSE(seen.form.isEmpty()) << line;
    EXPECT_EQ(f.text(), before) << line;
    EXPECT_EQ(f.caretLine(), 1) << line;
    EXPECT_EQ(f.editor.textCursor().positionInBlock(), 0) << line;
    EXPECT_TRUE(f.marks.isEmpty()) << line;
  }
}

TEST(BridgeEditLineDialogs, ChangedValuesGoIntoTheLineAndAUnitLineGetsTheUnitList) {
  Fixture f;
  f.setScript(QStringLiteral("    !SET_UNIT 0 14 14 // serf"));
  TSeen seen;
  Answer(
      f, QDialog::Accepted, seen, [](QDialog& d) { return Selected(d, "cbType"); },
      [](QDialog& d) {
        Spin(d, "seX").setValue(20);
        List(d, "cbType").setCurrentIndex(13);
      });
  f.bridge->EditCurrentLine();
  EXPECT_EQ(seen.detail, "14:Serf");
  EXPECT_EQ(f.text(), "    !SET_UNIT 13 20 14 //Recruit");
}

// On a line of twenty thousand leading blanks the caret lands on the column
// each editor operation gives it.
TEST(BridgeEditLineDialogs, TheCaretLandsOnItsColumnOnAVeryLongLine) {
  const QString blanks(20000, QLatin1Char(' '));
  const QString line = blanks + QStringLiteral("!SET_STREET 5 5 !SET_FIELD 1 1");
  const struct {
    const char* name;
    int column;  // of the caret before
    std::function<void(Fixture&)> edit;
    int caretLine, caretColumn;
  } cases[] = {
      {"Edit Current Line from the line's start", 0, [](Fixture& f) { f.bridge->EditCurrentLine(); }, 1, 20000},
      {"Edit Current Line from inside the command", 20010, [](Fixture& f) { f.bridge->EditCurrentLine(); }, 1,
       20015},
      {"a line added below", 20005,
       [](Fixture& f) { f.bridge->AddTextAtCurrent(QStringLiteral("!SET_STREET 1 1")); }, 2, 15},
      {"the line replaced", 20005,
       [&blanks](Fixture& f) { f.bridge->ReplaceTextAtCurrent(blanks + QStringLiteral("!SET_FIELD 1 1")); }, 1,
       20005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.setScript(QStringLiteral("!SET_MAX_PLAYER 2\n") + line, 1);
    QTextCursor caret = f.editor.textCursor();
    caret.setPosition(caret.block().position() + c.column);
    f.editor.setTextCursor(caret);
    TSeen seen;
    Answer(f, QDialog::Accepted, seen);
    c.edit(f);
    EXPECT_EQ(f.caretLine(), c.caretLine);
    EXPECT_EQ(f.editor.textCursor().positionInBlock(), c.caretColumn);
  }
}

TEST(BridgeEditLineDialogs, MapLineGoesThroughTheMapFileDialog) {
  Fixture f;
  f.setScript(QStringLiteral("  !SET_MAP \"data\\mission\\sMaps\\my map.map\""));
  f.mapAnswer = QStringLiteral("data\\mission\\sMaps\\vale.map");
  f.bridge->EditCurrentLine();
  EXPECT_EQ(f.mapDialogStartedWith, QStringList({"data\\mission\\sMaps\\my"}));
  EXPECT_EQ(f.text(), "  !SET_MAP \"data\\mission\\sMaps\\vale.map\"");
  EXPECT_EQ(f.marks, QList<bool>({false}));

  f.setScript(QStringLiteral("!SET_MAP \"a.map\""));
  f.mapAnswer.clear();
  f.bridge->EditCurrentLine();
  EXPECT_EQ(f.text(), "!SET_MAP \"a.map\"");
  EXPECT_TRUE(f.marks.isEmpty());
}

namespace {

QString AttackType(int t) {
  return QStringLiteral("!SET_AI_ATTACK TYPE ") + QString::number(t) + QStringLiteral(" //") +
         DialogText->AIAttackTypeNames[std::size_t(t)];
}
QString Target(int t) {
  return QStringLiteral("!SET_AI_ATTACK TARGET ") + QString::number(t) + QStringLiteral(" //") +
         DialogText->AIAttackTargetNames[std::size_t(t)];
}
QString Troops(int g, int n) {
  return QStringLiteral("!SET_AI_ATTACK TROUP_AMOUNT ") + QString::number(g) + QLatin1Char(' ') + QString::number(n) +
         QStringLiteral(" //") + DialogText->AITroopTypeNames[std::size_t(g)];
}

// An attack as the writer writes it, numbered Number.
// A repeating attack (type 0) has no counter.
QStringList Attack(int Number, int Type = 1) {
  QStringList lines = {AttackType(Type), QStringLiteral("!SET_AI_ATTACK TOTAL_AMOUNT 30")};
  if (Type != 0) lines << QStringLiteral("!SET_AI_ATTACK COUNTER 100");
  lines << Troops(0, 5) << Troops(1, 6) << Troops(2, 7) << Troops(3, 8) << Target(0)
        << QStringLiteral("!COPY_AI_ATTACK ") + QString::number(Number);
  return lines;
}

QString Lines(std::initializer_list<QStringList> parts) {
  QStringList all;
  for (const QStringList& p : parts) all += p;
  return all.join(QLatin1Char('\n'));
}

}  // namespace

TEST(BridgeEditAttack, EveryLineOfABlockEditsThatBlock) {
  Fixture f;
  const QString script = Lines({{"!SET_MAX_PLAYER 2"}, Attack(0), {"!SET_STREET 1 1"}, Attack(1, 0)});
  // The first block stands on lines 1 to 9, the second on 11 to 18.
  for (int caret : {1, 4, 9, 11, 18}) {
    f.setScript(script, caret);
    TSeen seen;
    Answer(f, QDialog::Accepted, seen, [](QDialog& d) {
      return Spins(d, {"seTotalAmount", "seMelee", "seAntiHorse"});
    });
    f.bridge->EditCurrentLine();
    EXPECT_EQ(seen.form, "THoVEditAIAttackDlgForm") << caret;
    EXPECT_EQ(seen.detail, "30 5 6") << caret;
    EXPECT_EQ(f.text(), script) << f.text().toStdString();
    EXPECT_EQ(f.caretLine(), caret <= 9 ? 9 : 18) << caret;
    EXPECT_EQ(f.marks.value(0, true), false) << caret;
  }
  // Between the blocks: the block below.
  f.setScript(Lines({Attack(0), {"!SET_AI_ATTACK RANGE 4"}, Attack(1, 0)}), 9);
  TSeen seen;
  Answer(f, QDialog::Accepted, seen, [](QDialog& d) { return Selected(d, "cbAttackType"); });
  f.bridge->EditCurrentLine();
  EXPECT_EQ(seen.detail, QStringLiteral("3:") + DialogText->AIAttackTypeNames[0]);
}

TEST(BridgeEditAttack, TheBlockIsRenumberedWithTheLowestFreeNumberAndKeepsItsRange) {
  Fixture f;
  const QStringList withRange = [] {
    QStringList l = Attack(2);
    l.insert(8, QStringLiteral("!SET_AI_ATTACK RANGE 15"));
    return l;
  }();
  const QString script = Lines({Attack(0), {"// between"}, withRange});
  f.setScript(script, 12);
  TSeen seen;
  Answer(f, QDialog::Accepted, seen);
  f.bridge->EditCurrentLine();
  QStringList expected = withRange;
  expected.last() = QStringLiteral("!COPY_AI_ATTACK 1");
  EXPECT_EQ(f.text(), Lines({Attack(0), {"// between"}, expected}));
  EXPECT_EQ(f.caretLine(), 19);
  f.editor.undo();
  EXPECT_EQ(f.text(), script);

  f.setScript(Lines({{"  !SET_AI_ATTACK TYPE 1"}, Attack(0).mid(1), {""}, Attack(2)}), 0);
  Answer(f, QDialog::Accepted, seen);
  f.bridge->EditCurrentLine();
  // The block stays at the top with its number; the end tag takes the
  // indentation of the line the edit started from.
  QStringList first = Attack(0);
  first.last() = QStringLiteral("  !COPY_AI_ATTACK 0");
  EXPECT_EQ(f.text(), Lines({first, {""}, Attack(2)}));
  EXPECT_EQ(f.caretLine(), 8);
}

// Every setting the block states is read: the combined attack without a
// counter, troops taken from any group, a target of its own, a range; the
// upper of two lines that set one field decides.
TEST(BridgeEditAttack, EverySettingOfTheBlockReachesTheDialogAndComesBack) {
  Fixture f;
  const QStringList block = {AttackType(2),
                             QStringLiteral("!SET_AI_ATTACK TOTAL_AMOUNT 45"),
                             QStringLiteral("!SET_AI_ATTACK TAKEALL"),
                             Target(3),
                             QStringLiteral("!SET_AI_ATTACK POSITION 40 41"),
                             QStringLiteral("!SET_AI_ATTACK RANGE 12"),
                             QStringLiteral("!COPY_AI_ATTACK 0")};
  QStringList script = block;
  script.insert(2, QStringLiteral("!SET_AI_ATTACK TOTAL_AMOUNT 99"));
  f.setScript(script.join(QLatin1Char('\n')), 3);
  TSeen seen;
  Answer(f, QDialog::Accepted, seen, [](QDialog& d) {
    return Spins(d, {"seTotalAmount", "seX", "seY"}) + (Check(d, "cbTakeAll").isChecked() ? " all " : " groups ") +
           Selected(d, "cbTarget");
  });
  f.bridge->EditCurrentLine();
  EXPECT_EQ(seen.detail, QStringLiteral("45 40 41 all 4:") + DialogText->AIAttackTargetNames[3]);
  EXPECT_EQ(f.text(), block.join(QLatin1Char('\n')));
}

// Started on an indented line, a cancelled edit leaves every line as it
// was: the indentation goes only onto a line that was rewritten, never onto
// the end tag the edit looked at.
TEST(BridgeEditAttack, CancelChangesNothing) {
  Fixture f;
  QStringList block = Attack(3);
  block[2] = QStringLiteral("    ") + block[2];
  const QString script = Lines({block});
  f.setScript(script, 2);
  TSeen seen;
  Answer(f, QDialog::Rejected, seen);
  f.bridge->EditCurrentLine();
  EXPECT_EQ(seen.form, "THoVEditAIAttackDlgForm");
  EXPECT_EQ(f.text(), script);
  EXPECT_EQ(f.caretLine(), 2);
  EXPECT_TRUE(f.marks.isEmpty());
}

// Only the attack's own lines are rewritten: any other line among them, and
// a second command written on one of them, stays, each on a line of its
// own below the new block, in the order they stood; one undo brings back
// the block as it was.
TEST(BridgeEditAttack, WhatIsNotTheAttacksStaysBelowTheNewBlock) {
  // The block on lines 1 to 9 with an extra line put in, or with a command
  // added to one of its lines.
  struct Extra {
    int line;          // within the block
    const char* text;  // a line put in before it, or
    bool appended;     // written after that line's own text
  };
  const struct {
    const char* name;
    std::vector<Extra> extras;
    int caret;
    QStringList below;
  } cases[] = {
      {"a comment line", {{3, "// the first wave", false}}, 1, {"// the first wave"}},
      {"another command line", {{5, "  !SET_STREET 5 5 // road", false}}, 9, {"  !SET_STREET 5 5 // road"}},
      {"a second command on the start tag", {{0, " !SET_STREET 5 5", true}}, 4, {"!SET_STREET 5 5"}},
      {"a second command on a setting", {{4, "\t!SET_FIELD 6 6  ", true}}, 2, {"!SET_FIELD 6 6"}},
      {"a second command on the end tag", {{8, " !SET_STREET 5 5", true}}, 8, {"!SET_STREET 5 5"}},
      {"a command quoted in a setting's comment",
       {{3, " // see \"!SET_STREET 5 5\"", true}},
       6,
       {"!SET_STREET 5 5\""}},
      {"all of them in their order",
       {{0, " !SET_STREET 1 1", true}, {2, "", false}, {6, "// wave", false}, {6, " !SET_STREET 2 2", true},
        {8, " !SET_STREET 3 3 !SET_STREET 4 4", true}},
       5,
       {"!SET_STREET 1 1", "", "// wave", "!SET_STREET 2 2", "!SET_STREET 3 3 !SET_STREET 4 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    QStringList block = Attack(0);
    for (auto it = c.extras.rbegin(); it != c.extras.rend(); ++it) {
      if (it->appended) {
        block[it->line] += QString::fromUtf8(it->text);
      } else {
        block.insert(it->line, QString::fromUtf8(it->text));
      }
    }
    const QString script = Lines({{"!SET_MAX_PLAYER 2"}, block, {"!SET_HUMAN_PLAYER 0"}});
    f.setScript(script, c.caret);
    TSeen seen;
    Answer(f, QDialog::Accepted, seen);
    f.bridge->EditCurrentLine();
    EXPECT_EQ(seen.form, "THoVEditAIAttackDlgForm");
    EXPECT_EQ(f.text(), Lines({{"!SET_MAX_PLAYER 2"}, Attack(0), c.below, {"!SET_HUMAN_PLAYER 0"}}))
        << f.text().toStdString();
    EXPECT_EQ(f.caretLine(), 9);
    f.editor.undo();
    EXPECT_EQ(f.text(), script);
    EXPECT_FALSE(f.editor.document()->isUndoAvailable());
  }
}

// Wherever the caret stands on a line of two commands, the edited command
// takes the first one's place and the second stays once, on a line of its
// own below, in one undo step. At the line's end the kept command's
// insertion used to carry the caret along, so its line was the one
// rewritten and the first command stayed as well.
TEST(BridgeEditLineDialogs, WhereverTheCaretStandsTheFirstCommandIsReplacedAndTheSecondKeptOnce) {
  const struct {
    const char* name;
    QString line;
    QString second;  // where "inside the second" puts the caret
    QString result;
  } lines[] = {
      {"two houses", QStringLiteral("!SET_HOUSE 13 20 20 !SET_HOUSE 13 30 20"), QStringLiteral("13 30"),
       QStringLiteral("!SET_HOUSE 13 9 20 //School House\n!SET_HOUSE 13 30 20")},
      {"indented", QStringLiteral("\t!SET_STREET 5 6 !SET_FIELD 7 7"), QStringLiteral("7 7"),
       QStringLiteral("\t!SET_STREET 9 6\n!SET_FIELD 7 7")},
      {"the second inside double quotes", QStringLiteral("!SET_STREET 5 6 // see \"!SET_STREET 7 7\""),
       QStringLiteral("7 7"), QStringLiteral("!SET_STREET 9 6\n!SET_STREET 7 7\"")},
  };
  for (const auto& l : lines) {
    const struct {
      const char* name;
      qsizetype column;
    } carets[] = {
        {"at the start", 0},
        {"inside the first", l.line.indexOf(QLatin1Char('!')) + 5},
        {"inside the second", l.line.indexOf(l.second) + 1},
        {"at the end", l.line.size()},
    };
    for (const auto& c : carets) {
      SCOPED_TRACE(std::string(l.name) + ", caret " + c.name);
      Fixture f;
      const QString script = QStringLiteral("!SET_MAX_PLAYER 2\n") + l.line + QStringLiteral("\n!SET_STREET 1 1");
      f.setScript(script, 1);
      QTextCursor caret = f.editor.textCursor();
      caret.setPosition(caret.block().position() + int(c.column));
      f.editor.setTextCursor(caret);
      TSeen seen;
      Answer(f, QDialog::Accepted, seen, {}, [](QDialog& d) { Spin(d, "seX").setValue(9); });
      f.bridge->EditCurrentLine();
      EXPECT_EQ(f.text(), QStringLiteral("!SET_MAX_PLAYER 2\n") + l.result + QStringLiteral("\n!SET_STREET 1 1"))
          << f.text().toStdString();
      EXPECT_EQ(f.caretLine(), 1);
      f.editor.undo();
      EXPECT_EQ(f.text(), script);
      EXPECT_FALSE(f.editor.document()->isUndoAvailable());
    }
  }

  // The attack's block, with a second command on the line the caret is on:
  // at the start, inside the attack's setting, inside the second, at the end.
  for (const int caretAt : {0, 1, 2, 3}) {
    SCOPED_TRACE(caretAt);
    Fixture f;
    QStringList block = Attack(0);
    block[4] += QStringLiteral(" !SET_FIELD 6 6");
    const qsizetype columns[] = {0, 5, block[4].indexOf(QStringLiteral("6 6")), block[4].size()};
    const qsizetype column = columns[caretAt];
    const QString script = Lines({{"!SET_MAX_PLAYER 2"}, block, {"!SET_HUMAN_PLAYER 0"}});
    f.setScript(script, 5);
    QTextCursor caret = f.editor.textCursor();
    caret.setPosition(caret.block().position() + int(column));
    f.editor.setTextCursor(caret);
    TSeen seen;
    Answer(f, QDialog::Accepted, seen);
    f.bridge->EditCurrentLine();
    EXPECT_EQ(seen.form, "THoVEditAIAttackDlgForm");
    EXPECT_EQ(f.text(), Lines({{"!SET_MAX_PLAYER 2"}, Attack(0), {"!SET_FIELD 6 6", "!SET_HUMAN_PLAYER 0"}}))
        << f.text().toStdString();
    f.editor.undo();
    EXPECT_EQ(f.text(), script);
  }
}

// The tree's road: the dialog shows the object's values and, on OK only,
// the object takes the new ones and is confirmed.
TEST(BridgeEditObject, OkWritesTheObjectBackAndConfirmsItCancelLeavesIt) {
  Fixture f;
  f.setScript(QStringLiteral("!SET_MAX_PLAYER 2"));

  TGenericMissionObject building(hvoBuilding);
  building.X = 10;
  building.Y = 11;
  building.BuildingType = hvbInn;
  building.Damage = 40;
  TSeen seen;
  Answer(f, QDialog::Rejected, seen, [](QDialog& d) {
    return Spins(d, {"seX", "seY", "seHealthLost"}) + QLatin1Char(' ') + List(d, "cbType").currentText();
  });
  EXPECT_EQ(f.bridge->EditLineBuildingDlg(hvoBuilding, {}, true, &building), &building);
  EXPECT_EQ(seen.detail, "10 11 40 Inn");
  EXPECT_FALSE(building.Confirmed);
  EXPECT_EQ(building.Damage, 40);
  Answer(f, QDialog::Accepted, seen, {}, [](QDialog& d) {
    Spin(d, "seHealthLost").setValue(7);
    List(d, "cbType").setCurrentIndex(2);
  });
  f.bridge->EditLineBuildingDlg(hvoBuilding, {}, true, &building);
  EXPECT_TRUE(building.Confirmed);
  EXPECT_EQ(building.Damage, 7);
  EXPECT_EQ(building.BuildingType, hvbQuarry);
  EXPECT_EQ(f.text(), "!SET_MAX_PLAYER 2");
  EXPECT_TRUE(f.marks.isEmpty());

  // A troop group whose move order is switched off loses it: the writer
  // goes by Moving, and must not write the -1 that marks no order.
  TGenericMissionObject troop(hvoTroups);
  troop.TroopType = hvtMilitia;
  troop.Amount = 9;
  troop.Rows = 3;
  troop.Moving = true;
  troop.MoveX = 30;
  troop.MoveY = 31;
  troop.AttackX = -1;
  troop.AttackY = -1;
  Answer(
      f, QDialog::Accepted, seen,
      [](QDialog& d) {
        return Spins(d, {"seMoveX", "seMoveY"}) + (Child<QCheckBox>(d, "cbMovingTo").isChecked() ? " on" : " off");
      },
      [](QDialog& d) { Child<QCheckBox>(d, "cbMovingTo").setChecked(false); });
  f.bridge->EditLineTroupDlg(hvoTroups, {}, true, &troop);
  EXPECT_EQ(seen.detail, "30 31 on");
  EXPECT_TRUE(troop.Confirmed);
  EXPECT_FALSE(troop.Moving);
  EXPECT_FALSE(troop.Attacking);
  EXPECT_EQ(troop.MoveX, -1);
  EXPECT_EQ(troop.Amount, 9);

  // Goals show teams from 1; defence formations show rows, then men.
  TGenericMissionObject goal(hvoGoal);
  goal.GoalType = hvgBuildings;
  goal.PlayerIndex = 2;
  Answer(f, QDialog::Accepted, seen,
         [](QDialog& d) { return Spins(d, {"sePlayer"}) + QLatin1Char(' ') + List(d, "cbGoal").currentText(); });
  f.bridge->EditLineNumDropDownDropDownDlg(hvoGoal, {}, true, &goal);
  EXPECT_EQ(seen.detail, "3 important buildings") << seen.detail.toStdString();
  EXPECT_EQ(goal.PlayerIndex, 2);
  EXPECT_EQ(goal.GoalType, hvgBuildings);

  TGenericMissionObject formation(hvoDefenceFormation);
  formation.Rows = 4;
  formation.Amount = 12;
  Answer(
      f, QDialog::Accepted, seen,
      [](QDialog& d) {
        return Spins(d, {"seX", "seY"});
      },
      [](QDialog& d) { Spin(d, "seX").setValue(5); });
  f.bridge->EditLineXYDlg(hvoDefenceFormation, {}, true, &formation);
  EXPECT_EQ(seen.detail, "4 12");
  EXPECT_EQ(formation.Rows, 5);
  EXPECT_EQ(formation.Amount, 12);

  // A custom minimap colour keeps its palette index.
  TGenericMissionObject colour(hvoMiniMapColor);
  colour.ColourIndex = hvcUnknown;
  colour.MapColour = 201;
  Answer(f, QDialog::Accepted, seen, [](QDialog& d) { return Spins(d, {"seNum"}); });
  f.bridge->EditLineNumDropDownDlg(hvoMiniMapColor, {}, true, &colour);
  EXPECT_EQ(seen.detail, "201");
  EXPECT_EQ(colour.ColourIndex, hvcUnknown);
  EXPECT_EQ(colour.MapColour, 201);

  TGenericMissionObject attack(hvoAIAttack);
  attack.AttackType = haaOnce;
  attack.Amount = 50;
  attack.TroopAmounts = {1, 2, 3, 4};
  attack.AttackRange = 12;
  Answer(
      f, QDialog::Accepted, seen,
      [](QDialog& d) {
        return Spins(d, {"seTotalAmount", "seMelee", "seAntiHorse", "seRanged", "seMounted"});
      },
      [](QDialog& d) { Spin(d, "seMounted").setValue(9); });
  f.bridge->EditLineAIAttackDlg(hvoAIAttack, {}, true, &attack);
  EXPECT_EQ(seen.detail, "50 1 2 3 4");
  EXPECT_TRUE(attack.Confirmed);
  EXPECT_EQ(attack.TroopAmounts, (std::array<int, 4>{1, 2, 3, 9}));
  EXPECT_EQ(attack.AttackRange, 12);
  EXPECT_EQ(attack.AttackType, haaOnce);
  EXPECT_EQ(f.text(), "!SET_MAX_PLAYER 2");

  // Without an object there is nothing to edit.
  EXPECT_EQ(f.bridge->EditLineXYDlg(hvoRoad, {}, true, nullptr), nullptr);
  EXPECT_EQ(f.modalRuns(), 7);
}
