// Runs against the real X server of the test session (Xvfb + openbox).
#include "app/gui/islandpanel.h"
#include "model/geometry/notchgeometry.h"
#include "platform/linux/x11hotkeys.h"
#include "platform/linux/x11windowlist.h"
#include "platform/linux/x11windowserver.h"
#include "tests/support/tempfolder.h"
#include "tests/support/x11input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xcb/shape.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace tarvio;

namespace {

using test::ClickCounter;
using test::fakeClick;
using test::onX11;
using test::qtConnection;
using test::rootWindow;

void fakeKey(xcb_connection_t* c, xcb_keycode_t code, bool press)
{
    xcb_test_fake_input(c, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

std::optional<ListedWindow> windowOf(X11WindowList& list, qint64 pid)
{
    for (const ListedWindow& w : list.capture()) {
        if (w.owner == pid && w.layer == 0)
            return w;
    }
    return std::nullopt;
}

class X11ShellTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
    }
};

TEST_F(X11ShellTest, ClickOutsideInputRegionReachesWindowBelow)
{
    ClickCounter below;
    below.setGeometry(100, 300, 400, 200);
    below.show();
    ClickCounter overlay;
    overlay.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    overlay.setGeometry(100, 300, 400, 200);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    X11WindowList list;
    const auto ours = [&] {
        int n = 0;
        for (const auto& w : list.capture())
            n += w.owner == QCoreApplication::applicationPid() ? 1 : 0;
        return n;
    };
    // Both managed and mapped (the window manager may still be starting).
    ASSERT_TRUE(QTest::qWaitFor([&] { return ours() >= 2; }, 10000));

    xcb_connection_t* c = qtConnection();
    X11WindowServer server(c, rootWindow(c), 0);
    server.configureOverlay(overlay.winId());
    // Only the middle strip of the overlay takes clicks.
    server.setInputRegion(overlay.winId(), {QRect(150, 0, 100, 200)});
    // The window manager copies the shape onto its frame when it hears of
    // the change; wait for that before clicking.
    const auto frameTakesWholeWidth = [&] {
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, overlay.winId()), nullptr);
        const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
        free(tree);
        if (parent == XCB_NONE || parent == rootWindow(c))
            return false;
        auto* rects = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, parent, XCB_SHAPE_SK_INPUT), nullptr);
        bool whole = true;
        if (rects) {
            const int n = xcb_shape_get_rectangles_rectangles_length(rects);
            const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(rects);
            whole = n == 1 && r[0].width >= 400;
        }
        free(rects);
        return whole;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frameTakesWholeWidth(); }, 2000))
        << "the window manager did not take the input shape onto its frame";

    fakeClick(c, 120, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 3000));
    EXPECT_EQ(overlay.presses, 0);
    fakeClick(c, 300, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.presses == 1; }, 3000));
    EXPECT_EQ(below.presses, 1);
}

TEST_F(X11ShellTest, IslandCanvasLetsClicksThroughFromItsFirstShowing)
{
    ClickCounter below;
    below.setGeometry(100, 300, 400, 200);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    xcb_connection_t* c = qtConnection();
    X11WindowServer server(c, rootWindow(c), 0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ScreenSpace space{QRectF(screen)};
    IslandPanel panel(&server, [space] { return space; });
    // The canvas of a transition, shown at once: only the surface takes clicks.
    panel.setWindowFrame(space.fromQt(QRectF(100, 300, 400, 200)));
    panel.placeSurface(space.fromQt(QRectF(250, 300, 100, 200)));
    panel.orderFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(300); // the window manager frames and maps it
    fakeClick(c, 120, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 3000))
        << "the transparent canvas took a click outside the surface";
}

// The decorated look is window properties the window manager reads when
// the window is mapped.
TEST_F(X11ShellTest, DecoratedLookNamesTheWindowAndKeepsItOutOfTheTaskbar)
{
    xcb_connection_t* c = qtConnection();
    X11WindowServer server(c, rootWindow(c), 0);
    QWindow window;
    const auto w = static_cast<xcb_window_t>(window.winId());
    const auto atom = [c](const char* name) {
        auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    const auto property = [&](const char* name) {
        auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(name), XCB_ATOM_ANY, 0, 64), nullptr);
        QByteArray value;
        if (reply && reply->type != XCB_ATOM_NONE)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    };

    server.setDecoratedLook(window.winId(), {"TarvioSettings", true, false});
    EXPECT_EQ(property("WM_WINDOW_ROLE"), QByteArray("TarvioSettings"));
    EXPECT_EQ(property("_GTK_THEME_VARIANT"), QByteArray("dark"));
    const xcb_atom_t skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
    EXPECT_EQ(property("_NET_WM_STATE"), QByteArray(reinterpret_cast<const char*>(&skip), sizeof skip));

    server.setDecoratedLook(window.winId(), {"TarvioSettings", false, true});
    EXPECT_TRUE(property("_GTK_THEME_VARIANT").isEmpty());
    EXPECT_TRUE(property("_NET_WM_STATE").isEmpty());
}

