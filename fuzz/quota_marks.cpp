// The quota warnings already shown, as data in the defaults.
#include "features/ai/usage/quotaalerts.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto marks = AIQuotaAlerts::decodeMarks(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (marks) {
        const auto again = AIQuotaAlerts::decodeMarks(AIQuotaAlerts::encodeMarks(*marks));
        if (!again || again->size() != marks->size())
            std::abort();
    }
    return 0;
}
