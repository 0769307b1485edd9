// The island window with its surface mover, on a fake clock.
#include "app/gui/islandpanel.h"

#include "app/shell/panelframemover.h"
#include "features/shelf/fileshelf.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakewindowserver.h"
#include "tests/support/tempfolder.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QExposeEvent>
#include <QMimeData>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

ScreenInfo screen()
{
    ScreenInfo s;
    s.displayID = 1;
    s.frame = {0, 0, 1512, 982};
    s.visibleFrame = s.frame;
    return s;
}

ScreenSpace space() { return {QRectF(0, 0, 1512, 982)}; }

qint64 area(const std::vector<QRect>& rects)
{
    qint64 sum = 0;
    for (const QRect& r : rects)
        sum += qint64(r.width()) * r.height();
    return sum;
}

// A plain slot that emits at once: the root's QML notify signal reaches a
// lambda connected to the relay's trigger.
void relaySurfaceChanges(QQuickItem* root, QAction& relay)
{
    const QMetaObject* meta = root->metaObject();
    QObject::connect(root, meta->property(meta->indexOfProperty("surfaceRect")).notifySignal(), &relay,
                     relay.metaObject()->method(relay.metaObject()->indexOfSlot("trigger()")));
}

class IslandPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        server.compositor = false; // the visible shape then follows the surface
        panel.setClock(&clock);
        panel.setSource(QUrl::fromLocalFile(test::sourceDir() + QStringLiteral("/island/root/IslandRoot.qml")));
        ASSERT_TRUE(panel.rootObject());
        panel.create();
    }

    FakeClock clock;
    FakeWindowServer server;
    IslandPanel panel{&server, [] { return space(); }};
};

class PanelMoverTest : public IslandPanelTest {
protected:
    void SetUp() override
    {
        IslandPanelTest::SetUp();
        state.expandedContentHeight = 250;
        place(false); // the launch placement
    }

    PanelFrameMover::Result place(bool animated)
    {
        const bool was = wasExpanded;
        wasExpanded = state.isExpanded;
        return mover.update(geometry, screen(), state, settings, was, animated);
    }
    double shownRadius() const { return panel.rootObject()->property("cornerRadius").toDouble(); }
    qint64 visibleArea() { return area(server.visibleRegions[panel.winId()]); }

    const NotchGeometry geometry{screen()};
    TarvioSettings settings;
    PlacementState state;
    bool wasExpanded = false;
    ScreenPoint pointer;
    bool holds = false;
    int pointerReports = 0;
    PanelFrameMover mover{clock, panel,
                          {[this] { return pointer; }, [this] { return holds; }, [this] { ++pointerReports; }}};
};

