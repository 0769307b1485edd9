#include "platform/linux/systemreadings.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using Files = std::vector<std::pair<const char*, const char*>>;

void lay(const test::TempFolder& f, const Files& files)
{
    for (const auto& [path, content] : files)
        f.write(path, content);
}

struct SupplyCase {
    const char* name;
    Files files;
    std::optional<BatteryReading> expected;
};

class PowerSupplyTest : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(PowerSupplyTest, ReadsTheSystemBattery)
{
    test::TempFolder f;
    lay(f, GetParam().files);
    EXPECT_EQ(batteryFromPowerSupply(f.path()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PowerSupplyTest,
    ::testing::Values(
        SupplyCase{"discharging_with_estimate",
                   {{"AC/type", "Mains\n"}, {"AC/online", "0\n"}, {"BAT0/type", "Battery\n"}, {"BAT0/capacity", "57\n"},
                    {"BAT0/status", "Discharging\n"}, {"BAT0/energy_now", "30000000\n"}, {"BAT0/power_now", "12000000\n"}},
                   BatteryReading{57, false, false, 150}},
        SupplyCase{"charging_on_mains_has_no_estimate",
                   {{"AC/type", "Mains"}, {"AC/online", "1"}, {"BAT0/type", "Battery"}, {"BAT0/capacity", "80"},
                    {"BAT0/status", "Charging"}, {"BAT0/energy_now", "1"}, {"BAT0/power_now", "5"}},
                   BatteryReading{80, true, true, std::nullopt}},
        SupplyCase{"not_charging_on_mains",
                   {{"ADP1/type", "Mains"}, {"ADP1/online", "1"}, {"BAT1/type", "Battery"}, {"BAT1/capacity", "100"},
                    {"BAT1/status", "Not charging"}},
                   BatteryReading{100, true, false, std::nullopt}},
        SupplyCase{"energy_only_rounds_half_up",
                   {{"BAT0/type", "Battery"}, {"BAT0/energy_now", "4975"}, {"BAT0/energy_full", "5000"},
                    {"BAT0/status", "Full"}},
                   BatteryReading{100, true, false, std::nullopt}},
        SupplyCase{"charge_over_full_is_clamped",
                   {{"BAT0/type", "Battery"}, {"BAT0/charge_now", "5100"}, {"BAT0/charge_full", "5000"},
                    {"BAT0/status", "Discharging"}},
                   BatteryReading{100, false, false, std::nullopt}},
        SupplyCase{"estimate_below_a_minute_is_none",
                   {{"BAT0/type", "Battery"}, {"BAT0/capacity", "1"}, {"BAT0/status", "Discharging"},
                    {"BAT0/charge_now", "1"}, {"BAT0/current_now", "100"}},
                   BatteryReading{1, false, false, std::nullopt}},
        SupplyCase{"peripheral_battery_is_skipped",
                   {{"hidpp_battery_0/type", "Battery"}, {"hidpp_battery_0/scope", "Device"},
                    {"hidpp_battery_0/capacity", "40"}},
                   std::nullopt},
        SupplyCase{"zero_full_capacity_is_skipped",
                   {{"BAT0/type", "Battery"}, {"BAT0/energy_now", "10"}, {"BAT0/energy_full", "0"}}, std::nullopt},
        SupplyCase{"absent_battery_is_skipped",
                   {{"BAT0/type", "Battery"}, {"BAT0/present", "0"}, {"BAT0/capacity", "50"}}, std::nullopt},
        SupplyCase{"desktop_without_battery", {{"AC/type", "Mains"}, {"AC/online", "1"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct UPowerCase {
    const char* name;
    std::vector<UPowerDevice> devices;
    std::optional<bool> onBattery;
    std::optional<BatteryReading> expected;
};

class UPowerMappingTest : public ::testing::TestWithParam<UPowerCase> {};

TEST_P(UPowerMappingTest, MapsDevices)
{
    EXPECT_EQ(batteryFromUPower(GetParam().devices, GetParam().onBattery), GetParam().expected);
}

const UPowerDevice kLineOn{1, true, false, 0, 0, 0, true};
const UPowerDevice kLineOff{1, true, false, 0, 0, 0, false};
const UPowerDevice kUps{3, true, true, 90, 2, 3600, false};

INSTANTIATE_TEST_SUITE_P(
    Devices, UPowerMappingTest,
    ::testing::Values(
        UPowerCase{"discharging", {kLineOff, {2, true, true, 42.4, 2, 5430, false}}, true,
                   BatteryReading{42, false, false, 90}},
        UPowerCase{"charging_on_line_power", {kLineOn, {2, true, true, 99.5, 1, 0, false}}, false,
                   BatteryReading{100, true, true, std::nullopt}},
        UPowerCase{"estimate_of_90_seconds_is_one_minute", {{2, true, true, 10, 2, 90, false}}, true,
                   BatteryReading{10, false, false, 1}},
        UPowerCase{"no_estimate_yet", {{2, true, true, 10, 2, 0, false}}, true, BatteryReading{10, false, false, std::nullopt}},
        UPowerCase{"without_line_device_the_daemon_decides", {{2, true, true, 60, 4, 0, false}}, false,
                   BatteryReading{60, true, false, std::nullopt}},
        UPowerCase{"ups_and_peripherals_are_skipped", {kUps, {2, false, true, 30, 2, 100, false}}, true, std::nullopt},
        UPowerCase{"ups_before_the_battery", {kUps, {2, true, true, 70, 2, 600, false}}, true,
                   BatteryReading{70, false, false, 10}},
        UPowerCase{"nothing", {}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BacklightTest, PrefersFirmwareAndSkipsBrokenDevices)
{
    test::TempFolder f;
    lay(f, {{"acpi_video0/type", "firmware"}, {"acpi_video0/brightness", "3"}, {"acpi_video0/max_brightness", "0"},
            {"radeon_bl0/type", "raw"}, {"radeon_bl0/brightness", "128"}, {"radeon_bl0/max_brightness", "255"},
            {"intel_backlight/type", "firmware"}, {"intel_backlight/brightness", "900"},
            {"intel_backlight/max_brightness", "1200"}});
    const auto b = readBacklight(f.path());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "intel_backlight");
    EXPECT_DOUBLE_EQ(b->level(), 0.75);

    test::TempFolder empty;
    EXPECT_FALSE(readBacklight(empty.path()));
    EXPECT_FALSE(readBacklight(empty.file("missing")));
}

TEST(VideoNodesTest, FindsCaptureNodesHeldOpenByAnyProcess)
{
    test::TempFolder f;
    lay(f, {{"sys/video0/name", "Integrated Camera: Integrated C\n"}, {"sys/video0/index", "0"},
            {"sys/video1/name", "Integrated Camera: Integrated C\n"}, {"sys/video1/index", "1"},
            {"sys/video10/name", "USB Cam"}, {"sys/video10/index", "0"}, {"sys/video2/index", "0"},
            {"dev/video0", ""}, {"dev/video1", ""}, {"dev/video2", ""}, {"dev/video10", ""}, {"proc/123/fd/.keep", ""},
            {"proc/456/fd/.keep", ""}, {"proc/self/fd/.keep", ""}});
    const QString dev = f.file("dev");
    ASSERT_TRUE(QFile::link(dev + "/video1", f.file("proc/123/fd/5")));  // metadata node: not a camera
    ASSERT_TRUE(QFile::link(dev + "/video10", f.file("proc/456/fd/7")));
    ASSERT_TRUE(QFile::link("/dev/null", f.file("proc/456/fd/0")));
    ASSERT_TRUE(QFile::link(dev + "/video0", f.file("proc/self/fd/3"))); // not a pid folder

    const auto nodes = videoNodes(f.file("sys"), dev);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0], (CameraDevice{dev + "/video0", "Integrated Camera: Integrated C"}));
    EXPECT_EQ(nodes[1], (CameraDevice{dev + "/video2", "video2"})) << "a node without a name keeps its own";
    EXPECT_EQ(nodes[2].node, dev + "/video10");

    std::set<QString> paths;
    for (const auto& n : nodes)
        paths.insert(n.node);
    EXPECT_EQ(nodesHeldOpen(f.file("proc"), paths), std::set<QString>{dev + "/video10"});
    EXPECT_TRUE(nodesHeldOpen(f.file("proc"), {}).empty());
}

} // namespace
