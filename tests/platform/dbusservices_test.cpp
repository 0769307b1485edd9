#include "platform/fake/fakeclock.h"
#include "platform/linux/backlightbrightness.h"
#include "platform/linux/dbusfilemanager.h"
#include "platform/linux/gnomefocusstatus.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/sessionkeepawake.h"
#include "platform/linux/sessionscreenlock.h"
#include "platform/linux/upowerpowersource.h"
#include "platform/linux/x11idletime.h"
#include "tests/support/fakeservicebus.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// The session's screensaver: hands out cookies, or refuses, or holds its
// answer until the test releases it.
class FakeScreenSaverService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool refuse = false, holdReplies = false, active = false, lockFails = false;
    quint32 nextCookie = 41;
    QStringList reasons;
    QList<quint32> released;
    int locks = 0;
    QList<QDBusMessage> held;

public Q_SLOTS:
    quint32 Inhibit(const QString& app, const QString& reason)
    {
        reasons << app + "|" + reason;
        if (refuse) {
            sendErrorReply(QDBusError::AccessDenied, "no");
            return 0;
        }
        if (holdReplies) {
            setDelayedReply(true);
            held << message();
            return 0;
        }
        return nextCookie++;
    }
    void UnInhibit(quint32 cookie) { released << cookie; }
    bool GetActive() { return active; }
    quint32 GetSessionIdleTime() { return 93; }
    void Lock()
    {
        ++locks;
        if (lockFails)
            sendErrorReply(QDBusError::Failed, "no locker");
    }
};

class FakeGnomeSession : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    QList<quint32> flags, released;

public Q_SLOTS:
    quint32 Inhibit(const QString&, quint32, const QString&, quint32 f)
    {
        flags << f;
        return 7;
    }
    void Uninhibit(quint32 cookie) { released << cookie; }
};

class FakeLogindManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(quint32) { return QDBusObjectPath("/org/freedesktop/login1/session/_3"); }
};

class FakeLogindSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool locked = false;
    int locks = 0;
    QStringList brightness;
    bool lockedHint() const { return locked; }

public Q_SLOTS:
    void Lock() { ++locks; }
    void SetBrightness(const QString& subsystem, const QString& name, quint32 value)
    {
        brightness << QString("%1/%2=%3").arg(subsystem, name).arg(value);
    }
};

class FakeUPower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
    Q_PROPERTY(bool OnBattery READ onBattery)
public:
    bool onBattery() const { return true; }
public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices()
    {
        return {QDBusObjectPath("/org/freedesktop/UPower/devices/line_power_AC"),
                QDBusObjectPath("/org/freedesktop/UPower/devices/battery_BAT0")};
    }
};

class FakeUPowerDevice : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(bool IsPresent MEMBER present)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(qlonglong TimeToEmpty MEMBER timeToEmpty)
    Q_PROPERTY(bool Online MEMBER online)
public:
    uint type = 0;
    bool powerSupply = true, present = true, online = false;
    double percentage = 0;
    uint state = 0;
    qlonglong timeToEmpty = 0;
};

class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited MEMBER inhibited)
public:
    bool inhibited = true;
};

// The desktop's file manager: records what it was asked to show, or fails.
class FakeFileManager1 : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    bool fails = false;
    QList<QStringList> shown;
    QList<QStringList> folders;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString&)
    {
        shown << uris;
        if (fails)
            sendErrorReply(QDBusError::Failed, "cannot");
    }
    void ShowFolders(const QStringList& uris, const QString&)
    {
        folders << uris;
        if (fails)
            sendErrorReply(QDBusError::Failed, "cannot");
    }
};

// Services live on their own connection, so calls go through the bus
// daemon as they would to a real service.
class DBusServicesTest : public tarvio::test::FakeServiceBusTest {
protected:
    DBusServicesTest() : FakeServiceBusTest(QStringLiteral("fake-services")) {}
    void SetUp() override
    {
        FakeServiceBusTest::SetUp();
        session = clientBus();
    }
    void signalLocked(bool locked)
    {
        auto m = QDBusMessage::createSignal("/org/freedesktop/login1/session/_3", "org.freedesktop.DBus.Properties",
                                            "PropertiesChanged");
        m << QString("org.freedesktop.login1.Session") << QVariantMap{{"LockedHint", locked}} << QStringList{};
        m_bus.send(m);
    }
    template <class T, class Call>
    static T await(Call call)
    {
        std::optional<T> out;
        call([&](T v) { out = std::move(v); });
        [&] { TARVIO_ASSERT_SOON(out.has_value(), 4000); }();
        return out.value_or(T{});
    }

