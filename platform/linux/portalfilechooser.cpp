#include "platform/linux/portalfilechooser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QUrl>
#include <QUuid>

#include <memory>

Q_LOGGING_CATEGORY(lcFileChooser, "FileChooser")

namespace tarvio {

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto chooserInterface = "org.freedesktop.portal.FileChooser";
constexpr auto requestInterface = "org.freedesktop.portal.Request";

// Receives the portal's one Response signal and answers once.
class PortalRequest final : public QObject {
    Q_OBJECT
public:
    explicit PortalRequest(std::function<void(QStringList)> done) : m_done(std::move(done)) {}

    bool listen(const QString& path)
    {
        if (m_paths.contains(path))
            return true;
        m_paths << path;
        return QDBusConnection::sessionBus().connect(QString::fromLatin1(portalService), path,
                                                     QString::fromLatin1(requestInterface), QStringLiteral("Response"),
                                                     this, SLOT(response(uint, QVariantMap)));
    }
    void finish(QStringList paths)
    {
        if (!m_done)
            return;
        auto done = std::move(m_done);
        m_done = nullptr;
        for (const QString& p : m_paths)
            QDBusConnection::sessionBus().disconnect(QString::fromLatin1(portalService), p,
                                                     QString::fromLatin1(requestInterface), QStringLiteral("Response"),
                                                     this, SLOT(response(uint, QVariantMap)));
        deleteLater();
        done(std::move(paths));
    }

public Q_SLOTS:
    void response(uint code, const QVariantMap& results) { finish(PortalFileChooser::pathsFromResponse(code, results)); }

private:
    std::function<void(QStringList)> m_done;
    QStringList m_paths;
};

} // namespace

QStringList PortalFileChooser::pathsFromResponse(uint response, const QVariantMap& results)
{
    QStringList paths;
    if (response != 0)
        return paths;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri);
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

std::optional<QString> PortalFileChooser::pathFromResponse(uint response, const QVariantMap& results)
{
    const QStringList paths = pathsFromResponse(response, results);
    return paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first());
}

void PortalFileChooser::chooseFile(const Request& request, std::function<void(std::optional<QString>)> done)
{
    ask(request, false, [done = std::move(done)](const QStringList& paths) {
        done(paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first()));
    });
}

void PortalFileChooser::chooseFiles(const Request& request, std::function<void(QStringList)> done)
{
    ask(request, true, std::move(done));
}

void PortalFileChooser::ask(const Request& request, bool multiple, std::function<void(QStringList)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        chooseWithDialog(request, multiple, std::move(done));
        return;
    }
    // The request's object path is known before the call, so the answer
    // cannot come before we listen.
    const QString token = QStringLiteral("tarvio") + QUuid::createUuid().toString(QUuid::Id128);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);

    auto* pending = new PortalRequest(std::move(done));
    pending->listen(expected);

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("multiple"), multiple);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                                       QString::fromLatin1(chooserInterface), QStringLiteral("OpenFile"));
    call << QString() << request.title << options;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, pending, request, multiple](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    qCInfo(lcFileChooser) << "no file chooser portal:" << reply.error().name();
                    // Hand the answer to the dialog instead.
                    chooseWithDialog(request, multiple, [pending](QStringList paths) { pending->finish(std::move(paths)); });
                    return;
                }
                pending->listen(reply.value().path());
            });
}

void PortalFileChooser::chooseWithDialog(const Request& request, bool multiple, std::function<void(QStringList)> done)
{
    auto* dialog = new QFileDialog(nullptr, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters = request.mimeTypes;
    if (!filters.isEmpty()) {
        filters << QStringLiteral("application/octet-stream");
        dialog->setMimeTypeFilters(filters);
    }
    auto answer = std::make_shared<std::function<void(QStringList)>>(std::move(done));
    connect(dialog, &QFileDialog::filesSelected, dialog, [answer](const QStringList& paths) {
        if (*answer)
            std::exchange(*answer, nullptr)(paths);
    });
    connect(dialog, &QDialog::finished, dialog, [answer](int) {
        if (*answer)
            std::exchange(*answer, nullptr)(QStringList());
    });
    dialog->open();
}

} // namespace tarvio

#include "portalfilechooser.moc"
