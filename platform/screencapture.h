#pragma once

#include <functional>

namespace tarvio {

// The desktop's own capture tool, opened for a screenshot or a screen
// recording; the tool lets the user pick a region, a window or a screen.
class ScreenCapture {
public:
    enum class Mode { screenshot, video };
    virtual ~ScreenCapture() = default;
    // Asks the tool to open; `opened` is told once, on the main thread,
    // whether one could (false: no tool for the mode started).
    virtual void openSystemCapture(Mode mode, std::function<void(bool opened)> opened) = 0;
};

} // namespace tarvio
