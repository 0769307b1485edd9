#include "model/contentfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace tarvio {

ContentFileWriter::ContentFileWriter(QString path, std::optional<StoredData> onDisk)
    : m_path(std::move(path)), m_written(std::move(onDisk)), m_thread([this] { run(); })
{
}

ContentFileWriter::~ContentFileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ContentFileWriter::save(StoredData snapshot)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(snapshot);
    }
    m_wake.notify_one();
    if (QThread::currentThread()->loopLevel() == 0)
        flush();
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

        // Compared here, not on the GUI thread: an edit in a long list
        // compares every item after it. A file removed from outside is
        // written again even without a change.
        const bool unchanged = m_written && *m_written == data && QFileInfo::exists(m_path);
        std::optional<ArchiveError> error;
        if (!unchanged) {
            // One buffer for every write: a large file's pages are not
            // faulted in anew each time.
            encodeStoredData(data, m_buffer);
            error = archive::writeFile(m_path, m_buffer);
            // After a failure the same snapshot is written again when asked.
            if (error)
                m_written.reset();
            else
                m_written = data;
        }

        lock.lock();
        m_writing = false;
        if (!m_pending)
            m_idle.notify_all();
        if (unchanged)
            continue;
        ++m_writes;
        m_result = error;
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
