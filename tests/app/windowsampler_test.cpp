#include "app/shell/windowsampler.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class WindowSamplerTest : public testing::Test {
protected:
    WindowVisibilitySampler sampler{0.25, [this](WindowVisibilitySampler::Done done) { pending.push_back(done); },
                                    [this] { return now; }};
    std::vector<WindowVisibilitySampler::Done> pending;
    double now = 100;
    int updates = 0;
    std::function<void()> onUpdate = [this] { ++updates; };

    static WindowVisibilitySnapshot one(std::int32_t owner)
    {
        return {{{owner, 0, 1, {0, 0, 10, 10}}}};
    }
    void finish(std::size_t i, WindowVisibilitySnapshot s) { pending.at(i)(std::move(s)); }
};

TEST_F(WindowSamplerTest, AtMostOneCaptureInFlightAndOnePerInterval)
{
    EXPECT_TRUE(sampler.request(now, onUpdate));
    EXPECT_FALSE(sampler.request(now + 0.1, onUpdate)); // in flight
    finish(0, one(1));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(sampler.snapshot(), one(1));
    EXPECT_FALSE(sampler.request(now + 0.2, onUpdate)); // too soon
    EXPECT_TRUE(sampler.request(now + 0.25, onUpdate));
    EXPECT_EQ(pending.size(), 2u);
}

TEST_F(WindowSamplerTest, CaptureFinishingAfterInvalidationIsReplaced)
{
    sampler.request(now, onUpdate);
    finish(0, one(1));
    sampler.request(now + 1, onUpdate);
    sampler.invalidate();
    EXPECT_TRUE(sampler.snapshot().windows.empty());
    now += 1.1;
    finish(1, one(2)); // stale
    EXPECT_TRUE(sampler.snapshot().windows.empty());
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(pending.size(), 3u); // a fresh capture started at once
    finish(2, one(3));
    EXPECT_EQ(sampler.snapshot(), one(3));
    EXPECT_EQ(updates, 2);
}

TEST_F(WindowSamplerTest, CancelledCaptureIsDropped)
{
    sampler.request(now, onUpdate);
    sampler.cancel();
    finish(0, one(1));
    EXPECT_TRUE(sampler.snapshot().windows.empty());
    EXPECT_EQ(updates, 0);
}

TEST(WindowSnapshotTest, NormalWindowsAndMenus)
{
    WindowVisibilitySnapshot s{{{1, 0, 1.0, {0, 0, 100, 100}},
                                {2, 0, 0.05, {0, 0, 1920, 1080}}, // nearly invisible overlay
                                {3, 101, 1.0, {50, 0, 100, 300}},
                                {4, 100, 1.0, {50, 0, 100, 300}}}};
    const auto normal = s.normalWindows();
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].owner, 1);
    EXPECT_TRUE(s.menuOverlaps({60, 10, 10, 10}, 1, 101));
    EXPECT_FALSE(s.menuOverlaps({60, 10, 10, 10}, 3, 101));
    EXPECT_FALSE(s.menuOverlaps({500, 500, 10, 10}, 1, 101));
}

} // namespace
