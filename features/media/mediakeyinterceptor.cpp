#include "features/media/mediakeyinterceptor.h"

#include "model/tarviosettings.h"
#include "platform/mediakeys.h"

#include <algorithm>

namespace tarvio {

std::set<int> wantedMediaKeys(const TarvioSettings& settings, bool locked, bool cleaning, bool backlight)
{
    std::set<int> keys;
    if (locked || cleaning)
        return keys;
    if (settings.showVolumeHUD)
        keys.insert({MediaKeys::volumeUp, MediaKeys::volumeDown, MediaKeys::mute});
    if (settings.showBrightnessHUD && backlight)
        keys.insert({MediaKeys::brightnessUp, MediaKeys::brightnessDown});
    return keys;
}

MediaKeyInterceptor::MediaKeyInterceptor(Clock& clock, MediaKeys& keys, Host host)
    : m_clock(clock), m_keys(keys), m_host(std::move(host))
{
}

MediaKeyInterceptor::~MediaKeyInterceptor() { stop(); }

void MediaKeyInterceptor::start()
{
    if (!m_started) {
        m_started = true;
        m_keys.setHandler([this](int code, bool pressed) { key(code, pressed); });
        if (m_host.watch && !m_watched) {
            m_watched = true;
            m_host.watch([alive = std::weak_ptr<bool>(m_alive), this] {
                if (alive.lock())
                    wantedChanged();
            });
        }
    }
    refresh();
}

void MediaKeyInterceptor::wantedChanged()
{
    if (m_started)
        refresh();
}

void MediaKeyInterceptor::stop()
{
    m_started = false;
    m_retry.cancel();
    if (m_state == State::stopped)
        return;
    m_keys.take({});
    m_keys.setHandler({});
    m_held.clear();
    m_intercepted.clear();
    m_state = State::stopped;
}

void MediaKeyInterceptor::refresh()
{
    const std::set<int> wanted = m_host.wantedKeys ? m_host.wantedKeys() : std::set<int>{};
    if (wanted != m_held || m_state == State::stopped || m_state == State::waiting)
        m_held = m_keys.take(wanted);
    // A release whose key is let go never comes: forget it.
    std::erase_if(m_intercepted, [this](int code) { return !m_held.contains(code); });
    m_state = std::includes(m_held.begin(), m_held.end(), wanted.begin(), wanted.end()) ? State::intercepting
                                                                                        : State::waiting;
    // Told of every change, only a key held elsewhere needs asking again.
    if (m_watched && m_state == State::intercepting)
        m_retry.cancel();
    else if (!m_retry.isActive())
        m_retry.repeat(m_clock, retryInterval, [this] { refresh(); });
}

void MediaKeyInterceptor::key(int code, bool pressed)
{
    if (!pressed) {
        m_intercepted.erase(code);
        return;
    }
    // A held key reaches nothing else; a declined press ends here too.
    if (m_host.handle && m_host.handle(code))
        m_intercepted.insert(code);
}

} // namespace tarvio
