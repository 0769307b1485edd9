#include "features/timer/desktopeffects.h"

#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputmonitor.h"
#include "platform/fake/fakescreens.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct FakeWindow final : EffectWindow {
    int* made;
    bool visible = false;
    ScreenRect frame;
    int redraws = 0;
    explicit FakeWindow(int* made) : made(made) { ++*made; }
    void showAt(const ScreenRect& f) override
    {
        frame = f;
        visible = true;
    }
    void hide() override { visible = false; }
    bool shown() const override { return visible; }
    void redraw() override { ++redraws; }
};

class DesktopEffectsTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeInputMonitor input;
    FakeScreens screens;
    ExtraPreferences extra;
    bool reduce = false;
    bool locked = false;
    bool compositing = true;
    std::uint32_t modifiers = 0;
    std::uint32_t displayID = 0;
    int overlays = 0;
    int pets = 0;
    std::unique_ptr<DesktopEffects> effects;

    void SetUp() override
    {
        ScreenInfo main = FakeScreens::screen(1, 1000, 800);
        main.visibleFrame = {0, 40, 1000, 730}; // a panel below and above
        screens.list = {main, FakeScreens::screen(2, 600, 400, 1000, 0)};
        screens.converter.primary = QRectF(0, 0, 1000, 800);
        effects = std::make_unique<DesktopEffects>(clock, input, screens, DesktopEffects::Host{
            .extra = [this] { return extra; },
            .reduceMotion = [this] { return reduce; },
            .displayID = [this] { return displayID; },
            .accent = [] { return QColor(Qt::red); },
            .screenLocked = [this] { return locked; },
            .compositing = [this] { return compositing; },
            .modifiers = [this] { return modifiers; },
            .makeOverlay = [this](PointerDecoration&) { return std::make_unique<FakeWindow>(&overlays); },
            .makePet = [this](const QString&) { return std::make_unique<FakeWindow>(&pets); },
        });
    }
    FakeWindow* overlay() const { return static_cast<FakeWindow*>(effects->overlay()); }
    FakeWindow* pet() const { return static_cast<FakeWindow*>(effects->pet()); }
    void move(double x, double y) { input.position = QPointF(x, y); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            clock.advance(1.0 / 30);
    }
};

} // namespace

TEST_F(DesktopEffectsTest, SyncStartsOnlyForAWantedEffectAndNeverTwice)
{
    effects->sync();
    EXPECT_FALSE(effects->running());
    extra.pointerHalo = true;
    effects->sync();
    effects->sync();
    EXPECT_TRUE(effects->running());
    ticks(3);
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(overlay()->visible);
    extra.pointerHalo = false;
    effects->sync();
    EXPECT_FALSE(effects->running());
    EXPECT_EQ(effects->overlay(), nullptr);
}

TEST_F(DesktopEffectsTest, TrailAndRipplesAgeOutAndEightRipplesAtMost)
{
    extra.pointerTrail = QStringLiteral("Glow");
    extra.pointerRipple = true;
    effects->sync();
    for (int i = 0; i < 5; ++i) {
        move(100 + i * 10, 100);
        ticks(1);
    }
    // Still pointer: no more dots.
    const auto dots = effects->decoration().trail.size();
    ticks(3);
    EXPECT_EQ(effects->decoration().trail.size(), dots);
    EXPECT_DOUBLE_EQ(PointerDecoration::trailDiameter(QStringLiteral("Glow")), 9);
    EXPECT_DOUBLE_EQ(PointerDecoration::trailDiameter(QStringLiteral("Dots")), 5);
    for (int i = 0; i < 9; ++i)
        effects->click();
    EXPECT_EQ(effects->decoration().clicks.size(), 8u);
    // The trail point is in the overlay's own y-up space.
    EXPECT_DOUBLE_EQ(effects->decoration().trail.back().point.y, 700);
    ticks(17); // past half a second, and 0.55 s
    EXPECT_TRUE(effects->decoration().trail.empty());
    EXPECT_TRUE(effects->decoration().clicks.empty());
}

TEST_F(DesktopEffectsTest, ReduceMotionKeepsHaloButDropsTrailAndRipples)
{
    extra.pointerTrail = QStringLiteral("Dots");
    extra.pointerRipple = true;
    extra.pointerHalo = true;
    effects->sync();
    move(10, 10);
    ticks(1);
    effects->click();
    EXPECT_FALSE(effects->decoration().clicks.empty());
    reduce = true;
    move(20, 20);
    ticks(1);
    effects->click();
    EXPECT_TRUE(effects->decoration().trail.empty());
    EXPECT_TRUE(effects->decoration().clicks.empty());
    EXPECT_TRUE(overlay()->visible);
}

TEST_F(DesktopEffectsTest, SpotlightNeedsControlAndOptionAndLockHidesBoth)
{
    EXPECT_TRUE(spotlightHeld(true, 0x40000 | 0x80000));
    EXPECT_TRUE(spotlightHeld(true, 0x40000 | 0x80000 | 0x20000));
    EXPECT_FALSE(spotlightHeld(true, 0x40000));
    EXPECT_FALSE(spotlightHeld(true, 0x80000));
    EXPECT_FALSE(spotlightHeld(false, 0x40000 | 0x80000));

    extra.pointerSpotlight = true;
    extra.desktopPet = true;
    effects->sync();
    modifiers = 0x40000 | 0x80000;
    ticks(1);
    EXPECT_TRUE(effects->decoration().spotlight);
    locked = true;
    ticks(1);
    EXPECT_FALSE(overlay()->visible);
    EXPECT_FALSE(pet()->visible);
    locked = false;
    ticks(1);
    EXPECT_TRUE(overlay()->visible);
    EXPECT_TRUE(pet()->visible);
}

