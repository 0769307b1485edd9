#pragma once

#include "platform/scrollmonitor.h"

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <xcb/xcb.h>

namespace tarvio {

// XInput2 raw motion of the physical (slave) devices on the root window:
// scroll valuators reach us whatever window is under the pointer. Each
// device's scroll axes, touchpad kind and natural-scrolling setting are read
// once and read again when its properties change.
class X11ScrollMonitor final : public ScrollMonitor, private QAbstractNativeEventFilter {
public:
    X11ScrollMonitor(xcb_connection_t* connection, xcb_window_t root);
    ~X11ScrollMonitor() override;
    bool available() const override { return m_xiOpcode != 0; }
    void start() override;
    void stop() override;
    void setOnScroll(std::function<void(const Scroll&)> fn) override { m_onScroll = std::move(fn); }
    bool naturalScrolling(qint64 deviceId) const override;

private:
    struct Axis {
        int number = -1;
        double increment = 0;
    };
    struct Device {
        Axis vertical;
        Axis horizontal;
        bool touchpad = false;
        bool natural = false;
    };
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void select(bool on);
    const Device& device(int id) const;
    Device readDevice(int id) const;
    xcb_atom_t atom(const char* name) const;
    // The first value of a device property; nullopt when it is absent.
    std::optional<std::int32_t> property(int id, xcb_atom_t name) const;

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    std::uint8_t m_xiOpcode = 0;
    bool m_started = false;
    mutable QHash<int, Device> m_devices;
    std::function<void(const Scroll&)> m_onScroll;
};

} // namespace tarvio
