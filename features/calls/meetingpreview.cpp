#include "features/calls/meetingpreview.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace MeetingPreview {

double closedHeight(bool attachedToEdge, double notchHeight)
{
    return attachedToEdge && std::isfinite(notchHeight) ? notchHeight : detachedClosedHeight;
}

MeetingPreviewGeometry geometry(double height, double closed)
{
    MeetingPreviewGeometry g;
    const double h = std::isfinite(height) ? height : 0;
    g.progress = std::clamp((h - closed - 5) / 71, 0.0, 1.0);
    const double q = std::clamp((g.progress - 0.48) / 0.52, 0.0, 1.0);
    g.expandedOpacity = q * q * (3 - 2 * q);
    g.expandedTop = (29 + closed) * g.progress;
    g.expandedTakesClicks = g.expandedOpacity > 0.95;
    return g;
}

CallButtonState button(bool available, bool actionPending, const QString& title)
{
    return {available && !actionPending, available ? 1.0 : 0.45,
            available ? title : QStringLiteral("Open the calling app to control this call.")};
}

QString elapsed(double startedMs, double nowMs)
{
    const double span = std::isfinite(startedMs) && std::isfinite(nowMs) && startedMs > 0 ? (nowMs - startedMs) / 1000 : 0;
    const long long s = span > 0 ? static_cast<long long>(std::min(span, 1e12)) : 0;
    return QString::asprintf("%lld:%02lld", s / 60, s % 60);
}

} // namespace MeetingPreview

} // namespace tarvio
