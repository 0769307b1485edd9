#include "island/whatsnew/releasenotespages.h"

#include <algorithm>

namespace tarvio::releasenotes {

const std::array<Update, pageCount>& updates()
{
    static const std::array<Update, pageCount> pages{{
        {"sparkles", "What's new",
         "New companions, clearer settings and useful controls. Take a quick look at what changed.", std::nullopt,
         nullptr},
        {"figure.walk", "A companion for your focus",
         "Choose a character, start Pomodoro and watch it walk beside your countdown. Your choice appears in both "
         "the timer and the compact island.",
         IslandTab::focus, nullptr},
        {"arrow.down.circle.fill", "Updates in the island",
         "A new version appears with Later and Update actions. Tarvio verifies the download and app signature "
         "before replacing the installed version.",
         std::nullopt, "About"},
        {"slider.horizontal.3", "Make it yours",
         "Go through the settings one page at a time, try the controls and keep only the tools you need.",
         std::nullopt, "Features"},
        {"waveform", "Recognize and keep a song",
         "Identify music through the microphone, see its artwork and copy the artist and title. Listening stops "
         "when you cancel.",
         IslandTab::music, nullptr},
        {"checkmark.circle.fill", "Ready when you are",
         "Explore the island with a guided tour, or open the settings guide to configure your Mac.", std::nullopt,
         nullptr},
    }};
    return pages;
}

int clampedPage(int page) { return std::clamp(page, 0, lastPage); }

const Update& update(int page) { return updates()[static_cast<size_t>(clampedPage(page))]; }

QList<Action> actionRow(int page)
{
    const Update& u = update(page);
    if (clampedPage(page) == lastPage)
        return {Action::takeTour, Action::settingsGuide};
    if (u.tab)
        return {Action::tryIt};
    if (u.settings)
        return {Action::openSettings};
    return {};
}

QString actionId(Action action)
{
    switch (action) {
    case Action::tryIt: return QStringLiteral("tryIt");
    case Action::openSettings: return QStringLiteral("openSettings");
    case Action::takeTour: return QStringLiteral("takeTour");
    case Action::settingsGuide: return QStringLiteral("settingsGuide");
    }
    return {};
}

const char* actionTitle(Action action)
{
    switch (action) {
    case Action::tryIt: return "Try it";
    case Action::openSettings: return "Open Settings";
    case Action::takeTour: return "Take a tour";
    case Action::settingsGuide: return "Settings guide";
    }
    return "";
}

std::optional<Action> actionFromId(const QString& id)
{
    for (Action a : {Action::tryIt, Action::openSettings, Action::takeTour, Action::settingsGuide})
        if (actionId(a) == id)
            return a;
    return std::nullopt;
}

const char* headerTitle(int page) { return clampedPage(page) == 0 ? "What's new" : update(page).title; }

QString counter(int page) { return QStringLiteral("%1/%2").arg(clampedPage(page) + 1).arg(pageCount); }

QString versionLine(const QString& version) { return QStringLiteral("Quorvena ") + version; }

bool showsBack(int page) { return clampedPage(page) > 0; }

const char* forwardTitle(int page) { return clampedPage(page) == lastPage ? "Done" : "Next"; }

} // namespace tarvio::releasenotes
