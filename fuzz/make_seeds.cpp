// Writes the fuzzers' seed corpora, all made here: small map files, .mo
// catalogues, settings files and mission scripts, good ones and a few that
// the readers must refuse, and a dictionary of the script commands.
// Usage: hovedit_fuzz_seeds <folder>; makes <folder>/umap,
// <folder>/catalogue, <folder>/inifile, <folder>/script and
// <folder>/script.dict, and beside each corpus <name>.max_len: the largest
// input the target is given, one whole file of its format.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdio>

#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "platform/codepage.h"
#include "platform/scriptedprompts.h"
#include "script/golden_missions.h"
#include "support/englishvocabulary.h"
#include "support/fakemissionhost.h"
#include "support/mapfiles.h"
#include "support/missiongen.h"
#include "support/mofiles.h"

namespace {

// A failed open and a short write both count as failure, and either one names the file on stderr
// so that the caller can simply stop.
bool write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  QFile f(dir.filePath(name));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    return false;
  }
  return true;
}

bool mapSeeds(const QDir& dir) {
  using testmaps::TileBytes;
  // Every map object number and every rotation byte somewhere.
  const auto everyValue = [](int x, int y) {
    TileBytes t;
    // Tiles are numbered row by row from 0, with x and y counted from 1. For tile (2,3), n is 25,
    // which gives terrain 157 (925 mod 256), rotation 19 (275 mod 256) and object 25. Because 37
    // and 11 are odd, distinct n below 256 give distinct terrain and rotation bytes.
    const int n = (y - 1) * 12 + (x - 1);
    t.terrain = (n * 37) % 256;
    t.rotation = (n * 11) % 256;
    t.object = n % 256;
    return t;
  };
  // The truncated seeds keep the first 8 bytes and then multiples of 23 bytes. The one named as
  // cut inside a record keeps 8 + 23 * 7 + 4 = 169 bytes, and too-wide keeps 8 + 23 * 3 = 77.
  const struct {
    const char* name;
    QByteArray bytes;
  } seeds[] = {
      {"one-tile.map", testmaps::mapBytes(1, 1)},
      {"stripes-7x3.map", testmaps::mapBytes(7, 3)},
      {"every-value-12x11.map", testmaps::mapBytes(12, 11, everyValue)},
      {"across-blocks-33x4.map", testmaps::mapBytes(33, 4)},
      {"column-1x40.map", testmaps::mapBytes(1, 40)},
      {"largest-header-only.map", testmaps::mapBytes(220, 220).left(8)},
      {"cut-in-a-record.map", testmaps::mapBytes(5, 5).left(8 + 23 * 7 + 4)},
      {"too-wide.map", testmaps::mapBytes(221, 1).left(8 + 23 * 3)},
      {"no-height.map", testmaps::mapBytes(3, 0)},
      {"three-bytes.map", QByteArray("\x05\x00\x00", 3)},
      {"empty.map", QByteArray()},
  };
  // The loop stops at the first failed write, and main then exits with 1.
  for (const auto& s : seeds) {
    if (!write(dir, s.name, s.bytes)) return false;
  }
  return true;
}

// Header entry for a .mo catalogue. A null charset leaves the Content-Type line out entirely. An
// empty but non-null one, as passed for empty-charset.mo, still writes the line with nothing after
// charset=.
QByteArray header(const QByteArray& charset) {
  QByteArray h = "Project-Id-Version: hovedit\nMIME-Version: 1.0\n";
  if (!charset.isNull()) h += "Content-Type: text/plain; charset=" + charset + "\n";
  return h + "Content-Transfer-Encoding: 8bit\nPlural-Forms: nplurals=2; plural=(n != 1);\n";
}

