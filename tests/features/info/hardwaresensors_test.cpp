// The controller's record layout and the sensors' readings over a fake
// controller: decoding by type, the key-information cache, the temperature
// fallback, fans and graphics.
#include "features/info/hardwaresensors.h"
#include "platform/fake/fakesmcdriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray floatBytes(float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    return bytes({int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF), int(bits >> 24)});
}

TEST(SMCKeyData, LayoutAndKeyCodes)
{
    SMCKeyData d;
    d.key = *smcCode(QStringLiteral("TC0P"));
    d.keyInfo = {2, *smcCode(QStringLiteral("sp78")), 0x80};
    d.result = 7;
    d.data8 = SMCKeyData::readBytes;
    d.data32 = 0x01020304;
    d.bytes[0] = 0xAB;
    d.bytes[31] = 0xCD;
    const QByteArray wire = d.encode();
    ASSERT_EQ(wire.size(), 80);
    EXPECT_EQ(wire.left(4), bytes({0x50, 0x30, 0x43, 0x54})) << "the code little-endian, 'T' most significant";
    EXPECT_EQ(std::uint8_t(wire[28]), 2);
    EXPECT_EQ(std::uint8_t(wire[36]), 0x80);
    EXPECT_EQ(std::uint8_t(wire[40]), 7);
    EXPECT_EQ(std::uint8_t(wire[42]), 5);
    EXPECT_EQ(std::uint8_t(wire[44]), 4);
    EXPECT_EQ(std::uint8_t(wire[48]), 0xAB);
    EXPECT_EQ(std::uint8_t(wire[79]), 0xCD);
    EXPECT_EQ(wire[10], 0) << "holes stay zero";
    const auto back = SMCKeyData::decode(wire);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->encode(), wire);
    EXPECT_FALSE(SMCKeyData::decode(wire.left(79)));

    EXPECT_EQ(smcCode(QStringLiteral("TC0P")), 0x54433050u);
    for (const char* bad : {"TC0", "TC0PX", ""})
        EXPECT_FALSE(smcCode(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(smcCode(QStringLiteral("TC0é"))) << "four characters but five bytes";
    EXPECT_EQ(smcCodeText(0x54433050u), QStringLiteral("TC0P"));
}

TEST(HardwareSensors, DecodesEachDataType)
{
    struct Case {
        const char* type;
        QByteArray value;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"sp78", bytes({0xFF, 0x80}), -0.5},
        {"sp78", bytes({0x3C, 0x80}), 60.5},
        {"fpe2", bytes({0x1F, 0x40}), 2000},
        {"ui8 ", bytes({0xC8, 0x01}), 200},
        {"ui16", bytes({0x01, 0x02}), 258},
        {"flt ", floatBytes(42.25f), 42.25},
        {"flt ", floatBytes(std::numeric_limits<float>::quiet_NaN()), std::nullopt},
        {"flt ", floatBytes(std::numeric_limits<float>::infinity()), std::nullopt},
        {"si16", bytes({0x01, 0x02}), std::nullopt},
    };
    for (const auto& c : cases) {
        FakeSMCDriver driver;
        driver.keys[QStringLiteral("TEST")] = {QString::fromLatin1(c.type), c.value};
        HardwareSensors sensors(&driver);
        EXPECT_EQ(sensors.read(QStringLiteral("TEST")), c.expected) << c.type;
    }
}

TEST(HardwareSensors, BadKeysAndFailuresReadAsNothing)
{
    FakeSMCDriver driver;
    driver.keys[QStringLiteral("TC0P")] = {QStringLiteral("sp78"), bytes({0x30, 0})};
    HardwareSensors sensors(&driver);
    for (const char* key : {"TC0", "TC0PP"})
        EXPECT_EQ(sensors.read(QString::fromLatin1(key)), std::nullopt) << key;
    EXPECT_EQ(sensors.read(QStringLiteral("Tµ0P")), std::nullopt) << "four characters, five bytes";
    EXPECT_EQ(driver.infoCalls + driver.byteCalls, 0) << "bad keys never reach the controller";

    EXPECT_EQ(HardwareSensors(nullptr).read(QStringLiteral("TC0P")), std::nullopt) << "no controller";
    driver.callStatus = 5;
    EXPECT_EQ(sensors.read(QStringLiteral("TC0P")), std::nullopt) << "a failing call";
    driver.callStatus = 0;
    EXPECT_EQ(sensors.read(QStringLiteral("NONE")), std::nullopt) << "an unknown key";
}

