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

DBusFileManager::DBusFileManager(OpenFolder openFolder, QObject* parent)
    : QObject(parent)
    , m_openFolder(openFolder ? std::move(openFolder) : OpenFolder([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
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
    if (paths.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolders(paths);
        return;
    }
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, paths](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        if (!reply.isError())
            return;
        qCInfo(lcFileManager) << "no file manager on the bus:" << reply.error().name();
        openFolders(paths);
    });
}

void DBusFileManager::openFolder(const QString& path)
{
    if (!m_openFolder(QUrl::fromLocalFile(path)))
        qCInfo(lcFileManager) << "could not open a folder";
}

void DBusFileManager::openFolders(const QStringList& paths)
{
    for (const QUrl& folder : containingFolders(paths)) {
        if (!m_openFolder(folder))
            qCInfo(lcFileManager) << "could not open a folder";
    }
}

} // namespace tarvio
