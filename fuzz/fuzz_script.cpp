// The script reader, TMissionData::IsValidMission and LoadMission, on any
// bytes read three ways: as an encoded file (the input is what the file
// decodes to), as a plain file and as the editor's text. What the text
// gives is then written back and read again.
//
// Promises: the validity check and the load never throw; a script refused
// as invalid is reported by one message; while no end-of-text byte tells
// them apart, the encoded and the plain file give the reader the input's
// very bytes, and the editor's text is valid exactly when the files are; a
// text taken as normalised is one that normalising gives back unchanged; a
// script the writer wrote reads and writes again without a report; and
// after one such round the written script stays the same, so that saving
// and reopening a mission loses nothing. A load shows at most one message
// box, and every tree a load builds can be written: a mission that opens
// always saves.
//
// Loads are what an input costs, so none is repeated where its outcome is
// already known: a load depends only on the bytes the reader takes in
// (whether they came encoded, plain or as the editor's text decides only
// how they are decoded and which message a refusal shows), and a written
// script that reads back to the same script needs no third round.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>

#include "fuzzsupport.h"
#include "mission/umissionobjects.h"
#include "platform/codepage.h"
#include "script/umissionread.h"
#include "support/englishvocabulary.h"
#include "support/fakemissionhost.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define HOVEDIT_FUZZ_ASAN 1
#endif
#endif

