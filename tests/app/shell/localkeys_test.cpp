#include "app/shell/localkeys.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

LocalKeyPress key(int code, const char* chars = "")
{
    LocalKeyPress p;
    p.keyCode = code;
    p.charactersIgnoringModifiers = QString::fromUtf8(chars);
    p.inIslandWindow = true;
    return p;
}

LocalKeyPress command(int code)
{
    LocalKeyPress p = key(code);
    p.command = true;
    return p;
}

LocalKeyState openOn(IslandTab tab)
{
    LocalKeyState s;
    s.isExpanded = true;
    s.activeTab = tab;
    s.visibleTabs = {IslandTab::home, IslandTab::music, IslandTab::focus, IslandTab::clipboard, IslandTab::terminal};
    return s;
}

struct Case {
    const char* name;
    LocalKeyPress press;
    LocalKeyState state;
    LocalKeyDecision::Action action;
    IslandTab tab = IslandTab::home;
    int clip = -1;
};

class LocalKeysTest : public testing::TestWithParam<Case> {};

TEST_P(LocalKeysTest, Decides)
{
    const Case& c = GetParam();
    const LocalKeyDecision d = decideLocalKey(c.press, c.state);
    EXPECT_EQ(d.action, c.action);
    if (c.action == LocalKeyDecision::toggleTab) {
        EXPECT_EQ(d.tab, c.tab);
    }
    if (c.action == LocalKeyDecision::copyClip) {
        EXPECT_EQ(d.clipIndex, c.clip);
    }
    EXPECT_EQ(d.swallow(), c.action != LocalKeyDecision::pass);
}

LocalKeyState withClips(QString query)
{
    LocalKeyState s = openOn(IslandTab::clipboard);
    s.clipTexts = {QStringLiteral("alpha"), QStringLiteral("Beta report"), QStringLiteral("gamma"),
                   QStringLiteral("the BETA test"), QStringLiteral("Hauptstra\u00dfe 5")};
    s.clipboardQuery = std::move(query);
    return s;
}

LocalKeyPress commandWith(int code, bool option, bool control, bool shift)
{
    LocalKeyPress p = command(code);
    p.option = option;
    p.control = control;
    p.shift = shift;
    return p;
}

LocalKeyState hiding(IslandTab hidden)
{
    LocalKeyState s = openOn(IslandTab::home);
    s.visibleTabs.removeAll(hidden);
    return s;
}

LocalKeyState tracking(LocalKeyState s)
{
    s.menusTracking = true;
    return s;
}

LocalKeyPress elsewhere(LocalKeyPress p, bool hasWindow, bool islandExists)
{
    p.inIslandWindow = false;
    p.hasWindow = hasWindow;
    p.islandWindowExists = islandExists;
    return p;
}

LocalKeyPress editing(LocalKeyPress p)
{
    p.editingText = true;
    return p;
}

LocalKeyState palette(LocalKeyState s)
{
    s.commandPaletteOpen = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalKeysTest,
    testing::Values(
        Case{"CommandCommaOpensSettings", commandWith(43, true, true, true), LocalKeyState{},
             LocalKeyDecision::openSettings},
        Case{"CommandKOpensPalette", command(40), LocalKeyState{}, LocalKeyDecision::openPalette},
        Case{"CommandShiftKOpensPalette", commandWith(40, false, false, true), LocalKeyState{},
             LocalKeyDecision::openPalette},
        Case{"CommandOptionKIsNotPalette", commandWith(40, true, false, false), LocalKeyState{},
             LocalKeyDecision::pass},
        Case{"Command1TogglesHome", command(18), openOn(IslandTab::music), LocalKeyDecision::toggleTab,
             IslandTab::home},
        Case{"Command4TogglesClipboard", command(21), openOn(IslandTab::home), LocalKeyDecision::toggleTab,
             IslandTab::clipboard},
        Case{"Command4WithClipboardHiddenPasses", command(21), hiding(IslandTab::clipboard), LocalKeyDecision::pass},
        Case{"EscapeCollapses", key(53), openOn(IslandTab::home), LocalKeyDecision::collapse},
        Case{"EscapeInTerminalReachesTerminal", key(53), openOn(IslandTab::terminal), LocalKeyDecision::pass},
        Case{"EscapeWhileMenuOpenPasses", key(53), tracking(openOn(IslandTab::home)), LocalKeyDecision::pass},
        Case{"EscapeInSettingsWindowPasses", elsewhere(key(53), true, true), openOn(IslandTab::home),
             LocalKeyDecision::pass},
        Case{"EscapeWithoutAnyWindowCollapses", elsewhere(key(53), false, false), openOn(IslandTab::home),
             LocalKeyDecision::collapse},
        Case{"EscapeWithOnlyOneWindowMissingPasses", elsewhere(key(53), false, true), openOn(IslandTab::home),
             LocalKeyDecision::pass},
        Case{"EscapeClosedPasses", key(53), LocalKeyState{}, LocalKeyDecision::pass},
        Case{"MenuTrackingPassesEvenSettings", commandWith(43, false, false, false), tracking(LocalKeyState{}),
             LocalKeyDecision::pass},
        Case{"DigitCopiesNthOfAll", key(19, "2"), withClips({}), LocalKeyDecision::copyClip, IslandTab::home, 1},
        Case{"DigitCopiesNthMatch", key(19, "2"), withClips(QStringLiteral("beta")), LocalKeyDecision::copyClip,
             IslandTab::home, 3},
        // Full case folding: "SS" finds the sharp s, as the tab's rows do.
        Case{"DigitCopiesAFoldedMatch", key(18, "1"), withClips(QStringLiteral("STRASSE")), LocalKeyDecision::copyClip,
             IslandTab::home, 4},
        Case{"DigitPastTheMatchesPasses", key(20, "3"), withClips(QStringLiteral("beta")), LocalKeyDecision::pass},
        Case{"DigitWhileEditingTypes", editing(key(19, "2")), withClips({}), LocalKeyDecision::pass},
        Case{"DigitWithPaletteOpenPasses", key(19, "2"), palette(withClips({})), LocalKeyDecision::pass},
        Case{"ZeroPasses", key(29, "0"), withClips({}), LocalKeyDecision::pass},
        Case{"DigitOnOtherTabPasses", key(19, "2"), openOn(IslandTab::home), LocalKeyDecision::pass},
        Case{"NoCharactersPasses", key(19, ""), withClips({}), LocalKeyDecision::pass}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
