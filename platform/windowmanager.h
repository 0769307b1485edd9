#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarvio {

// Another client's top-level window as the window manager holds it.
// Frames include the decorations, in Qt global coordinates (logical
// points, y down).
struct ManagedWindow {
    std::uint32_t id = 0;
    QRectF frame;
    bool maximizedVertically = false;
    bool maximizedHorizontally = false;
    bool operator==(const ManagedWindow&) const = default;
};

// Moving and resizing the windows of other programs. Every answer comes
// on the main thread, possibly before the call returns.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual bool available() const = 0;
    // The window the user works in, when it may be arranged: not ours, a
    // normal window or dialog, neither full-screen nor hidden, and movable
    // and resizable as far as the window manager says. Nullopt otherwise.
    virtual void activeWindow(std::function<void(std::optional<ManagedWindow>)> done) = 0;
    // The top-level window under the point, with the same checks.
    virtual void windowAt(QPointF point, std::function<void(std::optional<ManagedWindow>)> done) = 0;
    // The frame now; nullopt when the window is gone.
    virtual void frame(std::uint32_t window, std::function<void(std::optional<QRectF>)> done) = 0;
    // Leaves any maximized state, asks for the frame, and answers with the
    // frame read back once the window manager has placed the window (or
    // after at most 200 ms); nullopt when the window is gone.
    virtual void setFrame(std::uint32_t window, const QRectF& frame,
                          std::function<void(std::optional<QRectF>)> done) = 0;
    // Puts a window back as it was: its frame and maximized state. Not
    // verified.
    virtual void restore(const ManagedWindow& window) = 0;
};

} // namespace tarvio
