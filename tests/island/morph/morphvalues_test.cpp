// Morph values of the growing previews: progress from the offered height,
// the row, the fade, the growth and the sizes that follow from them.
#include "island/morph/morphlayout.h"
#include "island/morph/morphvalues.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tarvio;
using namespace tarvio::morph;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct ProgressCase {
    const char* name;
    MiniActivity activity;
    double height;
    double closedHeight;
    double expected;
};

class ProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, FollowsTheOfferedHeight)
{
    const auto& c = GetParam();
    EXPECT_NEAR(progress(c.height, c.closedHeight, heightGain(c.activity)), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ProgressTest,
    testing::Values(ProgressCase{"closed", MiniActivity::timer, 35, 30, 0},
                    ProgressCase{"belowClosed", MiniActivity::timer, 10, 30, 0},
                    ProgressCase{"halfTimer", MiniActivity::timer, 35 + 56.5, 30, 0.5},
                    ProgressCase{"fullTimer", MiniActivity::timer, 35 + 113, 30, 1},
                    ProgressCase{"pastFull", MiniActivity::stopwatch, 400, 30, 1},
                    ProgressCase{"keyboardGain", MiniActivity::keyboard, 39 + 62.5, 34, 0.5},
                    ProgressCase{"recordingGain", MiniActivity::recording, 39 + 107, 34, 1},
                    ProgressCase{"recognitionGain", MiniActivity::recognition, 39 + 61.5, 34, 0.5},
                    ProgressCase{"meetingGain", MiniActivity::meeting, 39 + 35.5, 34, 0.5},
                    ProgressCase{"awakeGain", MiniActivity::awake, 39 + 11.3, 34, 0.1},
                    ProgressCase{"notANumber", MiniActivity::awake, nan, 34, 0},
                    ProgressCase{"infiniteHeight", MiniActivity::awake, inf, 34, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MorphValuesTest, NoActivityTakesTheMusicGain)
{
    EXPECT_EQ(heightGain(std::nullopt), 165);
    EXPECT_EQ(heightGain(MiniActivity::music), 165);
}

struct MorphCase {
    double r;
    double rowProgress;
    double opacity;
    double growth;
    bool controls;
};

TEST(MorphValuesTest, RowFadeAndGrowthAtChosenProgress)
{
    const ClosedSize closed{185, 32};
    for (const MorphCase& c : {MorphCase{0, 0, 0, 0, false}, MorphCase{0.5, 0.806452, 0.004324, 0, false},
                               MorphCase{0.8, 1, 0.670005, 0.583333, false},
                               MorphCase{0.8001, 1, 0.670278, 0.583542, true},
                               MorphCase{0.9, 1, 0.903277, 0.791667, true}, MorphCase{1, 1, 1, 1, true}}) {
        SCOPED_TRACE(c.r);
        const Morph m = morphValues(c.r, 500, closed, true);
        EXPECT_NEAR(m.rowProgress, c.rowProgress, 1e-5);
        EXPECT_NEAR(m.rowTopPadding, c.rowProgress * 36, 1e-4) << "a notch under 36 points slides by 36";
        EXPECT_NEAR(m.detailsOpacity, c.opacity, 1e-5);
        EXPECT_NEAR(m.growth, c.growth, 1e-5);
        EXPECT_EQ(m.controlsEnabled, c.controls);
    }
    EXPECT_EQ(morphValues(1, 500, {185, 40}, true).rowTopPadding, 40) << "a tall notch slides by its own height";
    EXPECT_EQ(morphValues(nan, 500, closed, true), morphValues(0, 500, closed, true));
}

struct RowCase {
    const char* name;
    MiniActivity activity;
    double width;
    ClosedSize closed;
    bool live;
    double rowWidth;
    double sideInset;
};

TEST(MorphValuesTest, RowWidthAndSideInset)
{
    for (const RowCase& c : {RowCase{"live", MiniActivity::timer, 500, {185, 32}, true, 305, 113.5},
                             RowCase{"idle", MiniActivity::timer, 500, {185, 32}, false, 185, 173.5},
                             RowCase{"narrow", MiniActivity::recording, 250, {185, 32}, true, 250, 16},
                             RowCase{"floating", MiniActivity::recognition, 400, closedSize(false, 220, 40), true, 290, 71},
                             RowCase{"keyboardIdle", MiniActivity::keyboard, 500, {185, 32}, false, 209, 161.5},
                             RowCase{"keyboardLive", MiniActivity::keyboard, 500, {185, 32}, true, 305, 113.5},
                             RowCase{"badWidth", MiniActivity::timer, nan, {185, 32}, true, 0, 16}}) {
        SCOPED_TRACE(c.name);
        const Morph m = morphValues(0.3, c.width, c.closed, c.live, rowRule(c.activity));
        EXPECT_DOUBLE_EQ(m.rowWidth, c.rowWidth);
        EXPECT_DOUBLE_EQ(m.sideInset, c.sideInset);
    }
}

TEST(MorphValuesTest, ClosedSizeOfAFloatingIslandIgnoresTheNotch)
{
    EXPECT_EQ(closedSize(false, 220, 40).width, 170);
    EXPECT_EQ(closedSize(false, 220, 40).height, 34);
    EXPECT_EQ(closedSize(true, 220, 40).width, 220);
    EXPECT_EQ(closedSize(true, 220, 40).height, 40);
}

struct LookCase {
    const char* name;
    MiniActivity activity;
    double growth;
    Look expected;
};

Look with(std::function<void(Look&)> f, double d)
{
    Look l;
    l.circleSize = 34 * d;
    l.circleOpacity = 0.14 * d;
    l.companionWidth = 30 + 14 * d;
    l.companionHeight = 36 + 16 * d;
    l.artworkSize = 29 + 16 * d;
    l.artworkRadius = 6 + 3 * d;
    l.detailsOffset = 7 * (1 - d);
    f(l);
    return l;
}

TEST(MorphValuesTest, SizesAtTheClosedAndTheFullHeight)
{
    const auto timer = [](double d) {
        return with([d](Look& l) { l.leadingSize = 16 + 6 * d; l.trailingSize = 14 + 8 * d; l.trailingBox = 44 + 46 * d; }, d);
    };
    const auto stopwatch = [](double d) {
        return with([d](Look& l) { l.leadingSize = l.trailingSize = 16 + 6 * d; l.leadingBox = 44 + 46 * d; }, d);
    };
    const auto awake = [](double d) {
        return with([d](Look& l) { l.leadingSize = l.trailingSize = 16 + 6 * d; l.trailingBox = 44 + 56 * d; l.detailsOffset = 0; }, d);
    };
    const auto activity = [](double d) {
        return with([d](Look& l) { l.leadingSize = 16 + 6 * d; l.trailingSize = 11 + 4 * d; l.trailingBox = 44 + 46 * d; }, d);
    };
    const auto keyboard = [](double d) {
        return with([d](Look& l) {
            l.leadingSize = 16 + 4 * d; l.leadingBox = 64; l.trailingSize = 12 + 3 * d; l.trailingBox = 90;
            l.detailsOffset = 6 * (1 - d);
        }, d);
    };
    for (const LookCase& c : {LookCase{"timerClosed", MiniActivity::timer, 0, timer(0)},
                              LookCase{"timerOpen", MiniActivity::timer, 1, timer(1)},
                              LookCase{"stopwatchOpen", MiniActivity::stopwatch, 1, stopwatch(1)},
                              LookCase{"awakeClosed", MiniActivity::awake, 0, awake(0)},
                              LookCase{"awakeOpen", MiniActivity::awake, 1, awake(1)},
                              LookCase{"recordingOpen", MiniActivity::recording, 1, activity(1)},
                              LookCase{"recognitionHalf", MiniActivity::recognition, 0.5, activity(0.5)},
                              LookCase{"keyboardClosed", MiniActivity::keyboard, 0, keyboard(0)},
                              LookCase{"keyboardOpen", MiniActivity::keyboard, 1, keyboard(1)},
                              LookCase{"growthClamped", MiniActivity::timer, 3, timer(1)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(look(c.activity, c.growth), c.expected);
    }
    // The Part's full-height figures, spelt out once.
    const Look full = look(MiniActivity::timer, 1);
    EXPECT_EQ(full.trailingSize, 22);
    EXPECT_EQ(full.trailingBox, 90);
    EXPECT_EQ(full.companionWidth, 44);
    EXPECT_EQ(full.companionHeight, 52);
    EXPECT_EQ(look(MiniActivity::recognition, 1).artworkSize, 45);
    EXPECT_EQ(look(MiniActivity::recognition, 1).artworkRadius, 9);
}

TEST(MorphLayoutTest, FollowsTheHeightUnlessGivenAProgress)
{
    MorphLayout layout;
    layout.setActivity(QStringLiteral("timer"));
    layout.setClosedWidth(185);
    layout.setClosedHeight(32);
    layout.setWidth(400);
    QSignalSpy changed(&layout, &MorphLayout::changed);
    layout.setHeight(32 + 5 + 113);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(layout.progress(), 1);
    EXPECT_EQ(layout.trailingSize(), 22);
    EXPECT_TRUE(layout.controlsEnabled());

    layout.setMorphProgress(0.5);
    EXPECT_EQ(layout.progress(), 0.5) << "the root's progress wins over the height";
    EXPECT_FALSE(layout.controlsEnabled());
    layout.setMorphProgress(nan);
    EXPECT_EQ(layout.progress(), 1);

    layout.setActivity(QStringLiteral("meeting"));
    layout.setHeight(32 + 5 + 35.5);
    EXPECT_DOUBLE_EQ(layout.progress(), 0.5) << "the gain is the activity's";
    changed.clear();
    layout.setHeight(32 + 5 + 35.5);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