// The same texts appear under several charsets and under both values of buildMo's second flag,
// which is true exactly for the seeds named -be. Also included are a plural entry, an empty
// translation, a header-only catalogue, one with no header, and one cut after 60 bytes.
bool catalogueSeeds(const QDir& dir) {
  const fixture::MoEntries texts = {
      {"Can't load map file", "Karte nicht ladbar"},
      {"File", "Datei"},
      {"its size of %1 by %2 tiles is not between 1 and 220 in each direction", "%2 x %1"},
      {"Road", "Stra\xdf" "e"},
  };
  // Cyrillic words in the two Cyrillic charsets.
  const fixture::MoEntries cyrillic1251 = {{"File", "\xD0\xFB\xE1\xE0"}, {"Road", "\xD1\xEA\xEB\xE0\xE4"}};
  const fixture::MoEntries koi8r = {{"File", "\xF2\xD9\xC2\xC1"}};
  // Key and translation each hold two forms separated by a NUL byte. The explicit lengths, 10 (4 +
  // 1 + 5) and 17 (7 + 1 + 9), keep the bytes after the NUL that a plain char pointer constructor
  // would drop.
  const fixture::MoEntries plural = {{QByteArray("unit\0units", 10), QByteArray("Einheit\0Einheiten", 17)},
                                     {"File", ""}};
  const struct {
    const char* name;
    QByteArray bytes;
  } seeds[] = {
      {"latin1-le.mo", fixture::buildMo(texts, false, header("ISO-8859-1"))},
      {"latin1-be.mo", fixture::buildMo(texts, true, header("ISO-8859-1"))},
      {"windows-1251.mo", fixture::buildMo(cyrillic1251, false, header("windows-1251"))},
      {"koi8-r-be.mo", fixture::buildMo(koi8r, true, header("KOI8-R"))},
      {"iso-8859-2.mo", fixture::buildMo(texts, false, header("ISO-8859-2; format=flowed"))},
      {"utf-8.mo", fixture::buildMo({{"File", "\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB"}}, false, header("UTF-8"))},
      {"shift-jis.mo", fixture::buildMo(texts, false, header("Shift_JIS"))},
      {"no-charset.mo", fixture::buildMo(texts, false, header(QByteArray()))},
      {"empty-charset.mo", fixture::buildMo(texts, true, header(""))},
      {"plural-and-untranslated.mo", fixture::buildMo(plural, false, header("windows-1252"))},
      {"header-only.mo", fixture::buildMo({}, false, header("CP1251"))},
      {"no-entries.mo", fixture::buildMo({}, true)},
      {"truncated.mo", fixture::buildMo(texts, false, header("KOI8-U")).left(60)},
  };
  for (const auto& s : seeds) {
    if (!write(dir, s.name, s.bytes)) return false;
  }
  return true;
}

bool iniSeeds(const QDir& dir) {
  // The fuzzer reads a file whose first byte is odd under windows-1251,
  // otherwise under Latin-1.
  const QByteArray settings =
      "[Main]\r\nHoVDir=C:\\Games\\Hollowvale\\\r\nLanguage=ru\r\n\r\n"
      "[MapTab]\r\nScrollSpeed=12\r\nAutoScroll=0\r\nPanning=1\r\nLeftPanelWidth= 300 \r\n\r\n"
      "[RecentFiles]\r\nOne=C:\\Miss\xe9on.dat\r\nTwo=data\\mission\\\xcc\xe8\xf0.dat\r\n\r\n";
  // hand-written.ini mixes section and key case, pads names and values with spaces, repeats a key
  // and puts '=' inside a value. odd-lines.ini has a key before any section, empty and unclosed
  // section names, lone carriage returns and tabs around a section.
  const struct {
    const char* name;
    QByteArray bytes;
  } seeds[] = {
      {"settings-cyrillic.ini", settings},
      {"settings-latin1.ini", "\r\n" + settings},
      {"hand-written.ini",
       " ; a comment\n[ MapTab ]\nPanning=0\nScrollSpeed=fast\nAutoCenter=1yes\nAutoScroll=\n"
       "[main]\nHoVDir=/games/hov=1\nhovdir=again\n[MAIN]\nlanguage = de \n"},
      {"odd-lines.ini", "\nkey=before any section\n[]\n=no key\n[a=b]\n[k\n]\n[x]\r\r\nv=\r\r\n\t[y]\t\nz\n"},
      {"no-line-break.ini", "[Main]\nLanguage=en"},
      {"empty.ini", QByteArray()},
  };
  // Each seed is written as its own file, and the first failure ends the corpus.
  for (const auto& s : seeds) {
    if (!write(dir, s.name, s.bytes)) return false;
  }
  return true;
}

