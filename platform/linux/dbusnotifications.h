#pragma once

#include "platform/notifications.h"

#include <QObject>

namespace tarvio {

// org.freedesktop.Notifications on the session bus.
class DBusNotifications final : public QObject, public Notifications {
    Q_OBJECT
public:
    explicit DBusNotifications(QString appName = QStringLiteral("Tarvio"), QObject* parent = nullptr);
    void notify(const QString& title, const QString& body, bool defaultAction, Sent done) override;

private Q_SLOTS:
    void onActionInvoked(quint32 id, const QString& action);

private:
    QString m_appName;
};

} // namespace tarvio
