#include "platform/linux/x11idletime.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/xcbclient.h"

#include <xcb/screensaver.h>

namespace tarvio {

X11IdleTime::X11IdleTime(Clock& clock, QDBusConnection sessionBus)
    : m_clock(clock), m_bus(std::move(sessionBus)), m_x(XcbClient::connectIfX11())
{
    if (m_x) {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_x->connection(), &xcb_screensaver_id);
        m_extension = ext && ext->present;
    }
}

X11IdleTime::~X11IdleTime() = default;

void X11IdleTime::read(std::function<void(std::optional<double>)> done)
{
    if (!m_extension)
        return readFromService(std::move(done));
    auto reply = OnceReply<double>::start(&m_owner, m_clock, kBackendDeadline, std::move(done));
    auto cookie = xcb_screensaver_query_info(m_x->connection(), m_x->root());
    m_x->onReply(cookie.sequence, [reply](xcb_generic_reply_t* r) {
        if (!r)
            return reply->finish(std::nullopt);
        reply->finish(reinterpret_cast<xcb_screensaver_query_info_reply_t*>(r)->ms_since_user_input / 1000.0);
    });
    m_x->flush();
}

void X11IdleTime::readFromService(std::function<void(std::optional<double>)> done)
{
    auto msg = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                              "org.freedesktop.ScreenSaver", "GetSessionIdleTime");
    dbusCall(&m_owner, m_clock, m_bus, msg, [done = std::move(done)](std::optional<QDBusMessage> m) {
        if (!m || m->arguments().isEmpty())
            return done(std::nullopt);
        bool ok = false;
        const double seconds = m->arguments().first().toDouble(&ok);
        done(ok && seconds >= 0 ? std::optional<double>(seconds) : std::nullopt);
    });
}

} // namespace tarvio
