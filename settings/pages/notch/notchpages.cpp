#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The NOTCH pages: the island's look, its behaviour and what it holds.
QList<SettingsPageDescriptor> notchPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::appearance,
            .id = "Appearance",
            .symbol = TARVIO_SYMBOL("paintbrush.fill"),
            .color = "purple",
            .section = "NOTCH",
            .detail = "The notch's shape, size, material, color and motion.",
            .route = R::appearance,
            .sidebarPlace = 3,
            .search =
                {
                    {32, "Island shape", {"floating pill", "notch"}},
                    {33, "Liquid Touch", {"glass", "transparency", "material"}},
                    {34, "Clock on closed pill", {"time", "date"}},
                    {35, "Custom fill", {"color", "gradient", "opacity"}},
                    {37, "Reduce motion", {"animation"}},
                    {38, "Font", {"typography"}},
                    {39, "Text size", {"font size"}},
                    {41, "Panel width", {"window width"}},
                    {42, "Panel height", {"window height"}},
                    {43, "Panel sizing", {"dynamic", "static", "content height"}},
                    {44, "Idle pill scale", {"notch", "compact", "size"}},
                    {45, "Vertical offset", {"notch", "height", "position"}},
                    {46, "Maximum height", {"dynamic height", "panel"}},
                    {47, "Accent color", {"colour", "theme"}},
                },
            .resetFields =
                {
                    row("accent"), row("panelWidth"), row("panelHeight"), row("dynamicHeight"), row("idlePillScale"),
                    row("closedHeightAdjustment"), row("verticalOffset"), row("liquidTouch"),
                    row("panelTransparency"), row("edgeHighlight"), row("systemLiquidGlass"),
                    row("liquidGlassPreset"), row("monochromeGlass"), row("monochromeUI"), row("closedPillClock"),
                    row("customPanelFill"), row("customPanelFillColor"), row("customPanelFillStyle"),
                    row("customPanelFillColor2"), row("customPanelFillOpacity"), row("customPanelFillAngle"),
                    row("customPanelBottomShade"), row("customIslandFill"), row("customIslandFillColor"),
                    row("customIslandFillStyle"), row("customIslandFillColor2"), row("customIslandFillOpacity"),
                    row("customIslandFillAngle"), row("customIslandBottomShade"), row("textScale"), row("fontStyle"),
                    row("reduceMotion"), row("animationFeel"), row("animationSpeed"), row("customSprings"),
                    row("openResponse"), row("openDamping"), row("closeResponse"), row("closeDamping"),
                    row("hoverResponse"), row("hoverDamping"), row("contentResponse"), row("contentDamping"),
                    row("hideHardwareNotch"),
                },
        },
        {
            .page = SettingsPage::behavior,
            .id = "Behavior",
            .symbol = TARVIO_SYMBOL("cursorarrow.click.2"),
            .color = "blue",
            .section = "NOTCH",
            .detail = "When the island opens, closes and hides.",
            .route = R::behavior,
            .sidebarPlace = 4,
            .search =
                {
                    {16, "Show in Dock", {"dock icon", "visibility"}},
                    {21, "Open on hover", {"cursor", "mouse"}},
                    {22, "Top-edge hover to open", {"edge", "notch"}},
                    {23, "Hover delay", {"hover", "dwell"}},
                    {24, "Close when cursor leaves", {"close on exit"}},
                    {25, "Close delay", {"dismiss delay"}},
                    {26, "Idle timeout", {"never", "pointer", "collapse"}},
                    {30, "Hide in full screen", {"fullscreen"}},
                    {31, "Reveal on hover in full screen", {"fullscreen hover"}},
                    {36, "Require Double-Click", {"double click", "mouse"}},
                    {40, "Default tab", {"open tab"}},
                },
            .resetFields =
                {
                    row("closeOnMouseExit"), row("hoverCloseDelay"), row("hoverOpenDelay"), row("requireDoubleClick"),
                    row("idleTimeoutSeconds"), row("hideInFullscreen"), row("revealInFullscreen"),
                    row("fullscreenHideMode"), row("hideDuringScreenCapture"), row("hideDuringScreenMirroring"),
                    row("hideWhenMenuOverlaps"), row("swipeToOpen"), row("fileDropPreview"), row("hideUntilHover"),
                    row("minimalInterface"), row("minimalScale"), row("minimalTabs"), row("openOnHover"),
                    row("openOnTopEdgeHover"), row("showInDock"),
                },
        },
        {
            .page = SettingsPage::home,
            .id = "Home",
            .symbol = TARVIO_SYMBOL("square.grid.2x2.fill"),
            .color = "mint",
            .section = "NOTCH",
            .detail = "Configure the Home tab in the notch: choose cards, order and columns.",
            .route = R::home,
            .sidebarPlace = 5,
            .search =
                {
                    {48, "Columns", {"grid"}},
                    {49, "Card width", {"widget width"}},
                    {50, "Card height", {"widget height"}},
                    {51, "Home widgets", {"media", "weather", "calendar", "camera", "battery", "volume", "focus"}},
                    {52, "Weather city", {"location", "forecast", "town", "weather"}},
                    {53, "Temperature unit", {"celsius", "fahrenheit", "weather"}},
                },
            .resetFields =
                {
                    row("homeWidgetOrder"), row("homeWidgetSizes"), row("homeColumns"), row("homeCardWidth"),
                    row("homeCardHeight"), row("homeMusic"), row("homeFocus"), row("homeVolume"),
                },
        },
        {
            .page = SettingsPage::tabs,
            .id = "Tabs",
            .symbol = TARVIO_SYMBOL("switch.2"),
            .color = "blue",
            .section = "NOTCH",
            .detail = "Enable or disable modules in the Tarvio Control Center.",
            .route = R::tabs,
            .sidebarPlace = 6,
            .search =
                {
                    {54, "Media", {"music", "now playing"}},
                    {55, "Focus", {"timer", "pomodoro"}},
                    {56, "Clipboard", {"history"}},
                    {57, "Shelf", {"files"}},
                    {58, "Notes", {"quick notes"}},
                    {59, "AI", {"assistant"}},
                    {60, "Calculator", {"tools"}},
                    {61, "Quick settings", {"system controls"}},
                    {67, "Packages", {"installer"}},
                },
            .resetFields =
                {
                    row("hiddenTabs"), row("defaultTab"), row("shortcutSelection"),
                },
        },
        {
            .page = SettingsPage::lockScreen,
            .id = "Lock Screen & Privacy",
            .title = "Lock Screen",
            .symbol = TARVIO_SYMBOL("lock.display"),
            .color = "indigo",
            .section = "NOTCH",
            .detail = "Lock your Mac and see when an app is using the camera.",
            .route = R::lockScreen,
            .sidebarPlace = 8,
            .shown = [](const TarvioSettings& s) { return s.lockScreenIslands || s.lockScreenPhotos; },
            .search =
                {
                    {77, "Face Unlock", {"face id", "webcam unlock", "unlock with face"}},
                    {78, "Camera Guard", {"camera in use", "privacy indicator", "someone watching"}},
                    {79, "Touch ID", {"biometric authentication", "fingerprint"}},
                    {80, "Lock screen", {"lock mac", "screen lock"}},
                    {81, "Unlock island", {"unlock alert", "lock screen notification"}},
                    {82, "Lock sound", {"lock alert", "sound"}},
                    {83, "Unlock sound", {"unlock alert", "sound"}},
                },
            .resetFields =
                {
                    row("lockScreenIslands"), row("lockScreenPhotos"), row("lockScreenSoundOnLock"),
                    row("lockScreenSoundOnUnlock"), row("cameraAlerts"),
                },
        },
        {
            .page = SettingsPage::knock,
            .id = "Knock",
            .symbol = TARVIO_SYMBOL("hand.tap.fill"),
            .color = "orange",
            .section = "NOTCH",
            .detail = "Modifier taps for quick actions.",
            .route = R::extended,
            .sidebarPlace = 7,
            .shown = [](const TarvioSettings& s) { return s.extra.knockEnabled; },
            .search =
                {
                    {6, "Modifier taps", {"double tap", "triple tap", "control"}},
                },
            .resetFields =
                {
                    row("extra.knockEnabled"), row("extra.knockKey"), row("extra.knockSingle"),
                    row("extra.knockDouble"), row("extra.knockTriple"),
                },
        },
    };
}

} // namespace tarvio::settingspages
