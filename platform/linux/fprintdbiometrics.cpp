#include "platform/linux/fprintdbiometrics.h"

#include "platform/linux/dbussignal.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace tarvio {

namespace {

const QString service = QStringLiteral("net.reactivated.Fprint");
const QString managerPath = QStringLiteral("/net/reactivated/Fprint/Manager");
const QString managerInterface = QStringLiteral("net.reactivated.Fprint.Manager");
const QString deviceInterface = QStringLiteral("net.reactivated.Fprint.Device");
constexpr int callTimeoutMs = 5000;

} // namespace

FprintdBiometrics::FprintdBiometrics(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

FprintdBiometrics::~FprintdBiometrics()
{
    // A reader still held is given back; nobody hears the outcome.
    m_done = nullptr;
    if (!m_device.isEmpty()) {
        m_bus.asyncCall(QDBusMessage::createMethodCall(service, m_device, deviceInterface, QStringLiteral("VerifyStop")));
        m_bus.asyncCall(QDBusMessage::createMethodCall(service, m_device, deviceInterface, QStringLiteral("Release")));
    }
}

void FprintdBiometrics::call(const QString& path, const QString& interface, const QString& method,
                             const QVariantList& args, std::function<void(const QDBusMessage&)> answered)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, answered = std::move(answered)](QDBusPendingCallWatcher*) {
                watcher->deleteLater();
                answered(watcher->reply());
            });
}

void FprintdBiometrics::readAvailable(std::function<void(bool)> done)
{
    if (!m_bus.isConnected()) {
        done(false);
        return;
    }
    call(managerPath, managerInterface, QStringLiteral("GetDefaultDevice"), {},
         [this, done = std::move(done)](const QDBusMessage& reply) {
             if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                 done(false);
                 return;
             }
             const QString device = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
             // An empty name is the user fprintd is called by.
             call(device, deviceInterface, QStringLiteral("ListEnrolledFingers"), {QString()},
                  [done](const QDBusMessage& fingers) {
                      done(fingers.type() == QDBusMessage::ReplyMessage && !fingers.arguments().isEmpty()
                           && !fingers.arguments().first().toStringList().isEmpty());
                  });
         });
}

std::optional<Biometrics::Result> FprintdBiometrics::outcome(const QString& status, bool done)
{
    if (status == QLatin1String("verify-match"))
        return Result{true, {}};
    if (status == QLatin1String("verify-no-match"))
        return Result{false, QStringLiteral("The fingerprint did not match.")};
    if (status == QLatin1String("verify-disconnected"))
        return Result{false, QStringLiteral("The fingerprint reader was disconnected.")};
    if (!done)
        return std::nullopt; // retry-scan, swipe-too-short and the like
    return Result{false, QStringLiteral("The fingerprint could not be read.")};
}

void FprintdBiometrics::finish(Result result)
{
    if (!m_device.isEmpty()) {
        const QString device = std::exchange(m_device, QString());
        m_bus.asyncCall(QDBusMessage::createMethodCall(service, device, deviceInterface, QStringLiteral("VerifyStop")));
        m_bus.asyncCall(QDBusMessage::createMethodCall(service, device, deviceInterface, QStringLiteral("Release")));
    }
    if (m_relay) {
        m_relay->deleteLater();
        m_relay = nullptr;
    }
    if (auto done = std::exchange(m_done, nullptr))
        done(std::move(result));
}

void FprintdBiometrics::verify(const QString& reason, std::function<void(Result)> done)
{
    Q_UNUSED(reason) // fprintd shows no prompt of its own
    if (m_done) {
        done(Result{false, QStringLiteral("A fingerprint check is already running.")});
        return;
    }
    m_done = std::move(done);
    const auto failed = [this](const QDBusMessage& reply) {
        finish(Result{false, reply.errorMessage().isEmpty() ? QStringLiteral("The fingerprint service did not answer.")
                                                            : reply.errorMessage()});
    };
    call(managerPath, managerInterface, QStringLiteral("GetDefaultDevice"), {}, [this, failed](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return failed(reply);
        const QString device = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
        call(device, deviceInterface, QStringLiteral("Claim"), {QString()}, [this, device, failed](const QDBusMessage& claimed) {
            if (claimed.type() != QDBusMessage::ReplyMessage)
                return failed(claimed);
            m_device = device;
            m_relay = new DBusSignalRelay(
                [this](const QDBusMessage& signal) {
                    const QVariantList args = signal.arguments();
                    if (args.size() < 2)
                        return;
                    if (const auto result = outcome(args.at(0).toString(), args.at(1).toBool()))
                        finish(*result);
                },
                this);
            m_relay->connectTo(m_bus, service, device, deviceInterface, QStringLiteral("VerifyStatus"));
            call(device, deviceInterface, QStringLiteral("VerifyStart"), {QStringLiteral("any")},
                 [failed](const QDBusMessage& started) {
                     if (started.type() != QDBusMessage::ReplyMessage)
                         failed(started);
                 });
        });
    });
}

} // namespace tarvio
