#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The DESKTOP pages.
QList<SettingsPageDescriptor> desktopPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::pointer,
            .id = "Pointer",
            .symbol = TARVIO_SYMBOL("cursorarrow.rays"),
            .color = "pink",
            .section = "DESKTOP",
            .detail = "Click ripples, halo, trails and spotlight.",
            .route = R::extended,
            .sidebarPlace = 24,
            .shown = [](const TarvioSettings& s) { return pointerEffectsOn(s); },
            .search =
                {
                    {8, "Pointer effects", {"halo", "trail", "ripple", "spotlight"}},
                },
            .resetFields =
                {
                    row("extra.pointerRipple"), row("extra.pointerHalo"), row("extra.pointerTrail"),
                    row("extra.pointerColor"), row("extra.pointerSpotlight"),
                },
        },
        {
            .page = SettingsPage::desktopPet,
            .id = "Desktop pet",
            .symbol = TARVIO_SYMBOL("pawprint.fill"),
            .color = "orange",
            .section = "DESKTOP",
            .detail = "A walking companion at the bottom of your desktop.",
            .route = R::extended,
            .sidebarPlace = 25,
            .shown = [](const TarvioSettings& s) { return s.extra.desktopPet; },
            .search =
                {
                    {9, "Desktop companion", {"character", "walking", "pet"}},
                },
            .resetFields =
                {
                    row("extra.desktopPet"), row("extra.petCharacter"), row("extra.petScale"), row("extra.petSpeed"),
                },
        },
        {
            .page = SettingsPage::windowsAndSpaces,
            .id = "Windows & spaces",
            .symbol = TARVIO_SYMBOL("rectangle.split.2x1"),
            .color = "blue",
            .section = "DESKTOP",
            .detail = "Arrange windows by dragging them to the notch or using keyboard shortcuts. See "
                      "compact alerts when switching desktops.",
            .route = R::spaces,
            .sidebarPlace = 23,
            .shown = [](const TarvioSettings& s) { return s.extra.windowSnap || s.extra.windowSnapKeyboard || s.spaceChangeAlerts; },
            .search =
                {
                    {1, "Window Snap", {"arrange windows", "halves", "corners", "thirds", "quarters"}},
                    {76, "Space change alerts", {"desktop switch", "spaces", "fullscreen app"}},
                },
            // The page's own switch only: snapping, its keys and the Space
            // names stay as the user set them.
            .resetFields =
                {
                    row("spaceChangeAlerts"),
                },
        },
    };
}

} // namespace tarvio::settingspages
