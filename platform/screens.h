#pragma once

#include "platform/screenrect.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvio {

// One connected display, in screen space.
struct ScreenInfo {
    std::uint32_t displayID = 0; // stable across restarts; never 0 for a real screen
    QString name;                // the output name ("HDMI-1")
    // Key of the per-display choices: the EDID's MD5 as upper-case UUID
    // text (with the output name when two outputs share an EDID), else the
    // display number in decimal.
    QString windowSnapKey;
    QString localizedName; // the monitor's own name, else the output name
    ScreenRect frame;            // whole screen
    ScreenRect visibleFrame;     // without panels and docks
    ScreenRect serverBounds;     // the frame in window-server space (y down)
    double safeAreaTop = 0;      // > 0 only on a screen with a camera housing
    std::optional<ScreenRect> auxiliaryTopLeft;
    std::optional<ScreenRect> auxiliaryTopRight;
    std::uint32_t mirrorsDisplay = 0; // the display this one mirrors, 0 when none
    double devicePixelRatio = 1;
    bool operator==(const ScreenInfo&) const = default;
};

// The displays, primary first.
class Screens {
public:
    virtual ~Screens() = default;
    virtual std::vector<ScreenInfo> screens() const = 0;
    // The converter for the current primary screen.
    virtual ScreenSpace space() const = 0;
    // Called on the main thread when displays are added, removed or change.
    virtual void setOnChange(std::function<void()> fn) = 0;
};

// The display number of an output: FNV-1a of its name, never 0.
std::uint32_t displayIdForOutputName(const QString& name);

} // namespace tarvio
