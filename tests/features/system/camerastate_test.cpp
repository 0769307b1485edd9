#include "features/system/camerastate.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakecamerausage.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(CameraStateTest, RisingEdgeAlertsOnceAndNotWhileTheMirrorShowsOrAlertsAreOff)
{
    FakeClock clock;
    FakeIslandContext island;
    FakeCameraUsage usage;
    bool mirror = false;
    int alerts = 0;
    CameraState camera(clock, island, CameraState::Host{
        .usage = [&] { return static_cast<CameraUsage*>(&usage); },
        .mirrorVisible = [&] { return mirror; },
        .showAlert = [&] { ++alerts; },
    });
    camera.start();
    const CameraDevice builtIn{"/dev/video0", "Integrated Camera"};

    const struct {
        const char* name;
        bool mirror, alertsOn;
        int expected;
    } cases[] = {
        {"Plain", false, true, 1},
        {"MirrorShowing", true, true, 0},
        {"AlertsOff", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usage.setInUse({});
        clock.advance(0);
        alerts = 0;
        mirror = c.mirror;
        island.record.cameraAlerts = c.alertsOn;
        usage.setInUse({builtIn});
        EXPECT_FALSE(camera.cameraInUse()); // a task after the current work
        clock.advance(0);
        EXPECT_TRUE(camera.cameraInUse());
        EXPECT_EQ(camera.cameraDeviceName(), "Integrated Camera");
        usage.setInUse({builtIn, {"/dev/video2", "USB"}}); // still in use: no second alert
        clock.advance(0);
        EXPECT_EQ(alerts, c.expected);
    }
}

} // namespace
