// The hint pages shown on the Map page while a long operation runs, and
// Help, Show Last Hint.

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include "app/appenvironment.h"
#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/picturecontrol.h"
#include "platform/screencursor.h"

namespace {

// Pages are numbered from kFirstPage to kLastPage and index Jokes directly by that number, so
// Jokes must hold entries up to index kLastPage; the loops below and the random pick all rely on
// this range.
constexpr int kFirstPage = 1;
constexpr int kLastPage = 25;

// The heading and paragraphs of the hint pages stay in English.
const QString kMissionHints = QStringLiteral("Mission making hints");
// Several hint pages share one of these headings, so the table below points at them rather than
// holding its own copies.
const QString kMapHints = QStringLiteral("Map making hints");
const QString kDevelopment = QStringLiteral("Development information");
const QString kDoYouKnow = QStringLiteral("Do you know...");
const QString kGamePlay = QStringLiteral("Game play hints");

}  // namespace

// Fills every page's header, texts and picture number, and must run before SetRandomJoke shows
// one. The fifteen joke pages and the ten hint pages together cover pages 1 to 25 once each, so no
// page in the range is left empty.
void TfrmHoVEd::InitRandomJokes() {
  // The joke pages: a picture and the credit of its maker.
  const struct {
    int page;
    const char* creator;
  } jokes[] = {
      {1, "Bramble Oakhart"}, {2, "Wren Millstone"},  {9, "Tobin Ashgrove"},  {11, "Elsa Fernwood"},
      {12, "Corrin Hale"},    {15, "Mira Thistle"},   {16, "Odo Brackwater"}, {17, "Pell Harrow"},
      {18, "Ysolde Reed"},    {19, "Garret Underhill"}, {20, "Lark Emberly"}, {21, "Fen Marlow"},
      {22, "Hobb Wicklow"},   {23, "Ivy Saltmarsh"},  {24, "Rook Tallow"},
  };
  for (const auto& j : jokes) {
    // The page number is used as the index itself.
    TJokeData& page = Jokes[size_t(j.page)];
    page.Header = rsjoke;
    // Built as rscreatedby, a space, the maker's name, ". ", rsusedwithpermit and a closing full
    // stop, all in one paragraph.
    page.Text = rscreatedby + QLatin1Char(' ') + QString::fromLatin1(j.creator) + QStringLiteral(". ") +
                rsusedwithpermit + QLatin1Char('.');
    // A joke page has no second paragraph, so its lower label shows empty.
    page.Text2.clear();
  }

  const struct {
    int page;
    // Points at one of the shared heading strings above, which live as long as the program.
    const QString* header;
    const char* text;
    const char* text2;
  } hints[] = {
      {3, &kMissionHints,
       "The easiest way to give the same wares to every team of a multiplayer mission is the command that adds "
       "wares to all players (Wares, Add Wares To All): one line instead of one line for each team.",
       ""},
      {4, &kMapHints,
       "Water flows the way its tiles point. Turn on the flow-direction display while you place rivers and lakes, "
       "so that a river runs down to the lake rather than up out of it.",
       "At a waterfall, use the faster water tiles above the fall and the slower ones below it; water of a single "
       "speed makes the fall look as if it stood still."},
      {5, &kDevelopment,
       "In early versions of the game the woodcutter and the sawmill were one building that both felled the trees "
       "and cut the trunks into planks.",
       "It was split in two so that a village needs a little more planning, and so that planks can be made far "
       "away from the forest."},
      {6, &kDoYouKnow,
       "More missions made with this editor, and news about it, can be found on the editor's web site: "
       "https://hollowvale.example/editor",
       "If you made a mission you are proud of, send it in and it may be put up there for others to play."},
      {7, &kGamePlay,
       "A storehouse can be told not to accept tree trunks. The woodcutters then carry their trunks straight to "
       "the sawmill instead of to the storehouse first.",
       "That saves the serfs a great many trips in a village whose sawmill stands near the forest."},
      {8, &kDevelopment,
       "Iron was once shown in a reddish brown in the game, much like copper; it was given its grey colour late in "
       "development so that it could not be mistaken for other wares.",
       ""},
      {10, &kDoYouKnow,
       "There is a fan project that collects new maps for the game, made by players for players.",
       "Its maps and its guides on making maps of your own are at https://maps.hollowvale.example"},
      {13, &kDevelopment,
       "The picture of the fisherman's hut began as the picture of a different building that was dropped before "
       "the game came out.",
       "Look closely at its roof and you can still see where the old building's chimney stood."},
      {14, &kMapHints,
       "Keep the far side of a hill low or hidden behind other ground. The game draws hills from the front only, "
       "so a steep far side shows through and looks wrong.",
       "Walk round a new hill in the game once from every side before you call the map finished."},
      {25, &kGamePlay,
       "Sometimes the serfs stop carrying wares to your construction sites although the storehouse is full.",
       "This happens when too many sites wait at once. Delete a few of the sites you need least and the serfs "
       "will start delivering to the others again."},
  };
  for (const auto& h : hints) {
    TJokeData& page = Jokes[size_t(h.page)];
    page.Header = *h.header;
    // The texts are read as Latin-1 bytes; an empty text2 leaves the second label blank.
    page.Text = QString::fromLatin1(h.text);
    page.Text2 = QString::fromLatin1(h.text2);
  }
  // Every page's picture carries its own number.
  for (int n = kFirstPage; n <= kLastPage; ++n) Jokes[size_t(n)].Picture = n;
}

