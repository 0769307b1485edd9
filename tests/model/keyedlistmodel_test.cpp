#include "model/keyedlistmodel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct Row {
    int key = 0;
    QString title;
    int size = 0;
    bool operator==(const Row&) const = default;
};

constexpr int keyRole = Qt::UserRole + 1;
constexpr int titleRole = Qt::UserRole + 2;
constexpr int sizeRole = Qt::UserRole + 3;

using Model = KeyedListModel<Row, int>;

Model makeModel()
{
    return Model([](const Row& r) { return r.key; },
                 {{"key", [](const Row& r) { return QVariant(r.key); }},
                  {"title", [](const Row& r) { return QVariant(r.title); }},
                  {"size", [](const Row& r) { return QVariant(r.size); }}});
}

QList<Row> rows(std::initializer_list<int> keys)
{
    QList<Row> out;
    for (const int k : keys)
        out.append({k, QStringLiteral("row %1").arg(k), k * 10});
    return out;
}

QList<Row> rowsUpTo(int count, bool reversed = false)
{
    QList<Row> out;
    for (int i = 0; i < count; ++i) {
        const int k = reversed ? count - i : i + 1;
        out.append({k, QStringLiteral("row %1").arg(k), k * 10});
    }
    return out;
}

// What a view sees: its own copy of the keys, kept only from the model's
// signals, and a count of each kind of change.
struct View {
    explicit View(Model& model) : model(model)
    {
        reload();
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            ++inserts;
            for (int r = first; r <= last; ++r)
                keys.insert(r, this->model.data(this->model.index(r), keyRole).toInt());
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            ++removals;
            keys.remove(first, last - first + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                             ++moves;
                             ASSERT_EQ(first, last);
                             keys.move(first, to > first ? to - 1 : to);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            ++resets;
            reload();
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                             ASSERT_EQ(a.row(), b.row());
                             changed.append({a.row(), roles});
                         });
    }
    void reload()
    {
        keys.clear();
        for (int r = 0; r < model.rowCount(); ++r)
            keys.append(model.data(model.index(r), keyRole).toInt());
    }
    void clearCounts()
    {
        inserts = removals = moves = resets = 0;
        changed.clear();
    }

    Model& model;
    QList<int> keys;
    int inserts = 0, removals = 0, moves = 0, resets = 0;
    QList<std::pair<int, QList<int>>> changed;
};

QList<int> keysOf(const QList<Row>& list)
{
    QList<int> out;
    for (const Row& r : list)
        out.append(r.key);
    return out;
}

} // namespace

