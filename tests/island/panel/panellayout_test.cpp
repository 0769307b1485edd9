// The open panel's arithmetic: insets, fill or scroll per tab, the music
// player's height, the tour's top and where a header popover goes.
#include "island/panel/panellayout.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::panel;

namespace {

TEST(PanelInsets, AttachedAndDetached)
{
    const PanelInsets on = panelInsets(true, 32);
    EXPECT_DOUBLE_EQ(on.notchSpacer, 51);
    EXPECT_DOUBLE_EQ(on.headerPadding, 28.5);
    EXPECT_DOUBLE_EQ(on.contentPadding, 30.5);
    const PanelInsets off = panelInsets(false, 32);
    EXPECT_DOUBLE_EQ(off.notchSpacer, 0) << "a floating island has no notch spacer";
    EXPECT_DOUBLE_EQ(off.headerPadding, 16);
    EXPECT_DOUBLE_EQ(off.contentPadding, 18);
    EXPECT_DOUBLE_EQ(tourContentTop(true, 32), 92);
    EXPECT_DOUBLE_EQ(tourContentTop(false, 32), 42);
}

TEST(ContentLayout, OnlySettingsAndMusicScrollAndThePaletteAlwaysScrolls)
{
    for (IslandTab tab : allIslandTabs()) {
        const bool scrolls = tab == IslandTab::settings || tab == IslandTab::music;
        EXPECT_EQ(contentFills(tab, false), !scrolls) << rawValue(tab).toStdString();
        EXPECT_FALSE(contentFills(tab, true)) << rawValue(tab).toStdString();
    }
    EXPECT_EQ(scrollIdentity(IslandTab::music), QStringLiteral("tab-Media"));
    EXPECT_EQ(scrollIdentity(IslandTab::quickSearch), QStringLiteral("tab-Quick Search"));
}

struct MusicCase {
    const char* name;
    bool attached;
    double notch;
    double expanded;
    bool lyrics;
    double height;
};

class MusicHeight : public testing::TestWithParam<MusicCase> {};

TEST_P(MusicHeight, Height)
{
    const MusicCase& c = GetParam();
    EXPECT_DOUBLE_EQ(musicTabContentHeight(c.attached, c.notch, c.expanded, c.lyrics), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicHeight,
    testing::Values(MusicCase{"capped_without_lyrics", true, 32, 500, false, 220},
                    MusicCase{"full_with_lyrics", true, 32, 500, true, 396},
                    MusicCase{"short_without_lyrics", true, 32, 300, false, 196},
                    MusicCase{"never_below_120", true, 32, 150, true, 120},
                    MusicCase{"detached_has_no_top_allowance", false, 32, 300, true, 246}),
    [](const auto& info) { return std::string(info.param.name); });

struct PopoverCase {
    const char* name;
    PopoverFlags flags;
    QRectF anchor; // published under every identifier
    QSizeF panel;
    bool attached;
    const char* id; // "" for none
    double x;
    double y;
    double available;
};

class Popover : public testing::TestWithParam<PopoverCase> {};

TEST_P(Popover, Placement)
{
    const PopoverCase& c = GetParam();
    QHash<QString, QRectF> anchors;
    for (const char* id : {"battery", "statistics", "volume", "microphones", "caffeine"})
        anchors.insert(QString::fromLatin1(id), c.anchor);
    const auto p = placePopover(c.flags, anchors, c.panel, c.attached);
    if (!*c.id) {
        EXPECT_FALSE(p.has_value());
        return;
    }
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->id, QString::fromLatin1(c.id));
    EXPECT_DOUBLE_EQ(p->width, popoverWidth(p->id));
    EXPECT_DOUBLE_EQ(p->x, c.x);
    EXPECT_DOUBLE_EQ(p->y, c.y);
    EXPECT_DOUBLE_EQ(p->availableHeight, c.available);
}

constexpr PopoverFlags only(bool b, bool s, bool v, bool m, bool c) { return {b, s, v, m, c}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, Popover,
    testing::Values(
        PopoverCase{"none_set", {}, {600, 60, 30, 28}, {900, 400}, true, "", 0, 0, 0},
        PopoverCase{"right_edge_follows_action", only(0, 0, 1, 0, 0), {600, 60, 30, 28}, {900, 400}, true, "volume",
                    390, 94, 288},
        PopoverCase{"battery_wins_over_all", only(1, 1, 1, 1, 1), {600, 60, 30, 28}, {900, 400}, true, "battery", 310,
                    94, 288},
        PopoverCase{"statistics_over_volume", only(0, 1, 1, 0, 1), {600, 60, 30, 28}, {900, 400}, true, "statistics",
                    380, 94, 288},
        PopoverCase{"microphones_over_caffeine", only(0, 0, 0, 1, 1), {600, 60, 30, 28}, {900, 400}, true,
                    "microphones", 330, 94, 288},
        PopoverCase{"far_left_keeps_inset", only(0, 0, 0, 0, 1), {20, 60, 26, 28}, {900, 400}, true, "caffeine", 30.5,
                    94, 288},
        PopoverCase{"far_right_keeps_inset", only(0, 0, 0, 0, 1), {880, 60, 26, 28}, {900, 400}, false, "caffeine",
                    652, 94, 288},
        PopoverCase{"low_panel_available_at_least_1", only(0, 1, 0, 0, 0), {600, 60, 30, 28}, {900, 100}, false,
                    "statistics", 380, 94, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Popover, NotDrawnWithoutItsAnchor)
{
    const QHash<QString, QRectF> anchors{{QStringLiteral("volume"), QRectF(600, 60, 30, 28)}};
    PopoverFlags flags;
    flags.battery = true;
    flags.volume = true;
    EXPECT_FALSE(placePopover(flags, anchors, {900, 400}, true).has_value())
        << "battery wins and has no anchor: the volume popover does not step in";
    EXPECT_DOUBLE_EQ(popoverWidth(QStringLiteral("tour")), 0);
}

} // namespace
