#pragma once

#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarvio {

// How an ordinary decorated window of ours presents itself to the window
// manager.
struct DecoratedWindowLook {
    QByteArray role;           // names the window for session and window rules
    bool darkTitleBar = false; // where the window manager follows the hint
    bool inTaskbar = true;
    bool operator==(const DecoratedWindowLook&) const = default;
};

// Our own overlay windows as the window server sees them. Windows are
// native ids (QWindow::winId()); rectangles are window-local device pixels.
class WindowServer {
public:
    virtual ~WindowServer() = default;
    // Above others, on every desktop, out of taskbar and pager.
    virtual void configureOverlay(std::uintptr_t window) = 0;
    // What the window has not drawn yet (just grown, or not painted since
    // it moved) shows clear instead of whatever was on screen there before:
    // black without a compositor, see-through with one.
    virtual void clearUndrawn(std::uintptr_t window) = 0;
    // Undoes clearUndrawn(): parts the window uncovers keep what was drawn
    // there, so a change of its shape leaves the pixels already shown.
    virtual void keepUndrawn(std::uintptr_t window) = 0;
    // Clicks outside `region` go to the windows below; an empty region
    // passes every click through.
    virtual void setInputRegion(std::uintptr_t window, const std::vector<QRect>& region) = 0;
    // The visible outline; without a compositor transparent pixels show
    // black, so overlays clip themselves. An empty list removes the clip.
    virtual void setVisibleRegion(std::uintptr_t window, const std::vector<QRect>& region) = 0;
    virtual bool compositorActive() const = 0;
    // Calls `changed` on the main thread whenever compositorActive() turns,
    // for as long as the server lives; false when the server cannot tell,
    // and whoever follows the compositor has to ask again now and then.
    virtual bool notifyCompositorChanges(std::function<void()> changed)
    {
        (void)changed;
        return false;
    }
    // 25: above ordinary windows; 1000: above full-screen windows too.
    virtual void setLevel(std::uintptr_t window, int level) = 0;
    // Gives the keyboard to the window on demand.
    virtual void activate(std::uintptr_t window) = 0;
    // Lists a shown window in the taskbar, or keeps it out.
    virtual void setInTaskbar(std::uintptr_t window, bool inTaskbar) = 0;
    // Read when the window is shown: call while it is hidden.
    virtual void setDecoratedLook(std::uintptr_t window, const DecoratedWindowLook& look) = 0;

    // -- keyboard focus of overlays --
    // Whether the window may take the keyboard at all (clicks focus it).
    virtual void setAcceptsFocus(std::uintptr_t window, bool accepts) = 0;
    // Asks for the keyboard as the user's latest input did, so the window
    // manager treats it as the user's request.
    virtual void takeFocus(std::uintptr_t window) = 0;
    // Hands the keyboard back to the window that had it before takeFocus,
    // if this window still has it.
    virtual void releaseFocus(std::uintptr_t window) = 0;
    // -- end of keyboard focus --
};

} // namespace tarvio
