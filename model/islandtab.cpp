#include "model/islandtab.h"

#include <array>

namespace tarvio {

namespace {

struct TabInfo {
    IslandTab tab;
    const char* raw;
    const char* title;
    const char* symbol;
    const char* detail;
};

constexpr std::array<TabInfo, 22> kTabs{{
    {IslandTab::home, "Home", "Home", "house.fill", "Music, weather and calendar at a glance."},
    {IslandTab::settings, "Settings", "Settings", "gearshape.fill", "Right-click the island or press \u2318, to open Settings."},
    {IslandTab::music, "Media", "Now playing", "music.note", "Full player with controls and synchronized lyrics."},
    {IslandTab::focus, "Focus", "Timer", "timer", "Countdown, stopwatch and Pomodoro sessions."},
    {IslandTab::shelf, "Shelf", "Shelf", "tray.full.fill", "Drop files onto the island and drag them back into another app."},
    {IslandTab::clipboard, "Clipboard", "Clipboard", "list.clipboard.fill", "Recent copies \u2014 restore them in one tap."},
    {IslandTab::notes, "Notes", "Notes", "note.text", "Create and reopen quick notes."},
    {IslandTab::assistant, "AI", "AI", "sparkles", "Use your connected AI provider in the island."},
    {IslandTab::tools, "Calculator", "Calculator", "plus.forwardslash.minus", "Calculate expressions, percentages and use quick tools."},
    {IslandTab::quickSearch, "Quick Search", "Quick Search", "magnifyingglass", "Search the web with built-in or custom engines."},
    {IslandTab::parlo, "Parlo", "Parlo", "text.alignleft", "Read a scrolling script while recording or presenting."},
    {IslandTab::quickSettings, "Quick settings", "Quick settings", "gearshape.fill", "Adjust system volume, brightness and quick controls."},
    {IslandTab::packages, "Packages", "Packages", "shippingbox.circle.fill", "Review installed apps and package updates."},
    {IslandTab::terminal, "Terminal", "Terminal", "terminal.fill", "A real terminal session inside the island."},
    {IslandTab::activity, "Activity", "Activity", "chart.xyaxis.line", "Daily typing, pointer movement and focus goals."},
    {IslandTab::usage, "AI usage", "AI usage", "sparkles.rectangle.stack.fill", "Reported tokens and Codex account limits."},
    {IslandTab::stocks, "Stocks", "Stocks", "chart.line.uptrend.xyaxis", "Your watchlist, charts and price alerts."},
    {IslandTab::launcher, "Launcher", "Launcher", "square.grid.2x2.fill", "Pin your apps and open them with one tap."},
    {IslandTab::appleShortcuts, "Apple Shortcuts", "Apple Shortcuts", "square.stack.3d.up.fill", "Run your Apple Shortcuts from the island."},
    {IslandTab::todos, "To-do", "To-do", "checkmark.circle", "Add and complete tasks that stay on this Mac."},
    {IslandTab::emoji, "Emoji", "Emoji", "face.smiling", "Search emoji and insert them into your app."},
    {IslandTab::translate, "Translate", "Translate", "character.bubble.fill", "Paste text and translate it into your language."},
}};

const TabInfo& info(IslandTab t) { return kTabs[static_cast<size_t>(t)]; }

} // namespace

const QList<IslandTab>& allIslandTabs()
{
    static const QList<IslandTab> all = [] {
        QList<IslandTab> l;
        for (const auto& t : kTabs)
            l.append(t.tab);
        return l;
    }();
    return all;
}

QString rawValue(IslandTab tab) { return QString::fromUtf8(info(tab).raw); }

std::optional<IslandTab> islandTabFromRawValue(const QString& raw)
{
    for (const auto& t : kTabs)
        if (raw == QString::fromUtf8(t.raw))
            return t.tab;
    return std::nullopt;
}

QString titleKey(IslandTab tab) { return QString::fromUtf8(info(tab).title); }
QString symbolName(IslandTab tab) { return QString::fromUtf8(info(tab).symbol); }
QString detail(IslandTab tab) { return QString::fromUtf8(info(tab).detail); }

const QList<IslandTab>& menuBarEligibleTabs()
{
    static const QList<IslandTab> tabs = {
        IslandTab::music,    IslandTab::focus,     IslandTab::parlo,     IslandTab::shelf,
        IslandTab::clipboard, IslandTab::tools,    IslandTab::notes,     IslandTab::todos,
        IslandTab::emoji,    IslandTab::translate, IslandTab::assistant, IslandTab::appleShortcuts,
        IslandTab::launcher, IslandTab::quickSearch, IslandTab::quickSettings, IslandTab::packages,
    };
    return tabs;
}

bool isMenuBarEligible(IslandTab tab) { return menuBarEligibleTabs().contains(tab); }

QList<IslandTab> visibleTabs(const QStringList& hidden)
{
    QList<IslandTab> others;
    bool settingsKept = false;
    for (IslandTab tab : allIslandTabs()) {
        if (hidden.contains(rawValue(tab)))
            continue;
        if (tab == IslandTab::settings)
            settingsKept = true;
        else
            others.append(tab);
    }
    // Home comes back even when hidden, so the panel always has a tab to show.
    if (others.isEmpty())
        others.append(IslandTab::home);
    if (settingsKept)
        others.append(IslandTab::settings);
    return others;
}

} // namespace tarvio
