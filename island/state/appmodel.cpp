#include "island/state/appmodel.h"

#include "model/localjsonarchive.h"

#include <algorithm>

namespace tarvio {

AppModel::AppModel(DefaultsDomains& defaults, Clock& clock, AppPaths paths, QObject* parent)
    : AppModel(defaults, clock, std::move(paths), Services{}, parent)
{
}

AppModel::~AppModel() = default;

// ---- Settings -------------------------------------------------------------

void AppModel::updateSettings(const TarvioSettings& replacement)
{
    updateSettings([&replacement](TarvioSettings& s) { s = replacement; });
}

void AppModel::updateSettings(const std::function<void(TarvioSettings&)>& change)
{
    const TarvioSettings old = m_settings;
    TarvioSettings next = old;
    if (change)
        change(next);

    const TarvioSettings requested = next;
    normalizeSettings(next);
    m_settings = std::move(next);
    Q_EMIT settingsChanged();

    for (ContentSection* section : m_contentSections)
        section->settingsWritten(old, requested);
    if (onSettingsChange)
        onSettingsChange();
    notifySettingsWatches(old);

    if (m_settingsWritesHeld)
        m_settingsWritePending = true;
    else
        storeSettings();

    if (onLayoutChange)
        onLayoutChange();
}

IslandContext::SettingsWatch AppModel::watchSettings(std::function<void(const TarvioSettings& old)> changed)
{
    auto watch = std::make_shared<std::function<void(const TarvioSettings&)>>(std::move(changed));
    m_settingsWatches.push_back(watch);
    return watch;
}

void AppModel::notifySettingsWatches(const TarvioSettings& old)
{
    // A watcher may add or drop watches while it runs: walk a copy.
    const auto watches = m_settingsWatches;
    for (const auto& weak : watches)
        if (auto watch = weak.lock(); watch && *watch)
            (*watch)(old);
    std::erase_if(m_settingsWatches, [](const auto& weak) { return weak.expired(); });
}

void AppModel::storeSettings()
{
    m_settingsWritePending = false;
    // A record that cannot be encoded leaves the stored one in place.
    if (auto bytes = m_settings.encoded())
        defaults().setData(QString::fromLatin1(settingsKey), *bytes);
}

void AppModel::holdSettingsWrites(bool hold)
{
    if (m_settingsWritesHeld == hold)
        return;
    m_settingsWritesHeld = hold;
    if (!hold)
        flushSettingsWrite();
}

void AppModel::flushSettingsWrite()
{
    if (!m_settingsWritePending)
        return;
    storeSettings();
    defaults().flush();
}

void AppModel::loadSettings()
{
    TarvioSettings restored = restoredSettings(defaults());
    fixTabNames(restored);
    m_settings = std::move(restored);
    Q_EMIT settingsChanged();
}

QList<IslandTab> AppModel::visibleTabs() const
{
    QList<IslandTab> tabs = tarvio::visibleTabs(m_settings.hiddenTabs);
    if (!m_settings.extra.activityEnabled)
        tabs.removeAll(IslandTab::activity);
    // Removing the activity tab can leave nothing but settings: home comes
    // back, as it does for hidden tabs.
    const bool onlySettings = std::all_of(tabs.begin(), tabs.end(), [](IslandTab t) { return t == IslandTab::settings; });
    if (onlySettings)
        tabs.prepend(IslandTab::home);
    if (!m_settings.minimalInterface)
        return tabs;

    QList<IslandTab> minimal;
    for (IslandTab tab : tabs)
        if (m_settings.minimalTabs.contains(rawValue(tab)))
            minimal.append(tab);
    if (minimal.isEmpty())
        minimal.append(tabs.first());
    return minimal;
}

} // namespace tarvio
