// The geocoding and forecast services' answers.
#include "features/info/weatherrequests.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio::weather;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto place = decodeGeocoding(bytes); place && *place)
        (void)forecastURL(QUrl(QStringLiteral("https://example.org")), (*place)->latitude, (*place)->longitude,
                          TemperatureUnit::celsius);
    if (const auto reading = decodeForecast(bytes)) {
        const Condition c = condition(reading->code);
        if (c.summary.isEmpty() || c.symbol.isEmpty())
            std::abort();
    }
    return 0;
}
