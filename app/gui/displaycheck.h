#pragma once

namespace tarvio {

// The X display asked for: the -display argument, else $DISPLAY (may be
// null or empty).
const char* requestedDisplay(int argc, char** argv);

// Qt aborts when the X display cannot be opened; this says so plainly on
// stderr first. True when the display opens, or when another platform
// than X11 was asked for (that path has its own message).
bool checkDisplay(int argc, char** argv);

} // namespace tarvio
