#include "island/banner/bannerlayout.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace tarvio;

namespace {

// Widths as the cases give them; any other text measures 40 per character
// cell of 8 so nothing is accidentally free.
class TableMeasure final : public TextMeasure {
public:
    QHash<QString, double> widths;
    double width(const QString& text, double, Weight) const override
    {
        if (text.isEmpty())
            return 0;
        return widths.value(text, 8.0 * double(text.size()));
    }
};

NotchGeometry screen(double width, bool notch = false, double notchWidth = 170, double notchHeight = 30)
{
    NotchGeometry g;
    g.screenFrame = {0, 0, width, 900};
    g.hasNotch = notch;
    g.notchWidth = notchWidth;
    g.notchHeight = notchHeight;
    g.centerX = width / 2;
    return g;
}

IslandBanner withButtons(int count)
{
    IslandBanner b;
    b.title = QStringLiteral("T");
    b.detail = QStringLiteral("D");
    if (count >= 1) {
        b.primaryTitle = QStringLiteral("P");
        b.primaryAction = [] {};
    }
    if (count >= 2) {
        b.secondaryTitle = QStringLiteral("S");
        b.secondaryAction = [] {};
    }
    return b;
}

struct Case {
    const char* name;
    IslandBanner banner;
    BannerLayout::Inputs inputs;
    QHash<QString, double> widths;
    BannerLayout expected;
};

BannerLayout::Inputs floating(double screenWidth = 1440)
{
    BannerLayout::Inputs in;
    in.attached = false;
    in.notch = screen(screenWidth);
    return in;
}

BannerLayout layout(std::optional<double> fixed, double width, double content)
{
    BannerLayout l;
    l.fixedHeight = fixed;
    l.width = width;
    l.contentHeight = content;
    return l;
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    {
        IslandBanner b = withButtons(0);
        out.push_back({"FloatingShortTexts", b, floating(), {{"T", 100}, {"D", 80}}, layout({}, 252, 64)});
        out.push_back({"FloatingLongDetailWraps", b, floating(), {{"T", 100}, {"D", 300}}, layout({}, 325, 76)});
    }
    out.push_back({"OneButtonCompact", withButtons(1), floating(), {{"T", 150}, {"D", 100}, {"P", 40}},
                   layout({}, 324, 64)});
    out.push_back({"TwoWideButtonsCapAt500", withButtons(2), floating(),
                   {{"T", 300}, {"D", 10}, {"P", 100}, {"S", 100}}, layout({}, 500, 64)});
    {
        // A live activity's place: the buttons take a row of their own.
        IslandBanner b = withButtons(2);
        b.replacingActivityWidth = 610;
        out.push_back({"ReplacingActivityNoCap", b, floating(), {{"P", 100}, {"S", 100}}, layout({}, 610, 106)});
        b.replacingActivityWidth = std::nullopt;
        BannerLayout::Inputs live = floating();
        live.hasLiveActivity = true;
        live.collapsedIslandWidth = 290;
        out.push_back({"LiveActivityWidthWhenUnset", b, live, {}, layout({}, 290, 106)});
    }
    {
        IslandBanner greeting;
        greeting.isGreeting = true;
        out.push_back({"GreetingFloating", greeting, floating(), {}, layout({}, 380, 70)});
        IslandBanner pomodoro = withButtons(2);
        pomodoro.isPomodoroCompletion = true;
        out.push_back({"PomodoroFloating", pomodoro, floating(), {}, layout({}, 370, 105)});
        // Over a live timer the card takes the activity's width, and grows
        // when the two actions need more: 16 + 54 + 16 + 8 + (76 + 24) + (112 + 24).
        pomodoro.replacingActivityWidth = 290;
        const QHash<QString, double> wide = {{pomodoroPrimaryMark + "P", 76}, {"S", 112}};
        out.push_back({"PomodoroActionsFitTheActivity", pomodoro, floating(),
                       {{pomodoroPrimaryMark + "P", 40}, {"S", 60}}, layout({}, 290, 105)});
        out.push_back({"PomodoroGrowsForItsActions", pomodoro, floating(), wide, layout({}, 330, 105)});
        out.push_back({"PomodoroGrowsAtMostToTheScreen", pomodoro, floating(300), wide, layout({}, 268, 105)});
    }
    {
        IslandBanner caps;
        caps.capsLockState = true;
        BannerLayout::Inputs notched;
        notched.notch = screen(1512, true, 180, 32);
        out.push_back({"CapsLockDockedAtNotch", caps, notched, {}, layout(32.0, 248, 0)});
        BannerLayout::Inputs plain;
        plain.notch = screen(1440);
        out.push_back({"CapsLockWithoutNotch", caps, plain, {}, layout(24.0, 150, 0)});
        BannerLayout::Inputs small = plain;
        small.idlePillScale = 0.8;
        out.push_back({"CapsLockFollowsPillScale", caps, small, {}, layout(24.0, 120, 0)});
    }
    {
        IslandBanner space;
        space.isSpaceChange = true;
        space.title = QStringLiteral("Desktop 2");
        BannerLayout::Inputs attached;
        attached.notch = screen(1440);
        out.push_back({"SpaceChangeLongTitleAttached", space, attached, {{"Desktop 2", 400}}, layout({}, 395, 36)});
        out.push_back({"SpaceChangeShortFloating", space, floating(), {{"Desktop 2", 60}}, layout({}, 252, 36)});
    }
    {
        IslandBanner installer;
        installer.isDiskInstaller = true;
        out.push_back({"InstallerAlone", installer, floating(), {}, layout({}, 450, 70)});
        installer.replacingActivityWidth = 410;
        out.push_back({"InstallerReplacingActivity", installer, floating(), {}, layout({}, 410, 110)});
    }
    {
        // Narrow screens: never wider than the screen less 32, never below 1.
        out.push_back({"NarrowScreen", withButtons(0), floating(200), {{"T", 100}}, layout({}, 168, 64)});
        IslandBanner caps;
        caps.capsLockState = false;
        BannerLayout::Inputs tiny;
        tiny.notch = screen(10);
        out.push_back({"TinyScreenKeepsOnePoint", caps, tiny, {}, layout(24.0, 1, 0)});
    }
    {
        // A button needs its closure as well as its title.
        IslandBanner b = withButtons(0);
        b.primaryTitle = QStringLiteral("P");
        out.push_back({"TitleWithoutClosureIsNoButton", b, floating(), {{"T", 100}, {"P", 100}}, layout({}, 252, 64)});
    }
    {
        // Accessory rows are the second line, measured as one text.
        IslandBanner b = withButtons(0);
        b.accessoryLevels = {{QStringLiteral("L"), 80}, {QStringLiteral("R"), 75}};
        out.push_back({"AccessoryRowsReplaceDetail", b, floating(), {{"T", 100}, {"L  80%   R  75%", 300}, {"D", 0}},
                       layout({}, 325, 76)});
    }
    {
        // Attached at a notched screen the base grows with the notch.
        BannerLayout::Inputs attached;
        attached.notch = screen(1512, true, 200, 32);
        out.push_back({"AttachedBaseFromNotch", withButtons(0), attached, {{"T", 100}}, layout({}, 268, 64)});
    }
    return out;
}

} // namespace

class BannerLayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(BannerLayoutCases, Sizes)
{
    const Case& c = GetParam();
    TableMeasure measure;
    measure.widths = c.widths;
    const BannerLayout got = BannerLayout::forBanner(c.banner, c.inputs, measure, nullptr);
    EXPECT_EQ(got.fixedHeight, c.expected.fixedHeight);
    EXPECT_DOUBLE_EQ(got.width, c.expected.width);
    EXPECT_DOUBLE_EQ(got.contentHeight, c.expected.contentHeight);
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerLayoutCases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BannerLayout, MeasuresTranslatedTextsUnlessVerbatim)
{
    TableMeasure measure;
    measure.widths = {{"Titel", 400}, {"Title", 10}};
    IslandBanner b;
    b.title = QStringLiteral("Title");
    const auto german = [](const QString& s) { return s == QLatin1String("Title") ? QStringLiteral("Titel") : s; };
    EXPECT_DOUBLE_EQ(BannerLayout::forBanner(b, floating(), measure, german).width, 325);
    b.verbatimTitle = true;
    EXPECT_DOUBLE_EQ(BannerLayout::forBanner(b, floating(), measure, german).width, 252);
}

TEST(BannerLayout, SurfaceHeightAddsTheTopSpacer)
{
    EXPECT_DOUBLE_EQ(layout({}, 300, 64).surfaceHeight(true, 32), 96);
    EXPECT_DOUBLE_EQ(layout({}, 300, 64).surfaceHeight(false, 32), 76);
    EXPECT_DOUBLE_EQ(layout(24.0, 150, 0).surfaceHeight(true, 32), 24);
}

TEST(BannerLayout, WidthIsRoundedUp)
{
    TableMeasure measure;
    measure.widths = {{"T", 180.2}};
    IslandBanner b;
    b.title = QStringLiteral("T");
    EXPECT_DOUBLE_EQ(BannerLayout::forBanner(b, floating(), measure, nullptr).width, 271);
}
