// /proc/cpuinfo and DMI's product name as the kernel writes them.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/linuxaccessorybatteries.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto chip = accessoryreadings::cpuModelName(bytes); chip && (chip->isEmpty() || chip->size() > 200))
        std::abort();
    if (accessoryreadings::productName(bytes).size() > 200)
        std::abort();
    return 0;
}
