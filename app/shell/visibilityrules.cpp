#include "app/shell/visibilityrules.h"

#include "app/shell/screenchoice.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tarvio {

namespace FullscreenPolicy {

bool isMediaApplication(const QString& desktopId)
{
    // The same players and browsers by their macOS identifiers and by the
    // desktop ids they carry on Linux (distribution packages and Flatpak).
    static const std::set<QString> ids = {
        QStringLiteral("com.apple.music"), QStringLiteral("com.apple.tv"),
        QStringLiteral("com.apple.quicktimeplayerx"), QStringLiteral("com.apple.podcasts"),
        QStringLiteral("com.apple.safari"), QStringLiteral("org.videolan.vlc"),
        QStringLiteral("com.spotify.client"), QStringLiteral("com.google.chrome"),
        QStringLiteral("org.mozilla.firefox"), QStringLiteral("com.brave.browser"),
        QStringLiteral("company.thebrowser.browser"), QStringLiteral("ru.yandex.desktop.yandex-browser"),
        QStringLiteral("com.microsoft.edgemac"),
        QStringLiteral("vlc"), QStringLiteral("spotify"), QStringLiteral("google-chrome"),
        QStringLiteral("firefox"), QStringLiteral("firefox-esr"), QStringLiteral("brave-browser"),
        QStringLiteral("com.microsoft.edge"), QStringLiteral("microsoft-edge"), QStringLiteral("yandex-browser"),
    };
    if (desktopId.isEmpty())
        return false;
    QString id = desktopId.toLower();
    if (id.endsWith(QStringLiteral(".desktop")))
        id.chop(8);
    return ids.count(id) > 0;
}

bool coversDisplay(const std::vector<WindowVisibilitySnapshot::NormalWindow>& windows, const ScreenInfo& display,
                   std::int32_t ownPid, std::optional<std::int32_t> frontmostPid)
{
    const ScreenRect& d = display.serverBounds;
    std::vector<WindowVisibilitySnapshot::NormalWindow> candidates;
    for (const auto& w : windows) {
        if (w.owner != ownPid && w.bounds.width > 100 && w.bounds.height > 100 && w.bounds.intersects(d))
            candidates.push_back(w);
    }
    if (candidates.empty())
        return false;
    std::int32_t target = candidates.front().owner;
    if (frontmostPid && *frontmostPid != ownPid) {
        const bool owns = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const auto& w) { return w.owner == *frontmostPid; });
        if (owns)
            target = *frontmostPid;
    }
    for (const auto& w : candidates) {
        if (w.owner != target)
            continue;
        const ScreenRect& b = w.bounds;
        if (std::abs(b.minX() - d.minX()) <= 2 && b.minY() >= d.minY() - 2
            && b.minY() <= d.minY() + display.safeAreaTop + 2 && b.width >= d.width - 2 && b.maxY() >= d.maxY() - 2)
            return true;
    }
    return false;
}

} // namespace FullscreenPolicy

bool pointerNeedsAsking(const IslandFlags& i, bool windowShown, bool anyHidden, bool hasNotch, bool hideUntilHover)
{
    return !windowShown || anyHidden || hasNotch || hideUntilHover || i.isExpanded || i.collapsingExpanded
        || i.collapsingMediaPreview || i.onboardingOpen || i.banner || i.hud || i.mediaHoverOpen || i.keyboardUnlockOpen
        || i.otherActivityHover || i.transientInteraction || i.notchApproach || i.commandPaletteOpen || i.whatsNewOpen;
}

