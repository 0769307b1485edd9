#include "app/shell/windowsampler.h"
#include "platform/fake/fakewindowlist.h"

#include "tests/support/wait.h"
#include <QTest>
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

// Captures of a window list on the thread pool, and requests the list
// answers from its kept capture.
class ListSamplerTest : public testing::Test {
protected:
    std::shared_ptr<FakeWindowList> list = std::make_shared<FakeWindowList>();
    double now = 100;
    double ratio = 1;
    int updates = 0;
    std::function<void()> onUpdate = [this] { ++updates; };
    WindowVisibilitySampler sampler{0.25, list, [this] { return ratio; }, [this] { return now; }};

    static ListedWindow at(int x) { return {7, 0, 1, QRect(x, 20, 200, 100), false}; }
    // Requests one interval later and waits for a capture it starts.
    bool sampleNext()
    {
        now += 0.25;
        const int before = updates;
        if (!sampler.request(now, onUpdate))
            return false;
        [&] { TARVIO_ASSERT_SOON(updates > before, 3000); }();
        return true;
    }
};

TEST_F(ListSamplerTest, RequestsCaptureOnlyWhatTheListCannotVouchFor)
{
    list->set({at(10)});
    ASSERT_TRUE(sampleNext());
    ASSERT_EQ(sampler.snapshot().windows.size(), 1u);
    struct Case {
        const char* name;
        std::function<void()> between;
        bool captures;
        double x; // of the snapshot after the request
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false, 10},
        {"the list changed", [&] { list->set({at(40)}); }, true, 40},
        {"still nothing", [] {}, false, 40},
        {"the pixel ratio changed", [&] { ratio = 2; }, true, 20},
        {"the world changed", [&] { sampler.invalidate(); }, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.between();
        const int captures = list->captures;
        const int before = updates;
        EXPECT_EQ(sampleNext(), c.captures);
        EXPECT_EQ(list->captures - captures, c.captures ? 1 : 0);
        EXPECT_EQ(updates - before, c.captures ? 1 : 0) << "an unchanged list updates nothing";
        ASSERT_EQ(sampler.snapshot().windows.size(), 1u);
        EXPECT_EQ(sampler.snapshot().windows.front().bounds.x, c.x);
    }
    EXPECT_FALSE(sampler.request(now + 0.1, onUpdate)) << "an unchanged answer still counts for the interval";
}

TEST_F(ListSamplerTest, ChangeDuringCaptureIsCapturedAgain)
{
    list->set({at(10)});
    ASSERT_TRUE(sampler.request(now, onUpdate));
    list->set({at(50)}); // lands before or after the pool reads: either way the next request must read
    TARVIO_ASSERT_SOON((updates) == (1), 3000);
    if (sampler.snapshot().windows.front().bounds.x == 10) {
        EXPECT_TRUE(sampleNext());
    }
    EXPECT_EQ(sampler.snapshot().windows.front().bounds.x, 50);
    EXPECT_FALSE(sampleNext());
}

TEST(ListSamplerNullTest, NoListGivesEmptySnapshots)
{
    int updates = 0;
    WindowVisibilitySampler sampler{0.25, nullptr, [] { return 1.0; }, [] { return 0.0; }};
    EXPECT_TRUE(sampler.request(0, [&] { ++updates; }));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(sampler.snapshot().windows.empty());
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
