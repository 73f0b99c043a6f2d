#pragma once
// Writing a file whole or not at all: the new contents go to a temporary
// file beside it, which then takes the file's place in one step, so that a
// failed write never leaves a half-written file over a good one.

#include <QByteArray>
#include <QString>

namespace safesave {

// Writes Bytes as the file Path. On failure returns false, leaves the old
// file as it was and gives the system's reason ("No space left on device",
// "File name too long", ...) in *Reason.
bool write(const QString& Path, const QByteArray& Bytes, QString* Reason);

// Lets a write over the process's file-size limit fail with its reason
// instead of ending the program. Called once at start-up.
void ignoreFileSizeSignal();

}  // namespace safesave
