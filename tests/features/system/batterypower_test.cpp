#include "features/system/power/accessoryscan.h"
#include "features/system/power/batterypanel.h"
#include "features/system/power/connectedbatterydevices.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessorybatteries.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <QSignalSpy>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <deque>

using namespace tarvio;

namespace {

// Blocking work waits until the test runs it, continuation included.
struct ManualOffMain {
    std::deque<std::function<std::function<void()>()>> work;
    OffMain runner()
    {
        return [this](std::function<std::function<void()>()> w) { work.push_back(std::move(w)); };
    }
    int runAll()
    {
        int n = 0;
        while (!work.empty()) {
            auto w = std::move(work.front());
            work.pop_front();
            if (auto then = w())
                then();
            ++n;
        }
        return n;
    }
};

const QString kDot = QStringLiteral(" \u00B7 ");
const QString kTools = QStringLiteral("/usr/local/bin");

QString runLine(const QString& tool, const QStringList& args) { return (QStringList{kTools + u'/' + tool} + args).join(u' '); }

QString batteryQuery(const QString& id)
{
    return runLine("ideviceinfo", {"-n", "-u", id, "-q", "com.apple.mobile.battery", "-k", "BatteryCurrentCapacity"});
}

QString nameQuery(const QString& id) { return runLine("ideviceinfo", {"-n", "-u", id, "-k", "DeviceName"}); }

QByteArray profile(const QString& devices)
{
    return QStringLiteral(R"({"SPBluetoothDataType":[{"device_connected":[%1]}]})").arg(devices).toUtf8();
}

} // namespace

