// The activity statistics: day records and their storage, counting from the
// one input source, samples with focus and application time, the lock, the
// day rollover, and the dashboard's rings and rows.
#include "features/info/activity.h"
#include "features/info/qml/activitymodel.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeactiveapplication.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputmonitor.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(ActivityRules, DaysRoundTripAndRefuseIncompleteRecords)
{
    ActivityDay day{QStringLiteral("2026-03-03"), 12, 34.5, 60, {{QStringLiteral("Files"), 10}}};
    const QList<ActivityDay> days = {day, ActivityDay{QStringLiteral("2026-03-04")}};
    const QByteArray bytes = activity::encodeDays(days);
    EXPECT_TRUE(bytes.startsWith(R"([{"date":"2026-03-03","keys":12,"distance":34.5,"focusSeconds":60.0,"applications":{"Files":10.0}})"))
        << bytes.constData();
    EXPECT_EQ(activity::decodeDays(bytes), days);
    const char* unreadable[] = {
        R"([{"date":"x","keys":1,"distance":0,"focusSeconds":0}])",
        R"([{"date":"x","keys":1.5,"distance":0,"focusSeconds":0,"applications":{}}])",
        R"([{"date":"x","keys":1,"distance":0,"focusSeconds":0,"applications":{"a":"1"}}])",
        R"({"date":"x"})", "[", R"([{"date":"x","keys":18446744073709551615,"distance":0,"focusSeconds":0,"applications":{}}])"};
    for (const char* s : unreadable)
        EXPECT_FALSE(activity::decodeDays(s)) << s;
    EXPECT_EQ(activity::decodeDays(R"([{"date":"x","keys":1,"distance":0,"focusSeconds":0,"applications":{},"more":1}])")->size(), 1)
        << "other keys are ignored";

    const std::pair<double, double> steps[] = {{5, 5}, {-1, 0}, {5.99, 5.99}, {6, 6}, {3600, 6}, {std::nan(""), 6}};
    for (const auto& [elapsed, step] : steps)
        EXPECT_EQ(activity::sampleStep(elapsed), step) << elapsed;

    ActivityDay start;
    EXPECT_FALSE(start.rollover(QDateTime::currentDateTime())) << "the empty start record is never handed on";
    EXPECT_FALSE(start.rollover(QDateTime::currentDateTime()));
    start.keys = 4;
    const auto finished = start.rollover(QDateTime::currentDateTime().addDays(1));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->keys, 4);
    EXPECT_EQ(start.keys, 0);
}

class ActivityTest : public testing::Test {
protected:
    void SetUp() override
    {
        island.record.extra.activityEnabled = true;
        input.running = true;
    }
    ActivityService& make()
    {
        service = std::make_unique<ActivityService>(clock, defaults, island, &input, &apps);
        service->setCountdownRunning([this] { return countdown; });
        return *service;
    }
    std::optional<QList<ActivityDay>> stored() const
    {
        const auto data = defaults.dataValue(QString::fromLatin1(ActivityService::storageKey));
        return data ? activity::decodeDays(*data) : std::nullopt;
    }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeInputMonitor input;
    FakeActiveApplication apps;
    bool countdown = false;
    std::unique_ptr<ActivityService> service;
};

TEST_F(ActivityTest, CountsEachEventOnce)
{
    ActivityService& s = make();
    s.sync();
    s.sync();
    EXPECT_TRUE(input.keysWanted()) << "keys are read while the activity listens";
    input.keyDown();
    input.keyDown();
    input.press(InputMonitor::Button::left);
    input.move({0, 0});
    input.move({3, 4});
    input.move({3, 503});   // a 499-point move counts
    input.move({3, 1003});  // a 500-point jump does not, but becomes the reference
    input.move({3, 1013});
    EXPECT_EQ(s.today().keys, 2) << "one listener however often sync runs";
    EXPECT_DOUBLE_EQ(s.today().distance, 5 + 499 + 10);

    island.locked = true;
    input.keyDown();
    input.move({300, 1013});
    EXPECT_EQ(s.today().keys, 2) << "nothing while locked";
    island.locked = false;
    input.move({310, 1013});
    EXPECT_DOUBLE_EQ(s.today().distance, 514 + 307) << "the locked move did not move the reference";

    s.stop();
    EXPECT_FALSE(input.keysWanted()) << "stopping lets the keys go";
    input.keyDown();
    EXPECT_EQ(s.today().keys, 2);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->back().keys, 2) << "stop saves";
}

