#pragma once

#include <QString>

namespace tarvio::mediacard {

// Long tracks get 15-second skips in place of the track buttons.
inline constexpr double longTrackSeconds = 600;
inline constexpr double skipSeconds = 15;

bool skipMode(bool longMediaControls, double duration);

enum class TransportKind { command, seek, startMedia };

struct TransportButton {
    QString symbol;
    QString label;         // English accessibility text
    TransportKind kind = TransportKind::command;
    QString command;       // for `command`: "playpause", "next track", "previous track"
    double seekTo = 0;     // for `seek`; the model clamps it
    bool operator==(const TransportButton&) const = default;
};

enum class TransportSlot { left, middle, right };

// One of the three round buttons, for the state on screen now.
TransportButton transportButton(TransportSlot slot, bool skip, bool playing, bool hasSource, double position);

// The seek row shows for a known duration; otherwise a flat placeholder.
bool showsSeekRow(double duration);
// The slider's range ends here: never below 1.
double seekMaximum(double duration);
// The seek row's times are the island's countdown texts (islandtime::duration).

} // namespace tarvio::mediacard
