#pragma once
// The word functions the script reader cuts a script with. Scripts are
// bytes; positions count from 1, and only the space character is a blank
// (CR and TAB belong to words).

#include <QByteArray>
#include <QByteArrayView>

#include "mission/hovtypes.h"

// The kind a "!" keyword names ("!SET_AI_CHARACTER RECRUTS" with its
// sub-keyword); hvoNull for anything unknown. Of two rows sharing a keyword
// the later one is given.
THoVObjectType CommandToObjectType(const QByteArray& Command);

// The N-th character; the last one when N is past the end; empty for N <= 0.
QByteArray CharAt(const QByteArray& S, int N);

// S before the first Sub that starts at least two characters before the
// end of S; empty when Sub is not found there or starts S.
QByteArray TextBefore(const QByteArray& S, const QByteArray& Sub);

// The first run of non-blanks.
QByteArray FirstWord(const QByteArray& S);

// The position of the blank ending the first word, leading blanks counted;
// the length of S when the word runs to the end or there is none.
int FirstWordEnd(const QByteArray& S);

// The trimmed text after the first "//" of the line that Text starts with;
// empty when that line has none or no carriage return ends it (one that is
// the last character of Text does not count).
QByteArray GetLineComment(QByteArrayView Text);

// Values above 30000 or below 0 become 30000.
int LimitTo30000(int Value);
