#include "model/timetexts.h"

#include "platform/base/saturating.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tarvio::islandtime {
namespace {

std::int64_t wholeSeconds(double seconds, bool roundUp)
{
    if (!std::isfinite(seconds))
        return 0;
    const std::int64_t n = saturatingInt(roundUp ? std::ceil(seconds) : seconds);
    return n > 0 ? n : 0;
}

QString printed(const char* format, long long a, long long b, long long c = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return QString::fromLatin1(text);
}

} // namespace

QString duration(double seconds)
{
    const auto n = wholeSeconds(seconds, true);
    return printed("%02lld:%02lld", n / 60, n % 60);
}

QString stopwatchDuration(double seconds)
{
    const auto n = wholeSeconds(seconds, false);
    return printed("%lld:%02lld", n / 60, n % 60);
}

QString awakeFormatted(double seconds)
{
    const auto n = wholeSeconds(seconds, false);
    if (n >= 3600)
        return printed("%lld:%02lld:%02lld", n / 3600, (n / 60) % 60, n % 60);
    return printed("%lld:%02lld", n / 60, n % 60);
}

} // namespace tarvio::islandtime
