// The battery panel, the accessory scan and the lock notices against
// stand-ins for UPower, BlueZ and logind on the test session's bus.
#include "features/system/input/keyboardcleaner.h"
#include "features/system/power/accessoryscan.h"
#include "features/system/power/batterydetails.h"
#include "features/system/power/offmain.h"
#include "features/system/systemmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakekeyboardgrab.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/linuxaccessorybatteries.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/sessionscreenlock.h"
#include "tests/support/fakeservicebus.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <future>

using BluezObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;
Q_DECLARE_METATYPE(BluezObjects)

using namespace tarvio;

namespace {

class FakeUPowerManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
public:
    QList<QDBusObjectPath> devices;
public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices() { return devices; }
};

class FakeUPowerBattery : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(QString Model MEMBER model)
    Q_PROPERTY(QString Vendor MEMBER vendor)
    Q_PROPERTY(int ChargeCycles MEMBER chargeCycles)
    Q_PROPERTY(double Capacity MEMBER capacity)
    Q_PROPERTY(double Temperature MEMBER temperature)
public:
    uint type = 2;
    bool powerSupply = true;
    double percentage = 50;
    QString model, vendor;
    int chargeCycles = -1;
    double capacity = 0, temperature = 0;
};

class FakeBluez : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.ObjectManager")
public:
    BluezObjects objects;
public Q_SLOTS:
    BluezObjects GetManagedObjects() { return objects; }
};

class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(quint32) { return QDBusObjectPath("/org/freedesktop/login1/session/_7"); }
};

class FakeLoginSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool lockedHint() const { return false; }
};

class SystemServicesTest : public tarvio::test::FakeServiceBusTest {
protected:
    SystemServicesTest() : FakeServiceBusTest(QStringLiteral("fake-system-services")) {}
    void SetUp() override
    {
        FakeServiceBusTest::SetUp();
        if (IsSkipped())
            return;
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<BluezObjects>();
    }
    void serveUPower(std::vector<FakeUPowerBattery*> devices)
    {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const QString path = QStringLiteral("/org/freedesktop/UPower/devices/d%1").arg(i);
            upower.devices << QDBusObjectPath(path);
            serve("org.freedesktop.UPower", path, devices[i]);
        }
        serve("org.freedesktop.UPower", "/org/freedesktop/UPower", &upower);
    }
    void addBluezDevice(const QString& path, const QString& alias, bool connected, std::optional<uint> battery)
    {
        QMap<QString, QVariantMap> interfaces{
            {"org.bluez.Device1", {{"Alias", alias}, {"Connected", connected}}}};
        if (battery)
            interfaces.insert("org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(uchar(*battery))}});
        bluez.objects.insert(QDBusObjectPath(path), interfaces);
    }
    LinuxAccessoryBatteries backend()
    {
        LinuxAccessoryBatteries::Paths paths;
        paths.powerSupply = folder.file("power_supply");
        paths.hwmon = folder.file("hwmon");
        paths.cpuinfo = folder.write("cpuinfo", "processor\t: 0\nmodel name\t: Test CPU 9000\n");
        paths.productName = folder.write("product_name", "ThinkPad X1\n");
        return LinuxAccessoryBatteries(paths, 2000, clientBus());
    }
    // The backend blocks on the bus; the stand-ins answer on this thread.
    template <class F>
    static auto offThread(F work)
    {
        auto result = std::async(std::launch::async, std::move(work));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return result.get();
    }

    test::TempFolder folder;
    FakeUPowerManager upower;
    FakeBluez bluez;
};

