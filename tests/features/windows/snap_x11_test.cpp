// Keyboard snapping against a real X server and openbox, with a small
// fixture window (scripts/with-test-session gives each run its own).
#include "features/windows/qml/snappalettewindow.h"
#include "features/windows/spacesservice.h"
#include "features/windows/windowsnapservice.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakepermissions.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11desktops.h"
#include "platform/linux/x11inputmonitor.h"
#include "platform/linux/x11windowmanager.h"
#include "tests/support/testprogram.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xtest.h>

using namespace tarvio;

namespace {

class SnapX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (run under scripts/with-test-session)";
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        c = x11->connection();
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        screens = std::make_unique<QtScreens>(c, root);
        windows = std::make_unique<X11WindowManager>(clock, std::uint32_t(::getpid()));
        permissions.trusted = true;
        island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapKeyboard = true; });
        service = std::make_unique<WindowSnapService>(
            island, WindowSnapService::Platform{windows.get(), screens.get(), &permissions});
    }
    void TearDown() override
    {
        for (auto& p : fixtures) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    // Starts a fixture window and waits until openbox has made it active.
    std::uint32_t startFixture(QStringList args = {})
    {
        auto p = std::make_unique<QProcess>();
        p->start(tarvio::test::testProgram(TARVIO_FIXTURE_WINDOW), args);
        std::uint32_t id = 0;
        [&] {
            TARVIO_ASSERT_SOON(p->canReadLine() || (p->waitForReadyRead(50) && p->canReadLine()), 5000);
        }();
        id = p->readLine().trimmed().toUInt();
        fixtures.push_back(std::move(p));
        std::optional<ManagedWindow> active;
        const bool activated = QTest::qWaitFor([&] {
            bool got = false;
            windows->activeWindow([&](std::optional<ManagedWindow> w) {
                active = w;
                got = true;
            });
            (void)QTest::qWaitFor([&] { return got; }, 1000);
            return active && active->id == id;
        }, 5000);
        EXPECT_TRUE(activated) << "openbox never activated the fixture";
        return id;
    }
    std::optional<QRectF> frameOf(std::uint32_t id)
    {
        bool got = false;
        std::optional<QRectF> out;
        windows->frame(id, [&](std::optional<QRectF> f) {
            out = f;
            got = true;
        });
        (void)QTest::qWaitFor([&] { return got; }, 2000);
        return out;
    }
    // Snaps the active window and waits for the verdict.
    std::optional<bool> snap(WindowSnapZone zone)
    {
        std::optional<bool> verdict;
        auto conn = QObject::connect(service.get(), &WindowSnapService::placed, [&](bool ok) { verdict = ok; });
        service->snapFocused(zone);
        // Generous: under a loaded machine the window manager answers late.
        (void)QTest::qWaitFor([&] { return verdict.has_value() || !island.banners.isEmpty(); }, 8000);
        QObject::disconnect(conn);
        return verdict;
    }
    static bool within(const QRectF& a, const QRectF& b, double t = 4)
    {
        return std::abs(a.x() - b.x()) <= t && std::abs(a.y() - b.y()) <= t && std::abs(a.width() - b.width()) <= t &&
               std::abs(a.height() - b.height()) <= t;
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    QtClock clock;
    FakeIslandContext island;
    FakePermissions permissions;
    std::unique_ptr<QtScreens> screens;
    std::unique_ptr<X11WindowManager> windows;
    std::unique_ptr<WindowSnapService> service;
    std::vector<std::unique_ptr<QProcess>> fixtures;
};

TEST_F(SnapX11Test, SnapsLandWithinFourPoints)
{
    const std::uint32_t id = startFixture();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        WindowSnapZone zone;
        QRectF expected;
    } cases[] = {
        {WindowSnapZone::left, QRectF(area.x(), area.y(), area.width() / 2.0, area.height())},
        {WindowSnapZone::topRight, QRectF(area.x() + area.width() / 2.0, area.y(), area.width() / 2.0, area.height() / 2.0)},
        {WindowSnapZone::full, QRectF(area)},
    };
    for (const Case& k : cases) {
        ASSERT_EQ(snap(k.zone), true) << rawValue(k.zone).toStdString();
        const auto f = frameOf(id);
        ASSERT_TRUE(f);
        EXPECT_TRUE(within(*f, k.expected)) << rawValue(k.zone).toStdString() << ": " << f->x() << "," << f->y()
                                            << " " << f->width() << "x" << f->height();
    }
    EXPECT_TRUE(island.banners.isEmpty());
}

