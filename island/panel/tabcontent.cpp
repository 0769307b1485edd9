#include "island/panel/tabcontent.h"

namespace tarvio::panel {

QString tabViewUrl(IslandTab tab)
{
    const auto url = [](const char* path) { return QStringLiteral("qrc:/qt/qml/Tarvio/") + QLatin1String(path); };
    switch (tab) {
    case IslandTab::home: return url("Island/HomeView.qml");
    case IslandTab::settings: return {};
    case IslandTab::music: return url("Media/MediaPlayerView.qml");
    case IslandTab::focus: return url("Timer/TimerView.qml");
    case IslandTab::shelf: return url("Shelf/ShelfView.qml");
    case IslandTab::clipboard: return url("Clipboard/ClipboardView.qml");
    case IslandTab::notes: return url("Notes/NotesWorkspaceView.qml");
    case IslandTab::assistant: return url("Ai/AIView.qml");
    case IslandTab::tools: return url("Tools/CalculatorView.qml");
    case IslandTab::quickSearch: return url("Tools/QuickSearchView.qml");
    case IslandTab::parlo: return url("Notes/ParloView.qml");
    case IslandTab::quickSettings: return url("Island/QuickSettingsView.qml");
    case IslandTab::packages: return url("Apps/PackagesView.qml");
    case IslandTab::terminal: return url("Apps/IslandTerminalView.qml");
    case IslandTab::activity: return url("Info/ActivityDashboard.qml");
    case IslandTab::usage: return url("Ai/AIUsageDashboard.qml");
    case IslandTab::stocks: return url("Info/StocksView.qml");
    case IslandTab::launcher: return url("Apps/AppLauncherView.qml");
    case IslandTab::appleShortcuts: return url("Apps/AppleShortcutsView.qml");
    case IslandTab::todos: return url("Notes/LocalTodosView.qml");
    case IslandTab::emoji: return url("Tools/EmojiView.qml");
    case IslandTab::translate: return url("Tools/TranslateWorkbenchView.qml");
    }
    return {};
}

LeastTabForm leastTabForm(IslandTab tab, const std::function<QString(const QString&)>& translate)
{
    return {symbolName(tab), translate(titleKey(tab)), translate(detail(tab))};
}

QList<IslandTab> paletteTabs(const QString& query, const std::function<QString(const QString&)>& translate)
{
    QList<IslandTab> out;
    for (IslandTab tab : allIslandTabs()) {
        if (query.isEmpty() || translate(rawValue(tab)).contains(query, Qt::CaseInsensitive))
            out << tab;
    }
    return out;
}

QList<IslandTab> primaryTabs(const QList<IslandTab>& visible, IslandTab active)
{
    QList<IslandTab> out;
    for (IslandTab tab : {IslandTab::home, IslandTab::music, IslandTab::focus}) {
        if (visible.contains(tab))
            out << tab;
    }
    const IslandTab fourth = out.contains(active) ? IslandTab::clipboard : active;
    if (visible.contains(fourth))
        out << fourth;
    return out;
}

QList<MoreTabsEntry> moreTabsEntries(const QList<IslandTab>& visible, IslandTab active)
{
    const QList<IslandTab> primary = primaryTabs(visible, active);
    QList<MoreTabsEntry> out;
    for (IslandTab tab : visible) {
        if (tab == IslandTab::settings || primary.contains(tab))
            continue;
        out.append({tab, titleKey(tab), tab == active});
    }
    if (visible.contains(IslandTab::settings))
        out.append({IslandTab::settings, QStringLiteral("Settings"), false});
    return out;
}

bool tabHighlighted(IslandTab tab, IslandTab active, bool commandPaletteOpen)
{
    return tab == active && !commandPaletteOpen;
}

} // namespace tarvio::panel
