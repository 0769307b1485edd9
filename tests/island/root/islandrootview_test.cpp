// The island root as the window shows it: the face the model asks for is
// on the surface (or its least form), the change hooks, home editing, hover
// and the context menu. TARVIO_SHOTS_DIR=<folder> saves each face as a PNG.
#include "island/banner/bannerlayout.h"
#include "island/banner/bannerview.h"
#include "island/root/facesframe.h"
#include "island/root/islandpreload.h"
#include "island/root/islandrootmodel.h"
#include "features/system/audio/hudstate.h"
#include "features/system/qml/systemcards.h"
#include "island/state/appmodel.h"
#include "features/media/mediastate.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "features/system/systemalerts.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QAccessible>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

class IslandRootTest : public testing::Test {
protected:
    void SetUp() override
    {
        ScreenInfo screen;
        screen.frame = {0, 0, 1512, 982};
        model.setNotchGeometry(NotchGeometry(screen));
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        QmlInstance<BannerView>::set(&banner);
    }
    void TearDown() override
    {
        view.reset();
        QmlInstance<IslandRootModel>::set(nullptr);
        QmlInstance<BannerView>::set(nullptr);
    }

    void show(QSize size)
    {
        view = std::make_unique<QQuickView>();
        installUiKit(*view->engine(), kit);
        view->setColor(QColor(0x7a, 0x9c, 0xc6));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/IslandRoot.qml")));
        ASSERT_TRUE(view->rootObject()) << "the root did not load";
        resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void resize(QSize size)
    {
        view->resize(size);
        view->rootObject()->setProperty("surfaceRect", QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The one on screen: visible and opaque along its parents. The visual
    // tree is walked, since delegates are no QObject children of the view.
    QQuickItem* find(const char* name) const { return find(view->rootObject(), QString::fromLatin1(name), 1); }
    static QQuickItem* find(QQuickItem* from, const QString& name, double opacity)
    {
        opacity *= from->opacity();
        if (!from->isVisible() || opacity <= 0.99)
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* found = find(child, name, opacity))
                return found;
        return nullptr;
    }
    // The model's banner on the surface at the size its layout asks for.
    void showCurrentBanner()
    {
        ASSERT_TRUE(model.banner());
        const BannerLayout layout = BannerLayout::forBanner(*model.banner(), model);
        const QSize size(int(layout.width),
                         int(layout.surfaceHeight(model.isAttachedToEdge(), model.notchGeometry().notchHeight)));
        if (view)
            resize(size);
        else
            show(size);
    }
    bool shows(const char* name) const
    {
        return QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000);
    }
    void shoot(const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        view->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    UiKit kit{clock};
    test::AreaModules areas{model};
    IslandRootModel root{model, areas.system, clock};
    BannerView banner{model};
    std::unique_ptr<QQuickView> view;
};

TEST_F(IslandRootTest, RestingPillThenLevelHudThenMusic)
{
    show({170, 30});
    EXPECT_EQ(root.compactFace(), QStringLiteral("pill"));
    QQuickItem* backing = find("backing");
    ASSERT_TRUE(backing);
    EXPECT_DOUBLE_EQ(backing->width(), 170);
    EXPECT_DOUBLE_EQ(backing->property("radius").toDouble(), 12);
    shoot("root-resting-pill");
    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    resize({230, 32});
    EXPECT_DOUBLE_EQ(root.facesGeometry({230, 32}).backing.shoulder, 18);
    shoot("root-attached-pill");

    resize({290, 30});
    areas.system.hudState().setVolumeHUD(0.6);
    ASSERT_TRUE(shows("levelHud")) << "the volume display is not on the surface";
    QQuickItem* fill = find("levelFill");
    ASSERT_TRUE(fill);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fill->width() > 0; }, 2000));
    shoot("root-volume-hud");
    areas.system.hudState().setVolumeHUD(std::nullopt);

    MediaSnapshot media;
    media.bundleIdentifier = QStringLiteral("org.example.player");
    media.title = QStringLiteral("<b>Song</b> & Co");
    media.artist = QStringLiteral("Artist");
    media.playing = true;
    areas.media.apply(media);
    resize({400, 80});
    ASSERT_EQ(root.compactFace(), QStringLiteral("mediaPreview"));
    ASSERT_TRUE(shows("mediaPreview"));
    // The compact face shows the artwork and the bars; the title waits in
    // the controls that the preview grows into.
    QQuickItem* title = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("mediaTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("<b>Song</b> & Co"));
    EXPECT_EQ(title->property("textFormat").toInt(), int(Qt::PlainText)) << "a title from data is plain text";
    shoot("root-media-preview");
}

