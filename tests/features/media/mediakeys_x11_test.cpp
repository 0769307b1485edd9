// The volume key through the real X server of the test session: a key
// another client grabbed first leaves the island waiting, and once it is let
// go the next retry takes it and an XTest press reaches the island.
#include "features/media/mediakeyinterceptor.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/mackeymap.h"
#include "platform/linux/x11mediakeys.h"
#include "tests/support/x11input.h"

#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>

using namespace tarvio;

namespace {

using test::qtConnection;
using test::rootWindow;

xcb_keycode_t keycodeOf(xcb_connection_t* c, std::uint32_t sym)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, sym);
    const xcb_keycode_t code = codes && *codes != XCB_NO_SYMBOL ? *codes : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    return code;
}

void pressAndRelease(xcb_connection_t* c, xcb_keycode_t code)
{
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

// Another program's grab of the key, on a connection of its own.
class OtherClient {
public:
    OtherClient() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(m_c); }
    bool grab(xcb_keycode_t code)
    {
        bool ok = true;
        for (std::uint16_t mods : MacKeyMap::lockVariants(0)) {
            const auto cookie = xcb_grab_key_checked(m_c, 0, rootWindow(m_c), mods, code, XCB_GRAB_MODE_ASYNC,
                                                     XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* e = xcb_request_check(m_c, cookie)) {
                free(e);
                ok = false;
            }
        }
        return ok;
    }
    void ungrab(xcb_keycode_t code)
    {
        for (std::uint16_t mods : MacKeyMap::lockVariants(0))
            xcb_ungrab_key(m_c, code, rootWindow(m_c), mods);
        sync();
    }

private:
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
};

TEST(MediaKeysX11Test, AKeyHeldElsewhereWaitsThenAPressReachesTheIsland)
{
    if (!test::onX11())
        GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
    xcb_connection_t* c = qtConnection();
    const xcb_keycode_t volumeUp = keycodeOf(c, X11MediaKeys::keysym(MediaKeys::volumeUp));
    if (!volumeUp)
        GTEST_SKIP() << "the X server's keymap has no volume key";

    OtherClient daemon;
    ASSERT_TRUE(daemon.grab(volumeUp));

    FakeClock clock;
    X11MediaKeys keys(c, rootWindow(c));
    std::vector<int> handled;
    MediaKeyInterceptor interceptor(clock, keys,
                                    {.wantedKeys = [] { return std::set<int>{MediaKeys::volumeUp}; },
                                     .handle = [&](int code) {
                                         handled.push_back(code);
                                         return true;
                                     }});
    interceptor.start();
    EXPECT_EQ(interceptor.state(), MediaKeyInterceptor::State::waiting);
    EXPECT_TRUE(interceptor.heldKeys().empty());

    // While the other program holds it, its presses are not the island's.
    pressAndRelease(c, volumeUp);
    QTest::qWait(300);
    EXPECT_TRUE(handled.empty());

    daemon.ungrab(volumeUp);
    clock.advance(MediaKeyInterceptor::retryInterval);
    ASSERT_EQ(interceptor.state(), MediaKeyInterceptor::State::intercepting);
    EXPECT_EQ(interceptor.heldKeys(), std::set<int>{MediaKeys::volumeUp});

    pressAndRelease(c, volumeUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !handled.empty(); }, 3000));
    EXPECT_EQ(handled, std::vector<int>{MediaKeys::volumeUp});

    // Stopping gives the key back: the other program can take it again.
    interceptor.stop();
    // A round trip: the server has our ungrab before the other's grab.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_TRUE(daemon.grab(volumeUp));
}

} // namespace
