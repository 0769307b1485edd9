#include "island/banner/bannerdismiss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace tarvio;

struct DragCase {
    const char* name;
    std::vector<QPointF> path; // press, moves..., release
    bool dismisses;
};

class BannerDismissCases : public ::testing::TestWithParam<DragCase> {};

TEST_P(BannerDismissCases, DecidesAtRelease)
{
    const DragCase& c = GetParam();
    BannerDismissDrag drag;
    drag.press(c.path.front());
    for (size_t i = 1; i + 1 < c.path.size(); ++i)
        drag.move(c.path[i]);
    EXPECT_EQ(drag.release(c.path.back()), c.dismisses);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, BannerDismissCases,
    ::testing::Values(DragCase{"StraightUp28", {{50, 50}, {50, 30}, {50, 22}}, true},
                      DragCase{"StraightUp27_9", {{50, 50}, {50, 30}, {50, 22.1}}, false},
                      DragCase{"Up30Sideways24", {{0, 0}, {24, -30}}, false},
                      DragCase{"Up30Sideways23", {{0, 0}, {23, -30}}, true},
                      DragCase{"LongDown", {{0, 0}, {0, 400}}, false},
                      DragCase{"LongSideways", {{0, 0}, {-400, -10}}, false},
                      // Only the end counts: up 40, back to 10 up.
                      DragCase{"ComesBack", {{0, 0}, {0, -40}, {0, -10}}, false},
                      DragCase{"Click", {{5, 5}, {5, 5}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BannerDismiss, NonFiniteTranslationNeverDismisses)
{
    EXPECT_FALSE(BannerDismissDrag::dismisses(std::numeric_limits<double>::quiet_NaN(), -100));
    EXPECT_FALSE(BannerDismissDrag::dismisses(0, -std::numeric_limits<double>::infinity()));
}

TEST(BannerDismiss, ReleaseEndsTheDrag)
{
    BannerDismissDrag drag;
    drag.press({0, 0});
    EXPECT_TRUE(drag.release({0, -50}));
    // A release without a new press is no drag.
    EXPECT_FALSE(drag.release({0, -100}));
}
