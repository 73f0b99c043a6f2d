// Cutting a script line into its commands where the reader begins them.

#include <gtest/gtest.h>

#include "dialogs/uHoVObjectDialogs_bridge_text.h"
#include "support/readerfixture.h"

namespace {

// The line from its command on, cut before each further command.
QStringList Pieces(const QString& Line) {
  QStringList pieces;
  QString rest = bridgetext::FromCommand(Line);
  do {
    const bridgetext::TCommandSplit split = bridgetext::SplitSecondCommand(rest);
    pieces << split.First;
    rest = split.Rest;
  } while (!rest.isEmpty());
  return pieces;
}

}  // namespace

// Each piece holds one command the reader reads, and the pieces, one to a
// line, read as the line itself does: a command in double quotes or in a
// comment is one as well, a "!" that begins no word is not.
TEST_F(ReaderTest, ALineIsCutIntoTheCommandsTheReaderReads) {
  const QByteArray header =
      "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_CURR_PLAYER 1\r\n!SET_CURR_PLAYER 0\r\n";
  const QString longWord = QStringLiteral("!") + QString(47, QLatin1Char('X'));
  const struct {
    QString line;
    QStringList pieces;
  } rows[] = {
      {"//Anti-horse // see \"!SET_STREET 5 5\"", {"!SET_STREET 5 5\""}},
      {"!SET_STREET 5 6 // see \"!SET_STREET 7 7\"", {"!SET_STREET 5 6 // see \"", "!SET_STREET 7 7\""}},
      {"!SET_STREET 1 1 \"!SET_STREET 2 2\" !SET_STREET 3 3",
       {"!SET_STREET 1 1 \"", "!SET_STREET 2 2\"", "!SET_STREET 3 3"}},
      {"!SET_STREET 1 1!SET_STREET 2 2", {"!SET_STREET 1 1", "!SET_STREET 2 2"}},
      {"\t!SET_STREET\t1\t1\t// x!SET_STREET\t2\t2", {"!SET_STREET 1 1 // x", "!SET_STREET 2 2"}},
      {"!SET_STREET 1 1 // wow! \"!\" !!SET_STREET 2 2 now!", {"!SET_STREET 1 1 // wow! \"!\" !", "!SET_STREET 2 2 now!"}},
      // A word is read up to the scan's reach only.
      {"!SET_STREET 1 1 //" + longWord + " 2", {"!SET_STREET 1 1 //", longWord + " 2"}},
      {"!SET_STREET 1 1 //" + longWord + "X 2", {"!SET_STREET 1 1 //" + longWord + "X 2"}},
      {"!SET_STREET 1 1 // see \"!3 4\"", {"!SET_STREET 1 1 // see \"", "!3 4\""}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line.toStdString());
    const QStringList pieces = Pieces(r.line);
    EXPECT_EQ(pieces, r.pieces);
    Reset();
    Load(header + r.line.toLatin1() + "\r\n");
    const std::vector<NodeRow> asLine = AllRows();
    const QStringList roads = Captions(Node({"Team 1", "Roads"}));
    Reset();
    Load(header + pieces.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    EXPECT_EQ(AllRows(), asLine);
    // Each piece alone reads one road at most.
    QStringList pieceRoads;
    for (const QString& piece : pieces) {
      Reset();
      Load(header + piece.toLatin1() + "\r\n");
      const QStringList read = Captions(Node({"Team 1", "Roads"}));
      EXPECT_LE(read.size(), 1) << piece.toStdString();
      pieceRoads << read;
    }
    EXPECT_EQ(pieceRoads, roads);
  }
}
