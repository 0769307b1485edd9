#pragma once

#include "platform/filemanager.h"

#include <QDBusConnection>
#include <QObject>
#include <QUrl>
#include <functional>

namespace tarvio {

// org.freedesktop.FileManager1 ShowItems and ShowFolders on the session bus;
// where no file manager answers, the containing folder (or the folder itself)
// is opened in the default application (QDesktopServices, an argument
// vector, never a shell line).
class DBusFileManager final : public QObject, public FileManager {
    Q_OBJECT
public:
    using OpenFolder = std::function<bool(const QUrl&)>;
    // `openFolder` stands in for QDesktopServices in tests, `bus` for the
    // session bus.
    explicit DBusFileManager(OpenFolder openFolder = {}, QDBusConnection bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);
    void reveal(const QStringList& paths) override;
    void showFolders(const QStringList& folders) override;

    // The folders to open when ShowItems fails: each path's parent, once.
    static QList<QUrl> containingFolders(const QStringList& paths);

private:
    // Calls `method` with the paths as file addresses; on failure opens
    // `fallback` one by one.
    void call(const QString& method, const QStringList& paths, QList<QUrl> fallback);
    void openAll(const QList<QUrl>& folders);
    OpenFolder m_openFolder;
    QDBusConnection m_bus;
};

} // namespace tarvio
