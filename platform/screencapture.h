#pragma once

namespace tarvio {

// The desktop's own capture tool, opened for a screenshot or a screen
// recording; the tool lets the user pick a region, a window or a screen.
class ScreenCapture {
public:
    enum class Mode { screenshot, video };
    virtual ~ScreenCapture() = default;
    // False when no capture tool for the mode could be started.
    virtual bool openSystemCapture(Mode mode) = 0;
};

} // namespace tarvio
