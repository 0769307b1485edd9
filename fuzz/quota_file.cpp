// The quota file the status-line mode leaves for the island.
#include "features/ai/statusline/claudequota.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    static const ClaudeQuotaConnection connection
        = ClaudeQuotaConnection::forHome((fuzz::scratch() / "quota").string(), "");
    fuzz::writeFile(connection.snapshotPath(), fuzz::bytesOf(data, size));
    const auto read = connection.read();
    if (read && read.value())
        (void)read.value()->availableWindows(quotaInstant(1'750'000'000));
    return 0;
}
