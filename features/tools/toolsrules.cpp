#include "features/tools/toolsrules.h"

#include <algorithm>
#include <cmath>

namespace tarvio::tools {

double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now)
{
    double total = std::isfinite(elapsed) ? std::max(elapsed, 0.0) : 0;
    if (started)
        total += std::max(0.0, double(started->msecsTo(now)) / 1000.0);
    return total;
}

QString stopwatchTime(double seconds)
{
    const double s = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    const qint64 tenths = qint64(std::floor(s * 10 + 1e-6));
    const qint64 whole = tenths / 10;
    return QStringLiteral("%1:%2.%3")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

} // namespace tarvio::tools
