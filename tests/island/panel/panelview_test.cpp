// The open panel as the island window shows it: header and tab bar, the
// tab's view or least form, the palette, a header popover under its action
// and the shelf with files. TARVIO_SHOTS_DIR=<folder> saves each as a PNG.
#include "features/shelf/shelfmodule.h"
#include "features/tools/stopwatch.h"
#include "island/header/headerviewmodel.h"
#include "island/panel/tabcontent.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakefilemanager.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

class PanelViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ScreenInfo screen;
        screen.frame = {0, 0, 1512, 982};
        model.setNotchGeometry(NotchGeometry(screen));
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        shelf.publish();
    }
    void TearDown() override
    {
        dropView();
        QmlInstance<IslandRootModel>::set(nullptr);
    }
    // Qt frees an incubation still running at its engine's destruction
    // twice: the view's asynchronous creations land before it goes, as the
    // program's panel does.
    void dropView()
    {
        if (view) {
            QQmlIncubationController* incubation = view->engine()->incubationController();
            const QDeadlineTimer deadline(5000);
            while (incubation && incubation->incubatingObjectCount() > 0 && !deadline.hasExpired())
                incubation->incubateFor(10);
        }
        view.reset();
    }

    void open(IslandTab tab)
    {
        model.setActiveTab(tab);
        model.setExpanded(true);
        dropView();
        view = std::make_unique<QQuickView>();
        installUiKit(*view->engine(), kit);
        view->setColor(QColor(0x7a, 0x9c, 0xc6));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/IslandRoot.qml")));
        ASSERT_TRUE(view->rootObject()) << "the root did not load";
        const QSize size = QSizeF(root.expandedWidth(), root.expandedHeight()).toSize();
        view->resize(size);
        view->rootObject()->setProperty("surfaceRect", QRectF(QPointF(0, 0), QSizeF(size)));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(shows("expandedPanel"));
    }
    // Along the item tree: a repeater's items are not its QObject children.
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
    {
        if (item->objectName() == name)
            out << item;
        for (QQuickItem* child : item->childItems())
            collect(child, name, out);
    }
    QList<QQuickItem*> all(const char* name) const
    {
        QList<QQuickItem*> out;
        collect(view->rootObject(), QString::fromLatin1(name), out);
        return out;
    }
    QQuickItem* find(const char* name) const
    {
        for (QQuickItem* item : all(name)) {
            double opacity = 1;
            for (QQuickItem* i = item; i; i = i->parentItem())
                opacity *= i->opacity();
            if (item->isVisible() && opacity > 0.99)
                return item;
        }
        return nullptr;
    }
    bool shows(const char* name) const
    {
        return QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000);
    }
    QRectF inPanel(QQuickItem* item) const
    {
        QQuickItem* panel = find("expandedPanel");
        return item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
    }
    void shoot(const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        view->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    QString file(const QString& name)
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }

    test::TempFolder folder;
    test::TempFolder files;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    FakeFileManager fileManager;
    ShelfModule shelf{clock, model, {.fileChooser = nullptr, .fileManager = &fileManager}};
    UiKit kit{clock};
    test::AreaModules areas{model};
    IslandRootModel root{model, areas.system, clock};
    std::unique_ptr<QQuickView> view;
};

TEST_F(PanelViewTest, HeaderTabBarAndTheTabsLeastForm)
{
    open(IslandTab::home);
    ASSERT_TRUE(shows("panelHeader"));
    for (const char* tab : {"tab-Home", "tab-Media", "tab-Focus", "tab-Clipboard"})
        EXPECT_TRUE(find(tab)) << tab;
    EXPECT_TRUE(find("moreTabs"));
    EXPECT_TRUE(find("tabHighlight"));
    EXPECT_TRUE(find("tabContent"));
    // The header sits under the notch spacer, the content 5 below it.
    const QRectF header = inPanel(find("panelHeader"));
    EXPECT_DOUBLE_EQ(header.top(), model.isAttachedToEdge() ? model.notchGeometry().notchHeight + 19 : 0);
    EXPECT_DOUBLE_EQ(header.height(), 38);
    shoot("panel-home");

    // The fourth button follows the active tab.
    root.actions()->selectTab(IslandTab::notes);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("tab-Notes") && !find("tab-Clipboard"); }, 2000));
}

