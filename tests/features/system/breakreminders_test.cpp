#include "features/system/breakreminders.h"
#include "platform/storedform.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvio;

namespace {

const QString lookAwayKey = QStringLiteral("tarvio.breakReminder.next.lookAway");
const QString standKey = QStringLiteral("tarvio.breakReminder.next.stand");

class BreakRemindersTest : public testing::Test {
protected:
    AppModel& start()
    {
        AppModel& m = rig.start();
        rig.allSoundsOn();
        return m;
    }
    std::optional<QDateTime> next(const char* kind) const
    {
        const auto& dates = rig.system->breakReminders().nextDates();
        const auto it = dates.find(QString::fromLatin1(kind));
        return it == dates.end() ? std::nullopt : std::optional<QDateTime>(it->second);
    }
    test::ModelRig rig;
};

TEST_F(BreakRemindersTest, LookAway_ScheduledOneIntervalAhead_ThenShownWithTheTimersSound)
{
    AppModel& m = start();
    const QDateTime t0 = rig.clock.now();
    m.updateSettings([](TarvioSettings& s) { s.lookAwayRemindersEnabled = true; });
    rig.clock.advance(0.5);
    const QDateTime first = t0.addMSecs(500);
    EXPECT_EQ(next("lookAway"), first.addSecs(20 * 60));
    EXPECT_EQ(rig.domains.memoryStandard().dateValue(lookAwayKey), first.addSecs(20 * 60));

    rig.clock.advance(20 * 60 - 0.5);
    EXPECT_FALSE(m.hasBanner());
    rig.clock.advance(0.5);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Look away");
    EXPECT_EQ(m.banner()->detail, "20 seconds, 20 feet away.");
    EXPECT_EQ(m.banner()->preferredWidth, 380);
    EXPECT_EQ(rig.soundCount(), 1);
    EXPECT_EQ(next("lookAway"), rig.clock.now().addSecs(20 * 60));
}

TEST_F(BreakRemindersTest, TwoDueInOneTick_OnlyTheFirstShows)
{
    const QDateTime soon = rig.clock.now().addSecs(10);
    rig.domains.memoryStandard().setDate(lookAwayKey, soon);
    rig.domains.memoryStandard().setDate(standKey, soon);
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) {
        s.lookAwayRemindersEnabled = true;
        s.standRemindersEnabled = true;
    });
    rig.clock.advance(10);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Look away");
    EXPECT_EQ(m.pendingBannerCount(), 0);
    EXPECT_EQ(next("stand"), rig.clock.now().addSecs(3600));
}

TEST_F(BreakRemindersTest, QuietConditions_PostponeByOneInterval)
{
    struct Case {
        const char* name;
        std::function<void(test::ModelRig&)> quiet;
    };
    const Case cases[] = {
        {"camera", [](test::ModelRig& r) { r.camera.setInUse({CameraDevice{"/dev/video0", "Cam"}}); }},
        {"recording",
         [](test::ModelRig& r) { r.model->updateLiveActivityInputs([](LiveActivityInputs& in) { in.screenRecordingActive = true; }); }},
        {"locked", [](test::ModelRig& r) { r.lock.setLocked(true); }},
        {"focus", [](test::ModelRig& r) { r.focus.setFocused(true); }},
        {"idle_longer_than_interval", [](test::ModelRig& r) { r.idle.setIdleSeconds(25 * 60); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        local.domains.memoryStandard().setDate(lookAwayKey, local.clock.now().addSecs(5));
        AppModel& m = local.start();
        m.updateSettings([](TarvioSettings& s) { s.lookAwayRemindersEnabled = true; });
        c.quiet(local);
        local.clock.advance(5);
        EXPECT_FALSE(m.hasBanner());
        const auto& dates = local.system->breakReminders().nextDates();
        ASSERT_TRUE(dates.count("lookAway"));
        EXPECT_EQ(dates.at("lookAway"), local.clock.now().addSecs(20 * 60));
    }
}

TEST_F(BreakRemindersTest, ShortIdle_DoesNotHoldBack)
{
    rig.domains.memoryStandard().setDate(lookAwayKey, rig.clock.now().addSecs(5));
    rig.idle.setIdleSeconds(60);
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) { s.lookAwayRemindersEnabled = true; });
    rig.clock.advance(5);
    EXPECT_EQ(rig.bannerTitle(), "Look away");
}

TEST_F(BreakRemindersTest, SwitchingOff_RemovesOnlyThatKey_AllOffRemovesAll)
{
    AppModel& m = start();
    m.updateSettings([](TarvioSettings& s) {
        s.lookAwayRemindersEnabled = true;
        s.standRemindersEnabled = true;
    });
    rig.clock.advance(0.5);
    Defaults& d = rig.domains.memoryStandard();
    ASSERT_TRUE(d.dateValue(lookAwayKey) && d.dateValue(standKey));

    m.updateSettings([](TarvioSettings& s) { s.standRemindersEnabled = false; });
    rig.clock.advance(0.5);
    EXPECT_TRUE(d.dateValue(lookAwayKey));
    EXPECT_FALSE(d.value(standKey));

    m.updateSettings([](TarvioSettings& s) { s.lookAwayRemindersEnabled = false; });
    rig.clock.advance(0.5);
    EXPECT_FALSE(d.value(lookAwayKey));
    EXPECT_TRUE(rig.system->breakReminders().nextDates().empty());
}

TEST(BreakReminderInterval, MinutesAreClampedAndNonFiniteIsTwenty)
{
    struct Case {
        const char* name;
        double minutes, seconds;
    };
    const Case cases[] = {{"zero", 0, 60},   {"negative", -5, 60},       {"above_range", 600, 240 * 60},
                          {"nan", NAN, 1200}, {"infinite", INFINITY, 1200}, {"plain", 45, 45 * 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(BreakReminders::intervalSeconds(c.minutes), c.seconds);
    }
}

} // namespace