TEST_F(PanelMoverTest, OpeningGrowsTheSurfaceInsideTheCanvasThenShrinksTheWindowToIt)
{
    const ScreenRect pill = panel.surfaceFrame();
    EXPECT_EQ(pill, (ScreenRect{671, 952, 170, 30}));
    EXPECT_TRUE(panel.windowFrameIs(pill));
    const qint64 pillArea = visibleArea();
    ASSERT_GT(pillArea, 0);

    state.isExpanded = true;
    const auto opened = place(true);
    EXPECT_EQ(opened.placement.motionPhase, 0);
    EXPECT_EQ(opened.motion, islandMotion(settings, IslandMotionPhase::open));
    const ScreenRect target = opened.placement.surface;
    const double duration = opened.motion.duration();
    // The window is the move's canvas at once; the surface starts where it was.
    const ScreenRect canvas = PanelFrameMover::transitionCanvas(pill, target, opened.motion, screen().frame);
    EXPECT_TRUE(panel.windowFrameIs(canvas));
    EXPECT_LT(canvas.width * canvas.height, geometry.canvasFrame().width * geometry.canvasFrame().height);
    EXPECT_EQ(panel.surfaceFrame(), pill);
    EXPECT_EQ(mover.frameAnimationTarget(), target);
    EXPECT_EQ(panel.presentedCornerRadius(), 12);
    EXPECT_EQ(visibleArea(), pillArea) << "the outline took the new radius before it was shown";

    clock.advance(duration / 2);
    const ScreenRect midway = panel.surfaceFrame();
    EXPECT_GT(midway.height, pill.height);
    EXPECT_LT(midway.width, target.width);
    EXPECT_DOUBLE_EQ(midway.maxY(), 982);
    EXPECT_TRUE(panel.windowFrameIs(canvas)) << "resized during the move";
    EXPECT_GT(panel.presentedCornerRadius(), 12);
    EXPECT_LT(panel.presentedCornerRadius(), 28);
    EXPECT_EQ(shownRadius(), panel.presentedCornerRadius());
    EXPECT_GT(visibleArea(), pillArea) << "the shape does not follow the moving surface";

    // Layout callbacks during the move ask for the same target: no restart,
    // so the move still ends at its first end time.
    holds = true;
    pointer = {756, 900};
    place(true);
    place(true);
    EXPECT_EQ(panel.surfaceFrame(), midway);
    clock.advance(duration / 2 + 0.02);
    EXPECT_FALSE(mover.frameAnimationTarget());
    EXPECT_EQ(panel.surfaceFrame(), target);
    EXPECT_TRUE(panel.windowFrameIs(target));
    EXPECT_EQ(panel.presentedCornerRadius(), 28);
    EXPECT_EQ(shownRadius(), 28);
    EXPECT_EQ(pointerReports, 1) << "the resting pointer is reported once the move settles";
    EXPECT_EQ(clock.pendingCount(), 0u) << "a resting island keeps ticking";

    // Closing: phase 1, back to the pill and its radius.
    state.isExpanded = false;
    holds = false;
    const auto closed = place(true);
    EXPECT_EQ(closed.placement.motionPhase, 1);
    EXPECT_TRUE(panel.windowFrameIs(PanelFrameMover::transitionCanvas(target, pill, closed.motion, screen().frame)));
    clock.advance(2);
    EXPECT_EQ(panel.surfaceFrame(), pill);
    EXPECT_TRUE(panel.windowFrameIs(pill));
    EXPECT_EQ(panel.presentedCornerRadius(), 12);
    EXPECT_EQ(visibleArea(), pillArea);
    EXPECT_EQ(pointerReports, 1);
}

TEST_F(PanelMoverTest, ChangeOfMindMidwayHeadsBackFromWhereTheSurfaceIs)
{
    const ScreenRect pill = panel.surfaceFrame();
    state.isExpanded = true;
    const double duration = place(true).motion.duration();
    clock.advance(duration / 3);
    const ScreenRect midway = panel.surfaceFrame();
    const double radiusMidway = panel.presentedCornerRadius();
    const ScreenRect window = panel.windowFrame();

    state.isExpanded = false;
    place(true);
    EXPECT_EQ(mover.frameAnimationTarget(), pill);
    EXPECT_EQ(panel.surfaceFrame(), midway) << "the surface jumped";
    EXPECT_EQ(panel.windowFrame(), window) << "the window holds the way back: no resize mid-motion";
    clock.advance(1.0 / 60);
    EXPECT_LT(panel.surfaceFrame().height, midway.height + 12);
    EXPECT_LT(std::abs(panel.presentedCornerRadius() - radiusMidway), 2);
    clock.advance(2);
    EXPECT_TRUE(panel.windowFrameIs(pill));
    EXPECT_EQ(panel.presentedCornerRadius(), 12);
}

TEST_F(PanelMoverTest, PlacementWithoutAnimationLandsAtOnce)
{
    // A move in flight is dropped by a placement that does not animate.
    state.isExpanded = true;
    place(true);
    clock.advance(0.05);
    state.isExpanded = false;
    place(false);
    EXPECT_FALSE(mover.frameAnimationTarget());
    EXPECT_TRUE(panel.windowFrameIs(panel.surfaceFrame()));
    EXPECT_EQ(panel.presentedCornerRadius(), 12);
    EXPECT_EQ(clock.pendingCount(), 0u);

    // Opening at once with the pointer resting inside reports it once.
    pointer = {756, 900};
    state.isExpanded = true;
    const ScreenRect open = place(false).placement.surface;
    EXPECT_EQ(panel.surfaceFrame(), open);
    EXPECT_TRUE(panel.windowFrameIs(open));
    EXPECT_EQ(panel.presentedCornerRadius(), 28);
    EXPECT_EQ(pointerReports, 1);
    place(false);
    EXPECT_EQ(pointerReports, 1);
}