// The More-tabs menu lists each visible tab without a button of its own,
// in order, titled, the active one marked.
TEST_F(PanelViewTest, TheMoreTabsMenuListsTheTabsWithoutAButton)
{
    open(IslandTab::notes);
    const QList<panel::MoreTabsEntry> expected = panel::moreTabsEntries(model.visibleTabs(), IslandTab::notes);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_FALSE(all("moreTabs").isEmpty());
    QVariant value = all("moreTabs").front()->property("items");
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QVariantList items = value.toList();
    ASSERT_EQ(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariantMap item = items[i].toMap();
        EXPECT_FALSE(item.value(QStringLiteral("title")).toString().isEmpty()) << i;
        EXPECT_EQ(item.value(QStringLiteral("selected")).toBool(), expected[i].selected) << i;
    }
}

// A panel in motion changes size at every frame: its header and tab bar
// are the same items throughout, not built again at each step.
TEST_F(PanelViewTest, AResizedPanelKeepsItsTabButtons)
{
    open(IslandTab::home);
    ASSERT_TRUE(shows("tab-Home"));
    QPointer<QQuickItem> button = find("tab-Home");
    QPointer<QQuickItem> header = find("panelHeader");
    const QSize size = view->size();
    for (const QSize step : {QSize(400, 200), QSize(600, 300), size}) {
        view->resize(step);
        view->rootObject()->setProperty("surfaceRect", QRectF(QPointF(0, 0), QSizeF(step)));
        QTest::qWait(20);
        EXPECT_TRUE(button) << "the tab button was built again at " << step.width() << "x" << step.height();
    }
    // Until the panel settles its content may stand behind a picture.
    ASSERT_TRUE(shows("tab-Home"));
    EXPECT_EQ(find("tab-Home"), button.data());
    EXPECT_EQ(find("panelHeader"), header.data());
}

TEST_F(PanelViewTest, PaletteTakesTheScrollLayoutAndDropsTheHighlight)
{
    open(IslandTab::home);
    model.openPalette();
    ASSERT_TRUE(shows("commandPalette"));
    EXPECT_TRUE(find("contentScroll"));
    EXPECT_FALSE(find("tabHighlight")) << "no tab is highlighted under the palette";
    shoot("panel-palette");
    root.actions()->closePalette();
    ASSERT_TRUE(shows("tabHighlight"));
    EXPECT_FALSE(find("commandPalette"));
}

TEST_F(PanelViewTest, PopoverUnderItsActionOnlyWithAnAnchor)
{
    open(IslandTab::home);
    PanelState& state = *root.panel();
    state.setShowVolume(true);
    QTest::qWait(100);
    EXPECT_FALSE(find("popover-volume")) << "no anchor, no popover";

    state.publishAnchor(QStringLiteral("volume"), 700, 60, 30, 28);
    ASSERT_TRUE(shows("popover-volume"));
    const QRectF popover = inPanel(find("popover-volume"));
    EXPECT_DOUBLE_EQ(popover.left(), 730 - 240);
    EXPECT_DOUBLE_EQ(popover.top(), 94);
    EXPECT_DOUBLE_EQ(popover.width(), 240);
    shoot("panel-popover");

    state.publishAnchor(QStringLiteral("caffeine"), 760, 60, 30, 28);
    state.setShowCaffeine(true);
    state.closeMenus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find("popover-volume"); }, 2000));
}

// The panel with its header's actions.
class PanelWithActionsTest : public PanelViewTest {
protected:
    void SetUp() override
    {
        PanelViewTest::SetUp();
        QmlInstance<HeaderViewModel>::set(&header);
    }
    void TearDown() override
    {
        PanelViewTest::TearDown();
        QmlInstance<HeaderViewModel>::set(nullptr);
    }
    HeaderViewModel header{model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), *root.panel(), clock, {}};
};

// A moving panel leaves its anchors alone, and publishes them where the
// actions are once it is still.
TEST_F(PanelWithActionsTest, AnchorsFollowTheActionsOnceThePanelIsStill)
{
    open(IslandTab::home);
    const PanelState& state = *root.panel();
    const auto published = [&] { return state.anchors().value(QStringLiteral("caffeine")); };
    const auto actual = [&] {
        QQuickItem* action = find("headerAction-keepAwake");
        return action ? inPanel(action) : QRectF();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published().isEmpty() && published() == actual(); }, 3000))
        << "published " << published().x() << "," << published().y() << " " << published().width() << " the action "
        << actual().x() << "," << actual().y() << " " << actual().width();
    const QRectF before = published();

    QObject* island = view->rootObject();
    island->setProperty("resting", false);
    const QSize size = view->size();
    island->setProperty("surfaceRect", QRectF(0, 0, size.width() - 120, size.height()));
    QTest::qWait(50);
    ASSERT_NE(actual(), before) << "the action did not move inside the narrower panel";
    EXPECT_EQ(published(), before) << "published while the panel moved";

    island->setProperty("resting", true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return published() == actual(); }, 3000))
        << "still " << published().x() << ", the action at " << actual().x();
}

