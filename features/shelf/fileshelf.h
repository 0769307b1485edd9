#pragma once

#include "model/islandcontext.h"
#include "model/contentrecords.h"
#include "model/contentsection.h"
#include "model/islandtab.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

namespace tarvio {

class Clock;

// The shelf's rules: files are recorded by path (never copied, opened or
// checked), newest first, without duplicates. Owns the shelf's items.
// Main thread only.
class FileShelf : public QObject, public ContentSection {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY shelfChanged)
    Q_PROPERTY(bool fileDropTargeted READ fileDropTargeted NOTIFY fileDropTargetedChanged)

public:
    struct Host {
        std::function<IslandTab()> activeTab;
        std::function<void(bool)> setTransientInteraction;
        std::function<void()> changed; // fileDropTargeted changed
    };

    FileShelf(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);

    const QList<ShelfItem>& shelf() const { return m_shelf; }
    int count() const { return int(m_shelf.size()); }
    void setShelf(QList<ShelfItem> shelf);
    // The shelf's items in the content file.
    void putRecords(StoredData& data) const override { data.shelf = m_shelf; }
    void takeRecords(const StoredData& data) override { setShelf(data.shelf); }

    void addFiles(const QList<QUrl>& urls);
    void beginFileDrop();
    void removeFile(const ShelfItem& item);

    bool fileDropTargeted() const { return m_fileDropTargeted; }
    // The island window clears it when the drag leaves or ends.
    void setFileDropTargeted(bool on);

    // Dots removed and links resolved. A path that no longer exists keeps
    // its missing tail behind the resolved part that still exists.
    static QString normalizedPath(const QString& path);

Q_SIGNALS:
    void shelfChanged();
    void fileDropTargetedChanged();

private:
    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    bool m_fileDropTargeted = false;
    QList<ShelfItem> m_shelf;
};

} // namespace tarvio
