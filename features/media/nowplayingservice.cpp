#include "features/media/nowplayingservice.h"
#include "platform/childprocess.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

// Ends a process through its own object, never by a number that may be
// reused: terminate now, kill after `delayMs` unless it ended, and let the
// object go once it has.
void endProcess(QProcess* process, int delayMs)
{
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->terminate();
    QPointer<QProcess> guard(process);
    QTimer::singleShot(delayMs, process, [guard] {
        if (guard && guard->state() != QProcess::NotRunning)
            guard->kill();
    });
}

} // namespace

std::optional<qint64> seekMicros(double seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double clamped = std::clamp(seconds, 0.0, 31'536'000.0);
    return static_cast<qint64>(clamped * 1'000'000);
}

NowPlayingService::NowPlayingService(std::function<std::optional<AdapterCommand>()> locate, qint64 parentPid,
                                     Options options, QObject* parent)
    : QObject(parent), m_locate(std::move(locate)), m_parentPid(parentPid), m_options(options)
{
}

NowPlayingService::~NowPlayingService()
{
    ++m_generation;
    // The processes are children of this object. Each still running is asked
    // to end, as stop() does, and waited for briefly, so the adapter leaves
    // its bus name cleanly at quit; one that hangs is killed.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(std::min(m_options.killDelayMs, 500))) {
            process->kill();
            process->waitForFinished(200);
        }
    }
}

std::optional<AdapterCommand> NowPlayingService::installedAdapter(const QString& executableFolder)
{
    const QString name = QString::fromLatin1(adapterName);
    for (const QString& path : {executableFolder + QLatin1Char('/') + name,
                                executableFolder + QStringLiteral("/../lib/tarvio/") + name}) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return AdapterCommand{info.absoluteFilePath(), {}};
    }
    return std::nullopt;
}

void NowPlayingService::setCallbacks(std::function<void(const MediaSnapshot&)> onSnapshot,
                                     std::function<void()> onFailure)
{
    m_onSnapshot = std::move(onSnapshot);
    m_onFailure = std::move(onFailure);
}

void NowPlayingService::start()
{
    if (m_stream)
        return;
    const auto command = m_locate ? m_locate() : std::nullopt;
    if (!command) {
        if (m_onFailure)
            m_onFailure();
        return;
    }
    const std::uint64_t generation = ++m_generation;
    m_decoder.reset();

    auto* process = new QProcess(this);

    keepOnlyStandardStreams(*process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVIO_MEDIA_PARENT_PID"), QString::number(m_parentPid));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process, generation] {
        const QByteArray bytes = process->readAllStandardOutput();
        if (generation != m_generation)
            return;
        for (const auto& snapshot : m_decoder.append(bytes)) {
            if (generation != m_generation)
                return; // a callback stopped the stream
            if (m_onSnapshot)
                m_onSnapshot(snapshot);
        }
    });
    connect(process, &QProcess::finished, this, [this, generation] { streamEnded(generation); });
    connect(process, &QProcess::errorOccurred, this, [this, generation](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            streamEnded(generation);
    });
    m_stream = process;
    process->start(command->program,
                   command->leadingArguments
                       + QStringList{QStringLiteral("stream"), QStringLiteral("--no-diff"), QStringLiteral("--micros"),
                                     QStringLiteral("--debounce=100"), QStringLiteral("--allow-missing-title")});
}

void NowPlayingService::streamEnded(std::uint64_t generation)
{
    if (generation != m_generation || !m_stream)
        return;
    QProcess* process = m_stream;
    m_stream = nullptr;
    ++m_generation;
    QObject::disconnect(process, nullptr, this, nullptr);
    process->deleteLater();
    if (m_onFailure)
        m_onFailure();
}

void NowPlayingService::stop()
{
    ++m_generation;
    if (!m_stream)
        return;
    QProcess* process = m_stream;
    m_stream = nullptr;
    endProcess(process, m_options.killDelayMs);
}

void NowPlayingService::seek(double seconds)
{
    if (const auto micros = seekMicros(seconds))
        perform({QStringLiteral("seek"), QString::number(*micros)});
}

void NowPlayingService::perform(const QStringList& arguments)
{
    if (!m_locate || !m_locate())
        return;
    m_commands.push_back(arguments);
    if (!m_command)
        runNextCommand();
}

void NowPlayingService::runNextCommand()
{
    while (!m_commands.empty() && !m_command) {
        const QStringList arguments = m_commands.front();
        m_commands.pop_front();
        const auto command = m_locate ? m_locate() : std::nullopt;
        if (!command)
            continue;
        auto* process = new QProcess(this);
        keepOnlyStandardStreams(*process);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        m_command = process;
        const auto next = [this, process] {
            if (m_command != process)
                return;
            m_command = nullptr;
            QObject::disconnect(process, nullptr, this, nullptr);
            process->deleteLater();
            QTimer::singleShot(0, this, &NowPlayingService::runNextCommand);
        };
        connect(process, &QProcess::finished, this, next);
        connect(process, &QProcess::errorOccurred, this, [next](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                next();
        });
        // A command that hangs must not hold back the ones after it.
        QTimer::singleShot(m_options.commandLimitMs, process, [process] {
            if (process->state() != QProcess::NotRunning)
                process->kill();
        });
        process->start(command->program, command->leadingArguments + arguments);
    }
}

} // namespace tarvio