// A move sets the faces' size once per frame: the geometry follows it and
// the model, and each group is announced only when it changed.
TEST_F(IslandRootTest, TheFacesFrameAnnouncesOnlyWhatChanged)
{
    FacesFrame frame(&root);
    QSignalSpy backing(&frame, &FacesFrame::backingChanged);
    QSignalSpy fade(&frame, &FacesFrame::fadeChanged);
    QSignalSpy outline(&frame, &FacesFrame::outlineChanged);
    frame.setExtent({170, 30});
    EXPECT_DOUBLE_EQ(frame.backingWidth(), root.facesGeometry({170, 30}).backing.width);
    EXPECT_DOUBLE_EQ(frame.outline().value(QStringLiteral("width")).toDouble(), frame.backingWidth());
    EXPECT_DOUBLE_EQ(frame.outline().value(QStringLiteral("height")).toDouble(), 30);
    const auto counts = [&] { return std::tuple(backing.count(), fade.count(), outline.count()); };
    const auto before = counts();
    EXPECT_GT(backing.count(), 0);
    frame.setExtent({170, 30});
    EXPECT_EQ(counts(), before) << "the same size announced again";

    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    frame.setExtent({230, 32});
    EXPECT_DOUBLE_EQ(frame.shoulder(), 18);
    EXPECT_DOUBLE_EQ(frame.outline().value(QStringLiteral("width")).toDouble(), frame.backingWidth());
    EXPECT_GT(outline.count(), std::get<2>(before));
    const auto attached = counts();
    root.changed();
    EXPECT_EQ(counts(), attached) << "a change of the model that moves nothing was announced";

    // Following an item sized in one step, each size is worked out once.
    QQuickItem item;
    item.setSize({260, 32});
    frame.setItem(&item);
    EXPECT_EQ(frame.extent(), QSizeF(260, 32));
    const qsizetype outlines = outline.count();
    item.setSize({280, 36});
    EXPECT_EQ(outline.count(), outlines + 1);
    EXPECT_DOUBLE_EQ(frame.outline().value(QStringLiteral("height")).toDouble(), 36);
}

// The window's engine starts loading the resting island before the models
// exist: each file it names loads cleanly, the resting face is among them,
// and a window on that engine then shows the resting pill.
TEST_F(IslandRootTest, PreloadNamesTheRestingIslandsFiles)
{
    QQmlEngine engine;
    installUiKit(engine, kit);
    auto loads = preloadRestingIsland(engine);
    QStringList files;
    for (const auto& load : loads) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !load->isLoading(); }, 5000)) << load->url().toString().toStdString();
        EXPECT_TRUE(load->isReady()) << load->errorString().toStdString();
        files << load->url().fileName();
    }
    EXPECT_TRUE(files.contains(islandRootSource().fileName()));
    ASSERT_EQ(root.compactFace(), QStringLiteral("pill"));
    EXPECT_TRUE(files.contains(root.compactFaceInfo().value(QStringLiteral("file")).toString())) << files.join(u' ').toStdString();

    QQuickView window(&engine, nullptr);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setSource(islandRootSource());
    loads.clear();
    ASSERT_TRUE(window.rootObject()) << "the root did not load";
    window.resize(170, 30);
    window.rootObject()->setProperty("surfaceRect", QRectF(0, 0, 170, 30));
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(window.rootObject(), QStringLiteral("compactFace"), 1); }, 3000));
}

