#include "platform/linux/x11permissions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstdlib>

namespace tarvio {

void X11Permissions::readAccessibilityTrusted(std::function<void(bool)> done)
{
    static const char name[] = "XTEST";
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(m_c, xcb_query_extension(m_c, sizeof name - 1, name), nullptr);
    const bool xtest = reply && reply->present;
    std::free(reply);
    if (!xtest) {
        done(false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<QString> address = *w;
                         done(!address.isError() && !address.value().isEmpty());
                         w->deleteLater();
                     });
}

} // namespace tarvio
