// The Qt Multimedia module (tarvio-multimedia.so): the microphone's
// recorder, the camera's feed and the player of sound files, with Qt
// Multimedia and its back end, opened the first time one of them is used.
#include "platform/camera.h"
#include "platform/linux/qtaudiorecorder.h"
#include "platform/soundplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSource>
#include <QBuffer>
#include <QCamera>
#include <QFile>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include <algorithm>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

namespace {

constexpr int sampleRate = 16000;

// Qt Multimedia's audio source (PulseAudio here) at 16 kHz mono Int16,
// written with a WAV header of our own that stop() completes.
class SourceRecorder final : public AudioRecorder {
public:
    SourceRecorder();
    ~SourceRecorder() override;
    bool hasInput() const override;
    std::optional<QString> start(const QString& path, double seconds) override;
    void stop() override;

private:
    void drain();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    QFile m_file;
    qint64 m_dataBytes = 0;
    qint64 m_limitBytes = 0;
    QTimer m_timer;
    QObject m_context;
};

SourceRecorder::SourceRecorder()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { stop(); });
}

SourceRecorder::~SourceRecorder() { stop(); }

bool SourceRecorder::hasInput() const { return !QMediaDevices::defaultAudioInput().isNull(); }

std::optional<QString> SourceRecorder::start(const QString& path, double seconds)
{
    if (m_source)
        return QStringLiteral("A recording is already running.");
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return QStringLiteral("No microphone.");
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return QStringLiteral("The microphone cannot record 16 kHz mono.");
    // Made here and only here, readable by us alone; an existing file (or a
    // link planted in its place) is never opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("The recording file cannot be created.");
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QStringLiteral("The recording file cannot be created.");
    }
    m_file.write(wavHeader(0));
    m_dataBytes = 0;
    m_limitBytes = qint64(std::max(0.0, seconds) * sampleRate) * 2;
    m_source = std::make_unique<QAudioSource>(device, format);
    m_input = m_source->start();
    if (!m_input) {
        m_source.reset();
        m_file.close();
        QFile::remove(path);
        return QStringLiteral("The microphone did not start.");
    }
    QObject::connect(m_input, &QIODevice::readyRead, &m_context, [this] { drain(); });
    m_timer.start(int(std::max(0.0, seconds) * 1000) + 150);
    return std::nullopt;
}

void SourceRecorder::drain()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    const qint64 room = m_limitBytes - m_dataBytes;
    if (room <= 0)
        return;
    const QByteArray kept = bytes.left(qsizetype(std::min<qint64>(room, bytes.size())) & ~qsizetype(1));
    m_dataBytes += m_file.write(kept);
    if (m_dataBytes >= m_limitBytes)
        m_timer.start(0);
}

void SourceRecorder::stop()
{
    m_timer.stop();
    if (!m_source)
        return;
    drain();
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
    if (m_file.isOpen()) {
        m_file.seek(0);
        m_file.write(wavHeader(m_dataBytes));
        m_file.close();
    }
}

class QtCameraFeed final : public CameraFeed {
public:
    QtCameraFeed()
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return;
        m_camera = std::make_unique<QCamera>(device);
        m_capture = std::make_unique<QImageCapture>();
        m_capture->setFileFormat(QImageCapture::JPEG);
        m_session.setCamera(m_camera.get());
        m_session.setImageCapture(m_capture.get());
        QObject::connect(m_capture.get(), &QImageCapture::imageCaptured, m_capture.get(),
                         [this](int id, const QImage& image) { deliver(id, jpeg(image)); });
        QObject::connect(m_capture.get(), &QImageCapture::errorOccurred, m_capture.get(),
                         [this](int id, QImageCapture::Error, const QString&) { deliver(id, std::nullopt); });
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(),
                         [this](QCamera::Error error, const QString&) {
                             if (error != QCamera::NoError)
                                 m_failed = true;
                         });
        m_camera->start();
    }

    ~QtCameraFeed() override
    {
        // Nothing is told after the feed is gone.
        m_waiting.clear();
        if (m_camera)
            m_camera->stop();
    }

    bool hasInput() const override { return m_camera && !m_failed; }
    bool running() const override { return hasInput() && m_camera->isActive(); }
    void setVideoSink(QObject* sink) override { m_session.setVideoOutput(sink); }

    void capturePhoto(std::function<void(std::optional<QByteArray>)> done) override
    {
        if (!running() || !m_capture->isReadyForCapture()) {
            done(std::nullopt);
            return;
        }
        const int id = m_capture->capture();
        if (id < 0) {
            done(std::nullopt);
            return;
        }
        m_waiting[id] = std::move(done);
    }

private:
    static std::optional<QByteArray> jpeg(const QImage& image)
    {
        if (image.isNull())
            return std::nullopt;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG", 92))
            return std::nullopt;
        return bytes;
    }

    void deliver(int id, std::optional<QByteArray> result)
    {
        const auto it = m_waiting.find(id);
        if (it == m_waiting.end())
            return;
        auto done = std::move(it->second);
        m_waiting.erase(it);
        done(std::move(result));
    }

    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    std::map<int, std::function<void(std::optional<QByteArray>)>> m_waiting;
    bool m_failed = false;
};

// Sound files, one player each; the ids are the caller's.
class FilePlayer final : public SoundPlayer {
public:
    ~FilePlayer() override
    {
        for (auto& [id, player] : m_players)
            delete player;
    }

    SoundId playNamed(const QString&) override { return 0; }

    SoundId playFile(const QString& path) override
    {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable() || QMediaDevices::defaultAudioOutput().isNull())
            return 0;
        const SoundId id = ++m_last;
        auto* player = new QMediaPlayer;
        auto* output = new QAudioOutput(player);
        output->setVolume(1.0);
        player->setAudioOutput(output);
        QObject::connect(player, &QMediaPlayer::errorOccurred, &m_owner, [this, id] { finished(id); });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &m_owner, [this, id](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                finished(id);
        });
        m_players[id] = player;
        player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        player->play();
        return id;
    }

    void stop(SoundId id) override
    {
        auto it = m_players.find(id);
        if (it == m_players.end())
            return;
        it->second->stop();
        finished(id);
    }

private:
    void finished(SoundId id)
    {
        auto it = m_players.find(id);
        if (it == m_players.end())
            return;
        it->second->deleteLater();
        m_players.erase(it);
    }

    SoundId m_last = 0;
    std::map<SoundId, QMediaPlayer*> m_players;
    QObject m_owner;
};

} // namespace

} // namespace tarvio

// Each returns a new object that the caller owns.
extern "C" __attribute__((visibility("default"))) tarvio::AudioRecorder* tarvio_multimedia_recorder()
{
    return new tarvio::SourceRecorder;
}

extern "C" __attribute__((visibility("default"))) tarvio::CameraFeed* tarvio_multimedia_camera_feed()
{
    return new tarvio::QtCameraFeed;
}

extern "C" __attribute__((visibility("default"))) tarvio::SoundPlayer* tarvio_multimedia_file_player()
{
    return new tarvio::FilePlayer;
}
