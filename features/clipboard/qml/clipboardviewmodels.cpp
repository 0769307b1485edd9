#include "features/clipboard/qml/clipboardviewmodels.h"

#include "features/clipboard/clipboardhistory.h"
#include "features/clipboard/clipboardimagestore.h"
#include "features/clipboard/clipboardlinks.h"
#include "features/clipboard/clipboardpreviews.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "model/localizer.h"
#include "platform/clock.h"
#include "platform/pasteboard.h"

#include <QUrl>
#include <QVariantMap>

namespace tarvio {

namespace {

QVariantMap entry(const QString& title, const QString& action, bool destructive = false)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("action"), action},
            {QStringLiteral("destructive"), destructive}};
}

QVariantMap button(const QString& symbol, const QString& title, const QString& tint, const QString& action)
{
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("title"), title},
            {QStringLiteral("tint"), tint}, {QStringLiteral("action"), action}};
}

QString idString(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

} // namespace

// ---- rows ----

QVariantList ClipboardRowsModel::hoverActions(const ClipboardRowData& row)
{
    const auto translated = [&](const char* s) { return Localizer::translate(QString::fromUtf8(s), row.language); };
    QVariantList out;
    if (row.clip.image)
        out << button(QStringLiteral("viewfinder"), translated("Copy text from image"), ClipboardColors::cyan,
                      QStringLiteral("recognize"));
    else if (row.cleanLink)
        out << button(QStringLiteral("wand.and.stars"), translated("Copy clean link"), ClipboardColors::cyan,
                      QStringLiteral("cleanLink"));
    if (row.clip.pinned)
        out << button(QStringLiteral("pin.slash.fill"), translated("Unpin"), ClipboardColors::orange, QStringLiteral("pin"));
    else
        out << button(QStringLiteral("pin.fill"), translated("Pin"), ClipboardColors::orange, QStringLiteral("pin"));
    out << button(QStringLiteral("trash"), translated("Delete"), ClipboardColors::red, QStringLiteral("delete"));
    return out;
}

QVariantList ClipboardRowsModel::menuEntries(const ClipboardRowData& row)
{
    const auto translated = [&](const char* s) { return Localizer::translate(QString::fromUtf8(s), row.language); };
    QVariantList out;
    out << entry(translated("Copy"), QStringLiteral("copy"));
    if (row.clip.image)
        out << entry(translated("Copy text from image"), QStringLiteral("recognizeFromMenu"));
    if (row.cleanLink)
        out << entry(translated("Copy clean link"), QStringLiteral("cleanLink"));
    if (!row.savedLists.isEmpty() && !row.clip.text.isEmpty()) {
        QVariantMap save = entry(translated("Save to list"), QStringLiteral("saveMenu"));
        QVariantList lists;
        for (int i = 0; i < row.savedLists.size(); ++i)
            lists << entry(row.savedLists[i].name, QStringLiteral("save:%1").arg(i));
        save.insert(QStringLiteral("entries"), lists);
        out << save;
    }
    out << entry(row.clip.pinned ? translated("Unpin") : translated("Pin"), QStringLiteral("pin"));
    out << entry(QString(), QStringLiteral("divider"));
    out << entry(translated("Delete"), QStringLiteral("delete"), true);
    return out;
}

QVariant ClipboardRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size())
        return {};
    const ClipboardRowData& row = rows()[index.row()];
    const Clip& clip = row.clip;
    switch (role) {
    case ClipIdRole: return idString(clip.id);
    case TextRole: return clip.text;
    case IsImageRole: return clip.image.has_value();
    case ImageTitleRole: return clip.image ? clip.image->title : QString();
    case TextBadgeRole: return clip.image && !clip.text.isEmpty();
    case PinnedRole: return clip.pinned;
    case CopiedRole: return row.copied;
    case NumberRole: return numberBadge(row.index);
    case KindSymbolRole:
        return row.copied ? QStringLiteral("checkmark")
             : clip.image ? QStringLiteral("photo.fill") : QStringLiteral("text.alignleft");
    case SourceIconRole: {
        const auto icon = m_previews ? m_previews->applicationIcon(clip.sourceBundleIdentifier) : std::nullopt;
        if (!icon || icon->isNull())
            return QString();
        return QStringLiteral("image://clipboardpreview/icon/")
             + QString::fromLatin1(QUrl::toPercentEncoding(*clip.sourceBundleIdentifier));
    }
    case ThumbnailRole:
        if (!clip.image || !FileClipboardImageStore::validKey(clip.image->key))
            return QString();
        return QStringLiteral("image://clipboardpreview/thumbnail/%1/%2")
            .arg(clip.image->type == PasteboardType::tiff ? QStringLiteral("tiff") : QStringLiteral("png"),
                 clip.image->key);
    case HoverActionsRole: return hoverActions(row);
    case MenuEntriesRole: return menuEntries(row);
    case GlassRole: return row.glass;
    case AccessibleNameRole: return clip.image ? clip.image->title : clip.text;
    }
    return {};
}

