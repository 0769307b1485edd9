#include "island/pill/badgerules.h"

#include "island/pill/pillrules.h"
#include "model/timetexts.h"
#include "model/geometry/islandmetrics.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>

namespace tarvio::pill {

QString miniSymbol(MiniActivity activity, bool pomodoro, bool isBreak)
{
    switch (activity) {
    case MiniActivity::music: return QStringLiteral("music.note");
    case MiniActivity::keyboard: return QStringLiteral("keyboard");
    case MiniActivity::timer:
        if (!pomodoro)
            return QStringLiteral("timer");
        return isBreak ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("brain.head.profile");
    case MiniActivity::stopwatch: return QStringLiteral("stopwatch");
    case MiniActivity::recording: return QStringLiteral("record.circle.fill");
    case MiniActivity::recognition: return QStringLiteral("shazam.logo.fill");
    case MiniActivity::awake: return QStringLiteral("cup.and.saucer.fill");
    case MiniActivity::meeting: return QStringLiteral("phone.fill");
    }
    return {};
}

BadgeIcon badgeIcon(MiniActivity activity)
{
    switch (activity) {
    case MiniActivity::music: return BadgeIcon::artwork;
    case MiniActivity::meeting: return BadgeIcon::meetingIcon;
    default: return BadgeIcon::symbol;
    }
}

QString miniBadgeStatus(MiniActivity activity, const ActivityState& state, const TarvioSettings& settings,
                        const QDateTime& at)
{
    const auto tr = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), settings.language); };
    switch (activity) {
    case MiniActivity::music:
        return state.musicIsPlaying ? islandtime::duration(state.musicPosition) : tr("Paused");
    case MiniActivity::keyboard:
        // The way out of the lock, the same in every language.
        return QStringLiteral("Esc \u00D73");
    case MiniActivity::timer:
        if (state.timerEnd)
            return islandtime::duration(secondsBetween(at, state.timerEnd));
        return islandtime::duration(std::max(0.0, state.timerRemaining));
    case MiniActivity::stopwatch:
        return islandtime::stopwatchDuration(stopwatchTime(state, at));
    case MiniActivity::recording:
        return tr("REC");
    case MiniActivity::recognition:
        if (state.recognitionListening)
            return tr("Listening\u2026");
        return state.recognitionTitle.isEmpty() ? tr("No match") : tr("Found");
    case MiniActivity::awake:
        // The same text as the pill's trailing slot.
        return trailingSlot(activity, state, settings, at).text;
    case MiniActivity::meeting:
        return state.meetingElapsed;
    }
    return {};
}

Strip strip(qsizetype extras, qsizetype displayed, bool overflowExpanded)
{
    extras = std::max<qsizetype>(extras, 0);
    displayed = std::clamp<qsizetype>(displayed, 0, extras);
    Strip s;
    s.width = IslandMetrics::extraMiniBadgeWidth(extras + 1, overflowExpanded);
    s.leadingPadding = displayed > 0 ? badgeSpacing : 0;
    s.overflowShown = displayed < extras || (overflowExpanded && extras > IslandMetrics::visibleExtras);
    if (overflowExpanded) {
        s.overflowSymbol = QStringLiteral("chevron.left");
        s.overflowLabel = QStringLiteral("Collapse activities");
    } else {
        s.overflowText = QStringLiteral("+%1").arg(extras - displayed);
        s.overflowLabel = QStringLiteral("Show more activities");
    }
    return s;
}

} // namespace tarvio::pill
