// What the home cards show for the model's readings.
#include "island/home/homecards.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;
using namespace tarvio::homecards;

namespace {

TEST(HomeCards, BatteryShelfAndVolume)
{
    EXPECT_EQ(batteryCard(std::nullopt, true), (BatteryCard{QStringLiteral("—"), QStringLiteral("Battery")}));
    EXPECT_EQ(batteryCard(57, true), (BatteryCard{QStringLiteral("57%"), QStringLiteral("Charging")}));
    EXPECT_EQ(batteryCard(100, false), (BatteryCard{QStringLiteral("100%"), QStringLiteral("Battery")}));

    EXPECT_EQ(shelfCard({}), (ShelfCard{0, QStringLiteral("Drop files here"), true}));
    // The shelf keeps the newest first: the caption names the file added last.
    EXPECT_EQ(shelfCard({"/home/a/new report.pdf", "/tmp/b.txt", "/tmp/c"}),
              (ShelfCard{3, QStringLiteral("new report.pdf"), false}));

    const struct {
        double level;
        const char* text;
    } volumes[] = {{0.456, "45%"}, {1, "100%"}, {0, "0%"}, {0.999, "99%"}, {-0.2, "0%"}, {1.4, "100%"},
                   {std::numeric_limits<double>::quiet_NaN(), "0%"}};
    for (const auto& v : volumes)
        EXPECT_EQ(volumePercent(v.level), QString::fromLatin1(v.text)) << v.level;
}

TEST(HomeCards, FocusCardStatusInOrder)
{
    const struct {
        const char* name;
        bool pomodoro, isBreak, started, hasEnd;
        double remaining;
        FocusCard card;
    } cases[] = {
        {"never started", false, false, false, false, 900, {"Focus timer", "timer", "15:00", "Ready when you are"}},
        {"started without an end is paused", true, true, true, false, 59.2, {"Break", "cup.and.saucer.fill", "01:00", "Paused"}},
        {"pomodoro break", true, true, true, true, 300, {"Break", "cup.and.saucer.fill", "05:00", "Take a break"}},
        {"break without pomodoro is focus", false, true, true, true, 0.1, {"Focus timer", "timer", "00:01", "Stay in your flow"}},
        {"negative time reads zero", false, false, true, true, -4, {"Focus timer", "timer", "00:00", "Stay in your flow"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(focusCard(c.pomodoro, c.isBreak, c.started, c.hasEnd, c.remaining), c.card) << c.name;
}

TEST(HomeCards, StopwatchTimeAndRunningStretch)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{3723.45, "62:03.4"}, {0, "00:00.0"}, {59.99, "00:59.9"}, {0.3, "00:00.3"}, {-2, "00:00.0"},
                 {std::numeric_limits<double>::infinity(), "00:00.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(stopwatchTime(c.seconds), QString::fromLatin1(c.text)) << c.seconds;

    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    EXPECT_DOUBLE_EQ(stopwatchSeconds(12.5, std::nullopt, now), 12.5) << "paused keeps its total";
    EXPECT_DOUBLE_EQ(stopwatchSeconds(12.5, now.addSecs(-10), now), 22.5);
    EXPECT_DOUBLE_EQ(stopwatchSeconds(12.5, now.addSecs(30), now), 12.5) << "a start in the future adds nothing";
}

TEST(HomeCards, LinkBodiesAndCamera)
{
    EXPECT_EQ(clipboardBody(std::nullopt), (LinkBody{QStringLiteral("Nothing copied yet"), true}));
    EXPECT_EQ(clipboardBody(QStringLiteral("<b>copied</b>")), (LinkBody{QStringLiteral("<b>copied</b>"), false}));
    EXPECT_EQ(notesBody(std::nullopt), (LinkBody{QStringLiteral("The next little idea"), true}));

    EXPECT_EQ(cameraLayer(false, true), CameraLayer::closed);
    EXPECT_EQ(cameraLayer(true, true), CameraLayer::preview);
    EXPECT_EQ(cameraLayer(true, false), CameraLayer::noAccess);
}

} // namespace
