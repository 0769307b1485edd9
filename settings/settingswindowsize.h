#pragma once

#include "platform/screenrect.h"

#include <optional>

namespace tarvio {

// Outer size of the settings window (title bar included) and its least size.
struct SettingsWindowSize {
    double width = 0;
    double height = 0;
    double minimumWidth = 0;
    double minimumHeight = 0;
    bool operator==(const SettingsWindowSize&) const = default;
};

// From the visible frame of the main screen; without a screen the frame
// 1200 x 900 stands in.
SettingsWindowSize settingsWindowSize(const std::optional<ScreenRect>& visibleFrame);

} // namespace tarvio
