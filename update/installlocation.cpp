#include "update/installlocation.h"

#include <QDir>
#include <QFileInfo>

namespace tarvio {

std::optional<QString> installFolderFor(const QString& executable, const QString& home)
{
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable))
        return std::nullopt;
    const QFileInfo exe(QDir::cleanPath(executable));
    const QDir bin = exe.dir();
    if (bin.dirName() != QLatin1String("bin") || exe.fileName() != QLatin1String("tarvio"))
        return std::nullopt;
    const QString folder = QFileInfo(bin.absolutePath()).path();
    const QString base = QDir::cleanPath((home.isEmpty() ? QDir::homePath() : home) + QStringLiteral("/.local/opt"));
    for (const char* name : {"Tarvio", "Quorvena"}) {
        if (folder == base + QLatin1Char('/') + QLatin1String(name))
            return folder;
    }
    return std::nullopt;
}

} // namespace tarvio
