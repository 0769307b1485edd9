// The stopwatch card's time text and running stretch.
#include "features/tools/toolsrules.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio::tools;

namespace {

TEST(ToolsRules, StopwatchTimeAndRunningStretch)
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

} // namespace
