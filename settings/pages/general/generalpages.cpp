#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The two pages above the sections: the Features overview and General.
QList<SettingsPageDescriptor> generalPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::features,
            .id = "Features",
            .symbol = TARVIO_SYMBOL("rectangle.stack.fill"),
            .color = "mint",
            .section = "",
            .detail = "Enable your tools and open the settings for each feature.",
            .route = R::features,
            .sidebarPlace = 1,
            .search =
                {
                    {5, "Settings guide", {"tour", "tutorial"}},
                },
        },
        {
            .page = SettingsPage::general,
            .id = "General",
            .symbol = TARVIO_SYMBOL("gearshape.fill"),
            .color = "gray",
            .section = "",
            .detail = "Startup, language, menu bar and recovery controls.",
            .route = R::general,
            .sidebarPlace = 2,
            .search =
                {
                    {14, "Launch at login", {"startup", "open on boot"}},
                    {15, "Time format", {"12 hour", "24 hour", "clock"}},
                    {17, "Greeting at startup", {"welcome"}},
                    {18, "Menu bar items", {"status items", "status icons", "status bar"}},
                    {19, "Restart if unresponsive", {"recovery", "watchdog", "hang"}},
                    {20, "Emergency quit shortcut", {"recovery", "hotkey", "escape"}},
                    {27, "Quick actions", {"command palette", "keyboard shortcut"}},
                    {28, "Settings", {"shortcut", "hotkey"}},
                },
            .resetFields =
                {
                    row("greeting"), row("language"), row("timeFormat"), row("menuBarTabs"),
                    row("automaticRestartOnHang"), row("emergencyQuitShortcut"), row("globalShortcuts"),
                },
            .resetRule = SettingsResetRule::keepWindowHotKeys,
        },
    };
}

} // namespace tarvio::settingspages
