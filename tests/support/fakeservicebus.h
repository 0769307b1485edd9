#pragma once

// A fixture whose stand-in services live on a bus daemon of the test's own,
// so calls go through a bus daemon as they would to a real service, and no
// other test of a parallel run sees its names (or their absence) change.
// The code under test talks on clientBus(); the stand-ins on m_bus.
#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace tarvio::test {

class FakeServiceBusTest : public testing::Test {
protected:
    explicit FakeServiceBusTest(QString connectionName) : m_connectionName(std::move(connectionName)) {}

    void SetUp() override
    {
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                               QStringLiteral("--print-address=1")});
        m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000))
            GTEST_SKIP() << "needs dbus-daemon to start a bus of its own";
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty()) << "the bus daemon gave no address";
        m_bus = QDBusConnection::connectToBus(address, m_connectionName);
        m_client = QDBusConnection::connectToBus(address, m_connectionName + QStringLiteral("-client"));
        ASSERT_TRUE(m_bus.isConnected() && m_client.isConnected()) << "could not reach the test's bus";
    }
    void TearDown() override
    {
        for (const QString& p : m_paths)
            m_bus.unregisterObject(p);
        for (const QString& s : m_services)
            m_bus.unregisterService(s);
        QDBusConnection::disconnectFromBus(m_connectionName + QStringLiteral("-client"));
        QDBusConnection::disconnectFromBus(m_connectionName);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(3000))
                m_daemon.kill();
            m_daemon.waitForFinished(1000);
        }
    }
    void serve(const QString& service, const QString& path, QObject* object)
    {
        if (!m_services.contains(service)) {
            ASSERT_TRUE(m_bus.registerService(service)) << service.toStdString() << " is taken on the test's bus";
            m_services << service;
        }
        ASSERT_TRUE(m_bus.registerObject(path, object,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        m_paths << path;
    }
    // The connection the code under test is given.
    QDBusConnection clientBus() const { return m_client; }

    QString m_connectionName;
    QProcess m_daemon;
    QDBusConnection m_bus{QString()};
    QDBusConnection m_client{QString()};
    QStringList m_services, m_paths;
};

} // namespace tarvio::test
