#pragma once

#include <QAbstractListModel>
#include <QVariantMap>

namespace tarvio {

// A list model of plain rows keyed by their "id" (which need not be a
// role: QML reserves the name). `update` moves, inserts,
// removes and changes rows in place, so views keep their delegates (and
// their focus and scroll position) across changes.
class RowListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RowListModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap>& rows() const { return m_rows; }
    void update(const QList<QVariantMap>& rows);
    Q_INVOKABLE QVariantMap get(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : QVariantMap(); }

Q_SIGNALS:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace tarvio
