#include "features/media/mediamodule.h"

#include "features/media/mediastate.h"
#include "features/media/qml/mediacardmodel.h"
#include "ui/qmlinstance.h"

namespace tarvio {

MediaModule::MediaModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform)
    : m_clock(clock), m_island(island)
{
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
    m_settingsWatch = island.watchSettings([this](const TarvioSettings& old) {
        m_state->settingsChanged(old);
        publishInputs();
    });
}

MediaModule::~MediaModule() = default;

void MediaModule::start()
{
    if (m_tickTask.isActive())
        return;
    m_tickTask.repeat(m_clock, tickPeriod, [this] { m_state->tick(m_clock.now()); });
}

void MediaModule::publish()
{
    QmlInstance<MediaState>::set(m_state.get());
    QmlInstance<MediaCardModel>::set(m_card.get());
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
