#include "platform/privatefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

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

} // namespace tarvio
