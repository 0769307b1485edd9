#include "settings/pages/system/displayspage.h"

#include "platform/fake/fakebrightness.h"
#include "platform/screens.h"

#include <QVariantMap>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

ScreenInfo screen(std::uint32_t id, const QString& name)
{
    ScreenInfo s;
    s.displayID = id;
    s.name = QStringLiteral("HDMI-%1").arg(id);
    s.localizedName = name;
    return s;
}

TEST(DisplaysPage, MenuListsAutomaticThenEveryScreen)
{
    std::vector<ScreenInfo> screens{screen(7, QStringLiteral("Studio")), screen(9, QStringLiteral("Studio")),
                                    screen(11, QString())};
    DisplaysPage page({[&] { return screens; }, nullptr, [] { return QStringLiteral("en"); }});
    QList<std::pair<QString, double>> got;
    for (const QVariant& o : page.displayOptions())
        got.append({o.toMap().value("title").toString(), o.toMap().value("value").toDouble()});
    const QList<std::pair<QString, double>> expected = {
        {"Automatic", 0}, {"Studio", 7}, {"Studio", 9}, {"HDMI-11", 11}};
    EXPECT_EQ(got, expected);
}

TEST(DisplaysPage, BrightnessRowOnlyWithAReading)
{
    FakeBrightness backlight;
    {
        DisplaysPage none({{}, nullptr, {}});
        EXPECT_FALSE(none.hasBrightness());
        DisplaysPage unreadable({{}, &backlight, {}});
        EXPECT_FALSE(unreadable.hasBrightness());
        EXPECT_EQ(unreadable.brightness(), 0.5);
    }
    backlight.setLevel(0.3);
    DisplaysPage page({{}, &backlight, {}});
    EXPECT_TRUE(page.hasBrightness());
    EXPECT_DOUBLE_EQ(page.brightness(), 0.3);
    page.setBrightness(1.4);
    EXPECT_EQ(page.brightness(), 1.0);
    ASSERT_FALSE(backlight.writes().empty());
    EXPECT_EQ(backlight.writes().back(), 1.0);
    // Shown again after the backlight went away: the row goes, the value stays.
    backlight.setLevel(std::nullopt);
    page.shown();
    EXPECT_FALSE(page.hasBrightness());
    EXPECT_EQ(page.brightness(), 1.0);
}

} // namespace