TEST_F(PanelMoverTest, FloatingIslandRoundsAllFourCorners)
{
    state.attached = false;
    place(false);
    EXPECT_TRUE(panel.rootObject()->property("allCorners").toBool());
    state.attached = true;
    place(false);
    EXPECT_FALSE(panel.rootObject()->property("allCorners").toBool());
}

// Set to a folder to look at the opening animation frame by frame.
TEST_F(PanelMoverTest, OpeningFramesForALook)
{
    const QString folder = qEnvironmentVariable("TARVIO_FRAME_GRABS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TARVIO_FRAME_GRABS not set";
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    state.isExpanded = true;
    const ScreenRect pill = panel.surfaceFrame();
    const auto opened = place(true);
    const double duration = opened.motion.duration();
    // The window server resizes the window on its own time.
    const QSize canvas = space()
                             .toQt(PanelFrameMover::transitionCanvas(pill, opened.placement.surface, opened.motion,
                                                                     screen().frame))
                             .size()
                             .toSize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.rootObject()->width() == canvas.width(); }, 5000));
    for (int i = 0; i <= 4; ++i) {
        panel.grabWindow().save(QDir(folder).filePath(QStringLiteral("open-%1.png").arg(i)));
        clock.advance(duration / 4);
    }
}

TEST(TransitionCanvasTest, HoldsBothEndsAndASpringsOvershootWithinTheScreen)
{
    const ScreenRect pill{671, 952, 170, 30};
    const ScreenRect open{331, 652.5, 850.4, 329.5};
    const ScreenRect frame = screen().frame;
    IslandMotion spring;
    spring.response = 0.5;
    spring.damping = 0.6;
    const ScreenRect canvas = PanelFrameMover::transitionCanvas(pill, open, spring, frame);
    // Whole points, around both rectangles, hung from the top edge.
    EXPECT_EQ(canvas.x, 331);
    EXPECT_EQ(canvas.maxX(), 1182);
    EXPECT_EQ(canvas.maxY(), 982);
    EXPECT_EQ(canvas.minY(), std::floor(982 - (30 + (329.5 - 30) * 1.12)));

    IslandMotion eased = spring;
    eased.eased = true;
    EXPECT_EQ(PanelFrameMover::transitionCanvas(open, pill, eased, frame).minY(), 652);
    IslandMotion critical = spring;
    critical.damping = 1;
    EXPECT_EQ(PanelFrameMover::transitionCanvas(pill, open, critical, frame).minY(), 652);

    // An overshoot past the screen's bottom is cut at the screen.
    const ScreenRect tall{300, 10, 900, 972};
    EXPECT_EQ(PanelFrameMover::transitionCanvas(pill, tall, spring, frame).minY(), 0);
}

// Drops ----------------------------------------------------------------------

struct DropCase {
    const char* name;
    QList<QUrl> urls;
    bool shelfItem;
    QList<QUrl> added; // empty: refused
};

class PanelDropTest : public IslandPanelTest, public testing::WithParamInterface<DropCase> {
protected:
    void SetUp() override
    {
        IslandPanelTest::SetUp();
        FileShelf::Host host;
        host.activeTab = [] { return IslandTab::shelf; };
        host.setTransientInteraction = [this](bool on) { transient = on; };
        island.expanded = true;
        shelf = std::make_unique<FileShelf>(clock, island, host);
        // As the delegate wires them to the model.
        panel.setDropHooks({[this] {
                                ++begins;
                                shelf->beginFileDrop();
                            },
                            [this](const QList<QUrl>& urls) {
                                addCalls.append(urls);
                                shelf->addFiles(urls);
                            },
                            [this] {
                                shelf->setFileDropTargeted(false);
                                transient = false;
                            }});
    }

    QMimeData* mime(const DropCase& c)
    {
        auto* data = new QMimeData;
        data->setUrls(c.urls);
        if (c.shelfItem)
            data->setData(QLatin1String(IslandPanel::shelfItemType), "item");
        return data;
    }

    FakeIslandContext island;
    bool transient = false;
    std::unique_ptr<FileShelf> shelf;
    const QList<ShelfItem>& items() const { return shelf->shelf(); }
    int begins = 0;
    QList<QList<QUrl>> addCalls;
};

QUrl file(const QString& name) { return QUrl::fromLocalFile(QStringLiteral("/tmp/tarvio-drop/") + name); }

