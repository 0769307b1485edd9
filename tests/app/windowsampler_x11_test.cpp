#include "platform/linux/x11windowlist.h"
#include "platform/linux/xcbatoms.h"
#include "platform/sharedwindowlist.h"

#include <QElapsedTimer>

#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace tarvio;

namespace {

using List = std::vector<ListedWindow>;

// The kept list against a fresh connection's capture after each change a
// test client makes to its own windows under the window manager.
class KeptWindowListTest : public testing::Test {
protected:
    struct Geometry {
        std::int16_t x, y;
        std::uint16_t w, h;
    };

    void SetUp() override
    {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            GTEST_SKIP() << "no X server";
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        atoms = std::make_unique<XcbAtoms>(
            c, std::initializer_list<std::string_view>{"_NET_WM_PID", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
                                                        "_NET_WM_WINDOW_OPACITY", "_NET_WM_WINDOW_TYPE",
                                                        "_NET_WM_WINDOW_TYPE_POPUP_MENU", "WM_NAME"});
        kept = std::make_unique<X11WindowList>();
        ASSERT_TRUE(kept->connected());
    }
    void TearDown() override
    {
        kept.reset();
        if (c)
            xcb_disconnect(c);
    }

    static List ours(const List& all)
    {
        List out;
        for (const auto& w : all) {
            if (w.owner == getpid())
                out.push_back(w);
        }
        return out;
    }
    static std::optional<ListedWindow> ourNormal(const List& all)
    {
        for (const auto& w : ours(all)) {
            if (w.layer == 0)
                return w;
        }
        return std::nullopt;
    }

    // A fresh capture that meets `done` and reads the same twice running, so
    // the window manager has finished reacting.
    List settled(const std::function<bool(const List&)>& done)
    {
        QElapsedTimer timer;
        timer.start();
        std::optional<List> last;
        // Paced, so the captures leave the window manager time to react on a
        // busy machine, and patient for the same reason.
        while (timer.elapsed() < 15000) {
            List now = X11WindowList().capture();
            if (done(now) && last && *last == now)
                return now;
            last = std::move(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the window manager never reached the expected state";
        return last.value_or(List{});
    }

    xcb_window_t makeWindow(bool overrideRedirect, Geometry r)
    {
        const xcb_window_t w = xcb_generate_id(c);
        const std::uint32_t values[] = {screen->black_pixel, overrideRedirect ? 1u : 0u};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, r.x, r.y, r.w, r.h, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
        setCardinal(w, "_NET_WM_PID", pid);
        return w;
    }
    void setCardinal(xcb_window_t w, const char* name, std::uint32_t value)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, (*atoms)[name], XCB_ATOM_CARDINAL, 32, 1, &value);
    }
    void setMenuType(xcb_window_t w)
    {
        const xcb_atom_t type = (*atoms)["_NET_WM_WINDOW_TYPE_POPUP_MENU"];
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, (*atoms)["_NET_WM_WINDOW_TYPE"], XCB_ATOM_ATOM, 32, 1,
                            &type);
    }
    void toRoot(xcb_window_t w, xcb_atom_t type, std::array<std::uint32_t, 5> data)
    {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = type;
        std::copy(data.begin(), data.end(), ev.data.data32);
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ev));
    }
    void withdraw(xcb_window_t w)
    {
        xcb_unmap_window(c, w);
        xcb_unmap_notify_event_t ev{};
        ev.response_type = XCB_UNMAP_NOTIFY;
        ev.event = screen->root;
        ev.window = w;
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&ev));
    }
    void sync() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    std::unique_ptr<XcbAtoms> atoms;
    std::unique_ptr<X11WindowList> kept;
};

