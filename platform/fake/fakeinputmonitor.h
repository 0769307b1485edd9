#pragma once

#include "platform/inputmonitor.h"

namespace tarvio {

class FakeInputMonitor final : public InputMonitor {
public:
    QPointF position;
    bool caps = false;
    bool running = false;

    bool available() const override { return true; }
    void start() override { running = true; }
    void stop() override { running = false; }
    QPointF pointer() const override { return position; }
    bool capsLockOn() const override { return caps; }
    void setOnPointerMoved(std::function<void()> fn) override { m_moved = std::move(fn); }
    void setOnButtonPressed(std::function<void(Button)> fn) override { m_pressed = std::move(fn); }
    void setOnButtonReleased(std::function<void(Button)> fn) override { m_released = std::move(fn); }
    void setOnCapsLock(std::function<void(bool)> fn) override { m_caps = std::move(fn); }

    void move(QPointF p)
    {
        position = p;
        if (running && m_moved)
            m_moved();
    }
    void press(Button b = Button::left)
    {
        if (running && m_pressed)
            m_pressed(b);
    }
    void setCaps(bool on)
    {
        const bool changed = on != caps;
        caps = on;
        if (running && changed && m_caps)
            m_caps(on);
    }

private:
    std::function<void()> m_moved;
    std::function<void(Button)> m_pressed;
    std::function<void(Button)> m_released;
    std::function<void(bool)> m_caps;
};

} // namespace tarvio
