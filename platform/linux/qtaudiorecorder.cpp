#include "platform/linux/qtaudiorecorder.h"

#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

namespace {

constexpr int sampleRate = 16000;

void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

} // namespace

QByteArray wavHeader(qint64 dataBytes)
{
    const auto data = quint32(std::clamp<qint64>(dataBytes, 0, 0x7FFFFFFF - 36));
    QByteArray b("RIFF");
    put32(b, 36 + data);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, sampleRate);
    put32(b, sampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, data);
    return b;
}

QtAudioRecorder::QtAudioRecorder()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { stop(); });
}

QtAudioRecorder::~QtAudioRecorder() { stop(); }

bool QtAudioRecorder::hasInput() const { return !QMediaDevices::defaultAudioInput().isNull(); }

std::optional<QString> QtAudioRecorder::start(const QString& path, double seconds)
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

void QtAudioRecorder::drain()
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

void QtAudioRecorder::stop()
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

} // namespace tarvio
