#include "features/system/batteryalerts.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;
using Event = BatteryAlertPolicy::Event;

namespace {

BatteryStatus onBattery(int p) { return {p, false, false, std::nullopt}; }
BatteryStatus onPower(int p, bool charging = true) { return {p, true, charging, std::nullopt}; }

struct PolicyCase {
    const char* name;
    int threshold;
    int full;
    std::vector<BatteryStatus> readings;
    std::vector<std::optional<Event>> events;
};

class BatteryPolicyTest : public testing::TestWithParam<PolicyCase> {};

TEST_P(BatteryPolicyTest, EventsFollowTheReadings)
{
    const PolicyCase& c = GetParam();
    BatteryAlertPolicy policy;
    ASSERT_EQ(c.readings.size(), c.events.size());
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(policy.update(c.readings[i], c.threshold, c.full), c.events[i]);
    }
}

const std::optional<Event> none;

INSTANTIATE_TEST_SUITE_P(
    Cases, BatteryPolicyTest,
    testing::Values(
        PolicyCase{"low_once_then_rearm_above_threshold_plus_three", 20, 100,
                   {onBattery(30), onBattery(25), onBattery(21), onBattery(20), onBattery(19), onBattery(18),
                    onBattery(23), onBattery(24), onBattery(20)},
                   {none, none, none, Event::low, none, none, none, none, Event::low}},
        PolicyCase{"unplug_when_low_is_a_disconnect_then_low", 20, 100, {onPower(15), onBattery(15), onBattery(15)},
                   {none, Event::powerDisconnected, Event::low}},
        PolicyCase{"plugging_in_rearms_the_low_alert", 20, 100,
                   {onBattery(15), onBattery(15), onPower(15), onBattery(15), onBattery(15)},
                   {Event::low, none, Event::powerConnected, Event::powerDisconnected, Event::low}},
        PolicyCase{"full_charge_once", 100, 100, {onPower(99), onPower(100), onPower(100)},
                   {none, Event::fullyCharged, none}},
        PolicyCase{"plugged_in_at_full_is_a_connect_only", 20, 100, {onBattery(100), onPower(100), onPower(100)},
                   {none, Event::powerConnected, none}},
        PolicyCase{"full_threshold_ignores_the_charging_flag", 20, 80, {onPower(79, false), onPower(81, false)},
                   {none, Event::fullyCharged}}),
    [](const testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

class BatteryAlertsTest : public testing::Test {
protected:
    AppModel& start(std::optional<BatteryStatus> first)
    {
        rig.power.setBattery(first);
        AppModel& m = rig.start();
        rig.allSoundsOn();
        return m;
    }
    // The next reading the tick takes (every fourth tick).
    void reading(std::optional<BatteryStatus> status)
    {
        rig.power.setBattery(status);
        rig.clock.advance(2.0);
    }
    test::ModelRig rig;
};

TEST_F(BatteryAlertsTest, StartingLow_SeedsSilently_ThenWarnsOnTheNextReading)
{
    AppModel& m = start(onBattery(10));
    EXPECT_FALSE(m.hasBanner());
    ASSERT_TRUE(rig.system->battery());
    EXPECT_EQ(rig.system->battery()->percent, 10);
    EXPECT_FALSE(rig.system->batteryAlerts().policy().lowAlerted);

    reading(onBattery(10));
    EXPECT_EQ(rig.bannerTitle(), "Low battery");
    EXPECT_EQ(m.banner()->detail, QString::fromUtf8("10% \u00B7 Connect your charger soon."));
    EXPECT_EQ(rig.glows, std::vector{BatteryScreenGlowPolicy::Tone::red});
    EXPECT_EQ(rig.soundCount(), 1);

    m.dismissBanner();
    reading(onBattery(9));
    EXPECT_FALSE(m.hasBanner()); // once until re-armed
}

TEST_F(BatteryAlertsTest, ConnectBanner_AndSwitchesDecideGlowSoundAndBanner)
{
    struct Case {
        const char* name;
        bool charging, glow;
        BatteryStatus after;
        QString title, detail;
        bool glowExpected;
    };
    const Case cases[] = {
        {"charging", true, true, onPower(40), "Charging", "Battery 40%", true},
        {"ready_to_unplug", true, true, onPower(100), "Ready to unplug", "100%", true},
        {"alerts_off_still_glows", false, true, onPower(40), "", "", true},
        {"glow_off", true, false, onPower(40), "Charging", "Battery 40%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        local.power.setBattery(onBattery(40));
        AppModel& m = local.start();
        local.allSoundsOn();
        m.updateSettings([&](TarvioSettings& s) {
            s.chargingAlerts = c.charging;
            s.batteryScreenGlow = c.glow;
        });
        local.power.setBattery(c.after);
        local.clock.advance(2.0);
        EXPECT_EQ(local.bannerTitle(), c.title);
        if (m.hasBanner()) {
            EXPECT_EQ(m.banner()->detail, c.detail);
        }
        EXPECT_EQ(local.soundCount(), c.title.isEmpty() ? 0 : 1);
        EXPECT_EQ(local.glows.size(), c.glowExpected ? 1u : 0u);
    }
}

TEST_F(BatteryAlertsTest, Locked_LowPlaysTheSoundWithoutGlowOrBanner)
{
    AppModel& m = start(onBattery(30));
    rig.lock.setLocked(true);
    rig.clock.advance(1.0);
    ASSERT_TRUE(m.screenIsLocked());
    reading(onBattery(15));
    EXPECT_FALSE(m.hasBanner());
    EXPECT_TRUE(rig.glows.empty());
    EXPECT_EQ(rig.soundCount(), 1);
}

TEST_F(BatteryAlertsTest, FractionalThreshold_ActsAsItsIntegerPart)
{
    AppModel& m = start(onBattery(30));
    m.updateSettings([](TarvioSettings& s) { s.batteryThreshold = 20.9; });
    reading(onBattery(21));
    EXPECT_FALSE(m.hasBanner());
    reading(onBattery(20));
    EXPECT_EQ(rig.bannerTitle(), "Low battery");
}

TEST_F(BatteryAlertsTest, RequestsDuringAReading_CollapseIntoOneMore)
{
    start(onBattery(50));
    const int before = rig.power.readCount();
    rig.power.replies().setHeld(true);
    rig.system->updateBattery();
    rig.system->updateBattery();
    rig.power.change(onBattery(49)); // the system's notice asks too
    EXPECT_EQ(rig.power.readCount(), before + 1);
    rig.power.replies().releaseAll();
    EXPECT_EQ(rig.power.readCount(), before + 2);
    rig.power.replies().releaseAll();
    EXPECT_EQ(rig.power.readCount(), before + 2);
    EXPECT_EQ(rig.system->battery()->percent, 49);
}

TEST_F(BatteryAlertsTest, ASourceThatReportsChanges_IsReadOnItsNoticesAndOnceAMinute)
{
    rig.power.setReportsChanges(true);
    start(onBattery(50));
    const int before = rig.power.readCount();
    rig.clock.advance(50);
    EXPECT_EQ(rig.power.readCount(), before) << "the periodic reads rest";
    rig.power.change(onBattery(49));
    EXPECT_EQ(rig.power.readCount(), before + 1);
    EXPECT_EQ(rig.system->battery()->percent, 49);
    rig.clock.advance(10);
    EXPECT_EQ(rig.power.readCount(), before + 2) << "the minute's read, for a notice that went unheard";

    rig.power.setReportsChanges(false);
    rig.clock.advance(2);
    EXPECT_EQ(rig.power.readCount(), before + 3);
}

TEST_F(BatteryAlertsTest, NoBattery_PublishesNone)
{
    start(onBattery(50));
    reading(std::nullopt);
    EXPECT_FALSE(rig.system->battery());
    EXPECT_TRUE(rig.system->batteryMap().isEmpty());
}

} // namespace