TEST_F(SystemServicesTest, TheBatteryPanelReadsUPowerAndTheAccessoriesNeedBluetooth)
{
    FakeUPowerBattery line, battery, mouse, ups, nameless;
    line.type = 1;
    battery.chargeCycles = 312;
    battery.capacity = 87.6;
    battery.temperature = 31.7;
    mouse.type = 5;
    mouse.powerSupply = false;
    mouse.model = "MX Anywhere";
    mouse.percentage = 55;
    ups.type = 3;
    ups.model = "Back-UPS";
    nameless.type = 6;
    serveUPower({&line, &battery, &mouse, &ups, &nameless});
    if (HasFatalFailure() || IsSkipped())
        return;

    const struct {
        const char* name;
        bool adapter;
        std::vector<QString> accessories;
    } cases[] = {
        {"with an adapter", true, {"MX Anywhere"}},
        {"without one", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bluez.objects.clear();
        if (c.adapter)
            bluez.objects.insert(QDBusObjectPath("/org/bluez/hci0"), {{"org.bluez.Adapter1", {{"Powered", true}}}});
        if (!m_paths.contains("/")) {
            serve("org.bluez", "/", &bluez);
            if (HasFatalFailure() || IsSkipped())
                return;
        }
        QtClock clock;
        LinuxAccessoryBatteries batteries = backend();
        BatteryDetailsStore store(clock, &batteries, threadPoolOffMain());
        QSignalSpy changed(&store, &BatteryDetailsStore::changed);
        store.refresh();
        TARVIO_ASSERT_SOON(!store.inFlight() && changed.count() > 0, 10000);
        const BatteryDetails& d = store.value();
        EXPECT_EQ(d.cycles, 312);
        EXPECT_EQ(d.health, 88);
        EXPECT_EQ(d.temperature, 31);
        EXPECT_EQ(d.chip, QStringLiteral("Test CPU 9000"));
        EXPECT_EQ(d.computerName, QStringLiteral("ThinkPad X1"));
        std::vector<QString> names;
        for (const BatteryAccessory& a : d.accessories) {
            names.push_back(a.name);
            EXPECT_EQ(a.percent, 55);
            EXPECT_EQ(a.symbol, QStringLiteral("batteries"));
        }
        EXPECT_EQ(names, c.accessories);
    }
}

TEST_F(SystemServicesTest, WithoutUPowerTheKernelsFilesStandIn)
{
    // No UPower on the bus: cycles and health from power_supply, the
    // temperature from hwmon.
    folder.write("power_supply/BAT0/type", "Battery\n");
    folder.write("power_supply/BAT0/cycle_count", "41\n");
    folder.write("power_supply/BAT0/energy_full", "45000000\n");
    folder.write("power_supply/BAT0/energy_full_design", "50000000\n");
    folder.write("hwmon/hwmon0/temp1_input", "36500\n");
    LinuxAccessoryBatteries batteries = backend();
    const BatteryDetailsReading r = offThread([&] { return batteries.readDetails(); });
    EXPECT_EQ(r.cycles, 41);
    EXPECT_EQ(r.health, 90);
    EXPECT_EQ(r.temperature, 36);
    EXPECT_TRUE(offThread([&] { return batteries.powerSources(); }).empty());
    EXPECT_EQ(offThread([&] { return batteries.bluetoothAuthorization(); }), 2) << "no BlueZ, no adapter";
    EXPECT_FALSE(offThread([&] { return batteries.bluetoothReport(); }).has_value());
}

TEST_F(SystemServicesTest, TheScanListsConnectedBlueZDevicesWithABattery)
{
    bluez.objects.insert(QDBusObjectPath("/org/bluez/hci0"), {{"org.bluez.Adapter1", {{"Powered", true}}}});
    addBluezDevice("/org/bluez/hci0/dev_01", "Ana's AirPods Pro", true, 65);
    addBluezDevice("/org/bluez/hci0/dev_02", "Desk Speaker", true, std::nullopt);
    addBluezDevice("/org/bluez/hci0/dev_03", "Old Headset", false, 80);
    addBluezDevice("/org/bluez/hci0/dev_04", "Studio Headphones", true, 100);
    serve("org.bluez", "/", &bluez);
    if (HasFatalFailure() || IsSkipped())
        return;
    LinuxAccessoryBatteries batteries = backend();
    // No phone tools in the folder searched: only the Bluetooth rows.
    const auto rows = offThread([&] { return accessoryscan::connectedDevices(batteries, {folder.path()}); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Ana's AirPods Pro"));
    EXPECT_EQ(rows[0].percent, 65);
    EXPECT_EQ(rows[0].symbol, QStringLiteral("airpodspro"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Studio Headphones"));
    EXPECT_EQ(rows[1].percent, 100);
    EXPECT_EQ(rows[1].symbol, QStringLiteral("headphones"));
}

TEST_F(SystemServicesTest, LogindsLockAndSleepEndKeyboardCleaning)
{
    FakeLoginManager manager;
    FakeLoginSession session;
    serve("org.freedesktop.login1", "/org/freedesktop/login1", &manager);
    serve("org.freedesktop.login1", "/org/freedesktop/login1/session/_7", &session);
    if (HasFatalFailure() || IsSkipped())
        return;
    const auto lockSignal = [] {
        return QDBusMessage::createSignal("/org/freedesktop/login1/session/_7", "org.freedesktop.login1.Session", "Lock");
    };
    const auto sleepSignal = [](bool sleeping) {
        auto m = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                            "PrepareForSleep");
        m << sleeping;
        return m;
    };
    const struct {
        const char* name;
        QDBusMessage signal;
    } cases[] = {
        {"logind asks to lock", lockSignal()},
        {"going to sleep", sleepSignal(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QtClock clock;
        MemoryDefaults defaults;
        FakeIslandContext island;
        FakeKeyboardGrab grab;
        SessionScreenLock lock(clock, clientBus(), clientBus());
        SystemModule system(clock, defaults, island, {.screenLock = &lock, .keyboardGrab = &grab});
        system.start();
        system.keyboardCleaner().start();
        ASSERT_TRUE(system.keyboardCleaner().isActive());
        ASSERT_TRUE(island.liveActivityInputs().keyboardCleaning);
        // Sent again until it lands: the lock subscribes once logind has
        // named our session.
        TARVIO_ASSERT_SOON((m_bus.send(c.signal), !system.keyboardCleaner().isActive()), 4000);
        EXPECT_FALSE(grab.held);
        TARVIO_ASSERT_SOON(!island.liveActivityInputs().keyboardCleaning, 2000);
        system.stop();
    }
}

} // namespace

#include "systemservices_test.moc"
