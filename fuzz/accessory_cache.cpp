// The stored accessory scan: what reads back must write back the same.
#include "features/system/power/connectedbatterydevices.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto cache = batterycache::decode(bytes);
    if (!cache)
        return 0;
    const auto again = batterycache::decode(batterycache::encode(*cache));
    if (!again || again->devices != cache->devices)
        std::abort();
    for (const BatteryAccessory& a : cache->devices)
        if (a.percent < 0 || a.percent > 100)
            std::abort();
    return 0;
}
