#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

class Defaults;

// One report of the Now Playing session; every field may be absent. Times
// are microseconds; the timestamp counts from 1970 (wall clock).
struct MediaSnapshot {
    std::optional<QString> bundleIdentifier; // the player's desktop-entry id
    std::optional<QString> parentApplicationBundleIdentifier;
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<bool> playing;
    std::optional<double> durationMicros;
    std::optional<double> elapsedTimeMicros;
    std::optional<double> timestampEpochMicros;
    std::optional<double> playbackRate;
    std::optional<QString> artworkData; // base64
    std::optional<QString> artworkMimeType;

    // A player is named or the title is not empty.
    bool isAvailable() const;
    // Extrapolated to `at`: never negative, never past a known duration.
    double position(const QDateTime& at) const;
    bool operator==(const MediaSnapshot&) const = default;
};

struct TimedLyricLine {
    double time = 0; // seconds
    QString text;
    bool operator==(const TimedLyricLine&) const = default;
};

struct SyncedLyricsResult {
    QList<TimedLyricLine> lines;
    std::optional<QString> plain;
    bool operator==(const SyncedLyricsResult&) const = default;
};

// sRGB colour with opacity, each 0…1.
struct TintColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;
    bool operator==(const TintColor&) const = default;
};

inline constexpr TintColor kDefaultMusicTint{0.67, 0.27, 0.35, 1};

// Title, U+001F, artist while a source is known; empty otherwise.
QString mediaTrackKey(const std::optional<QString>& source, const QString& title, const QString& artist);

// The next offset after a change: whole quarters (halves away from zero),
// within -10…10; NaN ends at -10.
double nextLyricsOffset(double current, double delta);

// Per-track lyrics offsets under "tarvio.lyricsOffsets" (track key to
// seconds). Kept for the most recent tracks only: the order of use is kept
// under a second key, and tracks beyond the cap are dropped, oldest first.
class LyricsOffsets {
public:
    static constexpr auto key = "tarvio.lyricsOffsets";
    static constexpr auto orderKey = "tarvio.lyricsOffsets.recent";
    static constexpr int maximumTracks = 500;

    explicit LyricsOffsets(Defaults& defaults) : m_defaults(defaults) {}

    // 0 when the track has no entry or the stored value is no number.
    double offset(const QString& trackKey) const;
    // 0 removes the entry.
    void store(const QString& trackKey, double seconds);

private:
    Defaults& m_defaults;
};

// An identifier a player reported that may name an installed desktop entry:
// a plain file stem, never a path.
bool isPlainDesktopId(const QString& id);

} // namespace tarvio
