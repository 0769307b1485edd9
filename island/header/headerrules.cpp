#include "island/header/headerrules.h"

#include "island/root/rootrules.h"
#include "model/timetexts.h"

#include <algorithm>
#include <cmath>

namespace tarvio::header {

namespace {

SrgbColor rgb(double r, double g, double b, double a = 1) { return {r, g, b, a}; }

const SrgbColor black = rgb(0, 0, 0);
const SrgbColor white = rgb(1, 1, 1);

HeaderAction hover(QString id, QString symbol, QString title, const QString& color, bool selected)
{
    HeaderAction a;
    a.id = std::move(id);
    a.symbol = std::move(symbol);
    a.title = std::move(title);
    a.hoverID = a.title;
    a.tooltip = a.title;
    a.accent = headerColor(color);
    a.selected = selected;
    a.selectedForeground = black;
    return a;
}

} // namespace

SrgbColor headerColor(const QString& name)
{
    if (name == QLatin1String("purple"))
        return rgb(0.749, 0.353, 0.949);
    if (name == QLatin1String("pink"))
        return rgb(1.0, 0.216, 0.373);
    if (name == QLatin1String("mint"))
        return rgb(0.388, 0.902, 0.886);
    if (name == QLatin1String("indigo"))
        return rgb(0.369, 0.361, 0.902);
    return islandroot::systemColor(name);
}

QList<HeaderAction> headerActions(const HeaderInputs& in)
{
    QList<HeaderAction> row;
    if (in.battery) {
        HeaderAction a;
        a.id = QStringLiteral("battery");
        a.kind = ActionKind::battery;
        a.title = QStringLiteral("Battery");
        a.hoverID = a.title;
        a.accent = headerColor(in.battery->percent > 20 ? QStringLiteral("green") : QStringLiteral("red"));
        a.anchor = QStringLiteral("battery");
        a.popoverOnHover = true;
        row << a;
    }
    row << hover(QStringLiteral("identifySong"), QStringLiteral("shazam.logo.fill"), QStringLiteral("Identify song"),
                 QStringLiteral("blue"), in.recognitionListening);
    HeaderAction stats = hover(QStringLiteral("statistics"), QStringLiteral("gauge.with.dots.needle.33percent"),
                               QStringLiteral("System statistics"), QStringLiteral("orange"),
                               in.showStatistics && in.statisticsClicked);
    stats.anchor = QStringLiteral("statistics");
    stats.popoverOnHover = true;
    row << stats;
    if (in.pomodoroQuickAccess)
        row << hover(QStringLiteral("pomodoro"), QStringLiteral("brain.head.profile"), QStringLiteral("Start Pomodoro"),
                     QStringLiteral("yellow"), in.pomodoro && in.timerStarted);
    HeaderAction stopwatch;
    stopwatch.id = QStringLiteral("stopwatch");
    stopwatch.kind = ActionKind::stopwatch;
    stopwatch.title = QStringLiteral("Stopwatch");
    stopwatch.hoverID = stopwatch.title;
    stopwatch.tooltip = stopwatch.title;
    row << stopwatch;
    row << hover(QStringLiteral("screenshot"), QStringLiteral("camera.viewfinder"), QStringLiteral("Screenshot"),
                 QStringLiteral("cyan"), false);
    HeaderAction recording = hover(
        QStringLiteral("screenRecording"),
        in.screenRecordingActive ? QStringLiteral("stop.circle.fill") : QStringLiteral("record.circle"),
        in.screenRecordingActive ? QStringLiteral("Stop screen recording") : QStringLiteral("Screen recording"),
        QStringLiteral("red"), in.screenRecordingActive);
    recording.hoverID = QStringLiteral("screen-recording");
    row << recording;
    row << hover(QStringLiteral("colorPicker"), QStringLiteral("eyedropper.halffull"), QStringLiteral("Pick a color"),
                 QStringLiteral("purple"), false);
    HeaderAction mic = hover(QStringLiteral("microphone"),
                             in.microphoneMuted ? QStringLiteral("mic.slash.fill") : QStringLiteral("mic.fill"),
                             in.microphoneMuted ? QStringLiteral("Unmute microphone") : QStringLiteral("Mute microphone"),
                             QStringLiteral("red"), in.microphoneMuted);
    mic.hoverID = QStringLiteral("microphone");
    mic.selectedForeground = white;
    mic.anchor = QStringLiteral("microphones");
    row << mic;
    const QString cameraSymbol = in.cameraInUse    ? QStringLiteral("video.fill")
                                 : in.cameraAlerts ? QStringLiteral("video.slash.fill")
                                                   : QStringLiteral("video");
    row << hover(QStringLiteral("cameraAlerts"), cameraSymbol, QStringLiteral("Camera use alerts"),
                 in.cameraInUse ? QStringLiteral("green") : QStringLiteral("red"), in.cameraInUse || in.cameraAlerts);
    HeaderAction volume = hover(QStringLiteral("volume"),
                                in.outputMuted ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"),
                                QStringLiteral("System volume"), QStringLiteral("pink"), in.outputMuted);
    volume.anchor = QStringLiteral("volume");
    volume.tourID = QStringLiteral("tour-volume");
    volume.popoverOnHover = true;
    row << volume;
    HeaderAction awake = hover(QStringLiteral("keepAwake"), QStringLiteral("cup.and.saucer"), QStringLiteral("Keep awake"),
                               QStringLiteral("yellow"), in.isAwake);
    awake.tooltip = QStringLiteral("Click to toggle. Hold for duration.");
    awake.anchor = QStringLiteral("caffeine");
    row << awake;
    row << hover(QStringLiteral("keyboard"), QStringLiteral("keyboard"), QStringLiteral("Clean keyboard"),
                 QStringLiteral("mint"), in.keyboardCleaning);
    row << hover(QStringLiteral("pin"), in.isPinned ? QStringLiteral("pin.fill") : QStringLiteral("pin"),
                 QStringLiteral("Pin open"), QStringLiteral("indigo"), in.isPinned);
    HeaderAction lock;
    lock.id = QStringLiteral("lock");
    lock.kind = ActionKind::lock;
    lock.symbol = QStringLiteral("lock.fill");
    lock.title = QStringLiteral("Lock");
    lock.hoverID = lock.title;
    lock.tooltip = QStringLiteral("Hold 1 s to lock");
    lock.accent = in.accent;
    row << lock;
    return row;
}

BatteryPillLook batteryPill(const BatteryReading& reading, bool showBattery, bool batteryClicked)
{
    BatteryPillLook look;
    const int p = reading.percent;
    look.symbol = reading.charging ? QStringLiteral("battery.100percent.bolt")
                  : p < 13         ? QStringLiteral("battery.0percent")
                  : p < 38         ? QStringLiteral("battery.25percent")
                  : p < 63         ? QStringLiteral("battery.50percent")
                  : p < 88         ? QStringLiteral("battery.75percent")
                                   : QStringLiteral("battery.100percent");
    look.text = QString::number(p) + QLatin1Char('%');
    look.color = headerColor(p > 20 ? QStringLiteral("green") : QStringLiteral("red"));
    const SrgbColor clear = rgb(0, 0, 0, 0);
    const auto faded = [&](double opacity) { return rgb(look.color.red, look.color.green, look.color.blue, opacity); };
    look.foreground = batteryClicked ? black : showBattery ? look.color : rgb(1, 1, 1, 0.8);
    look.fill = batteryClicked ? look.color : clear;
    look.surfaceTint = showBattery && batteryClicked ? faded(0.35) : showBattery ? faded(0.12) : clear;
    return look;
}

StopwatchLook stopwatchLook(bool running, double reading)
{
    StopwatchLook look;
    look.running = running;
    look.plainButton = !running && !(reading > 0);
    look.time = islandtime::stopwatchDuration(reading);
    look.width = look.time.size() < 6 ? 78 : 93;
    look.symbol = running ? QStringLiteral("stopwatch.fill") : QStringLiteral("stopwatch");
    return look;
}

QString colorHex(double red, double green, double blue)
{
    const auto byte = [](double v) {
        const double c = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
        return int(c * 255);
    };
    return QStringLiteral("#%1%2%3")
        .arg(byte(red), 2, 16, QLatin1Char('0'))
        .arg(byte(green), 2, 16, QLatin1Char('0'))
        .arg(byte(blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

IslandBanner keyboardCleaningBanner(const QString& error)
{
    IslandBanner b;
    b.title = QStringLiteral("Clean keyboard");
    b.detail = error;
    b.symbol = QStringLiteral("keyboard");
    b.isWarning = true;
    b.preferredWidth = 470;
    return b;
}

IslandBanner colorCopiedBanner(const QString& hex)
{
    IslandBanner b;
    b.title = hex;
    b.verbatimTitle = true;
    b.detail = QStringLiteral("Color copied");
    b.symbol = QStringLiteral("eyedropper");
    b.isNeutral = true;
    b.sampledColorHex = hex;
    return b;
}

} // namespace tarvio::header
