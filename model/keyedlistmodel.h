#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvio {

// What QML sees of every keyed list: rows, their roles, a count and get().
class KeyedListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // Every role of one row by name; empty outside the list.
    Q_INVOKABLE virtual QVariantMap get(int row) const;

Q_SIGNALS:
    void countChanged();
};

// One role: its name in QML and how a row's value is read.
template <typename T>
struct KeyedListRole {
    QByteArray name;
    std::function<QVariant(const T&)> value;
};

// A list model over a list whose items carry a key that is unique within
// the list. setItems() applies the difference from the list shown before
// as removals, moves, insertions and dataChanged of the roles whose value
// changed, matched by key, so views keep their delegates, scroll position
// and current row. Rows equal to before (operator==) are not looked at, and
// the equal rows at both ends are not matched at all.
// A new order of many rows (a new sort) and lists with a repeated key are
// shown anew with a reset. GUI thread only.
template <typename T, typename Key = QUuid>
class KeyedListModel : public KeyedListModelBase {
public:
    using KeyOf = std::function<Key(const T&)>;

    KeyedListModel(KeyOf keyOf, std::vector<KeyedListRole<T>> roles, QObject* parent = nullptr)
        : KeyedListModelBase(parent), m_keyOf(std::move(keyOf)), m_roles(std::move(roles))
    {
    }

    const QList<T>& items() const { return m_items; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = role - Qt::UserRole - 1;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || r < 0 ||
            r >= int(m_roles.size()))
            return {};
        return m_roles[std::size_t(r)].value(m_items[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (std::size_t i = 0; i < m_roles.size(); ++i)
            names.insert(Qt::UserRole + 1 + int(i), m_roles[i].name);
        return names;
    }

    // The row of the item with this key, or -1.
    int rowOf(const Key& key) const
    {
        for (int i = 0; i < int(m_items.size()); ++i)
            if (m_keyOf(m_items[i]) == key)
                return i;
        return -1;
    }

    void setItems(QList<T> next)
    {
        const int before = int(m_items.size());
        apply(std::move(next));
        if (int(m_items.size()) != before)
            Q_EMIT countChanged();
    }

private:
    // More rows to move than this is a new order (a new sort): shown anew.
    static constexpr int moveLimit = 64;

    void apply(QList<T> next)
    {
        // Rows equal at both ends need nothing: only the rows between them
        // are matched, so a row added at the top of a long list costs the
        // rows that changed, not the whole list.
        const QList<T>& shown = m_items;
        const QList<T>& incoming = next; // read without a copy of a shared list
        const int common = int(std::min(shown.size(), incoming.size()));
        int head = 0;
        while (head < common && shown[head] == incoming[head])
            ++head;
        int tail = 0;
        while (tail < common - head && shown[shown.size() - 1 - tail] == incoming[incoming.size() - 1 - tail])
            ++tail;
        const int oldEnd = int(shown.size()) - tail;
        const int newEnd = int(next.size()) - tail;

        QHash<Key, int> oldRow;
        oldRow.reserve(oldEnd - head);
        for (int i = head; i < oldEnd; ++i)
            oldRow.insert(m_keyOf(shown[i]), i);
        QHash<Key, int> newRow;
        newRow.reserve(newEnd - head);
        for (int i = head; i < newEnd; ++i)
            newRow.insert(m_keyOf(incoming[i]), i);

        // The kept rows that stay in place: the longest run of them whose
        // order is the same before and after. The others move.
        std::vector<int> places; // new row of each kept old row, in old order
        std::vector<int> keptOld;
        for (int i = head; i < oldEnd; ++i) {
            const auto it = newRow.constFind(m_keyOf(shown[i]));
            if (it != newRow.constEnd()) {
                places.push_back(*it);
                keptOld.push_back(i);
            }
        }
        const std::vector<bool> stays = longestIncreasing(places);
        const auto moving = std::count(stays.begin(), stays.end(), false);
        // Keys repeated in a list (a damaged file) cannot be matched.
        const bool repeats = oldRow.size() != oldEnd - head || newRow.size() != newEnd - head;
        if (moving > moveLimit || repeats) {
            beginResetModel();
            m_items = std::move(next);
            endResetModel();
            return;
        }
        QSet<Key> staying;
        for (std::size_t k = 0; k < stays.size(); ++k)
            if (stays[k])
                staying.insert(m_keyOf(shown[keptOld[k]]));

        // Removals, one run of adjacent rows at a time, from the end.
        for (int end = oldEnd; end > head;) {
            if (newRow.contains(m_keyOf(shown[end - 1]))) {
                --end;
                continue;
            }
            int first = end - 1;
            while (first > head && !newRow.contains(m_keyOf(shown[first - 1])))
                --first;
            beginRemoveRows({}, first, end - 1);
            m_items.remove(first, end - first);
            endRemoveRows();
            end = first;
        }

        // The kept rows into their new order. A row that moves is taken up
        // to its place; one found where a staying row belongs goes to the
        // end of the kept rows first, to be taken up when its place comes.
        const int keptEnd = head + int(keptOld.size());
        int p = head;
        for (int n = head; n < newEnd; ++n) {
            const Key want = m_keyOf(incoming[n]);
            if (!oldRow.contains(want))
                continue;
            while (m_keyOf(shown[p]) != want) {
                if (staying.contains(want)) {
                    moveRow(p, keptEnd);
                    continue;
                }
                int from = p + 1;
                while (m_keyOf(shown[from]) != want)
                    ++from;
                moveRow(from, p);
            }
            ++p;
        }

        // Now only the new rows are missing: insert each run of them and
        // update the rows that were kept.
        for (int i = head; i < newEnd; ++i) {
            if (oldRow.contains(m_keyOf(incoming[i]))) {
                update(i, std::move(next[i]));
                continue;
            }
            int last = i;
            while (last + 1 < newEnd && !oldRow.contains(m_keyOf(incoming[last + 1])))
                ++last;
            beginInsertRows({}, i, last);
            for (int k = i; k <= last; ++k)
                m_items.insert(k, std::move(next[k]));
            endInsertRows();
            i = last;
        }
    }

    // `to` as a row of the list before the move (Qt's convention).
    void moveRow(int from, int to)
    {
        beginMoveRows({}, from, from, {}, to);
        m_items.move(from, to > from ? to - 1 : to);
        endMoveRows();
    }

    // Which values belong to one longest strictly increasing subsequence.
    static std::vector<bool> longestIncreasing(const std::vector<int>& values)
    {
        std::vector<int> tails;   // index of the smallest tail of each length
        std::vector<int> parent(values.size(), -1);
        for (int i = 0; i < int(values.size()); ++i) {
            const auto at = std::lower_bound(tails.begin(), tails.end(), values[std::size_t(i)],
                                             [&](int t, int v) { return values[std::size_t(t)] < v; });
            if (at != tails.begin())
                parent[std::size_t(i)] = *(at - 1);
            if (at == tails.end())
                tails.push_back(i);
            else
                *at = i;
        }
        std::vector<bool> in(values.size(), false);
        for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = parent[std::size_t(i)])
            in[std::size_t(i)] = true;
        return in;
    }