TEST_P(PanelDropTest, EnterMoveDrop)
{
    const DropCase& c = GetParam();
    std::unique_ptr<QMimeData> data(mime(c));
    const bool wanted = !c.added.isEmpty();

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_EQ(enter.isAccepted(), wanted);
    EXPECT_EQ(enter.dropAction(), wanted ? Qt::CopyAction : Qt::IgnoreAction);
    EXPECT_EQ(shelf->fileDropTargeted(), wanted);
    EXPECT_EQ(transient, wanted);

    QDragMoveEvent move(QPoint(12, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&panel, &move);
    EXPECT_EQ(move.isAccepted(), wanted);
    EXPECT_EQ(begins, wanted ? 2 : 0) << "each update repeats the model call";

    QDropEvent drop(QPointF(12, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&panel, &drop);
    EXPECT_EQ(drop.isAccepted(), wanted);
    if (wanted)
        EXPECT_EQ(addCalls, QList<QList<QUrl>>{c.added});
    else
        EXPECT_TRUE(addCalls.isEmpty());
    EXPECT_FALSE(shelf->fileDropTargeted());
    EXPECT_FALSE(transient);
    EXPECT_EQ(items().size(), c.added.size());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PanelDropTest,
    testing::Values(
        DropCase{"three_files", {file("a.txt"), file("b.png"), file("c.pdf")}, false,
                 {file("a.txt"), file("b.png"), file("c.pdf")}},
        DropCase{"web_link", {QUrl(QStringLiteral("https://example.org/a.txt"))}, false, {}},
        DropCase{"files_beside_a_link_in_order",
                 {file("b.png"), QUrl(QStringLiteral("https://example.org/")), file("a.txt")}, false,
                 {file("b.png"), file("a.txt")}},
        DropCase{"own_shelf_item", {file("a.txt")}, true, {}}, DropCase{"nothing", {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelDropTest, LeavingClearsBothFlags)
{
    const DropCase c{"one", {file("a.txt")}, false, {file("a.txt")}};
    std::unique_ptr<QMimeData> data(mime(c));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&panel, &enter);
    ASSERT_TRUE(shelf->fileDropTargeted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&panel, &leave);
    EXPECT_FALSE(shelf->fileDropTargeted());
    EXPECT_FALSE(transient);
    EXPECT_TRUE(items().isEmpty());
}

// Rendering state ------------------------------------------------------------

TEST_F(IslandPanelTest, RenderingActiveChangesOncePerRealChange)
{
    QSignalSpy changes(&panel, &IslandPanel::renderingActiveChanged);
    EXPECT_FALSE(panel.renderingActive()) << "made but never shown";
    panel.orderFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.renderingActive(); }, 5000));
    QExposeEvent again(QRegion(0, 0, 10, 10));
    QCoreApplication::sendEvent(&panel, &again);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(panel.rootObject()->property("renderingActive").toBool());

    panel.orderOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.renderingActive(); }, 5000));
    panel.orderOut();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

// A view that restarts a timer as the surface changes can advance the move
// inside that change: its step lands after it, never inside it, and the
// latest step is what shows.
TEST_F(IslandPanelTest, AStepPlacedWhileTheSurfaceChangesLandsAfterIt)
{
    QQuickItem* root = panel.rootObject();
    const ScreenRect first{600, 900, 300, 60};
    const ScreenRect second{580, 880, 340, 80};
    panel.setWindowFrame({500, 800, 500, 182});
    int depth = 0;
    int deepest = 0;
    bool nested = false;
    QAction relay;
    QObject::connect(&relay, &QAction::triggered, [&] {
        deepest = std::max(deepest, ++depth);
        if (!std::exchange(nested, true))
            panel.placeSurface(second);
        --depth;
    });
    relaySurfaceChanges(root, relay);
    panel.placeSurface(first);
    EXPECT_TRUE(nested);
    EXPECT_EQ(deepest, 1) << "the second step was placed inside the first";
    EXPECT_EQ(root->property("surfaceRect").toRectF(), QRectF(80, 22, 340, 80));
}

