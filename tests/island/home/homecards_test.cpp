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

TEST(HomeCards, LinkBodiesAndCalendar)
{
    EXPECT_EQ(clipboardBody(std::nullopt), (LinkBody{QStringLiteral("Nothing copied yet"), true}));
    EXPECT_EQ(clipboardBody(QStringLiteral("<b>copied</b>")), (LinkBody{QStringLiteral("<b>copied</b>"), false}));
    EXPECT_EQ(notesBody(std::nullopt), (LinkBody{QStringLiteral("The next little idea"), true}));

    const CalendarCard event = calendarCard(QStringLiteral("Stand-up"), false, true);
    EXPECT_TRUE(event.hasEvent);
    EXPECT_FALSE(event.hasTime) << "an event without a start shows only its title";
    EXPECT_EQ(calendarCard(std::nullopt, false, true).caption, QStringLiteral("Allow calendar"));
    EXPECT_EQ(calendarCard(std::nullopt, false, true).symbol, QStringLiteral("calendar.badge.exclamationmark"));
    EXPECT_EQ(calendarCard(std::nullopt, false, false).caption, QStringLiteral("All clear"));

    EXPECT_EQ(weatherAccessibleName(QStringLiteral("Weather"), QStringLiteral("Clear sky")),
              QStringLiteral("Weather: Clear sky"));
    EXPECT_EQ(cameraLayer(false, true), CameraLayer::closed);
    EXPECT_EQ(cameraLayer(true, true), CameraLayer::preview);
    EXPECT_EQ(cameraLayer(true, false), CameraLayer::noAccess);
}

} // namespace
