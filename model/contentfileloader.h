#pragma once

#include "model/contentrecords.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tarvio {

template <typename T>
class LocalJSONArchive;

// What reading the content file found: the archive (its value or why it
// blocks writes) and, when the file was damaged, where it was set aside.
struct ContentFileRead {
    std::unique_ptr<LocalJSONArchive<StoredData>> archive;
    std::optional<QString> aside;
};

// Reads and decodes the content file now; a damaged one is set aside
// (stamped with `now`) and a fresh, empty archive takes its place.
ContentFileRead readContentFile(const QString& path, const QDateTime& now);

// Reads the content file on a thread of its own, so start-up does not wait
// for a large file. `onRead` runs once on the creating thread, from its
// event loop or from wait(), never after the loader is gone.
class ContentFileLoader {
public:
    ContentFileLoader(QString path, QDateTime now, std::function<void(ContentFileRead)> onRead);
    ~ContentFileLoader();

    ContentFileLoader(const ContentFileLoader&) = delete;
    ContentFileLoader& operator=(const ContentFileLoader&) = delete;

    // Blocks until the file is read, then delivers it if not done yet.
    void wait();
    bool delivered() const { return m_delivered; }

    // Set by the owner while the read is under way.
    bool saveAsked = false; // something was added or changed
    bool replaced = false;  // the whole content was replaced (a restored backup)

private:
    void deliver();

    std::function<void(ContentFileRead)> m_onRead;
    QObject m_context; // for the delivery posted to the creating thread
    std::mutex m_mutex;
    std::optional<ContentFileRead> m_read;
    bool m_delivered = false;
    std::thread m_thread;
};

// The content read at start-up joined with what was added while it was
// read (`added`: everything the lists hold then, since they start empty).
// Added items come first; unpinned read clips of the same text or image
// and read shelf items of the same path give way to the added ones, as a
// new copy or drop would have done.
StoredData mergeAddedWhileReading(const StoredData& read, const StoredData& added);

} // namespace tarvio
