// Zones, the palette's geometry and the keyboard road on fakes.
#include "features/windows/windowsnapservice.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "model/windowsnap.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakescreens.h"
#include "platform/fake/fakewindowmanager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;
using Z = WindowSnapZone;

namespace {

QList<Z> zones(std::initializer_list<Z> z) { return QList<Z>(z); }

TEST(WindowSnapZones, DecodeKeepsKnownZonesOnceAndLegalRowCounts)
{
    struct Case {
        const char* json;
        QList<Z> zones;
        qint64 tiles;
    } cases[] = {
        {R"({"zones":["left","nowhere","left","full"],"tilesPerRow":4})", zones({Z::left, Z::full}), 4},
        {R"({})", WindowSnapDisplay::defaultZones(), 0},
        {R"({"zones":null,"tilesPerRow":null})", WindowSnapDisplay::defaultZones(), 0},
        {R"({"zones":[],"tilesPerRow":7})", {}, 0},
        {R"({"zones":["Left","right"],"tilesPerRow":8})", zones({Z::right}), 8},
    };
    for (const Case& c : cases) {
        const WindowSnapDisplay d = windowSnapDisplayFromJson(nlohmann::json::parse(c.json));
        EXPECT_EQ(d.zones, c.zones) << c.json;
        EXPECT_EQ(d.tilesPerRow, c.tiles) << c.json;
        EXPECT_EQ(windowSnapDisplayFromJson(toJson(d)), d) << "round trip of " << c.json;
    }
    EXPECT_ANY_THROW(windowSnapDisplayFromJson(nlohmann::json::parse(R"({"zones":"left"})")));
    EXPECT_ANY_THROW(windowSnapDisplayFromJson(nlohmann::json::parse(R"({"tilesPerRow":"4"})")));
}

TEST(WindowSnapZones, GroupsCoverEveryZoneOnceInTableOrder)
{
    QList<Z> all;
    for (const auto& g : windowSnapZoneGroups())
        all += g.zones;
    EXPECT_EQ(all, allWindowSnapZones());
    EXPECT_EQ(windowSnapZoneGroups().size(), 4);
    EXPECT_EQ(title(Z::rightThreeQuarters), QStringLiteral("Right three quarters"));
    EXPECT_DOUBLE_EQ(unitFrame(Z::centerThird).x, 1.0 / 3.0);
}

TEST(WindowSnapZones, ToggleGroupClearsAFullGroupElseAppendsTheMissing)
{
    const auto& halves = windowSnapZoneGroups()[0].zones;
    const auto& corners = windowSnapZoneGroups()[1].zones;
    WindowSnapDisplay d;
    d.zones = halves;
    d.toggleGroup(halves);
    EXPECT_TRUE(d.zones.isEmpty());
    d.toggleGroup(halves);
    EXPECT_EQ(d.zones, halves);

    d.zones = zones({Z::full, Z::topLeft});
    d.toggleGroup(halves);
    EXPECT_EQ(d.zones, zones({Z::full, Z::topLeft, Z::left, Z::right, Z::top, Z::bottom}));
    d.toggleGroup(corners);
    EXPECT_EQ(d.zones, zones({Z::full, Z::topLeft, Z::left, Z::right, Z::top, Z::bottom, Z::topRight, Z::bottomLeft,
                              Z::bottomRight}));
    d.toggleGroup({});
    EXPECT_EQ(d.zones.size(), 9) << "an empty group is all present: removing nothing";
}

TEST(WindowSnapZones, PaletteColumns)
{
    struct Case {
        int n;
        qint64 tiles;
        double width;
        PaletteGrid grid;
    } cases[] = {
        {10, 0, 1000, {10, 1}}, {10, 4, 1000, {4, 3}}, {5, 8, 1000, {8, 1}},
        {3, 0, 80, {1, 3}},     {20, 0, 1000, {17, 2}}, {4, 6, 10, {1, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paletteGrid(c.n, c.tiles, c.width), c.grid) << c.n << " zones, " << c.tiles << " per row, " << c.width;
}

TEST(WindowSnapZones, PaletteHangsFromTheNotchWithCentredRows)
{
    const ScreenRect screen{0, 0, 1000, 800};
    const PaletteLayout five = paletteLayout(WindowSnapDisplay::defaultZones(), 0, screen, 200, 32);
    EXPECT_EQ(five.panel, (ScreenRect{348, 696, 304, 104}));
    EXPECT_EQ(five.topInset, 40);
    ASSERT_EQ(five.tiles.size(), 5);
    // The five tiles make a row 272 wide centred in 304: the first starts
    // 16 points in, where the layout of the view puts it too.
    EXPECT_EQ(five.tiles[0].second, (ScreenRect{364, 800 - 40 - 48, 48, 48}));
    EXPECT_EQ(five.tiles[4].second.x, 364 + 4 * 56);

    QList<Z> ten = allWindowSnapZones().mid(0, 10);
    const PaletteLayout rows = paletteLayout(ten, 4, screen, 170, 30);
    ASSERT_EQ(rows.tiles.size(), 10);
    EXPECT_EQ(rows.panel.height, 3 * 48 + 2 * 8 + 38 + 16);
    const double rowStart = rows.panel.midX() - (4 * 56 - 8) / 2.0;
    EXPECT_EQ(rows.tiles[4].second.x, rowStart);
    EXPECT_EQ(rows.tiles[4].second.y, rows.tiles[0].second.y - 56);
    EXPECT_EQ(rows.tiles[8].second.x, rows.panel.midX() - (2 * 56 - 8) / 2.0) << "the short last row is centred";
    EXPECT_EQ(zoneAt(rows, rows.tiles[9].second.midX(), rows.tiles[9].second.midY()), ten[9]);
    EXPECT_EQ(zoneAt(rows, rows.tiles[0].second.maxX() + 4, rows.tiles[0].second.midY()), std::nullopt)
        << "between tiles";
}

TEST(WindowSnapZones, HotAreaAndZoneRectangles)
{
    EXPECT_EQ(notchHotArea({0, 0, 1000, 800}, 170, 30), (ScreenRect{370, 706, 260, 94}));
    EXPECT_EQ(notchHotArea({0, 0, 1000, 800}, 200, 32), (ScreenRect{370, 704, 260, 96}));
    const ScreenRect v{0, 0, 800, 600};
    EXPECT_EQ(zoneRect(Z::bottom, v), (ScreenRect{0, 0, 800, 300}));
    EXPECT_EQ(zoneRect(Z::topRight, v), (ScreenRect{400, 300, 400, 300}));
    EXPECT_EQ(zoneRect(Z::left, {100, 50, 800, 600}), (ScreenRect{100, 50, 400, 600}));
    const ScreenRect flipped = WindowSnapCoordinates::flip({100, 200, 300, 400}, 900);
    EXPECT_EQ(flipped, (ScreenRect{100, 300, 300, 400}));
    EXPECT_EQ(WindowSnapCoordinates::flip(flipped, 900), (ScreenRect{100, 200, 300, 400}));
}

TEST(WindowSnapZones, ScreenIndexAndTolerance)
{
    using WindowSnapCoordinates::approximatelyEqual;
    using WindowSnapCoordinates::screenIndex;
    EXPECT_EQ(screenIndex({0, 0, 10, 10}, {}), std::nullopt);
    EXPECT_EQ(screenIndex({5000, 5000, 10, 10}, {{0, 0, 100, 100}}), 0);
    const std::vector<ScreenRect> two{{0, 0, 100, 100}, {100, 0, 100, 100}};
    EXPECT_EQ(screenIndex({50, 0, 100, 50}, two), 0) << "equal overlaps keep the lower index";
    EXPECT_EQ(screenIndex({60, 0, 100, 50}, two), 1);
    EXPECT_EQ(screenIndex({900, 900, 10, 10}, two), 0) << "no overlap";
    EXPECT_TRUE(approximatelyEqual({4, 0, 10, 10}, {0, 0, 10, 10}, 4.0));
    EXPECT_FALSE(approximatelyEqual({4.01, 0, 10, 10}, {0, 0, 10, 10}, 4.0));
    EXPECT_FALSE(approximatelyEqual({0, 0, 10, 15}, {0, 0, 10, 10}, 4.0));
}

// ---- The keyboard road ----

// Displays side by side, 800 x 600 each, the primary at screen x 0; Qt's
// origin is the primary's top left.
struct Rig {
    FakeIslandContext island;
    FakeScreens screens;
    FakeWindowManager windows;
    FakePermissions permissions;
    WindowSnapService service{island, {&windows, &screens, &permissions}};

    explicit Rig(std::vector<double> xs = {0})
    {
        for (std::size_t i = 0; i < xs.size(); ++i)
            screens.list.push_back(FakeScreens::screen(std::uint32_t(i + 1), 800, 600, xs[i], 0));
        screens.converter = ScreenSpace{QRectF(0, 0, 800, 600)};
        permissions.trusted = true;
        island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapKeyboard = true; });
        windows.add(7, QRectF(100, 100, 300, 200));
        windows.active = 7;
    }
    QRectF frame() const { return windows.windows.at(7).managed.frame; }
    QString lastWarning() const { return island.banners.isEmpty() ? QString() : island.banners.last().detail; }
};

TEST(KeyboardSnap, PlacesTheActiveWindowInTheZone)
{
    Rig rig;
    rig.windows.windows[7].managed.maximizedVertically = true;
    rig.service.snapFocused(Z::right);
    EXPECT_EQ(rig.frame(), QRectF(400, 0, 400, 600));
    EXPECT_FALSE(rig.windows.windows[7].managed.maximizedVertically);
    EXPECT_TRUE(rig.island.banners.isEmpty());
    rig.service.snapFocused(Z::bottomLeft);
    EXPECT_EQ(rig.frame(), QRectF(0, 300, 400, 300)) << "Qt's y grows down: the bottom half starts at 300";
}

TEST(KeyboardSnap, RefusalsAndSilentStops)
{
    struct Case {
        const char* what;
        std::function<void(Rig&)> setup;
        QString warning; // empty: nothing shown
        bool requested;
    } cases[] = {
        {"switched off", [](Rig& r) { r.island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapKeyboard = false; }); }, {}, false},
        {"locked", [](Rig& r) { r.island.locked = true; }, {}, false},
        {"no trust", [](Rig& r) { r.permissions.trusted = false; }, WindowSnapService::kNoTrust, false},
        {"no active window", [](Rig& r) { r.windows.active = 0; }, WindowSnapService::kNoWindow, false},
        {"ours, full-screen or fixed", [](Rig& r) { r.windows.windows[7].arrangeable = false; }, WindowSnapService::kNoWindow, false},
        {"no screens", [](Rig& r) { r.screens.list.clear(); }, {}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        c.setup(rig);
        rig.service.snapFocused(Z::left);
        EXPECT_EQ(rig.lastWarning(), c.warning) << c.what;
        EXPECT_EQ(!rig.windows.requests.empty(), c.requested) << c.what;
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(rig.island.banners.last().title, QStringLiteral("Window Snap"));
            EXPECT_EQ(rig.island.banners.last().symbol, QStringLiteral("macwindow"));
            EXPECT_TRUE(rig.island.banners.last().isWarning);
        }
    }
}

