#pragma once

#include "platform/linux/xcbatoms.h"
#include "platform/windowserver.h"

#include <QAbstractNativeEventFilter>
#include <xcb/xcb.h>

#include <map>
#include <set>
#include <string>

namespace tarvio {

// EWMH states, XShape regions and stacking on the given connection (Qt's).
class X11WindowServer final : public WindowServer, public QAbstractNativeEventFilter {
public:
    X11WindowServer(xcb_connection_t* connection, xcb_window_t root, int screenNumber);
    ~X11WindowServer() override;
    void configureOverlay(std::uintptr_t window) override;
    void clearUndrawn(std::uintptr_t window) override;
    void keepUndrawn(std::uintptr_t window) override;
    void setInputRegion(std::uintptr_t window, const std::vector<QRect>& region) override;
    void setVisibleRegion(std::uintptr_t window, const std::vector<QRect>& region) override;
    bool compositorActive() const override;
    bool notifyCompositorChanges(std::function<void()> changed) override;
    void setLevel(std::uintptr_t window, int level) override;
    void activate(std::uintptr_t window) override;
    void setInTaskbar(std::uintptr_t window, bool inTaskbar) override;
    void setDecoratedLook(std::uintptr_t window, const DecoratedWindowLook& look) override;

    void setAcceptsFocus(std::uintptr_t window, bool accepts) override;
    void takeFocus(std::uintptr_t window) override;
    void releaseFocus(std::uintptr_t window) override;
    // Answers the window manager's WM_TAKE_FOCUS for windows that accept focus.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    xcb_window_t activeWindow() const;
    xcb_window_t inputFocus() const;
    bool managerHandlesActivation() const;
    void requestActivation(xcb_window_t window, std::uint32_t time, xcb_window_t current);
    void sendState(xcb_window_t window, xcb_atom_t first, xcb_atom_t second, bool add = true);
    xcb_connection_t* m_c;
    xcb_window_t m_root;
    XcbAtoms m_atoms;
    bool m_hasShape = false;
    std::string m_cmAtomName;
    // The compositor's selection as XFixes reports it; unset without XFixes.
    std::uint8_t m_xfixesEvent = 0;
    bool m_compositor = false;
    std::vector<std::function<void()>> m_compositorChanged;
    std::set<xcb_window_t> m_acceptsFocus;
    // The window that had the keyboard before ours took it.
    std::map<xcb_window_t, xcb_window_t> m_focusBefore;
};

} // namespace tarvio
