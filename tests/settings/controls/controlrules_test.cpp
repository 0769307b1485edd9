// The pop-up's rules, the palette's tile and switch colours, and the
// settings guide's walk.
#include "settings/controls/settingsguide.h"
#include "settings/controls/settingspalette.h"
#include "settings/controls/settingspopup.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QVariantMap option(const char* title, const QVariant& value)
{
    return {{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("value"), value}};
}

TEST(SettingsPopup, SelectsTheFirstEqualValueOrNone)
{
    SettingsPopupModel popup;
    popup.setOptions({option("Left", 1), option("Also one", 1), option("Right", 2)});
    popup.setSelection(1);
    EXPECT_EQ(popup.selectedIndex(), 0);
    popup.setSelection(2);
    EXPECT_EQ(popup.selectedIndex(), 2);
    popup.setSelection(7);
    EXPECT_EQ(popup.selectedIndex(), -1);
}

TEST(SettingsPopup, EmptyOrDisabledIsOffAndPicksOutsideWriteNothing)
{
    SettingsPopupModel popup;
    QSignalSpy picked(&popup, &SettingsPopupModel::picked);
    EXPECT_FALSE(popup.buttonEnabled()); // enabled environment, no options
    EXPECT_FALSE(popup.pick(0));

    popup.setOptions({option("A", QStringLiteral("a")), option("B", QStringLiteral("b"))});
    EXPECT_TRUE(popup.buttonEnabled());
    popup.setEnabled(false);
    EXPECT_FALSE(popup.buttonEnabled());
    popup.setEnabled(true);

    EXPECT_FALSE(popup.pick(-1));
    EXPECT_FALSE(popup.pick(2));
    EXPECT_EQ(picked.count(), 0);
    EXPECT_TRUE(popup.pick(1));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0), QVariant(QStringLiteral("b")));
}

TEST(SettingsPopup, SameTitlesKeepTheItemsAndTakeTheNewValues)
{
    SettingsPopupModel popup;
    QSignalSpy rebuilt(&popup, &SettingsPopupModel::titlesChanged);
    QSignalSpy picked(&popup, &SettingsPopupModel::picked);
    popup.setOptions({option("Small", 1), option("Large", 2)});
    EXPECT_EQ(rebuilt.count(), 1);
    popup.setSelection(20);
    popup.setOptions({option("Small", 10), option("Large", 20)});
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(popup.selectedIndex(), 1);
    popup.pick(0);
    EXPECT_EQ(picked.at(0).at(0), QVariant(10));
    popup.setOptions({option("Klein", 10), option("Groß", 20)});
    EXPECT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(popup.titles(), (QStringList{QStringLiteral("Klein"), QString::fromUtf8("Groß")}));
}

TEST(SettingsPalette, TilesLightenFiveStandardColoursAndKeepOthers)
{
    using namespace settingspalette;
    EXPECT_EQ(icon(QStringLiteral("blue")), QColor(11, 132, 255));
    EXPECT_EQ(icon(QStringLiteral("purple")), QColor(191, 90, 242));
    EXPECT_EQ(icon(QStringLiteral("orange")), QColor(255, 159, 11));
    EXPECT_EQ(icon(QStringLiteral("cyan")), QColor(100, 209, 255));
    EXPECT_EQ(icon(QStringLiteral("teal")), QColor(64, 200, 224));
    EXPECT_EQ(icon(QStringLiteral("pink")), namedColor(QStringLiteral("pink")));
    EXPECT_EQ(icon(QStringLiteral("#123456")), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(background(), QColor(30, 30, 30));
    EXPECT_EQ(group(), QColor(39, 39, 39));
    EXPECT_EQ(accent(), QColor(17, 125, 255));
    EXPECT_EQ(sliderAccent(), accent());
}

TEST(SettingsSwitch, TrackFollowsStateAndMonochromeKnobSlides)
{
    using namespace settingspalette;
    EXPECT_EQ(switchTrack(true, false), accent());
    EXPECT_EQ(switchTrack(true, true), QColor::fromRgbF(0.26f, 0.26f, 0.26f));
    EXPECT_EQ(switchTrack(false, false), QColor::fromRgbF(0.22f, 0.22f, 0.22f));
    EXPECT_EQ(switchTrack(false, true), switchTrack(false, false));
    EXPECT_EQ(switchKnob(), QColor(226, 226, 226));
    EXPECT_EQ(switchKnobOffset(false), 2);
    EXPECT_EQ(switchKnobOffset(true), 19);
}

TEST(SettingsGuide, PagesPositionAndTheButtons)
{
    using namespace settingsguide;
    const QStringList sidebar{QStringLiteral("Features"), QStringLiteral("General"), QStringLiteral("Appearance"),
                              QStringLiteral("Timer"), QStringLiteral("Permissions"), QStringLiteral("About")};
    const QStringList guide = pages(sidebar);
    EXPECT_EQ(guide, (QStringList{QStringLiteral("General"), QStringLiteral("Appearance"), QStringLiteral("Timer")}));

    struct Case {
        const char* page;
        int position;
        const char* counter;
        bool back;
        std::optional<QString> backTo;
        std::optional<QString> nextTo; // nullopt: Done
    };
    const Case cases[] = {
        {"General", 0, "1 / 3", false, std::nullopt, QStringLiteral("Appearance")},
        {"Appearance", 1, "2 / 3", true, QStringLiteral("General"), QStringLiteral("Timer")},
        {"Timer", 2, "3 / 3", true, QStringLiteral("Appearance"), std::nullopt},
        // Outside the guide: position 0, no Back, Next to the second page.
        {"Features", 0, "1 / 3", false, std::nullopt, QStringLiteral("Appearance")},
        {"Privacy", 0, "1 / 3", false, std::nullopt, QStringLiteral("Appearance")},
    };
    for (const auto& c : cases) {
        const QString page = QString::fromLatin1(c.page);
        const int p = position(guide, page);
        EXPECT_EQ(p, c.position) << c.page;
        EXPECT_EQ(counter(p, int(guide.size())), QString::fromLatin1(c.counter)) << c.page;
        EXPECT_EQ(showsBack(p), c.back) << c.page;
        EXPECT_EQ(back(guide, page), c.backTo) << c.page;
        EXPECT_EQ(next(guide, page), c.nextTo) << c.page;
        EXPECT_EQ(onLastPage(p, int(guide.size())), !c.nextTo.has_value()) << c.page;
    }
}

} // namespace
