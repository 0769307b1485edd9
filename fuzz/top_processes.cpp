// The process tool's listing.
#include "features/info/statisticsview.h"
#include "features/info/systemstatistics.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto processes =
        parseTopProcesses(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (processes.size() > 40)
        std::abort();
    for (const auto& p : processes)
        if (!std::isfinite(p.percent) || !std::isfinite(p.energy) || p.id.isEmpty())
            std::abort();
    for (const char* sort : {"CPU", "Energy"})
        if (statisticsview::processRows(processes, QString::fromLatin1(sort)).size() > 8)
            std::abort();
    return 0;
}
