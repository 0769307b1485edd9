#pragma once

#include "app/shell/islandflags.h"
#include "model/geometry/notchgeometry.h"
#include "app/shell/windowsampler.h"
#include "platform/screens.h"

#include <QString>
#include <optional>
#include <vector>

namespace tarvio {

namespace FullscreenPolicy {
// Media players and browsers, by lower-cased desktop id.
bool isMediaApplication(const QString& desktopId);
// Whether a window of the target process covers the display (window-server
// space). `frontmostPid` is the active application's process, if known.
bool coversDisplay(const std::vector<WindowVisibilitySnapshot::NormalWindow>& windows, const ScreenInfo& display,
                   std::int32_t ownPid, std::optional<std::int32_t> frontmostPid);
} // namespace FullscreenPolicy

struct VisibilityInput {
    bool snapPalettePresenting = false;
    std::vector<ScreenInfo> screens;
    std::uint32_t displayID = 0;
    // settings
    bool hideDuringScreenCapture = false;
    bool hideDuringScreenMirroring = false;
    bool hideInFullscreen = true;
    bool revealInFullscreen = true;
    QString fullscreenHideMode = QStringLiteral("Always");
    bool hideWhenMenuOverlaps = false;
    bool hideUntilHover = false;
    double hoverCloseDelay = 0.9;
    IslandFlags island; // commandPaletteOpen, isPinned and whatsNewOpen unused
    NotchGeometry geometry;
    // world
    ScreenPoint pointer;
    ScreenRect surfaceFrame;
    bool frontmostIsMedia = false;
    std::optional<std::int32_t> frontmostPid;
    std::int32_t ownPid = 0;
    const WindowVisibilitySnapshot* snapshot = nullptr;
    double now = 0; // monotonic seconds
};

// One step the delegate carries out, in order.
struct VisibilityAction {
    enum Kind {
        OrderOut,
        Collapse,          // close the panel, then order out
        SetCaptureExcluded,
        RequestSample,
        SetNotchApproach,
        UpdatePanelFrame,
        PointerChanged,
        HudPointerChanged,
        SetLevel,
    };
    Kind kind = OrderOut;
    bool flag = false;                   // capture excluded, approach, animated, inside
    bool fromTopEdge = false;            // PointerChanged
    std::optional<ScreenPoint> at;       // PointerChanged
    int level = 25;                      // SetLevel
};

// Whether the periodic check has to ask the server where the pointer is.
// Pointer events place it otherwise, but a warped pointer sends none; only
// the closed pill on screen, alone and in full view, sees such a pointer
// come in through its own window, so only there is the asking skipped.
bool pointerNeedsAsking(const IslandFlags& island, bool windowShown, bool anyHidden, bool hasNotch, bool hideUntilHover);

// The island's hiding decisions. Keeps the three hidden flags between calls;
// every call returns the steps to take.
class VisibilityRules {
public:
    std::vector<VisibilityAction> refresh(const VisibilityInput& in);

    bool fullscreenHidden() const { return m_fullscreenHidden; }
    bool mirrorHidden() const { return m_mirrorHidden; }
    bool idleHidden() const { return m_idleHidden; }
    bool anyHidden() const { return m_fullscreenHidden || m_mirrorHidden || m_idleHidden; }
    void forgetFullscreenPointer() { m_fullscreenPointerInsideAt.reset(); }

private:
    bool m_fullscreenHidden = false;
    bool m_mirrorHidden = false;
    bool m_idleHidden = false;
    bool m_captureExcluded = false;
    int m_level = 25;
    std::optional<double> m_fullscreenPointerInsideAt;
};

} // namespace tarvio
