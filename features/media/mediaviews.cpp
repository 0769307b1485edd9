#include "features/media/mediaviews.h"

#include "features/media/mediastate.h"

#include <algorithm>
#include <cmath>

namespace tarvio::mediaviews {

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

} // namespace

QString clock(double seconds)
{
    // Past about 31 years of seconds the text no longer matters; it must not overflow.
    const qint64 s = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(std::trunc(seconds), 1e12)) : 0;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString remaining(double duration, double position)
{
    return QStringLiteral("-") + clock(duration - position);
}

double progress(double position, double duration)
{
    if (!(duration > 0) || !std::isfinite(duration))
        return 0;
    return clamp01(position / duration);
}

double playerArtworkSide(double height)
{
    return std::isfinite(height) ? std::clamp(height * 0.3, 48.0, 70.0) : 48.0;
}

bool hasLyrics(bool syncedLines, bool plainLyrics) { return syncedLines || plainLyrics; }

std::optional<int> currentLyricLine(const QList<TimedLyricLine>& lines, double position, double offset)
{
    if (!std::isfinite(position) || !std::isfinite(offset))
        return std::nullopt;
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].time + offset <= position)
            return int(i);
    return std::nullopt;
}

QString lyricsOffsetText(double offset)
{
    if (!std::isfinite(offset))
        offset = 0;
    return QString::asprintf("%+.2f s", offset);
}

bool lyricsScrollAnimated(std::optional<int> last, int next, bool reduceMotion)
{
    const int previous = last.value_or(next);
    return !reduceMotion && std::abs(qint64(next) - previous) <= 2;
}

MediaMorph mediaMorph(double height, double stripHeight, bool attached)
{
    MediaMorph m;
    const double h = std::isfinite(stripHeight) ? stripHeight : 34;
    const double p = clamp01((height - h - 5) / mediaMorphGain);
    m.progress = p;
    m.artworkSide = 29 + 16 * p;
    m.artworkCenterX = 32 + 12.5 * p;
    m.artworkCenterY = h / 2 + (h / 2 + 30.5) * p;
    m.artworkRadius = 7 * p + m.artworkSide / 2 * (1 - p);
    m.controlsOpacity = clamp01((p - 0.12) / 0.7);
    m.controlsOffset = 7 * (1 - p);
    m.decorationsOpacity = 1 - p;
    m.expanded = p > 0.65;
    m.equalizerCenterY = attached ? (h + 5) / 2 : 19.5;
    m.controlsTop = attached ? h + 8 : 42;
    return m;
}

double equalizerBar(int index, double seconds, bool playing)
{
    if (!playing || !std::isfinite(seconds))
        return 5;
    return (std::sin(seconds * 2.15 + index * 0.74) * 0.5 + 0.5) * 11 + 5;
}

} // namespace tarvio::mediaviews
