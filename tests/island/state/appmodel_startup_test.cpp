#include "tests/island/state/modelrig.h"
#include <nlohmann/json.hpp>

#include "features/system/breakreminders.h"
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

    // The island's own start-up first, then the system area's, then media detection.
    EXPECT_EQ(rig.log, (Log{"reminders.reconcile", "camera.start", "lock.read", "battery.read", "audio.read",
                            "brightness.read", "microphones.read", "media.start"}));
}

TEST_F(AppModelStartup, FirstStartWithNothingStored)
{
    rig.start();
    EXPECT_TRUE(rig.clipboard().clips().isEmpty());
    EXPECT_TRUE(rig.shelf().shelf().isEmpty());
    EXPECT_TRUE(rig.notes().notes().isEmpty());
    EXPECT_FALSE(rig.notes().noteSaveError());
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

TEST_F(AppModelStartup, ValuesOfTheWrongTypeAreIgnored)
{
    MemoryDefaults& d = rig.defaults();
    d.setDate("tarvio.breakReminder.next.stand", rig.clock.now().addSecs(600));
    d.setString("tarvio.breakReminder.next.water", "soon");

    rig.start();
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
