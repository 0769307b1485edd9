// The shelf against plain state, a temporary folder and the fake clock.
#include "features/shelf/fileshelf.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FileShelfTest : public ::testing::Test {
protected:
    FakeIslandContext island;
    FileShelf shelf{clock, island, FileShelf::Host{
                               .activeTab = [this] { return island.tab; },
                               .setTransientInteraction = [this](bool on) { transient = on; },
                               .changed = {},
                           }};
    QStringList paths() const
    {
        QStringList p;
        for (const auto& i : items)
            p << i.path;
        return p;
    }
    QString make(const QString& name)
    {
        QFile f(folder.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(f).canonicalFilePath();
    }
    FakeClock clock;
    tarvio::test::TempFolder folder;
    const QList<ShelfItem>& items = shelf.shelf();
    int& saves = island.saves;
    int& toggles = island.toggles;
    bool& expanded = island.expanded;
    bool transient = false;
    IslandTab& tab = island.tab;
};

TEST_F(FileShelfTest, DuplicatesThroughLinksAndDotsAddOneItem)
{
    const QString a = make("a.txt");
    QFile::link(a, folder.path() + "/link.txt");
    QDir().mkdir(folder.path() + "/sub");
    shelf.addFiles({QUrl::fromLocalFile(a), QUrl::fromLocalFile(folder.path() + "/link.txt"),
                    QUrl::fromLocalFile(folder.path() + "/sub/../a.txt"), QUrl("https://example.com/a.txt")});
    EXPECT_EQ(paths(), QStringList{a});
}

TEST_F(FileShelfTest, LastFileOfADropComesFirstAndEveryCallSaves)
{
    const QString a = make("a"), b = make("b"), c = make("c");
    shelf.addFiles({QUrl::fromLocalFile(a)});
    shelf.addFiles({QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    EXPECT_EQ(paths(), (QStringList{c, b, a}));
    shelf.addFiles({});
    shelf.addFiles({QUrl::fromLocalFile(a)});
    EXPECT_EQ(saves, 4);
    shelf.removeFile(items[1]);
    shelf.removeFile(ShelfItem{QUuid::createUuid(), "x", {}});
    EXPECT_EQ(paths(), (QStringList{c, a}));
    EXPECT_EQ(saves, 6);
    EXPECT_TRUE(QFile::exists(b)); // the file itself stays
}

TEST_F(FileShelfTest, MissingPathsKeepTheirTails)
{
    const QString real = QFileInfo(folder.path()).canonicalFilePath();
    QFile::link(real, folder.path() + "/alias");
    // Two different missing files must not collapse into one entry.
    EXPECT_EQ(FileShelf::normalizedPath(folder.path() + "/alias/gone/one.txt"), real + "/gone/one.txt");
    shelf.addFiles({QUrl::fromLocalFile(folder.path() + "/gone1"), QUrl::fromLocalFile(folder.path() + "/gone2")});
    EXPECT_EQ(paths(), (QStringList{real + "/gone2", real + "/gone1"}));
}

TEST_F(FileShelfTest, DropOpensTheShelfOnceAndHoldsThePanel)
{
    shelf.beginFileDrop();
    EXPECT_TRUE(expanded);
    EXPECT_EQ(tab, IslandTab::shelf);
    EXPECT_TRUE(transient);
    EXPECT_TRUE(shelf.fileDropTargeted());
    shelf.beginFileDrop();
    EXPECT_EQ(toggles, 1);
}

} // namespace
