// Claude Code's settings file: read, connected and disconnected on a copy.
#include "features/ai/statusline/claudequota.h"
#include "fuzz/fuzzsupport.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    static const ClaudeQuotaConnection connection = [] {
        const auto home = fuzz::scratch() / "claude";
        const auto exe = home / "bin" / "tarvio";
        fuzz::writeFile(exe, "#!/bin/sh\n");
        ::chmod(exe.c_str(), 0700);
        return ClaudeQuotaConnection::forHome(home.string(), exe.string());
    }();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    std::filesystem::remove(connection.backupPath());
    fuzz::writeFile(connection.settingsPath, bytes);

    (void)connection.isConnected();
    const bool connected = !connection.connect();
    (void)connection.isConnected();
    const bool disconnected = !connection.disconnect();
    // A connection undone gives the user's file back byte for byte.
    if (connected && disconnected && fuzz::readFile(connection.settingsPath) != bytes)
        std::abort();
    return 0;
}
