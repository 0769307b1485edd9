// Program entry. This file and what it links stay free of Qt: the headless
// modes must start as fast as a plain process, so the GUI lives in a module
// that is loaded only when a window is wanted.
#include "app/guiloader.h"
#include "features/ai/statusline/claudequota.h"
#include "features/ai/statusline/statuslinecommand.h"

#include <csignal>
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
    return tarvio::runGui(argc, argv);
}
