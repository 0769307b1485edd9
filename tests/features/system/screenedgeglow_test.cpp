// The battery glow: its look as pure rules, and its window against the real
// X server of the test session (Xvfb + openbox, no compositor).
#include "features/system/power/screenedgeglow.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakewindowserver.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11windowserver.h"
#include "platform/linux/xcbatoms.h"

#include "tests/support/x11input.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tarvio;
using Tone = BatteryScreenGlowPolicy::Tone;

namespace {

struct ThicknessCase {
    const char* name;
    double height;
    double thickness;
};

class BandThicknessTest : public testing::TestWithParam<ThicknessCase> {};

TEST_P(BandThicknessTest, FollowsScreenHeightWithinLimits)
{
    EXPECT_DOUBLE_EQ(screenGlowBandThickness(GetParam().height), GetParam().thickness);
}

INSTANTIATE_TEST_SUITE_P(, BandThicknessTest,
                         testing::Values(ThicknessCase{"small_screen_raised_to_minimum", 600, 20},
                                         ThicknessCase{"tall_screen_lowered_to_maximum", 2000, 38},
                                         ThicknessCase{"in_between_kept", 1117, 27.925},
                                         ThicknessCase{"not_a_number_gives_minimum",
                                                       std::numeric_limits<double>::quiet_NaN(), 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenGlowLookTest, ReduceMotionStandsStillForShorterTime)
{
    const ScreenGlowLook moving = screenGlowLook(1080, false);
    EXPECT_TRUE(moving.pulse);
    EXPECT_EQ(moving.restingOpacity, 0); // only the pulse shows it
    EXPECT_DOUBLE_EQ(moving.displaySeconds, 2.2);
    const ScreenGlowLook still = screenGlowLook(1080, true);
    EXPECT_FALSE(still.pulse);
    EXPECT_DOUBLE_EQ(still.restingOpacity, 0.65);
    EXPECT_DOUBLE_EQ(still.displaySeconds, 0.8);
}

TEST(ScreenGlowPulseTest, ReachesItsKeyFramesOnTimeAndEndsInvisible)
{
    const std::vector<std::pair<double, int>> expected{{1, 308}, {0.75, 924}, {0, 2200}};
    const auto& steps = screenGlowPulse();
    ASSERT_EQ(steps.size(), expected.size());
    int elapsed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        elapsed += steps[i].durationMs;
        EXPECT_DOUBLE_EQ(steps[i].to, expected[i].first);
        EXPECT_EQ(elapsed, expected[i].second);
    }
}

TEST(ScreenGlowBandRegionTest, CoversTheEdgesOnlyWithRoundedCorners)
{
    const QSize size(1920, 1080);
    const auto rects = screenGlowBandRegion(size, 27, 18);
    const QRegion band = [&] {
        QRegion r;
        for (const QRect& rect : rects)
            r += rect;
        return r;
    }();
    struct Point {
        const char* name;
        QPoint at;
        bool inside;
    };
    const Point points[] = {
        {"left edge", {0, 540}, true},         {"inner side of left band", {26, 540}, true},
        {"just inside the band", {27, 540}, false}, {"centre", {960, 540}, false},
        {"right edge", {1919, 540}, true},     {"top edge", {960, 0}, true},
        {"bottom edge", {960, 1079}, true},    {"cut corner", {1, 1}, false},
        {"corner past the rounding", {20, 20}, true}, {"bottom right cut corner", {1918, 1078}, false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(band.contains(p.at), p.inside);
    }
    EXPECT_TRUE(screenGlowBandRegion(QSize(), 27, 18).empty());
}

// ---- The window -----------------------------------------------------------

using test::ClickCounter;
using test::fakeClick;
using test::onX11;
using test::qtConnection;
using test::rootWindow;

// The rectangles of one shape kind of a window, or none when unshaped.
std::optional<std::vector<xcb_rectangle_t>> shapeOf(xcb_connection_t* c, xcb_window_t w, xcb_shape_kind_t kind)
{
    auto* extents = xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, w), nullptr);
    const bool shaped = extents && (kind == XCB_SHAPE_SK_BOUNDING ? extents->bounding_shaped : true);
    free(extents);
    if (!shaped)
        return std::nullopt;
    auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, kind), nullptr);
    if (!reply)
        return std::nullopt;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    std::vector<xcb_rectangle_t> out(r, r + xcb_shape_get_rectangles_rectangles_length(reply));
    free(reply);
    return out;
}

std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                         nullptr);
    std::vector<std::uint32_t> out;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        out.assign(v, v + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return out;
}

xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t w)
{
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    free(tree);
    return parent;
}