QHash<int, QByteArray> ClipboardRowsModel::roleNames() const
{
    return {{ClipIdRole, "clipId"},       {TextRole, "clipText"},         {IsImageRole, "isImage"},
            {ImageTitleRole, "imageTitle"}, {TextBadgeRole, "textBadge"}, {PinnedRole, "pinned"},
            {CopiedRole, "copied"},       {NumberRole, "number"},         {KindSymbolRole, "kindSymbol"},
            {SourceIconRole, "sourceIcon"}, {ThumbnailRole, "thumbnail"}, {HoverActionsRole, "hoverActions"},
            {MenuEntriesRole, "menuEntries"}, {GlassRole, "glass"},       {AccessibleNameRole, "accessibleName"}};
}

// ---- the tab ----

ClipboardViewModel::ClipboardViewModel(IslandContext& island, ClipboardHistory& history, Clock& clock,
                                       ClipboardSavedListStore& lists, ClipboardPreviewCache* previews, QObject* parent)
    : QObject(parent), m_island(island), m_history(history), m_clock(clock), m_lists(lists), m_rows(previews)
{
    connect(&history, &ClipboardHistory::clipsChanged, this, &ClipboardViewModel::refresh);
    m_settingsWatch = island.watchSettings([this](const TarvioSettings&) { refresh(); });
    connect(&history, &ClipboardHistory::queryChanged, this, [this] {
        refresh();
        Q_EMIT queryChanged();
    });
    connect(&lists, &ClipboardSavedListStore::listsChanged, this, &ClipboardViewModel::refresh);
    refresh();
}

QString ClipboardViewModel::translated(const char* english) const
{
    return Localizer::translate(QString::fromUtf8(english), m_island.settings().language);
}

QList<Clip> ClipboardViewModel::filtered(const QList<Clip>& clips, const QString& query)
{
    if (query.isEmpty())
        return clips;
    QList<Clip> out;
    const QString folded = ClipboardSearch::folded(query);
    for (const Clip& clip : clips)
        if (ClipboardSearch::folded(clip.searchableText()).contains(folded))
            out.append(clip);
    return out;
}

void ClipboardViewModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (m_shown && m_stale)
        refresh();
}

void ClipboardViewModel::refresh()
{
    // Rows nobody sees are built when the tab shows again.
    if (!m_shown) {
        m_stale = true;
        Q_EMIT changed();
        return;
    }
    m_stale = false;
    const TarvioSettings& s = m_island.settings();
    const QList<Clip> shown = filtered(m_history.clips(), query());
    const auto& old = m_rows.rows();
    // A clip's previous row: where it was or one off (a copy pushes the rows
    // down by one), else looked up; the table is made only when needed.
    QHash<QUuid, qsizetype> oldRow;
    const auto previous = [&](qsizetype at, const QUuid& id) -> const ClipboardRowData* {
        for (const qsizetype near : {at - 1, at, at + 1})
            if (near >= 0 && near < old.size() && old[near].id == id)
                return &old[near];
        if (oldRow.isEmpty()) {
            oldRow.reserve(old.size());
            for (qsizetype i = 0; i < old.size(); ++i)
                oldRow.insert(old[i].id, i);
        }
        const auto found = oldRow.constFind(id);
        return found == oldRow.cend() ? nullptr : &old[*found];
    };
    QList<ClipboardRowData> rows;
    rows.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        ClipboardRowData row;
        row.id = shown[i].id;
        row.clip = shown[i];
        // Only the first rows carry a number: the rest stay equal when a copy
        // pushes them down, so it changes one row and the badges.
        row.index = std::min(i, 9);
        row.copied = m_copied == shown[i].id;
        row.language = s.language;
        row.glass = s.liquidTouch;
        row.savedLists = m_lists.lists();
        // The previous row's link when the text is the same: no re-parse.
        const ClipboardRowData* was = previous(i, row.id);
        const bool kept = was && was->clip.text == row.clip.text && was->clip.image == row.clip.image;
        row.cleanLink = kept              ? was->cleanLink
                      : shown[i].image    ? std::nullopt
                                          : ClipboardLinkCleaner::clean(shown[i].text);
        rows.append(std::move(row));
    }
    m_rows.setRows(std::move(rows));
    Q_EMIT changed();
}

QString ClipboardViewModel::query() const { return m_history.query(); }
void ClipboardViewModel::setQuery(const QString& query) { m_history.setQuery(query); }
int ClipboardViewModel::count() const { return int(m_history.clips().size()); }
QString ClipboardViewModel::language() const { return m_island.settings().language; }

