// Program entry. This file and what it links stay free of Qt: the headless
// modes must start as fast as a plain process, so the GUI lives in a module
// that is loaded only when a window is wanted.
#include "app/commandline.h"
#include "app/guiloader.h"
#include "features/ai/statusline/claudequota.h"
#include "features/ai/statusline/statuslinecommand.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (const auto mode = tarvio::statusLineMode(argc, argv); mode != tarvio::StatusLineMode::none) {
        // A status line whose reader went away must still finish its work.
        std::signal(SIGPIPE, SIG_IGN);
        tarvio::ClaudeQuotaConnection::runStatusLine(mode == tarvio::StatusLineMode::passthrough,
            tarvio::ClaudeQuotaConnection::standard(), STDIN_FILENO, STDOUT_FILENO);
        return 0;
    }
    const tarvio::CommandLine line = tarvio::parseCommandLine(argc, argv);
    switch (line.action) {
    case tarvio::CommandLine::Action::help:
        std::fputs(tarvio::helpText().c_str(), stdout);
        return 0;
    case tarvio::CommandLine::Action::version:
        std::fputs(tarvio::versionText(TARVIO_VERSION).c_str(), stdout);
        return 0;
    case tarvio::CommandLine::Action::usageError:
        std::fprintf(stderr, "tarvio: %s\nTry 'tarvio --help' for the options.\n", line.error.c_str());
        return 2;
    case tarvio::CommandLine::Action::run:
        break;
    }
    return tarvio::runGui(argc, argv);
}
