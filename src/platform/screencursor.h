#pragma once
// The cursor shown over every window of the program, as one setting rather
// than a stack: whoever sets it replaces what was there, and the default
// (Qt::ArrowCursor) takes every override away.

#include <Qt>

namespace screencursor {

void set(Qt::CursorShape shape);
// The shape in force; Qt::ArrowCursor when none is set.
Qt::CursorShape current();

}  // namespace screencursor
