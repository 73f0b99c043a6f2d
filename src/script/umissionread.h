#pragma once
// The byte-level steps of reading a mission script, shared by the reader's
// files and open to tests. Scripts are bytes throughout.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace missionread {

// Every byte of an encoded script file is combined with this key.
constexpr char ScriptKey = char(0xA7);
// Encodes plain bytes or decodes encoded ones: combining with the key twice
// gives the bytes back, so the reader and the writer share this one step.
QByteArray CombineWithScriptKey(QByteArray Bytes);
// The end-of-text mark of text files: reading stops before it.
constexpr char EndOfText = char(26);

// The bytes of a script file up to its end or the first stored byte 26,
// decoded unless NonEncoded. Throws HovError (InOutError) when the file
// cannot be read.
QByteArray ReadScriptFile(const QString& FileName, bool NonEncoded);

// Blanks for tabs, CR for every line end with a blank on each side, no
// double quotes, a blank before every "!", and runs of blanks squeezed.
QByteArray NormaliseScript(QByteArray Text);

// Whether NormaliseScript would give Text back unchanged: no tabs, quotes
// or line feeds, single blanks only, a blank on each side of every CR and
// one before every "!".
bool IsNormalised(const QByteArray& Text);

// What writing the text encoded and reading it back as a text file leaves:
// everything before the first byte that encodes to 26.
QByteArray CutAtEncodedEndOfText(const QByteArray& Text);

// Whether the scan of a normalised text reads a "!SET_MAP" command: the
// keyword as a whole word ("!SET_MAP_COLOR" is another command), with a
// blank after it that the scan sees.
bool ReadsSetMap(const QByteArray& Normalised);

// Where a command begins, for the reader's scan and for every split of a
// line into its commands: a "!" followed by a word (one or more characters
// other than a blank, a tab, a double quote, a line end or a "!") that a
// break ends within the scan's reach. Double quotes and "//" comments hide
// no command. Returns the length of the word, its "!" included, or 0 when
// the "!" at At begins none: a lone "!", a word that runs to the end of
// Text, or one longer than the scan looks. The text overload reads
// characters as the code page turns them into bytes, where every break is
// the same ASCII character.
qsizetype CommandWordLength(QByteArrayView Text, qsizetype At);
qsizetype CommandWordLength(QStringView Text, qsizetype At);

// Where the first command at or after From begins in Line, a line of the
// script without its line end: the index of its "!", or -1 for none.
qsizetype CommandInLine(QStringView Line, qsizetype From);

// Why the map path Path cannot stand in a script's "!SET_MAP" line: the
// message that names it and its first character that the script would
// read as something else (a blank, a quote, a command's "!", a control
// character, a byte where reading a file stops, or a character the code
// page has no byte for). Empty when the path is read back as written.
QString MapPathRefusal(const QString& Path);

// Why Comment cannot stand behind "//" in a script line: the reader takes
// a "!" anywhere in a line, a comment included, for the start of a
// command, and reading a mission file stops at the character whose byte
// encodes to the end of text. Empty when the comment reads back as written.
QString CommentRefusal(const QString& Comment);

// Whether reading a mission file stops at the byte C is written as: the
// byte whose encoded form ends an encoded file, or the end-of-text byte
// itself, which ends a plain one.
bool EndsReading(QChar C);

// Why the Script page's Text can not be written into a mission file: the
// message naming the first line that holds a character where reading the
// file would stop, and that character. Empty when there is none.
QString ScriptTextRefusal(QStringView Text);

// A line of the Script page whose written form would hold "?" for
// characters the code page has no byte for.
struct TLineWithoutBytes {
  int Line = 0;            // from 1
  QString Text;            // the line as typed, without its outer blanks
  QStringList Characters;  // each once, in the order they stand
};

// The lines of Text holding characters the code page has no byte for, from
// the first command on the line on: what stands before a line's first
// command, and a line without one, is never written.
QList<TLineWithoutBytes> LinesWithoutBytes(QStringView Text);

// A whole decimal number (optional sign) or Default for any other word.
int ScriptNumber(QByteArrayView Word, int Default);

}  // namespace missionread
