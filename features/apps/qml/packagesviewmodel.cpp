#include "features/apps/qml/packagesviewmodel.h"

#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QVariantList>

namespace tarvio {

QList<BrewPackage> packageRows(PackagesPage page, const QList<BrewPackage>& installed,
                               const QList<BrewPackage>& outdated, const QString& query)
{
    if (page == PackagesPage::updates)
        return outdated;
    if (query.isEmpty())
        return installed;
    QList<BrewPackage> out;
    for (const BrewPackage& p : installed)
        if (p.name.contains(query, Qt::CaseInsensitive))
            out.append(p);
    return out;
}

PackagesViewModel::PackagesViewModel(IslandContext& island, PackageManager& manager, std::function<void()> openUpdates,
                                     QObject* parent)
    : QObject(parent), m_island(island), m_manager(manager), m_openUpdates(std::move(openUpdates))
{
    connect(&m_manager, &PackageManager::changed, this, &PackagesViewModel::changed);
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString PackagesViewModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void PackagesViewModel::setPage(int page)
{
    if (page < 0 || page > 2 || page == int(m_page))
        return;
    m_page = PackagesPage(page);
    Q_EMIT changed();
}

void PackagesViewModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

QVariantMap PackagesViewModel::state() const
{
    const QList<BrewPackage> rows = packageRows(m_page, m_manager.installed(), m_manager.outdated(), m_query);
    QString message;
    if (!m_manager.busy()) {
        if (!m_manager.hasExecutable())
            message = tr(QStringLiteral("Homebrew is not installed."));
        else if (!m_manager.error().isEmpty())
            message = tr(m_manager.error());
        else if (rows.isEmpty())
            message = tr(m_page == PackagesPage::updates ? QStringLiteral("All packages are up to date")
                                                         : QStringLiteral("No results"));
    }
    QVariantList list;
    if (!m_manager.busy() && message.isEmpty()) {
        const QString button = m_page == PackagesPage::updates     ? tr(QStringLiteral("Update"))
                               : m_page == PackagesPage::uninstall ? tr(QStringLiteral("Uninstall"))
                                                                   : QString();
        for (const BrewPackage& p : rows)
            list.append(QVariantMap{
                {QStringLiteral("id"), p.id()},
                {QStringLiteral("name"), p.name},
                {QStringLiteral("versions"),
                 m_page == PackagesPage::updates ? p.version + QStringLiteral(" → ") + p.available : p.version},
                {QStringLiteral("button"), button},
                {QStringLiteral("destructive"), m_page == PackagesPage::uninstall},
            });
    }
    const bool uninstall = m_action == QLatin1String("uninstall");
    return {
        {QStringLiteral("busy"), m_manager.busy()},
        {QStringLiteral("message"), message},
        {QStringLiteral("showSearch"), m_page != PackagesPage::updates},
        {QStringLiteral("rows"), list},
        {QStringLiteral("storeButton"), bool(m_openUpdates)},
        {QStringLiteral("pages"), QStringList{tr(QStringLiteral("Updates")), tr(QStringLiteral("Installed")),
                                              tr(QStringLiteral("Uninstall"))}},
        {QStringLiteral("confirm"),
         QVariantMap{{QStringLiteral("shown"), m_confirm},
                     {QStringLiteral("title"), tr(uninstall ? QStringLiteral("Uninstall package?")
                                                            : QStringLiteral("Update package?"))},
                     {QStringLiteral("message"), m_pending ? m_pending->name : QString()},
                     {QStringLiteral("button"), m_pending ? tr(uninstall ? QStringLiteral("Uninstall")
                                                                         : QStringLiteral("Update"))
                                                          : QString()},
                     {QStringLiteral("destructive"), uninstall}}},
        {QStringLiteral("texts"),
         QVariantMap{{QStringLiteral("checking"), tr(QStringLiteral("Checking packages…"))},
                     {QStringLiteral("search"), tr(QStringLiteral("Search packages"))},
                     {QStringLiteral("refresh"), tr(QStringLiteral("Refresh"))},
                     {QStringLiteral("store"), tr(QStringLiteral("App Store"))},
                     {QStringLiteral("source"), QStringLiteral("Homebrew")},
                     {QStringLiteral("cancel"), tr(QStringLiteral("Cancel"))}}},
    };
}

void PackagesViewModel::appear()
{
    if (m_manager.installed().isEmpty())
        m_manager.refresh();
}

void PackagesViewModel::ask(const QString& id)
{
    if (m_page == PackagesPage::installed)
        return;
    for (const BrewPackage& p : packageRows(m_page, m_manager.installed(), m_manager.outdated(), m_query)) {
        if (p.id() != id)
            continue;
        m_pending = p;
        m_action = m_page == PackagesPage::uninstall ? QStringLiteral("uninstall") : QStringLiteral("upgrade");
        m_confirm = true;
        Q_EMIT changed();
        return;
    }
}

void PackagesViewModel::confirm()
{
    m_confirm = false;
    Q_EMIT changed();
    if (m_pending)
        m_manager.perform(m_action, *m_pending);
}

void PackagesViewModel::cancel()
{
    m_confirm = false;
    m_pending.reset();
    Q_EMIT changed();
}

void PackagesViewModel::openUpdates()
{
    if (m_openUpdates)
        m_openUpdates();
}

} // namespace tarvio
