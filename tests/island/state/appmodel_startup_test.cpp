#include "tests/island/state/modelrig.h"
#include <nlohmann/json.hpp>

#include "features/system/breakreminders.h"
#include "features/timer/focustimer.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>

#include <set>

using namespace tarvio;
using tarvio::test::Log;
using tarvio::test::ModelRig;

namespace {

class AppModelStartup : public testing::Test {
protected:
    ModelRig rig;
};

TEST_F(AppModelStartup, ServicesAreStartedInTheFixedOrder)
{
    rig.start();

    // The island's own start-up first, then the system area's.
    EXPECT_EQ(rig.log, (Log{"reminders.reconcile", "camera.start", "lock.read", "battery.read", "audio.read",
                            "brightness.read", "microphones.read"}));
}

TEST_F(AppModelStartup, FirstStartWithNothingStored)
{
    AppModel& model = rig.start();
    EXPECT_EQ(model.focusTimer().statistics().total, 0);
    EXPECT_EQ(model.focusTimer().statistics().today, 0);
    EXPECT_EQ(model.focusTimer().statistics().streak, 0);
    EXPECT_TRUE(model.focusTimer().statistics().history.empty());
    EXPECT_TRUE(rig.clipboard().clips().isEmpty());
    EXPECT_TRUE(rig.shelf().shelf().isEmpty());
    EXPECT_TRUE(rig.notes().notes().isEmpty());
    EXPECT_FALSE(rig.notes().noteSaveError());
    EXPECT_DOUBLE_EQ(model.focusTimer().duration(), 15 * 60);
    EXPECT_DOUBLE_EQ(model.focusTimer().remaining(), 15 * 60);
    EXPECT_EQ(test::modeOf(rig.folder.paths().dataFolder()), 0700);
}

TEST_F(AppModelStartup, TimersRunAtTheirPeriodsAfterStart)
{
    AppModel& model = rig.start();
    rig.clock.advance(0.25);
    EXPECT_EQ(rig.output.readCount(), 2);
    EXPECT_EQ(model.tickCount(), 0);
    rig.clock.advance(0.25);
    EXPECT_EQ(rig.output.readCount(), 3);
    EXPECT_EQ(model.tickCount(), 1);
}

struct FocusCase {
    const char* name;
    int lastDayOffset; // days before today; -1: no last day stored
    int today;
    int streak;
    int expectedToday;
    int expectedStreak;
    bool historyGainsLastDay;
};

class AppModelFocusStartup : public testing::TestWithParam<FocusCase> {};

TEST_P(AppModelFocusStartup, CountersFollowTheLastFocusDay)
{
    const FocusCase& c = GetParam();
    ModelRig rig;
    MemoryDefaults& d = rig.defaults();
    d.setInteger("tarvio.focusTotal", 12);
    d.setInteger("tarvio.focusToday", c.today);
    d.setInteger("tarvio.focusStreak", c.streak);
    const QDateTime last = rig.clock.now().addDays(-c.lastDayOffset);
    if (c.lastDayOffset >= 0)
        d.setDate("tarvio.lastFocusDay", last);

    AppModel& model = rig.start();
    EXPECT_EQ(model.focusTimer().statistics().total, 12);
    EXPECT_EQ(model.focusTimer().statistics().today, c.expectedToday);
    EXPECT_EQ(model.focusTimer().statistics().streak, c.expectedStreak);
    EXPECT_EQ(model.focusTimer().statistics().history.count(FocusTimer::focusDayKey(last)) == 1, c.historyGainsLastDay);
}

INSTANTIATE_TEST_SUITE_P(All, AppModelFocusStartup,
                         testing::Values(FocusCase{"today", 0, 3, 5, 3, 5, true},
                                         FocusCase{"today_without_sessions", 0, 0, 5, 0, 5, false},
                                         FocusCase{"yesterday", 1, 3, 5, 0, 5, false},
                                         FocusCase{"two_days_ago", 2, 3, 5, 0, 0, false},
                                         FocusCase{"never", -1, 3, 5, 0, 5, false}),
                         [](const testing::TestParamInfo<FocusCase>& i) { return std::string(i.param.name); });

TEST_F(AppModelStartup, ValuesOfTheWrongTypeAreIgnored)
{
    MemoryDefaults& d = rig.defaults();
    d.setString("tarvio.focusTotal", "12");
    d.setValue("tarvio.focusHistory", DefaultsValue::dictionary({{"2026-01-01", 2}, {"2026-01-02", "3"}}));
    d.setString("tarvio.lastFocusDay", "yesterday");
    d.setDate("tarvio.breakReminder.next.stand", rig.clock.now().addSecs(600));
    d.setString("tarvio.breakReminder.next.water", "soon");

    AppModel& model = rig.start();
    EXPECT_EQ(model.focusTimer().statistics().total, 0);
    EXPECT_TRUE(model.focusTimer().statistics().history.empty());
    EXPECT_FALSE(model.focusTimer().statistics().lastFocusDay);
    ASSERT_EQ(rig.system->breakReminders().nextDates().size(), 1u);
    EXPECT_EQ(rig.system->breakReminders().nextDates().at("stand"), rig.clock.now().addSecs(600));
}

TEST_F(AppModelStartup, ToolsTabIsCorrectedWithoutStoringTheRecord)
{
    TarvioSettings stored;
    stored.defaultTab = "Tools";
    stored.hiddenTabs = {"Tools", "Notes", "Tools"};
    rig.defaults().setData("tarvio.settings", *stored.encoded());
    int layouts = 0;

    AppModel& model = rig.make();
    model.onLayoutChange = [&] { ++layouts; };
    rig.start();

    EXPECT_EQ(model.settings().defaultTab, "Calculator");
    EXPECT_EQ(model.settings().hiddenTabs, QStringList{"Notes"});
    const auto still = TarvioSettings::decoded(*rig.defaults().dataValue("tarvio.settings"));
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->hiddenTabs.contains("Tools"));
}

