// The note editor's module loaded ahead on a worker thread: where the
// library is looked for, and that every loader hears the one load end,
// also when the library does not load.
#include "features/notes/qml/noteeditorloader.h"
#include "tests/support/tempfolder.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

constexpr const char* kEditorLibrary = "Tarvio/NoteEditor/libtarvio_noteeditor.so";

TEST(NoteEditorLoaderTest, TheFirstImportPathWithTheLibraryWins)
{
    test::TempFolder first, second, empty;
    const QString inFirst = first.write(QString::fromLatin1(kEditorLibrary), "x");
    const QString inSecond = second.write(QString::fromLatin1(kEditorLibrary), "x");
    // A folder where the library should be is not the library.
    empty.write(QStringLiteral("Tarvio/NoteEditor/libtarvio_noteeditor.so/qmldir"), "x");
    const struct {
        QStringList paths;
        QString found;
    } cases[] = {
        {{}, {}},
        {{empty.path()}, {}},
        {{empty.path() + QStringLiteral("/nowhere")}, {}},
        {{QStringLiteral("qrc:/qt/qml"), QStringLiteral(":/qt/qml"), second.path()}, inSecond},
        {{empty.path(), first.path(), second.path()}, inFirst},
        {{second.path(), first.path()}, inSecond},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteEditorLoader::libraryIn(c.paths), c.found) << c.paths.join(QLatin1Char(' ')).toStdString();
}

// A broken library is reported as loaded, so the page goes on to make its
// view and shows the editor's error instead of waiting for ever; a page
// made afterwards starts nothing and finds it done.
TEST(NoteEditorLoaderTest, OneLoadPerProcessEndsForEveryLoaderEvenWhenItFails)
{
    test::TempFolder modules;
    modules.write(QString::fromLatin1(kEditorLibrary), "not a library");
    QQmlEngine engine;
    engine.addImportPath(modules.path());
    // Loaders as the views make them: in the engine's context.
    const auto inEngine = [&engine] {
        auto loader = std::make_unique<NoteEditorLoader>();
        QQmlEngine::setContextForObject(loader.get(), engine.rootContext());
        return loader;
    };
    auto first = inEngine();
    auto second = inEngine();
    EXPECT_FALSE(first->loaded());
    int heard = 0;
    QObject::connect(second.get(), &NoteEditorLoader::loadedChanged, [&] { ++heard; });
    first->load();
    first->load();
    EXPECT_FALSE(first->loaded()) << "the load runs on a worker, not in the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->loaded(); }, 10000));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(first->loaded());
    EXPECT_TRUE(inEngine()->loaded());
}

} // namespace
