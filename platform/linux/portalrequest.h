#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace tarvio {

// One call to the desktop portal that answers through a Request object's
// Response signal. The request's path is known before the call, so it is
// listened to first and an answer cannot slip past; the path the call
// returns is listened to as well. Exactly one of the two callbacks runs,
// once, unless the request is cancelled first; the object then deletes
// itself.
class PortalRequest final : public QObject {
    Q_OBJECT
public:
    using Answered = std::function<void(uint code, const QVariantMap& results)>;
    using Failed = std::function<void(const QString& error)>;

    // Calls `method` of `interface` with `arguments` followed by `options`
    // (its "handle_token" added). Needs a connected session bus.
    static PortalRequest* send(const QString& interface, const QString& method, const QVariantList& arguments,
                               QVariantMap options, int timeoutMs, Answered answered, Failed failed,
                               QObject* parent);
    // No callback runs after this.
    void cancel();
    ~PortalRequest() override;

private Q_SLOTS:
    void response(uint code, const QVariantMap& results);

private:
    PortalRequest(Answered answered, Failed failed, QObject* parent);
    void listen(const QString& path);
    void stopListening();

    Answered m_answered;
    Failed m_failed;
    QStringList m_paths;
};

} // namespace tarvio
