#include "platform/linux/xtestsyntheticinput.h"

#include "platform/linux/xcbclient.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <optional>
#include <utility>

namespace tarvio {

namespace {

constexpr xcb_keysym_t keysymControl = 0xffe3; // XK_Control_L
constexpr xcb_keysym_t keysymV = 0x0076;       // XK_v

// Read anew each time: the layout may have changed since the last paste.
std::optional<std::pair<xcb_keycode_t, xcb_keycode_t>> pasteKeys(xcb_connection_t* c)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return std::nullopt;
    xcb_keycode_t* control = xcb_key_symbols_get_keycode(symbols, keysymControl);
    xcb_keycode_t* v = xcb_key_symbols_get_keycode(symbols, keysymV);
    std::optional<std::pair<xcb_keycode_t, xcb_keycode_t>> out;
    if (control && v && control[0] != XCB_NO_SYMBOL && v[0] != XCB_NO_SYMBOL)
        out = std::make_pair(control[0], v[0]);
    free(control);
    free(v);
    xcb_key_symbols_free(symbols);
    return out;
}

} // namespace

XTestSyntheticInput::XTestSyntheticInput() = default;

XTestSyntheticInput::~XTestSyntheticInput() = default;

xcb_connection_t* XTestSyntheticInput::connection() const
{
    if (!m_tried) {
        m_tried = true;
        m_x = XcbClient::connectIfX11();
        if (m_x) {
            const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_x->connection(), &xcb_test_id);
            m_extension = ext && ext->present;
        }
    }
    return m_x && m_extension ? m_x->connection() : nullptr;
}

bool XTestSyntheticInput::canPaste() const
{
    xcb_connection_t* c = connection();
    return c && pasteKeys(c);
}

void XTestSyntheticInput::paste()
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const auto keys = pasteKeys(c);
    if (!keys)
        return;
    const auto [control, v] = *keys;
    xcb_test_fake_input(c, XCB_KEY_PRESS, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_PRESS, v, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, v, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

} // namespace tarvio
