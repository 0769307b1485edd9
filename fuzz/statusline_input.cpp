// The status JSON Claude Code writes to the status-line command.
#include "features/ai/statusline/claudequota.h"
#include "fuzz/fuzzsupport.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QuotaInstant now = quotaInstant(1'750'000'000);
    const auto parsed = ClaudeQuotaSnapshot::parse(fuzz::bytesOf(data, size), now);
    if (!parsed)
        return 0;
    (void)parsed->availableWindows(now);
    const nlohmann::json j = parsed.value();
    // What is written to the quota file must read back as the same snapshot.
    if (j.get<ClaudeQuotaSnapshot>() != parsed.value())
        std::abort();
    return 0;
}