    QtClock clock;
    QDBusConnection session{QString()};
};

TEST_F(DBusServicesTest, KeepAwakeHoldsOnlyWithACookie)
{
    FakeScreenSaverService saver;
    serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver);
    SessionKeepAwake awake(clock, session);

    EXPECT_TRUE(await<bool>([&](auto cb) { awake.inhibit("Tarvio Keep Awake", cb); }));
    EXPECT_TRUE(awake.isHeld());
    EXPECT_TRUE(await<bool>([&](auto cb) { awake.inhibit("again", cb); })) << "a second ask reuses the hold";
    EXPECT_EQ(saver.reasons, QStringList{"Tarvio|Tarvio Keep Awake"});

    awake.release();
    EXPECT_FALSE(awake.isHeld());
    TARVIO_ASSERT_SOON((saver.released) == (QList<quint32>{41}), 3000);

    saver.refuse = true;
    EXPECT_FALSE(await<bool>([&](auto cb) { awake.inhibit("x", cb); })) << "no GNOME session to fall back to";
    EXPECT_FALSE(awake.isHeld());
}

TEST_F(DBusServicesTest, KeepAwakeFallsBackToTheGnomeSession)
{
    FakeGnomeSession gnome;
    serve("org.gnome.SessionManager", "/org/gnome/SessionManager", &gnome);
    SessionKeepAwake awake(clock, session);
    EXPECT_TRUE(await<bool>([&](auto cb) { awake.inhibit("r", cb); }));
    EXPECT_EQ(gnome.flags, QList<quint32>{8});
    awake.release();
    TARVIO_ASSERT_SOON((gnome.released) == (QList<quint32>{7}), 3000);
}

TEST_F(DBusServicesTest, KeepAwakeTimesOutAndHandsBackALateCookie)
{
    FakeScreenSaverService saver;
    saver.holdReplies = true;
    serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver);
    FakeClock fake;
    SessionKeepAwake awake(fake, session);

    std::optional<bool> ok;
    awake.inhibit("r", [&](bool v) { ok = v; });
    TARVIO_ASSERT_SOON((saver.held.size()) == (qsizetype(1)), 3000);
    fake.advance(2.0);
    EXPECT_EQ(ok, false);
    EXPECT_FALSE(awake.isHeld());

    // The answer comes after all: the hold must not leak.
    m_bus.send(saver.held.first().createReply(QVariant::fromValue(quint32(99))));
    TARVIO_ASSERT_SOON((saver.released) == (QList<quint32>{99}), 3000);
}

TEST_F(DBusServicesTest, ScreenLockFollowsLogind)
{
    FakeLogindManager manager;
    FakeLogindSession logind;
    serve("org.freedesktop.login1", "/org/freedesktop/login1", &manager);
    serve("org.freedesktop.login1", "/org/freedesktop/login1/session/_3", &logind);
    SessionScreenLock lock(clock, session, session);

    EXPECT_EQ(await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }), false);
    std::vector<bool> changes;
    lock.setChangeHandler([&](bool l) { changes.push_back(l); });
    logind.locked = true;
    signalLocked(true);
    TARVIO_ASSERT_SOON((changes) == (std::vector<bool>{true}), 3000);
    EXPECT_EQ(await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }), true);

    EXPECT_TRUE(await<bool>([&](auto cb) { lock.lock(cb); }));
    EXPECT_EQ(logind.locks, 1);
}

TEST_F(DBusServicesTest, ScreenLockFallsBackToTheScreenSaver)
{
    FakeScreenSaverService saver;
    saver.active = true;
    serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver);
    SessionScreenLock lock(clock, session, session);

    EXPECT_EQ(await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }), true);
    std::vector<bool> changes;
    lock.setChangeHandler([&](bool l) { changes.push_back(l); });
    auto signal = QDBusMessage::createSignal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                                             "ActiveChanged");
    signal << false;
    m_bus.send(signal);
    TARVIO_ASSERT_SOON((changes) == (std::vector<bool>{false}), 3000);

    EXPECT_TRUE(await<bool>([&](auto cb) { lock.lock(cb); }));
    saver.lockFails = true;
    EXPECT_FALSE(await<bool>([&](auto cb) { lock.lock(cb); })) << "an error reply is no lock";
    EXPECT_EQ(saver.locks, 2);
}

TEST_F(DBusServicesTest, ScreenLockWithNoServiceIsUnknown)
{
    SessionScreenLock lock(clock, session, session);
    EXPECT_EQ(await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }), std::nullopt);
    EXPECT_FALSE(await<bool>([&](auto cb) { lock.lock(cb); }));
}