class ScreenEdgeGlowX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
        c = qtConnection();
        server.emplace(c, rootWindow(c), 0);
        screens.emplace(c, rootWindow(c));
        glow.emplace(clock, &*server);
        ASSERT_FALSE(screens->screens().empty());
        screen = screens->screens().front();
    }

    void showAndWait(Tone tone, bool reduceMotion)
    {
        glow->show(screen, tone, reduceMotion);
        ASSERT_NE(glow->window(), nullptr) << "no glow window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(glow->window()));
    }

    QQuickItem* root() const { return qobject_cast<QQuickView*>(glow->window())->rootObject(); }
    QObject* pulse() const { return root()->findChild<QObject*>(QStringLiteral("pulse")); }

    xcb_connection_t* c = nullptr;
    FakeClock clock;
    std::optional<X11WindowServer> server;
    std::optional<QtScreens> screens;
    std::optional<ScreenEdgeGlow> glow;
    ScreenInfo screen;
};

TEST_F(ScreenEdgeGlowX11Test, GreenGlowCoversScreenTakesNoFocusOrClicksAndEndsItself)
{
    // given: a focused window under the left edge of the screen
    ClickCounter below;
    below.setGeometry(0, 300, 400, 300);
    below.show();
    below.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &below; }, 5000));

    // when
    showAndWait(Tone::green, false);
    QQuickWindow* window = glow->window();

    // then: over the whole screen, in green, pulsing
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QGuiApplication::primaryScreen()->geometry(); },
                                3000))
        << "glow at " << window->geometry().x() << "," << window->geometry().y() << " "
        << window->geometry().width() << "x" << window->geometry().height();
    EXPECT_EQ(root()->property("toneColor").value<QColor>(), screenGlowColor(Tone::green));
    ASSERT_NE(pulse(), nullptr);
    EXPECT_TRUE(pulse()->property("running").toBool());

    // The window manager's frame takes the window's shapes: no input at all
    // and, without a compositor, only the edge band drawn.
    const auto outer = [&] {
        const xcb_window_t parent = parentOf(c, window->winId());
        return parent == XCB_NONE || parent == rootWindow(c) ? static_cast<xcb_window_t>(window->winId()) : parent;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto input = shapeOf(c, outer(), XCB_SHAPE_SK_INPUT);
            return input && input->empty();
        },
        2000))
        << "the glow's frame takes input";
    ASSERT_FALSE(server->compositorActive());
    const auto bounding = shapeOf(c, outer(), XCB_SHAPE_SK_BOUNDING);
    ASSERT_TRUE(bounding.has_value()) << "the glow covers the whole desktop";
    QRegion visible;
    for (const auto& r : *bounding)
        visible += QRect(r.x, r.y, r.width, r.height);
    EXPECT_FALSE(visible.contains(QPoint(960, 540)));
    EXPECT_TRUE(visible.contains(QPoint(5, 540)));

    // Above, on every desktop, out of taskbar and pager, never given focus.
    // (Being on every desktop is the desktop number all ones.)
    const XcbAtoms atoms(c, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                             "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_DESKTOP"});
    const auto hasStates = [&] {
        const auto states = cardinals(c, window->winId(), atoms["_NET_WM_STATE"]);
        for (const char* name : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
            if (std::find(states.begin(), states.end(), atoms[name]) == states.end())
                return false;
        }
        return cardinals(c, window->winId(), atoms["_NET_WM_DESKTOP"]) == std::vector<std::uint32_t>{0xFFFFFFFF};
    };
    EXPECT_TRUE(QTest::qWaitFor(hasStates, 2000)) << "the window manager does not keep it above on all desktops";
    const auto hints = cardinals(c, window->winId(), XCB_ATOM_WM_HINTS);
    ASSERT_GE(hints.size(), 2u);
    EXPECT_TRUE(hints[0] & 1u) << "no input hint";
    EXPECT_EQ(hints[1], 0u) << "the window asks for keyboard focus";
    EXPECT_EQ(QGuiApplication::focusWindow(), &below);
    auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus->focus, static_cast<xcb_window_t>(window->winId()));
    free(focus);
    fakeClick(c, 5, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 3000)) << "the glow caught the click";

    // Gone after its display time, not before.
    const QPointer<QQuickWindow> shown(window);
    clock.advance(2.1);
    EXPECT_EQ(glow->window(), window);
    clock.advance(0.1);
    EXPECT_EQ(glow->window(), nullptr);
    EXPECT_TRUE(shown.isNull()) << "the window was kept after the glow";
}