TEST_F(ActivityTest, SamplesAddFocusAndApplicationTime)
{
    ActivityService& s = make();
    apps.activateFromElsewhere(ApplicationInfo{QStringLiteral("org.example.files"), QStringLiteral("Files")});
    s.sync();
    island.updateLiveActivityInputs([](LiveActivityInputs& in) { in.pomodoro = true; });
    countdown = true;
    clock.advance(5);
    EXPECT_DOUBLE_EQ(s.today().focusSeconds, 5);
    EXPECT_TRUE(s.today().applications.empty()) << "no input since launch: idle";

    input.keyDown();
    clock.advance(5);
    EXPECT_DOUBLE_EQ(s.today().applications.at(QStringLiteral("Files")), 5);
    apps.activateFromElsewhere(ApplicationInfo{QStringLiteral("b"), QStringLiteral("Browser")});
    clock.advance(5);
    EXPECT_DOUBLE_EQ(s.today().applications.at(QStringLiteral("Browser")), 5);

    island.updateLiveActivityInputs([](LiveActivityInputs& in) { in.timerIsBreak = true; });
    island.updateSettings([](TarvioSettings& t) { t.extra.screenTime = false; });
    clock.advance(5);
    EXPECT_DOUBLE_EQ(s.today().focusSeconds, 15) << "a break adds no focus";
    EXPECT_DOUBLE_EQ(s.today().applications.at(QStringLiteral("Browser")), 5) << "application time is off";

    island.updateSettings([](TarvioSettings& t) { t.extra.screenTime = true; });
    island.updateLiveActivityInputs([](LiveActivityInputs& in) { in.timerIsBreak = false; });
    clock.advance(60);
    EXPECT_DOUBLE_EQ(s.today().applications.at(QStringLiteral("Browser")), 5 + 40)
        << "time counts until a minute without input";

    island.locked = true;
    const auto before = stored();
    clock.advance(30);
    EXPECT_EQ(stored(), before) << "locked samples neither add nor save";
    island.locked = false;
    const double focus = s.today().focusSeconds;
    clock.advance(5);
    EXPECT_DOUBLE_EQ(s.today().focusSeconds, focus + 5) << "the first sample after unlocking adds one step";
}

TEST_F(ActivityTest, SwitchOffInstallsNothing)
{
    island.record.extra.activityEnabled = false;
    ActivityService& s = make();
    s.sync();
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(input.keysWanted());
    EXPECT_TRUE(stored()) << "stopping saves once";
}

TEST_F(ActivityTest, RolloverKeepsThirtyDaysAndStoredDataIsKept)
{
    QList<ActivityDay> days;
    for (int i = 0; i < 40; ++i)
        days.append(ActivityDay{QStringLiteral("2025-01-%1").arg(i + 1, 2, 10, QLatin1Char('0')), i});
    defaults.setData(QString::fromLatin1(ActivityService::storageKey), activity::encodeDays(days));
    ActivityService& s = make();
    EXPECT_EQ(s.history().size(), 30);
    EXPECT_EQ(s.history().back().keys, 39) << "the stored today of an earlier day moved into the history";
    EXPECT_EQ(s.today().date, activityday::dateKey(clock.now()));

    s.sync();
    input.move({0, 0});
    input.move({0, 10});
    clock.setWallClock(clock.now().addDays(1));
    input.move({0, 20});
    EXPECT_DOUBLE_EQ(s.today().distance, 0) << "the first move of a new day has no reference";
    EXPECT_DOUBLE_EQ(s.history().back().distance, 10);

    s.clear();
    EXPECT_TRUE(s.history().isEmpty());
    EXPECT_EQ(stored()->size(), 1);

    const QByteArray damaged = R"([{"date":"2026-01-01"}])";
    defaults.setData(QString::fromLatin1(ActivityService::storageKey), damaged);
    ActivityService& fresh = make();
    EXPECT_EQ(fresh.today().keys, 0);
    EXPECT_EQ(defaults.dataValue(QString::fromLatin1(ActivityService::storageKey)), damaged) << "untouched until a save";
    fresh.stop();
    EXPECT_EQ(defaults.dataValue(QString::fromLatin1(ActivityService::unreadableKey)), damaged);
    EXPECT_TRUE(stored());
}

TEST(ActivityDashboard, RingsAndApplications)
{
    ExtraPreferences extra;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    ActivityDay day{QStringLiteral("d"), 2500, 1250, 3600, {}};
    auto rings = activityview::rings(day, extra, us);
    ASSERT_EQ(rings.size(), 3);
    EXPECT_EQ(rings[0].value, QStringLiteral("2,500"));
    EXPECT_EQ(rings[1].value, QStringLiteral("1 kpt"));
    EXPECT_EQ(rings[2].value, QStringLiteral("60 min"));
    for (const auto& r : rings)
        EXPECT_DOUBLE_EQ(r.progress, 0.25) << r.title.toStdString();
    day = {QStringLiteral("d"), 20000, 12345.6, 5400, {}};
    rings = activityview::rings(day, extra, us);
    EXPECT_EQ(rings[0].progress, 1.0);
    EXPECT_EQ(rings[0].value, QStringLiteral("20,000"));
    EXPECT_EQ(rings[1].value, QStringLiteral("12 kpt"));
    EXPECT_EQ(rings[2].value, QStringLiteral("90 min"));
    extra.movementGoal = 100;
    EXPECT_EQ(activityview::rings({QStringLiteral("d"), 0, 1000, 0, {}}, extra, us)[1].progress, 1.0)
        << "a goal below one thousand points fills at one thousand";

    day.applications = {{QStringLiteral("a"), 59},  {QStringLiteral("b"), 3599}, {QStringLiteral("c"), 10},
                        {QStringLiteral("d"), 600}, {QStringLiteral("e"), 700},  {QStringLiteral("f"), 800},
                        {QStringLiteral("g"), 1}};
    const auto top = activityview::topApplications(day);
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0], (activityview::AppRow{QStringLiteral("b"), QStringLiteral("59")}));
    EXPECT_EQ(top[4], (activityview::AppRow{QStringLiteral("a"), QStringLiteral("0")}));
}

} // namespace