namespace {

struct Host {
  QTemporaryDir dir;
  QString plainPath;
  QString encodedPath;
  FakeMissionHost window;
  EnglishVocabulary vocabulary;
};
Host* host = nullptr;

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void dropMission() {
  if (!MissionData) return;
  MissionData->UnloadMission(true);
  delete MissionData;
}

// An empty tree and a fresh mission state, as opening a script starts.
void freshMission() {
  dropMission();
  MissionData = new TMissionData();
}

// What one input made goes before the next starts: libFuzzer takes an input
// that leaves more allocations than it found for a possible leak and runs
// it again with a whole-heap leak check, which would cost more than the
// input itself. That includes the events the input posted (a scene's
// update for the pictures it freed, deferred deletions), which the event
// loop would deliver once the load is done. The files go too, so that the
// next input writes new ones instead of truncating these, which makes the
// file system flush them.
struct InputScope {
  ~InputScope() {
    dropMission();
    QCoreApplication::sendPostedEvents();
    fuzzsupport::prompts().clear();
    QFile::remove(host->plainPath);
    QFile::remove(host->encodedPath);
  }
};

// The validity check on a fresh mission, as opening a file or re-parsing
// the editor's text starts. Returns whether the script may be loaded.
bool check(const QString& fileName, const QByteArray& text, bool nonEncoded) {
  prompts::ScriptedPrompts& prompts = fuzzsupport::prompts();
  prompts.clear();
  freshMission();
  const bool valid = TMissionData::IsValidMission(fileName, text, nonEncoded);
  FUZZ_EXPECT(prompts.messages().size() == (valid ? 0 : 1));
  for (const QString& message : prompts.messages()) FUZZ_EXPECT(!message.trimmed().isEmpty());
  return valid;
}

// Checks, then loads when valid. Returns whether the script was loaded.
bool open(const QString& fileName, const QByteArray& text, bool nonEncoded) {
  if (!check(fileName, text, nonEncoded)) return false;
  prompts::ScriptedPrompts& prompts = fuzzsupport::prompts();
  prompts.clear();
  MissionData->Busy = true;
  MissionData->LoadMission(fileName, text, nonEncoded);
  MissionData->Busy = false;
  FUZZ_EXPECT(prompts.messages().size() <= 1);
  for (const QString& message : prompts.messages()) FUZZ_EXPECT(!message.trimmed().isEmpty());
  return true;
}

// A line of a written script without the footer's date and time.
QStringView withoutSaveTime(QStringView line) {
  return line.startsWith(u"// Saved by ") ? QStringView(u"// Saved by") : line;
}

// Whether two written scripts are the same but for the footer's date and
// time, compared line by line in place, without a copy of either.
bool sameButSaveTime(QStringView a, QStringView b) {
  constexpr QStringView lineEnd = u"\r\n";
  for (;;) {
    const qsizetype endA = a.indexOf(lineEnd);
    const qsizetype endB = b.indexOf(lineEnd);
    if (withoutSaveTime(endA < 0 ? a : a.first(endA)) != withoutSaveTime(endB < 0 ? b : b.first(endB))) {
      return false;
    }
    if (endA < 0 || endB < 0) return endA < 0 && endB < 0;
    a = a.sliced(endA + lineEnd.size());
    b = b.sliced(endB + lineEnd.size());
  }
}

// The script as the writer writes it; null when it reported a failure.
QString writeText() {
  prompts::ScriptedPrompts& prompts = fuzzsupport::prompts();
  prompts.clear();
  bool written = false;
  const QString text = MissionData->SaveMission(QString(), false, true, &written);
  FUZZ_EXPECT(written == prompts.messages().isEmpty());
  return written ? text : QString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::start();
  host = new Host;
  host->plainPath = QDir(host->dir.path()).filePath(QStringLiteral("plain.dat"));
  host->encodedPath = QDir(host->dir.path()).filePath(QStringLiteral("encoded.dat"));
  // The tree as the main window has it: one column under a hidden header,
  // rows of one height. The load lets events run, and the stand-in's
  // default tree would then lay out its header anew with its fonts looked
  // up again each time: a quarter of all the allocations of an input. The
  // window's header also sizes itself to the rows, which shapes the text of
  // every caption shown; here it keeps its size. Nothing checked here
  // depends on how wide the column is, and the shaping kept font caches
  // growing with each new caption, so that libFuzzer ran one input in four
  // again for a possible leak.
  QTreeWidget* tree = host->window.TreeView();
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setUniformRowHeights(true);
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(QHeaderView::Fixed);
  // The mission state of each input is made and dropped with it.
  dropMission();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef HOVEDIT_FUZZ_ASAN
  // AddressSanitizer keeps the frames a throw leaves behind in the store it
  // checks uses of returned stack with, and collects them only after a
  // later throw, and then only those below the place of collection. The
  // reader throws seldom, mostly deep in a load, so such frames piled up
  // from input to input until every call searched the whole store for a
  // free one, and the target fell to a fifth of its speed within minutes.
  // Told here, as a throw tells it, that the stack below is done with, it
  // collects them at the start of every input; the check itself stays.
  __asan_handle_no_return();
#endif
  const InputScope scope;
  const QByteArray script = fuzzsupport::bytes(data, size);
  QByteArray encoded = script;
  for (char& b : encoded) b = char(b ^ missionread::ScriptKey);
  if (!writeFile(host->plainPath, script) || !writeFile(host->encodedPath, encoded)) return 0;

  // A stored byte 26 ends a file: in the plain file the input's 26, in the
  // encoded one the input byte that encodes to 26. Without either the two
  // files say the same, and say what the editor's text says.
  const bool sameFiles = !script.contains(missionread::EndOfText) &&
                         !script.contains(char(missionread::EndOfText ^ missionread::ScriptKey));
  const bool encodedValid = check(host->encodedPath, QByteArray(), false);
  const bool textValid = !script.isEmpty() && check(QString(), script, false);
  // Loaded last, so that its tree is the one written below.
  const bool plainLoaded = open(host->plainPath, QByteArray(), true);
  if (sameFiles) {
    FUZZ_EXPECT(plainLoaded == encodedValid);
    FUZZ_EXPECT(missionread::ReadScriptFile(host->plainPath, true) == script);
    FUZZ_EXPECT(missionread::ReadScriptFile(host->encodedPath, false) == script);
    FUZZ_EXPECT(script.isEmpty() || textValid == plainLoaded);
  }

  // The file's load skips a second normalising pass when the text would
  // come back unchanged from it. One load stands for the file and the text
  // here, so nothing else would notice a wrong judgement.
  const auto judgedRightly = [](const QByteArray& text) {
    return !missionread::IsNormalised(text) || missionread::NormaliseScript(text) == text;
  };
  const QByteArray once = missionread::NormaliseScript(script);
  const QByteArray cut = missionread::CutAtEncodedEndOfText(once);
  FUZZ_EXPECT(judgedRightly(script));
  FUZZ_EXPECT(judgedRightly(once));
  // The cut is a start of once: as long as once, it is once again.
  if (cut.size() != once.size()) FUZZ_EXPECT(judgedRightly(cut));

  if (!textValid) return 0;
  // The text's load would read the very script the plain file's load read,
  // the same way; otherwise the text is loaded for the writes below.
  if (!sameFiles || !plainLoaded) FUZZ_EXPECT(open(QString(), script, false));

  // The first write may still add what the reader makes of a team of
  // unknown kind; from the second on, the script must stay as it is.
  const QString first = writeText();
  FUZZ_EXPECT(!first.isNull());
  if (first.isNull()) return 0;
  FUZZ_EXPECT(open(QString(), codepage::toBytes(first), false));
  const QString second = writeText();
  FUZZ_EXPECT(!second.isNull());
  if (second == first) return 0;
  FUZZ_EXPECT(open(QString(), codepage::toBytes(second), false));
  const QString third = writeText();
  FUZZ_EXPECT(sameButSaveTime(second, third));
  return 0;
}
