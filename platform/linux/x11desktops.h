#pragma once

#include "platform/clock.h"
#include "platform/desktops.h"

#include <QObject>
#include <memory>

namespace tarvio {

class XcbClient;

// EWMH desktops of the root window; unavailable off X11.
class X11Desktops final : public Desktops {
public:
    explicit X11Desktops(Clock& clock);
    ~X11Desktops() override;
    void read(std::function<void(std::optional<DesktopState>)> done) override;
    void requestDesktop(int index) override;
    void setChangeHandler(std::function<void()> handler) override { m_onChange = std::move(handler); }

private:
    Clock& m_clock;
    QObject m_owner;
    std::unique_ptr<XcbClient> m_x;
    std::function<void()> m_onChange;
    unsigned m_count = 0, m_current = 0;
};

} // namespace tarvio
