#include "ui/appearance.h"
#include "platform/childprocess.h"

#include <QProcess>

namespace tarvio {

SystemAppearance::SystemAppearance(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

SystemAppearance::~SystemAppearance()
{
    m_deadline.cancel();
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(100);
    }
}

void SystemAppearance::setReduceMotion(bool on)
{
    if (on == m_reduceMotion)
        return;
    m_reduceMotion = on;
    Q_EMIT changed();
}

void SystemAppearance::setReduceTransparency(bool on)
{
    if (on == m_reduceTransparency)
        return;
    m_reduceTransparency = on;
    Q_EMIT changed();
}

std::optional<bool> SystemAppearance::parseEnableAnimations(const QByteArray& output)
{
    const QByteArray v = output.trimmed();
    if (v == "true")
        return true;
    if (v == "false")
        return false;
    return std::nullopt;
}

void SystemAppearance::refresh(const QString& program)
{
    if (m_process)
        return;
    auto* process = new QProcess(this);
    keepOnlyStandardStreams(*process);
    m_process = process;
    auto finish = [this, process] {
        m_deadline.cancel();
        m_process = nullptr;
        process->deleteLater();
        Q_EMIT refreshed();
    };
    connect(process, &QProcess::finished, this, [this, process, finish](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0) {
            if (const auto animations = parseEnableAnimations(process->readAllStandardOutput()))
                setReduceMotion(!*animations);
        }
        finish();
    });
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish();
    });
    m_deadline.start(m_clock, kDeadlineSeconds, [process] {
        // Too slow: keep the current value; finished() then cleans up.
        process->kill();
    });
    process->start(program, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                             QStringLiteral("enable-animations")});
}

} // namespace tarvio
