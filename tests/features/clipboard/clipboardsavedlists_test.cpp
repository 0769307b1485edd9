#include "features/clipboard/clipboardsavedlists.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray storedUpper(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper().toUtf8(); }

class SavedListsTest : public ::testing::Test {
protected:
    QString path() const { return folder.file("Tarvio/clipboard-lists.json"); }
    std::unique_ptr<ClipboardSavedListStore> open() { return std::make_unique<ClipboardSavedListStore>(path(), clock); }
    QStringList filesInFolder() const { return QDir(folder.file("Tarvio")).entryList(QDir::Files); }
    static ClipboardSavedList list(const QString& name, int items = 0)
    {
        ClipboardSavedList l{QUuid::createUuid(), name, {}};
        for (int i = 0; i < items; ++i)
            l.items.append({QUuid::createUuid(), QStringLiteral("t%1").arg(i), QDateTime::currentDateTimeUtc()});
        return l;
    }

    test::TempFolder folder;
    FakeClock clock;
};

TEST_F(SavedListsTest, NoFile_StartsEmptyAndTheFirstChangeCreatesFolderAndFile)
{
    auto store = open();
    EXPECT_TRUE(store->lists().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));

    const auto id = store->create(QStringLiteral("  Work \n"));
    ASSERT_TRUE(id);
    EXPECT_EQ(store->lists().first().name, QStringLiteral("Work"));
    EXPECT_EQ(test::modeOf(path()), 0600);
    EXPECT_EQ(test::modeOf(folder.file("Tarvio")), 0700);

    // Read back by a new store, compact and with the stored forms.
    const QByteArray bytes = folder.read("Tarvio/clipboard-lists.json");
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.contains(storedUpper(*id)));
    EXPECT_EQ(open()->lists(), store->lists());
}

TEST_F(SavedListsTest, Create_LimitsAndOrder)
{
    auto store = open();
    EXPECT_FALSE(store->create(QStringLiteral("  ")));
    EXPECT_FALSE(store->create(QString(61, QLatin1Char('x'))));
    // Sixty emoji are sixty characters as the user sees them.
    QString emoji;
    for (int i = 0; i < 60; ++i)
        emoji += QStringLiteral("\U0001F469\u200D\U0001F4BB");
    EXPECT_TRUE(store->create(emoji));
    const auto second = store->create(QStringLiteral("Second"));
    ASSERT_TRUE(second);
    EXPECT_EQ(store->lists().first().id, *second);

    for (int i = store->count(); i < 30; ++i)
        ASSERT_TRUE(store->create(QStringLiteral("L%1").arg(i)));
    EXPECT_FALSE(store->create(QStringLiteral("one too many")));
    EXPECT_EQ(store->count(), 30);
}

TEST_F(SavedListsTest, RenameDeleteAndUnknownIdsWriteNothing)
{
    auto store = open();
    const QUuid id = *store->create(QStringLiteral("Old"));
    EXPECT_TRUE(store->rename(id, QStringLiteral(" New ")));
    EXPECT_EQ(store->lists().first().name, QStringLiteral("New"));
    EXPECT_FALSE(store->rename(id, QStringLiteral("\n")));
    EXPECT_FALSE(store->rename(QUuid::createUuid(), QStringLiteral("x")));

    QFile::remove(path()); // any write would bring it back
    EXPECT_FALSE(store->remove(QUuid::createUuid()));
    EXPECT_FALSE(store->removeItem(QUuid::createUuid(), id));
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(store->remove(id));
    EXPECT_TRUE(store->lists().isEmpty());
}

