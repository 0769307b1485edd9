#pragma once

#include "update/releasefeed.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <optional>
#include <variant>

namespace tarvio {

// Verified release archives, one per release, named by their digest. Only
// checked bytes are ever written, and atomically.
class UpdateDownloadCache {
public:
    explicit UpdateDownloadCache(QString directory);

    // $XDG_CACHE_HOME/Tarvio/Updates.
    static QString defaultDirectory();
    const QString& directory() const { return m_directory; }
    QString pathFor(const TarvioRelease& release) const;

    // The cached archive of the release when its bytes match. A file once
    // verified is remembered by path, size and change time, so later calls
    // do not read it again. Safe from any thread.
    std::optional<QString> verifiedFile(const TarvioRelease& release) const;
    // Whether verifiedFile() would answer without reading the file.
    bool remembered(const TarvioRelease& release) const;
    // Checks, writes (0600 in a 0700 folder) and prunes the other archives.
    std::variant<QString, QString> store(const QByteArray& data, const TarvioRelease& release);

    // The archive's detached signature, kept beside it as "<digest>.tar.gz.sig".
    std::optional<QString> storeSignature(const TarvioRelease& release, const QByteArray& signature);
    // Forgets the release's archive and signature.
    void remove(const TarvioRelease& release);

    static std::optional<UpdateFailure> validate(const QByteArray& data, const TarvioRelease& release);
    // Lower-case hex SHA-256 of a file, read in pieces; nothing when unreadable.
    static std::optional<QByteArray> fileDigest(const QString& path);
    static bool isArchiveName(const QString& fileName);

private:
    struct Seen {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QString sha256;
    };
    void remember(const QString& path, const TarvioRelease& release) const;

    QString m_directory;
    mutable QMutex m_mutex;
    mutable std::optional<Seen> m_seen;
};

} // namespace tarvio
