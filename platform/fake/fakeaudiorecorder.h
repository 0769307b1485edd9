#pragma once

#include "platform/audiorecorder.h"

#include <QByteArray>
#include <QFile>

namespace tarvio {

// Writes the bytes it is given as the recording when it stops.
class FakeAudioRecorder final : public AudioRecorder {
public:
    bool hasInput() const override { return input; }
    std::optional<QString> start(const QString& path, double seconds) override
    {
        if (failure)
            return failure;
        ++starts;
        recording = path;
        lastSeconds = seconds;
        QFile f(path);
        if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return QStringLiteral("exists");
        return std::nullopt;
    }
    void stop() override
    {
        if (recording.isEmpty())
            return;
        QFile f(recording);
        if (f.exists() && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        recording.clear();
        ++stops;
    }

    bool input = true;
    std::optional<QString> failure;
    QByteArray bytes;
    QString recording;
    double lastSeconds = 0;
    int starts = 0, stops = 0;
};

} // namespace tarvio
