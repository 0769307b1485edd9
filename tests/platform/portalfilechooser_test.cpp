// The save dialog through a desktop portal on the session bus: the proposed
// name goes to SaveFile, the chosen local file comes back, a cancel gives
// nothing.
#include "platform/linux/portalfilechooser.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FakeFileChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    explicit FakeFileChooserPortal(QDBusConnection bus) : m_bus(bus) {}
    uint response = 0;
    QStringList uris;
    QString proposedName;
    QString title;

public Q_SLOTS:
    QDBusObjectPath SaveFile(const QString&, const QString& dialogTitle, const QVariantMap& options)
    {
        title = dialogTitle;
        proposedName = options.value(QStringLiteral("current_name")).toString();
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        QMetaObject::invokeMethod(this, [this, path] {
            QDBusMessage m = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            QVariantMap results;
            if (response == 0)
                results.insert("uris", uris);
            m << response << results;
            m_bus.send(m);
        }, Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

std::optional<QString> await(PortalFileChooser& chooser, const QString& name)
{
    bool answered = false;
    std::optional<QString> out;
    chooser.chooseSavePath({"Export backup", {"application/json"}, {}}, name, [&](std::optional<QString> path) {
        answered = true;
        out = path;
    });
    [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)); }();
    return out;
}

TEST(PortalFileChooserTest, SaveFileNamesTheProposalAndAnswersWithThePath)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-chooser-portal");
    if (!bus.registerService("org.freedesktop.portal.Desktop"))
        GTEST_SKIP() << "a desktop portal runs on this bus";
    FakeFileChooserPortal portal(bus);
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));

    PortalFileChooser chooser;
    portal.uris = {"file:///tmp/backups/Tarvio%20Backup%202026-12-14.json"};
    EXPECT_EQ(await(chooser, "Tarvio Backup 2026-12-14.json"), "/tmp/backups/Tarvio Backup 2026-12-14.json");
    EXPECT_EQ(portal.proposedName, "Tarvio Backup 2026-12-14.json");
    EXPECT_EQ(portal.title, "Export backup");

    portal.uris = {"https://example.org/not-local.json"}; // only local files count
    EXPECT_EQ(await(chooser, "x.json"), std::nullopt);
    portal.response = 1; // cancelled
    EXPECT_EQ(await(chooser, "x.json"), std::nullopt);

    bus.unregisterObject("/org/freedesktop/portal/desktop");
    bus.unregisterService("org.freedesktop.portal.Desktop");
    QDBusConnection::disconnectFromBus("fake-chooser-portal");
}

} // namespace

#include "portalfilechooser_test.moc"
