#include "island/tour/toursteps.h"

#include <algorithm>

namespace tarvio::tour {

const std::array<Step, stepCount>& steps()
{
    static const std::array<Step, stepCount> table{{
        {"sparkles", "blue", "Explore Tarvio",
         "Open the island to see your tabs and tools. The highlighted row is the main navigation.", "tour-navigation",
         IslandTab::home, false, false},
        {"music.note", "purple", "Music and live activity",
         "The player lives in its own tab. Start playback in a music app, then return here to use the real transport "
         "and track controls.",
         "tour-feature-content", IslandTab::music, false, false},
        {"timer", "orange", "Timer and Pomodoro",
         "Choose a duration or Pomodoro, then start it. The timer stays available as a compact activity when the "
         "island closes.",
         "tour-feature-content", IslandTab::focus, false, false},
        {"slider.horizontal.3", "white", "System controls",
         "Hover the speaker control to open the output panel. Its slider adjusts the selected Mac output; the "
         "brightness HUD appears when you use the hardware brightness keys.",
         "tour-volume", IslandTab::home, false, false},
        {"tray.full.fill", "cyan", "File shelf",
         "Open the Shelf tab, drop files onto it, then drag a saved file back to another app.", "tour-feature-content",
         IslandTab::shelf, false, false},
        {"command", "indigo", "Find a tool quickly",
         "The command palette is open behind this card. Search for a tab and select it; \u2318K opens the same "
         "palette later.",
         "tour-command-palette", IslandTab::home, true, false},
        {"gearshape.fill", "mint", "Make it yours",
         "Choose visible tabs, home widgets, alert behavior, island size and appearance in Settings.", "tour-more-tabs",
         IslandTab::quickSettings, false, true},
    }};
    return table;
}

int clampedPage(int page) { return std::clamp(page, 0, stepCount - 1); }

const Step& step(int page) { return steps()[static_cast<size_t>(clampedPage(page))]; }

QString counter(int page) { return QStringLiteral("%1 / %2").arg(clampedPage(page) + 1).arg(stepCount); }

QString progressLabel(int page) { return QStringLiteral("%1 of %2").arg(clampedPage(page) + 1).arg(stepCount); }

ButtonRow buttonRow(int page)
{
    const int p = clampedPage(page);
    ButtonRow row;
    row.leading = p == 0 ? QStringLiteral("Skip") : QStringLiteral("Back");
    row.secondSkip = p > 0 && !step(p).offersSettings;
    row.trailing = isLastPage(p) ? QStringLiteral("Done") : QStringLiteral("Next");
    return row;
}

int previousPage(int page) { return std::min(std::max(page - 1, 0), stepCount - 1); }

int nextPage(int page) { return std::min(page + 1, stepCount - 1); }

bool isLastPage(int page) { return clampedPage(page) == stepCount - 1; }

} // namespace tarvio::tour
