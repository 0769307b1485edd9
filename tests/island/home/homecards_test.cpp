// What the home cards show for the model's readings.
#include "island/home/homecards.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::homecards;

namespace {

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
}

} // namespace
