#pragma once

#include "platform/screens.h"

namespace tarvio {

// Settable displays (primary first); a notch is injected through the
// safe-area and auxiliary fields.
class FakeScreens final : public Screens {
public:
    std::vector<ScreenInfo> list;
    ScreenSpace converter;
    std::function<void()> onChange;

    std::vector<ScreenInfo> screens() const override { return list; }
    ScreenSpace space() const override { return converter; }
    void setOnChange(std::function<void()> fn) override { onChange = std::move(fn); }
    void change(std::vector<ScreenInfo> screens)
    {
        list = std::move(screens);
        if (onChange)
            onChange();
    }
    // A plain screen of `width` x `height` at screen-space origin (x, y).
    static ScreenInfo screen(std::uint32_t id, double width, double height, double x = 0, double y = 0)
    {
        ScreenInfo s;
        s.displayID = id;
        s.name = QStringLiteral("FAKE-%1").arg(id);
        s.frame = {x, y, width, height};
        s.visibleFrame = s.frame;
        s.serverBounds = {x, -y, width, height};
        return s;
    }
};

} // namespace tarvio