TEST_F(SnapX11Test, AWindowTooWideForHalfIsPutBackWithTheMessage)
{
    const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    const std::uint32_t id = startFixture({"--min-width", QString::number(half + 200)});
    const auto before = frameOf(id);
    ASSERT_TRUE(before);
    ASSERT_EQ(snap(WindowSnapZone::left), false);
    ASSERT_FALSE(island.banners.isEmpty());
    EXPECT_EQ(island.banners.last().detail, QString::fromLatin1(WindowSnapService::kRefused));
    // The put-back is not verified by the service; here it is.
    const bool back = QTest::qWaitFor([&] { return within(frameOf(id).value_or(QRectF()), *before); }, 3000);
    const QRectF now = frameOf(id).value_or(QRectF());
    EXPECT_TRUE(back) << "before " << before->x() << "," << before->y() << " " << before->width() << "x"
                      << before->height() << ", now " << now.x() << "," << now.y() << " " << now.width() << "x"
                      << now.height();
}

TEST_F(SnapX11Test, ARepeatMovesAcrossTwoMonitors)
{
    // Qt reads the monitors when it starts: the halves are set up here and
    // the case runs again in a child that starts with them.
    if (!qEnvironmentVariableIsSet("TARVIO_SNAP_TWO_MONITORS")) {
        const QRect whole = QGuiApplication::primaryScreen()->geometry();
        const int half = whole.width() / 2;
        const QString h = QString::number(whole.height());
        ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "snapleft", QString("%1/0x%2/0+0+0").arg(half).arg(h), "screen"}), 0);
        ASSERT_EQ(QProcess::execute("xrandr", {"--setmonitor", "snapright", QString("%1/0x%2/0+%1+0").arg(half).arg(h), "none"}), 0);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVIO_SNAP_TWO_MONITORS", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SnapX11Test.ARepeatMovesAcrossTwoMonitors"});
        const bool finished = child.waitForFinished(60000);
        for (const char* m : {"snapleft", "snapright"})
            QProcess::execute("xrandr", {"--delmonitor", m});
        ASSERT_TRUE(finished);
        EXPECT_EQ(child.exitCode(), 0) << "the two-monitor run failed";
        return;
    }
    const auto list = screens->screens();
    ASSERT_EQ(list.size(), 2u) << "Qt sees the two monitors";
    island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapRepeatDisplays = true; });
    const double half = list[0].frame.width;

    const std::uint32_t id = startFixture();
    ASSERT_EQ(snap(WindowSnapZone::right), true);
    const auto first = frameOf(id);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->x(), half / 2, 4) << "the right half of the left monitor";
    ASSERT_EQ(snap(WindowSnapZone::right), true);
    const auto second = frameOf(id);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->x(), half + half / 2, 4) << "on to the right half of the right monitor";
    ASSERT_EQ(snap(WindowSnapZone::right), true);
    EXPECT_NEAR(frameOf(id).value_or(QRectF()).x(), half / 2, 4) << "and round to the left one";
}

