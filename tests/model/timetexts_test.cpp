#include "model/timetexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tarvio;

namespace {

struct Case {
    QString (*format)(double);
    double seconds;
    const char* text;
};

TEST(IslandTimeTexts, FormatsClockTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {islandtime::duration, 59.2, "01:00"},
        {islandtime::duration, 0, "00:00"},
        {islandtime::duration, -3, "00:00"},
        {islandtime::duration, 3600, "60:00"},
        {islandtime::duration, 3725.1, "62:06"},
        {islandtime::duration, std::nan(""), "00:00"},
        {islandtime::duration, inf, "00:00"},
        {islandtime::stopwatchDuration, 59.9, "0:59"},
        {islandtime::stopwatchDuration, 3725.9, "62:05"},
        {islandtime::stopwatchDuration, -1, "0:00"},
        {islandtime::stopwatchDuration, -inf, "0:00"},
        {islandtime::awakeFormatted, 0, "0:00"},
        {islandtime::awakeFormatted, 59.9, "0:59"},
        {islandtime::awakeFormatted, 61, "1:01"},
        {islandtime::awakeFormatted, 3599, "59:59"},
        {islandtime::awakeFormatted, 3600, "1:00:00"},
        {islandtime::awakeFormatted, 3725, "1:02:05"},
        {islandtime::awakeFormatted, 25 * 3600 + 61, "25:01:01"},
        {islandtime::awakeFormatted, -5, "0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(IslandTimeTexts, HugeValuesDoNotOverflow)
{
    EXPECT_FALSE(islandtime::duration(1e300).isEmpty());
    EXPECT_FALSE(islandtime::awakeFormatted(9.3e18).isEmpty());
}

} // namespace
