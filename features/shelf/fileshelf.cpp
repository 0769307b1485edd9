#include "features/shelf/fileshelf.h"

#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tarvio {

FileShelf::FileShelf(Clock& clock, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_host(std::move(host))
{
}

void FileShelf::setShelf(QList<ShelfItem> shelf)
{
    if (shelf == m_shelf)
        return;
    m_shelf = std::move(shelf);
    Q_EMIT shelfChanged();
}

QString FileShelf::normalizedPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (clean.isEmpty())
        return clean;
    // Resolve the longest part that exists; a missing file keeps its name
    // (canonicalFilePath alone would give an empty string and merge every
    // missing path into one).
    QString head = clean;
    QStringList tail;
    while (!head.isEmpty()) {
        const QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty()) {
            QString result = canonical;
            for (auto it = tail.crbegin(); it != tail.crend(); ++it)
                result = (result.endsWith(QLatin1Char('/')) ? result : result + QLatin1Char('/')) + *it;
            return result;
        }
        const int slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        tail.append(head.mid(slash + 1));
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
        if (head == QLatin1String("/") && QFileInfo(head).canonicalFilePath().isEmpty())
            break;
    }
    return clean;
}

void FileShelf::addFiles(const QList<QUrl>& urls)
{
    QList<ShelfItem> shelf = m_shelf;
    QSet<QString> present;
    for (const ShelfItem& item : shelf)
        present.insert(normalizedPath(item.path));
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = normalizedPath(url.toLocalFile());
        if (path.isEmpty() || present.contains(path))
            continue;
        present.insert(path);
        shelf.prepend(ShelfItem{QUuid::createUuid(), path, m_clock.now()});
    }
    setShelf(std::move(shelf));
    m_island.save();
}

void FileShelf::beginFileDrop()
{
    if (!m_island.isExpanded() || m_host.activeTab() != IslandTab::shelf)
        m_island.toggleExpanded(IslandTab::shelf);
    if (m_fileDropTargeted)
        return;
    setFileDropTargeted(true);
    m_host.setTransientInteraction(true);
}

void FileShelf::setFileDropTargeted(bool on)
{
    if (m_fileDropTargeted == on)
        return;
    m_fileDropTargeted = on;
    Q_EMIT fileDropTargetedChanged();
    if (m_host.changed)
        m_host.changed();
}

void FileShelf::removeFile(const ShelfItem& item)
{
    QList<ShelfItem> shelf = m_shelf;
    shelf.removeIf([&](const ShelfItem& s) { return s.id == item.id; });
    setShelf(std::move(shelf));
    m_island.save();
}

} // namespace tarvio
