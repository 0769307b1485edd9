#include "app/shell/localkeys.h"

#include "features/clipboard/clipboardlinks.h"

namespace tarvio {

namespace {

constexpr int keyComma = 43;
constexpr int keyK = 40;
constexpr int keyEscape = 53;

} // namespace

LocalKeyDecision decideLocalKey(const LocalKeyPress& press, const LocalKeyState& state)
{
    LocalKeyDecision d;
    if (state.menusTracking)
        return d;
    if (press.keyCode == keyComma && press.command) {
        d.action = LocalKeyDecision::openSettings;
        return d;
    }
    if (press.command && !press.control && !press.option) {
        if (press.keyCode == keyK) {
            d.action = LocalKeyDecision::openPalette;
            return d;
        }
        static constexpr IslandTab digitTabs[] = {IslandTab::home, IslandTab::music, IslandTab::focus,
                                                  IslandTab::clipboard};
        if (press.keyCode >= 18 && press.keyCode <= 21) {
            const IslandTab tab = digitTabs[press.keyCode - 18];
            if (state.visibleTabs.contains(tab)) {
                d.action = LocalKeyDecision::toggleTab;
                d.tab = tab;
                return d;
            }
        }
    }
    if (press.keyCode == keyEscape) {
        // A press with no window while the island window is gone is not elsewhere.
        const bool elsewhere = press.hasWindow != press.islandWindowExists
            || (press.hasWindow && !press.inIslandWindow);
        if (state.isExpanded && !elsewhere && state.activeTab != IslandTab::terminal) {
            d.action = LocalKeyDecision::collapse;
            return d;
        }
    }
    if (state.isExpanded && state.activeTab == IslandTab::clipboard && !state.commandPaletteOpen) {
        if (press.editingText)
            return d;
        if (!press.control && !press.option && !press.command && !press.charactersIgnoringModifiers.isEmpty()) {
            const QChar first = press.charactersIgnoringModifiers.front();
            const int n = first.isDigit() ? first.digitValue() : -1;
            if (n >= 1 && n <= 9) {
                int seen = 0;
                for (int i = 0; i < state.clipTexts.size(); ++i) {
                    if (!ClipboardSearch::matches(state.clipTexts[i], state.clipboardQuery))
                        continue;
                    if (++seen == n) {
                        d.action = LocalKeyDecision::copyClip;
                        d.clipIndex = i;
                        return d;
                    }
                }
            }
        }
    }
    return d;
}

} // namespace tarvio
