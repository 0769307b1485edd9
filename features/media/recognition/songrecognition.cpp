#include "features/media/recognition/songrecognition.h"

#include "features/media/recognition/audiofingerprint.h"
#include "features/media/recognition/directmusicrecognizer.h"
#include "platform/audiorecorder.h"
#include "platform/defaults.h"
#include "platform/privatefile.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QTimeZone>
#include <QUuid>

namespace tarvio {

namespace {

const QString kNoMatch = QStringLiteral("No match. Try again near the music.");
const QString kNotEnough = QStringLiteral("Not enough audio to identify the song. Try again.");

} // namespace

SongRecognition::SongRecognition(Clock& clock, Defaults& defaults, Services services, QObject* parent)
    : QObject(parent), m_clock(clock), m_defaults(defaults), m_services(std::move(services))
{
}

SongRecognition::~SongRecognition() { cancel(); }

void SongRecognition::restoreOwedMute()
{
    if (!m_defaults.value(QLatin1String(remuteKey)))
        return;
    if (m_services.setMicrophoneMuted) {
        // The mark goes once the microphone is muted again.
        m_services.setMicrophoneMuted(true, [this, alive = std::weak_ptr<bool>(m_alive)](bool muted) {
            if (alive.lock() && muted && !m_restoreMute)
                m_defaults.remove(QLatin1String(remuteKey));
        });
    }
}

void SongRecognition::setMessage(const QString& message)
{
    m_message = message;
    Q_EMIT changed();
}

void SongRecognition::start()
{
    cancel();
    const std::uint64_t run = ++m_run;
    m_song = {};
    m_visible = true;
    m_listening = true;
    setMessage(QStringLiteral("Preparing to listen…"));
    if (!m_services.cloud)
        return begin(std::nullopt);
    m_services.cloud->credentials([this, run, alive = std::weak_ptr<bool>(m_alive)](std::optional<acrcloud::Credentials> c) {
        if (alive.lock() && current(run))
            begin(std::move(c));
    });
}

void SongRecognition::begin(std::optional<acrcloud::Credentials> credentials)
{
    const std::uint64_t run = m_run;
    if (!m_services.recorder || !m_services.recorder->hasInput()) {
        m_listening = false;
        return setMessage(QStringLiteral("Allow microphone access in System Settings."));
    }
    auto record = [this, run, credentials] {
        if (!current(run))
            return;
        // One private folder under the runtime folder, never the shared temp folder.
        const QString folder = m_services.runtimeFolder + QStringLiteral("/tarvio-recognition");
        if (const auto error = ensurePrivateFolder(folder))
            return fail(*error);
        m_recordingPath = folder + QStringLiteral("/tarvio-song-") +
                          QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".wav");
        if (const auto error = m_services.recorder->start(m_recordingPath, recordingSeconds)) {
            m_recordingPath.clear();
            return fail(credentials ? acrcloud::failureText(acrcloud::Failure::sample)
                                    : directrecognizer::failureText(directrecognizer::Failure::sample));
        }
        m_recording = true;
        setMessage(QStringLiteral("Listening…"));
        m_wait.start(m_clock, recordingSeconds, [this, run, credentials] {
            if (current(run))
                recorded(credentials);
        });
    };
    if (m_services.microphoneMuted && m_services.microphoneMuted() && m_services.setMicrophoneMuted) {
        // Marked before unmuting: a crash while recording still owes the mute.
        m_defaults.setValue(QLatin1String(remuteKey), DefaultsValue::boolean(true));
        m_defaults.flush();
        const auto alive = std::weak_ptr<bool>(m_alive);
        m_services.setMicrophoneMuted(false, [this, run, record, alive](bool muted) {
            if (!alive.lock())
                return;
            if (!current(run)) {
                // Cancelled while unmuting: the mute goes back at once.
                if (!muted)
                    m_services.setMicrophoneMuted(true, [this, alive](bool again) {
                        if (alive.lock() && again && !m_restoreMute)
                            m_defaults.remove(QLatin1String(remuteKey));
                    });
                return;
            }
            m_restoreMute = !muted;
            if (!m_restoreMute)
                m_defaults.remove(QLatin1String(remuteKey));
            record();
        });
        return;
    }
    record();
}

