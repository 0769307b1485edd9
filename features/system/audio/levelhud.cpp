#include "features/system/audio/levelhud.h"

#include <algorithm>
#include <cmath>

namespace tarvio::levelhud {

namespace {
double held(double level) { return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0; }
} // namespace

QString symbol(bool brightness, double level)
{
    if (brightness)
        return QStringLiteral("sun.max.fill");
    return level <= 0.001 ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill");
}

QString percentText(double level)
{
    return QString::number(qint64(std::round(held(level) * 100.0))) + u'%';
}

double fillWidth(double level, double width)
{
    const double w = std::max(1.0, width);
    if (!std::isfinite(level) || level <= 0)
        return 0;
    if (level >= 1)
        return std::max(w, fillStub);
    return std::max(level * w, fillStub);
}

double dragLevel(double x, double width)
{
    if (!std::isfinite(x))
        return 0;
    return std::clamp(x / std::max(1.0, width), 0.0, 1.0);
}

} // namespace tarvio::levelhud
