#include "platform/fake/fakeclock.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/x11activeapplication.h"
#include "platform/linux/x11desktops.h"
#include "platform/linux/x11idletime.h"
#include "platform/linux/x11permissions.h"
#include "platform/linux/xcbclient.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tarvio;

namespace {

class X11ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (run under scripts/with-test-session)";
    }
    template <class T, class Call>
    static std::optional<T> await(Call call)
    {
        bool got = false;
        std::optional<T> out;
        call([&](std::optional<T> v) {
            got = true;
            out = std::move(v);
        });
        [&] { TARVIO_ASSERT_SOON(got, 3000); }();
        return out;
    }
    QtClock clock;
};

TEST_F(X11ServicesTest, DesktopsReadAndNoticeSwitches)
{
    X11Desktops desktops(clock);
    // The window manager may still be starting.
    std::optional<DesktopState> s;
    TARVIO_ASSERT_SOON((s = await<DesktopState>([&](auto cb) { desktops.read(cb); })).has_value(), 5000);
    ASSERT_GE(s->count, 2) << "openbox starts with several desktops";

    int changes = 0;
    desktops.setChangeHandler([&] { ++changes; });
    const int target = (s->current + 1) % s->count;
    ASSERT_EQ(QProcess::execute("xdotool", {"set_desktop", QString::number(target)}), 0);
    TARVIO_ASSERT_SOON(changes > 0, 3000);
    s = await<DesktopState>([&](auto cb) { desktops.read(cb); });
    ASSERT_TRUE(s);
    EXPECT_EQ(s->current, target);

    // Our own request switches back.
    const int start = (target + s->count - 1) % s->count;
    changes = 0;
    desktops.requestDesktop(start);
    TARVIO_ASSERT_SOON(changes > 0, 3000);
    s = await<DesktopState>([&](auto cb) { desktops.read(cb); });
    ASSERT_TRUE(s);
    EXPECT_EQ(s->current, start);
    QProcess::execute("xdotool", {"set_desktop", "0"});
}

// Where no system bus runs (a container), Bluetooth still answers, so the
// diagnostics report, which waits for every grant, is written.
TEST_F(X11ServicesTest, WithoutASystemBusBluetoothAnswersNotGranted)
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tarvio/system_bus_socket");
    auto x = XcbClient::connectIfX11();
    ASSERT_TRUE(x);
    X11Permissions permissions(x->connection());
    const auto answer = await<bool>([&](auto cb) { permissions.readDeviceAuthorized(Permissions::Device::bluetooth, cb); });
    EXPECT_EQ(answer, false);
}

TEST_F(X11ServicesTest, IdleTimeComesFromTheServer)
{
    X11IdleTime idle(clock);
    auto seconds = await<double>([&](auto cb) { idle.read(cb); });
    ASSERT_TRUE(seconds);
    EXPECT_GE(*seconds, 0.0);
}

TEST_F(X11ServicesTest, ActiveWindowNamesItsApplication)
{
    test::TempFolder apps;
    // Qt names the window class after the application name, capitalised.
    const QString appName = QGuiApplication::applicationName();
    apps.write(appName + ".desktop", "[Desktop Entry]\nType=Application\nName=Fixture App\n");
    X11ActiveApplication active(clock, {apps.path()});

    QWindow window;
    window.resize(200, 100);
    window.show();
    window.requestActivate();

    auto ours = [&] {
        auto info = await<ApplicationInfo>([&](auto cb) { active.current(cb); });
        return info && info->pid == ::getpid() ? info : std::nullopt;
    };
    TARVIO_ASSERT_SOON(ours().has_value(), 5000);
    const ApplicationInfo info = ours().value_or(ApplicationInfo{});
    EXPECT_EQ(info.desktopId, appName);
    EXPECT_EQ(info.name, "Fixture App");
}

TEST_F(X11ServicesTest, ClipboardOwnerIsTheClientThatCopied)
{
    test::TempFolder apps;
    X11ActiveApplication active(clock, {apps.path()});
    auto owner = [&] { return await<ApplicationInfo>([&](auto cb) { active.clipboardOwner(cb); }); };

    // Another client: a mapped window the window manager lists, and an
    // unmapped one owning the selection, as toolkits do.
    auto other = XcbClient::connectIfX11();
    ASSERT_TRUE(other);
    xcb_connection_t* c = other->connection();
    const auto window = [&] {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, other->root(), 0, 0, 120, 80, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    };
    const xcb_window_t shown = window();
    const char cls[] = "clipsource\0ClipSource";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, shown, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof cls, cls);
    xcb_map_window(c, shown);
    const xcb_window_t selection = window();
    xcb_set_selection_owner(c, selection, other->atom("CLIPBOARD"), XCB_CURRENT_TIME);
    other->flush();
    TARVIO_ASSERT_SOON(owner().value_or(ApplicationInfo{}).name == "ClipSource", 5000);

    // A copier with no window of its own (a command-line tool) names nobody,
    // and neither does our own copy.
    auto bare = XcbClient::connectIfX11();
    ASSERT_TRUE(bare);
    const xcb_window_t lone = xcb_generate_id(bare->connection());
    xcb_create_window(bare->connection(), XCB_COPY_FROM_PARENT, lone, bare->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(bare->connection(), lone, bare->atom("CLIPBOARD"), XCB_CURRENT_TIME);
    bare->flush();
    TARVIO_ASSERT_SOON(!owner().has_value(), 3000);

    QWindow ours;
    ours.resize(100, 60);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    xcb_set_selection_owner(c, selection, other->atom("CLIPBOARD"), XCB_CURRENT_TIME);
    other->flush();
    TARVIO_ASSERT_SOON(owner().has_value(), 3000);
    QGuiApplication::clipboard()->setText("from us");
    TARVIO_ASSERT_SOON(!owner().has_value(), 3000);
}

TEST_F(X11ServicesTest, RepliesReachTheirHandlersInRequestOrder)
{
    // Callers issue a run of requests and act on the last reply; every
    // earlier handler must have run by then, however the bytes arrive.
    auto x = XcbClient::connectIfX11();
    ASSERT_TRUE(x);
    std::vector<unsigned> order;
    unsigned last = 0;
    for (int i = 0; i < 4000; ++i) {
        last = xcb_get_geometry(x->connection(), x->root()).sequence;
        x->onReply(last, [&order, last](xcb_generic_reply_t* r) {
            EXPECT_NE(r, nullptr);
            order.push_back(last);
        });
        if (i % 50 == 0)
            x->flush();
    }
    x->flush();
    TARVIO_ASSERT_SOON(order.size() == 4000u, 5000);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.back(), last);
}

TEST(X11ServicesOffX11Test, UnavailableWithoutX)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "checks the non-X11 path; runs offscreen";
    FakeClock fake;
    X11Desktops desktops(fake);
    X11ActiveApplication active(fake);
    bool d = false, a = false;
    desktops.read([&](auto s) { d = !s; });
    active.current([&](auto s) { a = !s; });
    EXPECT_TRUE(d && a);
}

} // namespace
