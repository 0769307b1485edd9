#include "platform/apppaths.h"

#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvio {

AppPaths::AppPaths(QString home, QString dataHome, QString configHome, QString cacheHome, QString runtimeDir,
                   QString programFolder, QStringList dataDirs)
    : m_home(std::move(home)), m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)),
      m_cacheHome(std::move(cacheHome)), m_runtimeDir(std::move(runtimeDir)), m_programFolder(std::move(programFolder)),
      m_dataDirs(std::move(dataDirs))
{
}

AppPaths AppPaths::fromEnvironment(const QProcessEnvironment& env, const QString& programFolder)
{
    const QString home = env.value(QStringLiteral("HOME"), QDir::homePath());
    // The XDG rules: a relative value is invalid and ignored.
    auto xdg = [&](const char* name, const QString& fallback) {
        const QString v = env.value(QString::fromLatin1(name));
        return (!v.isEmpty() && QDir::isAbsolutePath(v)) ? QDir::cleanPath(v) : fallback;
    };
    QStringList dataDirs;
    const QString dirs = env.value(QStringLiteral("XDG_DATA_DIRS"));
    for (const QString& d : (dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs).split(QLatin1Char(':')))
        if (!d.isEmpty() && QDir::isAbsolutePath(d))
            dataDirs << QDir::cleanPath(d);
    QString program = programFolder;
    if (program.isEmpty() && QCoreApplication::instance())
        program = QCoreApplication::applicationDirPath();
    return AppPaths(home, xdg("XDG_DATA_HOME", home + QStringLiteral("/.local/share")),
                    xdg("XDG_CONFIG_HOME", home + QStringLiteral("/.config")),
                    xdg("XDG_CACHE_HOME", home + QStringLiteral("/.cache")),
                    xdg("XDG_RUNTIME_DIR", QDir::tempPath()), program, dataDirs);
}

AppPaths AppPaths::underRoot(const QString& root)
{
    return AppPaths(root + QStringLiteral("/home"), root + QStringLiteral("/data"), root + QStringLiteral("/config"),
                    root + QStringLiteral("/cache"), root + QStringLiteral("/runtime"));
}

QString AppPaths::dataFolder() const { return m_dataHome + QStringLiteral("/Tarvio"); }
QString AppPaths::earlierDataFolder() const { return m_dataHome + QStringLiteral("/Kirvu"); }
QString AppPaths::configFolder() const { return m_configHome + QStringLiteral("/Tarvio"); }
QString AppPaths::cacheFolder() const { return m_cacheHome + QStringLiteral("/Tarvio"); }
QString AppPaths::runtimeFolder() const { return m_runtimeDir; }
QString AppPaths::defaultsFile(const QString& domain) const { return configFolder() + QLatin1Char('/') + domain + QStringLiteral(".json"); }
QString AppPaths::contentFile() const { return dataFolder() + QStringLiteral("/data.json"); }
QString AppPaths::alertSoundsFolder() const { return dataFolder() + QStringLiteral("/AlertSounds"); }

QString AppPaths::picturesFromUserDirs(const QByteArray& text, const QString& home)
{
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith("XDG_PICTURES_DIR="))
            continue;
        QByteArray value = line.mid(int(sizeof("XDG_PICTURES_DIR=") - 1));
        if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
            return {};
        value = value.mid(1, value.size() - 2);
        if (value.contains('"') || value.contains('\\'))
            return {};
        QString path = QString::fromUtf8(value);
        if (path.startsWith(QLatin1String("$HOME/")))
            path = home + path.mid(5);
        else if (path == QLatin1String("$HOME"))
            path = home;
        // xdg-user-dirs names the home folder itself for a folder turned off.
        if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) == QDir::cleanPath(home))
            return {};
        return QDir::cleanPath(path);
    }
    return {};
}

QString AppPaths::picturesFolder() const
{
    const StoredFile dirs = readRegularFile(m_configHome + QStringLiteral("/user-dirs.dirs"), 64 * 1024);
    if (dirs.state == StoredFile::State::Read)
        if (const QString p = picturesFromUserDirs(dirs.bytes, m_home); !p.isEmpty())
            return p;
    return m_home + QStringLiteral("/Pictures");
}

QStringList AppPaths::resourceFolders() const
{
    QStringList candidates;
    if (!m_programFolder.isEmpty())
        candidates << QDir::cleanPath(m_programFolder + QStringLiteral("/../share/tarvio"));
    for (const QString& d : m_dataDirs)
        candidates << d + QStringLiteral("/tarvio");
    QStringList out;
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir() && !out.contains(c))
            out << c;
    return out;
}

QString AppPaths::resource(const QString& name) const
{
    for (const QString& folder : resourceFolders()) {
        const QFileInfo info(folder + QLatin1Char('/') + name);
        if (info.exists())
            return info.canonicalFilePath();
    }
    return {};
}

} // namespace tarvio
