#pragma once

#include "platform/windowserver.h"

#include <functional>
#include <map>
#include <set>

namespace tarvio {

class FakeWindowServer final : public WindowServer {
public:
    std::set<std::uintptr_t> overlays;
    std::set<std::uintptr_t> cleared;
    std::map<std::uintptr_t, std::vector<QRect>> inputRegions;
    std::map<std::uintptr_t, std::vector<QRect>> visibleRegions;
    std::map<std::uintptr_t, int> levels;
    std::vector<std::uintptr_t> activated;
    bool compositor = true;
    int inputRegionChanges = 0;

    void configureOverlay(std::uintptr_t w) override { overlays.insert(w); }
    void clearUndrawn(std::uintptr_t w) override { cleared.insert(w); }
    void keepUndrawn(std::uintptr_t w) override { cleared.erase(w); }
    void setInputRegion(std::uintptr_t w, const std::vector<QRect>& r) override
    {
        inputRegions[w] = r;
        ++inputRegionChanges;
    }
    void setVisibleRegion(std::uintptr_t w, const std::vector<QRect>& r) override { visibleRegions[w] = r; }
    bool compositorActive() const override { return compositor; }
    // Off: a server that cannot tell, so the compositor is asked now and then.
    bool tellsCompositor = false;
    std::function<void()> compositorChanged;
    bool notifyCompositorChanges(std::function<void()> changed) override
    {
        if (!tellsCompositor)
            return false;
        compositorChanged = std::move(changed);
        return true;
    }
    void setLevel(std::uintptr_t w, int level) override { levels[w] = level; }
    void activate(std::uintptr_t w) override { activated.push_back(w); }
    void setInTaskbar(std::uintptr_t w, bool in) override { inTaskbar[w] = in; }
    void setDecoratedLook(std::uintptr_t w, const DecoratedWindowLook& look) override { looks[w] = look; }
    std::map<std::uintptr_t, bool> inTaskbar;
    std::map<std::uintptr_t, DecoratedWindowLook> looks;

    void setAcceptsFocus(std::uintptr_t w, bool accepts) override { acceptsFocus[w] = accepts; }
    void takeFocus(std::uintptr_t w) override
    {
        focused = w;
        ++focusRequests;
    }
    void releaseFocus(std::uintptr_t w) override
    {
        if (focused == w)
            focused = 0;
    }
    std::map<std::uintptr_t, bool> acceptsFocus;
    std::uintptr_t focused = 0; // the window that asked last and kept it
    int focusRequests = 0;
};

} // namespace tarvio
