#pragma once

#include "platform/audiorecorder.h"

#include <QByteArray>
#include <memory>

namespace tarvio {

// Qt Multimedia's audio source (PulseAudio here) at 16 kHz mono Int16,
// written with a WAV header of our own that stop() completes. Qt Multimedia
// is loaded the first time the microphone is asked for.
class QtAudioRecorder final : public AudioRecorder {
public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;
    bool hasInput() const override;
    std::optional<QString> start(const QString& path, double seconds) override;
    void stop() override;

private:
    AudioRecorder* recorder() const;

    mutable std::unique_ptr<AudioRecorder> m_recorder;
    mutable bool m_tried = false;
};

// A 44-byte PCM WAV header for `dataBytes` of 16 kHz mono 16-bit samples.
QByteArray wavHeader(qint64 dataBytes);

} // namespace tarvio
