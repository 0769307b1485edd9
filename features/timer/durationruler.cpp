#include "features/timer/durationruler.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio::ruler {

double position(double seconds)
{
    if (std::isnan(seconds) || seconds < 0)
        return 0;
    if (seconds >= maxSeconds)
        return maxPosition;
    if (seconds < 60)
        return seconds / 5;
    if (seconds < 300)
        return 12 + (seconds - 60) / 15;
    if (seconds < 3600)
        return 28 + (seconds - 300) / 60;
    return 83 + (seconds - 3600) / 300;
}

double value(double p)
{
    double raw;
    if (std::isnan(p) || p >= maxPosition)
        raw = maxSeconds;
    else if (p < 0)
        raw = 0;
    else if (p < 12)
        raw = 5 * p;
    else if (p < 28)
        raw = 60 + 15 * (p - 12);
    else if (p < 83)
        raw = 300 + 60 * (p - 28);
    else
        raw = 3600 + 300 * (p - 83);
    const double step = raw < 60 ? 5 : 15;
    const double snapped = step * static_cast<double>(saturatingRound<std::int64_t>(raw / step));
    return std::max(snapped, 5.0);
}

double adjusted(double seconds, bool increasing)
{
    double step = 60;
    if (seconds < 60 || (seconds == 60 && !increasing))
        step = 5;
    else if (seconds > 3600 || (seconds == 3600 && increasing))
        step = 300;
    const double next = increasing ? seconds + step : seconds - step;
    if (std::isnan(next))
        return 5;
    return std::clamp(next, 5.0, maxSeconds);
}

const std::vector<double>& labelledValues()
{
    static const std::vector<double> values = {0,    30,   60,   120,  180,  240,  300,  600,  900,  1200, 1500,
                                               1800, 2100, 2400, 2700, 3000, 3300, 3600, 5400, 7200, 9000, 10800};
    return values;
}

bool isMajorMark(int mark)
{
    for (double v : labelledValues())
        if (static_cast<int>(position(v)) == mark)
            return true;
    return false;
}

QString labelText(double seconds)
{
    if (seconds < 60)
        return QStringLiteral("30s");
    return QString::number(saturatingInt<std::int64_t>(seconds / 60));
}

bool labelIsCurrent(double labelSeconds, double seconds) { return std::abs(labelSeconds - seconds) <= 1; }

double countedMarkOpacity(double distance) { return std::max(0.3, 0.88 - 0.58 * distance / 120); }

Drag::Step Drag::change(double translation, double currentSeconds)
{
    if (!m_origin)
        m_origin = position(currentSeconds);
    double p = *m_origin - translation / markSpacing;
    p = std::isnan(p) ? *m_origin : std::clamp(p, 0.0, maxPosition);
    m_live = p;
    const long long mark = saturatingRound<long long>(p);
    const bool tick = m_lastMark && *m_lastMark != mark;
    m_lastMark = mark;
    return {p, value(p), tick};
}

void Drag::end()
{
    m_origin.reset();
    m_live.reset();
    m_lastMark.reset();
}

} // namespace tarvio::ruler
