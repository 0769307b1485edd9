#pragma once

#include "platform/inputmonitor.h"

namespace tarvio {

class FakeInputMonitor final : public InputMonitor {
public:
    QPointF position;
    bool caps = false;
    bool running = false;
    std::uint32_t flags = 0;

    bool available() const override { return true; }
    void start() override { running = true; }
    void stop() override { running = false; }
    QPointF pointer() const override { return position; }
    bool capsLockOn() const override { return caps; }
    void setOnPointerMoved(std::function<void()> fn) override { m_moved = std::move(fn); }
    void setOnButtonPressed(std::function<void(Button)> fn) override { m_pressed = std::move(fn); }
    void setOnButtonReleased(std::function<void(Button)> fn) override { m_released = std::move(fn); }
    void setOnCapsLock(std::function<void(bool)> fn) override { m_caps = std::move(fn); }
    std::uint32_t modifiers() const override { return flags; }
    void setOnKeys(std::function<void(bool, std::uint32_t)> fn) override { m_keys = std::move(fn); }
    bool listeningForKeys() const { return static_cast<bool>(m_keys); }

    void move(QPointF p)
    {
        position = p;
        if (running && m_moved)
            m_moved();
        if (running)
            notifyMoved();
    }
    void press(Button b = Button::left)
    {
        if (running && m_pressed)
            m_pressed(b);
        if (running)
            notifyPressed(b);
    }
    void release(Button b = Button::left)
    {
        if (running && m_released)
            m_released(b);
        if (running)
            notifyReleased(b);
    }
    void setCaps(bool on)
    {
        const bool changed = on != caps;
        caps = on;
        if (running && changed && m_caps)
            m_caps(on);
    }

    void setModifiers(std::uint32_t f)
    {
        flags = f;
        if (running && m_keys)
            m_keys(false, f);
    }
    void keyDown()
    {
        if (running && m_keys)
            m_keys(true, flags);
        if (running)
            notifyKeyPressed();
    }
    bool keysWanted() const { return m_keys || keyListeners(); }

private:
    std::function<void(bool, std::uint32_t)> m_keys;
    std::function<void()> m_moved;
    std::function<void(Button)> m_pressed;
    std::function<void(Button)> m_released;
    std::function<void(bool)> m_caps;
};

} // namespace tarvio
