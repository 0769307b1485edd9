// The Bluetooth profile document the accessory scan reads.
#include "features/system/power/accessoryscan.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const BatteryAccessory& row : accessoryscan::bluetoothRows(bytes))
        if (row.percent < 0 || row.percent > 100 || !row.id.startsWith(QLatin1String("bt-")))
            std::abort();
    return 0;
}