bool ClipboardViewModel::clearEnabled() const
{
    const auto& clips = m_history.clips();
    return std::any_of(clips.begin(), clips.end(), [](const Clip& c) { return !c.pinned; });
}

void ClipboardViewModel::setShowingSavedLists(bool on)
{
    if (m_showingSavedLists == on)
        return;
    m_showingSavedLists = on;
    Q_EMIT changed();
}

QString ClipboardViewModel::title() const { return m_showingSavedLists ? translated("Saved lists") : translated("Clipboard"); }

QString ClipboardViewModel::emptySymbol() const
{
    return searching() ? QStringLiteral("magnifyingglass") : QStringLiteral("list.clipboard");
}

QString ClipboardViewModel::emptyTitle() const
{
    return searching() ? translated("No matches") : translated("Clipboard history is empty");
}

QString ClipboardViewModel::emptyDetail() const
{
    if (searching())
        return translated("Nothing in your clipboard history matches \u201c%@\u201d.").replace(QStringLiteral("%@"), query());
    return m_island.settings().clipboardEnabled ? translated("Copy anything \u2014 it appears here.")
                                               : translated("Turn on history, then copy any text on your Mac.");
}

bool ClipboardViewModel::showRecordButton() const { return !searching() && !m_island.settings().clipboardEnabled; }

void ClipboardViewModel::reset()
{
    m_copied.reset();
    m_showingSavedLists = false;
    refresh();
}

std::optional<Clip> ClipboardViewModel::clipAt(int row) const
{
    if (row < 0 || row >= m_rows.rows().size())
        return std::nullopt;
    return m_rows.rows()[row].clip;
}

void ClipboardViewModel::copy(int row)
{
    const auto clip = clipAt(row);
    if (!clip)
        return;
    m_history.copyClip(*clip);
    m_copied = clip->id;
    refresh();
}

void ClipboardViewModel::select(int row)
{
    const auto clip = clipAt(row);
    if (!clip)
        return;
    m_history.copyClip(*clip);
    if (m_island.isExpanded())
        m_island.toggleExpanded(std::nullopt);
}

void ClipboardViewModel::recognize(int row)
{
    const auto clip = clipAt(row);
    if (!clip)
        return;
    std::weak_ptr<int> alive = m_life;
    const QUuid id = clip->id;
    m_history.copyImageText(*clip, [this, alive, id](bool copied) {
        if (alive.expired())
            return;
        if (copied) {
            m_copied = id;
            refresh();
        }
        Q_EMIT recognitionFinished(idString(id), copied);
    });
}

void ClipboardViewModel::pin(int row)
{
    if (const auto clip = clipAt(row))
        m_history.togglePin(*clip);
}

void ClipboardViewModel::remove(int row)
{
    if (const auto clip = clipAt(row))
        m_history.deleteClip(*clip);
}

void ClipboardViewModel::copyCleanLink(int row)
{
    if (row < 0 || row >= m_rows.rows().size())
        return;
    const ClipboardRowData data = m_rows.rows()[row];
    if (!data.cleanLink)
        return;
    if (m_island.settings().clipboardEnabled)
        m_history.addClip(*data.cleanLink);
    Clip link;
    link.id = QUuid::createUuid();
    link.text = *data.cleanLink;
    link.createdAt = m_clock.now();
    m_history.copyClip(link);
    m_copied = data.clip.id;
    refresh();
}

bool ClipboardViewModel::saveToList(int row, int listIndex)
{
    const auto clip = clipAt(row);
    const auto& lists = m_lists.lists();
    if (!clip || clip->text.isEmpty() || listIndex < 0 || listIndex >= lists.size())
        return false;
    return m_lists.save(clip->text, lists[listIndex].id);
}

void ClipboardViewModel::trigger(int row, const QString& action)
{
    if (action == QLatin1String("copy"))
        copy(row);
    else if (action == QLatin1String("recognize") || action == QLatin1String("recognizeFromMenu"))
        recognize(row);
    else if (action == QLatin1String("cleanLink"))
        copyCleanLink(row);
    else if (action == QLatin1String("pin"))
        pin(row);
    else if (action == QLatin1String("delete"))
        remove(row);
    else if (action.startsWith(QLatin1String("save:")))
        saveToList(row, action.mid(5).toInt());
}

void ClipboardViewModel::clear() { m_history.clearClips(); }

void ClipboardViewModel::recordHistory()
{
    m_island.updateSettings([](TarvioSettings& s) { s.clipboardEnabled = true; });
}

// ---- saved lists ----