TEST_F(SnapX11Test, ATitleBarDragToTheNotchShowsThePaletteAndTheDropArranges)
{
    X11InputMonitor input(c, root);
    ASSERT_TRUE(input.available());
    input.start();
    island.updateSettings([](TarvioSettings& s) { s.extra.windowSnap = true; });
    // The pointer moved as a device moves it, and warped as scripts and
    // some remote desktops move it: no motion events come then, but the
    // window manager still drags the window.
    for (const bool warped : {false, true}) {
        SCOPED_TRACE(warped ? "warped pointer" : "XTest motion");
        WindowSnapService drag(island, {windows.get(), screens.get(), &permissions, &input, &clock});
        SnapPaletteWindow palette(drag);
        drag.setPaletteSurface({[&](const PaletteLayout& layout, const ScreenInfo&) { palette.showLayout(layout, screens->space()); },
                                [&] { palette.hide(); }});
        drag.sync();
        TARVIO_ASSERT_SOON(drag.dragRoadOn(), 2000);

        const std::uint32_t id = startFixture();
        const auto before = frameOf(id);
        ASSERT_TRUE(before);
        const auto pointerTo = [&](QPointF p) {
            if (warped)
                xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(p.x()), std::int16_t(p.y()));
            else
                xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(p.x()),
                                    std::int16_t(p.y()), 0);
            xcb_flush(c);
            QTest::qWait(30);
        };
        const auto button = [&](bool down) {
            xcb_test_fake_input(c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            QTest::qWait(60);
        };
        // Grab the title bar and carry the window up to the top centre.
        QPointF p(before->x() + 80, before->y() + 8);
        pointerTo(p);
        button(true);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPointF notch(screen.center().x(), 12);
        for (int i = 1; i <= 12; ++i)
            pointerTo(p + (notch - p) * (i / 12.0));
        TARVIO_ASSERT_SOON(drag.presenting(), 2000);
        ASSERT_TRUE(palette.isVisible());

        // Over the first tile: it lights.
        const ScreenRect tile = drag.palette()->tiles[0].second;
        const QPointF tileCentre = screens->space().pointToQt({tile.midX(), tile.midY()});
        pointerTo(tileCentre + QPointF(2, 0));
        pointerTo(tileCentre);
        TARVIO_ASSERT_SOON(drag.selectedZone() == WindowSnapZone::left, 2000);
        // Assistive technology reads one element per tile, by its zone's title.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&palette);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->childCount(), int(drag.palette()->tiles.size()));
        EXPECT_EQ(read->child(0)->text(QAccessible::Name), QStringLiteral("Left half"));
        EXPECT_TRUE(read->child(0)->rect().contains(tileCentre.toPoint())) << "where the tile is drawn";
        if (const QByteArray shots = qgetenv("TARVIO_SCREENSHOT_DIR"); !shots.isEmpty() && !warped) {
            QTest::qWait(150);
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shots) + "/snap-palette.png");
        }

        std::optional<bool> placed;
        QObject::connect(&drag, &WindowSnapService::placed, [&](bool ok) { placed = ok; });
        button(false);
        TARVIO_ASSERT_SOON(placed.has_value(), 3000);
        EXPECT_TRUE(*placed);
        EXPECT_FALSE(drag.presenting());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(within(frameOf(id).value_or(QRectF()), QRectF(area.x(), area.y(), area.width() / 2.0, area.height())))
            << "the left half";
    }
    input.stop();
}

TEST_F(SnapX11Test, SpacesStepToTheThirdOfFourDesktopsAndKeepItsName)
{
    ASSERT_EQ(QProcess::execute("xdotool", {"set_num_desktops", "4"}), 0);
    ASSERT_EQ(QProcess::execute("xdotool", {"set_desktop", "0"}), 0);
    X11Desktops desktops(clock);
    DesktopSpaces spaces(clock, island, desktops);
    std::optional<ManagedSpacesDisplay> shown;
    TARVIO_ASSERT_SOON(([&] {
        bool got = false;
        spaces.refresh(true, [&](std::optional<ManagedSpacesDisplay> d) { shown = d, got = true; });
        (void)QTest::qWaitFor([&] { return got; }, 1000);
        return shown && shown->spaces.size() == 4 && shown->currentID == 1;
    }()), 5000);

    spaces.move(3, QStringLiteral("Main"));
    TARVIO_ASSERT_SOON(spaces.navigating(), 3000); // after a fresh read
    TARVIO_ASSERT_SOON(!spaces.navigating(), 10000);
    EXPECT_TRUE(spaces.navigationError().isEmpty()) << spaces.navigationError().toStdString();
    ASSERT_TRUE(spaces.selected());
    EXPECT_EQ(spaces.selected()->currentID, 3u) << "the third desktop, in two verified steps";

    ASSERT_TRUE(spaces.rename(*spaces.selected()->current(), QStringLiteral("Review")));
    spaces.refresh(true, [](auto) {});
    const auto third = spaces.selected()->current();
    ASSERT_TRUE(third);
    EXPECT_EQ(spaceTitle(*third, island.settings(), [](const QString& t) { return t; }), QStringLiteral("Review"));
    EXPECT_EQ(island.settings().extra.spaceNames.at(QStringLiteral("desktop-3")), QStringLiteral("Review"));
}

} // namespace