// The kept lock state, per service: reads at rest ask no bus, the service's
// signals keep the state current, and a new owner is asked again.
TEST_F(DBusServicesTest, ScreenLockAtRestAsksNoBusYetFollowsEachService)
{
    FakeLogindManager manager;
    FakeLogindSession logind;
    FakeScreenSaverService saver;
    struct Case {
        const char* name;
        const char* service;
        std::function<void()> serveIt;
        std::function<void(bool)> setState; // what the service answers when asked
        std::function<void(bool)> signal;
    };
    const Case cases[] = {
        {"logind", "org.freedesktop.login1",
         [&] {
             serve("org.freedesktop.login1", "/org/freedesktop/login1", &manager);
             serve("org.freedesktop.login1", "/org/freedesktop/login1/session/_3", &logind);
         },
         [&](bool l) { logind.locked = l; }, [&](bool l) { signalLocked(l); }},
        {"screensaver", "org.freedesktop.ScreenSaver",
         [&] { serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver); },
         [&](bool l) { saver.active = l; },
         [&](bool l) {
             auto m = QDBusMessage::createSignal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                                                 "ActiveChanged");
             m << l;
             m_bus.send(m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serveIt();
        c.setState(false);
        SessionScreenLock lock(clock, session, session);
        std::vector<bool> changes;
        lock.setChangeHandler([&](bool l) { changes.push_back(l); });
        auto read = [&] { return await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }); };

        int rereads = 0;
        lock.setRereadHandler([&] { ++rereads; });
        EXPECT_EQ(read(), false);
        const int asked = lock.busReads();
        EXPECT_EQ(read(), false);
        EXPECT_EQ(lock.busReads(), asked) << "at rest";
        EXPECT_TRUE(lock.keepsCurrent()) << "nothing to sample for";

        // when the service signals a lock it would not answer when asked,
        // then the read follows the signal: it came from it
        c.signal(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !changes.empty(); }, 3000));
        EXPECT_EQ(read(), true);
        EXPECT_EQ(lock.busReads(), asked);

        // when the name changes owner, then the new owner is asked
        c.setState(false);
        m_bus.unregisterService(c.service);
        ASSERT_TRUE(m_bus.registerService(c.service));
        EXPECT_TRUE(QTest::qWaitFor([&] { return rereads > 0; }, 3000)) << "the new owner was not announced";
        EXPECT_TRUE(QTest::qWaitFor([&] { return read() == false; }, 3000));
        EXPECT_GT(lock.busReads(), asked);

        for (const QString& path : m_paths)
            m_bus.unregisterObject(path);
        m_bus.unregisterService(c.service);
        m_paths.clear();
        m_services.clear();
    }
}

TEST_F(DBusServicesTest, ScreenLockWithNoServiceAsksAgainOnlyWhenOneAppears)
{
    SessionScreenLock lock(clock, QDBusConnection(QString()), session); // no system bus
    auto read = [&] { return await<std::optional<bool>>([&](auto cb) { lock.readLocked(cb); }); };
    EXPECT_EQ(read(), std::nullopt);
    const int asked = lock.busReads();
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(lock.busReads(), asked) << "nobody to ask";
    EXPECT_TRUE(lock.keepsCurrent());
    int rereads = 0;
    lock.setRereadHandler([&] { ++rereads; });

    FakeScreenSaverService saver;
    saver.active = true;
    serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rereads > 0; }, 3000)) << "the screensaver's coming was not announced";
    EXPECT_TRUE(QTest::qWaitFor([&] { return read() == true; }, 3000));
}

