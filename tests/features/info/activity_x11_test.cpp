// Against the test session's X server: XTEST key presses and pointer moves
// reach the activity through the one XInput2 source, each counted once,
// while the island's single handlers and another listener read the same
// events.
#include "features/info/activity.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/x11inputmonitor.h"
#include "tests/support/wait.h"
#include "tests/support/x11input.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(ActivityX11, XTestInputIsCountedOnceWithEveryListenerOn)
{
    if (!test::onX11())
        GTEST_SKIP() << "needs an X server";
    xcb_connection_t* c = test::qtConnection();
    const xcb_window_t root = test::rootWindow(c);
    X11InputMonitor input(c, root);
    if (!input.available())
        GTEST_SKIP() << "no XInput 2.1 on this server";

    int handlerKeys = 0, handlerMoves = 0, otherMoves = 0;
    input.setOnKeys([&](bool down, std::uint32_t) { handlerKeys += down ? 1 : 0; });
    input.setOnPointerMoved([&] { ++handlerMoves; });
    auto other = input.addPointerListener({.moved = [&] { ++otherMoves; }});
    input.start();

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    island.record.extra.activityEnabled = true;
    ActivityService activity(clock, defaults, island, &input, nullptr);
    activity.sync();
    QTest::qWait(100);

    const auto key = [&](std::uint8_t code) {
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    };
    // Two letters and a Shift (a modifier, never a key press of the count).
    key(38);
    key(39);
    key(50);
    TARVIO_ASSERT_SOON(activity.today().keys >= 2, 3000);
    QTest::qWait(200);
    EXPECT_EQ(activity.today().keys, 2) << "each press once, modifiers not at all";
    EXPECT_EQ(handlerKeys, 2) << "the knock's handler hears the same presses";

    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, 100, 100, 0);
    xcb_flush(c);
    QTest::qWait(300);
    const int movesBefore = otherMoves;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, 130, 140, 0);
    xcb_flush(c);
    TARVIO_ASSERT_SOON(otherMoves > movesBefore, 3000);
    QTest::qWait(300);
    EXPECT_GT(handlerMoves, 0);
    EXPECT_NEAR(activity.today().distance, 50, 1) << "one move of 50 points, counted once";

    activity.stop();
    key(38);
    QTest::qWait(200);
    EXPECT_EQ(activity.today().keys, 2);
    input.stop();
}

} // namespace
