#include "island/pill/pillrules.h"

#include "model/timetexts.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>
#include <cmath>

namespace tarvio::pill {

double secondsBetween(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to)
{
    if (!from || !to || !from->isValid() || !to->isValid())
        return 0;
    const double s = double(from->msecsTo(*to)) / 1000.0;
    return std::isfinite(s) && s > 0 ? s : 0;
}

double stopwatchTime(const ActivityState& state, const QDateTime& at)
{
    const double base = std::isfinite(state.stopwatchElapsed) ? state.stopwatchElapsed : 0;
    if (!state.stopwatchStarted)
        return base;
    return base + secondsBetween(state.stopwatchStarted, at);
}

PillSize pillSize(const NotchGeometry& notch, bool attached, bool live, bool approach, const IslandSizing& sizing)
{
    NotchGeometry::FrameOptions o;
    o.attached = attached;
    o.hasActivity = live;
    o.approaching = approach;
    o.sizing = sizing.normalised();
    const ScreenRect r = notch.windowFrame(o);
    return {r.width, std::isnan(r.height) ? 1.0 : r.height};
}

double closedHeight(const NotchGeometry& notch, bool attached)
{
    return notch.baseHeight(attached);
}

bool showsClock(bool closedPillClock, bool hasNotch, bool live)
{
    return closedPillClock && !hasNotch && !live;
}

double refreshInterval(bool stopwatchRunning, std::optional<MiniActivity> active, bool pomodoro)
{
    if (stopwatchRunning)
        return 0.25;
    if (!active)
        return 1;
    switch (*active) {
    case MiniActivity::timer:
        return pomodoro ? 0.15 : 0.5;
    case MiniActivity::recognition:
        return 0.15;
    case MiniActivity::awake:
        return 0.5;
    default:
        return 1;
    }
}

namespace {
constexpr SrgbColor monochromeTint{0.78, 0.78, 0.78, 1};
constexpr SrgbColor stopwatchGreen{0.2, 0.78, 0.37, 1};

Slot symbolSlot(const char* name, SrgbColor color)
{
    Slot s;
    s.kind = Slot::Kind::symbol;
    s.symbol = QString::fromLatin1(name);
    s.color = color;
    return s;
}

Slot textSlot(QString text, SrgbColor color, bool monospaced)
{
    Slot s;
    s.kind = Slot::Kind::text;
    s.text = std::move(text);
    s.color = color;
    s.monospaced = monospaced;
    return s;
}

Slot kindSlot(Slot::Kind kind)
{
    Slot s;
    s.kind = kind;
    return s;
}

QString awakeText(const ActivityState& state, const QDateTime& at)
{
    if (state.awakeUntil)
        return islandtime::duration(secondsBetween(at, state.awakeUntil));
    return islandtime::awakeFormatted(state.awakeStarted ? secondsBetween(state.awakeStarted, at) : 0);
}
} // namespace

SrgbColor timerTint(bool monochrome, bool pomodoro, bool isBreak)
{
    if (monochrome)
        return monochromeTint;
    if (!pomodoro)
        return systemColor::orange;
    return isBreak ? systemColor::cyan : systemColor::yellow;
}

SrgbColor stopwatchTint(bool monochrome)
{
    return monochrome ? monochromeTint : stopwatchGreen;
}

Slot leadingSlot(std::optional<MiniActivity> active, const ActivityState& state, const TarvioSettings& settings,
                 const QDateTime& at)
{
    if (!active)
        return {};
    switch (*active) {
    case MiniActivity::music:
        return kindSlot(Slot::Kind::albumRing);
    case MiniActivity::keyboard: {
        Slot s = symbolSlot("keyboard", systemColor::blue);
        s.badgeSymbol = QStringLiteral("lock.fill");
        return s;
    }
    case MiniActivity::timer:
        if (state.pomodoro) {
            // The companion's own view draws it; the phase's symbol stands in where it is missing.
            Slot s = kindSlot(Slot::Kind::companion);
            s.symbol = state.timerIsBreak ? QStringLiteral("cup.and.saucer.fill") : QStringLiteral("brain.head.profile");
            s.color = timerTint(settings.monochromeUI, true, state.timerIsBreak);
            return s;
        }
        return symbolSlot("timer", timerTint(settings.monochromeUI, false, state.timerIsBreak));
    case MiniActivity::stopwatch:
        return textSlot(islandtime::stopwatchDuration(stopwatchTime(state, at)), stopwatchTint(settings.monochromeUI),
                        true);
    case MiniActivity::recording:
        return symbolSlot("record.circle.fill", systemColor::red);
    case MiniActivity::recognition: {
        Slot s = symbolSlot("shazam.logo.fill", systemColor::blue);
        s.scale = recognitionPulse(at);
        return s;
    }
    case MiniActivity::awake:
        return symbolSlot("cup.and.saucer.fill", systemColor::yellow);
    case MiniActivity::meeting:
        return kindSlot(Slot::Kind::meetingIcon);
    }
    return {};
}

Slot trailingSlot(std::optional<MiniActivity> active, const ActivityState& state, const TarvioSettings& settings,
                  const QDateTime& at)
{
    if (!active)
        return {};
    switch (*active) {
    case MiniActivity::music:
        return kindSlot(Slot::Kind::levelMeter);
    case MiniActivity::keyboard:
        return symbolSlot("lock.fill", systemColor::blue);
    case MiniActivity::timer:
        return textSlot(islandtime::duration(state.timerRemaining),
                        state.pomodoro ? systemColor::white
                                       : timerTint(settings.monochromeUI, false, state.timerIsBreak),
                        true);
    case MiniActivity::stopwatch:
        return symbolSlot("stopwatch", stopwatchTint(settings.monochromeUI));
    case MiniActivity::recording:
        // Drawn as it stands in every language; the badge translates it.
        return textSlot(QStringLiteral("REC"), systemColor::red, false);
    case MiniActivity::recognition:
        return textSlot(Localizer::translate(state.recognitionMessage, settings.language), systemColor::blue, false);
    case MiniActivity::awake:
        return textSlot(awakeText(state, at), systemColor::yellow, true);
    case MiniActivity::meeting:
        return textSlot(state.meetingElapsed, systemColor::green, true);
    }
    return {};
}

double recognitionPulse(const QDateTime& at)
{
    const double t = double(at.toMSecsSinceEpoch()) / 1000.0;
    return 1 + 0.07 * std::sin(7 * t);
}

double albumProgress(double position, double duration)
{
    if (!(duration > 0) || !std::isfinite(duration) || !std::isfinite(position))
        return 0;
    return std::clamp(position / duration, 0.0, 1.0);
}

QList<double> levelBarHeights(bool playing, double t)
{
    QList<double> bars;
    for (int i = 0; i < 5; ++i) {
        const double v = 0.5 + 0.5 * std::sin(2.15 * t + 0.74 * i);
        bars.append(playing && std::isfinite(t) ? 5 + 11 * v : 5);
    }
    return bars;
}

QString miniActivityLabel(MiniActivity activity)
{
    switch (activity) {
    case MiniActivity::music: return QStringLiteral("Now playing");
    case MiniActivity::keyboard: return QStringLiteral("Keyboard locked");
    case MiniActivity::timer: return QStringLiteral("Timer");
    case MiniActivity::stopwatch: return QStringLiteral("Stopwatch");
    case MiniActivity::recording: return QStringLiteral("Screen recording");
    case MiniActivity::recognition: return QStringLiteral("Identify song");
    case MiniActivity::awake: return QStringLiteral("Keep awake");
    case MiniActivity::meeting: return QStringLiteral("Meeting");
    }
    return {};
}

OpenTarget openTarget(MiniActivity activity)
{
    switch (activity) {
    case MiniActivity::music: return {OpenTarget::Kind::tab, IslandTab::music};
    case MiniActivity::timer: return {OpenTarget::Kind::tab, IslandTab::focus};
    case MiniActivity::keyboard: return {OpenTarget::Kind::keyboardUnlock, IslandTab::home};
    case MiniActivity::meeting: return {OpenTarget::Kind::meetingPreview, IslandTab::home};
    default: return {OpenTarget::Kind::tab, IslandTab::home};
    }
}

} // namespace tarvio::pill
