#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tarvio::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tarvio-test-XXXXXX")) {}

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return full;
}

QByteArray TempFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

int modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

QString sourceDir()
{
    const QString env = qEnvironmentVariable("TARVIO_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(TARVIO_SOURCE_DIR_FALLBACK) : env;
}

} // namespace tarvio::test