TEST_F(SavedListsTest, Save_DedupesCapsAndGuardsSizes)
{
    auto store = open();
    const QUuid id = *store->create(QStringLiteral("L"));
    ASSERT_TRUE(store->save(QStringLiteral("same"), id));
    const QUuid firstItem = store->lists().first().items.first().id;
    clock.advance(5);
    ASSERT_TRUE(store->save(QStringLiteral("other"), id));
    ASSERT_TRUE(store->save(QStringLiteral("same"), id));
    const auto items = store->lists().first().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.first().text, QStringLiteral("same"));
    EXPECT_NE(items.first().id, firstItem);
    EXPECT_EQ(items.first().savedAt, clock.now());

    EXPECT_TRUE(store->save(QStringLiteral("   "), id)) << "saved texts are not trimmed";
    EXPECT_FALSE(store->save(QString(), id));
    EXPECT_FALSE(store->save(QString(100'001, QLatin1Char('a')), id));
    EXPECT_TRUE(store->save(QString(50'000, QChar(0x00E9)), id)) << "100,000 bytes in UTF-8";
    EXPECT_FALSE(store->save(QStringLiteral("x"), QUuid::createUuid()));

    const QUuid item = store->lists().first().items.last().id;
    EXPECT_TRUE(store->removeItem(item, id));
    EXPECT_FALSE(store->removeItem(item, id));
}

TEST_F(SavedListsTest, Save_TheFiveHundredAndFirstDropsTheOldest)
{
    auto store = open();
    ClipboardSavedList full = list(QStringLiteral("Full"), 500);
    ASSERT_TRUE(store->commit({full}));
    ASSERT_TRUE(store->save(QStringLiteral("newest"), full.id));
    const auto items = store->lists().first().items;
    ASSERT_EQ(items.size(), 500);
    EXPECT_EQ(items.first().text, QStringLiteral("newest"));
    EXPECT_EQ(items.last().text, QStringLiteral("t498"));
}

TEST_F(SavedListsTest, Save_RefusedAboveTheTotalLimitChangesNothing)
{
    auto store = open();
    // 29 lists of 7 texts of 98,000 bytes: 19,894,000 bytes.
    QList<ClipboardSavedList> lists;
    for (int l = 0; l < 29; ++l) {
        ClipboardSavedList one = list(QStringLiteral("L%1").arg(l));
        for (int i = 0; i < 7; ++i)
            one.items.append({QUuid::createUuid(), QString(98'000, QLatin1Char('a' + i)), clock.now()});
        lists.append(one);
    }
    ASSERT_TRUE(store->commit(lists));
    const QByteArray before = folder.read("Tarvio/clipboard-lists.json");
    EXPECT_TRUE(store->save(QString(99'000, QLatin1Char('z')), lists[0].id));
    EXPECT_FALSE(store->save(QString(99'000, QLatin1Char('y')), lists[1].id));
    EXPECT_EQ(store->lists()[1], lists[1]);
    EXPECT_NE(folder.read("Tarvio/clipboard-lists.json"), before);
}

struct InvalidCase {
    const char* name;
    std::function<QList<ClipboardSavedList>()> lists;
};

class SavedListsValidTest : public SavedListsTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(SavedListsValidTest, RefusesAndANewStoreKeepsTheDamagedFile)
{
    const auto lists = GetParam().lists();
    EXPECT_FALSE(ClipboardSavedListStore::valid(lists));
    folder.write("Tarvio/clipboard-lists.json", ClipboardSavedListStore::encode(lists));
    const QByteArray damaged = folder.read("Tarvio/clipboard-lists.json");
    auto store = open();
    EXPECT_TRUE(store->lists().isEmpty());
    EXPECT_EQ(filesInFolder(), QStringList{"clipboard-lists.json"}) << "nothing written at start";
    EXPECT_EQ(folder.read("Tarvio/clipboard-lists.json"), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SavedListsValidTest,
    ::testing::Values(
        InvalidCase{"thirtyOneLists",
                    [] {
                        QList<ClipboardSavedList> l;
                        for (int i = 0; i < 31; ++i)
                            l.append({QUuid::createUuid(), QStringLiteral("x"), {}});
                        return l;
                    }},
        InvalidCase{"sameListId",
                    [] {
                        const QUuid id = QUuid::createUuid();
                        return QList<ClipboardSavedList>{{id, "a", {}}, {id, "b", {}}};
                    }},
        InvalidCase{"longName", [] { return QList<ClipboardSavedList>{{QUuid::createUuid(), QString(61, 'n'), {}}}; }},
        InvalidCase{"blankName", [] { return QList<ClipboardSavedList>{{QUuid::createUuid(), "   ", {}}}; }},
        InvalidCase{"emptyText",
                    [] {
                        return QList<ClipboardSavedList>{
                            {QUuid::createUuid(), "a", {{QUuid::createUuid(), QString(), QDateTime::currentDateTimeUtc()}}}};
                    }},
        InvalidCase{"sameItemIdInOneList",
                    [] {
                        const QUuid id = QUuid::createUuid();
                        const QDateTime t = QDateTime::currentDateTimeUtc();
                        return QList<ClipboardSavedList>{{QUuid::createUuid(), "a", {{id, "x", t}, {id, "y", t}}}};
                    }},
        InvalidCase{"fiveHundredAndOneItems",
                    [] {
                        ClipboardSavedList l{QUuid::createUuid(), "a", {}};
                        for (int i = 0; i < 501; ++i)
                            l.items.append({QUuid::createUuid(), "t", QDateTime::currentDateTimeUtc()});
                        return QList<ClipboardSavedList>{l};
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedListsTest, SameItemIdInTwoListsIsValid)
{
    const QUuid shared = QUuid::createUuid();
    const QDateTime t = clock.now();
    EXPECT_TRUE(ClipboardSavedListStore::valid(
        {{QUuid::createUuid(), "a", {{shared, "x", t}}}, {QUuid::createUuid(), "b", {{shared, "x", t}}}}));
}

TEST_F(SavedListsTest, UnreadableFileIsSetAsideBeforeTheFirstWrite)
{
    folder.write("Tarvio/clipboard-lists.json", "not json {");
    auto store = open();
    EXPECT_TRUE(store->lists().isEmpty());
    EXPECT_EQ(folder.read("Tarvio/clipboard-lists.json"), QByteArray("not json {"));

    ASSERT_TRUE(store->create(QStringLiteral("Fresh")));
    const QString aside = "clipboard-lists.json.unreadable-" + clock.now().toUTC().toString("yyyyMMdd-HHmmss");
    EXPECT_EQ(filesInFolder(), (QStringList{"clipboard-lists.json", aside}));
    EXPECT_EQ(folder.read("Tarvio/" + aside), QByteArray("not json {"));
    ASSERT_EQ(open()->lists().size(), 1);
    // Set aside once: later writes replace our own file.
    ASSERT_TRUE(store->create(QStringLiteral("Again")));
    EXPECT_EQ(filesInFolder().size(), 2);
}

TEST_F(SavedListsTest, SpecialFileAtThePathIsUnreadableAndSetAside)
{
    for (const auto kind : {test::SpecialFile::fifo, test::SpecialFile::linkToFifo}) {
        SCOPED_TRACE(int(kind));
        QDir(folder.file("Tarvio")).removeRecursively();
        ASSERT_TRUE(test::makeSpecialFile(path(), kind));
        std::unique_ptr<ClipboardSavedListStore> store;
        test::finishesWithin(5000, "opening the saved lists", [&] { store = open(); });
        EXPECT_TRUE(store->lists().isEmpty());

        ASSERT_TRUE(store->create(QStringLiteral("Fresh")));
        const QStringList entries =
            QDir(folder.file("Tarvio")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        ASSERT_EQ(entries.size(), 2) << entries.join(", ").toStdString();
        EXPECT_TRUE(entries[1].startsWith("clipboard-lists.json.unreadable-"));
        EXPECT_TRUE(QFileInfo(path()).isFile() && !QFileInfo(path()).isSymLink());
        EXPECT_EQ(open()->lists().size(), 1);
    }
}

TEST_F(SavedListsTest, DecodeNeedsEveryKeyAndIgnoresOthers)
{
    const QByteArray good = R"([{"id":"0F3A4B4C-1D2E-4F00-8A9B-0C1D2E3F4A5B","name":"n","extra":1,)"
                            R"("items":[{"id":"1F3A4B4C-1D2E-4F00-8A9B-0C1D2E3F4A5B","text":"t","savedAt":1.5}]}])";
    const auto lists = ClipboardSavedListStore::decode(good);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->first().items.first().savedAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), Qt::UTC));
    QByteArray noSavedAt = good;
    noSavedAt.replace(R"(,"savedAt":1.5)", "");
    EXPECT_FALSE(ClipboardSavedListStore::decode(noSavedAt));
    EXPECT_FALSE(ClipboardSavedListStore::decode(R"({"id":"x"})"));
}

TEST_F(SavedListsTest, ChangesArePublishedOnlyWhenStored)
{
    auto store = open();
    QSignalSpy changed(store.get(), &ClipboardSavedListStore::listsChanged);
    store->create(QStringLiteral("a"));
    store->create(QStringLiteral(""));
    EXPECT_EQ(changed.count(), 1);

    // A folder where the file should be: the write fails, nothing changes.
    QFile::remove(path());
    QDir().mkpath(path());
    EXPECT_FALSE(store->create(QStringLiteral("b")));
    EXPECT_EQ(store->count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
