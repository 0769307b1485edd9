#include "platform/linux/keyeventcode.h"

#include "platform/linux/mackeymap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace tarvio {

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t keysymForQtKey(int key)
{
    // Latin-1 keysyms are the characters' codes; letters fold later.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return static_cast<std::uint32_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F20)
        return XK_F1 + static_cast<std::uint32_t>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Shift: return XK_Shift_L;
    case Qt::Key_Control: return XK_Control_L;
    case Qt::Key_Meta: return XK_Super_L;
    case Qt::Key_Alt: return XK_Alt_L;
    case Qt::Key_CapsLock: return XK_Caps_Lock;
    default: return 0;
    }
}

} // namespace

std::optional<quint32> macKeyCodeForKeyEvent(const QKeyEvent& event)
{
    std::uint32_t keysym = 0;
    // The stored codes name key positions, so Shift-1 must read as 1.
    if (event.nativeScanCode() != 0) {
        if (xcb_connection_t* c = x11Connection()) {
            xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
            keysym = xcb_key_symbols_get_keysym(symbols, static_cast<xcb_keycode_t>(event.nativeScanCode()), 0);
            xcb_key_symbols_free(symbols);
        }
    }
    if (keysym == 0)
        keysym = event.nativeVirtualKey();
    if (keysym == 0)
        keysym = keysymForQtKey(event.key());
    if (keysym == 0)
        return std::nullopt;
    const auto code = MacKeyMap::keyCodeForKeysym(keysym);
    if (!code)
        return std::nullopt;
    return static_cast<quint32>(*code);
}

} // namespace tarvio
