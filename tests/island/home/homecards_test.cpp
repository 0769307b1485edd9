// What the home cards show for the model's readings.
#include "island/home/homecards.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::homecards;

namespace {

TEST(HomeCards, LinkBodies)
{
    EXPECT_EQ(clipboardBody(std::nullopt), (LinkBody{QStringLiteral("Nothing copied yet"), true}));
    EXPECT_EQ(clipboardBody(QStringLiteral("<b>copied</b>")), (LinkBody{QStringLiteral("<b>copied</b>"), false}));
    EXPECT_EQ(notesBody(std::nullopt), (LinkBody{QStringLiteral("The next little idea"), true}));
}

} // namespace
