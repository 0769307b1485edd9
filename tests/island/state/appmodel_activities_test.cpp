#include "tests/island/state/islandrig.h"

#include <QSignalSpy>

using namespace tarvio;
using tarvio::test::IslandRig;

namespace {

using A = MiniActivity;

class LiveActivities : public IslandRig {
protected:
    void play(bool playing, const QString& player = QStringLiteral("player"))
    {
        MediaSnapshot media;
        media.bundleIdentifier = player;
        media.title = QStringLiteral("Song");
        media.playing = playing;
        rig.applyMedia(media);
    }
    void setLive(const QList<A>& activities)
    {
        live([&](LiveActivityInputs& in) {
            in = {};
            in.keyboardCleaning = activities.contains(A::keyboard);
            in.timerStarted = activities.contains(A::timer);
            if (activities.contains(A::stopwatch))
                in.stopwatchElapsed = 3;
            in.screenRecordingActive = activities.contains(A::recording);
            in.recognitionListening = activities.contains(A::recognition);
            in.isAwake = activities.contains(A::awake);
            if (activities.contains(A::meeting))
                in.meetingStarted = clock.now();
        });
        if (activities.contains(A::music))
            play(true);
        else
            rig.applyMedia({});
    }
};

struct LiveCase {
    const char* name;
    QList<A> live;
    A selected;
    QList<A> expectedLive;
    std::optional<A> active;
    QList<A> extras;
};

TEST_F(LiveActivities, OrderActiveAndExtras)
{
    const LiveCase cases[] = {
        {"nothing live", {}, A::music, {}, std::nullopt, {}},
        {"recording and music, music selected", {A::music, A::recording}, A::music, {A::recording, A::music}, A::music,
         {A::recording}},
        {"selection not live falls back to the first", {A::awake, A::timer}, A::music, {A::timer, A::awake}, A::timer,
         {A::awake}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLive(c.live);
        model.selectMiniActivity(c.selected); // ignored unless live
        EXPECT_EQ(model.miniActivities(), c.expectedLive);
        EXPECT_EQ(model.hasLiveActivity(), !c.expectedLive.isEmpty());
        EXPECT_EQ(model.activeMiniActivity(), c.active);
        EXPECT_EQ(model.extraMiniActivities(), c.extras);
    }
}

TEST_F(LiveActivities, FixedLiveOrderDecidesTheDefaultActive)
{
    setLive({A::awake, A::recognition, A::stopwatch, A::timer, A::music, A::meeting, A::keyboard, A::recording});
    live([](LiveActivityInputs& in) { in.meetingBundleID = QStringLiteral("org.call"); });
    EXPECT_EQ(model.miniActivities(), (QList<A>{A::recording, A::keyboard, A::meeting, A::music, A::timer,
                                                A::stopwatch, A::recognition, A::awake}));
    // The default selection is music, which is live.
    EXPECT_EQ(model.activeMiniActivity(), A::music);
    EXPECT_EQ(model.extraMiniActivities(),
              (QList<A>{A::recording, A::keyboard, A::meeting, A::timer, A::stopwatch, A::recognition, A::awake}));
}

TEST_F(LiveActivities, SelectionHandsTheOldActiveTheBadgePlace)
{
    setLive({A::recording, A::keyboard, A::timer});
    ASSERT_EQ(model.activeMiniActivity(), A::recording);
    model.selectMiniActivity(A::timer);
    EXPECT_EQ(model.extraMiniOrder(), (QList<A>{A::keyboard, A::recording}));
    EXPECT_EQ(model.extraMiniActivities(), (QList<A>{A::keyboard, A::recording}));
    EXPECT_EQ(model.activeMiniActivity(), A::timer);
}

TEST_F(LiveActivities, SelectionSurvivesTheActivityEnding)
{
    setLive({A::recording, A::timer});
    model.selectMiniActivity(A::timer);
    setLive({A::recording});
    EXPECT_EQ(model.activeMiniActivity(), A::recording);
    setLive({A::recording, A::timer});
    EXPECT_EQ(model.activeMiniActivity(), A::timer);
}

TEST_F(LiveActivities, OverflowShowsThreeBadgesUntilExpanded)
{
    model.setNotchGeometry(notch(false));
    setLive({A::recording, A::keyboard, A::timer, A::stopwatch, A::awake});
    EXPECT_EQ(model.extraMiniActivities().size(), 4);
    EXPECT_EQ(model.displayedMiniActivities().size(), 3);
    EXPECT_EQ(model.extraMiniBadgeWidth(), 336);
    EXPECT_EQ(model.collapsedIslandWidth(), 290 + 336);
    model.toggleMiniOverflow();
    EXPECT_EQ(model.displayedMiniActivities().size(), 4);
    EXPECT_EQ(model.extraMiniBadgeWidth(), 420);
    // Selecting folds the overflow again.
    model.selectMiniActivity(A::awake);
    EXPECT_FALSE(model.miniOverflowExpanded());
}

TEST_F(LiveActivities, WidthsFollowTheScreen)
{
    EXPECT_EQ(model.compactActivitySurfaceWidth(), 200);
    model.setNotchGeometry(notch(false));
    EXPECT_EQ(model.compactActivitySurfaceWidth(), 170);
    settings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    EXPECT_TRUE(model.isAttachedToEdge());
    EXPECT_EQ(model.compactActivitySurfaceWidth(), 170);
    settings([](TarvioSettings& s) { s.placement = QStringLiteral("floating"); });
    model.setNotchGeometry(notch(true));
    EXPECT_FALSE(model.isAttachedToEdge());
    setLive({A::timer});
    EXPECT_EQ(model.compactActivitySurfaceWidth(), 290);
    EXPECT_EQ(model.compactActivityPreviewWidth(), 290);
}

TEST_F(LiveActivities, PausedMediaHidesAfterTheExpiryWhenAsked)
{
    settings([](TarvioSettings& s) { s.hidePausedMedia = true; });
    play(true);
    EXPECT_TRUE(model.musicActivityVisible());
    play(false);
    EXPECT_TRUE(model.musicActivityVisible());
    QSignalSpy layout(&model, &AppModel::islandLayoutChanged);
    clock.advance(MediaState::pausedMediaExpiry + 1);
    EXPECT_FALSE(model.musicActivityVisible());
    EXPECT_GE(layout.count(), 1);
    play(true);
    EXPECT_TRUE(model.musicActivityVisible());

    settings([](TarvioSettings& s) { s.mediaActivity = false; });
    EXPECT_FALSE(model.musicActivityVisible());
}

TEST_F(LiveActivities, MeetingHidesMediaOfItsCallingApplication)
{
    model.islandHooks().callingAppOwner = [](const std::optional<QString>& id) -> std::optional<QString> {
        if (id && id->startsWith(QStringLiteral("org.call")))
            return QStringLiteral("org.call");
        return std::nullopt;
    };
    play(true, QStringLiteral("org.call.helper"));
    live([&](LiveActivityInputs& in) {
        in.meetingStarted = clock.now();
        in.meetingBundleID = QStringLiteral("org.call");
    });
    EXPECT_FALSE(model.musicActivityVisible());
    play(true, QStringLiteral("org.player"));
    EXPECT_TRUE(model.musicActivityVisible());
    // A meeting of unknown origin hides media from no calling app too.
    live([](LiveActivityInputs& in) { in.meetingBundleID.reset(); });
    EXPECT_FALSE(model.musicActivityVisible());
}

TEST_F(LiveActivities, FirstClickOpensThePreviewSecondThePanel)
{
    struct ClickCase {
        const char* name;
        A activity;
        IslandTab tab;
    };
    const ClickCase cases[] = {
        {"timer opens focus", A::timer, IslandTab::focus},
        {"stopwatch opens home", A::stopwatch, IslandTab::home},
        {"music opens the player", A::music, IslandTab::music},
        {"keyboard opens home", A::keyboard, IslandTab::home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLive({c.activity});
        model.toggleExpanded(IslandTab::notes);
        model.compactActivityClicked(c.activity);
        EXPECT_FALSE(model.isExpanded());
        EXPECT_TRUE(model.anyPreviewOpen());
        EXPECT_EQ(model.mediaHoverOpen(), c.activity == A::music);
        EXPECT_EQ(model.keyboardUnlockOpen(), c.activity == A::keyboard);
        model.compactActivityClicked(c.activity);
        EXPECT_TRUE(model.isExpanded());
        EXPECT_EQ(model.activeTab(), c.tab);
        model.toggleExpanded(std::nullopt);
    }
}

TEST_F(LiveActivities, ControlsForAnActivityThatIsNotLiveAreIgnored)
{
    model.toggleExpanded(std::nullopt);
    model.showMiniActivityControls(A::timer);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_FALSE(model.anyPreviewOpen());
}

TEST_F(LiveActivities, PreviewFollowsTheSelectionAndClosesWhenItsActivityEnds)
{
    setLive({A::timer, A::awake});
    model.showMiniActivityControls(A::timer);
    model.selectMiniActivity(A::awake);
    EXPECT_EQ(model.otherActivityHover(), A::awake);
    setLive({A::timer});
    model.clearInactiveMiniActivityControls();
    EXPECT_FALSE(model.otherActivityHover());

    setLive({A::keyboard, A::music});
    model.showMiniActivityControls(A::keyboard);
    ASSERT_TRUE(model.keyboardUnlockOpen());
    setLive({A::music});
    model.clearInactiveMiniActivityControls();
    EXPECT_FALSE(model.keyboardUnlockOpen());
}

TEST_F(LiveActivities, ContentHeightReadsTheActiveTabAndTheClips)
{
    settings([](TarvioSettings& s) { s.panelHeight = 600; });
    Clip text;
    text.id = QUuid::createUuid();
    text.text = QStringLiteral("a");
    Clip image = text;
    image.id = QUuid::createUuid();
    image.image = ClipboardImageAsset{QStringLiteral("k"), QStringLiteral("public.png"), {}, 1, 1};
    rig.clipboard().setClips({text, text, image});
    model.toggleExpanded(IslandTab::clipboard);
    EXPECT_EQ(model.expandedContentHeight(), 293);
    model.toggleExpanded(IslandTab::music);
    EXPECT_EQ(model.expandedContentHeight(), 240);
    settings([](TarvioSettings& s) { s.dynamicHeight = false; });
    EXPECT_EQ(model.expandedContentHeight(), 600);
}

TEST_F(LiveActivities, LayoutIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy layout(&model, &AppModel::islandLayoutChanged);
    QSignalSpy inputs(&model, &AppModel::liveActivityInputsChanged);
    live([](LiveActivityInputs& in) { in.isAwake = true; });
    EXPECT_EQ(layout.count(), 1);
    live([](LiveActivityInputs& in) { in.isAwake = true; });
    live([](LiveActivityInputs& in) { in.timerIsBreak = false; });
    EXPECT_EQ(inputs.count(), 1);
    EXPECT_EQ(layout.count(), 1);
    model.setNotchGeometry(notch(false));
    EXPECT_EQ(layout.count(), 2);
}

TEST_F(LiveActivities, AnActivityEndingReLaysOutTheWindow)
{
    // Keyboard cleaning ending used to leave the pill at its wide width.
    for (const A activity : {A::keyboard, A::awake, A::recording}) {
        SCOPED_TRACE(rawValue(activity).toStdString());
        layouts = 0;
        setLive({activity});
        EXPECT_EQ(layouts, 1);
        setLive({});
        EXPECT_EQ(layouts, 2);
        setLive({});
        EXPECT_EQ(layouts, 2);
    }
}

class HomeValues : public IslandRig {};

TEST_F(HomeValues, EditsGoThroughTheSettings)
{
    settings([](TarvioSettings& s) { s.homeWidgetOrder = {"media", "weather", "notes"}; });
    model.moveWidget("notes", "media");
    EXPECT_EQ(model.settings().homeWidgetOrder, (QStringList{"notes", "media", "weather"}));
    layouts = 0;
    model.moveWidget("notes", "notes");
    EXPECT_EQ(layouts, 0); // impossible moves change nothing
    model.setWidget(HomeWidget::notes, false);
    model.setWidget(HomeWidget::spaces, true);
    EXPECT_EQ(model.homeWidgets(), (QList<HomeWidget>{HomeWidget::media, HomeWidget::weather, HomeWidget::spaces}));
    EXPECT_EQ(model.settings().homeWidgetOrder, (QStringList{"media", "weather", "spaces"}));
}

TEST_F(HomeValues, ColumnsFollowTheScreenAndSizesTheColumns)
{
    settings([](TarvioSettings& s) {
        s.panelWidth = 600;
        s.homeCardWidth = 260;
        s.homeWidgetSizes["notes"] = {6, 9};
    });
    EXPECT_EQ(model.homeColumnCount(), 3); // attached on 1512 points: 967 wide
    EXPECT_EQ(model.widgetSize(HomeWidget::notes), (HomeWidgetSize{3, 4}));
    EXPECT_EQ(model.widgetSize(QStringLiteral("notes")).value("columns").toInt(), 3);
}

TEST_F(HomeValues, ResizeStepsFromTheStoredSize)
{
    // Stored wider than the three-column grid: a columns-minus press stores
    // min(4 - 1, 3) and the next press one less.
    settings([](TarvioSettings& s) {
        s.panelWidth = 600;
        s.homeCardWidth = 260;
        s.homeWidgetSizes["weather"] = {4, 1};
    });
    model.resizeWidget(HomeWidget::weather, -1, 0);
    EXPECT_EQ(model.settings().homeWidgetSizes.at("weather"), (HomeWidgetSize{3, 1}));
    model.resizeWidget(HomeWidget::weather, -1, 0);
    EXPECT_EQ(model.settings().homeWidgetSizes.at("weather"), (HomeWidgetSize{2, 1}));
    // Without a stored size the default is the base; media keeps two rows.
    model.resizeWidget(HomeWidget::media, 0, -1);
    EXPECT_EQ(model.settings().homeWidgetSizes.at("media"), (HomeWidgetSize{1, 2}));
    model.resizeWidget(HomeWidget::media, 1, 1);
    EXPECT_EQ(model.widgetSize(HomeWidget::media), (HomeWidgetSize{2, 3}));
}

TEST_F(HomeValues, Appearance)
{
    settings([](TarvioSettings& s) {
        s.language = QStringLiteral("ar");
        s.fontStyle = QStringLiteral("Serif");
        s.accent = QStringLiteral("#FF8000");
    });
    EXPECT_EQ(model.contentDirection(), Qt::RightToLeft);
    EXPECT_EQ(model.interfaceFontRaw(), "serif");
    EXPECT_EQ(model.accentName(), "#FF8000");
    settings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(model.contentDirection(), Qt::LeftToRight);
}

} // namespace
