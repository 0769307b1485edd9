#include "platform/linux/qtaudiorecorder.h"

#include "platform/ondemandmodule.h"

namespace tarvio {

QtAudioRecorder::QtAudioRecorder() = default;

QtAudioRecorder::~QtAudioRecorder() = default;

AudioRecorder* QtAudioRecorder::recorder() const
{
    if (!m_tried) {
        m_tried = true;
        using Entry = AudioRecorder* (*)();
        if (const auto entry = onDemandEntry<Entry>("tarvio-multimedia.so", "tarvio_multimedia_recorder"))
            m_recorder.reset(entry());
    }
    return m_recorder.get();
}

bool QtAudioRecorder::hasInput() const
{
    const AudioRecorder* r = recorder();
    return r && r->hasInput();
}

std::optional<QString> QtAudioRecorder::start(const QString& path, double seconds)
{
    AudioRecorder* r = recorder();
    if (!r)
        return QStringLiteral("No microphone.");
    return r->start(path, seconds);
}

void QtAudioRecorder::stop()
{
    // Nothing records before the module is loaded.
    if (m_recorder)
        m_recorder->stop();
}

} // namespace tarvio
