#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUuid>
#include <algorithm>

namespace tarvio {

// A list model over values with an `id` and equality that takes a whole new
// list and turns it into removals, moves, insertions and changes of single
// rows, so views keep their delegates (and their hover and focus) for rows
// that stay.
template <typename Row>
class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }

    void setRows(const QList<Row>& next)
    {
        // Rows that went.
        for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
            const auto id = m_rows[i].id;
            if (std::none_of(next.begin(), next.end(), [&](const Row& r) { return r.id == id; })) {
                beginRemoveRows({}, i, i);
                m_rows.removeAt(i);
                endRemoveRows();
            }
        }
        for (int i = 0; i < next.size(); ++i) {
            if (i < m_rows.size() && m_rows[i].id == next[i].id) {
                if (!(m_rows[i] == next[i])) {
                    m_rows[i] = next[i];
                    Q_EMIT dataChanged(index(i), index(i));
                }
                continue;
            }
            int from = -1;
            for (int j = i + 1; j < m_rows.size(); ++j)
                if (m_rows[j].id == next[i].id) {
                    from = j;
                    break;
                }
            if (from >= 0) {
                beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                endMoveRows();
                if (!(m_rows[i] == next[i])) {
                    m_rows[i] = next[i];
                    Q_EMIT dataChanged(index(i), index(i));
                }
            } else {
                beginInsertRows({}, i, i);
                m_rows.insert(i, next[i]);
                endInsertRows();
            }
        }
    }

protected:
    QList<Row> m_rows;
};

} // namespace tarvio