TEST_F(DBusServicesTest, PowerSourceReadsUPowerElseSysfs)
{
    FakeUPower upower;
    FakeUPowerDevice line, battery;
    line.type = 1;
    battery.type = 2;
    battery.percentage = 63.6;
    battery.state = 2;
    battery.timeToEmpty = 7260;
    serve("org.freedesktop.UPower", "/org/freedesktop/UPower", &upower);
    serve("org.freedesktop.UPower", "/org/freedesktop/UPower/devices/line_power_AC", &line);
    serve("org.freedesktop.UPower", "/org/freedesktop/UPower/devices/battery_BAT0", &battery);

    test::TempFolder sysfs;
    sysfs.write("BAT0/type", "Battery");
    sysfs.write("BAT0/capacity", "12");
    sysfs.write("BAT0/status", "Charging");
    UPowerPowerSource power(clock, session, sysfs.path());
    EXPECT_EQ(await<std::optional<BatteryReading>>([&](auto cb) { power.read(cb); }),
              (BatteryReading{64, false, false, 121}));
    EXPECT_TRUE(power.reportsChanges());

    int changes = 0;
    power.setChangeHandler([&] { ++changes; });
    auto m = QDBusMessage::createSignal("/org/freedesktop/UPower/devices/battery_BAT0",
                                        "org.freedesktop.DBus.Properties", "PropertiesChanged");
    m << QString("org.freedesktop.UPower.Device") << QVariantMap{{"Percentage", 63.0}} << QStringList{};
    m_bus.send(m);
    TARVIO_ASSERT_SOON(changes > 0, 3000);

    const int heard = changes;
    m_bus.unregisterService("org.freedesktop.UPower");
    m_services.removeAll("org.freedesktop.UPower");
    TARVIO_ASSERT_SOON(changes > heard, 3000) << "the service leaving is a change";
    EXPECT_FALSE(power.reportsChanges());
    EXPECT_EQ(await<std::optional<BatteryReading>>([&](auto cb) { power.read(cb); }),
              (BatteryReading{12, true, true, std::nullopt}));
    EXPECT_FALSE(power.reportsChanges()) << "the sysfs files report nothing";

    test::TempFolder none;
    UPowerPowerSource desktop(clock, session, none.path());
    EXPECT_EQ(await<std::optional<BatteryReading>>([&](auto cb) { desktop.read(cb); }), std::nullopt);
}

TEST_F(DBusServicesTest, PowerSourceWithoutBusOrSupplyAnswersAtOnce)
{
    FakeClock fake;
    test::TempFolder none;
    UPowerPowerSource desktop(fake, QDBusConnection(QString()), none.path()); // no system bus
    std::optional<BatteryReading> reading = BatteryReading{};
    bool answered = false;
    desktop.read([&](std::optional<BatteryReading> r) { answered = true, reading = r; });
    EXPECT_TRUE(answered) << "a desktop without a power supply starts no work elsewhere";
    EXPECT_EQ(reading, std::nullopt);

    test::TempFolder sysfs;
    sysfs.write("BAT0/type", "Battery");
    sysfs.write("BAT0/capacity", "40");
    sysfs.write("BAT0/status", "Full");
    UPowerPowerSource laptop(clock, QDBusConnection(QString()), sysfs.path());
    EXPECT_EQ(await<std::optional<BatteryReading>>([&](auto cb) { laptop.read(cb); }),
              (BatteryReading{40, true, false, std::nullopt}));
}

TEST_F(DBusServicesTest, BrightnessReadsSysfsAndWritesThroughLogind)
{
    FakeLogindManager manager;
    FakeLogindSession logind;
    serve("org.freedesktop.login1", "/org/freedesktop/login1", &manager);
    serve("org.freedesktop.login1", "/org/freedesktop/login1/session/_3", &logind);
    test::TempFolder sys;
    sys.write("intel_backlight/type", "raw");
    sys.write("intel_backlight/brightness", "480");
    sys.write("intel_backlight/max_brightness", "960");
    BacklightBrightness brightness(clock, session, sys.path());

    auto level = await<std::optional<double>>([&](auto cb) { brightness.read(cb); });
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(*level, 0.5);
    EXPECT_TRUE(await<bool>([&](auto cb) { brightness.write(0.25, cb); }));
    EXPECT_TRUE(await<bool>([&](auto cb) { brightness.write(4.0, cb); }));
    EXPECT_EQ(logind.brightness, (QStringList{"backlight/intel_backlight=240", "backlight/intel_backlight=960"}));

    test::TempFolder none;
    BacklightBrightness absent(clock, session, none.path());
    EXPECT_EQ(await<std::optional<double>>([&](auto cb) { absent.read(cb); }), std::nullopt);
    EXPECT_FALSE(await<bool>([&](auto cb) { absent.write(0.5, cb); }));
}

TEST_F(DBusServicesTest, BrightnessWithoutBacklightLooksAgainOnlyNowAndThen)
{
    FakeClock fake;
    test::TempFolder sys;
    BacklightBrightness brightness(fake, session, sys.path());
    std::optional<double> level = 1;
    bool answered = false;
    brightness.read([&](std::optional<double> l) { answered = true, level = l; });
    EXPECT_TRUE(answered) << "a desktop without a backlight answers at once";
    EXPECT_EQ(level, std::nullopt);

    sys.write("acpi_video0/type", "firmware");
    sys.write("acpi_video0/brightness", "5");
    sys.write("acpi_video0/max_brightness", "10");
    fake.advance(10);
    EXPECT_EQ(await<std::optional<double>>([&](auto cb) { brightness.read(cb); }), std::nullopt);
    fake.advance(25);
    EXPECT_EQ(await<std::optional<double>>([&](auto cb) { brightness.read(cb); }), 0.5);
}

