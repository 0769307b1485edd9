#include "features/apps/defaultcalendar.h"
#include "platform/childprocess.h"

#include "features/apps/desktopid.h"

#include <QPointer>
#include <QProcess>
#include <memory>
#include <utility>

namespace tarvio {

DefaultCalendarLauncher::DefaultCalendarLauncher(ApplicationCatalog& catalog, Clock& clock, QString query)
    : m_catalog(catalog), m_clock(clock), m_query(std::move(query))
{
}

DefaultCalendarLauncher::~DefaultCalendarLauncher() { *m_alive = false; }

std::optional<QString> DefaultCalendarLauncher::desktopIdFromQuery(const QByteArray& output)
{
    const QString line = QString::fromUtf8(output.left(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QString suffix = QStringLiteral(".desktop");
    if (!line.endsWith(suffix))
        return std::nullopt;
    const QString id = line.chopped(suffix.size());
    if (id.isEmpty() || !isPlainDesktopId(id))
        return std::nullopt;
    return id;
}

void DefaultCalendarLauncher::open(std::function<void(bool)> done)
{
    auto* process = new QProcess;
    keepOnlyStandardStreams(*process);
    process->setProgram(m_query);
    process->setArguments({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/calendar")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto report = [finish](bool launched) {
        if (*finish)
            std::exchange(*finish, {})(launched);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [this, alive = m_alive, process, report](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (!*alive)
                             return;
                         const QByteArray out = process->readAllStandardOutput();
                         const auto id = status == QProcess::NormalExit && code == 0 ? desktopIdFromQuery(out)
                                                                                     : std::nullopt;
                         const auto app = id ? m_catalog.find(*id) : std::nullopt;
                         report(app && m_catalog.launch(*app));
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            process->deleteLater();
            report(false);
        }
    });
    process->start();
    // A query that hangs is ended; its finish reports nothing launched.
    QPointer<QProcess> guard(process);
    m_clock.after(queryDeadline, [guard] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    });
}

} // namespace tarvio
