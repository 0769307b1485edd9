#pragma once

#include "platform/clock.h"
#include "platform/notifications.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace tarvio {

// One scheduled notification.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QString noteID; // the "tarvioNoteID" entry; empty for none
    double delay = 1; // seconds from the moment it is added
    bool operator==(const NotificationRequest&) const = default;
};

// Answers for the centre: what to do with an arriving request.
class NotificationDelegate {
public:
    virtual ~NotificationDelegate() = default;
    // A request fires while the program is in front; true lets the desktop
    // show it as well.
    virtual bool willPresent(const NotificationRequest& request) = 0;
    // The user clicked a notification this process sent.
    virtual void didReceive(const NotificationRequest& request) = 0;
};

// Our own notification centre: it holds the pending requests and their
// timers, and hands a due one to the delegate (program in front) or to the
// desktop's notification server. Nothing is delivered while the program is
// not running, as nothing outlives it.
class NotificationCentre {
public:
    struct Host {
        std::function<bool()> programActive;
        std::function<bool()> screenLocked;
    };
    NotificationCentre(Clock& clock, Notifications& desktop, Host host);
    ~NotificationCentre();

    void setDelegate(NotificationDelegate* delegate) { m_delegate = delegate; }
    NotificationDelegate* delegate() const { return m_delegate; }
    // Adds (or replaces by identifier) a request.
    void add(const NotificationRequest& request);
    QList<NotificationRequest> pending() const;
    void removePending(const QStringList& identifiers);

private:
    void fire(const QString& identifier);
    void onAction(quint32 id, const QString& action);

    struct Pending {
        NotificationRequest request;
        std::unique_ptr<ClockTask> timer;
    };
    Clock& m_clock;
    Notifications& m_desktop;
    Host m_host;
    NotificationDelegate* m_delegate = nullptr;
    std::map<QString, Pending> m_pending;
    std::vector<QString> m_order;
    // The notifications this process sent, by the server's id.
    QHash<quint32, NotificationRequest> m_sent;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
