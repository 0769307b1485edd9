#pragma once

#include "model/contentrecords.h"
#include "model/islandbanner.h"
#include "model/archiveerror.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tarvio {

// Writes the content file from snapshots on a thread of its own. The lists
// are shared copy-on-write, so taking a snapshot costs the GUI thread
// nothing; encoding and the atomic write happen on the writer's thread, and
// a snapshot equal to what is already on disk is not written at all.
// Snapshots that arrive while one is written are merged: only the latest is
// written next. Without a running event loop (tests, quit) save() writes
// before it returns, since no result could be delivered later and the
// process may be about to end.
class ContentFileWriter {
public:
    // `onDisk` is what the file holds now, when known.
    ContentFileWriter(QString path, std::optional<StoredData> onDisk);
    // Writes what is pending, then stops the thread.
    ~ContentFileWriter();

    ContentFileWriter(const ContentFileWriter&) = delete;
    ContentFileWriter& operator=(const ContentFileWriter&) = delete;

    // Called on the thread that created the writer with the outcome of each
    // write: nothing for a good one.
    std::function<void(const std::optional<ArchiveError>&)> onWritten;

    void save(StoredData snapshot);
    // Waits until every snapshot handed over is written, and reports it.
    void flush();

    int writeCount() const;

    // Once the last write is done, at the end of the process: what the
    // writer holds (the file's image and the room of its encoding) is left
    // for the process's end to reclaim instead of being freed piece by piece.
    void keepUntilExit();

private:
    void run();
    // Nothing when the file already holds `data`, else the write's outcome.
    std::optional<std::optional<ArchiveError>> write(const StoredData& data);
    void deliver();

    QString m_path;
    QObject m_context; // for results posted to the GUI thread

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<StoredData> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    int m_writes = 0;
    std::optional<std::optional<ArchiveError>> m_result; // not yet delivered
    // Whoever writes (the thread, or save() waiting for its write) owns these.
    std::optional<StoredData> m_written; // what the file holds, when known
    QByteArray m_buffer;
    std::thread m_thread;
};

// Keeps `data` until the process ends, never freed: its records own
// nothing but memory, which the end of the process reclaims at once, while
// freeing them one by one takes longer than the rest of quit together.
void keepUntilExit(StoredData data);

// Moves a content file that is there but cannot be decoded to
// "<path>.damaged-<seconds since 1970>" (private, the bytes untouched), so
// a fresh file can start. Returns where it went; nothing when the file is
// not damaged or could not be moved (then it is never written over).
std::optional<QString> setDamagedContentFileAside(const QString& path, const std::optional<ArchiveError>& readError,
                                                  const QDateTime& now);
// Tells the user, once, where the damaged file was kept.
IslandBanner damagedContentBanner(const QString& aside);

} // namespace tarvio
