// The stored activity days: what decodes encodes back to the same days.
#include "features/info/activity.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto days = activity::decodeDays(bytes);
    if (!days)
        return 0;
    const auto again = activity::decodeDays(activity::encodeDays(*days));
    if (!again || again->size() != days->size())
        std::abort();
    for (qsizetype i = 0; i < days->size(); ++i)
        if ((*again)[i].keys != (*days)[i].keys || (*again)[i].date != (*days)[i].date)
            std::abort();
    return 0;
}
