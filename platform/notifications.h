#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Desktop notifications (org.freedesktop.Notifications on Linux).
class Notifications {
public:
    virtual ~Notifications() = default;

    // The server's id, or the failure's text.
    using Sent = std::function<void(std::optional<quint32> id, QString error)>;
    // Shows one notification; with `defaultAction` a click reports "default".
    virtual void notify(const QString& title, const QString& body, bool defaultAction, Sent done) = 0;
    // A notification was clicked or one of its actions chosen; any sender's.
    std::function<void(quint32 id, const QString& action)> actionInvoked;
};

} // namespace tarvio