TEST_F(IslandRootTest, BannerButtonsRunOnlyTheirOwnAction)
{
    QStringList ran;
    IslandBanner meeting;
    meeting.title = QStringLiteral("<i>Design</i> review");
    meeting.verbatimTitle = true;
    meeting.detail = QStringLiteral("Meeting started");
    meeting.symbol = QStringLiteral("calendar");
    meeting.primaryTitle = QStringLiteral("Join");
    meeting.primaryAction = [&] { ran << QStringLiteral("join"); };
    meeting.secondaryTitle = QStringLiteral("Dismiss");
    meeting.secondaryAction = [&] { ran << QStringLiteral("dismiss"); };
    meeting.destinationTab = IslandTab::home;
    model.showBanner(meeting);
    showCurrentBanner();
    ASSERT_TRUE(shows("notificationBanner"));
    shoot("root-banner-actions");
    QQuickItem* join = find("bannerAction_Join");
    QQuickItem* dismiss = find("bannerAction_Dismiss");
    ASSERT_TRUE(join && dismiss) << "both buttons are drawn";
    EXPECT_LT(join->mapToScene({0, 0}).x(), dismiss->mapToScene({0, 0}).x()) << "the primary button comes first";
    QQuickItem* title = find("bannerTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), meeting.title);
    EXPECT_EQ(title->property("textFormat").toInt(), int(Qt::PlainText));

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, dismiss->mapToScene(dismiss->boundingRect().center()).toPoint());
    EXPECT_EQ(ran, QStringList{QStringLiteral("dismiss")});
    EXPECT_FALSE(model.isExpanded()) << "a button does not open the island";
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, title->mapToScene(title->boundingRect().center()).toPoint());
    EXPECT_EQ(ran.size(), 1);
    EXPECT_TRUE(model.isExpanded()) << "the rest of the face opens the island";
}

TEST_F(IslandRootTest, CapsLockBannerShowsItsGlyphAlone)
{
    areas.system.systemAlerts().showCapsLockHUD(true);
    ASSERT_TRUE(model.banner() && model.banner()->capsLockState);
    showCurrentBanner();
    ASSERT_TRUE(shows("capsLockGlyph"));
    EXPECT_FALSE(find("bannerTitle"));
    EXPECT_EQ(find("capsLockGlyph")->property("color").value<QColor>(), QColor(255, 159, 10));
    shoot("root-capslock");
}

TEST_F(IslandRootTest, FaceOfAnotherPartShowsItsLeastForm)
{
    model.updateLiveActivityInputs([&](LiveActivityInputs& in) { in.stopwatchStarted = clock.now(); });
    ASSERT_EQ(root.compactFace(), QStringLiteral("timePreview"));
    show({290, 30});
    const QVariantMap face = root.compactFaceInfo();
    if (root.hasFace(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/") + face.value(QStringLiteral("file")).toString())))
        GTEST_SKIP() << "the face itself is in the module";
    ASSERT_TRUE(shows("leastFace"));
    EXPECT_EQ(root.collapsedRefreshInterval(), 0.25);
    shoot("root-least-stopwatch");
}

// Qt Quick has no custom named actions, so each face carries an accessible
// button of the action's name; pressing it through the accessibility
// interface performs the action.
TEST_F(IslandRootTest, NamedActionsShowControlsAndDismiss)
{
    QAccessible::setActive(true);
    const auto named = [this](const char* name) -> QAccessibleActionInterface* {
        std::function<QAccessibleInterface*(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) {
            if (!at)
                return static_cast<QAccessibleInterface*>(nullptr);
            if (at->text(QAccessible::Name) == QLatin1String(name) && at->actionInterface())
                return at;
            for (int i = 0; i < at->childCount(); ++i)
                if (QAccessibleInterface* found = walk(at->child(i)))
                    return found;
            return static_cast<QAccessibleInterface*>(nullptr);
        };
        QAccessibleInterface* found = walk(QAccessible::queryAccessibleInterface(view.get()));
        return found ? found->actionInterface() : nullptr;
    };

    // A running stopwatch on the closed island: its time preview.
    model.updateLiveActivityInputs([&](LiveActivityInputs& in) { in.stopwatchStarted = clock.now(); });
    show({290, 30});
    QAccessibleActionInterface* controls = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (controls = named("Show controls")) != nullptr; }, 3000))
        << "no \"Show controls\" on the time preview";
    controls->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model.otherActivityHover(), std::optional<MiniActivity>(MiniActivity::stopwatch));

    areas.system.systemAlerts().showCapsLockHUD(true);
    ASSERT_TRUE(model.banner());
    showCurrentBanner();
    QAccessibleActionInterface* dismiss = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dismiss = named("Dismiss notification")) != nullptr; }, 3000))
        << "no \"Dismiss notification\" on the banner";
    dismiss->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(model.banner()) << "the banner is still on screen";
}