void TfrmHoVEd::SetRandomJoke() {
  // Never the page shown last; each of the others equally likely.
  QRandomGenerator* random = QRandomGenerator::global();
  int n = 0;
  do {
    // bounded(kLastPage) yields 0 to 24, so n runs from 1 to 25. A draw equal to LastJoke is
    // thrown away and drawn again, which gives each of the other 24 pages a 1-in-24 chance. If
    // LastJoke holds no page number, the first draw is always kept.
    n = int(random->bounded(kLastPage)) + 1;
  } while (n == LastJoke);
  LastJoke = n;
  const TJokeData& page = Jokes[size_t(n)];
  lblJokeHeader->setText(page.Header);
  lblJokeText->setText(page.Text);
  lblJokeText2->setText(page.Text2);
  // The picture's file name is its page's picture number under the program folder's Jokes folder;
  // page 7, for example, gives Jokes\7.xpm, handed to gamepath::toFilePath to become a path for
  // this platform.
  const QString picture = gamepath::toFilePath(
      appEnvironment().programFolder, QStringLiteral("Jokes\\") + QString::number(page.Picture) + QStringLiteral(".xpm"));
  // When the file is absent, imJoke keeps whichever picture it showed before.
  if (QFileInfo(picture).isFile()) {
    const QPixmap image(picture, "XPM");
    // A picture that cannot be read counts as missing: the previous stays.
    if (!image.isNull()) imJoke->setPicture(image);
  }
}

// Showing picks a new random page and sets the wait cursor; hiding only restores the arrow cursor,
// so the page last picked stays in the labels for Show Last Hint.
void TfrmHoVEd::SetDisplayJoke(bool Value) {
  if (Value) {
    screencursor::set(Qt::WaitCursor);
    SetRandomJoke();
  } else {
    screencursor::set(Qt::ArrowCursor);
  }
  for (QWidget* w : {static_cast<QWidget*>(lblJokeHeader), static_cast<QWidget*>(lblJokeText),
                     static_cast<QWidget*>(lblJokeText2), static_cast<QWidget*>(imJoke),
                     static_cast<QWidget*>(lblJokeNotes)}) {
    w->setVisible(Value);
  }
  // The close button is hidden both ways; only Show Last Hint offers it.
  btnCloseHint->setVisible(false);
}

// Reads the header's own hidden flag, so it reports true even while another page of pcMain is
// current.
bool TfrmHoVEd::GetDisplayJoke() const { return !lblJokeHeader->isHidden(); }

// Shows the page SetRandomJoke chose last without drawing a new one, and hides the scroll box
// holder and the left tab until btnCloseHintClick shows them again.
void TfrmHoVEd::mmiShowLastHintClick() {
  pcMain->setCurrentWidget(tsGUI);
  for (QWidget* w : {static_cast<QWidget*>(lblJokeHeader), static_cast<QWidget*>(lblJokeText),
                     static_cast<QWidget*>(lblJokeText2), static_cast<QWidget*>(imJoke),
                     static_cast<QWidget*>(btnCloseHint)}) {
    w->setVisible(true);
  }
  lblJokeNotes->setVisible(false);
  pnlScrollBoxHolder->setVisible(false);
  pnlLeftTab->setVisible(false);
}

// Undoes mmiShowLastHintClick: hides every hint widget, the close button included, and brings back
// the two panels it hid.
void TfrmHoVEd::btnCloseHintClick() {
  for (QWidget* w : {static_cast<QWidget*>(lblJokeHeader), static_cast<QWidget*>(lblJokeText),
                     static_cast<QWidget*>(lblJokeText2), static_cast<QWidget*>(imJoke),
                     static_cast<QWidget*>(lblJokeNotes), static_cast<QWidget*>(btnCloseHint)}) {
    w->setVisible(false);
  }
  pnlScrollBoxHolder->setVisible(true);
  pnlLeftTab->setVisible(true);
}