void SongRecognition::recorded(std::optional<acrcloud::Credentials> credentials)
{
    const std::uint64_t run = m_run;
    m_services.recorder->stop();
    m_recording = false;
    setMessage(QStringLiteral("Identifying…"));
    const StoredFile file = readRegularFile(m_recordingPath, 8 * 1024 * 1024);
    deleteRecording();
    const QByteArray wav = file.state == StoredFile::State::Read ? file.bytes : QByteArray();
    const auto alive = std::weak_ptr<bool>(m_alive);

    if (credentials) {
        if (!m_services.http)
            return fail(acrcloud::failureText(acrcloud::Failure::server));
        ACRCloudRecognizer& cloud = *m_services.cloud;
        m_call = cloud.identify(wav, *credentials, [this, run, alive](acrcloud::Outcome outcome) {
            if (!alive.lock() || !current(run))
                return;
            if (const auto* f = std::get_if<acrcloud::Failure>(&outcome))
                return fail(acrcloud::failureText(*f));
            if (const auto* h = std::get_if<HttpFailure>(&outcome))
                return fail(h->message);
            found(std::get<std::optional<RecognizedSong>>(outcome));
        });
        return;
    }

    // The signature in the background, then the request on this thread.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelSignature = cancelled;
    QPointer<SongRecognition> self(this);
    auto work = [self, run, wav, cancelled] {
        std::optional<AudioFingerprint> fingerprint;
        bool readable = false;
        if (const auto samples = directrecognizer::wavSamples(wav)) {
            readable = true;
            fingerprint = AudioFingerprint::generate(*samples, cancelled.get());
        }
        QMetaObject::invokeMethod(
            self, [self, run, fingerprint = std::move(fingerprint), readable, cancelled] {
                if (!self || !self->current(run) || cancelled->load())
                    return;
                self->m_cancelSignature.reset();
                if (!readable || !fingerprint)
                    return self->fail(kNotEnough);
                if (fingerprint->peakCount() == 0)
                    return self->found(std::nullopt);
                const QString zone = self->m_services.timezone ? self->m_services.timezone()
                                                               : QString::fromUtf8(QTimeZone::systemTimeZoneId());
                const auto built = directrecognizer::request(
                    *fingerprint, self->m_clock.now(), zone, self->m_services.version,
                    self->m_services.directBase.isEmpty() ? QLatin1String(directrecognizer::defaultBase)
                                                          : self->m_services.directBase);
                if (const auto* f = std::get_if<directrecognizer::Failure>(&built))
                    return self->fail(directrecognizer::failureText(*f));
                if (!self->m_services.http)
                    return self->fail(directrecognizer::failureText(directrecognizer::Failure::unavailable));
                self->m_call = self->m_services.http->send(
                    std::get<HttpRequest>(built), [self, run](HttpResult result) {
                        if (!self || !self->current(run))
                            return;
                        const auto outcome = directrecognizer::readReply(result);
                        if (const auto* f = std::get_if<directrecognizer::Failure>(&outcome))
                            return self->fail(directrecognizer::failureText(*f));
                        if (const auto* h = std::get_if<HttpFailure>(&outcome))
                            return self->fail(h->message);
                        self->found(std::get<std::optional<RecognizedSong>>(outcome));
                    });
            },
            Qt::QueuedConnection);
    };
    if (m_services.background)
        m_services.background(std::move(work));
    else
        work();
}

void SongRecognition::found(const std::optional<RecognizedSong>& song)
{
    if (!song || song->title.isEmpty()) {
        m_message = kNoMatch;
    } else {
        m_song = *song;
        m_message = QStringLiteral("Song found");
        copyResult();
    }
    cleanUp();
    Q_EMIT changed();
}

void SongRecognition::fail(const QString& message)
{
    m_message = message;
    cleanUp();
    Q_EMIT changed();
}

void SongRecognition::deleteRecording()
{
    if (m_recordingPath.isEmpty())
        return;
    QFile::remove(m_recordingPath);
    m_recordingPath.clear();
}

void SongRecognition::remute()
{
    if (!m_restoreMute)
        return;
    m_restoreMute = false;
    if (!m_services.setMicrophoneMuted)
        return;
    m_services.setMicrophoneMuted(true, [this, alive = std::weak_ptr<bool>(m_alive)](bool muted) {
        if (alive.lock() && muted && !m_restoreMute)
            m_defaults.remove(QLatin1String(remuteKey));
    });
}

void SongRecognition::cleanUp()
{
    m_call.reset();
    if (m_recording && m_services.recorder)
        m_services.recorder->stop();
    m_recording = false;
    deleteRecording();
    m_listening = false;
    remute();
}

void SongRecognition::cancel()
{
    const bool wasListening = m_listening;
    ++m_run;
    m_wait.cancel();
    m_call.reset();
    if (m_cancelSignature) {
        m_cancelSignature->store(true);
        m_cancelSignature.reset();
    }
    if (m_recording && m_services.recorder)
        m_services.recorder->stop();
    m_recording = false;
    deleteRecording();
    m_listening = false;
    m_visible = false;
    remute();
    if (wasListening)
        m_message = QStringLiteral("Listen to identify a song.");
    Q_EMIT changed();
}

void SongRecognition::cancelIfListening()
{
    if (m_listening)
        cancel();
}

void SongRecognition::copyResult()
{
    if (m_song.title.isEmpty() || !m_services.copyText)
        return;
    m_services.copyText(m_song.artist.isEmpty() ? m_song.title
                                                : m_song.artist + QStringLiteral(" — ") + m_song.title);
}

} // namespace tarvio
