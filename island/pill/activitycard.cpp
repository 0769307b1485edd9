#include "island/pill/activitycard.h"

#include "features/system/keepawakestate.h"
#include "island/pill/pillrules.h"
#include "model/timetexts.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvio::pill {

namespace {
constexpr std::array<const char*, 13> kActionRaw{
    "resetTimer",        "startTimer", "pauseTimer", "extendTimer", "resetStopwatch", "toggleStopwatch",
    "stopRecording",     "cancelRecognition", "openSong", "copyResult", "retryRecognition", "openMeeting",
    "stopAwake"};
}

QString rawValue(CardAction action) { return QString::fromLatin1(kActionRaw[size_t(action)]); }

std::optional<CardAction> cardActionFromRawValue(const QString& raw)
{
    for (size_t i = 0; i < kActionRaw.size(); ++i)
        if (raw == QLatin1String(kActionRaw[i]))
            return CardAction(i);
    return std::nullopt;
}

double timerProgress(double remaining, double duration)
{
    const double p = remaining / std::max(std::isnan(duration) ? 1.0 : duration, 1.0);
    return std::isnan(p) ? 0 : std::clamp(p, 0.0, 1.0);
}

IslandTab cardTab(MiniActivity activity)
{
    switch (activity) {
    case MiniActivity::music: return IslandTab::music;
    case MiniActivity::timer: return IslandTab::focus;
    default: return IslandTab::home;
    }
}

QString recognitionResultText(const QString& artist, const QString& title)
{
    if (artist.isEmpty())
        return title;
    return artist + QStringLiteral(" \u2014 ") + title;
}

ActivityCard activityCard(MiniActivity activity, const ActivityState& state, const TarvioSettings& settings,
                          const QDateTime& at)
{
    const auto tr = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), settings.language); };
    const auto circle = [&](CardAction action, const char* symbol, const char* title) {
        return CardControl{action, CardControl::Style::circle, QString::fromLatin1(symbol), tr(title), systemColor::white};
    };
    const auto text = [&](CardAction action, CardControl::Style style, const char* title, SrgbColor color) {
        return CardControl{action, style, QString(), tr(title), color};
    };

    ActivityCard c;
    c.openTab = cardTab(activity);
    switch (activity) {
    case MiniActivity::music:
        c.tint = state.musicTint;
        c.symbol = QStringLiteral("music.note");
        c.title = tr("Now playing");
        break;
    case MiniActivity::keyboard:
        c.tint = systemColor::blue;
        c.symbol = QStringLiteral("keyboard");
        c.title = tr("Keyboard locked");
        break;
    case MiniActivity::timer: {
        // The card keeps the system colours whatever the monochrome switch says.
        c.tint = timerTint(false, state.pomodoro, state.timerIsBreak);
        c.symbol = state.pomodoro ? (state.timerIsBreak ? QStringLiteral("cup.and.saucer.fill")
                                                        : QStringLiteral("brain.head.profile"))
                                  : QStringLiteral("timer");
        c.title = tr("Timer");
        const bool running = state.timerEnd.has_value();
        c.detail = !running ? tr("Paused") : !state.pomodoro ? tr("Timer") : state.timerIsBreak ? tr("Break") : tr("Focus");
        c.status = ActivityCard::Status::timerBar;
        c.progress = timerProgress(state.timerRemaining, state.timerDuration);
        c.clock = islandtime::stopwatchDuration(state.timerRemaining);
        c.controls = {circle(CardAction::resetTimer, "arrow.counterclockwise", "Reset"),
                      running ? circle(CardAction::pauseTimer, "pause.fill", "Pause")
                              : circle(CardAction::startTimer, "play.fill", "Resume"),
                      circle(CardAction::extendTimer, "plus", "Add one minute")};
        break;
    }
    case MiniActivity::stopwatch:
        c.tint = stopwatchTint(false);
        c.symbol = QStringLiteral("stopwatch");
        c.title = tr("Stopwatch");
        c.detail = c.title;
        c.status = ActivityCard::Status::stopwatchClock;
        c.clock = islandtime::stopwatchDuration(stopwatchTime(state, at));
        c.controls = {circle(CardAction::resetStopwatch, "arrow.counterclockwise", "Reset"),
                      state.stopwatchStarted ? circle(CardAction::toggleStopwatch, "pause.fill", "Pause")
                                             : circle(CardAction::toggleStopwatch, "play.fill", "Resume")};
        break;
    case MiniActivity::recording:
        c.tint = systemColor::red;
        c.symbol = QStringLiteral("record.circle.fill");
        c.title = tr("Screen recording");
        c.detail = tr("REC");
        c.controls = {text(CardAction::stopRecording, CardControl::Style::action, "Stop screen recording",
                           systemColor::red)};
        break;
    case MiniActivity::recognition:
        c.tint = systemColor::blue;
        c.symbol = QStringLiteral("shazam.logo.fill");
        if (!state.recognitionTitle.isEmpty()) {
            c.title = state.recognitionTitle;
            c.detail = state.recognitionArtist;
        } else {
            c.title = tr("Identify song");
            c.detail = Localizer::translate(state.recognitionMessage, settings.language);
        }
        if (state.recognitionListening)
            c.controls = {text(CardAction::cancelRecognition, CardControl::Style::pill, "Cancel", systemColor::white)};
        else if (state.recognitionHasSongAddress)
            c.controls = {text(CardAction::openSong, CardControl::Style::pill, "Open song", systemColor::white),
                          text(CardAction::copyResult, CardControl::Style::pill, "Copy result", systemColor::white)};
        else
            c.controls = {text(CardAction::retryRecognition, CardControl::Style::pill, "Try again", systemColor::white)};
        break;
    case MiniActivity::awake:
        c.tint = systemColor::yellow;
        c.symbol = QStringLiteral("cup.and.saucer.fill");
        c.title = tr("Keep awake");
        c.detail = state.awakeUntil ? tr("Until") + QLatin1Char(' ') + formattedTime(settings, *state.awakeUntil)
                                    : tr("Until stopped");
        c.compact = true;
        c.controls = {CardControl{CardAction::stopAwake, CardControl::Style::stop, QStringLiteral("stop.fill"),
                                  tr("Stop"), systemColor::white}};
        break;
    case MiniActivity::meeting:
        c.tint = systemColor::green;
        c.symbol = QStringLiteral("phone.fill");
        c.title = state.meetingName;
        c.detail = state.meetingElapsed;
        c.controls = {text(CardAction::openMeeting, CardControl::Style::native, "Open", systemColor::blue)};
        break;
    }
    return c;
}

} // namespace tarvio::pill