std::vector<VisibilityAction> VisibilityRules::refresh(const VisibilityInput& in)
{
    std::vector<VisibilityAction> out;
    const auto push = [&](VisibilityAction::Kind kind, bool flag = false) {
        VisibilityAction a;
        a.kind = kind;
        a.flag = flag;
        out.push_back(a);
    };
    const auto pointerChanged = [&](bool inside, bool fromTopEdge, std::optional<ScreenPoint> at) {
        VisibilityAction a;
        a.kind = VisibilityAction::PointerChanged;
        a.flag = inside;
        a.fromTopEdge = fromTopEdge;
        a.at = at;
        out.push_back(a);
    };

    if (in.island.screenIsLocked || in.island.islandHidden || in.snapPalettePresenting) {
        push(VisibilityAction::OrderOut);
        return out;
    }
    const auto index = chooseScreen(in.screens, in.displayID);
    if (!index)
        return out;
    const ScreenInfo& screen = in.screens[*index];

    if (in.hideDuringScreenCapture != m_captureExcluded) {
        m_captureExcluded = in.hideDuringScreenCapture;
        push(VisibilityAction::SetCaptureExcluded, m_captureExcluded);
    }

    bool mirrorCleared = false;
    bool mirrored = false;
    if (in.hideDuringScreenMirroring) {
        for (const auto& s : in.screens) {
            if (s.mirrorsDisplay != 0 && (s.mirrorsDisplay == screen.displayID || s.displayID == screen.displayID))
                mirrored = true;
        }
    }
    if (mirrored) {
        if (m_mirrorHidden)
            return out;
        m_mirrorHidden = true;
        push(VisibilityAction::Collapse);
        return out;
    }
    mirrorCleared = m_mirrorHidden;
    m_mirrorHidden = false;

    if (in.hideInFullscreen || in.hideWhenMenuOverlaps)
        push(VisibilityAction::RequestSample);

    static const WindowVisibilitySnapshot empty;
    const WindowVisibilitySnapshot& snapshot = in.snapshot ? *in.snapshot : empty;
    const bool gate = in.fullscreenHideMode == QLatin1String("Media application") ? in.frontmostIsMedia : true;
    const bool fullscreen = gate && in.hideInFullscreen
        && FullscreenPolicy::coversDisplay(snapshot.normalWindows(), screen, in.ownPid, in.frontmostPid);

    const ScreenRect notch = in.geometry.notchRect();
    const auto hoverZone = [&](bool includeActivity) {
        return includeActivity && in.island.activityZone ? *in.island.activityZone : notch;
    };
    const ScreenPoint p = in.pointer;
    const bool anyPreview = in.island.mediaHoverOpen || in.island.keyboardUnlockOpen || in.island.otherActivityHover;

    // Hover hint near a real notch.
    const bool busy = in.island.isExpanded || in.island.collapsingExpanded || in.island.collapsingMediaPreview || in.island.onboardingOpen
        || in.island.banner || in.island.hud || anyPreview;
    const bool approach = in.island.attached && in.geometry.hasNotch && !busy
        && hoverZone(!m_fullscreenHidden).contains(p.x, p.y);
    if (approach != in.island.notchApproach) {
        push(VisibilityAction::SetNotchApproach, approach);
        push(VisibilityAction::UpdatePanelFrame, true);
        if (approach)
            pointerChanged(true, notch.contains(p.x, p.y), p);
        else if (!(in.island.isExpanded || anyPreview))
            pointerChanged(false, false, std::nullopt);
    }

    if (in.island.hud)
        push(VisibilityAction::HudPointerChanged, in.surfaceFrame.contains(p.x, p.y));

    const bool inNotch = notch.contains(p.x, p.y);
    bool inside = inNotch
        || (!m_fullscreenHidden && in.island.hasLiveActivity && hoverZone(true).contains(p.x, p.y));
    if (inside) {
        if (fullscreen)
            m_fullscreenPointerInsideAt = in.now;
    } else if (!m_fullscreenHidden && (in.island.isExpanded || in.island.onboardingOpen || anyPreview)) {
        inside = in.surfaceFrame.contains(p.x, p.y);
        if (inside && fullscreen)
            m_fullscreenPointerInsideAt = in.now;
    }

    const bool recently = m_fullscreenPointerInsideAt
        && in.now - *m_fullscreenPointerInsideAt < std::max(in.hoverCloseDelay, 0.2);
    const bool alert = in.island.banner || in.island.hud;
    const bool reveal = in.revealInFullscreen
        && (inside || alert || (in.island.isExpanded && (recently || in.island.transientInteraction)));

    m_idleHidden = in.hideUntilHover && !(in.island.isExpanded || in.island.onboardingOpen || in.island.hasLiveActivity || in.island.banner
                                          || in.island.hud || anyPreview)
        && !inNotch;

    bool menu = false;
    if (in.hideWhenMenuOverlaps) {
        const ScreenRect& f = in.surfaceFrame;
        const ScreenRect server{f.x, screen.serverBounds.minY() + screen.frame.maxY() - f.maxY(), f.width, f.height};
        menu = snapshot.menuOverlaps(server, in.ownPid, 101);
    }

    const bool hide = (fullscreen && !reveal) || m_idleHidden || menu;

    const int level = fullscreen && reveal ? 1000 : 25;
    if (level != m_level) {
        m_level = level;
        VisibilityAction a;
        a.kind = VisibilityAction::SetLevel;
        a.level = level;
        out.push_back(a);
    }

    if (fullscreen) {
        if (reveal && !alert && inNotch && !(in.island.isExpanded || anyPreview)) {
            // Clearing the flag alone would leave the panel ordered out when
            // the model does not open on this hover: place it, which shows it.
            if (m_fullscreenHidden)
                push(VisibilityAction::UpdatePanelFrame, false);
            m_fullscreenHidden = false;
            pointerChanged(true, true, std::nullopt);
        }
    } else {
        m_fullscreenPointerInsideAt.reset();
    }

    if (m_fullscreenHidden != hide || mirrorCleared) {
        m_fullscreenHidden = hide;
        if (!hide)
            push(VisibilityAction::UpdatePanelFrame, false);
        else if (fullscreen && !reveal)
            push(VisibilityAction::Collapse);
        else
            push(VisibilityAction::OrderOut);
    }
    return out;
}

} // namespace tarvio
