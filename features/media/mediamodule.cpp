#include "features/media/mediamodule.h"

#include "features/media/lyricsclient.h"
#include "features/media/mediakeyinterceptor.h"
#include "features/media/recognition/songrecognition.h"
#include "features/ai/assistant/apikeystore.h"
#include "features/media/mediastate.h"
#include "features/media/nowplayingservice.h"
#include "features/media/artworkdecoder.h"
#include "features/media/qml/mediaartworkprovider.h"
#include "features/media/qml/mediacardmodel.h"
#include "features/media/qml/mediaplayermodel.h"
#include "model/tarviosettings.h"
#include "platform/brightness.h"
#include "ui/qmlinstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QThreadPool>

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
    m_preview = std::make_unique<MediaPreviewModel>(*m_state, island, std::move(platform.preview));
    m_artworkStore = std::make_shared<MediaArtworkStore>();
    QObject::connect(m_state.get(), &MediaState::mediaChanged, m_state.get(), [this] { refreshImages(); });
    m_brightness = platform.brightness;
    if (platform.keys && platform.handleKey) {
        m_keys = std::make_unique<MediaKeyInterceptor>(
            clock, *platform.keys,
            MediaKeyInterceptor::Host{
                .wantedKeys =
                    [this, &island] {
                        // The backlight answers for the next look; one that
                        // came or went is looked at again.
                        if (m_brightness)
                            m_brightness->read([this, alive = std::weak_ptr<bool>(m_alive)](std::optional<double> level) {
                                if (!alive.lock() || m_backlight == level.has_value())
                                    return;
                                m_backlight = level.has_value();
                                if (m_keys)
                                    m_keys->wantedChanged();
                            });
                        return wantedMediaKeys(island.settings(), island.screenIsLocked(),
                                               island.liveActivityInputs().keyboardCleaning, m_backlight);
                    },
                .handle = std::move(platform.handleKey),
                .watch = std::move(platform.watchKeys),
            });
    }
    if (platform.recorder) {
        if (platform.secrets && platform.http) {
            m_keyStore = std::make_unique<APIKeyStore>(*platform.secrets);
            m_cloud = std::make_unique<ACRCloudRecognizer>(defaults, *m_keyStore, *platform.http);
        }
        m_recognition = std::make_unique<SongRecognition>(
            clock, defaults,
            SongRecognition::Services{
                .recorder = platform.recorder,
                .http = platform.http,
                .cloud = m_cloud.get(),
                .microphoneMuted = std::move(platform.microphoneMuted),
                .setMicrophoneMuted = std::move(platform.setMicrophoneMuted),
                .copyText = std::move(platform.copyText),
                .background = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); },
                .runtimeFolder = platform.runtimeFolder,
                .version = platform.version,
            });
        // The island lists the recognition activity while it shows or listens.
        SongRecognition* r = m_recognition.get();
        QObject::connect(r, &SongRecognition::changed, r, [r, &island] {
            const bool visible = r->visible(), listening = r->listening();
            island.updateLiveActivityInputs([&](LiveActivityInputs& in) {
                in.recognitionVisible = visible;
                in.recognitionListening = listening;
            });
        });
    }
    m_settingsWatch = island.watchSettings([this](const TarvioSettings& old) {
        m_state->settingsChanged(old);
        publishInputs();
        if (m_keys)
            m_keys->wantedChanged();
    });
}

MediaModule::~MediaModule()
{
    m_keys.reset();
    m_recognition.reset();
    m_state->stopMedia();
}

void MediaModule::start()
{
    if (m_started)
        return;
    m_started = true;
    m_state->startMedia();
    if (m_keys)
        m_keys->start();
    if (m_recognition)
        m_recognition->restoreOwedMute();
    // The position is carried forward only while it moves.
    QObject::connect(m_state.get(), &MediaState::mediaChanged, m_state.get(), [this] { followPlayback(); });
    followPlayback();
}

void MediaModule::followPlayback()
{
    if (!m_state->positionMoves())
        m_tickTask.cancel();
    else if (!m_tickTask.isActive())
        m_tickTask.repeat(m_clock, tickPeriod, [this] { m_state->tick(m_clock.now()); });
}

void MediaModule::refreshImages()
{
    m_artworkStore->set(m_state->musicImage());
    const QString icon = m_state->mediaAppIcon();
    if (icon == m_iconName)
        return;
    m_iconName = icon;
    QImage image;
    if (QFileInfo(icon).isAbsolute())
        image = QImage(icon);
    else if (!icon.isEmpty())
        image = QIcon::fromTheme(icon).pixmap(128, 128).toImage();
    m_artworkStore->setIcon(image);
}

void MediaModule::publish()
{
    QmlInstance<MediaState>::set(m_state.get());
    QmlInstance<MediaCardModel>::set(m_card.get());
    QmlInstance<MediaPlayerModel>::set(m_player.get());
    QmlInstance<MediaPreviewModel>::set(m_preview.get());
}

QQmlImageProviderBase* MediaModule::makeArtworkProvider()
{
    return new MediaArtworkProvider(m_artworkStore);
}

void MediaModule::apply(const MediaSnapshot& snapshot)
{
    m_state->applyMedia(snapshot);
    publishInputs();
    if (m_started)
        followPlayback();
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