TEST_F(ScreenEdgeGlowX11Test, WithACompositorTheWholeGlowShowsAndStillLetsClicksThrough)
{
    // given: a compositing manager of the test's own, and a window under the left edge
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    if (program.isEmpty())
        GTEST_SKIP() << "xcompmgr is not installed";
    QProcess compositor;
    compositor.start(program, {});
    ASSERT_TRUE(compositor.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->compositorActive(); }, 5000)) << "xcompmgr did not take over";
    ClickCounter below;
    below.setGeometry(0, 300, 400, 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));

    // when
    showAndWait(Tone::red, false);
    QQuickWindow* window = glow->window();
    const auto outer = [&] {
        const xcb_window_t parent = parentOf(c, window->winId());
        return parent == XCB_NONE || parent == rootWindow(c) ? static_cast<xcb_window_t>(window->winId()) : parent;
    };

    // then: no band cut out (the compositor blends the whole window), no input
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto input = shapeOf(c, outer(), XCB_SHAPE_SK_INPUT);
            return input && input->empty();
        },
        2000))
        << "the glow's frame takes input";
    const auto bounding = shapeOf(c, window->winId(), XCB_SHAPE_SK_BOUNDING);
    if (bounding) {
        QRegion visible;
        for (const auto& r : *bounding)
            visible += QRect(r.x, r.y, r.width, r.height);
        EXPECT_TRUE(visible.contains(QPoint(960, 540))) << "cut to the band although a compositor runs";
    }
    fakeClick(c, 5, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 3000)) << "the glow caught the click";
    clock.advance(2.1);
    EXPECT_EQ(glow->window(), window);
    clock.advance(0.1);
    EXPECT_EQ(glow->window(), nullptr) << "the glow outstayed its time";

    compositor.terminate();
    compositor.waitForFinished(3000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->compositorActive(); }, 5000));
}

struct MotionCase {
    const char* name;
    bool reduceMotion;
    bool pulseRunning;
    double opacity; // while the pulse, if any, has not moved it
    double seconds;
};

class ScreenEdgeGlowMotionTest : public ScreenEdgeGlowX11Test, public testing::WithParamInterface<MotionCase> {};

TEST_P(ScreenEdgeGlowMotionTest, PulsesUnlessReduceMotion)
{
    const MotionCase& m = GetParam();
    showAndWait(Tone::red, m.reduceMotion);
    ASSERT_NE(pulse(), nullptr);
    EXPECT_EQ(pulse()->property("running").toBool(), m.pulseRunning);
    if (!m.pulseRunning) {
        EXPECT_DOUBLE_EQ(root()->opacity(), m.opacity);
    }
    clock.advance(m.seconds - 0.05);
    EXPECT_NE(glow->window(), nullptr);
    clock.advance(0.05);
    EXPECT_EQ(glow->window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ScreenEdgeGlowMotionTest,
                         testing::Values(MotionCase{"with_motion", false, true, 0, 2.2},
                                         MotionCase{"reduce_motion", true, false, 0.65, 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenEdgeGlowX11Test, StopRemovesAtOnceAndNewShowReplacesWithFullTime)
{
    showAndWait(Tone::green, false);
    glow->stop();
    EXPECT_EQ(glow->window(), nullptr);
    EXPECT_EQ(clock.pendingCount(), 0u) << "the dismissal outlived stop()";
    glow->stop(); // idle: nothing to do

    // given a glow one second in
    showAndWait(Tone::green, false);
    const QPointer<QQuickWindow> first(glow->window());
    clock.advance(1);
    // when a second event comes
    showAndWait(Tone::red, false);
    // then the first is gone at once and the second lasts its full time
    EXPECT_TRUE(first.isNull());
    QQuickWindow* second = glow->window();
    clock.advance(2.1);
    EXPECT_EQ(glow->window(), second) << "the first glow's dismissal removed its successor";
    clock.advance(0.1);
    EXPECT_EQ(glow->window(), nullptr);
}

// Which shapes the glow asks for, with and without a compositor.
TEST(ScreenEdgeGlowShapeTest, ClipsToTheBandOnlyWithoutCompositor)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
    QtScreens screens(qtConnection(), rootWindow(qtConnection()));
    const ScreenInfo screen = screens.screens().front();
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "no compositor");
        FakeClock clock;
        FakeWindowServer server;
        server.compositor = compositor;
        ScreenEdgeGlow glow(clock, &server);
        glow.show(screen, Tone::green, true);
        ASSERT_NE(glow.window(), nullptr);
        const std::uintptr_t id = glow.window()->winId();
        EXPECT_TRUE(server.overlays.count(id));
        EXPECT_EQ(server.levels[id], 1000);
        ASSERT_TRUE(server.inputRegions.count(id));
        EXPECT_TRUE(server.inputRegions[id].empty());
        EXPECT_EQ(server.visibleRegions.count(id), compositor ? 0u : 1u);
    }
}

} // namespace
