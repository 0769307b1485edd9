#include "platform/linux/portalrequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>

#include <utility>

namespace tarvio {

namespace {
constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto requestInterface = "org.freedesktop.portal.Request";
} // namespace

PortalRequest::PortalRequest(Answered answered, Failed failed, QObject* parent)
    : QObject(parent)
    , m_answered(std::move(answered))
    , m_failed(std::move(failed))
{
}

PortalRequest::~PortalRequest() { stopListening(); }

PortalRequest* PortalRequest::send(const QString& interface, const QString& method, const QVariantList& arguments,
                                   QVariantMap options, int timeoutMs, Answered answered, Failed failed,
                                   QObject* parent)
{
    auto* request = new PortalRequest(std::move(answered), std::move(failed), parent);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("tarvio") + QUuid::createUuid().toString(QUuid::Id128);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    request->listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                                       interface, method);
    for (const QVariant& argument : arguments)
        call << argument;
    call << options;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (!reply.isError()) {
            request->listen(reply.value().path());
            return;
        }
        Failed failed = std::exchange(request->m_failed, nullptr);
        const bool live = bool(request->m_answered);
        request->cancel();
        if (live && failed)
            failed(reply.error().name());
    });
    return request;
}

void PortalRequest::listen(const QString& path)
{
    if (m_paths.contains(path) || !m_answered)
        return;
    m_paths << path;
    QDBusConnection::sessionBus().connect(QString::fromLatin1(portalService), path, QString::fromLatin1(requestInterface),
                                          QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    for (const QString& p : std::exchange(m_paths, {}))
        QDBusConnection::sessionBus().disconnect(QString::fromLatin1(portalService), p,
                                                 QString::fromLatin1(requestInterface), QStringLiteral("Response"), this,
                                                 SLOT(response(uint, QVariantMap)));
}

void PortalRequest::cancel()
{
    m_answered = nullptr;
    m_failed = nullptr;
    stopListening();
    deleteLater();
}

void PortalRequest::response(uint code, const QVariantMap& results)
{
    Answered answered = std::exchange(m_answered, nullptr);
    cancel();
    if (answered)
        answered(code, results);
}

} // namespace tarvio
