#include "settings/pages/settingssidebar.h"

#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/defaults.h"
#include "settings/pages/featureswitches.h"

#include <algorithm>

namespace tarvio {

namespace sidebar {

const QStringList& neverListedPages()
{
    static const QStringList pages = {"Files & notes", "Quick tools", "AI connection",
                                      "Keyboard shortcuts", "Language", "Privacy"};
    return pages;
}

const QStringList& pageOrder()
{
    static const QStringList order = {
        "Features",    "General",         "Appearance", "Behavior",         "Home",       "Tabs",
        "Knock",       "Lock Screen & Privacy", "Notifications", "Calls & messages", "Now playing", "Weather",
        "Calendar",    "Stocks",          "Clipboard",  "Quick Search",     "Timer",      "Capture & files",
        "Activity",    "AI usage",        "Terminal",   "Parlo",            "Windows & spaces", "Pointer",
        "Desktop pet", "Displays",        "Battery",    "Connections",      "Caffeine",   "Permissions",
        "About",
    };
    return order;
}

bool isPageEnabled(const QString& id, const TarvioSettings& s)
{
    const ExtraPreferences& e = s.extra;
    const auto tabShown = [&s](IslandTab tab) { return !s.hiddenTabs.contains(rawValue(tab)); };
    if (id == QLatin1String("Knock"))
        return e.knockEnabled;
    if (id == QLatin1String("Lock Screen & Privacy"))
        return s.lockScreenIslands || s.lockScreenPhotos;
    if (id == QLatin1String("Calls & messages"))
        return e.incomingCalls || e.meetingActivity;
    if (id == QLatin1String("Now playing"))
        return s.mediaDetection;
    if (id == QLatin1String("Weather"))
        return homeWidgetOn(s, HomeWidget::weather);
    if (id == QLatin1String("Calendar"))
        return homeWidgetOn(s, HomeWidget::calendar);
    if (id == QLatin1String("Clipboard"))
        return s.clipboardEnabled;
    if (id == QLatin1String("Timer"))
        return tabShown(IslandTab::focus);
    if (id == QLatin1String("Quick Search"))
        return tabShown(IslandTab::quickSearch);
    if (id == QLatin1String("Stocks"))
        return tabShown(IslandTab::stocks);
    if (id == QLatin1String("Activity"))
        return e.activityEnabled;
    if (id == QLatin1String("AI usage"))
        return tabShown(IslandTab::usage);
    if (id == QLatin1String("Terminal"))
        return tabShown(IslandTab::terminal);
    if (id == QLatin1String("Parlo"))
        return tabShown(IslandTab::parlo);
    if (id == QLatin1String("Windows & spaces"))
        return e.windowSnap || e.windowSnapKeyboard || s.spaceChangeAlerts;
    if (id == QLatin1String("Pointer"))
        return pointerEffectsOn(s);
    if (id == QLatin1String("Desktop pet"))
        return e.desktopPet;
    if (id == QLatin1String("Connections"))
        return e.connectionAlerts;
    return true;
}

QList<SettingsPageEntry> pages(const TarvioSettings& settings, bool showAll)
{
    QList<SettingsPageEntry> kept;
    for (const SettingsPageEntry& page : settingsPageTable()) {
        if (neverListedPages().contains(page.id))
            continue;
        if (showAll || isPageEnabled(page.id, settings))
            kept.append(page);
    }
    const auto position = [](const SettingsPageEntry& page) {
        const qsizetype i = pageOrder().indexOf(page.id);
        return i < 0 ? pageOrder().size() : i;
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const SettingsPageEntry& a, const SettingsPageEntry& b) { return position(a) < position(b); });
    return kept;
}

} // namespace sidebar

SettingsSidebarModel::SettingsSidebarModel(AppModel& model, Defaults& defaults, Hooks hooks, const QLocale& locale,
                                           QObject* parent)
    : QObject(parent), m_model(model), m_defaults(defaults), m_hooks(std::move(hooks)), m_locale(locale),
      m_showAll(defaults.boolValue(QString::fromLatin1(sidebar::showAllPagesKey)).value_or(false))
{
    connect(&m_model, &AppModel::settingsChanged, this, [this] {
        Q_EMIT rowsChanged();
        Q_EMIT resultsChanged();
        Q_EMIT clipCountLineChanged();
    });
    connect(&m_model, &AppModel::featuresChanged, this, &SettingsSidebarModel::selectedPageChanged);
    if (m_hooks.clipboard)
        connect(m_hooks.clipboard, &ClipboardHistory::clipsChanged, this, &SettingsSidebarModel::clipCountLineChanged);
}

QString SettingsSidebarModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

void SettingsSidebarModel::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    Q_EMIT resultsChanged();
}

void SettingsSidebarModel::setShowAllSettings(bool on)
{
    if (on == m_showAll)
        return;
    m_showAll = on;
    m_defaults.setBool(QString::fromLatin1(sidebar::showAllPagesKey), on);
    Q_EMIT rowsChanged();
}

QString SettingsSidebarModel::toggleTitle() const
{
    return m_showAll ? QStringLiteral("Show my settings") : QStringLiteral("Show all settings");
}

QVariantList SettingsSidebarModel::rows() const
{
    QVariantList out;
    const QList<SettingsPageEntry> pages = sidebar::pages(m_model.settings(), m_showAll);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const SettingsPageEntry& page = pages[i];
        if (!page.section.isEmpty() && (i == 0 || page.section != pages[i - 1].section))
            out.append(QVariantMap{{"kind", "heading"}, {"id", page.section}, {"text", page.section}});
        out.append(QVariantMap{{"kind", "page"},
                               {"id", page.id},
                               {"text", settingsPageTitle(page.id)},
                               {"symbol", page.symbol},
                               {"color", page.color}});
    }
    return out;
}

QList<SettingsSearchEntry> SettingsSidebarModel::matchingSettings() const
{
    return SettingsSearchIndex::results(m_search, [this](const QString& english) { return translate(english); },
                                        m_locale);
}

QVariantList SettingsSidebarModel::results() const
{
    if (!searching())
        return {};
    QVariantList out;
    const QList<SettingsSearchEntry> found = matchingSettings();
    for (qsizetype i = 0; i < found.size() && i < sidebar::maxResults; ++i)
        out.append(QVariantMap{{"identifier", found[i].identifier()}, {"title", found[i].title}, {"page", found[i].page}});
    return out;
}

bool SettingsSidebarModel::noResults() const
{
    return searching() && matchingSettings().isEmpty();
}

QString SettingsSidebarModel::selectedPage() const
{
    return m_model.settingsPage();
}

QString SettingsSidebarModel::clipCountLine() const
{
    QString line = translate(QStringLiteral("Saved clipboard items: %d"));
    return line.replace(QLatin1String("%d"), QString::number(m_hooks.clipboard ? m_hooks.clipboard->count() : 0));
}

void SettingsSidebarModel::selectPage(const QString& id)
{
    m_model.setSettingsPage(id);
    Q_EMIT pageChosen(id);
}

void SettingsSidebarModel::openSupportPage()
{
    if (m_hooks.openSupportPage)
        m_hooks.openSupportPage();
}

void SettingsSidebarModel::quit()
{
    if (m_hooks.quit)
        m_hooks.quit();
}

} // namespace tarvio
