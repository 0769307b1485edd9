#include "model/localjsonarchive.h"

#include "platform/privatefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

QString ArchiveError::description() const
{
    switch (kind) {
    case Kind::Unreadable:
        return QStringLiteral("The file could not be read.");
    case Kind::Undecodable:
        return QStringLiteral("The file is damaged and was left unchanged.");
    case Kind::Unencodable:
        return QStringLiteral("The data could not be prepared for saving.");
    case Kind::Unwritable:
        return QStringLiteral("The file could not be saved.");
    }
    return {};
}

namespace archive {

namespace {

ArchiveError unreadable(const QString& path, int error)
{
    return {ArchiveError::Kind::Unreadable, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)))};
}

} // namespace

std::variant<Missing, QByteArray, ArchiveError> readFile(const QString& path)
{
    // POSIX rather than QFile: only "no such file" may count as empty, and
    // QFile does not tell that apart from other open failures.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Missing{};
        return unreadable(path, error);
    }
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return unreadable(path, error);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return unreadable(path, EISDIR);
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return unreadable(path, error);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

std::optional<ArchiveError> writeFile(const QString& path, const QByteArray& bytes)
{
    if (auto reason = writePrivateFile(path, bytes))
        return ArchiveError{ArchiveError::Kind::Unwritable, QStringLiteral("%1: %2").arg(path, *reason)};
    return std::nullopt;
}

bool sameShape(const nlohmann::json& stored, const nlohmann::json& expected)
{
    // Only the top-level kind is compared; numbers of any flavour match, and
    // a type that encodes to null (an optional) says nothing about its shape.
    if (expected.is_null())
        return true;
    if (stored.is_number() && expected.is_number())
        return true;
    return stored.type() == expected.type();
}

} // namespace archive
} // namespace tarvio