TEST(HardwareSensors, KeyInformationIsCachedOnlyWhenUsable)
{
    FakeSMCDriver driver;
    driver.keys[QStringLiteral("TC0P")] = {QStringLiteral("sp78"), bytes({0x30, 0})};
    HardwareSensors sensors(&driver);
    EXPECT_EQ(sensors.read(QStringLiteral("TC0P")), 48.0);
    EXPECT_EQ(sensors.read(QStringLiteral("TC0P")), 48.0);
    EXPECT_EQ(driver.infoCalls, 1) << "asked once, then cached";
    EXPECT_EQ(driver.byteCalls, 2);

    for (std::uint32_t size : {0u, 33u}) {
        FakeSMCDriver odd;
        odd.keys[QStringLiteral("Tbad")] = {QStringLiteral("sp78"), bytes({0x30, 0}), size};
        HardwareSensors s(&odd);
        EXPECT_EQ(s.read(QStringLiteral("Tbad")), std::nullopt) << size;
        EXPECT_EQ(s.read(QStringLiteral("Tbad")), std::nullopt) << size;
        EXPECT_EQ(odd.infoCalls, 2) << "a size of " << size << " is not cached, so asked again";
        EXPECT_EQ(odd.byteCalls, 0);
    }
}

std::vector<std::pair<const char*, double>> coreTemperatures(std::initializer_list<double> values)
{
    static const char* const keys[] = {"Tp01", "Tp05", "Tp09", "Tp0D", "Tp0H", "Tp0L",
                                       "Tp0P", "Tp0T", "Tc0a", "Tc0b", "Tc0c", "Tc0d"};
    std::vector<std::pair<const char*, double>> out;
    std::size_t i = 0;
    for (double v : values)
        out.emplace_back(keys[i++], v);
    return out;
}

TEST(HardwareSensors, TemperatureFromThePackageElseTheCores)
{
    struct Case {
        const char* name;
        std::optional<double> package;
        std::vector<std::pair<const char*, double>> cores;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"plausible package", 55, coreTemperatures({40, 42}), 55},
        {"package too cold", 4.9, coreTemperatures({40, 50}), 45},
        {"package at 130", 130, coreTemperatures({40, 50, 200, 3}), 45},
        {"no package", std::nullopt, coreTemperatures({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60}), 60},
        {"nothing in range", 130, coreTemperatures({5, 130}), std::nullopt},
        {"nothing at all", std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        FakeSMCDriver driver;
        if (c.package)
            driver.keys[QStringLiteral("TC0P")] = {QStringLiteral("flt "), floatBytes(float(*c.package))};
        for (const auto& [key, v] : c.cores)
            driver.keys[QString::fromLatin1(key)] = {QStringLiteral("flt "), floatBytes(float(v))};
        HardwareSensors sensors(&driver);
        const auto t = sensors.temperature();
        ASSERT_EQ(t.has_value(), c.expected.has_value()) << c.name;
        if (t) {
            EXPECT_NEAR(*t, *c.expected, 1e-4) << c.name;
        }
    }
}

TEST(HardwareSensors, FansUpToEightSkippingUnreadable)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> count; // "ui8 "
        int fansPresent;
        std::size_t expected;
    };
    const Case cases[] = {
        {"no count", std::nullopt, 3, 0},
        {"zero", bytes({0}), 3, 0},
        {"twelve, capped", bytes({12}), 12, 8},
        {"three, one missing", bytes({3}), 2, 2},
    };
    for (const auto& c : cases) {
        FakeSMCDriver driver;
        if (c.count)
            driver.keys[QStringLiteral("FNum")] = {QStringLiteral("ui8 "), *c.count};
        for (int i = 0; i < c.fansPresent; ++i)
            driver.keys[QStringLiteral("F%1Ac").arg(i == 1 && c.fansPresent == 2 ? 2 : i)] = {
                QStringLiteral("fpe2"), bytes({0x1F, 0x40})};
        HardwareSensors sensors(&driver);
        const auto fans = sensors.fans();
        EXPECT_EQ(fans.size(), c.expected) << c.name;
        for (double f : fans)
            EXPECT_EQ(f, 2000) << c.name;
    }
}

TEST(HardwareSensors, GraphicsTakesTheBusiestDevice)
{
    EXPECT_EQ(HardwareSensors::gpuUsage({30.0, 250.0}), 1.0) << "clamped, then the largest";
    EXPECT_EQ(HardwareSensors::gpuUsage({30.0, std::nullopt}), 0.3);
    EXPECT_EQ(HardwareSensors::gpuUsage({std::nullopt}), std::nullopt) << "a figure that is not a number";
    EXPECT_EQ(HardwareSensors::gpuUsage({-5.0}), 0.0);
    EXPECT_EQ(HardwareSensors::gpuUsage({std::nan("")}), 0.0);
    EXPECT_EQ(HardwareSensors::gpuUsage({}), std::nullopt);
}

} // namespace
