#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <memory>

namespace tarvio {

class ApplicationCatalog;
class ArtworkDecoder;
class Defaults;
class MediaCardModel;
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
    };

    static constexpr double tickPeriod = 0.5;

    MediaModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform);
    ~MediaModule();

    // Once, after the island's own start-up: the position follows the report.
    // Media detection itself starts when asked (retry, the setting).
    void start();
    // The views' instances (QmlInstance<T>::set).
    void publish();

    MediaState& state() { return *m_state; }
    const MediaState& state() const { return *m_state; }
    MediaCardModel& card() { return *m_card; }
    // A report of the Now Playing session, as the service hands it in.
    void apply(const MediaSnapshot& snapshot);

private:
    // The music activity's inputs follow the state.
    void publishInputs();

    Clock& m_clock;
    IslandContext& m_island;
    std::unique_ptr<MediaState> m_state;
    std::unique_ptr<MediaCardModel> m_card;
    ClockTask m_tickTask;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio
