#pragma once

// The numbers and texts the media views show, decided here so tests reach
// them: the clock, the player's layout, the lyrics highlight and scroll, and
// the closed island's morph from the music pill to the card.
#include <QList>
#include <QString>
#include <optional>

namespace tarvio {

struct TimedLyricLine;

namespace mediaviews {

// "m:ss" of whole seconds, minutes not wrapped into hours (3725 is 62:05);
// negative and non-finite read 0:00.
QString clock(double seconds);
// "-" and the clock of what is left; at or past the end "-0:00".
QString remaining(double duration, double position);
// Position over duration, within 0…1; 0 for an unknown duration.
double progress(double position, double duration);

// The player's artwork in the standard layout: 0.3 of the height, 48…70.
double playerArtworkSide(double height);
// Synced lines, or a plain text (an empty one counts).
bool hasLyrics(bool syncedLines, bool plainLyrics);

// The line being sung: the last one whose time plus the offset has been
// reached; none before the first or without lines.
std::optional<int> currentLyricLine(const QList<TimedLyricLine>& lines, double position, double offset);
// The timing row's offset, "+0.25 s", "-1.50 s", "+0.00 s".
QString lyricsOffsetText(double offset);
// Following a new current line from the last one scrolled to: near lines
// (at most two away) glide unless motion is reduced; far ones jump.
bool lyricsScrollAnimated(std::optional<int> last, int next, bool reduceMotion);

// The closed island's music activity at a height, from the pill (progress
// 0) to the card (1).
struct MediaMorph {
    double progress = 0;
    double artworkSide = 29;
    double artworkCenterX = 32;
    double artworkCenterY = 0;
    double artworkRadius = 14.5;
    double controlsOpacity = 0;
    double controlsOffset = 7;
    double decorationsOpacity = 1;
    bool expanded = false;
    // The equalizer's centre from the top, the controls' top padding.
    double equalizerCenterY = 0;
    double controlsTop = 42;
};
// `stripHeight` is the notch's height when attached, else 34.
MediaMorph mediaMorph(double height, double stripHeight, bool attached);
// How much the card is taller than the strip when complete.
inline constexpr double mediaMorphGain = 164;

// An equalizer bar's height at a time (seconds), 5 while paused.
double equalizerBar(int index, double seconds, bool playing);

} // namespace mediaviews
} // namespace tarvio