TEST(KeyedListModel, ChangesReachTheViewAsTheFewestRowOperations)
{
    struct Case {
        const char* name;
        QList<Row> before, after;
        int inserts, removals, maxMoves, resets;
    };
    QList<Row> edited = rowsUpTo(300);
    edited.removeAt(40);
    edited.insert(0, {1000, QStringLiteral("new"), 1});
    edited.move(250, 3);
    const Case cases[] = {
        {"from empty", {}, rows({1, 2, 3}), 1, 0, 0, 0},
        {"to empty", rows({1, 2, 3}), {}, 0, 1, 0, 0},
        {"one new at the top", rows({1, 2, 3}), rows({4, 1, 2, 3}), 1, 0, 0, 0},
        {"a run of new ones inside", rows({1, 2, 3}), rows({1, 7, 8, 9, 2, 3}), 1, 0, 0, 0},
        {"two gone apart", rows({1, 2, 3, 4, 5}), rows({1, 3, 5}), 0, 2, 0, 0},
        {"a run gone", rows({1, 2, 3, 4, 5}), rows({1, 5}), 0, 1, 0, 0},
        {"last to first", rows({1, 2, 3, 4}), rows({4, 1, 2, 3}), 0, 0, 1, 0},
        {"first to last", rows({1, 2, 3, 4}), rows({2, 3, 4, 1}), 0, 0, 1, 0},
        {"two swapped", rows({1, 2, 3, 4, 5}), rows({1, 4, 3, 2, 5}), 0, 0, 4, 0},
        {"gone, new and moved at once", rows({1, 2, 3, 4, 5}), rows({6, 5, 1, 3, 7}), 2, 2, 2, 0},
        {"moved between equal ends", rows({1, 2, 3, 4, 9}), rows({1, 3, 4, 2, 9}), 0, 0, 1, 0},
        {"long list, three changes", rowsUpTo(300), edited, 1, 1, 2, 0},
        {"a new sort of many rows", rowsUpTo(300), rowsUpTo(300, true), 0, 0, 0, 1},
        {"repeated keys", rows({1, 2, 2, 3}), rows({3, 2, 1, 2}), 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model = makeModel();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setItems(c.before);
        View view(model);
        model.setItems(c.after);
        EXPECT_EQ(view.keys, keysOf(c.after));
        EXPECT_EQ(model.items(), c.after);
        EXPECT_EQ(view.inserts, c.inserts);
        EXPECT_EQ(view.removals, c.removals);
        EXPECT_LE(view.moves, c.maxMoves);
        EXPECT_EQ(view.resets, c.resets);
        EXPECT_TRUE(view.changed.isEmpty());
    }
}

TEST(KeyedListModel, AnEditedRowTellsOnlyTheRolesThatChanged)
{
    Model model = makeModel();
    model.setItems(rows({1, 2, 3}));
    View view(model);
    QList<Row> next = rows({3, 1, 2});
    next[2].title = QStringLiteral("renamed");
    next[0].size = 5;
    next[0].title = QStringLiteral("also renamed");
    model.setItems(next);

    EXPECT_EQ(view.moves, 1);
    const QList<std::pair<int, QList<int>>> expected{{0, {titleRole, sizeRole}}, {2, {titleRole}}};
    EXPECT_EQ(view.changed, expected);
    EXPECT_EQ(model.data(model.index(2), titleRole).toString(), QStringLiteral("renamed"));

    view.clearCounts();
    model.setItems(next);
    EXPECT_EQ(view.inserts + view.removals + view.moves + view.resets, 0);
    EXPECT_TRUE(view.changed.isEmpty());
}

TEST(KeyedListModel, AViewsHeldRowFollowsItsItem)
{
    Model model = makeModel();
    model.setItems(rows({1, 2, 3, 4}));
    const QPersistentModelIndex held(model.index(2)); // key 3
    model.setItems(rows({9, 3, 1, 4}));
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(held.row(), 1);
    model.setItems(rows({9, 1, 4}));
    EXPECT_FALSE(held.isValid());
}

TEST(KeyedListModel, QmlReadsRowsByRoleName)
{
    Model model = makeModel();
    model.setItems(rows({5, 6}));
    const QVariantMap row = model.get(1);
    EXPECT_EQ(row.value(QStringLiteral("key")).toInt(), 6);
    EXPECT_EQ(row.value(QStringLiteral("title")).toString(), QStringLiteral("row 6"));
    EXPECT_TRUE(model.get(2).isEmpty());
    EXPECT_TRUE(model.get(-1).isEmpty());
    EXPECT_EQ(model.rowOf(6), 1);
    EXPECT_EQ(model.rowOf(7), -1);
    EXPECT_EQ(model.roleNames().value(sizeRole), QByteArray("size"));
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 9).isValid());
}

TEST(KeyedListModel, CountChangesOnlyWithTheNumberOfRows)
{
    Model model = makeModel();
    int notices = 0;
    QObject::connect(&model, &KeyedListModelBase::countChanged, [&] { ++notices; });
    model.setItems(rows({1, 2}));
    model.setItems(rows({2, 1}));
    model.setItems(rows({2, 1, 3}));
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(model.property("count").toInt(), 3);
}
