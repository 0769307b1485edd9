// The media views' numbers and texts: the clock, the player's artwork side,
// the lyrics highlight and scroll, the timing text and the closed island's
// morph from the pill to the card.
#include "features/media/mediastate.h"
#include "features/media/mediaviews.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;
using namespace tarvio::mediaviews;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(MediaViewsTest, ClockTruncatesAndNeverWrapsIntoHours)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {59.9, "0:59"}, {61, "1:01"}, {3600, "60:00"}, {3725, "62:05"},
                 {-4, "0:00"}, {nan, "0:00"}, {inf, "0:00"}, {-inf, "0:00"}, {1e300, "16666666666:40"}};
    for (const auto& c : cases)
        EXPECT_EQ(clock(c.seconds), QLatin1String(c.text)) << c.seconds;
    // An unknown duration, or a position past the end, leaves nothing.
    EXPECT_EQ(remaining(0, 12), QStringLiteral("-0:00"));
    EXPECT_EQ(remaining(200, 250), QStringLiteral("-0:00"));
    EXPECT_EQ(remaining(200, 50.5), QStringLiteral("-2:29"));
    EXPECT_EQ(clock(12), QStringLiteral("0:12"));
}

TEST(MediaViewsTest, ProgressAndArtworkSideStayInRange)
{
    EXPECT_DOUBLE_EQ(progress(50, 200), 0.25);
    EXPECT_DOUBLE_EQ(progress(250, 200), 1) << "past the end the ring is full";
    EXPECT_DOUBLE_EQ(progress(50, 0), 0) << "an unknown duration leaves it empty";
    EXPECT_DOUBLE_EQ(progress(nan, 200), 0);
    EXPECT_DOUBLE_EQ(progress(10, inf), 0);
    EXPECT_DOUBLE_EQ(playerArtworkSide(100), 48);
    EXPECT_DOUBLE_EQ(playerArtworkSide(200), 60);
    EXPECT_DOUBLE_EQ(playerArtworkSide(300), 70);
    EXPECT_DOUBLE_EQ(playerArtworkSide(nan), 48);
}

TEST(MediaViewsTest, TheSungLineIsTheLastReachedWithTheOffset)
{
    const QList<TimedLyricLine> lines{{10, "A"}, {20, "B"}, {30, "C"}};
    const struct {
        double position, offset;
        std::optional<int> line;
    } cases[] = {
        {9.99, 0, std::nullopt}, {10, 0, 0}, {25, 0, 1}, {99, 0, 2},
        // Later lyrics (a larger offset) light each line later.
        {20, 0.5, 0}, {20.5, 0.5, 1},
        // Earlier lyrics light it sooner.
        {19.75, -0.25, 1}, {9.75, -0.25, 0},
        {nan, 0, std::nullopt}, {20, nan, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currentLyricLine(lines, c.position, c.offset), c.line) << c.position << " " << c.offset;
    EXPECT_EQ(currentLyricLine({}, 50, 0), std::nullopt);
    // Equal times: the later line in the list wins.
    EXPECT_EQ(currentLyricLine({{10, "A"}, {10, "B"}}, 10, 0), 1);
}

TEST(MediaViewsTest, TimingTextAndScrollAnimation)
{
    EXPECT_EQ(lyricsOffsetText(0.25), QStringLiteral("+0.25 s"));
    EXPECT_EQ(lyricsOffsetText(-1.5), QStringLiteral("-1.50 s"));
    EXPECT_EQ(lyricsOffsetText(0), QStringLiteral("+0.00 s"));
    EXPECT_EQ(lyricsOffsetText(-10), QStringLiteral("-10.00 s"));
    EXPECT_EQ(lyricsOffsetText(nan), QStringLiteral("+0.00 s"));

    EXPECT_TRUE(lyricsScrollAnimated(4, 6, false));
    EXPECT_FALSE(lyricsScrollAnimated(4, 7, false));
    EXPECT_TRUE(lyricsScrollAnimated(6, 4, false));
    EXPECT_FALSE(lyricsScrollAnimated(4, 5, true)) << "reduced motion never glides";
    EXPECT_TRUE(lyricsScrollAnimated(std::nullopt, 9, false)) << "nothing recorded counts as no jump";
}

TEST(MediaViewsTest, MorphRunsFromThePillToTheCard)
{
    // Attached under a 32-point notch.
    const MediaMorph pill = mediaMorph(32 + 5, 32, true);
    EXPECT_DOUBLE_EQ(pill.progress, 0);
    EXPECT_DOUBLE_EQ(pill.artworkSide, 29);
    EXPECT_DOUBLE_EQ(pill.artworkRadius, 14.5) << "round at the pill";
    EXPECT_DOUBLE_EQ(pill.decorationsOpacity, 1);
    EXPECT_DOUBLE_EQ(pill.controlsOpacity, 0);
    EXPECT_FALSE(pill.expanded);
    EXPECT_DOUBLE_EQ(pill.artworkCenterY, 16);
    EXPECT_DOUBLE_EQ(pill.equalizerCenterY, 18.5);
    EXPECT_DOUBLE_EQ(pill.controlsTop, 40);
    EXPECT_DOUBLE_EQ(mediaMorph(10, 32, true).progress, 0) << "below the pill stays the pill";

    const MediaMorph card = mediaMorph(32 + 169, 32, true);
    EXPECT_DOUBLE_EQ(card.progress, 1);
    EXPECT_DOUBLE_EQ(card.artworkSide, 45);
    EXPECT_DOUBLE_EQ(card.artworkRadius, 7);
    EXPECT_DOUBLE_EQ(card.artworkCenterX, 44.5);
    EXPECT_DOUBLE_EQ(card.artworkCenterY, 32 + 30.5);
    EXPECT_DOUBLE_EQ(card.decorationsOpacity, 0);
    EXPECT_DOUBLE_EQ(card.controlsOpacity, 1);
    EXPECT_DOUBLE_EQ(card.controlsOffset, 0);
    EXPECT_TRUE(card.expanded);
    EXPECT_DOUBLE_EQ(mediaMorph(900, 32, true).progress, 1);

    const MediaMorph half = mediaMorph(32 + 5 + 82, 32, true);
    EXPECT_DOUBLE_EQ(half.progress, 0.5);
    EXPECT_DOUBLE_EQ(half.artworkSide, 37);
    EXPECT_DOUBLE_EQ(half.artworkRadius, 12.75);
    EXPECT_NEAR(half.controlsOpacity, 0.543, 0.001);
    EXPECT_DOUBLE_EQ(half.controlsOffset, 3.5);
    EXPECT_DOUBLE_EQ(half.decorationsOpacity, 0.5);
    EXPECT_FALSE(half.expanded) << "not yet clickable";

    // Detached: a 34-point strip.
    const MediaMorph detached = mediaMorph(39, 34, false);
    EXPECT_DOUBLE_EQ(detached.equalizerCenterY, 19.5);
    EXPECT_DOUBLE_EQ(detached.controlsTop, 42);
    EXPECT_DOUBLE_EQ(mediaMorph(nan, 34, false).progress, 0);
}

TEST(MediaViewsTest, EqualizerLiesFlatWhilePaused)
{
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(equalizerBar(i, 1234.5, false), 5);
        const double h = equalizerBar(i, 1.7e9 + i, true);
        EXPECT_GE(h, 5);
        EXPECT_LE(h, 16);
    }
    EXPECT_DOUBLE_EQ(equalizerBar(0, 0, true), 10.5);
}

} // namespace