TEST_F(IslandRootTest, OpenPanelShowsTheActiveTab)
{
    model.setActiveTab(IslandTab::stocks);
    model.setExpanded(true);
    // The window has grown to the open size: the panel is fully revealed,
    // with the active tab's own view in it (every tab has one now; the
    // least form of a view that fails to load is the tab content's test).
    show(QSizeF(root.expandedWidth(), root.expandedHeight()).toSize());
    ASSERT_TRUE(shows("expandedPanel"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("stocksView") != nullptr; }, 3000)) << "the Stocks tab's view is not shown";
    EXPECT_FALSE(root.activeTabTitle().isEmpty());
    shoot("root-open-panel");
}

// Opened once, the panel and its tab's view are kept while the island is
// closed and shown again as they were; the view hears that it went and came
// back (its loader is named "tabView" only while it shows).
TEST_F(IslandRootTest, ThePanelIsMadeOnceAndKeptWhileClosed)
{
    const auto anywhere = [this](const char* name) {
        QList<QQuickItem*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == QLatin1String(name))
                out << at;
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(view->rootObject());
        return out;
    };
    model.setActiveTab(IslandTab::stocks);
    model.setExpanded(true);
    const QSize open = QSizeF(root.expandedWidth(), root.expandedHeight()).toSize();
    show(open);
    ASSERT_TRUE(shows("expandedPanel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("stocksView") != nullptr; }, 3000));
    QPointer<QQuickItem> panel = find("expandedPanel");
    QPointer<QQuickItem> stocks = find("stocksView");
    EXPECT_EQ(anywhere("tabView").size(), 1);

    model.setExpanded(false);
    resize({200, 34});
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("expandedPanel") == nullptr; }, 3000)) << "the closed panel shows";
    ASSERT_TRUE(panel && stocks) << "the panel was not kept";
    EXPECT_EQ(anywhere("expandedPanel"), QList<QQuickItem*>{panel.data()});
    EXPECT_TRUE(anywhere("tabView").isEmpty()) << "the closed panel's view still counts as shown";
    EXPECT_EQ(anywhere("keptTabView").size(), 1);

    model.setExpanded(true);
    resize(open);
    ASSERT_TRUE(shows("expandedPanel"));
    EXPECT_EQ(find("expandedPanel"), panel.data());
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("stocksView") == stocks.data(); }, 3000));
    EXPECT_EQ(anywhere("tabView").size(), 1);
}