TEST_F(KeptWindowListTest, NextCaptureSeesEveryChange)
{
    kept->capture();
    xcb_window_t app = 0;
    xcb_window_t menu = 0;
    QRect before;
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<bool(const List&)> done;
    };
    const std::vector<Step> steps = {
        {"a window is mapped",
         [&] {
             app = makeWindow(false, {40, 50, 320, 200});
             xcb_map_window(c, app);
         },
         [&](const List& l) { return ourNormal(l).has_value(); }},
        {"it moves",
         [&] {
             before = ourNormal(X11WindowList().capture()).value_or(ListedWindow{}).bounds;
             const std::uint32_t xy[] = {300, 260};
             xcb_configure_window(c, app, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
         },
         [&](const List& l) { return ourNormal(l) && ourNormal(l)->bounds.topLeft() != before.topLeft(); }},
        {"it goes full screen",
         [&] {
             toRoot(app, (*atoms)["_NET_WM_STATE"], {1, (*atoms)["_NET_WM_STATE_FULLSCREEN"], 0, 1, 0});
         },
         [&](const List& l) {
             return ourNormal(l) && ourNormal(l)->fullscreen
                 && ourNormal(l)->bounds.size() == QSize(screen->width_in_pixels, screen->height_in_pixels);
         }},
        {"it turns translucent",
         [&] { setCardinal(app, "_NET_WM_WINDOW_OPACITY", 0x20000000u); },
         [&](const List& l) { return ourNormal(l) && ourNormal(l)->alpha < 0.2; }},
        {"a pop-up menu opens over it",
         [&] {
             menu = makeWindow(true, {10, 10, 60, 80});
             setMenuType(menu);
             xcb_map_window(c, menu);
         },
         [&](const List& l) {
             const List o = ours(l);
             return std::any_of(o.begin(), o.end(), [](const ListedWindow& w) { return w.layer == 101; });
         }},
        {"the menu moves",
         [&] {
             const std::uint32_t xy[] = {90, 20};
             xcb_configure_window(c, menu, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
         },
         [&](const List& l) {
             const List o = ours(l);
             return std::any_of(o.begin(), o.end(), [](const ListedWindow& w) { return w.bounds.x() == 90; });
         }},
        {"the menu closes",
         [&] { xcb_unmap_window(c, menu); },
         [&](const List& l) {
             const List o = ours(l);
             return std::none_of(o.begin(), o.end(), [](const ListedWindow& w) { return w.layer == 101; });
         }},
        {"the window is withdrawn",
         [&] { withdraw(app); },
         [&](const List& l) { return ours(l).empty(); }},
    };
    // A watched list says so as each change comes, with nobody asking it.
    X11WindowList watched;
    int told = 0;
    ASSERT_TRUE(watched.watchChanges([&] { ++told; }));
    watched.capture();
    std::uint64_t version = kept->versionedCapture().version;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int toldBefore = told;
        step.act();
        xcb_flush(c);
        sync();
        const List fresh = settled(step.done);
        EXPECT_TRUE(QTest::qWaitFor([&] { return told > toldBefore; }, 3000)) << "the watch missed the change";
        // As the sampler would, once told: the next change is then of a window it knows.
        watched.capture();
        EXPECT_FALSE(kept->unchangedSince(version)) << "the change is heard without a capture";
        // The window manager may still be adjusting the window (a full-screen
        // resize comes in steps): the kept list must reach what the server
        // reports, not one particular intermediate state.
        WindowList::Capture now = kept->versionedCapture();
        List server = fresh;
        const bool caughtUp = QTest::qWaitFor([&] {
            now = kept->versionedCapture();
            server = X11WindowList().capture();
            return now.windows == server;
        }, 3000);
        EXPECT_TRUE(caughtUp);
        EXPECT_EQ(now.windows, server);
        EXPECT_GT(now.version, version);
        version = now.version;
    }
}

TEST_F(KeptWindowListTest, QuietDesktopCostsNoRoundTrip)
{
    // A menu, which the window manager leaves alone.
    const xcb_window_t menu = makeWindow(true, {20, 20, 50, 60});
    setMenuType(menu);
    xcb_map_window(c, menu);
    xcb_flush(c);
    settled([&](const List& l) { return !ours(l).empty(); });
    // Until the window manager has finished with whatever came before.
    QElapsedTimer timer;
    timer.start();
    std::uint64_t reads = 0;
    do {
        kept->capture();
        reads = kept->serverReads();
        sync();
        kept->capture();
    } while (kept->serverReads() != reads && timer.elapsed() < 5000);

    const std::uint64_t version = kept->versionedCapture().version;
    EXPECT_TRUE(kept->unchangedSince(version));
    EXPECT_FALSE(kept->unchangedSince(version - 1)) << "an older list";
    EXPECT_FALSE(kept->unchangedSince(0));
    int told = 0;
    ASSERT_TRUE(kept->watchChanges([&] { ++told; }));
    EXPECT_FALSE(kept->watchChanges([] {})) << "one watch per list";
    QTest::qWait(50);
    told = 0; // what came before the watch began
    // A title change is nothing the list shows, and wakes nobody.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, menu, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 5, "title");
    sync();
    settled([&](const List& l) { return !ours(l).empty(); });
    QTest::qWait(100);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(kept->unchangedSince(version));
    kept->capture();
    EXPECT_EQ(kept->serverReads(), reads);

    setCardinal(menu, "_NET_WM_WINDOW_OPACITY", 0x80000000u);
    sync();
    const List fresh = settled([&](const List& l) { return !ours(l).empty() && ours(l).front().alpha < 0.6; });
    EXPECT_FALSE(kept->unchangedSince(version));
    EXPECT_EQ(kept->capture(), fresh);
    EXPECT_GT(kept->serverReads(), reads);
    xcb_destroy_window(c, menu);
    xcb_flush(c);
}

// A program's first window, made and not yet shown, tells every follower of
// the shared list (the calls area wakes its scans on it).
TEST_F(KeptWindowListTest, AWindowMadeTellsEveryWatcherOfTheSharedList)
{
    SharedWindowList shared(std::make_shared<X11WindowList>());
    int island = 0, calls = 0;
    ASSERT_TRUE(shared.watchChanges([&] { ++island; }));
    ASSERT_TRUE(shared.watchChanges([&] { ++calls; }));
    QTest::qWait(50);
    island = calls = 0; // what came before the watch began
    const xcb_window_t hidden = makeWindow(false, {10, 10, 40, 40});
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return island > 0 && calls > 0; }, 3000));
    xcb_destroy_window(c, hidden);
    xcb_flush(c);

    SharedWindowList blind(std::make_shared<X11WindowList>(":9999"));
    EXPECT_FALSE(blind.watchChanges([] {}));
    EXPECT_FALSE(blind.watchChanges([] {}));
}

} // namespace
