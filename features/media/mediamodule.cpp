#include "features/media/mediamodule.h"

#include "features/media/lyricsclient.h"
#include "features/media/mediastate.h"
#include "features/media/nowplayingservice.h"
#include "features/media/artworkdecoder.h"
#include "features/media/qml/mediaartworkprovider.h"
#include "features/media/qml/mediacardmodel.h"
#include "features/media/qml/mediaplayermodel.h"
#include "ui/qmlinstance.h"

#include <QCoreApplication>

namespace tarvio {

MediaModule::MediaModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform)
    : m_clock(clock), m_island(island)
{
    if (!platform.media && !platform.programFolder.isEmpty()) {
        m_nowPlaying = std::make_unique<NowPlayingService>(
            [folder = platform.programFolder] { return NowPlayingService::installedAdapter(folder); },
            QCoreApplication::applicationPid(), NowPlayingService::Options{});
        platform.media = m_nowPlaying.get();
    }
    if (!platform.artwork && !platform.programFolder.isEmpty()) {
        m_artwork = std::make_unique<ThreadedArtworkDecoder>();
        platform.artwork = m_artwork.get();
    }
    if (!platform.lyrics && platform.http) {
        m_lyrics = std::make_unique<LyricsClient>(*platform.http, platform.version);
        platform.lyrics = m_lyrics.get();
    }
    m_state = std::make_unique<MediaState>(
        clock, defaults, island,
        MediaState::Services{platform.media, platform.lyrics, platform.artwork, platform.applications},
        MediaState::Host{
            .apply = [this](const MediaSnapshot& snapshot) { apply(snapshot); },
            .pausedMediaExpired = [this] { publishInputs(); },
            .lyricsArrived =
                [&island] {
                    // The music tab grows with its lyrics.
                    if (island.isExpanded() && island.activeTab() == IslandTab::music)
                        island.layoutChanged();
                },
        });
    m_card = std::make_unique<MediaCardModel>(*m_state, island);
    m_player = std::make_unique<MediaPlayerModel>(*m_state, island);
    m_artworkStore = std::make_shared<MediaArtworkStore>();
    QObject::connect(m_state.get(), &MediaState::mediaChanged, m_state.get(),
                     [this] { m_artworkStore->set(m_state->musicImage()); });
    m_settingsWatch = island.watchSettings([this](const TarvioSettings& old) {
        m_state->settingsChanged(old);
        publishInputs();
    });
}

MediaModule::~MediaModule()
{
    m_state->stopMedia();
}

void MediaModule::start()
{
    if (m_tickTask.isActive())
        return;
    m_state->startMedia();
    m_tickTask.repeat(m_clock, tickPeriod, [this] { m_state->tick(m_clock.now()); });
}

void MediaModule::publish()
{
    QmlInstance<MediaState>::set(m_state.get());
    QmlInstance<MediaCardModel>::set(m_card.get());
    QmlInstance<MediaPlayerModel>::set(m_player.get());
}

QQmlImageProviderBase* MediaModule::makeArtworkProvider()
{
    return new MediaArtworkProvider(m_artworkStore);
}

void MediaModule::apply(const MediaSnapshot& snapshot)
{
    m_state->applyMedia(snapshot);
    publishInputs();
}

void MediaModule::publishInputs()
{
    const MediaState& s = *m_state;
    m_island.updateLiveActivityInputs([&s](LiveActivityInputs& in) {
        in.musicHasSource = s.musicSource().has_value();
        in.mediaBundleID = s.mediaBundleID();
        in.musicIsPlaying = s.musicIsPlaying();
        in.pausedMediaExpired = s.pausedMediaExpired();
    });
}

} // namespace tarvio
