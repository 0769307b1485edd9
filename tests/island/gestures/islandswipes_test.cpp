#include "island/gestures/islandswipes.h"

#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakescrollmonitor.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QWindow>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct Fixture {
    test::TempFolder folder;
    MemoryDefaultsDomains defaults;
    FakeClock clock;
    AppModel model{defaults, clock, folder.paths(), AppModel::Services{}};
    FakeScrollMonitor global;
    ScreenPoint pointer{720, 880};
    ScreenRect surface{600, 860, 240, 40};
    IslandSwipes swipes{model, nullptr, &global,
                        IslandSwipes::Hooks{[this] { return pointer; }, [this] { return surface; },
                                            [this] { return clock.monotonicSeconds(); }}};
    Fixture()
    {
        NotchGeometry g;
        g.screenFrame = {0, 0, 1440, 900};
        g.centerX = 720;
        model.setNotchGeometry(g);
    }
    void showBanner()
    {
        IslandBanner b;
        b.title = QStringLiteral("Battery low");
        b.persistent = true;
        model.showBanner(b);
    }
};

} // namespace

TEST(IslandSwipes, GlobalScrollOverTheSurfaceIsLeftToTheWindow)
{
    Fixture f;
    QWindow window;
    f.swipes.install(&window);
    f.swipes.install(&window); // twice adds nothing
    EXPECT_TRUE(f.global.started);
    f.showBanner();
    f.global.scroll({0, 40, true, false});
    EXPECT_TRUE(f.model.hasBanner()); // over the surface: the window's event counts

    // The same swipe delivered to the window dismisses and is swallowed.
    const QPointF at(100, 10);
    QWheelEvent wheel(at, at, QPoint(0, 40), QPoint(0, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &wheel));
    EXPECT_FALSE(f.model.hasBanner());
}

TEST(IslandSwipes, GlobalSwipeDownOverTheNotchOpens)
{
    Fixture f;
    QWindow window;
    f.swipes.install(&window);
    f.surface = {0, 0, 0, 0}; // another application is under the pointer
    f.global.scroll({0, -50, true, false});
    EXPECT_TRUE(f.model.isExpanded());
}

TEST(IslandSwipes, RemovingStopsTheGlobalMonitor)
{
    Fixture f;
    QWindow window;
    f.swipes.install(&window);
    f.swipes.remove();
    EXPECT_FALSE(f.global.started);
    EXPECT_FALSE(f.swipes.installed());
}

TEST(IslandSwipes, NaturalScrollingIsReadFromTheDevice)
{
    FakeScrollMonitor devices;
    const QPointF at(0, 0);
    QWheelEvent wheel(at, at, QPoint(0, -30), QPoint(0, 0), Qt::NoButton, Qt::NoModifier, Qt::ScrollBegin, false);
    const ScrollSample plain = IslandSwipes::sampleFrom(wheel, &devices, 2);
    EXPECT_FALSE(plain.naturalScrolling);
    EXPECT_TRUE(plain.precise);
    EXPECT_DOUBLE_EQ(plain.dy, -30);
    EXPECT_EQ(plain.phase, ScrollSample::Phase::began);
    devices.naturalDevices.insert(wheel.pointingDevice()->systemId());
    EXPECT_TRUE(IslandSwipes::sampleFrom(wheel, &devices, 2).naturalScrolling);

    // A wheel without pixel deltas from a mouse: 120 per step is 15 points.
    QWheelEvent mouse(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const ScrollSample m = IslandSwipes::sampleFrom(mouse, &devices, 2);
    EXPECT_DOUBLE_EQ(m.dy, 15);
}
