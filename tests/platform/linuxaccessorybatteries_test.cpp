// The accessory batteries' Linux readers and the phone tools' runner, with
// fixture tools in a temporary folder.
#include "features/system/power/accessoryscan.h"
#include "platform/linux/linuxaccessorybatteries.h"
#include "tests/support/tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QString tool(const test::TempFolder& folder, const QString& name, const QByteArray& script)
{
    const QString path = folder.write(name, "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(LinuxAccessoryBatteriesTest, Tools_ArgumentsExitStatusUtf8TimeLimitAndCap)
{
    test::TempFolder folder;
    LinuxAccessoryBatteries tools({}, 1500);
    const struct {
        const char* name;
        QByteArray script;
        std::optional<QString> output;
    } cases[] = {
        {"echo", "printf '%s|' \"$@\"", QStringLiteral("-n|-u|a b;rm -rf x|")},
        {"fails", "echo 42; exit 3", std::nullopt},
        {"latin1", "printf 'caf\\351'", std::nullopt},
        // a tool writing much to standard error never blocks on it
        {"noisy", "head -c 2000000 /dev/zero >&2; echo ok", QStringLiteral("ok\n")},
        {"floods", "head -c 3000000 /dev/zero", std::nullopt},
        {"hangs", "echo early; exec sleep 30", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString path = tool(folder, c.name, c.script);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(tools.output(path, {"-n", "-u", "a b;rm -rf x"}), c.output) << c.name;
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
    }
    EXPECT_FALSE(tools.output(folder.file("missing"), {}));
    EXPECT_FALSE(tools.isExecutable(folder.write("plain", "x")));
    EXPECT_TRUE(tools.isExecutable(tool(folder, "idevice_id", "")));
}

TEST(LinuxAccessoryBatteriesTest, Scan_WithFixtureTools)
{
    test::TempFolder folder;
    tool(folder, "idevice_id", "test \"$1\" = -n && printf 'PHONE1\\nPAD2\\n'");
    tool(folder, "ideviceinfo",
         "case \"$*\" in\n"
         "  *PHONE1*BatteryCurrentCapacity) echo 64;;\n"
         "  *PAD2*BatteryCurrentCapacity) echo 100;;\n"
         "  *PHONE1*DeviceName) echo \"Anna's phone\";;\n"
         "  *PAD2*DeviceName) echo 'Work iPad';;\n"
         "  *) exit 1;;\n"
         "esac");
    LinuxAccessoryBatteries tools({}, 3000);
    const auto rows = accessoryscan::connectedDevices(tools, {folder.path() + "/none", folder.path()});
    ASSERT_EQ(rows.size() >= 2, true);
    EXPECT_EQ(rows[0], (BatteryAccessory{"ios-PHONE1", "Anna's phone", 64, "iphone.gen3"}));
    EXPECT_EQ(rows[1], (BatteryAccessory{"ios-PAD2", "Work iPad", 100, "ipad"}));
}

TEST(LinuxAccessoryBatteriesTest, Readings)
{
    using namespace accessoryreadings;
    const auto battery = fromUPower({{"ChargeCycles", -1}, {"Capacity", 86.6}, {"Temperature", 31.7}});
    EXPECT_FALSE(battery.cycles);
    EXPECT_EQ(battery.health, 87);
    EXPECT_EQ(battery.temperature, 31);
    EXPECT_EQ(fromUPower({{"ChargeCycles", 312}, {"Temperature", 0.0}}).cycles, 312);
    EXPECT_FALSE(fromUPower({{"Temperature", 0.0}}).temperature);

    const struct {
        const char* text;
        std::optional<int> supply, hwmon;
    } temps[] = {{"312\n", 31, std::nullopt}, {"9999", std::nullopt, std::nullopt}, {"10000", std::nullopt, 10},
                 {"70000", std::nullopt, 70}, {"70001", std::nullopt, std::nullopt}, {"x", std::nullopt, std::nullopt}};
    for (const auto& t : temps) {
        EXPECT_EQ(powerSupplyTemperature(QByteArray(t.text)), t.supply) << t.text;
        EXPECT_EQ(hwmonTemperature(QByteArray(t.text)), t.hwmon) << t.text;
    }

    EXPECT_EQ(cpuModelName("processor\t: 0\nmodel name\t: Apple M2  Pro\nmodel name\t: other\n"), "Apple M2 Pro");
    EXPECT_FALSE(cpuModelName("processor\t: 0\n"));
    EXPECT_EQ(productName("ThinkPad X1 Carbon\n"), "ThinkPad X1 Carbon");
    EXPECT_EQ(productName("To Be Filled By O.E.M."), "");

    EXPECT_FALSE(accessoryFromUPower({{"Type", 2u}, {"Model", "BAT0"}, {"Percentage", 50.0}}));
    EXPECT_EQ(accessoryFromUPower({{"Type", 5u}, {"Model", "MX Master"}, {"Percentage", 44.6}}),
              (PowerSourceDescription{"MX Master", "5", 45, 100}));

    QMap<QString, QMap<QString, QVariantMap>> objects;
    objects["/org/bluez/hci0"]["org.bluez.Adapter1"] = {};
    objects["/org/bluez/hci0/dev_1"]["org.bluez.Device1"] = {{"Alias", "AirPods Pro"}, {"Connected", true}};
    objects["/org/bluez/hci0/dev_1"]["org.bluez.Battery1"] = {{"Percentage", QVariant::fromValue<uchar>(80)}};
    objects["/org/bluez/hci0/dev_2"]["org.bluez.Device1"] = {{"Alias", "Away"}, {"Connected", false}};
    objects["/org/bluez/hci0/dev_2"]["org.bluez.Battery1"] = {{"Percentage", QVariant::fromValue<uchar>(20)}};
    EXPECT_EQ(accessoryscan::bluetoothRows(bluetoothProfile(objects)),
              (std::vector<BatteryAccessory>{{"bt-AirPods Pro", "AirPods Pro", 80, "airpodspro"}}));
}
