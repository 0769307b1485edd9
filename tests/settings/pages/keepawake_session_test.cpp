// Caffeine's "30 min" on the real session keep-awake: the desktop's
// screensaver (a stand-in on the test bus) is asked to inhibit, and
// "Stop" lets go of the same cookie.
#include "features/system/keepawakestate.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/sessionkeepawake.h"
#include "settings/pages/system/keepawakepage.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList reasons;
    QList<quint32> released;

public Q_SLOTS:
    quint32 Inhibit(const QString& app, const QString& reason)
    {
        reasons << app + "|" + reason;
        return 77;
    }
    void UnInhibit(quint32 cookie) { released << cookie; }
};

TEST(KeepAwakeSession, ThirtyMinutesInhibitsTheScreenSaverAndStopReleases)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
    QDBusConnection services = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "keepawake-fake");
    FakeScreenSaver saver;
    ASSERT_TRUE(services.registerObject("/org/freedesktop/ScreenSaver", &saver, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(services.registerService("org.freedesktop.ScreenSaver"));

    QtClock clock;
    FakeIslandContext island;
    SessionKeepAwake session(clock);
    KeepAwakeState awake(clock, island, {[&] { return &session; }, {}, {}});
    KeepAwakePage page(clock, {[&] { return awake.isAwake(); }, [&] { return awake.awakeUntil(); },
                               [&](const std::optional<QDateTime>& until, bool notify) { awake.startAwake(until, notify); },
                               [&] { awake.stopAwake(); }, [] { return QStringLiteral("en"); }});

    const QDateTime before = QDateTime::currentDateTime();
    page.startFor(30);
    TARVIO_ASSERT_SOON(awake.isAwake(), 4000);
    ASSERT_EQ(saver.reasons.size(), 1);
    EXPECT_TRUE(saver.reasons[0].endsWith(QStringLiteral("|Tarvio Keep Awake"))) << saver.reasons[0].toStdString();
    EXPECT_TRUE(session.isHeld());
    ASSERT_TRUE(awake.awakeUntil().has_value());
    EXPECT_NEAR(before.secsTo(*awake.awakeUntil()), 30 * 60, 2);

    page.setAwake(false);
    TARVIO_ASSERT_SOON(saver.released == QList<quint32>{77}, 4000);
    EXPECT_FALSE(awake.isAwake());
    services.unregisterService("org.freedesktop.ScreenSaver");
}

} // namespace

#include "keepawake_session_test.moc"
