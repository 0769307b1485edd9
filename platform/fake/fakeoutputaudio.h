#pragma once

#include "platform/fake/fakereplies.h"
#include "platform/outputaudio.h"

#include <vector>

namespace tarvio {

class FakeOutputAudio final : public OutputAudio {
public:
    void read(std::function<void(std::optional<OutputAudioState>)> done) override;
    void setVolume(double level, std::function<void(bool ok)> done) override;
    void setMuted(bool muted, std::function<void(bool ok)> done) override;
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }
    void setWatchingHandler(std::function<void(bool)> handler) override { m_onWatching = std::move(handler); }
    // The backend starts or stops reporting every change.
    void setWatching(bool watching)
    {
        if (m_onWatching)
            m_onWatching(watching);
    }

    // nullopt: no sound server.
    void setState(std::optional<OutputAudioState> s) { m_state = s; }
    std::optional<OutputAudioState> state() const { return m_state; }
    void setFailWrites(bool fail) { m_failWrites = fail; }
    // A change made elsewhere: new state and a change notice.
    void changeExternally(OutputAudioState s);

    FakeReplies& replies() { return m_replies; }
    int readCount() const { return m_reads; }
    const std::vector<double>& volumeWrites() const { return m_volumeWrites; }
    const std::vector<bool>& muteWrites() const { return m_muteWrites; }

private:
    std::optional<OutputAudioState> m_state = OutputAudioState{0.5, false};
    bool m_failWrites = false;
    int m_reads = 0;
    std::vector<double> m_volumeWrites;
    std::vector<bool> m_muteWrites;
    std::function<void()> m_onChange;
    std::function<void(bool)> m_onWatching;
    FakeReplies m_replies;
};

} // namespace tarvio