    void update(int row, T item)
    {
        T& shown = m_items[row];
        if (shown == item)
            return;
        QList<int> changed;
        for (std::size_t r = 0; r < m_roles.size(); ++r)
            if (m_roles[r].value(shown) != m_roles[r].value(item))
                changed.append(Qt::UserRole + 1 + int(r));
        shown = std::move(item);
        // A subclass that reads its roles itself is told of the whole row.
        if (m_roles.empty())
            Q_EMIT dataChanged(index(row), index(row));
        else if (!changed.isEmpty())
            Q_EMIT dataChanged(index(row), index(row), changed);
    }

    KeyOf m_keyOf;
    std::vector<KeyedListRole<T>> m_roles;
    QList<T> m_items;
};

// Rows with an `id` member whose roles the subclass reads itself (its own
// data() and roleNames()).
template <typename Row>
class IdRowListModel : public KeyedListModel<Row, std::decay_t<decltype(Row::id)>> {
public:
    explicit IdRowListModel(QObject* parent = nullptr)
        : KeyedListModel<Row, std::decay_t<decltype(Row::id)>>([](const Row& r) { return r.id; }, {}, parent)
    {
    }
    const QList<Row>& rows() const { return this->items(); }
    void setRows(QList<Row> next) { this->setItems(std::move(next)); }
};

// Rows as maps keyed by their "id" (not a role: QML reserves the name),
// shown under the named roles.
class VariantRowListModel : public KeyedListModel<QVariantMap, QString> {
public:
    explicit VariantRowListModel(const QStringList& roles, QObject* parent = nullptr)
        : KeyedListModel<QVariantMap, QString>([](const QVariantMap& m) { return m.value(QStringLiteral("id")).toString(); },
                                               rolesOf(roles), parent)
    {
    }
    const QList<QVariantMap>& rows() const { return items(); }
    void update(const QList<QVariantMap>& next) { setItems(next); }
    // The whole row, its "id" too.
    QVariantMap get(int row) const override
    {
        return row >= 0 && row < int(items().size()) ? items()[row] : QVariantMap();
    }

private:
    static std::vector<KeyedListRole<QVariantMap>> rolesOf(const QStringList& names)
    {
        std::vector<KeyedListRole<QVariantMap>> roles;
        for (const QString& name : names)
            roles.push_back({name.toUtf8(), [name](const QVariantMap& m) { return m.value(name); }});
        return roles;
    }
};

} // namespace tarvio