TEST(KeyboardSnap, VerifiesWithinFourPointsAndPutsBackOtherwise)
{
    struct Case {
        QSizeF minimum;
        QPointF offset;
        bool placed;
    } cases[] = {
        {{}, {3, 0}, true},
        {{}, {0, 4}, true},
        {{}, {5, 0}, false},
        {{500, 0}, {}, false}, // wider than half the display
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.windows.windows[7].managed.maximizedHorizontally = true;
        rig.windows.windows[7].minimum = c.minimum;
        rig.windows.windows[7].offset = c.offset;
        bool placed = !c.placed;
        QObject::connect(&rig.service, &WindowSnapService::placed, [&placed](bool ok) { placed = ok; });
        rig.service.snapFocused(Z::left);
        EXPECT_EQ(placed, c.placed) << c.offset.x() << "," << c.offset.y() << " min " << c.minimum.width();
        if (c.placed) {
            EXPECT_TRUE(rig.windows.restored.empty());
            continue;
        }
        ASSERT_EQ(rig.windows.restored.size(), 1u);
        EXPECT_EQ(rig.frame(), QRectF(100, 100, 300, 200)) << "the frame before the attempt";
        EXPECT_TRUE(rig.windows.windows[7].managed.maximizedHorizontally) << "and its maximized state";
        EXPECT_EQ(rig.lastWarning(), WindowSnapService::kRefused);
    }
}

