#include "features/tools/qml/quicksearchmodel.h"

#include "features/tools/quicksearch.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/workspace.h"

namespace tarvio {

QuickSearchModel::QuickSearchModel(IslandContext& island, QuickSearchStore& store, Workspace* workspace,
                                   std::function<void(const QString&)> openSettingsPage, QObject* parent)
    : QObject(parent), m_island(island), m_store(store), m_workspace(workspace),
      m_openSettingsPage(std::move(openSettingsPage))
{
    connect(&store, &QuickSearchStore::changed, this, &QuickSearchModel::changed);
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

void QuickSearchModel::setQuery(const QString& text)
{
    if (text == m_query)
        return;
    m_query = text;
    Q_EMIT changed();
}

QString QuickSearchModel::engineName() const { return m_store.resolve(m_query).engine.name; }

bool QuickSearchModel::canSearch() const
{
    const QuickSearchRequest r = m_store.resolve(m_query);
    return r.engine.url(r.query).has_value();
}

QVariantList QuickSearchModel::engines() const
{
    QVariantList out;
    for (const auto& e : m_store.allEngines())
        out << QVariantMap{{QStringLiteral("id"), e.id},
                           {QStringLiteral("name"), e.name},
                           {QStringLiteral("selected"), e.id == m_store.selectedEngineID()},
                           {QStringLiteral("divider"), false}};
    return out;
}

QVariantMap QuickSearchModel::texts() const
{
    const QString language = m_island.settings().language;
    const auto tr = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), language); };
    return {{QStringLiteral("placeholder"), tr("Search the web")},
            {QStringLiteral("engineLabel"), tr("Search engine")},
            {QStringLiteral("manageLabel"), tr("Manage search engines")},
            {QStringLiteral("searchLabel"), tr("Search")},
            {QStringLiteral("hint"), tr("Use gh, yt or ddg followed by a space for a one-time search.")},
            {QStringLiteral("returnHint"), QStringLiteral("↵ ") + tr("Search")}};
}

void QuickSearchModel::reset() { setQuery(QString()); }

void QuickSearchModel::search()
{
    if (const auto url = m_store.searchURL(m_query); url && m_workspace)
        m_workspace->openWeb(*url);
}

void QuickSearchModel::selectEngine(const QString& id) { m_store.setSelectedEngineID(id); }

void QuickSearchModel::manage()
{
    if (m_openSettingsPage)
        m_openSettingsPage(QStringLiteral("Quick Search"));
}

} // namespace tarvio
