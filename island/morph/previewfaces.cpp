#include "island/morph/previewfaces.h"

#include "model/timetexts.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace tarvio::morph {
namespace {

constexpr auto orange = "#ff9f0a";
constexpr auto cyan = "#64d2ff";
constexpr auto yellow = "#ffd60a";
constexpr auto blue = "#0a84ff";
constexpr auto red = "#ff453a";
constexpr auto stopwatchGreen = "#33c75e"; // sRGB 0.2, 0.78, 0.37

QString s(const char* text) { return QString::fromLatin1(text); }

double secondsBetween(const QDateTime& from, const QDateTime& to) { return from.msecsTo(to) / 1000.0; }

} // namespace

QString timeTint(const TimeState& t)
{
    if (t.stopwatch)
        return s(stopwatchGreen);
    if (t.pomodoro)
        return s(t.isBreak ? cyan : yellow);
    return s(orange);
}

QString timeSymbol(const TimeState& t)
{
    if (t.stopwatch)
        return s("stopwatch");
    if (t.pomodoro)
        return s(t.isBreak ? "cup.and.saucer.fill" : "brain.head.profile");
    return s("timer");
}

QString timeHeading(const TimeState& t)
{
    if (t.stopwatch)
        return s("Stopwatch");
    if (t.pomodoro)
        return s(t.isBreak ? "Break" : "Focus");
    return s("Timer");
}

bool timeShowsPaused(const TimeState& t) { return !t.stopwatch && !t.running; }

QList<Control> timeControls(const TimeState& t)
{
    QList<Control> out{
        {s("reset"), s("arrow.counterclockwise"), s("Reset")},
        t.running ? Control{s("pause"), s("pause.fill"), s("Pause")} : Control{s("resume"), s("play.fill"), s("Resume")},
    };
    if (!t.stopwatch)
        out.append({s("addMinute"), s("plus"), s("Add one minute")});
    return out;
}

QString timeClock(const TimeState& t, double seconds)
{
    return t.stopwatch ? islandtime::stopwatchDuration(seconds) : islandtime::duration(seconds);
}

double stopwatchSeconds(double elapsed, const std::optional<QDateTime>& started, const QDateTime& now)
{
    const double base = std::isfinite(elapsed) ? elapsed : 0;
    return started ? base + secondsBetween(*started, now) : base;
}

double countdownSeconds(double remaining, const std::optional<QDateTime>& end, const QDateTime& now)
{
    if (end)
        return std::max(0.0, secondsBetween(now, *end));
    return std::isfinite(remaining) ? remaining : 0;
}

QString awakeClock(const AwakeState& a, const QDateTime& now)
{
    if (a.until)
        return islandtime::awakeFormatted(secondsBetween(now, *a.until));
    return islandtime::awakeFormatted(a.started ? std::max(0.0, secondsBetween(*a.started, now)) : 0);
}

std::optional<QString> awakeSpent(const AwakeState& a, const QDateTime& now)
{
    if (!a.until)
        return std::nullopt;
    return islandtime::awakeFormatted(a.started ? std::max(0.0, secondsBetween(*a.started, now)) : 0);
}

QList<Control> awakeControls()
{
    return {{s("restart"), s("arrow.counterclockwise"), s("Reset")}, {s("stop"), s("stop.fill"), s("Stop")}};
}

FaceText activityStatus(MiniActivity activity, const RecognitionState& r)
{
    if (activity == MiniActivity::recording)
        return {s("REC"), false};
    if (!r.listening && r.title.isEmpty())
        return {r.message == QLatin1String(noMatchMessage) ? s("No match") : s("Could not identify")};
    return {r.message};
}

FaceText activityHeading(MiniActivity activity, const RecognitionState& r)
{
    if (activity == MiniActivity::recording)
        return {s("Screen recording")};
    if (!r.title.isEmpty())
        return {r.title, false};
    return {s("Identify song")};
}

FaceText activitySubtitle(MiniActivity activity, const RecognitionState& r)
{
    if (activity != MiniActivity::recognition)
        return {QString(), false};
    if (!r.artist.isEmpty())
        return {r.artist, false};
    if (r.listening)
        return {QString(), false};
    return {r.message};
}

QString activitySymbol(MiniActivity activity)
{
    return s(activity == MiniActivity::recording ? "record.circle.fill" : "shazam.logo.fill");
}

QString activityTint(MiniActivity activity) { return s(activity == MiniActivity::recording ? red : blue); }

bool activityShowsArtwork(MiniActivity activity, const RecognitionState& r)
{
    return activity == MiniActivity::recognition && !r.listening && !r.artwork.isEmpty();
}

QList<Control> activityButtons(MiniActivity activity, const RecognitionState& r)
{
    if (activity == MiniActivity::recording)
        return {{s("stopRecording"), QString(), s("Stop screen recording")}};
    if (activity != MiniActivity::recognition)
        return {};
    if (r.listening)
        return {{s("cancel"), QString(), s("Cancel")}};
    QList<Control> out{{s("close"), QString(), s("Close")}};
    if (!r.title.isEmpty())
        out.append({s("copy"), s("doc.on.doc"), s("Copy")});
    if (!r.musicURL.isEmpty())
        out.append({s("openSong"), QString(), s("Open song"), true});
    else if (r.message == QLatin1String(microphoneMessage))
        out.append({s("openSettings"), QString(), s("Open settings"), true});
    else
        out.append({s("tryAgain"), QString(), s("Try again"), true});
    return out;
}

bool openableSongAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace tarvio::morph
