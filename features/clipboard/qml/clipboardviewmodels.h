#pragma once

#include "features/clipboard/clipboardsavedlists.h"
#include "model/keyedlistmodel.h"
#include "model/contentrecords.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <optional>

namespace tarvio {

class ClipboardHistory;
class ClipboardPreviewCache;
class Clock;
class IslandContext;

// The system colours the clipboard views tint with.
namespace ClipboardColors {
inline const QString purple = QStringLiteral("#bf5af2");
inline const QString cyan = QStringLiteral("#64d2ff");
inline const QString orange = QStringLiteral("#ff9f0a");
inline const QString red = QStringLiteral("#ff453a");
} // namespace ClipboardColors

// One history row: the clip and what the row is handed. Rows are equal
// when these are, so one clip's change redraws only its own row.
struct ClipboardRowData {
    QUuid id;
    Clip clip;
    int index = 0;
    bool copied = false;
    QString language;
    bool glass = false;
    QList<ClipboardSavedList> savedLists;
    std::optional<QString> cleanLink; // worked out once per change of the row
    bool operator==(const ClipboardRowData&) const = default;
};

class ClipboardRowsModel final : public IdRowListModel<ClipboardRowData> {
    Q_OBJECT
public:
    enum Role {
        ClipIdRole = Qt::UserRole + 1,
        TextRole,
        IsImageRole,
        ImageTitleRole,
        TextBadgeRole,
        PinnedRole,
        CopiedRole,
        NumberRole,
        KindSymbolRole,
        SourceIconRole,
        ThumbnailRole,
        HoverActionsRole,
        MenuEntriesRole,
        GlassRole,
        AccessibleNameRole,
    };
    explicit ClipboardRowsModel(ClipboardPreviewCache* previews, QObject* parent = nullptr)
        : IdRowListModel(parent), m_previews(previews) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {symbol, title, tint, action} per hover button, in order.
    static QVariantList hoverActions(const ClipboardRowData& row);
    // {title, action, destructive, entries} per context-menu entry; a
    // "divider" entry separates; "save" holds one entry per list.
    static QVariantList menuEntries(const ClipboardRowData& row);
    // The number badge: "1" to "9" for the first nine rows, else empty.
    static QString numberBadge(int index) { return index <= 8 ? QString::number(index + 1) : QString(); }

private:
    ClipboardPreviewCache* m_previews;
};

// The clipboard tab: its rows, header, search and empty states, and the
// row actions. View state (copied mark, mode) starts again with reset().
class ClipboardViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)
    Q_PROPERTY(bool showingSavedLists READ showingSavedLists WRITE setShowingSavedLists NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyDetail READ emptyDetail NOTIFY changed)
    Q_PROPERTY(bool showRecordButton READ showRecordButton NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)

public:
    ClipboardViewModel(IslandContext& island, ClipboardHistory& history, Clock& clock, ClipboardSavedListStore& lists,
                       ClipboardPreviewCache* previews, QObject* parent = nullptr);

    QObject* rows() { return &m_rows; }
    ClipboardRowsModel& rowsModel() { return m_rows; }
    QString query() const;
    void setQuery(const QString& query);
    int count() const;
    int matchCount() const { return m_rows.rowCount(); }
    bool clearEnabled() const;
    bool showingSavedLists() const { return m_showingSavedLists; }
    void setShowingSavedLists(bool on);
    QString title() const;
    bool searching() const { return !query().isEmpty(); }
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyDetail() const;
    bool showRecordButton() const;
    QString language() const;
    std::optional<QUuid> copiedID() const { return m_copied; }

    // The clips the tab shows, in the model's order.
    static QList<Clip> filtered(const QList<Clip>& clips, const QString& query);

    // Whether a view shows the rows; while not, changes only mark them stale.
    bool shown() const { return m_shown; }
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void copy(int row);
    Q_INVOKABLE void select(int row);
    // Answers later with recognitionFinished(row's clip id, copied).
    Q_INVOKABLE void recognize(int row);
    Q_INVOKABLE void pin(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void copyCleanLink(int row);
    Q_INVOKABLE bool saveToList(int row, int listIndex);
    // A hover button's or menu entry's action by its name.
    Q_INVOKABLE void trigger(int row, const QString& action);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void recordHistory();

Q_SIGNALS:
    void changed();
    void queryChanged();
    void recognitionFinished(const QString& clipId, bool copied);

private:
    void refresh();
    std::optional<Clip> clipAt(int row) const;
    QString translated(const char* english) const;

    IslandContext& m_island;
    ClipboardHistory& m_history;
    Clock& m_clock;
    ClipboardSavedListStore& m_lists;
    ClipboardRowsModel m_rows;
    std::shared_ptr<void> m_settingsWatch;
    std::optional<QUuid> m_copied;
    bool m_showingSavedLists = false;
    bool m_shown = true;
    bool m_stale = false;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

struct ClipboardSavedRowData {
    QUuid id;
    QString text;
    bool copied = false;
    bool operator==(const ClipboardSavedRowData&) const = default;
};

class ClipboardSavedItemsModel final : public IdRowListModel<ClipboardSavedRowData> {
    Q_OBJECT
public:
    enum Role { ItemIdRole = Qt::UserRole + 1, TextRole, CopiedRole };
    using IdRowListModel::IdRowListModel;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The saved-lists screen: the shown list, its items and the name editor.
class ClipboardSavedListsViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* items READ items CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasLists READ hasLists NOTIFY changed)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
    Q_PROPERTY(bool selectedHasItems READ selectedHasItems NOTIFY changed)
    Q_PROPERTY(QStringList listMenu READ listMenu NOTIFY changed)
    Q_PROPERTY(bool editorOpen READ editorOpen NOTIFY changed)
    Q_PROPERTY(bool renaming READ renaming NOTIFY changed)
    Q_PROPERTY(QString draftName READ draftName WRITE setDraftName NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)

public:
    ClipboardSavedListsViewModel(IslandContext& island, ClipboardHistory& history, Clock& clock,
                                 ClipboardSavedListStore& lists, QObject* parent = nullptr);

    QObject* items() { return &m_items; }
    ClipboardSavedItemsModel& itemsModel() { return m_items; }
    int count() const { return int(m_lists.lists().size()); }
    bool hasLists() const { return !m_lists.lists().isEmpty(); }
    QString selectedName() const;
    bool selectedHasItems() const;
    QStringList listMenu() const;
    bool editorOpen() const { return m_editorOpen; }
    bool renaming() const { return m_editingID.has_value(); }
    QString draftName() const { return m_draftName; }
    void setDraftName(const QString& name);
    bool saveEnabled() const { return !m_draftName.trimmed().isEmpty(); }
    std::optional<ClipboardSavedList> selected() const;

    // The screen appears (fresh state) and goes away (the panel may close again).
    Q_INVOKABLE void reset();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void openEditor(bool renameShown);
    Q_INVOKABLE void closeEditor();
    // Closes the editor when the store took the name.
    Q_INVOKABLE bool saveName();
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void deleteShown();
    Q_INVOKABLE void copyItem(int row);
    Q_INVOKABLE void removeItem(int row);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void setEditorOpen(bool open);

    IslandContext& m_island;
    ClipboardHistory& m_history;
    Clock& m_clock;
    ClipboardSavedListStore& m_lists;
    ClipboardSavedItemsModel m_items;
    std::optional<QUuid> m_selectedID;
    bool m_editorOpen = false;
    std::optional<QUuid> m_editingID;
    QString m_draftName;
    std::optional<QUuid> m_copied;
};

} // namespace tarvio
