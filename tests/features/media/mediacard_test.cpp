// The player card's transport row and seek row.
#include "features/media/mediacard.h"
#include "model/timetexts.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio::mediacard;

namespace {

TEST(MediaCard, SkipModeNeedsTheSettingAndTenMinutes)
{
    const struct {
        bool setting;
        double duration;
        bool skip;
    } cases[] = {{true, 600, true}, {true, 599.9, false}, {false, 7200, false}, {true, 7200, true},
                 {true, 0, false}, {true, std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& c : cases)
        EXPECT_EQ(skipMode(c.setting, c.duration), c.skip) << c.setting << " " << c.duration;
}

TEST(MediaCard, TransportButtonsPerMode)
{
    const struct {
        const char* name;
        TransportSlot slot;
        bool skip, playing, hasSource;
        TransportButton button;
    } cases[] = {
        {"previous", TransportSlot::left, false, true, true,
         {"backward.end.fill", "Previous track", TransportKind::command, "previous track"}},
        {"back 15 from 10 s asks for -5", TransportSlot::left, true, true, true,
         {"gobackward.15", "Back 15 seconds", TransportKind::seek, {}, -5}},
        {"next", TransportSlot::right, false, false, true,
         {"forward.end.fill", "Next track", TransportKind::command, "next track"}},
        {"forward 15", TransportSlot::right, true, false, true,
         {"goforward.15", "Forward 15 seconds", TransportKind::seek, {}, 25}},
        {"pause while playing", TransportSlot::middle, false, true, true,
         {"pause.fill", "Play or pause", TransportKind::command, "playpause"}},
        {"play without a source starts media", TransportSlot::middle, true, false, false,
         {"play.fill", "Play or pause", TransportKind::startMedia, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transportButton(c.slot, c.skip, c.playing, c.hasSource, 10), c.button) << c.name;
}

TEST(MediaCard, SeekRowOnlyForAKnownDuration)
{
    EXPECT_FALSE(showsSeekRow(0));
    EXPECT_FALSE(showsSeekRow(-1));
    EXPECT_FALSE(showsSeekRow(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(showsSeekRow(0.5));
    EXPECT_DOUBLE_EQ(seekMaximum(0.5), 1);
    EXPECT_DOUBLE_EQ(seekMaximum(245), 245);
    EXPECT_DOUBLE_EQ(seekMaximum(std::numeric_limits<double>::infinity()), 1);
}

TEST(MediaCard, SeekTimesRoundUpAndNeverGoBelowZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59.2, "01:00"}, {0, "00:00"}, {-3, "00:00"}, {3600, "60:00"}, {3725.1, "62:06"},
                 {std::numeric_limits<double>::quiet_NaN(), "00:00"}, {inf, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(tarvio::islandtime::duration(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_FALSE(tarvio::islandtime::duration(1e300).isEmpty());
}

} // namespace
