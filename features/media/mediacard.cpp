#include "features/media/mediacard.h"

#include <algorithm>
#include <cmath>

namespace tarvio::mediacard {

bool skipMode(bool longMediaControls, double duration) { return longMediaControls && duration >= longTrackSeconds; }

TransportButton transportButton(TransportSlot slot, bool skip, bool playing, bool hasSource, double position)
{
    switch (slot) {
    case TransportSlot::left:
        if (skip)
            return {QStringLiteral("gobackward.15"), QStringLiteral("Back 15 seconds"), TransportKind::seek, {},
                    position - skipSeconds};
        return {QStringLiteral("backward.end.fill"), QStringLiteral("Previous track"), TransportKind::command,
                QStringLiteral("previous track")};
    case TransportSlot::middle:
        // Without a source the button starts the Now Playing service.
        return {playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), QStringLiteral("Play or pause"),
                hasSource ? TransportKind::command : TransportKind::startMedia,
                hasSource ? QStringLiteral("playpause") : QString()};
    case TransportSlot::right:
        if (skip)
            return {QStringLiteral("goforward.15"), QStringLiteral("Forward 15 seconds"), TransportKind::seek, {},
                    position + skipSeconds};
        return {QStringLiteral("forward.end.fill"), QStringLiteral("Next track"), TransportKind::command,
                QStringLiteral("next track")};
    }
    return {};
}

bool showsSeekRow(double duration) { return duration > 0; }

double seekMaximum(double duration) { return std::isfinite(duration) ? std::max(duration, 1.0) : 1.0; }

} // namespace tarvio::mediacard
