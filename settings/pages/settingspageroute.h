#pragma once

#include <QString>

namespace tarvio {

// What the content column draws for a page id. `extended` hands the id to
// the shared view of the nine extended pages; `fallback` draws About.
enum class SettingsPageRouteKind {
    features,
    general,
    appearance,
    behavior,
    home,
    tabs,
    notifications,
    captureAndFiles,
    music,
    timer,
    clipboard,
    files,
    tools,
    quickSearch,
    parlo,
    weather,
    calendar,
    displays,
    ai,
    caffeine,
    battery,
    spaces,
    lockScreen,
    shortcuts,
    language,
    permissions,
    privacy,
    about,
    fallback,
    extended,
};

struct SettingsPageRoute {
    SettingsPageRouteKind kind = SettingsPageRouteKind::fallback;
    QString extendedPage; // the id, for `extended` only

    // Exact, case-sensitive comparison: no trimming, no folding.
    static SettingsPageRoute resolve(const QString& id);
    // The page the route draws: About for the fallback.
    SettingsPageRouteKind shownPage() const
    {
        return kind == SettingsPageRouteKind::fallback ? SettingsPageRouteKind::about : kind;
    }

    bool operator==(const SettingsPageRoute&) const = default;
};

// The view that draws a route: a file of the settings module's qml/
// folder ("GeneralPage.qml"), or of another module by its full address;
// empty where the window draws the page itself or no view exists yet.
QString routeView(const SettingsPageRoute& route);

// A short stable name of the route kind ("features", "extended", ...), for
// the QML Loader that picks the page view.
QString routeName(SettingsPageRouteKind kind);

} // namespace tarvio
