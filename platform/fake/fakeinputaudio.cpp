#include "platform/fake/fakeinputaudio.h"

#include <algorithm>

namespace tarvio {

void FakeInputAudio::devices(std::function<void(std::optional<std::vector<InputDevice>>)> done)
{
    ++m_lists;
    m_replies.deliver([this, done = std::move(done)] { done(m_devices); });
}

void FakeInputAudio::defaultDevice(std::function<void(std::optional<QString>)> done)
{
    m_replies.deliver([this, done = std::move(done)] { done(m_devices ? m_default : std::nullopt); });
}

bool FakeInputAudio::apply(const Write& w)
{
    m_writes.push_back(w);
    if (!m_devices || m_refused.count(w.uid))
        return false;
    for (auto& d : *m_devices) {
        if (d.uid != w.uid)
            continue;
        if (w.isMute)
            d.muted = w.value != 0;
        else
            d.volume = std::clamp(w.value, 0.0, 1.0);
        return true;
    }
    return false;
}

// Writes are recorded when they take effect, so a held answer shows the
// order in which they ran.
void FakeInputAudio::setMuted(const QString& uid, bool muted, std::function<void(bool ok)> done)
{
    m_replies.deliver([this, uid, muted, done = std::move(done)] { done(apply({uid, true, muted ? 1.0 : 0.0})); });
}

void FakeInputAudio::setVolume(const QString& uid, double level, std::function<void(bool ok)> done)
{
    m_replies.deliver([this, uid, level, done = std::move(done)] { done(apply({uid, false, level})); });
}

} // namespace tarvio
