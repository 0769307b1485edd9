#include "tests/island/state/islandrig.h"

#include "features/system/audio/hudstate.h"

#include <QSignalSpy>

using namespace tarvio;
using tarvio::test::IslandRig;

namespace {

// Open settle time at speed 1 of the Calm preset: 0.66 × 1.3 / 0.92.
const double kOpenSettle = 0.66 * 1.3 / 0.92;
const double kCloseSettle = 0.48 * 1.15;

class IslandHover : public IslandRig {};

struct HoverOpenCase {
    const char* name;
    bool openOnHover;
    bool openOnTopEdge;
    double openDelay;
    bool fromTopEdge;
    bool timerLive;
    bool musicLive;
    bool mediaPreviewOnHover;
    double opensAfter; // < 0: nothing opens
    bool panel;        // the panel, else a preview
};

TEST_F(IslandHover, OpenFollowsSettingsDelaysAndActivities)
{
    const HoverOpenCase cases[] = {
        {"plain hover without delay", true, true, 0, false, false, false, true, 0, true},
        {"negative delay counts as none", true, true, -2, false, false, false, true, 0, true},
        {"plain hover waits the delay", true, true, 0.6, false, false, false, true, 0.6, true},
        {"plain hover switched off", false, true, 0, false, false, false, true, -1, true},
        {"top edge opens at once without plain hover", false, true, 0.6, true, false, false, true, 0, true},
        {"top edge switched off", true, false, 0, true, false, false, true, -1, true},
        {"live timer opens its preview at once", true, true, 0.6, false, true, false, true, 0, false},
        {"top edge with a live timer opens the preview", false, true, 0.6, true, true, false, true, 0, false},
        {"music without media preview opens the panel after the delay", true, true, 0.6, false, false, true, false,
         0.6, true},
        {"music with media preview opens it at once", true, true, 0.6, false, false, true, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.toggleExpanded(std::nullopt); // reset: open, then close below
        model.toggleExpanded(std::nullopt);
        clock.advance(5);
        settings([&](TarvioSettings& s) {
            s.openOnHover = c.openOnHover;
            s.openOnTopEdgeHover = c.openOnTopEdge;
            s.hoverOpenDelay = c.openDelay;
            s.mediaPreviewOnHover = c.mediaPreviewOnHover;
        });
        live([&](LiveActivityInputs& in) { in.timerStarted = c.timerLive; });
        MediaSnapshot media;
        if (c.musicLive) {
            media.bundleIdentifier = QStringLiteral("player");
            media.title = QStringLiteral("Song");
            media.playing = true;
        }
        rig.applyMedia(media);
        model.pointerMoved(false, std::nullopt, false);

        model.pointerChanged(true, c.fromTopEdge, std::nullopt);
        const auto opened = [&] { return c.panel ? model.isExpanded() : model.anyPreviewOpen(); };
        if (c.opensAfter < 0) {
            clock.advance(10);
            EXPECT_FALSE(model.isExpanded());
            EXPECT_FALSE(model.anyPreviewOpen());
        } else {
            if (c.opensAfter > 0) {
                clock.advance(c.opensAfter - 0.05);
                EXPECT_FALSE(opened());
            }
            clock.advance(0.05);
            EXPECT_TRUE(opened());
            if (!c.panel) {
                EXPECT_FALSE(model.isExpanded());
            }
        }
        model.pointerChanged(false, false, std::nullopt);
        clock.advance(10);
        EXPECT_FALSE(model.isExpanded());
        EXPECT_FALSE(model.anyPreviewOpen());
    }
}

TEST_F(IslandHover, TimerPreviewIsTheOtherActivityPreview)
{
    settings([](TarvioSettings& s) { s.openOnHover = true; });
    live([](LiveActivityInputs& in) { in.timerStarted = true; });
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(0);
    EXPECT_EQ(model.otherActivityHover(), MiniActivity::timer);
    EXPECT_FALSE(model.mediaHoverOpen());
}

TEST_F(IslandHover, ALocationOnTheNotchCountsAsTheTopEdge)
{
    settings([](TarvioSettings& s) {
        s.openOnHover = false;
        s.openOnTopEdgeHover = true;
    });
    model.pointerChanged(true, false, ScreenPoint{756, 975});
    clock.advance(0);
    EXPECT_TRUE(model.isExpanded());
}

TEST_F(IslandHover, ALocationOutsideTheHoverZoneCountsAsOutside)
{
    settings([](TarvioSettings& s) {
        s.openOnHover = true;
        s.hoverOpenDelay = 0.5;
    });
    // given a pending plain open from inside the notch's row but off the notch
    model.pointerChanged(true, false, std::nullopt);
    ASSERT_TRUE(model.hoverTaskActive());
    // when the island window reports the pointer far to the side of the pill
    model.pointerChanged(true, false, ScreenPoint{400, 975});
    // then it is outside: the open is cancelled
    EXPECT_FALSE(model.pointerInsidePanel());
    clock.advance(1);
    EXPECT_FALSE(model.isExpanded());
}

TEST_F(IslandHover, WithoutANotchTheLocationIsNotTested)
{
    model.setNotchGeometry(notch(false));
    settings([](TarvioSettings& s) { s.openOnHover = true; });
    model.pointerChanged(true, false, ScreenPoint{10, 10});
    clock.advance(0);
    EXPECT_TRUE(model.isExpanded());
}

TEST_F(IslandHover, AnActivityChangeDuringTheWaitOpensNothing)
{
    settings([](TarvioSettings& s) {
        s.openOnHover = true;
        s.hoverOpenDelay = 0.5;
    });
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(0.3);
    live([](LiveActivityInputs& in) { in.isAwake = true; });
    clock.advance(0.5);
    EXPECT_FALSE(model.isExpanded());
    EXPECT_FALSE(model.anyPreviewOpen());
}

struct CloseCase {
    const char* name;
    double closeDelay;
    bool viaTool;
    double closesAfter;
};

TEST_F(IslandHover, LeavingWaitsTheDelayAndTheGrace)
{
    const CloseCase cases[] = {
        {"no delay waits the open grace", 0, false, kOpenSettle},
        {"delay longer than the grace", 1.5, false, 1.5},
        {"island tool keeps four seconds", 0.9, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings([&](TarvioSettings& s) { s.hoverCloseDelay = c.closeDelay; });
        if (c.viaTool)
            model.openIslandTool(IslandTab::music);
        else
            model.toggleExpanded(std::nullopt);
        ASSERT_TRUE(model.isExpanded());
        model.pointerChanged(true, false, std::nullopt);
        model.pointerChanged(false, false, std::nullopt);
        EXPECT_TRUE(model.hoverClosePending());
        clock.advance(c.closesAfter - 0.01);
        EXPECT_TRUE(model.isExpanded());
        clock.advance(0.02);
        EXPECT_FALSE(model.isExpanded());
        EXPECT_FALSE(model.hoverClosePending());
        clock.advance(5);
    }
}

TEST_F(IslandHover, ComingBackBeforeTheDelayKeepsThePanelOpen)
{
    model.toggleExpanded(std::nullopt);
    clock.advance(2);
    model.pointerChanged(true, false, std::nullopt);
    model.pointerChanged(false, false, std::nullopt);
    clock.advance(0.5);
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(5);
    EXPECT_TRUE(model.isExpanded());
}

TEST_F(IslandHover, ABannerFreezesHovering)
{
    settings([](TarvioSettings& s) { s.openOnHover = true; });
    model.toggleExpanded(std::nullopt);
    model.pointerChanged(false, false, std::nullopt);
    ASSERT_TRUE(model.hoverClosePending());
    model.showBanner(banner("Copied"), true); // forced: closes the panel and shows
    model.toggleExpanded(std::nullopt);
    model.pointerChanged(false, false, std::nullopt);
    EXPECT_FALSE(model.hoverTaskActive());
    EXPECT_FALSE(model.hoverClosePending());
    clock.advance(3);
    EXPECT_TRUE(model.isExpanded());

    model.toggleExpanded(std::nullopt);
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(3);
    EXPECT_FALSE(model.isExpanded());
}

TEST_F(IslandHover, PinnedPanelStaysUntilUnpinnedAndThePointerIsReported)
{
    model.toggleExpanded(std::nullopt);
    model.setPinned(true);
    model.pointerChanged(false, false, std::nullopt);
    clock.advance(5);
    EXPECT_TRUE(model.isExpanded());

    model.setPinned(false);
    clock.advance(5);
    EXPECT_TRUE(model.isExpanded());
    model.pointerMoved(false, std::nullopt, false);
    clock.advance(1);
    EXPECT_FALSE(model.isExpanded());
}

TEST_F(IslandHover, PinnedDuringTheWaitCancelsTheClose)
{
    model.toggleExpanded(std::nullopt);
    clock.advance(2);
    model.pointerChanged(false, false, std::nullopt);
    model.setTransientInteraction(true);
    clock.advance(2);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_FALSE(model.hoverClosePending());
}

TEST_F(IslandHover, PomodoroCompletionHoldsThePanel)
{
    model.toggleExpanded(std::nullopt);
    model.setPomodoroCompletion(PomodoroCompletion::focus);
    model.pointerChanged(false, false, std::nullopt);
    model.pointerMoved(false, std::nullopt, false);
    clock.advance(5);
    EXPECT_TRUE(model.isExpanded());
}

TEST_F(IslandHover, LeavingTheMediaPreviewRunsItsCloseMotion)
{
    MediaSnapshot media;
    media.bundleIdentifier = QStringLiteral("player");
    media.title = QStringLiteral("Song");
    media.playing = true;
    rig.applyMedia(media);
    settings([](TarvioSettings& s) { s.openOnHover = true; });
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(0);
    ASSERT_TRUE(model.mediaHoverOpen());
    model.pointerChanged(false, false, std::nullopt);
    clock.advance(1);
    EXPECT_FALSE(model.mediaHoverOpen());
    EXPECT_TRUE(model.collapsingMediaPreview());
    clock.advance(kCloseSettle);
    EXPECT_FALSE(model.collapsingMediaPreview());
}

TEST_F(IslandHover, IdleCollapseComesAtTheTimeoutWithNothingTicking)
{
    settings([](TarvioSettings& s) { s.idleTimeoutSeconds = 10; });
    model.toggleExpanded(std::nullopt);
    model.pointerChanged(true, false, std::nullopt);
    clock.advance(6);
    model.pointerMoved(true, std::nullopt, true); // activity restarts the wait
    clock.advance(9.9);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_FALSE(model.collapseIfIdle());
    clock.advance(0.1);
    EXPECT_FALSE(model.isExpanded()) << "still open at the end of the wait";

    // A pinned panel keeps no wait; unpinned after a long rest, it goes at once.
    clock.advance(kCloseSettle);
    model.toggleExpanded(std::nullopt);
    model.setPinned(true);
    EXPECT_FALSE(model.idleCollapseArmed());
    clock.advance(30);
    EXPECT_TRUE(model.isExpanded());
    model.setPinned(false);
    EXPECT_TRUE(model.idleCollapseArmed());
    clock.advance(0);
    EXPECT_FALSE(model.isExpanded());
}

class IslandToggle : public IslandRig {};

TEST_F(IslandToggle, ClosingAnimatesUnlessBannersWaitOrMotionIsReduced)
{
    model.toggleExpanded(std::nullopt);
    model.toggleExpanded(std::nullopt);
    EXPECT_TRUE(model.collapsingExpanded());
    clock.advance(kCloseSettle);
    EXPECT_FALSE(model.collapsingExpanded());

    settings([](TarvioSettings& s) { s.reduceMotion = true; });
    model.toggleExpanded(std::nullopt);
    model.toggleExpanded(std::nullopt);
    EXPECT_FALSE(model.collapsingExpanded());

    settings([](TarvioSettings& s) { s.reduceMotion = false; });
    model.toggleExpanded(std::nullopt);
    model.showBanner(banner("A"), false);
    model.showBanner(banner("B"), false);
    EXPECT_FALSE(model.hasBanner());
    model.toggleExpanded(std::nullopt);
    EXPECT_FALSE(model.collapsingExpanded());
    EXPECT_EQ(shownTitle(), "A");
    EXPECT_EQ(waitingTitles(), QStringList{"B"});
}

TEST_F(IslandToggle, TabRules)
{
    // The settings tab opens the settings window instead.
    model.toggleExpanded(IslandTab::settings);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_FALSE(model.isExpanded());

    // A hidden tab is refused but the island is shown.
    model.hideIsland();
    model.toggleExpanded(IslandTab::usage);
    EXPECT_FALSE(model.islandHidden());
    EXPECT_FALSE(model.isExpanded());

    // ... unless an AI quota banner is on screen.
    IslandBanner quota = banner("Quota");
    quota.isAIQuota = true;
    model.showBanner(quota, false);
    model.toggleExpanded(IslandTab::usage);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::usage);

    // A visible tab opens on it, a second call switches.
    model.toggleExpanded(IslandTab::music);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::music);
    model.toggleExpanded(QStringLiteral("no such tab"));
    EXPECT_EQ(model.activeTab(), IslandTab::music);
}

struct DefaultTabCase {
    const char* name;
    const char* defaultTab;
    IslandTab expected;
};

TEST_F(IslandToggle, DefaultTabOnPlainOpen)
{
    const DefaultTabCase cases[] = {
        {"visible tab", "Media", IslandTab::music},
        {"previous tab keeps the last one", "Previous tab", IslandTab::focus},
        {"hidden tab keeps the last one", "Terminal", IslandTab::focus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.toggleExpanded(IslandTab::focus);
        model.toggleExpanded(std::nullopt);
        settings([&](TarvioSettings& s) { s.defaultTab = c.defaultTab; });
        model.toggleExpanded(std::nullopt);
        EXPECT_EQ(model.activeTab(), c.expected);
        model.toggleExpanded(std::nullopt);
    }
}

TEST_F(IslandToggle, PaletteAndHide)
{
    model.hideIsland();
    EXPECT_TRUE(model.islandHidden());
    model.setCommandQuery(QStringLiteral("calc"));
    model.openPalette();
    EXPECT_FALSE(model.islandHidden());
    EXPECT_TRUE(model.isExpanded());
    EXPECT_TRUE(model.commandPaletteOpen());
    EXPECT_TRUE(model.commandQuery().isEmpty());
    model.hideIsland();
    EXPECT_FALSE(model.isExpanded());
    EXPECT_FALSE(model.commandPaletteOpen());
}

TEST_F(IslandToggle, OpeningClearsPreviewsAndHuds)
{
    live([](LiveActivityInputs& in) { in.keyboardCleaning = true; });
    model.showMiniActivityControls(MiniActivity::keyboard);
    rig.system->hudState().setVolumeHUD(0.4);
    model.toggleExpanded(std::nullopt);
    EXPECT_FALSE(model.keyboardUnlockOpen());
    EXPECT_FALSE(rig.system->hudState().volumeHUD());
}

TEST_F(IslandToggle, PublishesOnlyChanges)
{
    QSignalSpy expanded(&model, &AppModel::expandedChanged);
    QSignalSpy tab(&model, &AppModel::activeTabChanged);
    model.toggleExpanded(IslandTab::music);
    model.toggleExpanded(IslandTab::music);
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(expanded.count(), 1);
    EXPECT_GT(layouts, 0);
}

} // namespace
