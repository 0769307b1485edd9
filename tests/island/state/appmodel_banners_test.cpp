#include "tests/island/state/islandrig.h"

#include "features/timer/focustimer.h"

using namespace tarvio;
using tarvio::test::IslandRig;

namespace {

class BannerQueue : public IslandRig {
protected:
    BannerQueue() { settings([](TarvioSettings& s) { s.bannerDuration = 5; }); }

    void openPanel()
    {
        if (!model.isExpanded())
            model.toggleExpanded(std::nullopt);
    }
    void closePanel()
    {
        if (model.isExpanded())
            model.toggleExpanded(std::nullopt);
    }
};

TEST_F(BannerQueue, ClosedPanelReplacesAtOnce)
{
    model.showBanner(banner("A"), false);
    model.showBanner(banner("B"), false);
    EXPECT_EQ(shownTitle(), "B");
    EXPECT_TRUE(model.pendingBanners().isEmpty());
    clock.advance(5);
    EXPECT_FALSE(model.hasBanner()); // A is never shown again
}

TEST_F(BannerQueue, OpenPanelQueuesUntilItCloses)
{
    openPanel();
    model.showBanner(banner("A"), false);
    model.showBanner(banner("B"), false);
    EXPECT_FALSE(model.hasBanner());
    EXPECT_EQ(waitingTitles(), (QStringList{"A", "B"}));
    clock.advance(30);
    EXPECT_FALSE(model.hasBanner());

    closePanel();
    EXPECT_EQ(shownTitle(), "A");
    clock.advance(5);
    EXPECT_EQ(shownTitle(), "B");
    clock.advance(5);
    EXPECT_FALSE(model.hasBanner());
}

TEST_F(BannerQueue, OpeningPutsTheBannerOnScreenBackInFront)
{
    model.showBanner(banner("X"), false);
    openPanel();
    model.showBanner(banner("Y"), false);
    EXPECT_FALSE(model.hasBanner());
    EXPECT_EQ(waitingTitles(), (QStringList{"X", "Y"}));
    clock.advance(10);
    closePanel();
    EXPECT_EQ(shownTitle(), "X");
}

TEST_F(BannerQueue, AGreetingOnScreenIsNotQueuedBack)
{
    IslandBanner hello = banner("Hello");
    hello.isGreeting = true;
    model.showBanner(hello, false);
    openPanel();
    model.showBanner(banner("Y"), false);
    EXPECT_EQ(waitingTitles(), QStringList{"Y"});
}

TEST_F(BannerQueue, AGreetingShowsAtOnceEvenWithThePanelOpen)
{
    openPanel();
    model.showBanner(banner("A"), false);
    IslandBanner hello = banner("Hello");
    hello.isGreeting = true;
    model.showBanner(hello, false);
    EXPECT_EQ(shownTitle(), "Hello");
    clock.advance(60);
    EXPECT_EQ(shownTitle(), "Hello"); // no timer
}

TEST_F(BannerQueue, ForcedBannerClosesThePanelAtOnce)
{
    model.showBanner(banner("X"), false);
    openPanel();
    model.setTransientInteraction(true);
    model.showBanner(banner("Done"), true);
    EXPECT_FALSE(model.isExpanded());
    EXPECT_FALSE(model.collapsingExpanded());
    EXPECT_FALSE(model.transientInteraction());
    EXPECT_EQ(shownTitle(), "Done");
    // The banner it displaced (back in front when the panel opened) is next.
    clock.advance(5);
    EXPECT_EQ(shownTitle(), "X");
}

TEST_F(BannerQueue, ForcedBannerPutsTheDisplacedOneFirst)
{
    model.showBanner(banner("X"), false);
    model.showBanner(banner("Lock"), true);
    EXPECT_EQ(shownTitle(), "Lock");
    EXPECT_EQ(waitingTitles(), QStringList{"X"});
}

TEST_F(BannerQueue, CameraBannerClosesThePanelAfterTheWaitingOnes)
{
    openPanel();
    model.showBanner(banner("A"), false);
    IslandBanner camera = banner("Camera in use");
    camera.symbol = QStringLiteral("video.fill");
    model.showBanner(camera, false);
    EXPECT_FALSE(model.isExpanded());
    EXPECT_EQ(shownTitle(), "A");
    clock.advance(5);
    EXPECT_EQ(shownTitle(), "Camera in use");
}

TEST_F(BannerQueue, JoiningTheQueueKeepsTheTimerOfTheBannerOnScreen)
{
    // given: X waits behind a forced banner, so the queue is not empty
    model.showBanner(banner("X"), false);
    model.showBanner(banner("Forced"), true);
    clock.advance(2);
    // when: another banner arrives and only joins the queue
    model.showBanner(banner("N"), false);
    EXPECT_EQ(shownTitle(), "Forced");
    EXPECT_EQ(waitingTitles(), (QStringList{"X", "N"}));
    // then: the banner on screen still leaves on its own, and the queue moves on
    clock.advance(3);
    EXPECT_EQ(shownTitle(), "X");
    clock.advance(5);
    EXPECT_EQ(shownTitle(), "N");
    clock.advance(5);
    EXPECT_FALSE(model.hasBanner());
}

TEST_F(BannerQueue, HidingTheIslandShowsTheWaitingBanner)
{
    openPanel();
    model.showBanner(banner("A"), false);
    model.hideIsland();
    EXPECT_EQ(shownTitle(), "A");
    EXPECT_TRUE(model.pendingBanners().isEmpty());
}

TEST_F(BannerQueue, AReplacedPersistentBannerComesBack)
{
    IslandBanner update = banner("Update available");
    update.persistent = true;
    model.showBanner(update, false);
    clock.advance(60);
    EXPECT_EQ(shownTitle(), "Update available");

    model.showBanner(banner("Copied"), false);
    EXPECT_EQ(shownTitle(), "Copied");
    EXPECT_EQ(waitingTitles(), QStringList{"Update available"});
    clock.advance(5);
    EXPECT_EQ(shownTitle(), "Update available");
    clock.advance(60);
    EXPECT_EQ(shownTitle(), "Update available");
}

TEST_F(BannerQueue, ADisplacedPomodoroCompletionKeepsItsBannerAndItsChoice)
{
    IslandBanner done = banner("Focus complete");
    done.persistent = true;
    done.isPomodoroCompletion = true;
    model.setPomodoroCompletion(PomodoroCompletion::focus);
    model.showBanner(done, true);
    model.showBanner(banner("Battery low"), false);
    clock.advance(5); // the battery banner leaves; no timer reset happened
    EXPECT_EQ(model.pomodoroCompletion(), PomodoroCompletion::focus);
    EXPECT_EQ(shownTitle(), "Focus complete");
}

TEST_F(BannerQueue, DismissingAPomodoroCompletionReadiesAWorkPeriod)
{
    settings([](TarvioSettings& s) { s.pomodoroWork = 30; });
    live([](LiveActivityInputs& in) {
        in.timerIsBreak = true;
        in.focusAlreadyCounted = true;
    });
    IslandBanner done = banner("Break complete");
    done.persistent = true;
    done.isPomodoroCompletion = true;
    model.setPomodoroCompletion(PomodoroCompletion::rest);
    model.showBanner(done, true);
    model.dismissBanner();
    EXPECT_FALSE(model.pomodoroCompletion());
    EXPECT_FALSE(model.timerIsBreak());
    EXPECT_FALSE(model.liveActivityInputs().focusAlreadyCounted);
    EXPECT_EQ(rig.timer->focusTimer().remaining(), 1800);
    EXPECT_EQ(rig.timer->focusTimer().duration(), 1800);
}

TEST_F(BannerQueue, DismissingAnotherBannerLeavesTheTimerAlone)
{
    const double remaining = rig.timer->focusTimer().remaining();
    model.setPomodoroCompletion(PomodoroCompletion::focus);
    model.showBanner(banner("Copied"), false);
    model.dismissBanner();
    EXPECT_EQ(model.pomodoroCompletion(), PomodoroCompletion::focus);
    EXPECT_EQ(rig.timer->focusTimer().remaining(), remaining);
}

TEST_F(BannerQueue, LockedScreenDropsBanners)
{
    rig.system->screenLockState().setScreenIsLocked(true);
    model.showBanner(banner("A"), false);
    model.showBanner(banner("B"), true);
    EXPECT_FALSE(model.hasBanner());
    EXPECT_TRUE(model.pendingBanners().isEmpty());
    rig.system->screenLockState().setScreenIsLocked(false);
    EXPECT_FALSE(model.hasBanner());
}

TEST_F(BannerQueue, Durations)
{
    // A newer banner is not dismissed by the older one's timer.
    model.showBanner(banner("A"), false);
    clock.advance(4);
    model.showBanner(banner("B"), false);
    clock.advance(1.5);
    EXPECT_EQ(shownTitle(), "B");
    // Changing the duration leaves the running timer alone.
    settings([](TarvioSettings& s) { s.bannerDuration = 30; });
    clock.advance(3.5);
    EXPECT_FALSE(model.hasBanner());
    // The next banner takes the new duration.
    model.showBanner(banner("C"), false);
    clock.advance(29);
    EXPECT_EQ(shownTitle(), "C");
    clock.advance(1);
    EXPECT_FALSE(model.hasBanner());
}

struct WidthCase {
    const char* name;
    bool live;
    bool hasNotch;
    int extras;
    std::optional<double> given;
    double expected;
};

TEST_F(BannerQueue, ReplacingActivityWidth)
{
    const WidthCase cases[] = {
        {"no live activity", false, true, 0, std::nullopt, 0},
        {"floating with a live activity", true, false, 0, std::nullopt, 290},
        {"attached to a 200 notch", true, true, 0, std::nullopt, 320},
        {"with two extra badges", true, true, 2, std::nullopt, 320 + 168},
        {"given by the builder", true, true, 0, 77.0, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.setNotchGeometry(notch(c.hasNotch));
        live([&](LiveActivityInputs& in) {
            in = {};
            in.isAwake = c.live;
            in.screenRecordingActive = c.extras >= 1;
            in.keyboardCleaning = c.extras >= 2;
        });
        IslandBanner b = banner("W");
        b.replacingActivityWidth = c.given;
        model.showBanner(b, false);
        ASSERT_TRUE(model.banner());
        EXPECT_EQ(model.banner()->replacingActivityWidth, c.expected);
    }
}

TEST_F(BannerQueue, RemoveById)
{
    model.showBanner(banner("Shown"), false);
    openPanel();
    IslandBanner waiting = banner("Waiting");
    const QUuid waitingId = waiting.id;
    model.showBanner(waiting, false);
    model.showBanner(banner("Last"), false);
    closePanel();
    ASSERT_EQ(shownTitle(), "Shown");
    const QUuid shownId = model.banner()->id;

    model.removeBanner(QUuid::createUuid());
    EXPECT_EQ(waitingTitles(), (QStringList{"Waiting", "Last"}));
    model.removeBanner(waitingId);
    EXPECT_EQ(shownTitle(), "Shown");
    EXPECT_EQ(waitingTitles(), QStringList{"Last"});
    model.removeBanner(shownId);
    EXPECT_EQ(shownTitle(), "Last");
}

TEST_F(BannerQueue, ClickOpensTheDestinationAndDismisses)
{
    IslandBanner b = banner("Download finished");
    b.destinationTab = IslandTab::shelf;
    model.showBanner(b, false);
    model.openIslandFromBanner();
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::shelf);
    EXPECT_FALSE(model.hasBanner());

    closePanel();
    model.openIslandFromBanner(); // no banner: the active tab
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::shelf);
}

