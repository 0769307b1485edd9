// The apps' tabs loaded as the tab host loads them, driven through their
// buttons.
#include "features/apps/appsmodule.h"
#include "features/apps/launcher/applauncherstore.h"
#include "features/apps/shortcuts/appleshortcutsservice.h"
#include "features/apps/terminal/terminalsession.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/faketerminal.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/uikit.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_AppsPlugin)

using namespace tarvio;

namespace {

class AppsViewTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaults defaults;
    FakeClock clock;
    FakeIslandContext island;
    FakeTerminalProcesses terminals;
    std::unique_ptr<AppsModule> module;
    UiKit kit{clock};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> view;

    void SetUp() override
    {
        folder.write(QStringLiteral("bin/run"), "#!/bin/sh\n");
        QFile::setPermissions(folder.file(QStringLiteral("bin/run")), QFile::ReadOwner | QFile::ExeOwner);
        module = std::make_unique<AppsModule>(clock, defaults, island, QStringList{folder.file(QStringLiteral("data"))},
                                              AppsModule::Platform{.launcher = folder.file(QStringLiteral("no-gio")),
                                                                   .searchPath = folder.file(QStringLiteral("bin")),
                                                                   .terminals = &terminals,
                                                                   .homeFolder = folder.path(),
                                                                   .shortcutsTool = tool(),
                                                                   .brewCandidates = {brew()}});
        module->publish();
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    // The shortcuts tool and brew as fixtures, answering from files the
    // tests write.
    QString fixture(const char* name, const QByteArray& body)
    {
        const QString path = folder.write(QLatin1String(name), "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString tool()
    {
        return fixture("shortcuts", "[ \"$1\" = list ] && cat \"$(dirname \"$0\")/list\" 2>/dev/null\nexit 0\n");
    }
    QString brew()
    {
        return fixture("brew", "cat \"$(dirname \"$0\")/$1.json\"\n");
    }
    int count(QQuickItem* item, const QString& name) const
    {
        int n = item->objectName() == name && item->isVisible() ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            n += count(child, name);
        return n;
    }
    void load(const char* file)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Apps/") + QLatin1String(file)));
        view.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setSize({600, 280});
    }
    static QQuickItem* findIn(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* find(const char* name) const { return findIn(view.get(), QString::fromLatin1(name)); }
    void click(const char* name)
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name;
        QMetaObject::invokeMethod(item, "clicked");
    }
    QString pin(const char* id)
    {
        return folder.write(QStringLiteral("data/applications/%1.desktop").arg(QLatin1String(id)),
                            "[Desktop Entry]\nType=Application\nExec=run\nName=" + QByteArray(id) + "\n");
    }
};

TEST_F(AppsViewTest, LauncherSwitchesBetweenEmptyStateAndTiles)
{
    load("AppLauncherView.qml");
    ASSERT_NE(find("launcherEmpty"), nullptr);
    EXPECT_TRUE(find("launcherEmpty")->isVisible());
    EXPECT_FALSE(find("launcherGrid")->isVisible());

    ASSERT_TRUE(module->launcher().add({pin("alpha"), pin("beta")}));
    EXPECT_FALSE(find("launcherEmpty")->isVisible());
    EXPECT_TRUE(find("launcherGrid")->isVisible());
    EXPECT_EQ(find("launcherGrid")->property("count").toInt(), 2);

    // The message line shows the store's message until it is cleared.
    QFile::remove(folder.file(QStringLiteral("data/applications/alpha.desktop")));
    module->launcher().open(module->launcher().applications().front());
    ASSERT_NE(find("launcherMessage"), nullptr);
    EXPECT_TRUE(find("launcherMessage")->isVisible());
    EXPECT_EQ(find("launcherMessage")->property("text").toString(), "This app is no longer installed.");

    // Removing the last entries brings the empty state back.
    const QList<PinnedApplication> pinned = module->launcher().applications();
    for (const auto& app : pinned)
        module->launcher().remove(app.id);
    EXPECT_TRUE(find("launcherEmpty")->isVisible());
}

TEST_F(AppsViewTest, LauncherTilesMoveByDragAndByTheirMenu)
{
    load("AppLauncherView.qml");
    ASSERT_TRUE(module->launcher().add({pin("alpha"), pin("beta"), pin("gamma")}));
    QQuickWindow window;
    window.resize(600, 280);
    view->setParentItem(window.contentItem());
    // Out of the window before it goes, however the test ends.
    const auto leaveWindow = qScopeGuard([this] { view->setParentItem(nullptr); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto order = [this] {
        QStringList names;
        for (const auto& app : module->launcher().applications())
            names << QFileInfo(app.path).completeBaseName();
        return names;
    };
    const auto centreOf = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    ASSERT_EQ(order(), (QStringList{"alpha", "beta", "gamma"}));

    // A tile dragged over its neighbour takes the neighbour's place.
    QQuickItem* first = find("launcherTile_0");
    QQuickItem* second = find("launcherTile_1");
    ASSERT_TRUE(first && second);
    const QPoint from = centreOf(first);
    const QPoint to = centreOf(second);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(&window, from + (to - from) * step / 12);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    TARVIO_ASSERT_SOON(order() == (QStringList{"beta", "alpha", "gamma"}), 5000);

    // The context menu of the first tile offers only the move that exists.
    QQuickItem* tile = find("launcherTile_0");
    QTest::mouseClick(&window, Qt::RightButton, {}, centreOf(tile));
    auto* menu = tile->findChild<QObject*>(QStringLiteral("launcherMenu"));
    ASSERT_NE(menu, nullptr);
    TARVIO_ASSERT_SOON(menu->property("opened").toBool(), 5000);
    QHash<QString, QQuickItem*> entries;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        if (entry)
            entries.insert(entry->objectName(), entry);
    }
    ASSERT_TRUE(entries.contains("menuLater") && entries.contains("menuEarlier"));
    EXPECT_FALSE(entries["menuEarlier"]->isVisible());
    // The menu reports itself opened before the window's next polish lays its
    // entries out; a click before then lands outside it and closes it.
    const auto insideMenu = [&](QQuickItem* entry) {
        auto* content = menu->property("contentItem").value<QQuickItem*>();
        QQuickItem* box = content ? content->parentItem() : nullptr;
        return box && box->contains(box->mapFromScene(centreOf(entry)));
    };
    TARVIO_ASSERT_SOON(insideMenu(entries["menuLater"]), 5000);
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(entries["menuLater"]));
    TARVIO_ASSERT_SOON(order() == (QStringList{"alpha", "beta", "gamma"}), 5000);
}

TEST_F(AppsViewTest, TerminalButtonEndsAndStartsTheShell)
{
    load("IslandTerminalView.qml");
    TerminalSession* session = module->terminal();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->running()); // showing the tab started it
    ASSERT_NE(find("terminalSessionButton"), nullptr);
    EXPECT_EQ(find("terminalSessionButton")->property("text").toString(), "End session");
    EXPECT_EQ(find("terminalTitle")->property("text").toString(), "Terminal");

    click("terminalSessionButton");
    EXPECT_FALSE(session->running());
    EXPECT_TRUE(terminals.made.front()->terminated);
    EXPECT_EQ(find("terminalSessionButton")->property("text").toString(), "New session");

    click("terminalSessionButton");
    EXPECT_TRUE(session->running());
    EXPECT_EQ(session->revision(), 2);

    // Hiding the tab in the settings ends the shell.
    island.updateSettings([](TarvioSettings& s) { s.hiddenTabs << QStringLiteral("Terminal"); });
    EXPECT_FALSE(session->running());
}

TEST_F(AppsViewTest, ShortcutTilesRunAndTheEmptyStateNeedsNoShowAll)
{
    load("AppleShortcutsView.qml");
    TARVIO_ASSERT_SOON(!find("shortcutsLoading")->isVisible(), 10000);
    EXPECT_TRUE(find("shortcutsEmpty")->isVisible());
    EXPECT_FALSE(find("shortcutsShowAll")->isVisible()) << "Show all without any shortcut";

    folder.write(QStringLiteral("list"), "Morning (0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0)\nEvening (11111111-2222-3333-4444-555555555555)\n");
    click("shortcutsReload");
    TARVIO_ASSERT_SOON(count(view.get(), QStringLiteral("shortcutTile")) == 2, 10000);
    EXPECT_FALSE(find("shortcutsEmpty")->isVisible());
    click("shortcutTile");
    EXPECT_FALSE(find("shortcutTile")->isEnabled()) << "tiles stayed usable during a run";
    TARVIO_ASSERT_SOON(module->shortcuts().completedID().has_value(), 10000);
    EXPECT_TRUE(find("shortcutTile")->isEnabled());
}

TEST_F(AppsViewTest, PackageRowAsksBeforeItActs)
{
    folder.write(QStringLiteral("info.json"),
                 R"({"formulae":[{"name":"wget","installed":[{"version":"1.0"}],"versions":{"stable":"1.1"}}]})");
    folder.write(QStringLiteral("outdated.json"), R"({"formulae":[{"name":"wget"}]})");
    load("PackagesView.qml");
    TARVIO_ASSERT_SOON(count(view.get(), QStringLiteral("packageRow")) == 1, 10000);
    EXPECT_FALSE(find("packagesSearch")->isVisible()) << "the updates page has no search";
    EXPECT_FALSE(find("packagesConfirm")->isVisible());
    click("packageAction");
    EXPECT_TRUE(find("packagesConfirm")->isVisible());
    click("packagesCancel");
    EXPECT_FALSE(find("packagesConfirm")->isVisible());
    EXPECT_EQ(count(view.get(), QStringLiteral("packageRow")), 1) << "Cancel ran something";
}

} // namespace
