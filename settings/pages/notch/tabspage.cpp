#include "settings/pages/notch/tabspage.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "settings/pages/general/generalpage.h"

#include <QVariantMap>

namespace tarvio {

const QList<TabGroup>& tabGroups()
{
    using T = IslandTab;
    static const QList<TabGroup> groups{
        {QStringLiteral("Main"), {T::home, T::settings}},
        {QStringLiteral("Media tabs"), {T::music, T::focus}},
        {QStringLiteral("Productivity"),
         {T::shelf, T::clipboard, T::tools, T::emoji, T::quickSearch, T::translate, T::todos, T::appleShortcuts,
          T::launcher}},
        {QStringLiteral("System"), {T::activity, T::usage, T::stocks, T::packages}},
        {QStringLiteral("Workspace"), {T::terminal, T::notes, T::parlo, T::assistant, T::quickSettings}},
    };
    return groups;
}

bool tabMatchesSearch(IslandTab tab, const QString& search, const TabTextTranslate& translate)
{
    if (search.isEmpty())
        return true;
    for (const QString& text : {titleKey(tab), rawValue(tab), detail(tab)})
        if (translate(text).contains(search, Qt::CaseInsensitive))
            return true;
    return false;
}

int disabledTabCount(const QStringList& hiddenTabs)
{
    int count = 0;
    for (IslandTab tab : allIslandTabs())
        count += hiddenTabs.contains(rawValue(tab)) ? 1 : 0;
    return count;
}

TabsPageModel::TabsPageModel(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::settingsChanged, this, &TabsPageModel::groupsChanged);
}

QString TabsPageModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

void TabsPageModel::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    Q_EMIT groupsChanged();
}

QVariantList TabsPageModel::groups() const
{
    const TabTextTranslate tr = [this](const QString& s) { return translate(s); };
    QVariantList out;
    for (const TabGroup& group : tabGroups()) {
        QList<IslandTab> matching;
        for (IslandTab tab : group.tabs)
            if (tabMatchesSearch(tab, m_search, tr))
                matching << tab;
        if (matching.isEmpty())
            continue;
        QVariantList rows = settingsTabRows(matching);
        for (QVariant& row : rows) {
            QVariantMap map = row.toMap();
            map[QStringLiteral("title")] = translate(map.value(QStringLiteral("title")).toString());
            map[QStringLiteral("detail")] = translate(map.value(QStringLiteral("detail")).toString());
            row = map;
        }
        const bool folded = m_folded.contains(group.title);
        out << QVariantMap{{QStringLiteral("key"), group.title},
                           {QStringLiteral("title"), translate(group.title)},
                           {QStringLiteral("folded"), folded},
                           // A search opens every group.
                           {QStringLiteral("open"), !folded || !m_search.isEmpty()},
                           {QStringLiteral("rows"), rows}};
    }
    return out;
}

bool TabsPageModel::noTabsFound() const
{
    if (m_search.isEmpty())
        return false;
    const TabTextTranslate tr = [this](const QString& s) { return translate(s); };
    for (const TabGroup& group : tabGroups())
        for (IslandTab tab : group.tabs)
            if (tabMatchesSearch(tab, m_search, tr))
                return false;
    return true;
}

int TabsPageModel::disabledCount() const { return disabledTabCount(m_model.settings().hiddenTabs); }

QString TabsPageModel::disabledText() const
{
    return translate(QStringLiteral("Disabled tabs")) + QLatin1Char(' ') + QString::number(disabledCount()) +
           QLatin1Char(' ') + translate(QStringLiteral("are disabled")) + QStringLiteral(". ") +
           translate(QStringLiteral("See what they do in Features"));
}

bool TabsPageModel::shortcutsSectionShown() const
{
    return !m_model.settings().hiddenTabs.contains(QStringLiteral("Apple Shortcuts"));
}

void TabsPageModel::toggleGroup(const QString& title)
{
    if (!m_folded.removeAll(title))
        m_folded << title;
    Q_EMIT groupsChanged();
}

} // namespace tarvio
