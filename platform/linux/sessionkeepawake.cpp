#include "platform/linux/sessionkeepawake.h"

#include "platform/linux/asyncreply.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tarvio {

namespace {
constexpr quint32 kInhibitIdle = 8;
QDBusMessage inhibitCall(bool gnome, const QString& reason)
{
    if (gnome) {
        auto m = QDBusMessage::createMethodCall("org.gnome.SessionManager", "/org/gnome/SessionManager",
                                                "org.gnome.SessionManager", "Inhibit");
        m << QStringLiteral("Tarvio") << quint32(0) << reason << kInhibitIdle;
        return m;
    }
    auto m = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                            "org.freedesktop.ScreenSaver", "Inhibit");
    m << QStringLiteral("Tarvio") << reason;
    return m;
}
} // namespace

SessionKeepAwake::SessionKeepAwake(Clock& clock, QDBusConnection sessionBus) : m_clock(clock), m_bus(std::move(sessionBus))
{
}

SessionKeepAwake::~SessionKeepAwake()
{
    release();
}

void SessionKeepAwake::inhibit(const QString& reason, std::function<void(bool ok)> done)
{
    if (m_cookie)
        return done(true);
    m_waiting.push_back(std::move(done));
    if (m_waiting.size() > 1)
        return; // one request in flight serves every caller
    const std::uint64_t attempt = ++m_attempt;
    m_deadline = m_clock.after(kBackendDeadline, [this, attempt] {
        m_deadline = 0;
        if (attempt != m_attempt)
            return;
        ++m_attempt; // a cookie that still comes is handed back
        answer(false);
    });
    ask(Route::ScreenSaver, reason, attempt);
}

void SessionKeepAwake::ask(Route route, const QString& reason, std::uint64_t attempt)
{
    if (!m_bus.isConnected())
        return answer(false);
    auto* w = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibitCall(route == Route::Gnome, reason),
                                                          int(kBackendDeadline * 1000)),
                                          &m_owner);
    QObject::connect(w, &QDBusPendingCallWatcher::finished, &m_owner, [this, w, route, reason, attempt] {
        w->deleteLater();
        QDBusPendingReply<quint32> r = *w;
        const bool got = r.isValid() && !r.isError();
        if (attempt != m_attempt) {
            // Released or timed out meanwhile: give the hold straight back.
            if (got)
                drop(route, r.value());
            return;
        }
        if (got) {
            m_cookie = r.value();
            m_route = route;
            return answer(true);
        }
        if (route == Route::ScreenSaver)
            return ask(Route::Gnome, reason, attempt);
        answer(false);
    });
}

void SessionKeepAwake::answer(bool ok)
{
    if (m_deadline)
        m_clock.cancel(m_deadline);
    m_deadline = 0;
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& fn : waiting)
        fn(ok);
}

void SessionKeepAwake::drop(Route route, quint32 cookie)
{
    QDBusMessage m = route == Route::Gnome
                         ? QDBusMessage::createMethodCall("org.gnome.SessionManager", "/org/gnome/SessionManager",
                                                          "org.gnome.SessionManager", "Uninhibit")
                         : QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "UnInhibit");
    m << cookie;
    m_bus.asyncCall(m, int(kBackendDeadline * 1000));
}

void SessionKeepAwake::release()
{
    if (!m_waiting.empty()) {
        ++m_attempt;
        answer(false);
    }
    if (m_cookie)
        drop(m_route, *m_cookie);
    m_cookie.reset();
}

} // namespace tarvio
