// The windows area as the shell drives it: the drag road reads the grant
// again each time the program comes to the front.
#include "features/windows/windowsmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputmonitor.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakescreens.h"
#include "platform/fake/fakewindowmanager.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(WindowsModuleActivation, ComingToTheFrontReadsTheGrantAgain)
{
    FakeClock clock;
    FakeIslandContext island;
    island.updateSettings([](TarvioSettings& s) { s.extra.windowSnap = true; });
    FakeWindowManager windows;
    FakeScreens screens;
    screens.list = {FakeScreens::screen(1, 1000, 800)};
    FakePermissions permissions; // not yet granted
    FakeInputMonitor input;
    WindowsModule module(clock, island,
                         {.windows = &windows, .screens = &screens, .permissions = &permissions, .input = &input});
    module.start();
    EXPECT_FALSE(module.snap().dragRoadOn());

    permissions.trusted = true;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(module.snap().dragRoadOn()) << "going to the back reads nothing";
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(module.snap().dragRoadOn());

    module.stop();
    EXPECT_FALSE(module.snap().dragRoadOn());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(module.snap().dragRoadOn()) << "after quit the road stays off";
}

} // namespace
