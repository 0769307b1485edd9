// What the phone tools print: a listing of identifiers (split into lines)
// and a battery answer.
#include "features/system/power/accessoryscan.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : accessoryscan::lines(text))
        if (line.isEmpty())
            std::abort();
    if (const auto level = accessoryscan::capacity(text); level && (*level < 0 || *level > 100))
        std::abort();
    return 0;
}
