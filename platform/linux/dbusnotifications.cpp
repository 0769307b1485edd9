#include "platform/linux/dbusnotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tarvio {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DBusNotifications::DBusNotifications(QString appName, QObject* parent) : QObject(parent), m_appName(std::move(appName))
{
    QDBusConnection::sessionBus().connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                                          SLOT(onActionInvoked(quint32, QString)));
}

void DBusNotifications::notify(const QString& title, const QString& body, bool defaultAction, Sent done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    QStringList actions;
    if (defaultAction)
        actions << QStringLiteral("default") << QStringLiteral("Open");
    call << m_appName << quint32(0) << QString() << title << body << actions << QVariantMap() << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [done = std::move(done)](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<quint32> reply = *w;
        w->deleteLater();
        if (reply.isError())
            done(std::nullopt, reply.error().message());
        else
            done(reply.value(), {});
    });
}

void DBusNotifications::onActionInvoked(quint32 id, const QString& action)
{
    if (actionInvoked)
        actionInvoked(id, action);
}

} // namespace tarvio