TEST(KeyboardSnap, RepeatStepsAcrossDisplaysAndWraps)
{
    // Listed out of order: the road sorts by x.
    Rig rig({0, -800, 800});
    rig.island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapRepeatDisplays = true; });
    rig.service.snapFocused(Z::left);
    EXPECT_EQ(rig.frame(), QRectF(0, 0, 400, 600)) << "first the middle display";
    rig.service.snapFocused(Z::left);
    EXPECT_EQ(rig.frame(), QRectF(-800, 0, 400, 600)) << "then the one on the left";
    rig.service.snapFocused(Z::left);
    EXPECT_EQ(rig.frame(), QRectF(800, 0, 400, 600)) << "wrapping to the right end";

    rig.service.snapFocused(Z::right);
    EXPECT_EQ(rig.frame(), QRectF(1200, 0, 400, 600));
    rig.service.snapFocused(Z::right);
    EXPECT_EQ(rig.frame(), QRectF(-400, 0, 400, 600)) << "right wraps from the rightmost to the leftmost";
}

TEST(KeyboardSnap, WithoutRepeatOrWithOneDisplayItStays)
{
    Rig one;
    one.island.updateSettings([](TarvioSettings& s) { s.extra.windowSnapRepeatDisplays = true; });
    one.service.snapFocused(Z::left);
    one.service.snapFocused(Z::left);
    EXPECT_EQ(one.frame(), QRectF(0, 0, 400, 600));

    Rig two({0, 800});
    two.service.snapFocused(Z::right);
    two.service.snapFocused(Z::right);
    EXPECT_EQ(two.frame(), QRectF(400, 0, 400, 600));
    EXPECT_EQ(two.windows.requests.size(), 2u);
}

