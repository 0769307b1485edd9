#pragma once

// Identifies the song the microphone hears: asks for the microphone,
// unmutes it for the recording, records 9 seconds and identifies them with
// the user's cloud project when it is set up, else with the built-in
// signature; publishes progress and result and copies a found song.
#include "features/media/recognition/acrcloudrecognizer.h"
#include "platform/clock.h"

#include <QObject>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>

namespace tarvio {

class AudioRecorder;
class Defaults;
class HttpTransport;

class SongRecognition : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString artist READ artist NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    struct Services {
        AudioRecorder* recorder = nullptr;
        HttpTransport* http = nullptr;
        // Credentials of the cloud project; null: the built-in path only.
        ACRCloudRecognizer* cloud = nullptr;
        // The microphone's mute, read and set (done: muted afterwards).
        std::function<bool()> microphoneMuted;
        std::function<void(bool mute, std::function<void(bool muted)> done)> setMicrophoneMuted;
        std::function<void(const QString& text)> copyText;
        // The signature off the main thread; runs `work` at once when unset.
        std::function<void(std::function<void()> work)> background;
        QString runtimeFolder;
        QString version;
        QString directBase; // the identification service's base, for tests
        std::function<QString()> timezone;
    };

    static constexpr double recordingSeconds = 9;
    // Marks a re-mute owed across a crash.
    static constexpr auto remuteKey = "tarvio.recognitionRemute";

    SongRecognition(Clock& clock, Defaults& defaults, Services services, QObject* parent = nullptr);
    ~SongRecognition() override;

    bool listening() const { return m_listening; }
    bool visible() const { return m_visible; }
    QString title() const { return m_song.title; }
    QString artist() const { return m_song.artist; }
    std::optional<QUrl> artwork() const { return m_song.artwork; }
    std::optional<QUrl> musicURL() const { return m_song.link; }
    QString message() const { return m_message; }
    QString recordingPath() const { return m_recordingPath; }

    // At launch: a microphone unmuted for a recording that never ended is
    // muted again.
    void restoreOwedMute();
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void copyResult();
    // The microphone is muted by hand while listening.
    void cancelIfListening();

Q_SIGNALS:
    void changed();

private:
    void begin(std::optional<acrcloud::Credentials> credentials);
    void recorded(std::optional<acrcloud::Credentials> credentials);
    void found(const std::optional<RecognizedSong>& song);
    void fail(const QString& message);
    void cleanUp();
    void remute();
    void deleteRecording();
    void setMessage(const QString& message);
    // Each run's callbacks carry its number; a later run voids them.
    bool current(std::uint64_t run) const { return run == m_run; }

    Clock& m_clock;
    Defaults& m_defaults;
    Services m_services;
    bool m_listening = false;
    bool m_visible = false;
    RecognizedSong m_song;
    QString m_message = QStringLiteral("Listen to identify a song.");
    std::uint64_t m_run = 0;
    bool m_restoreMute = false;
    bool m_recording = false;
    QString m_recordingPath;
    ClockTask m_wait;
    std::unique_ptr<HttpCall> m_call;
    std::shared_ptr<std::atomic<bool>> m_cancelSignature;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
