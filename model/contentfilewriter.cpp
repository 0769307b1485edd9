#include "model/contentfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <vector>

namespace tarvio {

namespace {

struct LeftToExit {
    std::mutex mutex;
    std::vector<StoredData> data;
    std::vector<QByteArray> buffers;
};

// Deliberately never destroyed.
LeftToExit& leftToExit()
{
    static auto* kept = new LeftToExit;
    return *kept;
}

} // namespace

void keepUntilExit(StoredData data)
{
    LeftToExit& kept = leftToExit();
    std::lock_guard lock(kept.mutex);
    kept.data.push_back(std::move(data));
}

ContentFileWriter::ContentFileWriter(QString path, std::optional<StoredData> onDisk)
    : m_path(std::move(path)), m_written(std::move(onDisk))
{
}

ContentFileWriter::~ContentFileWriter()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ContentFileWriter::save(StoredData snapshot)
{
    if (QThread::currentThread()->loopLevel() > 0) {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(snapshot);
        }
        // Started on the first save handed over: a start and quit without
        // a change never waits for a thread to wake.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
        return;
    }
    // Waited for anyway, so written here, once the thread is idle, in its
    // place: its members are not touched while m_writing is set.
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
        m_writing = true;
    }
    const auto result = write(snapshot);
    {
        std::lock_guard lock(m_mutex);
        m_writing = false;
        if (result) {
            ++m_writes;
            m_result = *result;
        }
    }
    m_idle.notify_all();
    deliver();
}

void ContentFileWriter::flush()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
    }
    deliver();
}

int ContentFileWriter::writeCount() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void ContentFileWriter::keepUntilExit()
{
    flush();
    std::optional<StoredData> written;
    QByteArray buffer;
    {
        // Idle now, so the thread's own members are not in use. Shared
        // copies: the writer goes on working, and its own end frees nothing.
        std::lock_guard lock(m_mutex);
        written = m_written;
        buffer = m_buffer;
    }
    if (written)
        tarvio::keepUntilExit(std::move(*written));
    if (buffer.capacity() > 0) {
        LeftToExit& kept = leftToExit();
        std::lock_guard lock(kept.mutex);
        kept.buffers.push_back(std::move(buffer));
    }
}

void ContentFileWriter::deliver()
{
    std::optional<std::optional<ArchiveError>> result;
    {
        std::lock_guard lock(m_mutex);
        result.swap(m_result);
    }
    if (!result)
        return;
    if (onWritten)
        onWritten(*result);
}

std::optional<std::optional<ArchiveError>> ContentFileWriter::write(const StoredData& data)
{
    // Compared here, not on the GUI thread: an edit in a long list
    // compares every item after it. A file removed from outside is
    // written again even without a change.
    if (m_written && *m_written == data && QFileInfo::exists(m_path))
        return std::nullopt;
    // One buffer for every write: a large file's pages are not faulted in
    // anew each time.
    encodeStoredData(data, m_buffer);
    std::optional<ArchiveError> error = archive::writeFile(m_path, m_buffer);
    // After a failure the same snapshot is written again when asked.
    if (error)
        m_written.reset();
    else
        m_written = data;
    return error;
}

void ContentFileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return;
        const StoredData data = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        lock.unlock();
        const auto result = write(data);
        lock.lock();
        m_writing = false;
        if (!m_pending)
            m_idle.notify_all();
        if (!result)
            continue;
        ++m_writes;
        m_result = *result;
        QMetaObject::invokeMethod(&m_context, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

std::optional<QString> setDamagedContentFileAside(const QString& path, const std::optional<ArchiveError>& readError,
                                                  const QDateTime& now)
{
    // Only a file that was read and not understood; one that could not be
    // read at all stays where it is, blocking writes.
    if (!readError || readError->kind != ArchiveError::Kind::Undecodable)
        return std::nullopt;
    const QString stem = path + QStringLiteral(".damaged-") + QString::number(now.toSecsSinceEpoch());
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    // A rename keeps the bytes exactly and cannot fail half-way.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return std::nullopt;
    QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return aside;
}

IslandBanner damagedContentBanner(const QString& aside)
{
    IslandBanner banner;
    banner.title = QStringLiteral("Clips and notes could not be read");
    banner.detail = aside;
    banner.symbol = QStringLiteral("exclamationmark.triangle.fill");
    banner.isWarning = true;
    // Waits behind the greeting instead of being replaced by it.
    banner.persistent = true;
    return banner;
}

} // namespace tarvio
