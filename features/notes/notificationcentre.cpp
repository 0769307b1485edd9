#include "features/notes/notificationcentre.h"

#include <algorithm>

namespace tarvio {

NotificationCentre::NotificationCentre(Clock& clock, Notifications& desktop, Host host)
    : m_clock(clock), m_desktop(desktop), m_host(std::move(host))
{
    std::weak_ptr<int> alive = m_life;
    m_desktop.actionInvoked = [this, alive](quint32 id, const QString& action) {
        if (!alive.expired())
            onAction(id, action);
    };
}

NotificationCentre::~NotificationCentre()
{
    m_desktop.actionInvoked = nullptr;
}

void NotificationCentre::add(const NotificationRequest& request)
{
    removePending({request.identifier});
    Pending& p = m_pending[request.identifier];
    p.request = request;
    p.timer = std::make_unique<ClockTask>();
    const QString identifier = request.identifier;
    p.timer->start(m_clock, request.delay, [this, identifier] { fire(identifier); });
    m_order.push_back(identifier);
}

QList<NotificationRequest> NotificationCentre::pending() const
{
    QList<NotificationRequest> out;
    for (const QString& id : m_order)
        if (const auto it = m_pending.find(id); it != m_pending.end())
            out.append(it->second.request);
    return out;
}

void NotificationCentre::removePending(const QStringList& identifiers)
{
    for (const QString& id : identifiers) {
        m_pending.erase(id);
        m_order.erase(std::remove(m_order.begin(), m_order.end(), id), m_order.end());
    }
}

void NotificationCentre::fire(const QString& identifier)
{
    const auto it = m_pending.find(identifier);
    if (it == m_pending.end())
        return;
    const NotificationRequest request = it->second.request;
    m_pending.erase(it); // the timer that called us goes with it, after this call
    m_order.erase(std::remove(m_order.begin(), m_order.end(), identifier), m_order.end());

    if (m_host.programActive && m_host.programActive() && m_delegate && !m_delegate->willPresent(request))
        return;
    // On a locked screen a note's text stays off the desktop's notification.
    const bool locked = m_host.screenLocked && m_host.screenLocked();
    const QString body = locked && !request.noteID.isEmpty() ? QString() : request.body;
    std::weak_ptr<int> alive = m_life;
    m_desktop.notify(request.title, body, true, [this, alive, request](std::optional<quint32> id, const QString&) {
        if (!alive.expired() && id)
            m_sent.insert(*id, request);
    });
}

void NotificationCentre::onAction(quint32 id, const QString& action)
{
    // Answered once: the entry goes, so the table does not grow with every reminder.
    if (action != QLatin1String("default") || !m_sent.contains(id))
        return;
    const NotificationRequest request = m_sent.take(id);
    if (m_delegate)
        m_delegate->didReceive(request);
}

} // namespace tarvio