TEST(BatteryDetailsTest, PowerSourceLevels_RoundHalvesAwayAndHoldTo100)
{
    const struct {
        qint64 current, max;
        std::optional<int> level;
    } cases[] = {{1, 8, 13}, {2, 3, 67}, {1, 3, 33}, {5, 4, 100}, {0, 10, 0}, {3, 0, std::nullopt}, {3, -1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(batterydetails::level(c.current, c.max), c.level) << c.current << "/" << c.max;
}

TEST(BatteryDetailsTest, PowerSourceRows_SkipTheOwnBatteryIncompleteOnesAndAllWithoutBluetooth)
{
    const std::vector<PowerSourceDescription> sources{
        {"Internal", "InternalBattery", 50, 100},
        {"Mouse", "5", 45, 100},
        {"", "5", 45, 100},
        {"Keyboard", "6", std::nullopt, 100},
        {"Pad", "12", 1, 8},
    };
    const auto rows = batterydetails::powerSourceRows(sources, 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (BatteryAccessory{"Mouse", "Mouse", 45, "batteries"}));
    EXPECT_EQ(rows[1].percent, 13);
    for (int authorization : {0, 1, 2})
        EXPECT_TRUE(batterydetails::powerSourceRows(sources, authorization).empty());
    EXPECT_EQ(batterydetails::chipName("Apple M1 Apple Pro"), "M1 Pro");
    EXPECT_EQ(batterydetails::chipName("AMD Ryzen 7"), "AMD Ryzen 7");
}

TEST(BatteryDetailsTest, Store_ReadsAtMostEvery30SecondsOneAtATime_AndPublishesOnlyChanges)
{
    FakeClock clock;
    FakeAccessoryBatteries source;
    ManualOffMain off;
    BatteryDetailsStore store(clock, &source, off.runner());
    QSignalSpy changed(&store, &BatteryDetailsStore::changed);
    source.details.health = 87;

    store.refresh();
    store.refresh(); // while one reads: dropped, not queued
    EXPECT_EQ(off.runAll(), 1);
    EXPECT_EQ(store.value().health, 87);
    EXPECT_EQ(changed.count(), 1);

    clock.advance(29);
    store.refresh();
    EXPECT_EQ(off.runAll(), 0);
    clock.advance(1);
    store.refresh();
    EXPECT_EQ(off.runAll(), 1);
    EXPECT_EQ(changed.count(), 1); // the same reading again
}

TEST(BatteryAccessoryTest, JsonNeedsAllFourKeys)
{
    const BatteryAccessory a{"bt-Buds", "Buds", 80, "airpods"};
    EXPECT_EQ(accessoryFromJson(accessoryToJson(a)), a);
    for (const char* key : {"id", "name", "percent", "symbol"}) {
        auto j = accessoryToJson(a);
        j.erase(key);
        EXPECT_FALSE(accessoryFromJson(j)) << key;
    }
    auto wrong = accessoryToJson(a);
    wrong["percent"] = "80";
    EXPECT_FALSE(accessoryFromJson(wrong));
}

TEST(AccessoryScanTest, Phones_ListingCapNamesSymbolsAndBadAnswers)
{
    FakeAccessoryBatteries tools;
    tools.authorization = 2;
    tools.executables = {kTools + "/idevice_id", kTools + "/ideviceinfo"};
    QStringList ids;
    for (int i = 0; i < 10; ++i)
        ids << QStringLiteral("u%1").arg(i);
    tools.outputs[runLine("idevice_id", {"-n"})] = ids.mid(0, 3).join('\n') + "\n\n\r" + ids.mid(3).join("\u2028");
    const QString answers[] = {"100", "101", "-1", "", "50%", " 42\n", "+7", "9", "10", "11"};
    for (int i = 0; i < 10; ++i)
        tools.outputs[batteryQuery(ids[i])] = answers[i];
    tools.outputs[nameQuery("u0")] = "Anna's iPAD\n";
    tools.outputs[nameQuery("u5")] = "  \n";

    const auto rows = accessoryscan::connectedDevices(tools);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (BatteryAccessory{"ios-u0", "Anna's iPAD", 100, "ipad"}));
    EXPECT_EQ(rows[1], (BatteryAccessory{"ios-u5", "iPhone", 42, "iphone.gen3"}));
    EXPECT_EQ(rows[2].percent, 7);
    EXPECT_EQ(rows[3].id, "ios-u7");
    // the eighth identifier is the last one asked about
    EXPECT_FALSE(tools.runs.contains(batteryQuery("u8")));
    EXPECT_LE(tools.runs.size(), 18);
    EXPECT_EQ(tools.reportReads, 0); // no Bluetooth without authorization
}

TEST(AccessoryScanTest, Phones_BothToolsMustShareAFolder)
{
    FakeAccessoryBatteries tools;
    tools.executables = {kTools + "/idevice_id", "/usr/bin/ideviceinfo"};
    EXPECT_TRUE(accessoryscan::connectedDevices(tools).empty());
    EXPECT_TRUE(tools.runs.isEmpty());
}

TEST(AccessoryScanTest, BluetoothProfile_RowsPerLevelKind)
{
    const struct {
        const char* device;
        std::vector<BatteryAccessory> rows;
    } cases[] = {
        {R"({"AirPods Pro":{"device_batteryLevelLeft":"80 %","device_batteryLevelRight":"80 %"}})",
         {{"bt-AirPods Pro", "AirPods Pro", 80, "airpodspro"}}},
        {R"({"AirPods":{"device_batteryLevelLeft":"70 %","device_batteryLevelRight":"80 %","device_batteryLevelCase":"40%"}})",
         {{"bt-left-AirPods", "AirPods" + kDot + "Left", 70, "airpods"},
          {"bt-right-AirPods", "AirPods" + kDot + "Right", 80, "airpods"},
          {"bt-case-AirPods", "AirPods" + kDot + "Case", 40, "airpods.chargingcase"}}},
        {R"({"Buds":{"device_batteryLevelRight":"30%"}})", {{"bt-right-Buds", "Buds" + kDot + "Right", 30, "headphones"}}},
        {R"({"Buds":{"device_batteryLevelCase":"90%"}})", {{"bt-case-Buds", "Buds" + kDot + "Case", 90, "airpods.chargingcase"}}},
        {R"({"AirPods Max":{"device_batteryLevelMain":"55 %","device_batteryLevel":"60 %"}})",
         {{"bt-AirPods Max", "AirPods Max", 55, "airpodsmax"}}},
        {R"({"Speaker":{"device_batteryLevel":"60 %"}})", {{"bt-Speaker", "Speaker", 60, "headphones"}}},
        {R"({"Speaker":{"device_batteryLevelMain":60}})", {}},
        {R"({"Speaker":{"device_batteryLevelMain":"120 %"}})", {}},
        {R"({"Speaker":{"device_batteryLevelMain":"5½ %"}})", {}},
        {R"({"Speaker":{"device_batteryLevelMain":"٥٠ %"}})", {{"bt-Speaker", "Speaker", 50, "headphones"}}},
        {R"({"Speaker":{}})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessoryscan::bluetoothRows(profile(QString::fromUtf8(c.device))), c.rows) << c.device;

    for (const char* bad : {"", "[]", R"({"SPBluetoothDataType":{}})", R"({"SPBluetoothDataType":[1]})", "{\"SPBluetoothDataType\":["})
        EXPECT_TRUE(accessoryscan::bluetoothRows(QByteArray(bad)).empty()) << bad;
}

TEST(BatteryPanelTest, Texts)
{
    BatteryDetails d;
    EXPECT_EQ(batterypanel::title(d, "en"), "Computer");
    EXPECT_EQ(batterypanel::detailsLine(d, "en"), "");
    d = {.cycles = 312, .health = 87, .temperature = 31, .chip = "M2 Pro", .computerName = "ThinkPad X1"};
    EXPECT_EQ(batterypanel::title(d, "en"), "ThinkPad X1 M2 Pro");
    EXPECT_EQ(batterypanel::detailsLine(d, "en"), "Condition 87% \u00B7 312 cycles \u00B7 31 \u00B0C");

    BatteryReading status{.percent = 50, .externalPower = true, .charging = true, .remainingMinutes = 65};
    EXPECT_EQ(batterypanel::timeLine(status, "en"), "Until full 1h 5m");
    status.charging = false;
    status.remainingMinutes = 45;
    EXPECT_EQ(batterypanel::timeLine(status, "en"), "Remaining 45m");
    status.remainingMinutes.reset();
    EXPECT_EQ(batterypanel::timeLine(status, "en"), "");

    const struct {
        int percent;
        double width;
        bool red;
    } bars[] = {{20, 8, true}, {21, 8.4, false}, {100, 40, false}, {0, 0, true}};
    for (const auto& b : bars) {
        EXPECT_DOUBLE_EQ(batterypanel::barWidth(b.percent), b.width) << b.percent;
        EXPECT_EQ(batterypanel::barIsRed(b.percent), b.red) << b.percent;
    }
    EXPECT_EQ(batterypanel::accessoryName("Buds" + kDot + "Left", "en"), "Buds" + kDot + "Left");
}

TEST(BatteryPanelTest, PowerSourceRowsComeFirst_AndHideDiscoveredOnesOfTheSameName)
{
    const std::vector<BatteryAccessory> sources{{"Mouse", "Mouse", 40, "batteries"}, {"Buds", "Buds", 70, "batteries"}};
    const std::vector<BatteryAccessory> found{{"bt-Buds", "Buds", 71, "headphones"}, {"ios-1", "Phone", 90, "iphone.gen3"}};
    const auto rows = batterypanel::rows(sources, found);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].id, "Buds");
    EXPECT_EQ(rows[2].id, "ios-1");
}

class DiscoveryTest : public testing::Test {
protected:
    std::unique_ptr<ConnectedBatteryDevices> make()
    {
        return std::make_unique<ConnectedBatteryDevices>(
            clock, defaults, island, &source, off.runner(),
            ConnectedBatteryDevices::Host{.screenIsLocked = [this] { return locked; },
                                          .scan = [this](AccessoryBatteries&) {
                                              ++scans;
                                              return next;
                                          }});
    }
    void cacheWritten(double secondsAgo, std::vector<BatteryAccessory> rows)
    {
        defaults.setData(batterycache::key, batterycache::encode({clock.now().addMSecs(qint64(-secondsAgo * 1000)), rows}));
    }
    // One accepted scan with `rows`, 120 s after the last.
    void scan(ConnectedBatteryDevices& d, std::vector<BatteryAccessory> rows)
    {
        next = std::move(rows);
        clock.advance(121);
        d.refresh();
        off.runAll();
    }
    QStringList bannerTitles() const
    {
        QStringList t;
        for (const IslandBanner& b : island.banners)
            t << b.title;
        return t;
    }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeAccessoryBatteries source;
    ManualOffMain off;
    std::vector<BatteryAccessory> next;
    bool locked = false;
    int scans = 0;
};

TEST_F(DiscoveryTest, CacheAge_DecidesTheStartupScan)
{
    const struct {
        double age;
        bool published;
        int scansAfterStartup;
    } cases[] = {{30, true, 0}, {119, true, 1}, {120, false, 1}};
    for (const auto& c : cases) {
        cacheWritten(c.age, {{"ios-1", "Phone", 50, "iphone.gen3"}});
        scans = 0;
        auto d = make();
        EXPECT_EQ(d->devices().size(), c.published ? 1u : 0u) << c.age;
        d->start();
        d->start(); // one timer, one startup scan
        clock.advance(ConnectedBatteryDevices::startupScanDelay);
        off.runAll();
        EXPECT_EQ(scans, c.scansAfterStartup) << c.age;
        d->stop();
        defaults.remove(batterycache::key);
    }
}

TEST_F(DiscoveryTest, CachedBluetoothRows_NeedBluetooth_DamagedCacheIsIgnored)
{
    source.authorization = 2;
    cacheWritten(10, {{"ios-1", "Phone", 50, "iphone.gen3"}, {"bt-Buds", "Buds", 60, "headphones"}});
    EXPECT_EQ(make()->devices(), (std::vector<BatteryAccessory>{{"ios-1", "Phone", 50, "iphone.gen3"}}));
    for (const char* damaged : {"{", R"({"date":1})", R"({"date":"x","devices":[]})", R"({"date":1,"devices":[{"id":"a"}]})"}) {
        defaults.setData(batterycache::key, QByteArray(damaged));
        EXPECT_TRUE(make()->devices().empty()) << damaged;
    }
}

TEST_F(DiscoveryTest, StopDuringAScan_DiscardsIt)
{
    auto d = make();
    next = {{"ios-1", "Phone", 50, "iphone.gen3"}};
    d->refresh();
    EXPECT_TRUE(d->refreshing());
    d->stop();
    off.runAll();
    EXPECT_FALSE(d->refreshing());
    EXPECT_TRUE(d->devices().empty());
    EXPECT_FALSE(defaults.dataValue(batterycache::key));
}

TEST_F(DiscoveryTest, NewEarphones_OneBannerForTheFirstName_LevelsInOrder)
{
    auto d = make();
    scan(*d, {{"bt-Old", "Old", 50, "headphones"}}); // the first scan never alerts
    EXPECT_TRUE(island.banners.isEmpty());
    scan(*d, {{"bt-Old", "Old", 50, "headphones"},
              {"bt-case-Zed AirPods", "Zed AirPods" + kDot + "Case", 10, "airpods.chargingcase"},
              {"bt-case-AirPods Pro", "AirPods Pro" + kDot + "Case", 40, "airpods.chargingcase"},
              {"bt-right-AirPods Pro", "AirPods Pro" + kDot + "Right", 75, "airpodspro"},
              {"bt-left-AirPods Pro", "AirPods Pro" + kDot + "Left", 80, "airpodspro"}});
    ASSERT_EQ(island.banners.size(), 1);
    const IslandBanner& b = island.banners.front();
    EXPECT_EQ(b.title, "AirPods Pro");
    EXPECT_TRUE(b.verbatimTitle);
    EXPECT_TRUE(b.isBattery);
    EXPECT_EQ(b.symbol, "airpods.chargingcase");
    EXPECT_EQ(b.accessoryLevels, (QList<AccessoryBatteryLevel>{{"L", 80}, {"R", 75}, {"Case", 40}}));

    scan(*d, {{"bt-Sony", "Sony", 50, "headphones"}});
    EXPECT_EQ(island.banners.size(), 1); // not an AirPods name
}

TEST_F(DiscoveryTest, FullCharge_OnlyOnTheWayTo100_AndEachSwitchAlone)
{
    const struct {
        bool connection, fullCharge;
        QStringList banners;
    } cases[] = {{true, true, {"AirPods", "Phone"}}, {false, true, {"Phone"}}, {true, false, {"AirPods"}}};
    for (const auto& c : cases) {
        island.banners.clear();
        island.record.extra.connectionAlerts = c.connection;
        island.record.extra.accessoryFullCharge = c.fullCharge;
        auto d = make();
        scan(*d, {{"ios-1", "Phone", 99, "iphone.gen3"}, {"ios-2", "Pad", 100, "ipad"}});
        scan(*d, {{"ios-1", "Phone", 100, "iphone.gen3"}, {"ios-2", "Pad", 100, "ipad"}, {"ios-3", "New", 100, "ipad"},
                  {"bt-AirPods", "AirPods", 60, "airpods"}});
        EXPECT_EQ(bannerTitles(), c.banners) << c.connection << c.fullCharge;
        defaults.remove(batterycache::key);
    }
}

TEST_F(DiscoveryTest, LockedScreen_SkipsAlertsButTakesTheList)
{
    auto d = make();
    scan(*d, {});
    locked = true;
    scan(*d, {{"bt-AirPods", "AirPods", 60, "airpods"}});
    locked = false;
    scan(*d, {{"bt-AirPods", "AirPods", 60, "airpods"}});
    EXPECT_TRUE(island.banners.isEmpty());
    EXPECT_EQ(d->devices().size(), 1u);
}

TEST_F(DiscoveryTest, DiscoverySwitch_RunsWhileAnyOfTheThreeIsOn)
{
    auto d = make();
    const struct {
        bool battery, connection, fullCharge, started;
    } cases[] = {{false, true, false, true}, {false, false, true, true}, {true, false, false, true}, {false, false, false, false}};
    for (const auto& c : cases) {
        island.record.extra.connectionAlerts = c.connection;
        island.record.extra.accessoryFullCharge = c.fullCharge;
        d->setDeviceDiscoveryEnabled(c.battery);
        EXPECT_EQ(d->started(), c.started);
    }
    // stopped, the panel still scans once the last one is old enough
    d->refresh();
    EXPECT_EQ(off.runAll(), 1);
}
