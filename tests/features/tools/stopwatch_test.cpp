// The stopwatch's runs and pauses on the fake clock, and what it makes of
// the record it finds in the user defaults.
#include "features/tools/stopwatch.h"

#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

class StopwatchTest : public testing::Test {
protected:
    void store(const QByteArray& bytes) { defaults.setValue(Stopwatch::stateKey, DefaultsValue::data(bytes)); }
    nlohmann::json stored() const
    {
        const auto bytes = defaults.dataValue(Stopwatch::stateKey);
        return bytes ? nlohmann::json::parse(bytes->toStdString()) : nlohmann::json();
    }

    FakeClock clock;
    MemoryDefaults defaults;
};

TEST_F(StopwatchTest, RunsPausesAndAddsUpItsRuns)
{
    Stopwatch sw(clock, defaults);
    QSignalSpy changed(&sw, &Stopwatch::changed);
    sw.toggle();
    EXPECT_TRUE(sw.running());
    clock.advance(5);
    EXPECT_DOUBLE_EQ(sw.reading(), 5);
    sw.toggle();
    EXPECT_FALSE(sw.running());
    EXPECT_DOUBLE_EQ(sw.elapsed(), 5);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(sw.reading(), 5) << "a paused stopwatch stands";
    sw.toggle();
    clock.advance(3);
    sw.toggle();
    EXPECT_DOUBLE_EQ(sw.elapsed(), 8);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(stored(), nlohmann::json({{"elapsed", 8.0}}));
}

TEST_F(StopwatchTest, AClockSetBackAddsNothing)
{
    Stopwatch sw(clock, defaults);
    sw.toggle();
    clock.setWallClock(clock.now().addSecs(-30));
    EXPECT_DOUBLE_EQ(sw.reading(), 0);
    sw.toggle();
    EXPECT_DOUBLE_EQ(sw.elapsed(), 0);
    EXPECT_FALSE(sw.running());
}

TEST_F(StopwatchTest, ResetWhileRunningStoresOnlyZero)
{
    Stopwatch sw(clock, defaults);
    sw.toggle();
    clock.advance(12);
    sw.reset();
    EXPECT_FALSE(sw.running());
    EXPECT_DOUBLE_EQ(sw.reading(), 0);
    EXPECT_EQ(stored(), nlohmann::json({{"elapsed", 0.0}}));
}

TEST_F(StopwatchTest, ARunningStopwatchKeepsRunningAcrossARelaunch)
{
    {
        Stopwatch sw(clock, defaults);
        sw.toggle();
        clock.advance(20);
    }
    clock.advance(60); // the program is not running
    Stopwatch again(clock, defaults);
    again.restore();
    EXPECT_TRUE(again.running());
    EXPECT_DOUBLE_EQ(again.reading(), 80);
}

TEST_F(StopwatchTest, RestoresOnlyAPlausibleRecord)
{
    const double startedAt = storedform::secondsSince2001(clock.now()) - 30;
    const struct {
        const char* name;
        QByteArray bytes;
        bool running;
        double reading;
    } cases[] = {
        {"paused", R"({"elapsed": 12})", false, 12},
        {"running", QByteArray(R"({"elapsed": 2.5, "started": )") + QByteArray::number(startedAt, 'f', 3) + "}", true,
         32.5},
        {"negative elapsed drops the start too",
         QByteArray(R"({"elapsed": -1, "started": )") + QByteArray::number(startedAt, 'f', 3) + "}", false, 0},
        {"no elapsed", QByteArray(R"({"started": )") + QByteArray::number(startedAt, 'f', 3) + "}", false, 0},
        {"elapsed of the wrong type", R"({"elapsed": "12"})", false, 0},
        {"started of the wrong type", R"({"elapsed": 4, "started": "now"})", false, 0},
        {"not JSON", "elapsed=12", false, 0},
        {"not an object", "[12]", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.bytes);
        Stopwatch sw(clock, defaults);
        sw.restore();
        EXPECT_EQ(sw.running(), c.running);
        EXPECT_NEAR(sw.reading(), c.reading, 0.01);
        EXPECT_EQ(defaults.dataValue(Stopwatch::stateKey), c.bytes) << "restoring never writes";
    }
}

TEST_F(StopwatchTest, FirstLaunchIsStoppedAtZero)
{
    Stopwatch sw(clock, defaults);
    sw.restore();
    EXPECT_FALSE(sw.running());
    EXPECT_DOUBLE_EQ(sw.reading(), 0);
    EXPECT_FALSE(defaults.contains(Stopwatch::stateKey));
}

} // namespace
