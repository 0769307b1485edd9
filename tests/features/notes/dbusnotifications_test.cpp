// Reminders reach a notification server on the session bus: a fake one
// here, registered under the real name, that records Notify and clicks back.
#include "features/notes/notereminderservice.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/dbusnotifications.h"
#include "platform/storedform.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString summary, body;
        QStringList actions;
    };
    QList<Call> calls;
    quint32 next = 7;

public Q_SLOTS:
    quint32 Notify(const QString&, quint32, const QString&, const QString& summary, const QString& body,
                   const QStringList& actions, const QVariantMap&, int)
    {
        calls.append({summary, body, actions});
        return next++;
    }

public:
    void click(quint32 id)
    {
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                         "ActionInvoked");
        signal << id << QStringLiteral("default");
        QDBusConnection::sessionBus().send(signal);
    }
};

class Delegate final : public NotificationDelegate {
public:
    QStringList opened;
    bool willPresent(const NotificationRequest&) override { return true; }
    void didReceive(const NotificationRequest& r) override { opened << r.noteID; }
};

TEST(DBusNotifications, ReminderReachesTheServerAndOnlyOurClickOpensTheNote)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeServer server;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/Notifications", &server, QDBusConnection::ExportAllSlots));
    if (!bus.registerService("org.freedesktop.Notifications"))
        GTEST_SKIP() << "a notification server already runs on this bus";

    FakeClock clock;
    DBusNotifications desktop;
    NotificationCentre centre(clock, desktop, {[] { return false; }, [] { return false; }});
    Delegate delegate;
    centre.setDelegate(&delegate);
    const QString note = storedform::uuidString(QUuid::createUuid());
    centre.add({NoteReminderService::prefix + note, "Note reminder", "Buy bread", note, 1});
    clock.advance(1);
    TARVIO_ASSERT_SOON(server.calls.size() == 1, 5000);
    EXPECT_EQ(server.calls[0].summary, "Note reminder");
    EXPECT_EQ(server.calls[0].body, "Buy bread");
    EXPECT_EQ(server.calls[0].actions, (QStringList{"default", "Open"}));

    server.click(99); // not ours
    QTest::qWait(300);
    EXPECT_TRUE(delegate.opened.isEmpty());
    server.click(7);
    TARVIO_ASSERT_SOON(delegate.opened == QStringList{note}, 5000);
    bus.unregisterService("org.freedesktop.Notifications");
}

} // namespace

#include "dbusnotifications_test.moc"
