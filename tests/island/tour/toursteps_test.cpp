// The tour's seven steps and the card's counter, progress and buttons.
#include "island/tour/toursteps.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::tour;

namespace {

TEST(TourSteps, TableInOrder)
{
    const struct {
        const char* symbol;
        const char* color;
        const char* title;
        const char* target;
        IslandTab tab;
        bool palette;
        bool settings;
    } want[] = {
        {"sparkles", "blue", "Explore Tarvio", "tour-navigation", IslandTab::home, false, false},
        {"music.note", "purple", "Music and live activity", "tour-feature-content", IslandTab::music, false, false},
        {"timer", "orange", "Timer and Pomodoro", "tour-feature-content", IslandTab::focus, false, false},
        {"slider.horizontal.3", "white", "System controls", "tour-volume", IslandTab::home, false, false},
        {"tray.full.fill", "cyan", "File shelf", "tour-feature-content", IslandTab::shelf, false, false},
        {"command", "indigo", "Find a tool quickly", "tour-command-palette", IslandTab::home, true, false},
        {"gearshape.fill", "mint", "Make it yours", "tour-more-tabs", IslandTab::quickSettings, false, true},
    };
    ASSERT_EQ(std::size(want), steps().size());
    for (size_t i = 0; i < steps().size(); ++i) {
        const Step& s = steps()[i];
        SCOPED_TRACE(s.title);
        EXPECT_STREQ(s.symbol, want[i].symbol);
        EXPECT_STREQ(s.color, want[i].color);
        EXPECT_STREQ(s.title, want[i].title);
        EXPECT_STREQ(s.target, want[i].target);
        EXPECT_EQ(s.tab, want[i].tab);
        EXPECT_EQ(s.showsCommandPalette, want[i].palette);
        EXPECT_EQ(s.offersSettings, want[i].settings);
    }
    EXPECT_STREQ(steps()[5].detail, "The command palette is open behind this card. Search for a tab and select it; "
                                    "\u2318K opens the same palette later.");
}

TEST(TourSteps, CounterProgressAndPagesOutOfRange)
{
    EXPECT_EQ(counter(0), QStringLiteral("1 / 7"));
    EXPECT_EQ(counter(6), QStringLiteral("7 / 7"));
    EXPECT_EQ(progressLabel(1), QStringLiteral("2 of 7"));
    EXPECT_EQ(counter(-3), QStringLiteral("1 / 7"));
    EXPECT_EQ(counter(12), QStringLiteral("7 / 7"));
    EXPECT_STREQ(step(12).title, "Make it yours");
}

TEST(TourSteps, ButtonRowByStep)
{
    const struct {
        int page;
        const char* leading;
        bool secondSkip;
        const char* trailing;
    } rows[] = {{0, "Skip", false, "Next"}, {1, "Back", true, "Next"}, {5, "Back", true, "Next"},
                {6, "Back", false, "Done"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        const ButtonRow row = buttonRow(r.page);
        EXPECT_EQ(row.leading, QString::fromLatin1(r.leading));
        EXPECT_EQ(row.secondSkip, r.secondSkip);
        EXPECT_EQ(row.trailing, QString::fromLatin1(r.trailing));
    }
}

TEST(TourSteps, BackAndNextStayInside)
{
    EXPECT_EQ(previousPage(0), 0);
    EXPECT_EQ(previousPage(5), 4);
    EXPECT_EQ(previousPage(9), 6);
    EXPECT_EQ(nextPage(0), 1);
    EXPECT_EQ(nextPage(6), 6);
    EXPECT_TRUE(isLastPage(6));
    EXPECT_FALSE(isLastPage(5));
}

} // namespace
