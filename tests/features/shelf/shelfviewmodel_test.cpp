// The shelf's card and tab as their views read them, and what their buttons
// ask of the file chooser and the file manager.
#include "features/shelf/qml/shelfviewmodel.h"
#include "features/shelf/shelfmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakefilechooser.h"
#include "platform/fake/fakefilemanager.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ShelfViewModelTest : public testing::Test {
protected:
    QString make(const QString& name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(path).canonicalFilePath();
    }
    QString firstId() const { return view.items().value(0).toMap().value(QStringLiteral("id")).toString(); }

    FakeClock clock;
    FakeIslandContext island;
    FakeFileChooser chooser;
    FakeFileManager fileManager;
    test::TempFolder folder;
    ShelfModule module{clock, island, {.fileChooser = &chooser, .fileManager = &fileManager}};
    FileShelf& shelf = module.shelf();
    ShelfViewModel& view = module.view();
};

TEST_F(ShelfViewModelTest, CardCountsTheFilesAndNamesTheNewest)
{
    EXPECT_EQ(view.card().value(QStringLiteral("count")).toLongLong(), 0);
    EXPECT_EQ(view.card().value(QStringLiteral("caption")).toString(), QStringLiteral("Drop files here"));
    EXPECT_EQ(view.state(), QStringLiteral("empty"));

    shelf.addFiles({QUrl::fromLocalFile(make("a.txt")), QUrl::fromLocalFile(make("new report.pdf"))});
    EXPECT_EQ(view.card().value(QStringLiteral("count")).toLongLong(), 2);
    EXPECT_EQ(view.card().value(QStringLiteral("caption")).toString(), QStringLiteral("new report.pdf"));
    EXPECT_EQ(view.state(), QStringLiteral("list"));
    EXPECT_EQ(view.items().value(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("new report.pdf"));

    shelf.beginFileDrop();
    EXPECT_EQ(view.state(), QStringLiteral("drop"));
    EXPECT_GT(view.outline().value(QStringLiteral("dashOn")).toDouble(), 0) << "the drop preview dashes the outline";
    island.updateSettings([](TarvioSettings& s) { s.fileDropPreview = false; });
    EXPECT_EQ(view.outline().value(QStringLiteral("dashOn")).toDouble(), 0);
}

TEST_F(ShelfViewModelTest, ChoosingFilesKeepsTheIslandOpenAndAddsTheAnswer)
{
    chooser.answerLater = true;
    chooser.answer = make("chosen.png");
    view.chooseFiles();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests.front().title, QStringLiteral("Choose files"));
    EXPECT_TRUE(island.transient) << "the island stays open while the chooser is up";

    chooser.reply();
    EXPECT_FALSE(island.transient);
    ASSERT_EQ(shelf.count(), 1);
    EXPECT_EQ(shelf.shelf().first().path, *chooser.answer);

    chooser.answerLater = false;
    chooser.answer.reset();
    view.chooseFiles();
    EXPECT_EQ(shelf.count(), 1) << "a cancelled chooser adds nothing";
    EXPECT_FALSE(island.transient);
}

TEST_F(ShelfViewModelTest, RevealOnlyAFileThatIsThereAndRemoveWithoutTouchingIt)
{
    const QString kept = make("kept.pdf");
    const QString gone = make("gone.txt");
    shelf.addFiles({QUrl::fromLocalFile(kept)});
    view.revealItem(firstId());
    ASSERT_EQ(fileManager.revealed.size(), 1u);
    EXPECT_EQ(fileManager.revealed.front(), QStringList{kept});

    shelf.addFiles({QUrl::fromLocalFile(gone)});
    QFile::remove(gone);
    EXPECT_FALSE(view.items().value(0).toMap().value(QStringLiteral("exists")).toBool());
    view.revealItem(firstId());
    view.revealItem(QStringLiteral("not-an-id"));
    EXPECT_EQ(fileManager.revealed.size(), 1u) << "nothing is asked for a file that is gone";

    const QVariantMap drag = view.dragData(firstId());
    EXPECT_TRUE(drag.contains(QStringLiteral("text/uri-list")));
    view.removeItem(firstId());
    view.removeItem(firstId());
    EXPECT_EQ(shelf.count(), 0);
    EXPECT_TRUE(QFile::exists(kept)) << "removing never touches the disk";
}

TEST(ShelfViewModelWithoutServices, ButtonsDoNothing)
{
    FakeClock clock;
    FakeIslandContext island;
    ShelfModule module(clock, island);
    module.view().chooseFiles();
    EXPECT_FALSE(island.transient);
}

} // namespace