TEST(KeyboardSnap, AWindowThatIsGoneIsLeftSilently)
{
    Rig rig;
    const ManagedWindow gone{99, QRectF(0, 0, 10, 10)};
    bool result = true;
    rig.service.apply(gone, Z::full, rig.screens.list[0], [&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(rig.island.banners.isEmpty());
    EXPECT_TRUE(rig.windows.requests.empty());
}

} // namespace

// ---- The drag road ----

#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputmonitor.h"

namespace {

// One 1000 x 800 display without a notch; the palette of five tiles hangs
// at x 348..652 (Qt), y 0..102 with the plain notch (30 high).
struct DragRig {
    FakeIslandContext island;
    FakeScreens screens;
    FakeWindowManager windows;
    FakePermissions permissions;
    FakeInputMonitor input;
    FakeClock clock;
    WindowSnapService service{island, {&windows, &screens, &permissions, &input, &clock}};
    int presentationChanges = 0;

    DragRig()
    {
        ScreenInfo s = FakeScreens::screen(1, 1000, 800);
        s.windowSnapKey = QStringLiteral("KEY-1");
        screens.list = {s};
        screens.converter = ScreenSpace{QRectF(0, 0, 1000, 800)};
        permissions.trusted = true;
        island.updateSettings([](TarvioSettings& s) { s.extra.windowSnap = true; });
        windows.add(7, QRectF(300, 300, 400, 300));
        input.running = true;
        service.onPresentationChange = [this] { ++presentationChanges; };
        service.sync();
    }
    // Presses on the window, then drags it (and the pointer) by (dx, dy).
    void pressOnWindow(QPointF at = {500, 310})
    {
        input.position = at;
        input.press();
    }
    void dragTo(QPointF pointer, QPointF windowOrigin, QSizeF size = {400, 300})
    {
        clock.advance(0.05);
        windows.windows[7].managed.frame = QRectF(windowOrigin, size);
        input.move(pointer);
    }
    // A point of the palette's tile `k` in Qt coordinates.
    QPointF tileCentre(int k) const
    {
        const ScreenRect t = service.palette()->tiles[k].second;
        return screens.converter.pointToQt({t.midX(), t.midY()});
    }
};

TEST(DragRoad, OnlyWithTheSettingAndTheGrant)
{
    DragRig rig;
    EXPECT_TRUE(rig.service.dragRoadOn());
    rig.island.updateSettings([](TarvioSettings& s) { s.extra.windowSnap = false; });
    rig.service.sync();
    EXPECT_FALSE(rig.service.dragRoadOn());
    rig.island.updateSettings([](TarvioSettings& s) { s.extra.windowSnap = true; });
    rig.permissions.trusted = false;
    rig.service.sync();
    EXPECT_FALSE(rig.service.dragRoadOn());
}

TEST(DragRoad, ADragToTheNotchShowsThePaletteAndTheDropArranges)
{
    // Motion events, or a warped pointer that sends none (scripts, some
    // remote desktops): the held button is sampled on a timer then.
    for (const bool warped : {false, true}) {
        SCOPED_TRACE(warped ? "warped pointer" : "motion events");
        DragRig rig;
        const auto dragTo = [&](QPointF pointer, QPointF origin) {
            if (!warped)
                return rig.dragTo(pointer, origin);
            rig.windows.windows[7].managed.frame = QRectF(origin, QSizeF(400, 300));
            rig.input.position = pointer;
            rig.clock.advance(WindowSnapService::kMotionlessSeconds + WindowSnapService::kSampleSeconds);
        };
        rig.pressOnWindow();
        dragTo({500, 200}, {300, 190});
        EXPECT_FALSE(rig.service.presenting()) << "away from the notch";
        dragTo({500, 20}, {300, 10});
        ASSERT_TRUE(rig.service.presenting());
        EXPECT_EQ(rig.presentationChanges, 1);
        EXPECT_EQ(rig.service.palette()->panel, (ScreenRect{348, 800 - 102, 304, 102}));
        EXPECT_EQ(rig.service.selectedZone(), std::nullopt) << "the pointer is above the tiles";

        dragTo(rig.tileCentre(0), {300, 20});
        EXPECT_EQ(rig.service.selectedZone(), WindowSnapZone::left);
        rig.input.release();
        EXPECT_FALSE(rig.service.presenting());
        EXPECT_EQ(rig.presentationChanges, 2);
        EXPECT_EQ(rig.windows.windows[7].managed.frame, QRectF(0, 0, 500, 800)) << "the left half";
        const int reads = rig.windows.frameReads;
        rig.clock.advance(1);
        EXPECT_EQ(rig.windows.frameReads, reads) << "no sampling once the button is up";
    }
}

TEST(DragRoad, WhatNeverOpensOrNeverDrops)
{
    {
        DragRig rig; // a plain click
        rig.pressOnWindow({500, 20});
        rig.input.release();
        EXPECT_EQ(rig.presentationChanges, 0);
        EXPECT_TRUE(rig.windows.requests.empty());
    }
    struct Move {
        QPointF origin;
        QSizeF size;
        bool dragged;
    } moves[] = {
        {{305, 304}, {400, 300}, true},  // 5 + 4 = 9
        {{304, 304}, {400, 300}, false}, // 4 + 4 = 8
        {{320, 320}, {404, 300}, false}, // resized by a corner
    };
    for (const Move& m : moves) {
        DragRig rig;
        rig.pressOnWindow();
        rig.dragTo({500, 20}, m.origin, m.size);
        EXPECT_EQ(rig.service.presenting(), m.dragged) << m.origin.x() << "," << m.origin.y() << " " << m.size.width();
    }
    {
        DragRig rig; // released between tiles
        rig.pressOnWindow();
        rig.dragTo({500, 20}, {300, 10});
        const QPointF between = rig.tileCentre(0) + QPointF(28, 0);
        rig.dragTo(between, {300, 12});
        EXPECT_EQ(rig.service.selectedZone(), std::nullopt);
        rig.input.release();
        EXPECT_TRUE(rig.windows.requests.empty());
    }
    {
        DragRig rig; // released 10 points outside the palette after a tile was lit
        rig.pressOnWindow();
        rig.dragTo({500, 20}, {300, 10});
        rig.dragTo(rig.tileCentre(4), {300, 12});
        EXPECT_EQ(rig.service.selectedZone(), WindowSnapZone::right);
        rig.dragTo({652 + 10, 60}, {300, 14});
        EXPECT_TRUE(rig.service.presenting()) << "within the 12-point margin";
        EXPECT_EQ(rig.service.selectedZone(), std::nullopt);
        rig.input.release();
        EXPECT_TRUE(rig.windows.requests.empty());
    }
    {
        DragRig rig; // 13 points outside the palette and the hot area
        rig.pressOnWindow();
        rig.dragTo({500, 20}, {300, 10});
        rig.dragTo({652 + 13, 60}, {300, 14});
        EXPECT_FALSE(rig.service.presenting());
    }
}

TEST(DragRoad, ThrottleDismissalAndEmptyDisplays)
{
    DragRig rig;
    rig.pressOnWindow();
    rig.dragTo({500, 20}, {300, 10});
    ASSERT_TRUE(rig.service.presenting());
    rig.windows.windows[7].managed.frame = QRectF(300, 12, 400, 300);
    rig.clock.advance(0.01);
    rig.input.move(rig.tileCentre(2));
    EXPECT_EQ(rig.service.selectedZone(), std::nullopt) << "a sample 10 ms after the last is skipped";

    rig.clock.advance(30);
    EXPECT_FALSE(rig.service.presenting()) << "dismissed after 30 s";
    rig.dragTo({500, 20}, {300, 16});
    EXPECT_FALSE(rig.service.presenting()) << "abandoned until the next press";

    DragRig empty;
    empty.island.updateSettings([](TarvioSettings& s) {
        WindowSnapDisplay none;
        none.zones.clear();
        s.extra.windowSnapDisplays[QStringLiteral("KEY-1")] = none;
    });
    empty.pressOnWindow();
    empty.dragTo({500, 20}, {300, 10});
    EXPECT_FALSE(empty.service.presenting()) << "no zones, no palette";

    DragRig locked;
    locked.pressOnWindow();
    locked.dragTo({500, 20}, {300, 10});
    locked.island.locked = true;
    locked.dragTo({500, 22}, {300, 12});
    EXPECT_FALSE(locked.service.presenting());
}

} // namespace
