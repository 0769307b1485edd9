#include "platform/linux/x11permissions.h"

#include "platform/inputaudio.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstdlib>

namespace tarvio {

namespace {
// A call on a bus that is not there never answers; nothing there is
// granted either.
bool connected(const QDBusConnection& bus, const std::function<void(bool)>& done)
{
    if (!bus.isConnected())
        done(false);
    return bus.isConnected();
}
} // namespace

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
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!connected(bus, done))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<QString> address = *w;
                         done(!address.isError() && !address.value().isEmpty());
                         w->deleteLater();
                     });
}

} // namespace tarvio

namespace tarvio {

bool X11Permissions::anyVideoNodeOpens(const QString& folder)
{
    const QStringList nodes = QDir(folder).entryList({QStringLiteral("video*")}, QDir::System | QDir::Files);
    for (const QString& node : nodes) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + node);
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

void X11Permissions::readDeviceAuthorized(Device device, std::function<void(bool)> done)
{
    switch (device) {
    case Device::camera:
        done(anyVideoNodeOpens(QStringLiteral("/dev")));
        return;
    case Device::microphone:
        if (!m_inputs) {
            done(false);
            return;
        }
        m_inputs->devices([done = std::move(done)](std::optional<std::vector<InputDevice>> list) {
            done(list && !list->empty());
        });
        return;
    case Device::bluetooth: {
        const QDBusConnection bus = QDBusConnection::systemBus();
        if (!connected(bus, done))
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                           QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                           QStringLiteral("GetManagedObjects"));
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [done = std::move(done)](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             const QDBusMessage reply = w->reply();
                             // a{oa{sa{sv}}}: look for an object with the adapter interface.
                             bool adapter = false;
                             if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                                 const QDBusArgument objects = reply.arguments().first().value<QDBusArgument>();
                                 objects.beginMap();
                                 while (!objects.atEnd() && !adapter) {
                                     objects.beginMapEntry();
                                     QDBusObjectPath path;
                                     objects >> path;
                                     objects.beginMap();
                                     while (!objects.atEnd()) {
                                         objects.beginMapEntry();
                                         QString name;
                                         QVariantMap properties;
                                         objects >> name >> properties;
                                         objects.endMapEntry();
                                         if (name == QLatin1String("org.bluez.Adapter1"))
                                             adapter = true;
                                     }
                                     objects.endMap();
                                     objects.endMapEntry();
                                 }
                                 objects.endMap();
                             }
                             done(adapter);
                         });
        return;
    }
    }
    done(false);
}

} // namespace tarvio
