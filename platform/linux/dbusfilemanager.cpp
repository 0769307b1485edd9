#include "platform/linux/dbusfilemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFileManager, "FileManager")

namespace tarvio {

DBusFileManager::DBusFileManager(OpenFolder openFolder, QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_openFolder(openFolder ? std::move(openFolder) : OpenFolder([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
    , m_bus(std::move(bus))
{
}

QList<QUrl> DBusFileManager::containingFolders(const QStringList& paths)
{
    QList<QUrl> folders;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void DBusFileManager::reveal(const QStringList& paths)
{
    call(QStringLiteral("ShowItems"), paths, containingFolders(paths));
}

void DBusFileManager::showFolders(const QStringList& folders)
{
    QList<QUrl> own;
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            own << QUrl::fromLocalFile(folder);
    call(QStringLiteral("ShowFolders"), folders, own);
}

void DBusFileManager::call(const QString& method, const QStringList& paths, QList<QUrl> fallback)
{
    if (paths.isEmpty())
        return;
    if (!m_bus.isConnected()) {
        openAll(fallback);
        return;
    }
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                          QStringLiteral("/org/freedesktop/FileManager1"),
                                                          QStringLiteral("org.freedesktop.FileManager1"), method);
    message << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, fallback = std::move(fallback)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<> reply = *w;
                if (!reply.isError())
                    return;
                qCInfo(lcFileManager) << "no file manager on the bus:" << reply.error().name();
                openAll(fallback);
            });
}

void DBusFileManager::openAll(const QList<QUrl>& folders)
{
    for (const QUrl& folder : folders) {
        if (!m_openFolder(folder))
            qCInfo(lcFileManager) << "could not open a folder";
    }
}

} // namespace tarvio
