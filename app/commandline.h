#pragma once

#include <string>

namespace tarvio {

// What the command line asks for, decided before any library is loaded.
struct CommandLine {
    enum class Action { run, help, version, usageError };
    Action action = Action::run;
    // The X display named by -display, else empty (then $DISPLAY counts).
    std::string display;
    // For usageError: what was wrong, without the program name.
    std::string error;
};

// The status-line switches are not looked at here: they are decided first
// and never reach this parser.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help, ending with a line feed.
std::string helpText();
// "Quorvena <version>", ending with a line feed.
std::string versionText(const char* version);

} // namespace tarvio
