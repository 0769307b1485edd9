// Against the real X server of the test session, with a compositing manager
// the test starts and stops itself.
#include "features/timer/desktopeffects.h"
#include "features/timer/knockservice.h"
#include "features/timer/qml/effectwindows.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/qtscreens.h"
#include "platform/linux/x11compositor.h"
#include "platform/linux/x11inputmonitor.h"
#include "tests/support/x11input.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

using namespace tarvio;

namespace {

using test::ClickCounter;
using test::fakeClick;
using test::onX11;
using test::qtConnection;
using test::rootWindow;

class EffectsX11Test : public testing::Test {
protected:
    xcb_connection_t* c = nullptr;
    QProcess compositor;
    QtClock clock;
    std::unique_ptr<QtScreens> screens;
    std::unique_ptr<X11InputMonitor> input;
    ExtraPreferences extra;

    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
        if (QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
            GTEST_SKIP() << "needs xcompmgr (scripts/setup installs it)";
        c = qtConnection();
        screens = std::make_unique<QtScreens>(c, rootWindow(c));
        input = std::make_unique<X11InputMonitor>(c, rootWindow(c));
        input->start();
        startCompositor();
    }
    void TearDown() override
    {
        compositor.kill();
        compositor.waitForFinished(3000);
    }
    void startCompositor()
    {
        compositor.start(QStringLiteral("xcompmgr"), {});
        ASSERT_TRUE(compositor.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return compositorRunning(c, 0); }, 5000));
    }
    std::unique_ptr<DesktopEffects> makeEffects()
    {
        return std::make_unique<DesktopEffects>(clock, *input, *screens, DesktopEffects::Host{
            .extra = [this] { return extra; },
            .reduceMotion = [] { return false; },
            .displayID = [] { return 0u; },
            .accent = [] { return QColor(Qt::cyan); },
            .screenLocked = [] { return false; },
            .compositing = [this] { return compositorRunning(c, 0); },
            .modifiers = [this] { return input->modifiers(); },
            .makeOverlay =
                [this](PointerDecoration& d) -> std::unique_ptr<EffectWindow> {
                    return std::make_unique<PointerOverlayWindow>(screens->space(), d,
                                                                  [this] { return clock.monotonicSeconds(); });
                },
            .makePet =
                [this](const QString& name) -> std::unique_ptr<EffectWindow> {
                    return std::make_unique<PetWindow>(
                        screens->space(), name, [this] { return clock.monotonicSeconds(); }, [] { return false; },
                        [this] { return compositorRunning(c, 0); });
                },
        });
    }
};

} // namespace

TEST_F(EffectsX11Test, AClickThroughTheOverlayReachesTheWindowBeneathAndNoCompositorUnmapsIt)
{
    ClickCounter below;
    below.setGeometry(100, 200, 300, 200);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    extra.pointerHalo = true;
    extra.pointerTrail = QStringLiteral("Dots");
    auto effects = makeEffects();
    effects->sync();
    ASSERT_NE(effects->overlay(), nullptr);
    auto* overlay = dynamic_cast<QWindow*>(effects->overlay());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    EXPECT_FALSE(overlay->isActive());

    fakeClick(c, 200, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 3000));
    EXPECT_FALSE(overlay->isActive());

    compositor.kill();
    compositor.waitForFinished(3000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !compositorRunning(c, 0); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay->isVisible(); }, 3000));
    EXPECT_TRUE(effects->pointerUnavailable());
    effects->stop();
}

TEST_F(EffectsX11Test, TheCompanionWalksAlongTheWorkAreasBottom)
{
    extra.desktopPet = true;
    auto effects = makeEffects();
    effects->sync();
    ASSERT_NE(effects->pet(), nullptr);
    auto* pet = dynamic_cast<QWindow*>(effects->pet());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pet));
    const ScreenInfo main = screens->screens().front();
    const QRectF work = screens->space().toQt(main.visibleFrame);
    const int x0 = pet->x();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pet->x() >= x0 + 10; }, 3000)) << "it did not walk";
    EXPECT_NEAR(pet->y() + pet->height(), work.bottom() - 2, 1.5);
    effects->stop();
}

TEST_F(EffectsX11Test, ADoubleTapOfControlTogglesTheIsland)
{
    int toggles = 0;
    KnockService knocks(clock, KnockService::Host{
        .extra = [] {
            ExtraPreferences e;
            e.knockEnabled = true;
            return e;
        },
        .screenLocked = [] { return false; },
        .secureInput = [] { return false; },
        .toggleExpanded = [&](std::optional<IslandTab> tab) { toggles += tab ? 10 : 1; },
        .musicCommand = [](const QString&) {},
        .toggleMicrophone = [] {},
        .listen =
            [this](std::function<void(KnockService::Event)> fn) {
                if (!fn) {
                    input->setOnKeys({});
                    return;
                }
                input->setOnKeys([fn](bool down, std::uint32_t flags) {
                    fn({down ? KnockService::Event::Type::keyDown : KnockService::Event::Type::flagsChanged, flags});
                });
            },
    });
    knocks.sync();
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, XK_Control_L);
    ASSERT_TRUE(codes && codes[0]);
    const xcb_keycode_t control = codes[0];
    free(codes);
    xcb_key_symbols_free(symbols);
    for (int i = 0; i < 2; ++i) {
        xcb_test_fake_input(c, XCB_KEY_PRESS, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->modifiers() == KnockService::controlMask; }, 2000));
        xcb_test_fake_input(c, XCB_KEY_RELEASE, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        ASSERT_TRUE(QTest::qWaitFor([&] { return input->modifiers() == 0; }, 2000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return toggles == 1; }, 3000));
    knocks.stop();
}