TEST_F(BannerQueue, ActionsRunAndMayDismiss)
{
    int later = 0;
    IslandBanner b = banner("Tarvio updated");
    b.persistent = true;
    b.primaryTitle = QStringLiteral("Later");
    b.primaryAction = [&] {
        ++later;
        model.dismissBanner();
    };
    model.showBanner(b, false);
    model.triggerBannerAction(1); // no secondary action
    EXPECT_TRUE(model.hasBanner());
    model.triggerBannerAction(0);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(model.hasBanner());
}

TEST_F(BannerQueue, SwipeDismissesEarly)
{
    model.showBanner(banner("A"), false);
    clock.advance(1);
    model.dismissBanner();
    EXPECT_FALSE(model.hasBanner());
    EXPECT_FALSE(model.bannerTimerActive());
}

TEST_F(BannerQueue, ReducedMotionRemovesTheAnimation)
{
    EXPECT_DOUBLE_EQ(model.bannerAnimationSeconds(), 0.24);
    settings([](TarvioSettings& s) { s.reduceMotion = true; });
    EXPECT_DOUBLE_EQ(model.bannerAnimationSeconds(), 0);
}

} // namespace

namespace {

// The greeting's time ends by taking the greeting away, and only the
// greeting: a banner that replaced it in the meantime stays on screen.
class GreetingEnd : public BannerQueue {
protected:
    void greet()
    {
        settings([](TarvioSettings& s) { s.greeting = true; });
        // A later start: no tour opens the panel afterwards.
        domains.memoryStandard().setBool(QStringLiteral("tarvio.featureTourCompleted"), true);
        IslandBanner hello = banner("Hello");
        hello.isGreeting = true;
        model.showBanner(hello, false);
        model.decideOnboarding(true);
    }
};

TEST_F(GreetingEnd, TakesTheGreetingAway)
{
    greet();
    clock.advance(60);
    EXPECT_FALSE(model.hasBanner());
}

TEST_F(GreetingEnd, LeavesABannerThatReplacedIt)
{
    greet();
    IslandBanner call = banner("Ada Example");
    call.persistent = true;
    model.showBanner(call, false);
    clock.advance(60);
    EXPECT_EQ(shownTitle(), "Ada Example");
}

} // namespace