// The golden missions as the writer writes them, a generated one and a few
// written by hand around what the reader has to cope with.
bool scriptSeeds(const QDir& dir) {
  // Held until the function returns, so that any message box raised while building or saving the
  // golden missions gets a scripted answer.
  prompts::ScriptedPrompts prompts;
  FakeMissionHost window;
  EnglishVocabulary vocabulary;
  const struct {
    const char* name;
    void (*build)(QTreeWidget*);
  } golden[] = {
      {"two-teams.dat", BuildTwoTeamDefaultMission},
      {"multiplayer.dat", BuildOneTeamMultiplayerMission},
      {"rich.dat", BuildRichMission},
  };
  for (const auto& g : golden) {
    // MissionData is one shared mission, so each golden build starts from an unloaded state and
    // the missions do not mix. The unload after the loop leaves nothing loaded behind.
    MissionData->UnloadMission(true);
    g.build(window.TreeView());
    bool written = false;
    // A mission is only kept when SaveMission reports it was written. The text then goes through
    // codepage::toBytes, so the seed holds the same bytes a saved file would.
    const QString text = MissionData->SaveMission(QString(), false, true, &written);
    if (!written || !write(dir, g.name, codepage::toBytes(text))) return false;
  }
  MissionData->UnloadMission(true);

  // The first two lines take 37 and 19 bytes. Cutting at 60 therefore falls four bytes into the
  // third line's keyword, which is where end-of-text.dat puts byte 26. no-map.dat starts at the
  // SET_MAX line and so lacks the map line.
  const QByteArray small =
      "!SET_MAP \"data\\mission\\sMaps\\a.map\"\r\n!SET_MAX_PLAYER 2\r\n"
      "!SET_CURR_PLAYER 0 // first\r\n!SET_HUMAN_PLAYER 0\r\n!SET_HOUSE 11 10 12 // store\r\n"
      "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n!SET_STREET 3 4\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
  } seeds[] = {
      {"generated-3-teams.dat", GenerateSinglePlayerMission(60, 3)},
      {"small.dat", small},
      {"human-teams-with-different-lists.dat", kHumanTeamsWithDifferentLists},
      {"tabs-lf-and-quotes.dat",
       "\t!SET_MAP\t\"x.map\"\n!SET_MAX_PLAYER 1\n!SET_CURR_PLAYER 0!SET_HUMAN_PLAYER 0\n"
       "!SET_GROUP 17 5 6 2 3 9 // \"b\"\n!SEND_GROUP 7 8 3\n!SET_GROUP_FOOD\n"},
      {"ai-attack.dat",
       "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n"
       "!SET_AI_ATTACK TYPE 1\r\n!SET_AI_ATTACK TOTAL_AMOUNT 20\r\n!SET_AI_ATTACK TROUP_AMOUNT 2 5\r\n"
       "!SET_AI_ATTACK TARGET 3\r\n!SET_AI_ATTACK POSITION 40 50\r\n!SET_AI_ATTACK TAKEALL\r\n"
       "!COPY_AI_ATTACK 1 // a\r\n!SET_AI_CHARACTER TROUP_PARAM 1 10 2\r\n"},
      {"out-of-range.dat",
       "!SET_MAP a.map\r\n!SET_MAX_PLAYER 9\r\n!SET_CURR_PLAYER -1\r\n!SET_CURR_PLAYER 12\r\n"
       "!SET_HOUSE 99 -5 70000\r\n!SET_UNIT 200 1 1\r\n!SET_ALLIANCE 40 1\r\n!SET_MAP_COLOR 999\r\n"
       "!ADD_GOAL 77 9 99 -1\r\n!SET_GROUP 17 5 6 12 0 99999999999\r\n"},
      {"end-of-text.dat", small.left(60) + char(26) + small.mid(60)},
      {"no-map.dat", small.mid(small.indexOf("!SET_MAX"))},
  };
  for (const auto& s : seeds) {
    if (!write(dir, s.name, s.bytes)) return false;
  }
  return true;
}

