// The Codex tool's replies, one JSON object a line, as its reader takes them.
#include "features/ai/usage/codexusage.h"
#include "fuzz/fuzzsupport.h"
#include "platform/base/jsontext.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const std::string_view text = fuzz::bytesOf(data, size);
    CodexAccountUsage usage;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const auto line = jsontext::parse(text.substr(start, end - start)); line && line->is_object()) {
            const auto result = line->find("result");
            if (result != line->end()) {
                usage.readLimits(*result);
                usage.readActivity(*result);
            }
        }
        start = end + 1;
    }
    (void)quotaWindowsFromCodex(usage, quotaInstant(1'750'000'000));
    return 0;
}
