#pragma once

#include "platform/filemanager.h"

#include <QObject>
#include <QUrl>
#include <functional>

namespace tarvio {

// org.freedesktop.FileManager1 ShowItems on the session bus; where no file
// manager answers, the containing folder is opened in the default
// application (QDesktopServices, an argument vector, never a shell line).
class DBusFileManager final : public QObject, public FileManager {
    Q_OBJECT
public:
    using OpenFolder = std::function<bool(const QUrl&)>;
    // `openFolder` stands in for QDesktopServices in tests.
    explicit DBusFileManager(OpenFolder openFolder = {}, QObject* parent = nullptr);
    void reveal(const QStringList& paths) override;
    // In the default application for folders.
    void openFolder(const QString& path) override;

    // The folders to open when ShowItems fails: each path's parent, once.
    static QList<QUrl> containingFolders(const QStringList& paths);

private:
    void openFolders(const QStringList& paths);
    OpenFolder m_openFolder;
};

} // namespace tarvio
