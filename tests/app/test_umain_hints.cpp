/*
 * Checks the hint pages held in the window's Jokes table, which is indexed by page numbers 1 to
 * 25. The tests cover the table's content, the random choice of a page, which controls show during
 * a load or after Show Last Hint, and the page pictures read from a Jokes folder beside the
 * program. startReady writes a settings file before starting, so start-up runs without a settings
 * dialog. Picture tests write one plain-coloured XPM file per page and compare the top-left pixel
 * of imJoke.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include "app/startup_fixture.h"
#include "platform/picturecontrol.h"

using startup::Fixture;
using startup::SettingsBytes;

namespace {

// A started program with its settings file, so no dialog comes up.
void startReady(Fixture& f) {
  f.writeSettings(SettingsBytes("D:\\HoV", "en", " "));
  f.start();
}

// One picture per page, each filled with a colour of its own.
QRgb pageColour(int page) { return QColor::fromHsv((page * 14) % 360, 200, 200).rgb(); }

// Writes 8 by 6 XPM files named 1.xpm to 25.xpm, each filled with its page's colour.
void writePagePictures(const Fixture& f) {
  QDir().mkpath(f.programFolder + QStringLiteral("Jokes"));
  for (int page = 1; page <= 25; ++page) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(pageColour(page));
    ASSERT_TRUE(image.save(f.programFolder + QStringLiteral("Jokes/%1.xpm").arg(page), "XPM"));
  }
}

QRgb shownColour(const TfrmHoVEd& w) { return w.imJoke->pixmap().toImage().pixel(0, 0); }

// isHidden checks each control's own hidden flag, whether or not its parents are visible.
bool pageShowing(const TfrmHoVEd& w) {
  for (const QWidget* c : {static_cast<QWidget*>(w.lblJokeHeader), static_cast<QWidget*>(w.lblJokeText),
                           static_cast<QWidget*>(w.lblJokeText2), static_cast<QWidget*>(w.imJoke)}) {
    if (c->isHidden()) return false;
  }
  return true;
}

}  // namespace

TEST(HintPages, TheTableHoldsTwentyFivePagesWithTheirHeadingsAndCredits) {
  Fixture f;
  TfrmHoVEd& w = *f.window;
  w.InitRandomJokes();
  // These 15 pages and the 10 in the hints table below together cover all 25.
  const QSet<int> jokes = {1, 2, 9, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  const struct {
    int page;
    const char* header;
    bool twoParagraphs;
  } hints[] = {
      {3, "Mission making hints", false},   {4, "Map making hints", true},    {14, "Map making hints", true},
      {5, "Development information", true}, {8, "Development information", false},
      {13, "Development information", true}, {6, "Do you know...", true},    {10, "Do you know...", true},
      {7, "Game play hints", true},         {25, "Game play hints", true},
  };
  for (int page : jokes) {
    SCOPED_TRACE(page);
    // The table is indexed by the page number itself, and each page's Picture equals that number.
    const TJokeData& j = w.Jokes[size_t(page)];
    EXPECT_EQ(j.Header, QStringLiteral("Joke"));
    EXPECT_TRUE(j.Text.startsWith(QStringLiteral("Created by ")));
    EXPECT_TRUE(j.Text.endsWith(QStringLiteral(". Used with permission from the author.")));
    EXPECT_TRUE(j.Text2.isEmpty());
    EXPECT_EQ(j.Picture, page);
  }
  for (const auto& h : hints) {
    SCOPED_TRACE(h.page);
    const TJokeData& j = w.Jokes[size_t(h.page)];
    EXPECT_EQ(j.Header, QString::fromLatin1(h.header));
    EXPECT_FALSE(j.Text.isEmpty());
    EXPECT_EQ(j.Text2.isEmpty(), !h.twoParagraphs);
    EXPECT_EQ(j.Picture, h.page);
  }
}

TEST(HintPages, APageIsNeverShownTwiceInARowAndEveryPageComesUp) {
  Fixture f;
  startReady(f);
  TfrmHoVEd& w = *f.window;
  QSet<int> seen;
  int previous = w.LastJoke;
  // Two thousand draws leave room for all 25 pages to come up, and each draw must differ from the
  // one before.
  for (int i = 0; i < 2000; ++i) {
    w.SetDisplayJoke(true);
    ASSERT_NE(w.LastJoke, previous);
    ASSERT_GE(w.LastJoke, 1);
    ASSERT_LE(w.LastJoke, 25);
    ASSERT_EQ(w.lblJokeHeader->text(), w.Jokes[size_t(w.LastJoke)].Header);
    ASSERT_EQ(w.lblJokeText->text(), w.Jokes[size_t(w.LastJoke)].Text);
    ASSERT_EQ(w.lblJokeText2->text(), w.Jokes[size_t(w.LastJoke)].Text2);
    seen.insert(w.LastJoke);
    previous = w.LastJoke;
  }
  EXPECT_EQ(seen.size(), 25);
}

// While a load runs, the notes label shows and the close button stays hidden with the wait cursor
// set; switching off hides them and brings back the arrow cursor.
TEST(HintPages, DuringALoadTheNoteShowsAndTheOKButtonDoesNot) {
  Fixture f;
  startReady(f);
  TfrmHoVEd& w = *f.window;
  EXPECT_FALSE(w.GetDisplayJoke());
  w.SetDisplayJoke(true);
  EXPECT_TRUE(w.GetDisplayJoke());
  EXPECT_TRUE(pageShowing(w));
  EXPECT_FALSE(w.lblJokeNotes->isHidden());
  EXPECT_TRUE(w.btnCloseHint->isHidden());
  EXPECT_EQ(screencursor::current(), Qt::WaitCursor);
  w.SetDisplayJoke(false);
  EXPECT_FALSE(w.GetDisplayJoke());
  EXPECT_TRUE(w.lblJokeNotes->isHidden());
  EXPECT_TRUE(w.lblJokeText->isHidden());
  EXPECT_EQ(screencursor::current(), Qt::ArrowCursor);
}

// Show Last Hint redisplays the page chosen at start-up on the GUI page. It hides the scroll box
// holder and left tab and shows the OK button; clicking OK reverses this.
TEST(HintPages, ShowLastHintShowsTheStartUpPageUntilOK) {
  Fixture f;
  startReady(f);
  TfrmHoVEd& w = *f.window;
  const int chosen = w.LastJoke;
  w.pcMain->setCurrentWidget(w.tsScript);
  w.mmiShowLastHint->trigger();
  EXPECT_EQ(w.LastJoke, chosen);  // no new page
  EXPECT_EQ(w.lblJokeHeader->text(), w.Jokes[size_t(chosen)].Header);
  EXPECT_EQ(w.pcMain->currentWidget(), w.tsGUI);
  EXPECT_TRUE(pageShowing(w));
  EXPECT_FALSE(w.btnCloseHint->isHidden());
  EXPECT_TRUE(w.lblJokeNotes->isHidden());
  EXPECT_TRUE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_TRUE(w.pnlLeftTab->isHidden());

  w.btnCloseHint->click();
  EXPECT_FALSE(w.GetDisplayJoke());
  EXPECT_TRUE(w.btnCloseHint->isHidden());
  EXPECT_TRUE(w.lblJokeText2->isHidden());
  EXPECT_FALSE(w.pnlScrollBoxHolder->isHidden());
  EXPECT_FALSE(w.pnlLeftTab->isHidden());
}

TEST(HintPages, EachPageShowsItsPictureAndAMissingOneKeepsThePrevious) {
  Fixture f;
  startReady(f);
  TfrmHoVEd& w = *f.window;
  writePagePictures(f);
  for (int i = 0; i < 5; ++i) {
    w.SetRandomJoke();
    EXPECT_EQ(shownColour(w), pageColour(w.LastJoke)) << w.LastJoke;
  }
  const QRgb last = shownColour(w);
  QDir(f.programFolder + QStringLiteral("Jokes")).removeRecursively();
  // With the folder gone, the picture from the previous page stays on screen.
  w.SetRandomJoke();
  EXPECT_EQ(shownColour(w), last);
  // A file that is no picture counts as missing as well.
  QDir().mkpath(f.programFolder + QStringLiteral("Jokes"));
  // Files holding "junk" fail to load as pictures and must also keep the previous picture.
  for (int page = 1; page <= 25; ++page) f.writeFile(f.programFolder + QStringLiteral("Jokes/%1.xpm").arg(page), "junk");
  w.SetRandomJoke();
  EXPECT_EQ(shownColour(w), last);
}
