#pragma once

#include "island/pill/activitystate.h"
#include "model/miniactivity.h"

#include <QString>

namespace tarvio {
struct TarvioSettings;
}

namespace tarvio::pill {

// A badge and its slot: the 8-point spacing of the strip makes up the slot.
inline constexpr double badgeWidth = 76;
inline constexpr double badgeHeight = 34;
inline constexpr double badgeSpacing = 8;

QString miniSymbol(MiniActivity activity, bool pomodoro, bool isBreak);

// What a badge draws as its icon: music its artwork, a meeting the calling
// application's icon, everything else its symbol.
enum class BadgeIcon { symbol, artwork, meetingIcon };
BadgeIcon badgeIcon(MiniActivity activity);

// The badge's one-line status at `at`, translated where it is a word.
QString miniBadgeStatus(MiniActivity activity, const ActivityState& state, const TarvioSettings& settings,
                        const QDateTime& at);

// The strip beside the pill for `extras` further activities of which
// `displayed` show: folded, three and a "+N" button once there are four or
// more; unfolded, all of them and a "chevron.left" button.
struct Strip {
    double width = 0;
    double leadingPadding = 0;
    bool overflowShown = false;
    QString overflowText;   // "+N" while folded
    QString overflowSymbol; // "chevron.left" while unfolded
    QString overflowLabel;  // accessibility name, English
    bool operator==(const Strip&) const = default;
};
Strip strip(qsizetype extras, qsizetype displayed, bool overflowExpanded);

} // namespace tarvio::pill
