// The battery's and the accessories' UPower properties and the kernel's
// temperature files: the input's first byte picks the reader, the rest is
// a JSON object of properties or a file's text.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/linuxaccessorybatteries.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: {
        const QVariantMap props = QJsonDocument::fromJson(rest).object().toVariantMap();
        const BatteryDetailsReading r = accessoryreadings::fromUPower(props);
        if ((r.cycles && *r.cycles < 0) || (r.health && *r.health < 0) || (r.temperature && *r.temperature <= 0))
            std::abort();
        if (const auto a = accessoryreadings::accessoryFromUPower(props))
            if (a->name.isEmpty() || !a->currentCapacity || *a->currentCapacity < 0)
                std::abort();
        break;
    }
    case 1:
        if (const auto t = accessoryreadings::powerSupplyTemperature(rest); t && (*t < 0 || *t > 200))
            std::abort();
        break;
    default:
        if (const auto t = accessoryreadings::hwmonTemperature(rest); t && (*t < 10 || *t > 70))
            std::abort();
    }
    return 0;
}
