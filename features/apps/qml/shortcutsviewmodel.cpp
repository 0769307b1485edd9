#include "features/apps/qml/shortcutsviewmodel.h"

#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QSet>
#include <QVariantList>

namespace tarvio {
namespace {

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

} // namespace

QList<AppleShortcut> selectedShortcuts(const QList<AppleShortcut>& all, const QList<QUuid>& selection)
{
    if (selection.isEmpty())
        return all;
    const QSet<QUuid> chosen(selection.begin(), selection.end());
    QList<AppleShortcut> out;
    for (const AppleShortcut& s : all)
        if (chosen.contains(s.id))
            out.append(s);
    return out;
}

QList<QUuid> withSelection(QList<QUuid> selection, const QUuid& id, bool on)
{
    selection.removeAll(id);
    if (on)
        selection.append(id);
    return selection;
}

QList<AppleShortcut> matchingShortcuts(const QList<AppleShortcut>& all, const QString& query)
{
    if (query.isEmpty())
        return all;
    QList<AppleShortcut> out;
    for (const AppleShortcut& s : all)
        if (s.name.contains(query, Qt::CaseInsensitive))
            out.append(s);
    return out;
}

ShortcutsViewModel::ShortcutsViewModel(IslandContext& island, AppleShortcutsService& service, Host host,
                                       QObject* parent)
    : QObject(parent), m_island(island), m_service(service), m_host(std::move(host))
{
    connect(&m_service, &AppleShortcutsService::changed, this, &ShortcutsViewModel::changed);
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString ShortcutsViewModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QVariantMap ShortcutsViewModel::state() const
{
    const QString permission = AppleShortcutError{AppleShortcutErrorKind::permission}.description();
    const QList<AppleShortcut> shown = selectedShortcuts(m_service.shortcuts(), m_island.settings().shortcutSelection);
    QVariantList tiles;
    for (const AppleShortcut& s : shown) {
        const bool running = m_service.runningID() == s.id;
        const bool done = m_service.completedID() == s.id;
        tiles.append(QVariantMap{{QStringLiteral("id"), idText(s.id)},
                                 {QStringLiteral("name"), s.name},
                                 {QStringLiteral("running"), running},
                                 {QStringLiteral("done"), done},
                                 {QStringLiteral("label"), tr(QStringLiteral("Run shortcut")) + QStringLiteral(": ") + s.name},
                                 {QStringLiteral("value"), running ? tr(QStringLiteral("Running"))
                                                           : done  ? tr(QStringLiteral("Done"))
                                                                   : QString()}});
    }
    const bool any = !m_service.shortcuts().isEmpty();
    return {
        {QStringLiteral("loading"), m_service.loading()},
        {QStringLiteral("accent"), m_island.settings().accent},
        {QStringLiteral("error"), m_service.error().isEmpty() ? QString() : tr(m_service.error())},
        {QStringLiteral("permissionError"), m_service.error() == permission},
        {QStringLiteral("running"), m_service.runningID().has_value()},
        {QStringLiteral("tiles"), tiles},
        {QStringLiteral("emptyTitle"), tr(any ? QStringLiteral("No results") : QStringLiteral("No Apple Shortcuts yet"))},
        {QStringLiteral("showAll"), any},
        {QStringLiteral("hint"),
         tr(QStringLiteral("Create a shortcut in Apple Shortcuts. Reload here to run it with one tap."))},
        {QStringLiteral("texts"),
         QVariantMap{{QStringLiteral("tap"), tr(QStringLiteral("Tap a shortcut to run"))},
                     {QStringLiteral("permissions"), tr(QStringLiteral("Permissions"))},
                     {QStringLiteral("cancel"), tr(QStringLiteral("Cancel"))},
                     {QStringLiteral("reload"), tr(QStringLiteral("Reload Shortcuts"))},
                     {QStringLiteral("open"), tr(QStringLiteral("Open Apple Shortcuts"))},
                     {QStringLiteral("showAll"), tr(QStringLiteral("Show all"))}}},
    };
}

void ShortcutsViewModel::run(const QString& id)
{
    const QUuid uuid(id);
    for (const AppleShortcut& s : m_service.shortcuts())
        if (s.id == uuid)
            return m_service.run(s);
}

QVariantList ShortcutsViewModel::paletteShortcuts(const QString& query) const
{
    QVariantList out;
    const auto shown = selectedShortcuts(m_service.shortcuts(), m_island.settings().shortcutSelection);
    for (const AppleShortcut& s : matchingShortcuts(shown, query))
        out.append(QVariantMap{{QStringLiteral("id"), idText(s.id)},
                               {QStringLiteral("name"), s.name},
                               {QStringLiteral("label"), tr(QStringLiteral("Run shortcut")) + QStringLiteral(": ") + s.name}});
    return out;
}

void ShortcutsViewModel::runFromPalette(const QString& id)
{
    m_island.setActiveTab(IslandTab::appleShortcuts);
    if (m_host.closePalette)
        m_host.closePalette();
    m_island.layoutChanged();
    run(id);
}

void ShortcutsViewModel::showAll()
{
    m_island.updateSettings([](TarvioSettings& s) { s.shortcutSelection.clear(); });
}

void ShortcutsViewModel::openPermissions()
{
    if (m_host.showSettingsPage)
        m_host.showSettingsPage(QStringLiteral("Permissions"));
    m_island.openSettings();
}

void ShortcutsViewModel::openFolder()
{
    if (m_host.openFolder)
        m_host.openFolder();
}

ShortcutSelectionModel::ShortcutSelectionModel(IslandContext& island, AppleShortcutsService& service, QObject* parent)
    : QObject(parent), m_island(island), m_service(service)
{
    connect(&m_service, &AppleShortcutsService::changed, this, &ShortcutSelectionModel::changed);
    m_watch = m_island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); });
}