// The shell alone places the surface: a new size of the window never lays
// the faces out at the whole window on the way, and a view that restarts a
// timer there cannot advance a move into the middle of it.
TEST_F(IslandPanelTest, ANewWindowSizeKeepsThePlacedSurface)
{
    QQuickItem* root = panel.rootObject();
    panel.setWindowFrame({500, 800, 500, 182});
    panel.placeSurface({600, 900, 300, 60});
    QTest::qWait(20);
    std::vector<QRectF> seen;
    QAction relay;
    QObject::connect(&relay, &QAction::triggered, [&] { seen.push_back(root->property("surfaceRect").toRectF()); });
    relaySurfaceChanges(root, relay);
    panel.setWindowFrame({480, 780, 540, 202});
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.width() == 540 && panel.height() == 202; }, 2000));
    QTest::qWait(20);
    for (const QRectF& r : seen)
        EXPECT_NE(r.size(), QSizeF(540, 202)) << "laid out at the whole window";
    EXPECT_EQ(root->property("surfaceRect").toRectF(), QRectF(120, 22, 300, 60));
}

// Without a compositor the screen shows only the whole pixels of the cut:
// the surface steps by them, and a spring's tail of sub-pixel steps draws
// nothing. A compositor blends the edges, and the surface keeps its place.
TEST_F(IslandPanelTest, WithoutACompositorTheSurfaceStepsByWholePixels)
{
    QQuickItem* root = panel.rootObject();
    // Unmapped, the window takes its frame at once, with no window manager
    // in between.
    panel.setWindowFrame({500, 800, 500, 182});
    ASSERT_EQ(panel.geometry(), QRect(500, 0, 500, 182));
    panel.placeSurface({600.3, 900.2, 300.4, 60.3});
    EXPECT_EQ(root->property("surfaceRect").toRectF(), QRectF(100, 22, 301, 60));
    panel.placeSurface({600.2, 900.4, 300.4, 60.1});
    EXPECT_EQ(root->property("surfaceRect").toRectF(), QRectF(100, 22, 301, 60));
    server.compositor = true;
    panel.placeSurface({600.25, 900.5, 300.5, 60.25});
    EXPECT_EQ(root->property("surfaceRect").toRectF(), QRectF(100.25, 21.25, 300.5, 60.25));
}

// Moves are drawn by a software rasteriser that takes its quick path only
// into a window without depth or stencil; the transparency must stay.
TEST_F(IslandPanelTest, AsksForAlphaWithoutDepthOrStencil)
{
    const QSurfaceFormat format = panel.requestedFormat();
    EXPECT_EQ(format.alphaBufferSize(), 8) << "a composited island would show a black box";
    EXPECT_EQ(format.depthBufferSize(), 0);
    EXPECT_EQ(format.stencilBufferSize(), 0);
    EXPECT_FALSE(panel.graphicsConfiguration().isDepthBufferEnabledFor2D());
}

// Without a compositor the server exposes the whole cut at each change of
// it: a cleared background would blank the shape until the next frame.
TEST_F(IslandPanelTest, ClearsWhatIsUndrawnUntilTheFirstFrameAfterEachShowOrWhileComposited)
{
    const std::uintptr_t id = panel.winId();
    for (const bool composited : {false, true, false}) {
        SCOPED_TRACE(composited ? "composited" : "cut");
        server.compositor = composited;
        QSignalSpy swapped(&panel, &QQuickWindow::frameSwapped);
        panel.orderFront();
        EXPECT_TRUE(server.cleared.count(id)) << "the shown window would hold the old screen in its shape";
        ASSERT_TRUE(QTest::qWaitFor([&] { return swapped.size() > 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(server.cleared.count(id) == 1, composited);
        if (!composited) {
            // A new size of the window uncovers what it has not drawn yet.
            const int before = swapped.size();
            panel.resize(panel.size() + QSize(40, 20));
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.cleared.count(id) == 1; }, 5000))
                << "the grown window would hold the old screen in its new part";
            ASSERT_TRUE(QTest::qWaitFor([&] { return swapped.size() > before; }, 5000));
            QCoreApplication::processEvents();
            EXPECT_EQ(server.cleared.count(id), 0u) << "kept cleared, each cut would blank the shape";
            // Asked to grow, it clears before the window manager applies the
            // size: the face's first frame there can come a second later.
            const QRectF grown = QRectF(panel.geometry()).adjusted(-60, 0, 60, 30);
            panel.setWindowFrame(space().fromQt(grown));
            EXPECT_EQ(server.cleared.count(id), 1u) << "the grown window would show the old face until it draws";
            ASSERT_TRUE(QTest::qWaitFor([&] { return server.cleared.count(id) == 0; }, 5000));
        }
        panel.orderOut();
    }
}

} // namespace
