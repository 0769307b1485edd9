#include "platform/fake/fakeoutputdevices.h"

#include <algorithm>

namespace tarvio {

namespace {
bool has(const OutputDeviceList& list, std::uint32_t id)
{
    return id != 0 && std::any_of(list.devices.begin(), list.devices.end(),
                                  [id](const OutputDevice& d) { return d.id == id; });
}
} // namespace

void FakeOutputDevices::read(std::function<void(std::optional<OutputDeviceList>)> done)
{
    m_replies.deliver([this, done = std::move(done)] { done(m_state); });
}

void FakeOutputDevices::setDefault(std::uint32_t id, std::function<void(bool ok)> done)
{
    if (!cachedDevice(id)) {
        m_replies.deliver([done = std::move(done)] { done(false); });
        return;
    }
    m_defaultWrites.push_back(id);
    showDefault(id);
    m_replies.deliver([this, id, done = std::move(done)] {
        const bool ok = m_state && !m_failWrites && has(*m_state, id);
        if (ok)
            m_state->defaultId = id;
        if (isStarted())
            refresh(); // the server's notice, or the real default again after a refusal
        done(ok);
    });
}

void FakeOutputDevices::changeExternally(std::optional<OutputDeviceList> s)
{
    m_state = std::move(s);
    if (isStarted())
        refresh();
}

} // namespace tarvio
