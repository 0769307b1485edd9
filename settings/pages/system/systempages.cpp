#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The SYSTEM pages.
QList<SettingsPageDescriptor> systemPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::displays,
            .id = "Displays",
            .symbol = TARVIO_SYMBOL("display"),
            .color = "blue",
            .section = "SYSTEM",
            .detail = "Display placement, brightness and screen alerts.",
            .route = R::displays,
            .sidebarPlace = 26,
            .search =
                {
                    {29, "Show on", {"display", "monitor"}},
                    {66, "Brightness", {"monitor", "display"}},
                },
            .resetFields =
                {
                    row("placement"), row("displayID"),
                },
        },
        {
            .page = SettingsPage::connections,
            .id = "Connections",
            .symbol = TARVIO_SYMBOL("airpods"),
            .color = "blue",
            .section = "SYSTEM",
            .detail = "Connected audio outputs and accessory battery alerts.",
            .route = R::extended,
            .sidebarPlace = 28,
            .shown = [](const TarvioSettings& s) { return s.extra.connectionAlerts; },
            .search =
                {
                    {12, "Device connections", {"headphones", "audio", "full charge"}},
                },
            .resetFields =
                {
                    row("extra.connectionAlerts"), row("extra.accessoryFullCharge"),
                },
        },
        {
            .page = SettingsPage::battery,
            .id = "Battery",
            .symbol = TARVIO_SYMBOL("battery.75percent"),
            .color = "green",
            .section = "SYSTEM",
            .detail = "Battery level, charging and low-power alerts.",
            .route = R::battery,
            .sidebarPlace = 27,
            .search =
                {
                    {118, "Low battery threshold", {"battery percent"}},
                    {119, "Full charge alert", {"100 percent", "fully charged"}},
                    {120, "Ready to unplug at", {"charge limit", "unplug threshold"}},
                    {121, "Screen glow", {"charging", "charger", "green", "screen edges"}},
                },
            .resetFields =
                {
                    row("batteryAlerts"), row("fullChargeAlerts"), row("chargingAlerts"), row("batteryScreenGlow"),
                    row("batteryThreshold"), row("fullChargeThreshold"),
                },
        },
        {
            .page = SettingsPage::caffeine,
            .id = "Caffeine",
            .symbol = TARVIO_SYMBOL("cup.and.saucer.fill"),
            .color = "brown",
            .section = "SYSTEM",
            .detail = "Keep your display awake while you work.",
            .route = R::caffeine,
            .sidebarPlace = 29,
            .search =
                {
                    {117, "Caffeine", {"keep awake", "prevent sleep", "display sleep"}},
                },
        },
        {
            .page = SettingsPage::permissions,
            .id = "Permissions",
            .symbol = TARVIO_SYMBOL("hand.raised.fill"),
            .color = "blue",
            .section = "SYSTEM",
            .detail = "Allow access only for the features you use.",
            .route = R::permissions,
            .sidebarPlace = 30,
            .search =
                {
                    {123, "Permission guide", {"access"}},
                    {124, "Check permissions", {"refresh", "retry", "status"}},
                    {125, "Accessibility", {"keyboard cleaning"}},
                    {126, "Microphone", {"song recognition permission"}},
                    {127, "Camera permissions", {"system settings camera"}},
                },
        },
        {
            .page = SettingsPage::about,
            .id = "About",
            .symbol = TARVIO_SYMBOL("info.circle.fill"),
            .color = "gray",
            .section = "SYSTEM",
            .detail = "A little more possibility at the top of your Mac.",
            .route = R::about,
            .sidebarPlace = 31,
            .search =
                {
                    {2, "Updates", {"automatic", "version", "update server"}},
                    {130, "About Tarvio", {"version", "build", "developer"}},
                },
        },
        {
            .page = SettingsPage::keyboardShortcuts,
            .id = "Keyboard shortcuts",
            .symbol = TARVIO_SYMBOL("keyboard"),
            .color = "cyan",
            .section = "SYSTEM",
            .detail = "Find every shortcut Tarvio currently supports.",
            .route = R::shortcuts,
            .search =
                {
                    {84, "Keyboard shortcuts", {"hotkey", "key bindings", "command key"}},
                },
            .resetFields =
                {
                    row("globalShortcuts"),
                },
        },
        {
            .page = SettingsPage::language,
            .id = "Language",
            .symbol = TARVIO_SYMBOL("globe"),
            .color = "cyan",
            .section = "SYSTEM",
            .detail = "Tarvio speaks your language.",
            .route = R::language,
            .search =
                {
                    {122, "Language", {"interface language", "locale", "translation"}},
                },
            .resetFields =
                {
                    row("language"),
                },
        },
    };
}

} // namespace tarvio::settingspages
