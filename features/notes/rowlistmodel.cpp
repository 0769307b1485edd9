#include "features/notes/rowlistmodel.h"

#include <QSet>

namespace tarvio {

RowListModel::RowListModel(QStringList roles, QObject* parent) : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows[index.row()].value(m_roles[column]);
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

void RowListModel::update(const QList<QVariantMap>& rows)
{
    const int before = int(m_rows.size());
    QSet<QString> wanted;
    for (const QVariantMap& r : rows)
        wanted.insert(r.value(QStringLiteral("id")).toString());
    for (int i = int(m_rows.size()) - 1; i >= 0; --i)
        if (!wanted.contains(m_rows[i].value(QStringLiteral("id")).toString())) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    for (int i = 0; i < rows.size(); ++i) {
        const QVariant id = rows[i].value(QStringLiteral("id"));
        int at = -1;
        for (int j = i; j < m_rows.size(); ++j)
            if (m_rows[j].value(QStringLiteral("id")) == id) {
                at = j;
                break;
            }
        if (at < 0) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, rows[i]);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            m_rows.move(at, i);
            endMoveRows();
        }
        if (m_rows[i] != rows[i]) {
            m_rows[i] = rows[i];
            Q_EMIT dataChanged(index(i), index(i));
        }
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

} // namespace tarvio
