#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The ALERTS pages: what the island announces.
QList<SettingsPageDescriptor> alertsPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::notifications,
            .id = "Notifications",
            .symbol = TARVIO_SYMBOL("bell.badge.fill"),
            .color = "red",
            .section = "ALERTS",
            .detail = "Choose which system events appear in the island.",
            .route = R::notifications,
            .sidebarPlace = 9,
            .search =
                {
                    {68, "Alert duration", {"notification time", "banner duration"}},
                    {69, "Alert sounds", {"timer sound", "notification sound", "alarm", "custom sound"}},
                    {70, "Volume in island", {"volume hud", "sound overlay"}},
                    {71, "Volume preview", {"sound test"}},
                    {72, "Low battery alerts", {"battery warning"}},
                    {73, "Power connection alerts", {"charger", "charging"}},
                    {74, "Camera use alerts", {"camera guard", "webcam"}},
                    {75, "Caps Lock HUD", {"keyboard", "uppercase"}},
                },
            .resetFields =
                {
                    row("showVolumeHUD"), row("showBrightnessHUD"), row("capsLockHUD"), row("downloadAlerts"),
                    row("caffeineAlerts"), row("bannerDuration"), row("alertSounds"), row("spaceChangeAlerts"),
                    row("batteryAlerts"), row("chargingAlerts"), row("fullChargeAlerts"), row("diskInstallAlerts"),
                    row("cameraAlerts"),
                },
        },
        {
            .page = SettingsPage::callsAndMessages,
            .id = "Calls & messages",
            .symbol = TARVIO_SYMBOL("phone.fill"),
            .color = "green",
            .section = "ALERTS",
            .detail = "Incoming call controls and meeting duration.",
            .route = R::extended,
            .sidebarPlace = 10,
            .shown = [](const TarvioSettings& s) { return s.extra.incomingCalls || s.extra.meetingActivity; },
            .search =
                {
                    {3, "Incoming calls", {"answer", "decline", "facetime"}},
                    {4, "Meeting activity", {"zoom", "teams", "slack", "discord", "call"}},
                },
            .resetFields =
                {
                    row("extra.incomingCalls"), row("extra.meetingActivity"),
                },
        },
    };
}

} // namespace tarvio::settingspages
