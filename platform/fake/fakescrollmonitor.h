#pragma once

#include "platform/scrollmonitor.h"

#include <QSet>

namespace tarvio {

class FakeScrollMonitor final : public ScrollMonitor {
public:
    bool available() const override { return true; }
    void start() override { started = true; }
    void stop() override { started = false; }
    void setOnScroll(std::function<void(const Scroll&)> fn) override { onScroll = std::move(fn); }
    bool naturalScrolling(qint64 deviceId) const override { return naturalDevices.contains(deviceId); }

    // Delivers one event as the real monitor would, while started.
    void scroll(const Scroll& s)
    {
        if (started && onScroll)
            onScroll(s);
    }

    bool started = false;
    QSet<qint64> naturalDevices;
    std::function<void(const Scroll&)> onScroll;
};

} // namespace tarvio
