// /proc/stat and /proc/meminfo as the kernel writes them; the first half of
// the input is read as one, the second as the other.
#include "features/info/systemstatistics.h"
#include "platform/linux/procmachineload.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto half = bytes.size() / 2;
    const auto a = parseProcStat(bytes.left(half)), b = parseProcStat(bytes.mid(half));
    if (a && b)
        if (const auto load = cpuUsage(*b, *a); load && !(*load >= 0 && *load <= 1))
            std::abort();
    if (const auto m = parseMeminfo(bytes); m && (m->total == 0 || m->used > m->total))
        std::abort();
    if (const auto u = parseUptime(bytes); u && !(std::isfinite(*u) && *u >= 0))
        std::abort();
    return 0;
}
