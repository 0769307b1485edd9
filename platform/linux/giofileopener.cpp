#include "platform/linux/giofileopener.h"

#include "platform/childprocess.h"

#include <QProcess>

namespace tarvio {

void GioFileOpener::open(const QString& path, std::function<void(bool opened)> done)
{
    auto* process = new QProcess;
    process->setProgram(m_program);
    process->setArguments({QStringLiteral("open"), path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    keepOnlyStandardStreams(*process);
    QObject::connect(process, &QProcess::finished, process, [process, done](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (done)
            done(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (done)
            done(false);
    });
    process->start();
}

} // namespace tarvio