// Open, the backing behind the panel takes the panel's look: over one
// opaque colour the panel's own surface is drawn only in the bands at its
// sides the growing backing leaves, and over glass in full.
TEST_F(IslandRootTest, TheOpenPanelDrawsItsSurfaceOnlyWhereTheBackingLeavesIt)
{
    const auto drawn = [this](const char* name) {
        int n = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (!at->isVisible())
                return;
            n += at->objectName() == QLatin1String(name) ? 1 : 0;
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(view->rootObject());
        return n;
    };
    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    model.setExpanded(true);
    const QSize open = QSizeF(root.expandedWidth(), root.expandedHeight()).toSize();
    show(open);
    ASSERT_TRUE(shows("expandedPanel"));
    EXPECT_EQ(drawn("panelSurface"), 0);
    EXPECT_EQ(drawn("panelSurfaceBand"), 0) << "the backing already has the panel's outline";

    // Part way open the backing's shoulders are still wider than the panel's.
    resize({open.width(), open.height() * 2 / 3});
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn("panelSurfaceBand") == 2; }, 1000));
    EXPECT_EQ(drawn("panelSurface"), 0);

    // Each step of a move, which sets the surface's sides one after the
    // other, shows or hides the panel's surface and its bands only where the
    // step itself changes them: passing through the sides' halfway states,
    // they were shown and hidden again at every frame. The surface moves
    // inside a window that holds it, as the shell moves it: the window's own
    // size, which lands later, plays no part.
    view->resize(open);
    QTest::qWait(200);
    int toggles = 0;
    std::function<void(QQuickItem*)> watch = [&](QQuickItem* at) {
        if (at->objectName() == QLatin1String("panelSurface") || at->objectName() == QLatin1String("panelSurfaceBand"))
            QObject::connect(at, &QQuickItem::visibleChanged, at, [&] { ++toggles; });
        for (QQuickItem* child : at->childItems())
            watch(child);
    };
    watch(view->rootObject());
    int changes = 0;
    std::pair<int, int> shown{drawn("panelSurface"), drawn("panelSurfaceBand")};
    for (int step = 1; step <= 6; ++step) {
        QQmlProperty::write(view->rootObject(), QStringLiteral("surfaceRect"),
                            QRectF(0, 0, open.width() * (6 + step) / 12, open.height() * (3 + step) / 9));
        const std::pair<int, int> now{drawn("panelSurface"), drawn("panelSurfaceBand")};
        changes += std::abs(now.first - shown.first) + std::abs(now.second - shown.second);
        shown = now;
    }
    EXPECT_EQ(toggles, changes);
    EXPECT_GT(changes, 0) << "the bands come and go on the way";

    model.updateSettings([](TarvioSettings& s) { s.liquidTouch = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn("panelSurface") == 1; }, 1000)) << "glass over glass is not one layer";
    EXPECT_EQ(drawn("panelSurfaceBand"), 0);
    resize(open);
    EXPECT_EQ(drawn("panelSurface"), 1);
}

// With the software renderer the moving panel shows a picture of its
// content, the content itself out of the scene, and the picture looks as the
// content did; at rest the content draws itself again.
TEST_F(IslandRootTest, TheMovingPanelShowsAPictureOfItsContent)
{
    const auto named = [this](const char* name) {
        QQuickItem* out = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->objectName() == QLatin1String(name))
                out = at;
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(view->rootObject());
        return out;
    };
    // Pixels more than two levels apart. Text drawn into a picture is
    // smoothed a little apart from text drawn straight on the surface.
    const auto differing = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return qsizetype(-1);
        qsizetype n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                    || std::abs(qBlue(p) - qBlue(q)) > 2;
            }
        return n;
    };
    model.setExpanded(true);
    const QSize open = QSizeF(root.expandedWidth(), root.expandedHeight()).toSize();
    show(open);
    if (view->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "the picture is the software renderer's";
    ASSERT_TRUE(shows("panelContent"));
    QQuickItem* content = named("panelContent");
    QQuickItem* picture = named("contentPicture");
    ASSERT_TRUE(picture);
    QTest::qWait(200);
    const QImage still = view->grabWindow();

    view->rootObject()->setProperty("resting", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !content->isVisible(); }, 2000))
        << "the content leaves the scene once its picture is drawn";
    EXPECT_TRUE(picture->property("item").value<QObject*>());
    const QImage moving = view->grabWindow();
    const qsizetype apart = differing(moving, still);
    EXPECT_GE(apart, 0);
    EXPECT_LT(apart, still.width() * still.height() / 100) << "the picture shows the content as it was";

    view->rootObject()->setProperty("resting", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return content->isVisible(); }, 2000));
    EXPECT_FALSE(picture->property("item").value<QObject*>()) << "the picture goes at rest";
}

// A move places the surface between pixels; it is drawn on whole ones, as
// the window's cut is, so pictures and symbols inside are copied, not
// filtered, at every frame.
TEST_F(IslandRootTest, TheSurfaceStandsOnWholePixels)
{
    show({300, 80});
    QQmlProperty::write(view->rootObject(), QStringLiteral("surfaceRect"), QRectF(10.4, 0.6, 200.3, 40));
    QQuickItem* surface = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("surface"));
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->position(), QPointF(10, 1));
    EXPECT_EQ(surface->size(), QSizeF(200.3, 40));
}

