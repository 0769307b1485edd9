#include "model/contentfileloader.h"

#include "model/contentfilewriter.h"
#include "model/localjsonarchive.h"

#include <QSet>

namespace tarvio {

ContentFileRead readContentFile(const QString& path, const QDateTime& now)
{
    ContentFileRead read;
    read.archive = std::make_unique<LocalJSONArchive<StoredData>>(path);
    read.aside = setDamagedContentFileAside(path, read.archive->readError(), now);
    if (read.aside)
        read.archive = std::make_unique<LocalJSONArchive<StoredData>>(path);
    return read;
}

ContentFileLoader::ContentFileLoader(QString path, QDateTime now, std::function<void(ContentFileRead)> onRead)
    : m_onRead(std::move(onRead))
{
    m_thread = std::thread([this, path = std::move(path), now = std::move(now)] {
        ContentFileRead read = readContentFile(path, now);
        {
            std::lock_guard lock(m_mutex);
            m_read = std::move(read);
        }
        QMetaObject::invokeMethod(&m_context, [this] { deliver(); }, Qt::QueuedConnection);
    });
}

ContentFileLoader::~ContentFileLoader()
{
    // The posted delivery goes with m_context.
    if (m_thread.joinable())
        m_thread.join();
}

void ContentFileLoader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    deliver();
}

void ContentFileLoader::deliver()
{
    if (m_delivered)
        return;
    std::optional<ContentFileRead> read;
    {
        std::lock_guard lock(m_mutex);
        read.swap(m_read);
    }
    if (!read)
        return;
    m_delivered = true;
    m_onRead(std::move(*read));
}

namespace {

// Added items first, then the read ones `keep` lets through. With nothing
// added (most starts) the read list stays shared with the archive, which
// makes the unchanged save at quit a cheap comparison.
template <typename T, typename Keep>
QList<T> joined(const QList<T>& added, const QList<T>& read, Keep keep)
{
    if (added.isEmpty())
        return read;
    QList<T> out = added;
    out.reserve(added.size() + read.size());
    for (const T& item : read)
        if (keep(item))
            out.append(item);
    return out;
}

} // namespace

StoredData mergeAddedWhileReading(const StoredData& read, const StoredData& added)
{
    QSet<QUuid> clipIds, shelfIds, noteIds;
    QSet<QString> copiedTexts, copiedImages, droppedPaths;
    for (const Clip& c : added.clips) {
        clipIds.insert(c.id);
        if (c.image)
            copiedImages.insert(c.image->key);
        else
            copiedTexts.insert(c.text);
    }
    for (const ShelfItem& s : added.shelf) {
        shelfIds.insert(s.id);
        droppedPaths.insert(s.path);
    }
    for (const QuickNote& n : added.notes)
        noteIds.insert(n.id);
    StoredData out;
    out.clips = joined(added.clips, read.clips, [&](const Clip& c) {
        if (clipIds.contains(c.id))
            return false;
        if (c.pinned)
            return true;
        return c.image ? !copiedImages.contains(c.image->key) : !copiedTexts.contains(c.text);
    });
    out.shelf = joined(added.shelf, read.shelf,
                       [&](const ShelfItem& s) { return !shelfIds.contains(s.id) && !droppedPaths.contains(s.path); });
    out.notes = joined(added.notes, read.notes, [&](const QuickNote& n) { return !noteIds.contains(n.id); });
    return out;
}

} // namespace tarvio
