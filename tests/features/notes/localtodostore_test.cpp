// The to-do store against in-memory defaults.
#include "features/notes/localtodostore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

LocalTodo todo(const QString& title, bool done = false)
{
    return {QUuid::createUuid(), title, done, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
}

QStringList titles(const QList<LocalTodo>& list)
{
    QStringList out;
    for (const LocalTodo& t : list)
        out << t.title;
    return out;
}

class LocalTodoStoreTest : public ::testing::Test {
protected:
    MemoryDefaults defaults;
    FakeClock clock;
    QStringList copied;
    std::unique_ptr<LocalTodoStore> store = make();
    std::unique_ptr<LocalTodoStore> make()
    {
        return std::make_unique<LocalTodoStore>(defaults, clock,
                                                LocalTodoStore::Host{[this](const QString& t) { copied << t; }});
    }
};

TEST_F(LocalTodoStoreTest, AddTrimsAndRefusesWhatIsNotATitle)
{
    EXPECT_TRUE(store->add("  milk\n"));
    EXPECT_EQ(titles(store->archive().tasks), QStringList{"milk"});
    EXPECT_FALSE(store->add(" \n "));
    EXPECT_TRUE(store->error().isEmpty());
    const QByteArray before = *defaults.dataValue(LocalTodoStore::key);
    for (const QString& bad : {QString("a\tb"), QString("a\nb"), QString::fromUtf8("👩‍👩‍👧"), QString(2001, 'x')}) {
        EXPECT_FALSE(store->add(bad)) << bad.toStdString();
        EXPECT_EQ(store->error(), LocalTodoStore::saveFailedMessage());
    }
    EXPECT_EQ(*defaults.dataValue(LocalTodoStore::key), before);
    EXPECT_TRUE(store->add(QString(2000, 'x')));
    EXPECT_TRUE(store->error().isEmpty());
}

TEST_F(LocalTodoStoreTest, DeleteRecoverAndToggleKeepTheirPlaces)
{
    const LocalTodo a = todo("a"), x = todo("x"), b = todo("b"), d = todo("d");
    ASSERT_TRUE(store->restore({{a, x, b}, {d}}));
    store->remove({b.id, a.id});
    EXPECT_EQ(titles(store->archive().tasks), QStringList{"x"});
    EXPECT_EQ(titles(store->archive().deleted), (QStringList{"a", "b", "d"}));
    store->recover(d.id);
    EXPECT_EQ(titles(store->archive().tasks), (QStringList{"x", "d"}));
    EXPECT_EQ(titles(store->archive().deleted), (QStringList{"a", "b"}));

    store->toggle(x.id);
    EXPECT_EQ(titles(store->completed()), QStringList{"x"});
    store->toggle(x.id);
    EXPECT_EQ(titles(store->active()), (QStringList{"x", "d"}));
    EXPECT_EQ(store->activeTasks()->count(), 2);

    // A failed change leaves its error until a later success.
    store->add("a\tb");
    store->remove({});
    EXPECT_FALSE(store->error().isEmpty());
    store->toggle(d.id);
    EXPECT_TRUE(store->error().isEmpty());
    store->clearCompleted();
    EXPECT_EQ(titles(store->archive().deleted), (QStringList{"d", "a", "b"}));
}

TEST_F(LocalTodoStoreTest, RefusesDuplicatesAndTheFullList)
{
    const LocalTodo a = todo("a");
    EXPECT_FALSE(store->restore({{a}, {a}}));
    LocalTodoArchive full;
    for (int i = 0; i < 10'000; ++i)
        full.tasks.append(todo("t"));
    ASSERT_TRUE(store->restore(full));
    EXPECT_FALSE(store->add("one more"));
    store->remove({full.tasks.first().id});
    EXPECT_FALSE(store->add("still full"));
    store->toggle(full.tasks.last().id);
    EXPECT_TRUE(store->error().isEmpty());
}

TEST_F(LocalTodoStoreTest, LoadsStoredValuesAndSetsAsideUnreadableOnes)
{
    store->add("kept");
    EXPECT_EQ(titles(make()->archive().tasks), QStringList{"kept"});

    // Extra keys load; a missing key makes the whole value unreadable.
    defaults.setData(LocalTodoStore::key,
                     R"({"tasks":[{"id":"5C0B8E6A-2E3F-4F55-9E73-1D5E2A1B9C01","title":"t","completed":false,"createdAt":1.5,"x":1}],"deleted":[],"more":2})");
    EXPECT_EQ(titles(make()->archive().tasks), QStringList{"t"});

    const QByteArray damaged = R"({"tasks":[]})";
    defaults.setData(LocalTodoStore::key, damaged);
    auto fresh = make();
    EXPECT_TRUE(fresh->archive().tasks.isEmpty());
    EXPECT_EQ(*defaults.dataValue(LocalTodoStore::key), damaged); // nothing written at start
    EXPECT_TRUE(fresh->add("new"));
    EXPECT_EQ(*defaults.dataValue(LocalTodoStore::unreadableKey), damaged);

    // A second damaged value is kept beside the first, not dropped.
    const QByteArray damagedAgain = "{not json";
    defaults.setData(LocalTodoStore::key, damagedAgain);
    EXPECT_TRUE(make()->add("newer"));
    EXPECT_EQ(*defaults.dataValue(LocalTodoStore::unreadableKey), damaged);
    EXPECT_EQ(defaults.dataValue(LocalTodoStore::unreadableKey + ".2").value_or("<none>"), damagedAgain);
}

TEST_F(LocalTodoStoreTest, CopyGoesPastTheHistory)
{
    store->add("call");
    store->copyTask(store->activeTasks()->get(0).value("id").toString());
    EXPECT_EQ(copied, QStringList{"call"});
}

} // namespace
