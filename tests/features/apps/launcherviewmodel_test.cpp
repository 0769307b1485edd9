#include "features/apps/launcher/applauncherstore.h"
#include "features/apps/qml/launcherviewmodel.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class LauncherViewModelTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    MemoryDefaults defaults;
    FakeIslandContext island;
    std::unique_ptr<AppLauncherStore> store;

    void SetUp() override
    {
        temp.write(QStringLiteral("bin/run"), "#!/bin/sh\n");
        QFile::setPermissions(temp.file(QStringLiteral("bin/run")), QFile::ReadOwner | QFile::ExeOwner);
        store = std::make_unique<AppLauncherStore>(
            defaults, AppLauncherStore::Host{.island = island,
                                             .launch = [](const QString&, std::function<void(bool)>) {},
                                             .dataFolders = {temp.file(QStringLiteral("data"))},
                                             .searchPath = temp.file(QStringLiteral("bin"))});
    }
    QString app(const QString& id, const QString& name)
    {
        return temp.write(QStringLiteral("data/applications/%1.desktop").arg(id),
                          "[Desktop Entry]\nType=Application\nExec=run\nName=" + name.toUtf8() + "\n");
    }
};

TEST_F(LauncherViewModelTest, TilesOfferOnlyTheMovesThatExist)
{
    LauncherViewModel view(island, *store);
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(view.tiles()));
    EXPECT_TRUE(view.empty());

    ASSERT_TRUE(store->add({app(QStringLiteral("one"), QStringLiteral("One"))}));
    auto tiles = view.currentTiles();
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_FALSE(tiles[0].canMoveEarlier);
    EXPECT_FALSE(tiles[0].canMoveLater);
    EXPECT_EQ(tiles[0].openLabel, "Open app: One");

    const QString gone = app(QStringLiteral("two"), QStringLiteral("Two"));
    ASSERT_TRUE(store->add({gone, app(QStringLiteral("three"), QStringLiteral("Three"))}));
    QFile::remove(gone);
    view.reload();
    tiles = view.currentTiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_TRUE(!tiles[0].canMoveEarlier && tiles[0].canMoveLater);
    EXPECT_TRUE(tiles[1].canMoveEarlier && tiles[1].canMoveLater);
    EXPECT_TRUE(tiles[2].canMoveEarlier && !tiles[2].canMoveLater);
    EXPECT_FALSE(tiles[1].resolved);
    EXPECT_EQ(tiles[1].name, "two"); // the file name, once the entry is gone

    // The menu's moves read the neighbour when chosen.
    view.moveLater(tiles[0].id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(store->applications()[1].id, tiles[0].id);
    view.moveEarlier(tiles[0].id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(store->applications()[0].id, tiles[0].id);
    view.moveEarlier(tiles[0].id.toString(QUuid::WithoutBraces)); // already first
    EXPECT_EQ(store->applications()[0].id, tiles[0].id);
}

TEST(LauncherPaletteTest, MatchesNamesInAnyCaseAsTyped)
{
    QList<LauncherTile> tiles;
    for (const char* name : {"Safari", "Calculator", "Text Editor"}) {
        LauncherTile t;
        t.id = QUuid::createUuid();
        t.name = QLatin1String(name);
        tiles.append(t);
    }
    const struct {
        const char* query;
        QStringList names;
    } cases[] = {
        {"", {"Safari", "Calculator", "Text Editor"}},
        {"safari", {"Safari"}},
        {"CALC", {"Calculator"}},
        {"t e", {"Text Editor"}},
        {" editor", {"Text Editor"}},
        {"editor ", {}},
        {".desktop", {}},
        {"a", {"Safari", "Calculator"}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (const LauncherTile& t : LauncherViewModel::matching(tiles, QString::fromUtf8(c.query)))
            names << t.name;
        EXPECT_EQ(names, c.names) << c.query;
    }
}

} // namespace
