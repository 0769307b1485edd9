#include "settings/pages/settingssidebar.h"

#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/defaults.h"
#include "settings/pages/settingspage.h"

#include <algorithm>

namespace tarvio {

namespace sidebar {

const QStringList& neverListedPages()
{
    static const QStringList pages = [] {
        QStringList ids;
        for (const SettingsPageDescriptor& page : settingsPages())
            if (!page.listed())
                ids.append(page.id);
        return ids;
    }();
    return pages;
}

namespace {

// The listed pages' descriptors in sidebar order.
const QList<const SettingsPageDescriptor*>& listedPages()
{
    static const QList<const SettingsPageDescriptor*> listed = [] {
        QList<const SettingsPageDescriptor*> out;
        for (const SettingsPageDescriptor& page : settingsPages())
            if (page.listed())
                out.append(&page);
        std::stable_sort(out.begin(), out.end(),
                         [](const auto* a, const auto* b) { return a->sidebarPlace < b->sidebarPlace; });
        return out;
    }();
    return listed;
}

} // namespace

const QStringList& pageOrder()
{
    static const QStringList order = [] {
        QStringList ids;
        for (const SettingsPageDescriptor* page : listedPages())
            ids.append(page->id);
        return ids;
    }();
    return order;
}

bool isPageEnabled(const QString& id, const TarvioSettings& s)
{
    const SettingsPageDescriptor* page = findSettingsPageDescriptor(id);
    return !page || page->enabled(s);
}

QList<SettingsPageEntry> pages(const TarvioSettings& settings, bool showAll)
{
    QList<SettingsPageEntry> kept;
    for (const SettingsPageDescriptor* page : listedPages())
        if (showAll || page->enabled(settings))
            kept.append(settingsPageEntry(page->page));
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
