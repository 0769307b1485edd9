// The fingerprint check against a fake fprintd on the test session's bus:
// availability needs enrolled fingers; a check claims, verifies and always
// releases the reader.
#include "platform/linux/fprintdbiometrics.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString devicePath = QStringLiteral("/net/reactivated/Fprint/Device/0");

class FakeManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Manager")
public Q_SLOTS:
    QDBusObjectPath GetDefaultDevice() { return QDBusObjectPath(devicePath); }
};

class FakeDevice : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Device")
public:
    explicit FakeDevice(QDBusConnection bus) : m_bus(bus) {}
    QStringList fingers;
    QStringList statuses; // sent in turn after VerifyStart, the last with done
    QStringList calls;

public Q_SLOTS:
    QStringList ListEnrolledFingers(const QString&) { return fingers; }
    void Claim(const QString&) { calls << "Claim"; }
    void Release() { calls << "Release"; }
    void VerifyStop() { calls << "VerifyStop"; }
    void VerifyStart(const QString& finger)
    {
        calls << "VerifyStart " + finger;
        QMetaObject::invokeMethod(this, [this] {
            for (int i = 0; i < statuses.size(); ++i) {
                QDBusMessage m = QDBusMessage::createSignal(devicePath, "net.reactivated.Fprint.Device", "VerifyStatus");
                m << statuses[i] << (i == statuses.size() - 1);
                m_bus.send(m);
            }
        }, Qt::QueuedConnection);
    }

private:
    QDBusConnection m_bus;
};

template <class T>
T await(const std::function<void(std::function<void(T)>)>& ask)
{
    bool answered = false;
    T out{};
    ask([&](T v) {
        answered = true;
        out = v;
    });
    [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)); }();
    return out;
}

TEST(FprintdBiometricsTest, ChecksAgainstTheReader)
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-fprintd");
    if (!bus.isConnected())
        GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
    ASSERT_TRUE(bus.registerService("net.reactivated.Fprint"));
    FakeManager manager;
    FakeDevice device(bus);
    ASSERT_TRUE(bus.registerObject("/net/reactivated/Fprint/Manager", &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerObject(devicePath, &device, QDBusConnection::ExportAllSlots));

    FprintdBiometrics bio(QDBusConnection::sessionBus());
    EXPECT_FALSE(await<bool>([&](auto done) { bio.readAvailable(done); })) << "no enrolled finger";
    device.fingers = {"right-index-finger"};
    EXPECT_TRUE(await<bool>([&](auto done) { bio.readAvailable(done); }));

    struct Case {
        QStringList statuses;
        bool confirmed;
        bool withError;
    };
    const Case cases[] = {
        {{"verify-retry-scan", "verify-match"}, true, false},
        {{"verify-no-match"}, false, true},
        {{"verify-disconnected"}, false, true},
    };
    for (const Case& c : cases) {
        device.statuses = c.statuses;
        device.calls.clear();
        const auto result = await<Biometrics::Result>([&](auto done) { bio.verify("Confirm", done); });
        EXPECT_EQ(result.confirmed, c.confirmed) << c.statuses.join(",").toStdString();
        EXPECT_EQ(!result.error.isEmpty(), c.withError);
        // Claimed, verified, and given back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.calls.contains("Release"); }, 5000));
        EXPECT_EQ(device.calls.first(), "Claim");
        EXPECT_TRUE(device.calls.contains("VerifyStart any"));
    }

    bus.unregisterObject(devicePath);
    bus.unregisterObject("/net/reactivated/Fprint/Manager");
    bus.unregisterService("net.reactivated.Fprint");
    QDBusConnection::disconnectFromBus("fake-fprintd");

    // Without the service: not available, and a check says so.
    EXPECT_FALSE(await<bool>([&](auto done) { bio.readAvailable(done); }));
}

TEST(FprintdBiometricsTest, Outcomes)
{
    EXPECT_TRUE(FprintdBiometrics::outcome("verify-match", true)->confirmed);
    EXPECT_FALSE(FprintdBiometrics::outcome("verify-retry-scan", false).has_value());
    EXPECT_FALSE(FprintdBiometrics::outcome("verify-unknown-error", true)->confirmed);
}

} // namespace

#include "fprintdbiometrics_test.moc"