QString ShortcutSelectionModel::tr(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void ShortcutSelectionModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

QVariantMap ShortcutSelectionModel::state() const
{
    const QList<QUuid>& selection = m_island.settings().shortcutSelection;
    const QList<AppleShortcut> rows = matchingShortcuts(m_service.shortcuts(), m_query);
    QVariantList out;
    for (const AppleShortcut& s : rows)
        out.append(QVariantMap{{QStringLiteral("id"), idText(s.id)},
                               {QStringLiteral("name"), s.name},
                               {QStringLiteral("on"), selection.contains(s.id)}});
    return {
        {QStringLiteral("rows"), out},
        {QStringLiteral("loading"), m_service.loading()},
        {QStringLiteral("error"), m_service.loading() || m_service.error().isEmpty() ? QString() : tr(m_service.error())},
        {QStringLiteral("noResults"), !m_service.loading() && m_service.error().isEmpty() && rows.isEmpty()},
        {QStringLiteral("texts"),
         QVariantMap{{QStringLiteral("find"), tr(QStringLiteral("Find shortcut"))},
                     {QStringLiteral("showAll"), tr(QStringLiteral("Show all"))},
                     {QStringLiteral("reload"), tr(QStringLiteral("Reload Shortcuts"))},
                     {QStringLiteral("hint"), tr(QStringLiteral("Select none to show all shortcuts."))},
                     {QStringLiteral("noResults"), tr(QStringLiteral("No results"))}}},
    };
}

void ShortcutSelectionModel::setSelected(const QString& id, bool on)
{
    const QUuid uuid(id);
    if (uuid.isNull())
        return;
    m_island.updateSettings([&](TarvioSettings& s) { s.shortcutSelection = withSelection(s.shortcutSelection, uuid, on); });
}

void ShortcutSelectionModel::showAll()
{
    m_island.updateSettings([](TarvioSettings& s) { s.shortcutSelection.clear(); });
}

} // namespace tarvio
