#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The PRODUCTIVITY pages.
QList<SettingsPageDescriptor> productivityPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::activity,
            .id = "Activity",
            .symbol = TARVIO_SYMBOL("chart.xyaxis.line"),
            .color = "pink",
            .section = "PRODUCTIVITY",
            .detail = "Daily movement, typing, focus and screen time.",
            .route = R::extended,
            .sidebarPlace = 19,
            .shown = [](const TarvioSettings& s) { return s.extra.activityEnabled; },
            .search =
                {
                    {7, "Daily activity", {"typing", "movement", "focus", "screen time"}},
                },
            .resetFields =
                {
                    row("extra.activityEnabled"), row("extra.screenTime"), row("extra.movementGoal"),
                    row("extra.typingGoal"), row("extra.focusGoal"),
                },
        },
        {
            .page = SettingsPage::aiUsage,
            .id = "AI usage",
            .symbol = TARVIO_SYMBOL("sparkles"),
            .color = "purple",
            .section = "PRODUCTIVITY",
            .detail = "Usage reported by your connected AI provider.",
            .route = R::extended,
            .sidebarPlace = 20,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::usage); },
            .search =
                {
                    {11, "Daily token budget", {"tokens", "cost", "usage"}},
                },
            .resetFields =
                {
                    row("extra.usageAlerts"), row("extra.usageBudget"), row("extra.codexUsage"),
                    row("extra.claudeUsage"), row("extra.quotaAlerts"),
                },
            .resetTab = IslandTab::usage,
        },
        {
            .page = SettingsPage::terminal,
            .id = "Terminal",
            .symbol = TARVIO_SYMBOL("terminal.fill"),
            .color = "green",
            .section = "PRODUCTIVITY",
            .detail = "Your login shell inside the island.",
            .route = R::extended,
            .sidebarPlace = 21,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::terminal); },
            .search =
                {
                    {10, "Font size", {"shell", "theme", "console"}},
                },
            .resetFields =
                {
                    row("extra.terminalFontSize"), row("extra.terminalFont"), row("extra.terminalTheme"),
                },
            .resetTab = IslandTab::terminal,
        },
        {
            .page = SettingsPage::clipboard,
            .id = "Clipboard",
            .symbol = TARVIO_SYMBOL("doc.on.doc.fill"),
            .color = "cyan",
            .section = "PRODUCTIVITY",
            .detail = "Search, pin and reuse the text you copy.",
            .route = R::clipboard,
            .sidebarPlace = 15,
            .shown = [](const TarvioSettings& s) { return s.clipboardEnabled; },
            .search =
                {
                    {111, "Record clipboard history", {"clipboard enabled"}},
                    {112, "History limit", {"clipboard size"}},
                    {113, "Clear unpinned clips", {"delete clipboard"}},
                },
            .resetFields =
                {
                    row("clipboardEnabled"), row("clipboardLimit"), row("clipboardRetentionDays"),
                    row("clipboardOCR"),
                },
        },
        {
            .page = SettingsPage::quickSearch,
            .id = "Quick Search",
            .symbol = TARVIO_SYMBOL("magnifyingglass"),
            .color = "blue",
            .section = "PRODUCTIVITY",
            .detail = "Search engines and custom URL templates.",
            .route = R::quickSearch,
            .sidebarPlace = 16,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::quickSearch); },
            .search =
                {
                    {62, "Quick Search", {"web search", "search engine", "url template"}},
                },
        },
        {
            .page = SettingsPage::timer,
            .id = "Timer",
            .symbol = TARVIO_SYMBOL("timer"),
            .color = "orange",
            .section = "PRODUCTIVITY",
            .detail = "Make time for one thing at a time.",
            .route = R::timer,
            .sidebarPlace = 17,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::focus); },
            .search =
                {
                    {102, "Focus timer", {"pomodoro", "countdown"}},
                    {103, "Play a sound when finished", {"timer sound", "alarm"}},
                    {104, "Duration", {"default timer", "minutes"}},
                    {105, "Quick start", {"one minute", "five minutes", "start timer"}},
                    {106, "Focus", {"work interval", "pomodoro work"}},
                    {107, "Break", {"short break", "pomodoro break"}},
                    {108, "Long break", {"rest interval"}},
                    {109, "Long break every", {"session interval"}},
                    {110, "Pomodoro statistics", {"streak", "sessions", "focus history"}},
                },
            .resetFields =
                {
                    row("timerDurationMinutes"), row("timerSound"), row("pomodoroWork"), row("pomodoroBreak"),
                    row("pomodoroLongBreak"), row("pomodoroLongBreakEvery"), row("pomodoroCharacter"),
                    row("lookAwayRemindersEnabled"), row("lookAwayReminderMinutes"), row("standRemindersEnabled"),
                    row("standReminderMinutes"), row("waterRemindersEnabled"), row("waterReminderMinutes"),
                },
        },
        {
            .page = SettingsPage::captureAndFiles,
            .id = "Capture & files",
            .symbol = TARVIO_SYMBOL("camera.viewfinder"),
            .color = "purple",
            .section = "PRODUCTIVITY",
            .detail = "Open macOS capture tools and keep files close.",
            .route = R::captureAndFiles,
            .sidebarPlace = 18,
            .search =
                {
                    {85, "Screenshot", {"screen capture", "mac screenshot"}},
                    {86, "Screen recording", {"video capture"}},
                    {87, "File shelf", {"shelf", "files"}},
                    {88, "Download complete", {"download notification"}},
                    {89, "App install from disk image", {"dmg", "installer"}},
                },
            .resetFields =
                {
                    row("diskInstallAlerts"),
                },
        },
        {
            .page = SettingsPage::parlo,
            .id = "Parlo",
            .symbol = TARVIO_SYMBOL("captions.bubble.fill"),
            .color = "purple",
            .section = "PRODUCTIVITY",
            .detail = "A floating teleprompter for your script.",
            .route = R::parlo,
            .sidebarPlace = 22,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::parlo); },
            .search =
                {
                    {63, "Parlo", {"teleprompter", "script", "scroll speed"}},
                },
        },
    };
}

} // namespace tarvio::settingspages