TEST_F(AppModelStartup, ScreenLockFirstStateIsPublishedAndLaterChangesAreTransitions)
{
    // The first state is published as it is: no unlock sound, no photo.
    rig.lock.setLocked(true);
    AppModel& model = rig.make();
    model.updateSettings([](TarvioSettings& s) {
        s.lockScreenSoundOnLock = true;
        s.lockScreenSoundOnUnlock = true;
        s.lockScreenPhotos = true;
    });
    rig.start();
    EXPECT_TRUE(model.screenIsLocked());
    EXPECT_TRUE(rig.sounds.plays().empty());
    EXPECT_EQ(rig.photos, 0);

    // a later change is a transition, with its sound
    rig.lock.setLocked(false);
    rig.clock.advance(0.5);
    EXPECT_FALSE(model.screenIsLocked());
    EXPECT_EQ(rig.sounds.plays().size(), 1u);
    rig.lock.setLocked(true);
    rig.clock.advance(0.5);
    EXPECT_EQ(rig.photos, 1);
}

TEST_F(AppModelStartup, CameraRisingEdgeShowsOneAlert)
{
    std::set<QUuid> alerts;
    AppModel& model = rig.make();
    model.updateSettings([](TarvioSettings& s) { s.cameraAlerts = true; });
    rig.start();
    QObject::connect(&model, &AppModel::bannerChanged, [&] {
        if (model.banner() && model.banner()->title == QStringLiteral("Camera in use"))
            alerts.insert(model.banner()->id);
    });

    rig.camera.setInUse({{"/dev/video0", "Integrated Camera"}});
    EXPECT_FALSE(rig.system->camera().cameraInUse()); // handled as a task, after the current work
    rig.clock.advance(0);
    EXPECT_TRUE(rig.system->camera().cameraInUse());
    EXPECT_EQ(rig.system->camera().cameraDeviceName(), "Integrated Camera");
    EXPECT_EQ(alerts.size(), 1u);

    rig.camera.setInUse({{"/dev/video0", "Integrated Camera"}, {"/dev/video2", "USB"}});
    rig.clock.advance(0);
    EXPECT_EQ(alerts.size(), 1u);

    rig.camera.setInUse({});
    rig.clock.advance(0);
    EXPECT_FALSE(rig.system->camera().cameraInUse());
    EXPECT_EQ(rig.system->camera().cameraDeviceName(), "");

    // The island's own mirror taking the camera is not reported.
    rig.system->setCameraMirrorVisible(true);
    rig.camera.setInUse({{"/dev/video0", "Integrated Camera"}});
    rig.clock.advance(0);
    EXPECT_TRUE(rig.system->camera().cameraInUse());
    EXPECT_EQ(alerts.size(), 1u);
}

} // namespace
