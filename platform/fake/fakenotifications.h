#pragma once

#include "platform/notifications.h"

#include <QList>

namespace tarvio {

class FakeNotifications final : public Notifications {
public:
    struct Shown {
        QString title, body;
        bool defaultAction = false;
        quint32 id = 0;
    };
    void notify(const QString& title, const QString& body, bool defaultAction, Sent done) override
    {
        if (failWith) {
            done(std::nullopt, *failWith);
            return;
        }
        shown.append({title, body, defaultAction, ++lastId});
        done(lastId, {});
    }
    void click(quint32 id, const QString& action = QStringLiteral("default"))
    {
        if (actionInvoked)
            actionInvoked(id, action);
    }
    QList<Shown> shown;
    quint32 lastId = 100;
    std::optional<QString> failWith;
};

} // namespace tarvio
