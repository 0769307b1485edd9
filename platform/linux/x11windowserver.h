#pragma once

#include "platform/linux/xcbatoms.h"
#include "platform/windowserver.h"

#include <xcb/xcb.h>

#include <string>

namespace tarvio {

// EWMH states, XShape regions and stacking on the given connection (Qt's).
class X11WindowServer final : public WindowServer {
public:
    X11WindowServer(xcb_connection_t* connection, xcb_window_t root, int screenNumber);
    void configureOverlay(std::uintptr_t window) override;
    void setInputRegion(std::uintptr_t window, const std::vector<QRect>& region) override;
    void setVisibleRegion(std::uintptr_t window, const std::vector<QRect>& region) override;
    bool compositorActive() const override;
    void setLevel(std::uintptr_t window, int level) override;
    void activate(std::uintptr_t window) override;
    void setInTaskbar(std::uintptr_t window, bool inTaskbar) override;
    void setDecoratedLook(std::uintptr_t window, const DecoratedWindowLook& look) override;

private:
    void sendState(xcb_window_t window, xcb_atom_t first, xcb_atom_t second, bool add = true);
    xcb_connection_t* m_c;
    xcb_window_t m_root;
    XcbAtoms m_atoms;
    bool m_hasShape = false;
    std::string m_cmAtomName;
};

} // namespace tarvio
