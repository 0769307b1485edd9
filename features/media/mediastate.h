#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

class ApplicationCatalog;
class ArtworkDecoder;
class Defaults;
class MediaRemoteService;
class SyncedLyrics;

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

// What is playing, its lyrics and the paused-media expiry, from the Now
// Playing reports; the transport controls. Main thread.
class MediaState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString musicTitle READ musicTitle NOTIFY mediaChanged)
    Q_PROPERTY(QString musicArtist READ musicArtist NOTIFY mediaChanged)
    Q_PROPERTY(QString musicSource READ musicSourceText NOTIFY mediaChanged)
    Q_PROPERTY(bool musicIsPlaying READ musicIsPlaying NOTIFY mediaChanged)
    Q_PROPERTY(double musicDuration READ musicDuration NOTIFY mediaChanged)
    Q_PROPERTY(double musicPosition READ musicPosition NOTIFY mediaChanged)
    Q_PROPERTY(bool mediaUnavailable READ mediaUnavailable NOTIFY mediaChanged)
    Q_PROPERTY(bool pausedMediaExpired READ pausedMediaExpired NOTIFY mediaChanged)
    Q_PROPERTY(bool lyricsLoading READ lyricsLoading NOTIFY lyricsChanged)
    Q_PROPERTY(double lyricsOffsetSeconds READ lyricsOffsetSeconds NOTIFY lyricsChanged)

public:
    // Any may be null: that part then reports nothing.
    struct Services {
        MediaRemoteService* media = nullptr;
        SyncedLyrics* lyrics = nullptr;
        ArtworkDecoder* artwork = nullptr;
        ApplicationCatalog* applications = nullptr;
    };
    struct Host {
        // A report, applied with the island's reaction to it; without it
        // the report only changes this state.
        std::function<void(const MediaSnapshot&)> apply;
        // The paused music expired: its previews close, the layout moves.
        std::function<void()> pausedMediaExpired;
        // Lyrics arrived for the track on screen.
        std::function<void()> lyricsArrived;
    };

    static constexpr double pausedMediaExpiry = 30;
    // A lookup that has not answered by then counts as finding nothing.
    static constexpr double lyricsDeadline = 20;

    MediaState(Clock& clock, Defaults& defaults, IslandContext& island, Services services, Host host,
               QObject* parent = nullptr);
    ~MediaState() override;

    QString musicTitle() const { return m_musicTitle; }
    QString musicArtist() const { return m_musicArtist; }
    std::optional<QString> musicSource() const { return m_musicSource; }
    QString musicSourceText() const { return m_musicSource.value_or(QString()); }
    std::optional<QString> mediaBundleID() const { return m_mediaBundleID; }
    bool musicIsPlaying() const { return m_musicIsPlaying; }
    // The last report's position moves on with the clock.
    bool positionMoves() const;
    double musicDuration() const { return m_musicDuration; }
    double musicPosition() const { return m_musicPosition; }
    // Image bytes of the artwork; empty when there is none.
    QByteArray musicArtwork() const { return m_musicArtwork; }
    // The artwork decoded once, off the main thread; null when there is none.
    QImage musicImage() const { return m_musicImage; }
    // Changes with every new image, so views reload it.
    Q_PROPERTY(int artworkGeneration READ artworkGeneration NOTIFY mediaChanged)
    int artworkGeneration() const { return int(m_artworkGeneration); }
    TintColor musicTint() const { return m_musicTint; }
    bool mediaUnavailable() const { return m_mediaUnavailable; }
    bool pausedMediaExpired() const { return m_pausedMediaExpired; }
    bool pausedMediaExpiryPending() const { return m_mediaPauseTask.isActive(); }
    const QList<TimedLyricLine>& lyrics() const { return m_lyrics; }
    std::optional<QString> plainLyrics() const { return m_plainLyrics; }
    bool lyricsLoading() const { return m_lyricsLoading; }
    double lyricsOffsetSeconds() const { return m_lyricsOffsetSeconds; }

    void startMedia();
    void stopMedia();
    // Only this state; MediaModule::apply also tells the island.
    void applyMedia(const MediaSnapshot& snapshot);
    void refreshLyricsIfNeeded();
    void clearLyrics();
    void schedulePausedMediaExpiry();
    void cancelPausedMediaExpiry();
    // A settings write: media detection, synced lyrics and hide-paused-media
    // switched since `old`, in that order.
    void settingsChanged(const TarvioSettings& old);
    // The tick: the position follows the report in steps of 0.05 s.
    void tick(const QDateTime& now);

    double currentMusicPosition(const QDateTime& at) const;
    Q_INVOKABLE double currentMusicPosition() const { return currentMusicPosition(m_clock.now()); }
    Q_INVOKABLE void adjustLyricsOffset(double delta);
    // The playing application's icon: a theme name or a path; empty when unknown.
    Q_INVOKABLE QString mediaAppIcon() const;
    Q_INVOKABLE void openMediaSource();
    Q_INVOKABLE void seekMusic(double target);
    Q_INVOKABLE void musicCommand(const QString& name);

Q_SIGNALS:
    void mediaChanged();
    void lyricsChanged();

private:
    void setMusicPosition(double position);
    void report(const MediaSnapshot& snapshot);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    Services m_services;
    Host m_host;
    QString m_musicTitle = QStringLiteral("Nothing playing");
    QString m_musicArtist = QStringLiteral("Play music or video in any app");
    std::optional<QString> m_musicSource;
    std::optional<QString> m_mediaBundleID;
    bool m_musicIsPlaying = false;
    double m_musicDuration = 0;
    double m_musicPosition = 0;
    QByteArray m_musicArtwork;
    QImage m_musicImage;
    std::uint64_t m_artworkGeneration = 0;
    TintColor m_musicTint = kDefaultMusicTint;
    bool m_mediaUnavailable = false;
    bool m_pausedMediaExpired = false;
    QList<TimedLyricLine> m_lyrics;
    std::optional<QString> m_plainLyrics;
    bool m_lyricsLoading = false;
    double m_lyricsOffsetSeconds = 0;
    QString m_lyricsLookupKey;
    std::uint64_t m_lyricsGeneration = 0;
    std::optional<MediaSnapshot> m_mediaSnapshot;
    std::optional<QString> m_artworkEncoded;
    ClockTask m_mediaPauseTask;
    ClockTask m_lyricsDeadline;
};

} // namespace tarvio
