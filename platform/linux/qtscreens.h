#pragma once

#include "platform/screens.h"

#include <QObject>
#include <optional>

#include <xcb/xcb.h>

class QScreen;

namespace tarvio {

// QScreen geometry plus RandR for mirroring. Display numbers come from the
// output names, so they survive restarts and re-plugging.
class QtScreens final : public Screens {
public:
    // `connection` may be null (no RandR: nothing counts as mirrored).
    QtScreens(xcb_connection_t* connection, xcb_window_t root);
    std::vector<ScreenInfo> screens() const override;
    ScreenSpace space() const override;
    void setOnChange(std::function<void()> fn) override;

private:
    void watch(QScreen* screen);
    void changed();
    xcb_connection_t* m_c;
    xcb_window_t m_root;
    QObject m_context;
    std::function<void()> m_onChange;
    // Read again only when Qt reports a change: the visibility check asks
    // four times a second and RandR answers cost round trips.
    mutable std::optional<std::vector<ScreenInfo>> m_cache;
};

} // namespace tarvio
