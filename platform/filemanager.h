#pragma once

#include <QStringList>

namespace tarvio {

// Shows files in the desktop's file manager, selected in their folder.
class FileManager {
public:
    virtual ~FileManager() = default;
    // Absolute local paths; returns at once, the file manager opens later.
    virtual void reveal(const QStringList& paths) = 0;
    // Opens the folder itself; by default shows it in its parent.
    virtual void openFolder(const QString& path) { reveal({path}); }
};

} // namespace tarvio