QVariant ClipboardSavedItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size())
        return {};
    const auto& row = rows()[index.row()];
    switch (role) {
    case ItemIdRole: return idString(row.id);
    case TextRole: return row.text;
    case CopiedRole: return row.copied;
    }
    return {};
}

QHash<int, QByteArray> ClipboardSavedItemsModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {TextRole, "itemText"}, {CopiedRole, "copied"}};
}

ClipboardSavedListsViewModel::ClipboardSavedListsViewModel(IslandContext& island, ClipboardHistory& history,
                                                           Clock& clock, ClipboardSavedListStore& lists, QObject* parent)
    : QObject(parent), m_island(island), m_history(history), m_clock(clock), m_lists(lists)
{
    connect(&lists, &ClipboardSavedListStore::listsChanged, this, &ClipboardSavedListsViewModel::refresh);
    refresh();
}

std::optional<ClipboardSavedList> ClipboardSavedListsViewModel::selected() const
{
    const auto& lists = m_lists.lists();
    if (lists.isEmpty())
        return std::nullopt;
    for (const auto& list : lists)
        if (m_selectedID && list.id == *m_selectedID)
            return list;
    return lists.first();
}

QString ClipboardSavedListsViewModel::selectedName() const
{
    const auto list = selected();
    return list ? list->name : QString();
}

bool ClipboardSavedListsViewModel::selectedHasItems() const
{
    const auto list = selected();
    return list && !list->items.isEmpty();
}

QStringList ClipboardSavedListsViewModel::listMenu() const
{
    QStringList out;
    for (const auto& list : m_lists.lists())
        out << QStringLiteral("%1 (%2)").arg(list.name).arg(list.items.size());
    return out;
}

void ClipboardSavedListsViewModel::refresh()
{
    QList<ClipboardSavedRowData> rows;
    if (const auto list = selected())
        for (const auto& item : list->items)
            rows.append({item.id, item.text, m_copied == item.id});
    m_items.setRows(rows);
    Q_EMIT changed();
}

void ClipboardSavedListsViewModel::setDraftName(const QString& name)
{
    if (m_draftName == name)
        return;
    m_draftName = name;
    Q_EMIT changed();
}

void ClipboardSavedListsViewModel::setEditorOpen(bool open)
{
    m_editorOpen = open;
    // The panel stays open under the name editor.
    m_island.setTransientInteraction(open);
    Q_EMIT changed();
}

void ClipboardSavedListsViewModel::reset()
{
    m_selectedID.reset();
    m_copied.reset();
    m_editingID.reset();
    m_draftName.clear();
    m_editorOpen = false;
    refresh();
}

void ClipboardSavedListsViewModel::leave()
{
    if (m_editorOpen)
        m_editorOpen = false;
    m_island.setTransientInteraction(false);
    Q_EMIT changed();
}

void ClipboardSavedListsViewModel::openEditor(bool renameShown)
{
    const auto list = renameShown ? selected() : std::nullopt;
    m_editingID = list ? std::optional<QUuid>(list->id) : std::nullopt;
    m_draftName = list ? list->name : QString();
    setEditorOpen(true);
}

void ClipboardSavedListsViewModel::closeEditor()
{
    if (m_editorOpen)
        setEditorOpen(false);
}

bool ClipboardSavedListsViewModel::saveName()
{
    if (!m_editingID) {
        const auto id = m_lists.create(m_draftName);
        if (!id)
            return false;
        m_selectedID = id;
    } else if (!m_lists.rename(*m_editingID, m_draftName)) {
        return false;
    }
    setEditorOpen(false);
    refresh();
    return true;
}

void ClipboardSavedListsViewModel::choose(int index)
{
    const auto& lists = m_lists.lists();
    if (index < 0 || index >= lists.size())
        return;
    m_selectedID = lists[index].id;
    refresh();
}

void ClipboardSavedListsViewModel::deleteShown()
{
    const auto list = selected();
    if (!list)
        return;
    m_lists.remove(list->id);
    // The selection moves even when the store refused.
    m_selectedID = m_lists.lists().isEmpty() ? std::nullopt : std::optional<QUuid>(m_lists.lists().first().id);
    refresh();
}

void ClipboardSavedListsViewModel::copyItem(int row)
{
    const auto& rows = m_items.rows();
    if (row < 0 || row >= rows.size())
        return;
    Clip clip;
    clip.id = QUuid::createUuid();
    clip.text = rows[row].text;
    clip.createdAt = m_clock.now();
    m_history.copyClip(clip);
    m_copied = rows[row].id;
    refresh();
}

void ClipboardSavedListsViewModel::removeItem(int row)
{
    const auto& rows = m_items.rows();
    const auto list = selected();
    if (row < 0 || row >= rows.size() || !list)
        return;
    m_lists.removeItem(rows[row].id, list->id);
}

} // namespace tarvio