// Every command keyword of the vocabulary, as libFuzzer dictionary lines.
bool scriptDictionary(const QString& path) {
  // Commands come from the vocabulary that LoadTexts fills in, so the dictionary follows it
  // without a separate list.
  THoVDialogTextObject words;
  words.LoadTexts();
  QSet<QByteArray> seen;
  QByteArray dict;
  for (const THoVObjectInfo& info : words.ObjectInfo) {
    // Entries without a command are skipped, and the set keeps a command shared by several entries
    // to one dictionary line.
    if (info.Command.isEmpty()) continue;
    const QByteArray entry = "!" + info.Command.toLatin1() + " ";
    if (seen.contains(entry)) continue;
    seen.insert(entry);
    QByteArray escaped;
    for (char c : entry) {
      // libFuzzer dictionary lines are quoted strings, so backslash and double quote get a
      // backslash before them. Every entry ends with the space that separates a command from its
      // arguments.
      if (c == '\\' || c == '"') escaped += '\\';
      escaped += c;
    }
    dict += "\"" + escaped + "\"\n";
  }
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(dict) == dict.size();
}

}  // namespace

int main(int argc, char** argv) {
  // This must be set before the QApplication exists, so that the tool runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  // A whole map of the largest size; a large mission script or catalogue
  // (tens of kilobytes); a settings file, which holds a handful of lines.
  constexpr qint64 kWholeMap = TMapData::HeaderBytes +
                               qint64(TMapData::MaxMapSize) * TMapData::MaxMapSize * TMapData::TileRecordBytes;
  const struct {
    const char* name;
    bool (*make)(const QDir&);
    qint64 maxLength;
  } corpora[] = {{"umap", mapSeeds, kWholeMap},
                 {"catalogue", catalogueSeeds, 64 * 1024},
                 {"inifile", iniSeeds, 4 * 1024},
                 {"script", scriptSeeds, 64 * 1024}};
  // For each corpus: make its folder, fill it, then write its maximum length as decimal text into
  // <name>.max_len beside the folder. Any failure returns 1 and leaves the corpora already made on
  // disk.
  for (const auto& c : corpora) {
    if (!root.mkpath(QString::fromLatin1(c.name))) {
      std::fprintf(stderr, "cannot make %s/%s\n", argv[1], c.name);
      return 1;
    }
    if (!c.make(QDir(root.filePath(QString::fromLatin1(c.name))))) return 1;
    QFile length(root.filePath(QString::fromLatin1(c.name) + QStringLiteral(".max_len")));
    const QByteArray text = QByteArray::number(c.maxLength) + '\n';
    if (!length.open(QIODevice::WriteOnly) || length.write(text) != text.size()) {
      std::fprintf(stderr, "cannot write %s/%s.max_len\n", argv[1], c.name);
      return 1;
    }
  }
  // The dictionary comes last and lands in the root folder, not inside the script corpus.
  if (!scriptDictionary(root.filePath(QStringLiteral("script.dict")))) {
    std::fprintf(stderr, "cannot write %s/script.dict\n", argv[1]);
    return 1;
  }
  return 0;
}
