#include "settings/pages/tarvio/featurepageviews.h"

#include <utility>

namespace tarvio {

const char* featurePageView(const QString& id)
{
    static const std::pair<const char*, const char*> views[] = {
        {"AI connection", "AIConnectionPage.qml"},
        {"Caffeine", "CaffeinePage.qml"},
        {"Clipboard", "ClipboardPage.qml"},
        {"Displays", "DisplaysPage.qml"},
        {"Parlo", "ParloPage.qml"},
        {"Files & notes", "FilesNotesPage.qml"},
        {"Quick tools", "QuickToolsPage.qml"},
        {"Timer", "TimerPage.qml"},
        {"Calendar", "CalendarPage.qml"},
        {"Weather", "WeatherPage.qml"},
        {"Now playing", "NowPlayingPage.qml"},
    };
    for (const auto& [page, file] : views)
        if (id == QLatin1String(page))
            return file;
    return nullptr;
}

} // namespace tarvio