TEST_F(DBusServicesTest, FocusFromGsettingsElseTheNotificationServer)
{
    const QString fixtures = test::sourceDir() + "/tests/fixtures/platform/";
    GnomeFocusStatus gnome(clock, session, fixtures + "gsettings-banners-off.sh");
    EXPECT_TRUE(await<bool>([&](auto cb) { gnome.read(cb); }));

    GnomeFocusStatus noSchema(clock, session, fixtures + "gsettings-no-schema.sh");
    EXPECT_FALSE(await<bool>([&](auto cb) { noSchema.read(cb); })) << "nothing answers: not focused";

    FakeNotifications server;
    serve("org.freedesktop.Notifications", "/org/freedesktop/Notifications", &server);
    EXPECT_TRUE(await<bool>([&](auto cb) { noSchema.read(cb); }));
    GnomeFocusStatus missing(clock, session, fixtures + "no-such-program");
    EXPECT_TRUE(await<bool>([&](auto cb) { missing.read(cb); }));
    server.inhibited = false;
    EXPECT_FALSE(await<bool>([&](auto cb) { missing.read(cb); }));
}

TEST_F(DBusServicesTest, FocusGivesUpOnAHungChild)
{
    FakeClock fake;
    GnomeFocusStatus hung(fake, session, test::sourceDir() + "/tests/fixtures/platform/gsettings-hangs.sh");
    std::optional<bool> focused;
    hung.read([&](bool f) { focused = f; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(focused);
    fake.advance(1.0); // the child's share of the deadline
    fake.advance(1.0); // the notification server's
    EXPECT_EQ(focused, false);
}

TEST_F(DBusServicesTest, IdleTimeFromTheScreenSaverWithoutX)
{
    FakeScreenSaverService saver;
    serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", &saver);
    X11IdleTime idle(clock, session); // no GUI here, so no X connection
    EXPECT_EQ(await<std::optional<double>>([&](auto cb) { idle.read(cb); }), 93.0);
}

TEST_F(DBusServicesTest, RevealShowsTheFilesElseOpensTheirFolders)
{
    FakeFileManager1 fm;
    serve("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", &fm);
    QList<QUrl> opened;
    DBusFileManager manager([&](const QUrl& url) {
        opened << url;
        return true;
    }, session);
    // A name a shell would read as two commands stays one file address.
    const QString odd = QStringLiteral("/tmp/a b; rm -rf x $(y).txt");
    manager.reveal({odd, QStringLiteral("/tmp/c.txt")});
    TARVIO_ASSERT_SOON(fm.shown.size() == 1, 4000);
    ASSERT_EQ(fm.shown[0].size(), 2);
    EXPECT_EQ(QUrl(fm.shown[0][0]).toLocalFile(), odd);
    QTest::qWait(50);
    EXPECT_TRUE(opened.isEmpty());

    fm.fails = true;
    manager.reveal({odd, QStringLiteral("/tmp/c.txt"), QStringLiteral("/var/d")});
    TARVIO_ASSERT_SOON(opened.size() == 2, 4000);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile("/tmp"), QUrl::fromLocalFile("/var")}))
        << "each containing folder once";
}

TEST_F(DBusServicesTest, ShowFoldersOpensTheFolderItselfElseInTheDefaultApplication)
{
    FakeFileManager1 fm;
    serve("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", &fm);
    QList<QUrl> opened;
    DBusFileManager manager([&](const QUrl& url) {
        opened << url;
        return true;
    }, session);
    const QString folder = QStringLiteral("/tmp/data $(x) #1/Tarvio");
    manager.showFolders({folder});
    TARVIO_ASSERT_SOON(fm.folders.size() == 1, 4000);
    EXPECT_EQ(fm.folders[0].size(), 1);
    EXPECT_EQ(QUrl(fm.folders[0][0]).toLocalFile(), folder);
    EXPECT_TRUE(fm.shown.isEmpty()) << "a folder call, not a selection in its parent";
    QTest::qWait(50);
    EXPECT_TRUE(opened.isEmpty());

    fm.fails = true;
    manager.showFolders({folder});
    TARVIO_ASSERT_SOON(opened.size() == 1, 4000);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder)) << "the folder, not its parent";
}

} // namespace

#include "dbusservices_test.moc"
