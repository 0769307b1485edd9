#include "platform/privatefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

std::optional<QString> ensurePrivateFolder(const QString& path)
{
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return QStringLiteral("Could not create the folder %1.").arg(path);
    if (::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return QStringLiteral("Could not protect the folder %1.").arg(path);
    return std::nullopt;
}

std::optional<QString> writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.symLinkTarget();
        if (!resolved.isEmpty())
            target = resolved;
    }
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered short write (disk full, size limit) would still
    // commit and replace the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Restrict before any byte is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return QStringLiteral("Could not protect %1.").arg(target);
    }
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

StoredFile readRegularFile(const QString& path, qint64 maximumBytes)
{
    StoredFile out;
    // Non-blocking, so a FIFO opens at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.state = errno == ENOENT ? StoredFile::State::Missing : StoredFile::State::Unreadable;
        return out;
    }
    out.state = StoredFile::State::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maximumBytes) {
        ::close(fd);
        return out;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        if (bytes.size() + n > maximumBytes) { // grew while we read
            ::close(fd);
            return out;
        }
        bytes.append(chunk, qsizetype(n));
    }
    ::close(fd);
    out.state = StoredFile::State::Read;
    out.bytes = std::move(bytes);
    return out;
}

} // namespace tarvio
