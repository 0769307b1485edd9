#include "settings/settingswindowsize.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;

namespace {

struct SizeCase {
    const char* name;
    std::optional<ScreenRect> visibleFrame;
    SettingsWindowSize expected;
};

class SettingsWindowSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SettingsWindowSizeTest, SizeAndMinimum)
{
    EXPECT_EQ(settingsWindowSize(GetParam().visibleFrame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SettingsWindowSizeTest,
    testing::Values(SizeCase{"large_screen_clamps_down", ScreenRect{0, 0, 1440, 875}, {1029, 760, 820, 620}},
                    SizeCase{"short_screen_raises_height", ScreenRect{0, 0, 1280, 660}, {1029, 620, 820, 620}},
                    SizeCase{"small_screen_minimum_follows_size", ScreenRect{0, 0, 720, 600}, {700, 620, 700, 620}},
                    SizeCase{"between_the_limits", ScreenRect{100, 50, 900, 700}, {860, 650, 820, 620}},
                    SizeCase{"no_screen_uses_fallback_frame", std::nullopt, {1029, 760, 820, 620}},
                    SizeCase{"unusable_frame_gets_the_least_size",
                             ScreenRect{0, 0, std::numeric_limits<double>::quiet_NaN(), -5},
                             {700, 620, 700, 620}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
