#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The MEDIA & INFORMATION pages.
QList<SettingsPageDescriptor> mediaPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::nowPlaying,
            .id = "Now playing",
            .symbol = TARVIO_SYMBOL("music.note"),
            .color = "red",
            .section = "MEDIA & INFORMATION",
            .detail = "Music and video from macOS Now Playing, right in your island.",
            .route = R::music,
            .sidebarPlace = 11,
            .shown = [](const TarvioSettings& s) { return s.mediaDetection; },
            .search =
                {
                    {90, "Automatic detection", {"media detection", "music", "video"}},
                    {91, "Show artwork", {"album cover", "thumbnail"}},
                    {92, "Ambient artwork", {"background"}},
                    {93, "Synced lyrics", {"lyrics"}},
                    {94, "Now playing on the island", {"mini player", "live activity"}},
                    {95, "Preview on hover", {"player preview"}},
                    {96, "Hide when paused", {"pause"}},
                    {97, "Long-form controls", {"podcast", "skip 15 seconds"}},
                    {98, "Music around you", {"shazam", "identify song", "recognition", "acrcloud"}},
                    {99, "ACRCloud project host", {"recognition host", "music recognition"}},
                    {100, "Access key", {"acrcloud key"}},
                    {101, "Access secret", {"acrcloud secret"}},
                },
            .resetFields =
                {
                    row("mediaDetection"), row("showArtwork"), row("ambientArtwork"), row("syncedLyrics"),
                    row("longMediaControls"), row("mediaActivity"), row("mediaPreviewOnHover"),
                    row("hidePausedMedia"),
                },
        },
        {
            .page = SettingsPage::stocks,
            .id = "Stocks",
            .symbol = TARVIO_SYMBOL("chart.line.uptrend.xyaxis"),
            .color = "green",
            .section = "MEDIA & INFORMATION",
            .detail = "Watchlists, market charts and price crossing alerts.",
            .route = R::extended,
            .sidebarPlace = 14,
            .shown = [](const TarvioSettings& s) { return tabShown(s, IslandTab::stocks); },
            .search =
                {
                    {13, "Watchlist", {"ticker", "price alerts", "market"}},
                },
        },
        {
            .page = SettingsPage::weather,
            .id = "Weather",
            .symbol = TARVIO_SYMBOL("cloud.sun.fill"),
            .color = "cyan",
            .section = "MEDIA & INFORMATION",
            .detail = "Choose your city and temperature unit.",
            .route = R::weather,
            .sidebarPlace = 12,
            .shown = [](const TarvioSettings& s) { return homeWidgetOn(s, HomeWidget::weather); },
        },
        {
            .page = SettingsPage::calendar,
            .id = "Calendar",
            .symbol = TARVIO_SYMBOL("calendar"),
            .color = "red",
            .section = "MEDIA & INFORMATION",
            .detail = "Upcoming events and Calendar access.",
            .route = R::calendar,
            .sidebarPlace = 13,
            .shown = [](const TarvioSettings& s) { return homeWidgetOn(s, HomeWidget::calendar); },
            .search =
                {
                    {64, "Calendar access", {"events", "source"}},
                    {65, "Calendar alerts", {"meeting", "preview", "fullscreen"}},
                },
        },
    };
}

} // namespace tarvio::settingspages
