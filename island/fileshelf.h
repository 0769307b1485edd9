#pragma once

#include "model/islandcontext.h"
#include "model/contentrecords.h"
#include "model/islandtab.h"

#include <QUrl>
#include <functional>
#include <optional>

namespace tarvio {

class Clock;

// The shelf's rules: files are recorded by path (never copied, opened or
// checked), newest first, without duplicates. Main thread only.
class FileShelf {
public:
    struct Host {
        std::function<QList<ShelfItem>()> shelf;
        std::function<void(QList<ShelfItem>)> setShelf;
        std::function<IslandTab()> activeTab;
        std::function<void(bool)> setTransientInteraction;
        std::function<void()> changed; // fileDropTargeted changed
    };

    FileShelf(Clock& clock, IslandContext& island, Host host);

    void addFiles(const QList<QUrl>& urls);
    void beginFileDrop();
    void removeFile(const ShelfItem& item);

    bool fileDropTargeted() const { return m_fileDropTargeted; }
    // The island window clears it when the drag leaves or ends.
    void setFileDropTargeted(bool on);

    // Dots removed and links resolved. A path that no longer exists keeps
    // its missing tail behind the resolved part that still exists.
    static QString normalizedPath(const QString& path);

private:
    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    bool m_fileDropTargeted = false;
};

} // namespace tarvio
