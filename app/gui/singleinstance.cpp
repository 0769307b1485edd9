#include "app/gui/singleinstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "SingleInstance")

namespace tarvio {

namespace {

// The replaced instance ends right after starting us; a hung one is killed
// by its own watchdog.
constexpr int previousWaitMs = 10000;
// The running instance may still be starting when the name is asked for.
constexpr int ownerWaitMs = 3000;
constexpr int handOverTimeoutMs = 5000;

constexpr auto interfaceName = "com.orbiquellanta.tarvio.Instance";

} // namespace

SingleInstance::SingleInstance(InstanceChannel* channel, QString lockPath)
    : m_channel(channel)
    , m_lockPath(std::move(lockPath))
{
}

SingleInstance::~SingleInstance()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::lockPath(const QString& runtimeFolder, const QString& display)
{
    // One island per display; the name only ever holds safe characters.
    QString name;
    for (const QChar c : display)
        name += c.isLetterOrNumber() || c == u'.' || c == u'-' ? c : u'_';
    return runtimeFolder + QStringLiteral("/tarvio-display") + name + QStringLiteral(".lock");
}

QStringList SingleInstance::handedOptions(const QStringList& arguments)
{
    QStringList out;
    for (const QString& a : arguments.mid(1)) {
        if (a == QLatin1String("--settings") || a == QLatin1String("--feature-tour")
            || a.startsWith(QLatin1String("--island-tab=")))
            out << a;
    }
    return out;
}

bool SingleInstance::tryLock()
{
    if (m_lockFd < 0) {
        m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_lockFd < 0) {
            qCWarning(lcInstance) << "cannot open the instance lock" << m_lockPath << ::strerror(errno);
            return false;
        }
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // The holder's process id, for whoever looks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_lockFd, 0) == 0) {
        [[maybe_unused]] const ssize_t n = ::pwrite(m_lockFd, pid.data(), pid.size(), 0);
    }
    return true;
}

SingleInstance::Start SingleInstance::start(const QStringList& arguments, std::optional<pid_t> previous)
{
    bool locked = tryLock();
    if (!locked && previous) {
        const QDeadlineTimer deadline(previousWaitMs);
        while (!locked && !deadline.hasExpired()) {
            QThread::msleep(50);
            locked = tryLock();
        }
    }
    if (locked) {
        if (m_channel && m_channel->connected())
            m_channel->serve([this](const QStringList& args) { received(args); });
        return Start::primary;
    }
    if (m_lockFd < 0) {
        // No lock to hold (the runtime folder is unusable): better two
        // islands than none.
        if (m_channel && m_channel->connected())
            m_channel->serve([this](const QStringList& args) { received(args); });
        return Start::primary;
    }
    if (m_channel && m_channel->connected()) {
        if (m_channel->handOver(handedOptions(arguments)))
            return Start::handedOver;
        m_refusal = QStringLiteral("Quorvena is already running on this display (%1), and it did not answer "
                                   "on the session bus.")
                        .arg(m_lockPath);
        return Start::refused;
    }
    m_refusal = QStringLiteral("Quorvena is already running on this display (%1). Without a session bus "
                               "this start cannot hand its options to it.")
                    .arg(m_lockPath);
    return Start::refused;
}

void SingleInstance::setReceiver(std::function<void(const QStringList&)> receiver)
{
    m_receiver = std::move(receiver);
    std::vector<QStringList> pending;
    pending.swap(m_pending);
    for (const QStringList& args : pending)
        m_receiver(args);
}

void SingleInstance::received(const QStringList& arguments)
{
    if (m_receiver)
        m_receiver(arguments);
    else
        m_pending.push_back(arguments);
}

std::optional<int> startAsSingleInstance(SingleInstance& instance, const QStringList& arguments,
                                         std::optional<pid_t> previous)
{
    switch (instance.start(arguments, previous)) {
    case SingleInstance::Start::primary:
        return std::nullopt;
    case SingleInstance::Start::handedOver:
        return 0;
    case SingleInstance::Start::refused:
        break;
    }
    std::fprintf(stderr, "tarvio: %s\n", qPrintable(instance.refusal()));
    return 1;
}

DBusInstanceChannel::DBusInstanceChannel() = default;

bool DBusInstanceChannel::connected() const { return QDBusConnection::sessionBus().isConnected(); }

void DBusInstanceChannel::serve(std::function<void(const QStringList&)> receiver)
{
    m_receiver = std::move(receiver);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first: a launch that finds the name must find it served.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcInstance) << "cannot serve the instance object" << bus.lastError().message();
        return;
    }
    // Queued: a replaced instance may hold the name for a moment longer.
    const auto reply = bus.interface()->registerService(QString::fromLatin1(serviceName),
                                                        QDBusConnectionInterface::QueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        qCWarning(lcInstance) << "cannot own the instance name" << reply.error().message();
}

bool DBusInstanceChannel::handOver(const QStringList& arguments)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = QString::fromLatin1(serviceName);
    const QDeadlineTimer ownerDeadline(ownerWaitMs);
    while (!bus.interface()->isServiceRegistered(name).value()) {
        if (ownerDeadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(objectPath),
                                                       QString::fromLatin1(interfaceName), QStringLiteral("Open"));
    call << arguments;
    const QDBusMessage reply = bus.call(call, QDBus::Block, handOverTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcInstance) << "the running instance did not take the options:" << reply.errorMessage();
        return false;
    }
    return true;
}

void DBusInstanceChannel::Open(const QStringList& arguments)
{
    // Only the options a launch may hand over; anything else on the bus is
    // ignored.
    QStringList known = SingleInstance::handedOptions(QStringList{QString()} + arguments);
    if (m_receiver)
        m_receiver(known);
}

} // namespace tarvio
