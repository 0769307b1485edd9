#include "features/timer/knockservice.h"

#include <algorithm>

namespace tarvio {

std::uint32_t KnockService::maskFor(const QString& key)
{
    if (key == QLatin1String("Option"))
        return optionMask;
    if (key == QLatin1String("Shift"))
        return shiftMask;
    if (key == QLatin1String("Command"))
        return commandMask;
    return controlMask;
}

KnockService::KnockService(Clock& clock, Host host) : m_clock(clock), m_host(std::move(host)) {}

KnockService::~KnockService() { stop(); }

void KnockService::sync()
{
    if (!m_host.extra().knockEnabled) {
        stop();
        return;
    }
    if (m_listening)
        return;
    m_listening = true;
    if (m_host.listen)
        m_host.listen([this](Event e) { handle(e); });
}

void KnockService::stop()
{
    if (m_listening && m_host.listen)
        m_host.listen({});
    m_listening = false;
    m_pending.cancel();
    m_presses = 0;
    m_downAt.reset();
}

void KnockService::handle(Event e)
{
    const auto interrupt = [this] {
        m_pending.cancel();
        m_presses = 0;
        m_downAt.reset();
    };
    if (m_host.screenLocked() || (m_host.secureInput && m_host.secureInput()) || e.type == Event::Type::keyDown) {
        interrupt();
        return;
    }
    const ExtraPreferences extra = m_host.extra();
    const std::uint32_t key = maskFor(extra.knockKey);
    const std::uint32_t flags = e.flags & comparedMask;
    const double now = m_clock.monotonicSeconds();
    if (flags == key) {
        m_downAt = now;
        return;
    }
    if (flags == 0 && m_downAt && now - *m_downAt < 0.3) {
        m_downAt.reset();
        m_presses = std::min(m_presses + 1, 3);
        m_pending.start(m_clock, 0.32, [this] {
            const int count = m_presses;
            m_presses = 0;
            const ExtraPreferences x = m_host.extra();
            perform(count == 3 ? x.knockTriple : count == 2 ? x.knockDouble : x.knockSingle);
        });
        return;
    }
    interrupt();
}

void KnockService::perform(const QString& action)
{
    if (!m_host.extra().knockEnabled || m_host.screenLocked())
        return;
    if (action == QLatin1String("Toggle island"))
        m_host.toggleExpanded(std::nullopt);
    else if (action == QLatin1String("Play / pause"))
        m_host.musicCommand(QStringLiteral("playpause"));
    else if (action == QLatin1String("Next track"))
        m_host.musicCommand(QStringLiteral("next track"));
    else if (action == QLatin1String("Previous track"))
        m_host.musicCommand(QStringLiteral("previous track"));
    else if (action == QLatin1String("Mute microphone"))
        m_host.toggleMicrophone();
    else if (action == QLatin1String("Timer"))
        m_host.toggleExpanded(IslandTab::focus);
}

} // namespace tarvio
