// Keyboard cleaning on the real X server: while it runs, keys typed through
// XTEST reach no other window; three Escapes give the keyboard back.
#include "features/system/input/keyboardcleaner.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/x11keyboardgrab.h"
#include "tests/support/wait.h"
#include "tests/support/x11input.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace tarvio;

namespace {

constexpr xcb_keysym_t keysymA = 0x61, keysymEscape = 0xff1b;

// Another program: a focused window on its own connection, counting keys.
class OtherClient {
public:
    OtherClient() : m_c(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_c);
        const std::uint32_t mask[] = {XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 50, 50, 200, 120, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, mask);
        xcb_map_window(m_c, m_window);
        xcb_flush(m_c);
        // The window manager maps it when it gets to it, late on a busy machine.
        QElapsedTimer t;
        t.start();
        while (!m_mapped && t.elapsed() < 20000) {
            drain();
            if (!m_mapped)
                usleep(10000);
        }
    }
    ~OtherClient() { xcb_disconnect(m_c); }
    // True once the server's focus is on our window; the window manager may
    // still be handing it to its new window, so it is asked again until then.
    [[nodiscard]] bool focus()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
            auto* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
            const bool ours = reply && reply->focus == m_window;
            free(reply);
            if (ours)
                return true;
            usleep(10000);
        }
        return false;
    }
    // The keys so far, all of them: after a round trip every event the
    // server made for us before it is in our queue.
    int keysNow()
    {
        sync();
        return drain();
    }
    int drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
            const auto kind = e->response_type & 0x7f;
            if (kind == XCB_KEY_PRESS)
                ++keys;
            else if (kind == XCB_MAP_NOTIFY)
                m_mapped = true;
            free(e);
        }
        return keys;
    }
    bool grabKeyboard()
    {
        auto* reply = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        free(reply);
        return ok;
    }
    void ungrabKeyboard()
    {
        xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        sync();
    }
    bool mapped() const { return m_mapped; }
    int keys = 0;

private:
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_connection_t* m_c;
    xcb_window_t m_root = 0, m_window = 0;
    bool m_mapped = false;
};

void typeKey(xcb_connection_t* c, xcb_keysym_t keysym)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

TEST(KeyboardGrabX11Test, KeysReachNoOtherWindowUntilThreeEscapes)
{
    if (!test::onX11())
        GTEST_SKIP() << "needs the X server of the test session";
    xcb_connection_t* c = test::qtConnection();
    OtherClient other;
    ASSERT_TRUE(other.mapped());
    ASSERT_TRUE(other.focus());
    typeKey(c, keysymA);
    TARVIO_ASSERT_SOON(other.drain() > 0, 10000);
    ASSERT_EQ(other.keysNow(), 1) << "without cleaning the focused window gets the key";

    FakeClock clock;
    X11KeyboardGrab grab(c, test::rootWindow(c));
    KeyboardCleaner cleaner(clock, &grab);
    cleaner.start();
    ASSERT_TRUE(cleaner.isActive()) << cleaner.error().toStdString();
    for (xcb_keysym_t k : {keysymA, keysymA, keysymEscape, keysymEscape})
        typeKey(c, k);
    // Both Escapes reached the cleaner, so the server has dealt with all four keys.
    TARVIO_ASSERT_SOON(cleaner.escapeCount() == 2 || !cleaner.isActive(), 10000);
    EXPECT_EQ(other.keysNow(), 1) << "no key got through";
    EXPECT_TRUE(cleaner.isActive()) << "two Escapes are not enough";
    typeKey(c, keysymEscape);
    TARVIO_ASSERT_SOON(!cleaner.isActive(), 10000);
    EXPECT_EQ(other.keysNow(), 1) << "the third Escape is swallowed too";

    ASSERT_TRUE(other.focus());
    typeKey(c, keysymA);
    TARVIO_ASSERT_SOON(other.drain() > 1, 10000);
    EXPECT_EQ(other.keysNow(), 2) << "the keyboard is back";
}

TEST(KeyboardGrabX11Test, AKeyboardAnotherProgramHoldsIsRefused)
{
    if (!test::onX11())
        GTEST_SKIP() << "needs the X server of the test session";
    xcb_connection_t* c = test::qtConnection();
    OtherClient other;
    ASSERT_TRUE(other.mapped());
    ASSERT_TRUE(other.grabKeyboard());
    FakeClock clock;
    X11KeyboardGrab grab(c, test::rootWindow(c));
    KeyboardCleaner cleaner(clock, &grab);
    cleaner.start();
    EXPECT_FALSE(cleaner.isActive());
    EXPECT_EQ(cleaner.error(), QString::fromLatin1(KeyboardCleaner::unavailableText));
    other.ungrabKeyboard();
    cleaner.start();
    EXPECT_TRUE(cleaner.isActive());
    cleaner.stop();
}

} // namespace
