#pragma once

#include <QStringList>

namespace tarvio {

// Shows files in the desktop's file manager, selected in their folder, or
// folders opened on their own contents.
class FileManager {
public:
    virtual ~FileManager() = default;
    // Absolute local paths; returns at once, the file manager opens later.
    virtual void reveal(const QStringList& paths) = 0;
    // Absolute paths of folders, each shown with its contents.
    virtual void showFolders(const QStringList& folders) = 0;
    // Opens the folder itself.
    virtual void openFolder(const QString& path) { showFolders({path}); }
};

} // namespace tarvio
