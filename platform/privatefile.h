#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvio {

// Creates `path` and its missing parents; the last folder gets mode 0700.
// Returns an error text, or nullopt on success.
std::optional<QString> ensurePrivateFolder(const QString& path);

// Replaces `path` atomically with `bytes`, mode 0600 from the start. A
// symbolic link is followed: the file it points to is replaced. On failure
// the old file stays whole and an error text is returned.
std::optional<QString> writePrivateFile(const QString& path, const QByteArray& bytes);

// What a store finds at its path.
struct StoredFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    QByteArray bytes; // when Read
};

// Reads `path` when it is a regular file (links followed, checked on the
// opened descriptor) of at most `maximumBytes`. Anything else (a FIFO, a
// device, a folder, a longer file, a read error) is Unreadable, found
// without blocking and without reading past the limit.
StoredFile readRegularFile(const QString& path, qint64 maximumBytes);

} // namespace tarvio
