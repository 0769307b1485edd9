// When the island window takes the keyboard and gives it back.
#include "app/shell/islandfocus.h"
#include "Resources/tarvioresources.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakewindowserver.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct FocusCase {
    const char* name;
    IslandFocusInput in;
    IslandFocusAction action;
};

class FocusRule : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusRule, Decides) { EXPECT_EQ(islandFocusAction(GetParam().in), GetParam().action); }

IslandFocusInput input(bool expanded, bool palette, bool has, bool asked) { return {expanded, palette, has, asked}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusRule,
    testing::Values(FocusCase{"PanelOpenedByTheUserTakesIt", input(true, false, false, true), IslandFocusAction::take},
                    FocusCase{"PanelOpenedByHoverDoesNot", input(true, false, false, false), IslandFocusAction::none},
                    FocusCase{"PaletteAlwaysTakesIt", input(false, true, false, false), IslandFocusAction::take},
                    FocusCase{"RestingPillNever", input(false, false, false, true), IslandFocusAction::none},
                    FocusCase{"ClosingGivesItBack", input(false, false, true, false), IslandFocusAction::release},
                    FocusCase{"HeldStaysHeld", input(true, true, true, true), IslandFocusAction::none}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST(IslandKeyboardTest, TakesOnlySoonAfterTheUserActedAndGivesBackOnClose)
{
    FakeClock clock;
    FakeWindowServer server;
    IslandKeyboard keyboard(&server, clock);
    constexpr std::uintptr_t island = 42;

    // Opened long after any act of the user (hovering): the keyboard stays.
    keyboard.noteUserAct();
    clock.advance(IslandKeyboard::userActSeconds + 0.1);
    keyboard.update(island, true, false);
    EXPECT_EQ(server.focusRequests, 0);

    // A click on the open panel: now it takes it, once.
    keyboard.noteUserAct();
    keyboard.update(island, true, false);
    keyboard.update(island, true, false);
    EXPECT_EQ(server.focusRequests, 1);
    EXPECT_EQ(server.focused, island);
    EXPECT_TRUE(server.acceptsFocus[island]);

    keyboard.update(island, false, false);
    EXPECT_EQ(server.focused, 0u);
    EXPECT_FALSE(server.acceptsFocus[island]) << "the resting pill still takes clicks as focus";
    EXPECT_FALSE(keyboard.hasKeyboard());

    // A window not on screen cannot take it; the next update can.
    keyboard.noteUserAct();
    keyboard.update(0, false, true);
    EXPECT_EQ(server.focusRequests, 1);
    keyboard.update(island, false, true);
    EXPECT_EQ(server.focusRequests, 2);
}

// ---- A press outside the island and the launch greeting ----

struct ClickCase {
    const char* name;
    OutsideClickInput in;
    OutsideClickAction action;
};

class OutsideClickRule : public testing::TestWithParam<ClickCase> {};

TEST_P(OutsideClickRule, Decides) { EXPECT_EQ(outsideClickAction(GetParam().in), GetParam().action); }

OutsideClickInput click(bool onSurface, bool expanded, bool pinned, bool transient)
{
    return {onSurface, expanded, pinned, transient};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideClickRule,
    testing::Values(
        ClickCase{"ElsewhereClosesTheOpenPanel", click(false, true, false, false), OutsideClickAction::closePanel},
        ClickCase{"PinnedPanelStays", click(false, true, true, false), OutsideClickAction::none},
        ClickCase{"ADragOrDialogHoldsIt", click(false, true, false, true), OutsideClickAction::none},
        ClickCase{"ClosedIslandIgnoresIt", click(false, false, false, false), OutsideClickAction::none},
        ClickCase{"OnTheIslandCountsAsTheUsersAct", click(true, false, false, false), OutsideClickAction::noteUserAct},
        ClickCase{"OnTheOpenPanelNeverCloses", click(true, true, false, false), OutsideClickAction::noteUserAct}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(LaunchGreetingTest, ShowsTheWelcomeWithItsSoundOnlyWhileOn)
{
    EXPECT_FALSE(launchGreeting(false));
    const auto greeting = launchGreeting(true);
    ASSERT_TRUE(greeting);
    EXPECT_TRUE(greeting->banner.isGreeting);
    EXPECT_FALSE(greeting->banner.isWarning);
    EXPECT_EQ(greeting->banner.title, QStringLiteral("Welcome to Tarvio"));
    EXPECT_EQ(greeting->banner.symbol, QStringLiteral("hand.wave.fill"));
    EXPECT_EQ(greeting->sound, QStringLiteral("Pop"));
    EXPECT_NE(launchGreeting(true)->banner.id, greeting->banner.id) << "two launches share a banner";
}

TEST(PointerAwayHoldTest, HoldsAnAskedOpeningUntilThePointerHasBeenOnIt)
{
    PointerAwayHold hold;
    hold.openChanged(true, true, false);
    EXPECT_FALSE(hold.passes(true, false)) << "the pointer staying away closed what the user opened";
    EXPECT_TRUE(hold.passes(true, true));
    EXPECT_TRUE(hold.passes(true, false)) << "after a visit, leaving closes as usual";

    // Nothing sticks: a close ends the hold, and so does an opening the
    // user did not ask for or one under the pointer.
    hold.openChanged(true, true, false);
    hold.openChanged(false, false, false);
    EXPECT_TRUE(hold.passes(false, false));
    hold.openChanged(true, false, false);
    EXPECT_TRUE(hold.passes(true, false));
    hold.openChanged(true, true, true);
    EXPECT_TRUE(hold.passes(true, false));
    hold.openChanged(true, true, false);
    EXPECT_TRUE(hold.passes(false, false)) << "a closed panel holds nothing";
    EXPECT_TRUE(hold.passes(true, false));
}

// The help lists the names the island shows; the stored ones keep working.
TEST(StartTabTest, TakesTheStoredOrTheShownName)
{
    initResources();
    const struct {
        const char* name;
        std::optional<IslandTab> tab;
    } cases[] = {
        {"Clipboard", IslandTab::clipboard},
        {"Apple Shortcuts", IslandTab::appleShortcuts},
        {"Shortcuts", IslandTab::appleShortcuts},
        {"shortcuts", std::nullopt},
        {"Shelf", IslandTab::shelf},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startTabFromArgument(QString::fromUtf8(c.name)), c.tab) << c.name;
}

} // namespace
