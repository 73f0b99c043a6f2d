#pragma once
// What the script writer's tests share: a stand-in window with its tree,
// scripted message boxes, the English vocabulary, and the written text cut
// into lines with the footer's date and time masked.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "mission/udialogtext.h"
#include "mission/umissionobjects.h"
#include "platform/scriptedprompts.h"
#include "support/fakemissionhost.h"
#include "support/missiontrees.h"

// Host is the stand-in window; tests that need one with its own behaviour
// derive from FakeMissionHost.
template <class Host = FakeMissionHost>
class WriterFixture : public ::testing::Test {
 protected:
  WriterFixture() : previousWords_(DialogText) {
    words.LoadTexts();
    DialogText = &words;
  }
  ~WriterFixture() override { DialogText = previousWords_; }

  QTreeWidget* tree() { return host.TreeView(); }
  // Empties the tree for the next case, as unloading a mission does.
  void ResetTree() { MissionData->UnloadMission(true); }

  // The whole script as text, through the writer's text road.
  QString WriteText() {
    bool written = false;
    const QString text = MissionData->SaveMission(QString(), false, true, &written);
    EXPECT_TRUE(written);
    return text;
  }

  prompts::ScriptedPrompts prompts;
  Host host;
  THoVDialogTextObject words;

 private:
  THoVDialogTextObject* previousWords_;
};

inline const char* const kSavedByPrefix = "// Saved by Hollowvale Mission Editor on ";
inline const char* const kFooterLast =
    "// For More Information Go To https://hollowvale.example/editor or email "
    "editor@hollowvale.example";

// The lines of a script split at CR LF; a lone CR or LF stays inside its
// line, so it shows up as a difference. The date and time after "Saved
// by" become "<date>" once checked to be there.
inline std::vector<std::string> ScriptLines(const QString& text) {
  std::vector<std::string> lines;
  for (QString line : text.split(QStringLiteral("\r\n"))) {
    if (line.startsWith(QLatin1String(kSavedByPrefix))) {
      EXPECT_GT(line.size(), qsizetype(strlen(kSavedByPrefix)) + 2) << "footer without date";
      line = QLatin1String(kSavedByPrefix) + QStringLiteral("<date>");
    }
    lines.push_back(line.toStdString());
  }
  return lines;
}