TEST_F(DesktopEffectsTest, AnotherScreenRebuildsTheOverlayAndWithoutACompositorNoneShows)
{
    extra.pointerTrail = QStringLiteral("Dots");
    effects->sync();
    move(100, 100);
    ticks(1);
    move(1100, 700); // the second screen, below the first's top
    ticks(1);
    EXPECT_EQ(overlays, 2);
    EXPECT_EQ(overlay()->frame, (ScreenRect{1000, 0, 600, 400}));
    EXPECT_EQ(effects->decoration().trail.size(), 1u);

    compositing = false;
    ticks(1);
    EXPECT_TRUE(effects->pointerUnavailable());
    EXPECT_FALSE(overlay()->visible);
}

TEST_F(DesktopEffectsTest, ColourMapping)
{
    const QColor accent(Qt::red);
    EXPECT_EQ(pointerColor(QStringLiteral("Green"), accent), QColor(0x30, 0xd1, 0x58));
    EXPECT_EQ(pointerColor(QStringLiteral("White"), accent), QColor(Qt::white));
    EXPECT_EQ(pointerColor(QStringLiteral("Accent"), accent), accent);
    EXPECT_EQ(pointerColor(QStringLiteral("Mauve"), accent), accent);
}

TEST(PetWalk, StepsClampsAndTurns)
{
    const struct {
        double position, direction, dt, speed;
        bool reduce;
        double width;
        double toPosition, toDirection;
    } cases[] = {
        {100, 1, 1.0 / 30, 1, false, 1000, 100 + 32.0 / 30, 1},
        {100, 1, 1.0 / 30, 2, false, 1000, 100 + 64.0 / 30, 1},
        {100, -1, 2, 1, false, 1000, 96.8, -1},  // a long gap moves a tenth of a second
        {100, 1, -1, 1, false, 1000, 100, 1},    // time going back moves nothing
        {921, 1, 0.05, 1, false, 1000, 922, -1}, // turns at the right end (1000 - 78)
        {1, -1, 0.05, 1, false, 1000, 0, 1},     // and at the left
        {500, 1, 0.05, 1, true, 1000, 500, 1},   // reduce motion stands still
        {0, 1, 0.05, 1, false, 50, 1, -1},       // narrower than the figure: 0 and 1
        {1, -1, 0.05, 1, false, 50, 0, 1},
        {5000, 1, 0, 1, true, 1000, 922, -1},    // another display clamps
    };
    for (const auto& c : cases) {
        PetWalk w{c.position, c.direction};
        w.step(c.dt, c.speed, c.reduce, c.width, 78);
        EXPECT_NEAR(w.position, c.toPosition, 1e-9) << c.position << " dt " << c.dt;
        EXPECT_EQ(w.direction, c.toDirection) << c.position << " dt " << c.dt;
    }
}

TEST_F(DesktopEffectsTest, CompanionWalksTheWorkAreaAndRebuildsOnlyForItsSignature)
{
    EXPECT_EQ(petSignature(QStringLiteral("Panda"), false, 1.0), QStringLiteral("Panda-false-1.0"));
    EXPECT_EQ(petSignature(QStringLiteral("Panda"), true, 1.5), QStringLiteral("Panda-true-1.5"));
    EXPECT_EQ(petSize(1.5), QSizeF(117, 141));

    extra.desktopPet = true;
    effects->sync();
    ticks(30);
    ASSERT_NE(pet(), nullptr);
    EXPECT_EQ(pets, 1);
    EXPECT_EQ(pet()->frame.y, 42); // two above the work area's bottom
    EXPECT_NEAR(pet()->frame.x, 32, 1.5);
    extra.petSpeed = 2;
    ticks(1);
    EXPECT_EQ(pets, 1);
    extra.petScale = 1.5;
    ticks(1);
    EXPECT_EQ(pets, 2);
    EXPECT_EQ(pet()->frame.width, 117);
    reduce = true;
    ticks(1);
    const double stood = pet()->frame.x;
    ticks(10);
    EXPECT_EQ(pets, 3);
    EXPECT_EQ(pet()->frame.x, stood);
    displayID = 2;
    reduce = false;
    ticks(1);
    EXPECT_EQ(pet()->frame.x >= 1000, true);
    effects->stop();
    EXPECT_EQ(effects->pet(), nullptr);
    EXPECT_GT(effects->walk().position, 0); // the walk survives a stop
}

TEST(PointerDecoration, PaintsHaloAndSpotlight)
{
    PointerDecoration d;
    d.pointer = {50, 50};
    d.preferences.pointerHalo = true;
    d.color = Qt::white;
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        d.paint(p, 300, 0);
    }
    EXPECT_GT(qAlpha(image.pixel(50, 250)), 0);  // inside the halo (y flipped)
    EXPECT_EQ(qAlpha(image.pixel(200, 100)), 0);
    d.spotlight = true;
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        d.paint(p, 300, 0);
    }
    EXPECT_EQ(qAlpha(image.pixel(290, 10)), 153);
    EXPECT_LT(qAlpha(image.pixel(100, 250)), 153);
}
