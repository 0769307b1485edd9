#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <memory>

class QQmlImageProviderBase;

namespace tarvio {

class ApplicationCatalog;
class HttpTransport;
class LyricsClient;
class NowPlayingService;
class ThreadedArtworkDecoder;
class ArtworkDecoder;
class Defaults;
class MediaArtworkStore;
class MediaCardModel;
class MediaPlayerModel;
class MediaRemoteService;
class MediaState;
class SyncedLyrics;
struct MediaSnapshot;

// The media area: what is playing, its lyrics and transport, from the Now
// Playing service. Follows the report's position on the clock and tells the
// island what the music activity needs through the live-activity inputs.
class MediaModule {
public:
    // Any may be null: that part then reports nothing.
    struct Platform {
        MediaRemoteService* media = nullptr;
        SyncedLyrics* lyrics = nullptr;
        ArtworkDecoder* artwork = nullptr;
        ApplicationCatalog* applications = nullptr;
        // Without a media service: the adapter program is looked for here
        // (the executable's folder), and the module runs it.
        QString programFolder;
        // Without a lyrics lookup: the lyrics service is asked through this.
        HttpTransport* http = nullptr;
        QString version;
    };

    static constexpr double tickPeriod = 0.5;

    MediaModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    ~MediaModule();

    // Once, after the island's own start-up: media detection starts (when
    // the setting is on) and the position follows the report.
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();

    MediaState& state() { return *m_state; }
    const MediaState& state() const { return *m_state; }
    MediaCardModel& card() { return *m_card; }
    MediaPlayerModel& player() { return *m_player; }
    // For the engine (which takes it): serves the decoded artwork.
    QQmlImageProviderBase* makeArtworkProvider();
    // A report of the Now Playing session, as the service hands it in.
    void apply(const MediaSnapshot& snapshot);

private:
    // The music activity's inputs follow the state.
    void publishInputs();

    Clock& m_clock;
    IslandContext& m_island;
    std::unique_ptr<NowPlayingService> m_nowPlaying;
    std::unique_ptr<LyricsClient> m_lyrics;
    std::unique_ptr<MediaState> m_state;
    std::unique_ptr<MediaCardModel> m_card;
    std::unique_ptr<MediaPlayerModel> m_player;
    std::unique_ptr<ThreadedArtworkDecoder> m_artwork;
    std::shared_ptr<MediaArtworkStore> m_artworkStore;
    ClockTask m_tickTask;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio
