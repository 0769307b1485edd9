#include "features/apps/desktopapplications.h"
#include "platform/childprocess.h"

#include "features/apps/desktopid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

namespace tarvio {

DesktopApplications::DesktopApplications(QStringList dataFolders, Clock& clock, QString launcher)
    : m_folders(std::move(dataFolders)), m_clock(clock), m_launcher(std::move(launcher))
{
}

QStringList DesktopApplications::dataFoldersFromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    QStringList folders;
    QString home = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    folders << home;
    QString dirs = env.value(QStringLiteral("XDG_DATA_DIRS"));
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d))
            folders << d;
    return folders;
}

namespace {

// The keys we need from the main group; localized variants are skipped.
std::optional<InstalledApplication> parseEntry(const QString& path, const QString& id)
{
    QFile file(path);
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    InstalledApplication app{id, {}, {}, path};
    bool inMain = false;
    bool isApplication = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMain)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Name"))
            app.name = value;
        else if (key == QLatin1String("Icon"))
            app.iconName = value;
        else if (key == QLatin1String("Type"))
            isApplication = value == QLatin1String("Application");
    }
    if (!isApplication)
        return std::nullopt;
    return app;
}

} // namespace

std::optional<InstalledApplication> DesktopApplications::find(const QString& desktopId) const
{
    if (!isPlainDesktopId(desktopId))
        return std::nullopt;
    for (const QString& folder : m_folders) {
        const QString path = folder + QStringLiteral("/applications/") + desktopId + QStringLiteral(".desktop");
        if (!QFileInfo(path).isFile())
            continue;
        return parseEntry(path, desktopId);
    }
    return std::nullopt;
}

bool DesktopApplications::launch(const InstalledApplication& app)
{
    if (!isPlainDesktopId(app.desktopId) || !QFileInfo(app.desktopFile).isFile())
        return false;
    auto* process = new QProcess;
    keepOnlyStandardStreams(*process);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->setProgram(m_launcher);
    process->setArguments({QStringLiteral("launch"), app.desktopFile});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    // The launcher returns once the application is spawned; one that hangs
    // is ended.
    QPointer<QProcess> guard(process);
    m_clock.after(launchDeadline, [guard] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    });
    return true;
}

} // namespace tarvio
