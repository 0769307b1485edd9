#pragma once

#include "features/media/qml/mediapreviewmodel.h"
#include "model/islandcontext.h"
#include "platform/clock.h"

#include <memory>

class QQmlImageProviderBase;

namespace tarvio {

class ACRCloudRecognizer;
class APIKeyStore;
class ApplicationCatalog;
class AudioRecorder;
class SecretStore;
class SongRecognition;
class Brightness;
class MediaKeyInterceptor;
class MediaKeys;
class HttpTransport;
class LyricsClient;
class NowPlayingService;
class ThreadedArtworkDecoder;
class ArtworkDecoder;
class Defaults;
class MediaArtworkStore;
class MediaCardModel;
class MediaPlayerModel;
class MediaPreviewModel;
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
        // The closed island's previews: the mixer, the placement, clicks.
        MediaPreviewModel::Host preview;
        // The volume, mute and brightness keys, handed to the island's
        // displays (true: handled); the backlight decides the brightness keys.
        MediaKeys* keys = nullptr;
        std::function<bool(int code)> handleKey;
        // Installs a call for each lock and keyboard-cleaning change; without
        // it the keys the island wants are looked at every second.
        std::function<void(std::function<void()>)> watchKeys;
        Brightness* brightness = nullptr;
        // Song recognition: the microphone, the key store of the cloud
        // project's credentials, the microphone's mute and the clipboard.
        AudioRecorder* recorder = nullptr;
        SecretStore* secrets = nullptr;
        std::function<bool()> microphoneMuted;
        std::function<void(bool mute, std::function<void(bool muted)> done)> setMicrophoneMuted;
        std::function<void(const QString& text)> copyText;
        QString runtimeFolder;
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
    MediaPreviewModel& preview() { return *m_preview; }
    // Null without a recorder.
    SongRecognition* recognition() { return m_recognition.get(); }
    // Null without media keys.
    MediaKeyInterceptor* keys() { return m_keys.get(); }
    // For the engine (which takes it): serves the decoded artwork.
    QQmlImageProviderBase* makeArtworkProvider();
    // A report of the Now Playing session, as the service hands it in.
    void apply(const MediaSnapshot& snapshot);

private:
    // The music activity's inputs follow the state.
    void publishInputs();
    // The artwork and the application's icon the views are served.
    void refreshImages();
    void followPlayback();

    Clock& m_clock;
    IslandContext& m_island;
    std::unique_ptr<NowPlayingService> m_nowPlaying;
    std::unique_ptr<LyricsClient> m_lyrics;
    std::unique_ptr<MediaState> m_state;
    std::unique_ptr<MediaCardModel> m_card;
    std::unique_ptr<MediaPlayerModel> m_player;
    std::unique_ptr<MediaPreviewModel> m_preview;
    QString m_iconName;
    std::unique_ptr<MediaKeyInterceptor> m_keys;
    std::unique_ptr<APIKeyStore> m_keyStore;
    std::unique_ptr<ACRCloudRecognizer> m_cloud;
    std::unique_ptr<SongRecognition> m_recognition;
    Brightness* m_brightness = nullptr;
    bool m_backlight = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<ThreadedArtworkDecoder> m_artwork;
    std::shared_ptr<MediaArtworkStore> m_artworkStore;
    ClockTask m_tickTask;
    bool m_started = false;
    IslandContext::SettingsWatch m_settingsWatch;
};

} // namespace tarvio
