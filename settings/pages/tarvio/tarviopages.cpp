#include "settings/pages/settingspagelist.h"

#include "ui/symbols.h"

namespace tarvio::settingspages {

// The TARVIO pages, which only search results lead to.
QList<SettingsPageDescriptor> tarvioPages()
{
    using R = SettingsPageRouteKind;
    return {
        {
            .page = SettingsPage::filesAndNotes,
            .id = "Files & notes",
            .symbol = TARVIO_SYMBOL("shippingbox.fill"),
            .color = "cyan",
            .section = "TARVIO",
            .detail = "A small home for files and ideas.",
            .route = R::files,
            .search =
                {
                    {114, "Quick notes", {"notes"}},
                },
        },
        {
            .page = SettingsPage::quickTools,
            .id = "Quick tools",
            .symbol = TARVIO_SYMBOL("plus.forwardslash.minus"),
            .color = "green",
            .section = "TARVIO",
            .detail = "Everyday utilities without another window.",
            .route = R::tools,
            .search =
                {
                    {115, "Calculator", {"arithmetic"}},
                },
        },
        {
            .page = SettingsPage::aiConnection,
            .id = "AI connection",
            .symbol = TARVIO_SYMBOL("sparkles"),
            .color = "purple",
            .section = "TARVIO",
            .detail = "Choose a provider, paste your key, and you are ready.",
            .route = R::ai,
            .search =
                {
                    {116, "AI connection", {"provider", "api key", "model", "endpoint", "base url"}},
                },
        },
        {
            .page = SettingsPage::privacy,
            .id = "Privacy",
            .symbol = TARVIO_SYMBOL("hand.raised.fill"),
            .color = "blue",
            .section = "TARVIO",
            .detail = "Your data and connections, explained.",
            .route = R::privacy,
            .search =
                {
                    {128, "Clipboard & notes", {"local storage", "privacy"}},
                    {129, "API key", {"keychain", "credentials"}},
                },
        },
    };
}

} // namespace tarvio::settingspages