TEST_F(X11ShellTest, GrabbedHotKeyReachesItsActionAndTakenOneFails)
{
    xcb_connection_t* c = qtConnection();
    X11HotKeys keys(c, rootWindow(c));
    std::vector<std::uint32_t> pressed;
    keys.setOnPressed([&](std::uint32_t id) { pressed.push_back(id); });

    // Control-Option-Space, the open-island default.
    ASSERT_EQ(keys.registerHotKey(9, 49, 6144), HotKeys::Result::registered);
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    const auto code = [&](xcb_keysym_t sym) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, sym);
        const xcb_keycode_t k = codes ? codes[0] : 0;
        free(codes);
        return k;
    };
    const xcb_keycode_t control = code(XK_Control_L), alt = code(XK_Alt_L), space = code(XK_space);
    xcb_key_symbols_free(symbols);
    fakeKey(c, control, true);
    fakeKey(c, alt, true);
    fakeKey(c, space, true);
    fakeKey(c, space, false);
    fakeKey(c, alt, false);
    fakeKey(c, control, false);
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed.empty(); }, 3000));
    EXPECT_EQ(pressed, std::vector<std::uint32_t>{9});

    // Another client holding a combination makes it "taken".
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    xcb_key_symbols_t* otherSymbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* kCodes = xcb_key_symbols_get_keycode(otherSymbols, XK_k);
    ASSERT_TRUE(kCodes);
    xcb_grab_key(other, 0, rootWindow(other), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, kCodes[0], XCB_GRAB_MODE_ASYNC,
                 XCB_GRAB_MODE_ASYNC);
    free(kCodes);
    xcb_key_symbols_free(otherSymbols);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr)); // round trip: grab is in place
    EXPECT_EQ(keys.registerHotKey(1, 40, 6144), HotKeys::Result::taken);
    xcb_disconnect(other);
}

class IslandProcessTest : public X11ShellTest {
protected:
    void SetUp() override
    {
        X11ShellTest::SetUp();
        if (IsSkipped())
            return;
        const QString binary = qEnvironmentVariable("TARVIO_BINARY_DIR") + QStringLiteral("/app/tarvio");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        // A returning user: the first-run tour and guide would hold the panel open.
        QDir().mkpath(home.path() + QStringLiteral("/config/Tarvio"));
        QFile seen(home.path() + QStringLiteral("/config/Tarvio/com.orbiquellanta.tarvio.json"));
        EXPECT_TRUE(seen.open(QIODevice::WriteOnly));
        seen.write(R"({"tarvio.featureTourCompleted":{"bool":true},"tarvio.permissionGuideVersion":{"integer":2}})");
        seen.close();
        island.setProcessEnvironment(env);
        island.setProgram(binary);
        island.start();
        ASSERT_TRUE(island.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowOf(list, island.processId()).has_value(); }, 10000))
            << "the island window did not appear";
    }
    void TearDown() override
    {
        if (island.state() != QProcess::NotRunning) {
            island.terminate();
            island.waitForFinished(5000);
        }
    }
    test::TempFolder home;
    QProcess island;
    X11WindowList list;
};

TEST_F(IslandProcessTest, RestingIslandAtTopCentre)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // No notch on this screen: the 170-point pill, floating below the top.
    ScreenInfo info;
    info.frame = {0, 0, double(screen.width()), double(screen.height())};
    NotchGeometry::FrameOptions o;
    o.attached = false;
    const ScreenRect expected = NotchGeometry(info).windowFrame(o);
    // At rest once the start-up greeting has gone (about 5 s).
    ListedWindow w;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto now = windowOf(list, island.processId());
            if (now)
                w = *now;
            return now && now->bounds.width() == int(expected.width);
        },
        12000))
        << "the island did not come to rest";
    EXPECT_EQ(w.bounds.width(), int(expected.width));
    EXPECT_EQ(w.bounds.height(), int(expected.height));
    EXPECT_EQ(w.bounds.x() + w.bounds.width() / 2, screen.width() / 2);
    EXPECT_EQ(w.bounds.y(), int(screen.height() - expected.maxY()));
}

TEST_F(IslandProcessTest, FullscreenWindowHidesIslandUntilItCloses)
{
    QWindow video;
    video.showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
    // The start-up greeting keeps the island up for its banner (5 s).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windowOf(list, island.processId()).has_value(); }, 12000))
        << "the island stayed over a full-screen window";
    video.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowOf(list, island.processId()).has_value(); }, 5000))
        << "the island did not come back";
}

TEST_F(IslandProcessTest, TerminationSignalRunsTheQuitSequence)
{
    island.terminate();
    ASSERT_TRUE(island.waitForFinished(5000)) << "SIGTERM did not end the island";
    // Killed by the signal would be a crash exit: the quit sequence ran and
    // the event loop returned.
    EXPECT_EQ(island.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(island.exitCode(), 0);
    const QString content = home.path() + QStringLiteral("/data/Tarvio/data.json");
    ASSERT_TRUE(QFileInfo::exists(content)) << "the content file was not saved";
    EXPECT_EQ(test::modeOf(content), 0600);
}

} // namespace