// At rest the surface's outline is smooth: along the diagonal through a
// rounded bottom corner the colour passes from the fill to what lies behind
// through blends of the two, over one colour as over glass.
TEST_F(IslandRootTest, TheRestingSurfaceHasSmoothEdges)
{
    model.setExpanded(true);
    const QSize open = QSizeF(root.expandedWidth(), root.expandedHeight()).toSize();
    show(open);
    ASSERT_TRUE(shows("expandedPanel"));
    for (const bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "glass" : "one colour");
        model.updateSettings([&](TarvioSettings& s) { s.liquidTouch = glass; });
        // Past the surface's wait for stillness.
        QTest::qWait(400);
        const QImage shot = view->grabWindow();
        const int behind = view->color().blue();
        const int fill = shot.pixelColor(40, open.height() - 6).blue();
        ASSERT_GT(behind - fill, 40);
        int blends = 0;
        for (int i = 0; i < 28; ++i) {
            const int b = shot.pixelColor(i, open.height() - 1 - i).blue();
            blends += b > fill + 3 && b < behind - 3 ? 1 : 0;
        }
        EXPECT_GE(blends, 1) << "the corner is cut hard";
    }
}

TEST_F(IslandRootTest, SurfaceFollowsItsLookSettingsAtOnce)
{
    show(QSize(200, 34));
    QQuickItem* backing = find("backing");
    ASSERT_TRUE(backing);
    const auto glass = [&] { return backing->property("look").toMap().value(QStringLiteral("glass")).toBool(); };
    const bool before = glass();
    EXPECT_EQ(before, model.settings().liquidTouch);
    // Same size, new look: the surface redraws without waiting for a resize.
    model.updateSettings([](TarvioSettings& s) { s.liquidTouch = !s.liquidTouch; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return glass() != before; }, 1000));
}

// A gradient look paints its gradient at once, and a one-colour look after
// it paints that colour alone (a translucent one: an opaque colour at rest
// is painted by another layer, over a fill that could keep the gradient).
TEST_F(IslandRootTest, SurfaceShowsAGradientAndThenOneColourAgain)
{
    const QSize size(200, 34);
    show(size);
    ASSERT_TRUE(shows("backing"));
    const auto ends = [&] {
        const QImage shot = view->grabWindow();
        return std::pair{shot.pixelColor(20, size.height() / 2), shot.pixelColor(size.width() - 20, size.height() / 2)};
    };
    model.updateSettings([](TarvioSettings& s) {
        s.customIslandFill = true;
        s.customIslandFillStyle = QStringLiteral("Gradient");
        s.customIslandFillColor = QStringLiteral("#FF0000");
        s.customIslandFillColor2 = QStringLiteral("#0000FF");
        s.customIslandFillAngle = 0;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto [left, right] = ends();
        return left.red() > 150 && left.blue() < 100 && right.blue() > 150 && right.red() < 100;
    }, 1000)) << "the gradient does not show";

    model.updateSettings([](TarvioSettings& s) {
        s.customIslandFillStyle = QStringLiteral("Solid");
        s.customIslandFillColor = QStringLiteral("#00FF00");
        s.customIslandFillOpacity = 0.9;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto [left, right] = ends();
        return left.green() > 200 && left.red() < 60 && left.blue() < 60 && right.green() > 200 && right.red() < 60
            && right.blue() < 60;
    }, 1000)) << "the gradient stays over the one colour";
}

TEST_F(IslandRootTest, BeginHomeEditingInItsOrder)
{
    QStringList seen;
    model.onLayoutChange = [&] {
        seen << QStringLiteral("layout %1 %2 %3")
                    .arg(model.activeTabRaw())
                    .arg(model.isExpanded())
                    .arg(root.panel()->editingHome());
    };
    model.setActiveTab(IslandTab::clipboard);
    model.setCommandPaletteOpen(true);
    seen.clear();
    model.setHomeEditingRequested(true);
    EXPECT_FALSE(model.homeEditingRequested()) << "the request is taken";
    EXPECT_FALSE(model.commandPaletteOpen());
    EXPECT_TRUE(root.panel()->editingHome());
    // The first layout call comes before the tab and the panel change, the
    // last after both; the tab change hook adds its own in between.
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.first(), QStringLiteral("layout Clipboard 0 0"));
    EXPECT_EQ(seen.last(), QStringLiteral("layout Home 1 1"));
}

