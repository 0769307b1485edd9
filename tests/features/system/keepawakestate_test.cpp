// Keep-awake against the fake service and the fake clock.
#include "features/system/keepawakestate.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class KeepAwakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    // Built before the state that keeps references to them.
    FakeClock clock;
    FakeKeepAwake service;
    FakeIslandContext island;
    KeepAwakeState awake{clock, island, KeepAwakeState::Host{
                                    .service = [this] { return static_cast<KeepAwake*>(&service); },
                                    .closeAwakePreview = {},
                                    .changed = {},
                                }};
    void tick()
    {
        clock.advance(0.5);
        awake.expire();
    }
    TarvioSettings& settings = island.record;
    QList<IslandBanner>& banners = island.banners;
    int& layouts = island.layouts;
};

TEST_F(KeepAwakeTest, TimedPeriodEndsOnTheTickAndReleasesTheOneHold)
{
    awake.startAwake(clock.now().addSecs(60), true);
    awake.startAwake(clock.now().addSecs(30), true);
    EXPECT_EQ(service.grantCount(), 1);
    EXPECT_EQ(banners.size(), 2);
    for (int i = 0; i < 59; ++i)
        tick();
    EXPECT_TRUE(awake.isAwake()); // the later start moved the end earlier
    for (int i = 0; i < 1; ++i)
        tick();
    EXPECT_FALSE(awake.isAwake());
    EXPECT_EQ(service.releaseCount(), 1);
}

TEST_F(KeepAwakeTest, OpenEndedStartRemovesTheEnd)
{
    awake.startAwake(clock.now().addSecs(10), false);
    awake.startAwake(std::nullopt, false);
    for (int i = 0; i < 40; ++i)
        tick();
    EXPECT_TRUE(awake.isAwake());
    EXPECT_TRUE(banners.isEmpty());
}

TEST_F(KeepAwakeTest, PastEndRefusalAndStopWhileAsking)
{
    const int before = layouts;
    awake.startAwake(clock.now().addSecs(-1), true);
    EXPECT_EQ(layouts, before);
    EXPECT_EQ(service.reasons().size(), 0);

    service.setRefuse(true);
    awake.startAwake(std::nullopt, true);
    EXPECT_FALSE(awake.isAwake());
    EXPECT_TRUE(banners.isEmpty());

    service.setRefuse(false);
    service.replies().setHeld(true);
    awake.startAwake(std::nullopt, true);
    awake.stopAwake();
    service.replies().releaseAll();
    EXPECT_FALSE(awake.isAwake());
    EXPECT_FALSE(service.isHeld()); // the late grant is given back
}

struct TimeCase {
    const char* name;
    const char* format;
    const char* expected;
};

class KeepAwakeBannerTest : public KeepAwakeTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(KeepAwakeBannerTest, DetailNamesTheEndInTheClockFormat)
{
    settings.timeFormat = GetParam().format;
    settings.language = "en";
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    awake.startAwake(QDateTime(QDate(2026, 1, 5), QTime(17, 30), Qt::UTC), true);
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].detail, GetParam().expected);
    EXPECT_EQ(banners[0].symbol, "cup.and.saucer.fill");
}

INSTANTIATE_TEST_SUITE_P(Formats, KeepAwakeBannerTest,
                         ::testing::Values(TimeCase{"twentyFour", "24-Hour", "Until 17:30"},
                                           TimeCase{"twelve", "12-Hour", "Until 5:30 PM"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
