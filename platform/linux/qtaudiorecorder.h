#pragma once

#include "platform/audiorecorder.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSource;
class QIODevice;

namespace tarvio {

// Qt Multimedia's audio source (PulseAudio here) at 16 kHz mono Int16,
// written with a WAV header of our own that stop() completes.
class QtAudioRecorder final : public AudioRecorder {
public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;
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

// A 44-byte PCM WAV header for `dataBytes` of 16 kHz mono 16-bit samples.
QByteArray wavHeader(qint64 dataBytes);

} // namespace tarvio