TEST_F(IslandRootTest, ChangeHooks)
{
    int layouts = 0;
    model.onLayoutChange = [&] { ++layouts; };
    root.panel()->setShowVolume(true);
    model.setActiveTab(IslandTab::notes);
    EXPECT_FALSE(root.panel()->showVolume()) << "a tab change closes the menus";
    EXPECT_GE(layouts, 1);

    model.setExpanded(true);
    root.panel()->setShowStatistics(true);
    areas.system.cards().openCameraMirror();
    areas.system.cards().cameraPreviewShown(true);
    model.setExpanded(false);
    EXPECT_FALSE(root.panel()->showStatistics());
    EXPECT_FALSE(areas.system.cards().cameraOpen());
    EXPECT_FALSE(root.cameraMirrorVisible());

    // Ending a transient interaction with no island window changes nothing.
    model.setTransientInteraction(true);
    model.setTransientInteraction(false);
    EXPECT_FALSE(model.pointerInsidePanel());
}

TEST_F(IslandRootTest, TransientEndReportsWhetherThePointerIsOverTheSurface)
{
    IslandRootModel::Shell shell;
    shell.mouseLocation = [] { return std::optional<ScreenPoint>(ScreenPoint{700, 970}); };
    shell.islandSurfaceFrame = [] { return std::optional<ScreenRect>(ScreenRect{671, 952, 170, 30}); };
    IslandRootModel withWindow{model, areas.system, clock, shell};
    model.setTransientInteraction(true);
    model.setTransientInteraction(false);
    EXPECT_TRUE(model.pointerInsidePanel());
}

TEST_F(IslandRootTest, ContextMenuTogglesTheIsland)
{
    QVariantList entries = root.menuEntries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[3].toMap().value(QStringLiteral("action")).toString(), QStringLiteral("toggleIsland"));
    EXPECT_EQ(entries[3].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("chevron.down"));
    root.chooseMenuEntry(QStringLiteral("toggleIsland"));
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(root.menuEntries()[3].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("chevron.up"));

    bool settingsOpened = false;
    model.onOpenSettings = [&] { settingsOpened = true; };
    root.chooseMenuEntry(QStringLiteral("settings"));
    EXPECT_TRUE(settingsOpened);

    root.menuShown(true);
    EXPECT_TRUE(model.transientInteraction()) << "the island stays while its menu is up";
    root.menuShown(false);
    EXPECT_FALSE(model.transientInteraction());
}

TEST_F(IslandRootTest, ContextMenuOpensAtThePointer)
{
    show({170, 30});
    EXPECT_FALSE(view->rootObject()->findChild<QObject*>(QStringLiteral("islandContextMenu")))
        << "the resting island makes no menu";
    QObject* faces = view->rootObject()->findChild<QObject*>(QStringLiteral("islandFaces"));
    ASSERT_TRUE(faces);
    QMetaObject::invokeMethod(faces, "popupMenuAt", Q_ARG(QVariant, QVariant(QPointF(40, 20))));
    QObject* menu = view->rootObject()->findChild<QObject*>(QStringLiteral("islandContextMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("menuOpen").toBool(); }, 2000));
    EXPECT_TRUE(model.transientInteraction());
    const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
    if (!dir.isEmpty()) {
        QTest::qWait(400);
        if (auto* w = qobject_cast<QQuickWindow*>(menu))
            w->grabWindow().save(QDir(dir).filePath(QStringLiteral("root-context-menu.png")));
    }
    QMetaObject::invokeMethod(menu, "choose", Q_ARG(QVariant, QVariant(QStringLiteral("divider"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.transientInteraction(); }, 2000));
}

} // namespace
