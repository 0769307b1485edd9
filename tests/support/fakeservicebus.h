#pragma once

// A fixture whose stand-in services live on their own connection to the
// test session's bus, so calls go through the bus daemon as they would to
// a real service. Names and objects are released after each test.
#include <QDBusConnection>
#include <QStringList>
#include <gtest/gtest.h>

namespace tarvio::test {

class FakeServiceBusTest : public testing::Test {
protected:
    explicit FakeServiceBusTest(QString connectionName) : m_connectionName(std::move(connectionName)) {}

    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    }
    void TearDown() override
    {
        for (const QString& p : m_paths)
            m_bus.unregisterObject(p);
        for (const QString& s : m_services)
            m_bus.unregisterService(s);
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
    // Skips when a real service already owns the name on this bus.
    void serve(const QString& service, const QString& path, QObject* object)
    {
        if (!m_services.contains(service)) {
            if (!m_bus.registerService(service))
                GTEST_SKIP() << service.toStdString() << " is taken on this bus";
            m_services << service;
        }
        ASSERT_TRUE(m_bus.registerObject(path, object,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        m_paths << path;
    }

    QString m_connectionName;
    QDBusConnection m_bus{QString()};
    QStringList m_services, m_paths;
};

} // namespace tarvio::test
