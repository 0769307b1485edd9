#include "platform/linux/psprocesslist.h"

#include "platform/childprocess.h"

#include <QProcess>

namespace tarvio {

PsProcessList::PsProcessList(QString program, int timeoutMs)
    : m_program(std::move(program))
    , m_timeoutMs(timeoutMs)
{
}

QStringList PsProcessList::arguments()
{
    return {QStringLiteral("-eo"), QStringLiteral("pid:1,comm,pcpu,pcpu"), QStringLiteral("--sort=-pcpu")};
}

std::optional<QByteArray> PsProcessList::topProcesses()
{
    QProcess ps;
    keepOnlyStandardStreams(ps);
    ps.setStandardErrorFile(QProcess::nullDevice());
    ps.setStandardInputFile(QProcess::nullDevice());
    // The C locale keeps the decimal point a point.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    ps.setProcessEnvironment(env);
    ps.start(m_program, arguments(), QIODevice::ReadOnly);
    if (!ps.waitForStarted(m_timeoutMs))
        return std::nullopt;
    if (!ps.waitForFinished(m_timeoutMs)) {
        ps.kill();
        ps.waitForFinished(1000);
        return std::nullopt;
    }
    if (ps.exitStatus() != QProcess::NormalExit || ps.exitCode() != 0)
        return std::nullopt;
    return ps.readAllStandardOutput();
}

} // namespace tarvio
