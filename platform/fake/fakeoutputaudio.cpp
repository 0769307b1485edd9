#include "platform/fake/fakeoutputaudio.h"

#include <algorithm>

namespace tarvio {

void FakeOutputAudio::read(std::function<void(std::optional<OutputAudioState>)> done)
{
    ++m_reads;
    m_replies.deliver([this, done = std::move(done)] { done(m_state); });
}

void FakeOutputAudio::setVolume(double level, std::function<void(bool ok)> done)
{
    m_volumeWrites.push_back(level);
    m_replies.deliver([this, level, done = std::move(done)] {
        const bool ok = m_state && !m_failWrites;
        if (ok)
            m_state->volume = std::clamp(level, 0.0, 1.0);
        done(ok);
        if (ok && m_onChange)
            m_onChange();
    });
}

void FakeOutputAudio::setMuted(bool muted, std::function<void(bool ok)> done)
{
    m_muteWrites.push_back(muted);
    m_replies.deliver([this, muted, done = std::move(done)] {
        const bool ok = m_state && !m_failWrites;
        if (ok)
            m_state->muted = muted;
        done(ok);
        if (ok && m_onChange)
            m_onChange();
    });
}

void FakeOutputAudio::changeExternally(OutputAudioState s)
{
    m_state = s;
    if (m_onChange)
        m_onChange();
}

} // namespace tarvio
