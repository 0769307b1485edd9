#include "features/apps/desktopapplications.h"
#include "platform/childprocess.h"

#include "features/apps/desktopid.h"
#include "platform/desktopentry.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>
#include <utility>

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

std::optional<InstalledApplication> parseEntry(const QString& path, const QString& id)
{
    static const QStringList locales = desktopEntryLocalesFromEnvironment();
    const auto entry = readDesktopEntryFile(path, locales);
    if (!entry || entry->type != QLatin1String("Application"))
        return std::nullopt;
    return InstalledApplication{id, entry->name, entry->icon, path};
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
    launchDesktopFile(m_clock, m_launcher, app.desktopFile, {});
    return true;
}

void launchDesktopFile(Clock& clock, const QString& launcher, const QString& desktopFile,
                       std::function<void(bool)> done)
{
    auto* process = new QProcess;
    keepOnlyStandardStreams(*process);
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto report = [finish](bool launched) {
        if (*finish)
            std::exchange(*finish, {})(launched);
    };
    QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        report(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            process->deleteLater();
            report(false);
        }
    });
    // The launcher expands the entry's field codes itself: the Exec line
    // never reaches a shell.
    process->setProgram(launcher);
    process->setArguments({QStringLiteral("launch"), desktopFile});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    // The launcher returns once the application is spawned; one that hangs
    // is ended, and counts as failed.
    QPointer<QProcess> guard(process);
    clock.after(DesktopApplications::launchDeadline, [guard] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    });
}

} // namespace tarvio
