#pragma once

#include "platform/clock.h"
#include "platform/inputaudio.h"
#include "platform/linux/pulseclient.h"

#include <QObject>
#include <deque>
#include <memory>

namespace tarvio {

// PulseAudio sources, monitors of outputs left out.
class PulseInputAudio final : public InputAudio {
public:
    explicit PulseInputAudio(Clock& clock);
    ~PulseInputAudio() override;
    void devices(std::function<void(std::optional<std::vector<InputDevice>>)> done) override;
    void defaultDevice(std::function<void(std::optional<QString>)> done) override;
    void setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done) override;
    void setVolume(const QString& uid, double level, std::function<void(bool ok)> done) override;

private:
    using Apply = std::function<void(pa_context*, const pa_source_info*, std::function<void(bool)>*)>;
    void enqueue(const QString& uid, Apply apply, std::function<void(bool)> done);
    void startNext();

    struct Change {
        QString uid;
        Apply apply;
        std::function<void(bool)> done;
    };
    Clock& m_clock;
    QObject m_owner;
    std::deque<Change> m_changes;
    bool m_changing = false;
    std::unique_ptr<PulseClient> m_client;
};

} // namespace tarvio