TEST_F(PanelViewTest, ShelfTilesDropStateAndRemove)
{
    const QString kept = file(QStringLiteral("Quarterly report.pdf"));
    const QString gone = file(QStringLiteral("holiday <b>photo.png"));
    file(QStringLiteral("notes.txt"));
    shelf.shelf().addFiles({QUrl::fromLocalFile(gone), QUrl::fromLocalFile(QDir(files.path()).filePath("notes.txt")),
                    QUrl::fromLocalFile(kept)});
    QFile::remove(gone);
    open(IslandTab::shelf);
    ASSERT_TRUE(shows("shelfList"));
    const auto names = all("shelfName");
    ASSERT_EQ(names.size(), 3);
    QStringList reveal;
    for (QQuickItem* b : all("shelfReveal"))
        reveal << (b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    reveal.sort();
    EXPECT_EQ(reveal, (QStringList{"disabled", "enabled", "enabled"})) << "the missing file cannot be revealed";
    shoot("panel-shelf");

    // Newest first: the last added file is the first tile.
    QQuickItem* first = all("shelfReveal").value(0);
    ASSERT_TRUE(first);
    const QPointF centre = first->mapToScene(QPointF(first->width() / 2, first->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.revealed.empty(); }, 2000));
    EXPECT_EQ(fileManager.revealed.front(), QStringList{shelf.shelf().shelf().first().path});
    EXPECT_TRUE(shelf.shelf().shelf().first().path.endsWith(QStringLiteral("Quarterly report.pdf")));

    shelf.shelf().beginFileDrop();
    ASSERT_TRUE(shows("shelfDrop"));
    EXPECT_TRUE(find("dashedOutline"));
    shoot("panel-shelf-drop");
    shelf.shelf().setFileDropTargeted(false);
    ASSERT_TRUE(shows("shelfList"));

    const QList<ShelfItem> all = shelf.shelf().shelf();
    for (const ShelfItem& item : all)
        shelf.shelf().removeFile(item);
    ASSERT_TRUE(shows("shelfEmpty"));
    EXPECT_TRUE(QFile::exists(kept)) << "removing never touches the disk";
}

// A view that fails to load falls back to the least form without a word,
// so every tab's address must create its view.
bool anyLoaderLoading(QQuickItem* item)
{
    if (!item)
        return false;
    if (qstrcmp(item->metaObject()->className(), "QQuickLoader") == 0 && item->property("status").toInt() == 2)
        return true;
    for (QQuickItem* child : item->childItems())
        if (anyLoaderLoading(child))
            return true;
    return false;
}

TEST_F(PanelViewTest, EveryTabCreatesItsView)
{
    for (IslandTab tab : allIslandTabs()) {
        if (tab == IslandTab::settings)
            continue;
        SCOPED_TRACE(rawValue(tab).toStdString());
        // The island's own tabs are always here; the areas' views only
        // where this program links their modules.
        const bool own = tab == IslandTab::home || tab == IslandTab::quickSettings;
        if (!own && !root.hasFace(QUrl(panel::tabViewUrl(tab))))
            continue;
        model.updateSettings([](TarvioSettings& s) { s.hiddenTabs.clear(); });
        open(tab);
        QQuickItem* loader = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (loader = find("tabView")) != nullptr; }, 3000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return loader->property("item").value<QObject*>() != nullptr; }, 5000))
            << "no view from " << panel::tabViewUrl(tab).toStdString();
        EXPECT_FALSE(find("leastTabForm"));
        // A view's asynchronous loaders must land before the engine goes:
        // Qt frees an incubation still running at its destruction twice.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !anyLoaderLoading(view->rootObject()); }, 5000));
        dropView();
    }
}

TEST_F(PanelViewTest, MinimalInterfaceShowsTheTabBarAlone)
{
    model.updateSettings([](TarvioSettings& s) { s.minimalInterface = true; });
    open(IslandTab::settings);
    ASSERT_TRUE(shows("tabBar"));
    EXPECT_FALSE(find("headerActionsSlot"));
    QQuickItem* content = find("tabContent");
    ASSERT_TRUE(content);
    EXPECT_DOUBLE_EQ(content->implicitHeight(), 0) << "settings shows an empty area";
}

} // namespace
