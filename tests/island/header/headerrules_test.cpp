// Which header actions show, in what order and in which state; the battery
// pill, the stopwatch slot's texts, the picked colour's text and the banners.
#include "island/header/headerrules.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::header;

namespace {

QStringList ids(const QList<HeaderAction>& row)
{
    QStringList list;
    for (const HeaderAction& a : row)
        list << a.id;
    return list;
}

HeaderAction find(const HeaderInputs& in, const QString& id)
{
    for (const HeaderAction& a : headerActions(in))
        if (a.id == id)
            return a;
    ADD_FAILURE() << "no action " << id.toStdString();
    return {};
}

TEST(HeaderRulesTest, RowOrderFollowsBatteryAndPomodoroQuickAccess)
{
    const QStringList full{"battery", "identifySong", "statistics", "pomodoro", "stopwatch", "screenshot",
                           "screenRecording", "colorPicker", "microphone", "cameraAlerts", "volume", "keepAwake",
                           "keyboard", "pin", "lock"};
    HeaderInputs in;
    in.battery = BatteryReading{57};
    in.pomodoroQuickAccess = true;
    EXPECT_EQ(ids(headerActions(in)), full);

    in.battery.reset();
    in.pomodoroQuickAccess = false;
    QStringList bare = full;
    bare.removeAll("battery");
    bare.removeAll("pomodoro");
    EXPECT_EQ(ids(headerActions(in)), bare) << "no battery: the row starts with identify song";
}

TEST(HeaderRulesTest, ActionsFollowTheirState)
{
    struct Case {
        const char* name;
        std::function<void(HeaderInputs&)> set;
        const char* id;
        const char* symbol;
        const char* title;
        bool selected;
    };
    const Case cases[] = {
        {"camera alerts off, no camera", [](HeaderInputs& in) { in.cameraAlerts = false; }, "cameraAlerts", "video",
         "Camera use alerts", false},
        {"camera alerts on", [](HeaderInputs& in) { in.cameraAlerts = true; }, "cameraAlerts", "video.slash.fill",
         "Camera use alerts", true},
        {"camera in use", [](HeaderInputs& in) { in.cameraInUse = true; }, "cameraAlerts", "video.fill",
         "Camera use alerts", true},
        {"recording", [](HeaderInputs& in) { in.screenRecordingActive = true; }, "screenRecording", "stop.circle.fill",
         "Stop screen recording", true},
        {"not recording", [](HeaderInputs&) {}, "screenRecording", "record.circle", "Screen recording", false},
        {"microphone muted", [](HeaderInputs& in) { in.microphoneMuted = true; }, "microphone", "mic.slash.fill",
         "Unmute microphone", true},
        {"microphone on", [](HeaderInputs&) {}, "microphone", "mic.fill", "Mute microphone", false},
        {"output muted", [](HeaderInputs& in) { in.outputMuted = true; }, "volume", "speaker.slash.fill",
         "System volume", true},
        {"pinned", [](HeaderInputs& in) { in.isPinned = true; }, "pin", "pin.fill", "Pin open", true},
        {"statistics hovered open", [](HeaderInputs& in) { in.showStatistics = true; }, "statistics",
         "gauge.with.dots.needle.33percent", "System statistics", false},
        {"statistics clicked", [](HeaderInputs& in) { in.showStatistics = in.statisticsClicked = true; }, "statistics",
         "gauge.with.dots.needle.33percent", "System statistics", true},
        {"pomodoro running", [](HeaderInputs& in) { in.pomodoroQuickAccess = in.pomodoro = in.timerStarted = true; },
         "pomodoro", "brain.head.profile", "Start Pomodoro", true},
        {"plain countdown", [](HeaderInputs& in) { in.pomodoroQuickAccess = in.timerStarted = true; }, "pomodoro",
         "brain.head.profile", "Start Pomodoro", false},
        {"cleaning", [](HeaderInputs& in) { in.keyboardCleaning = true; }, "keyboard", "keyboard", "Clean keyboard",
         true},
        {"awake", [](HeaderInputs& in) { in.isAwake = true; }, "keepAwake", "cup.and.saucer", "Keep awake", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderInputs in;
        c.set(in);
        const HeaderAction a = find(in, c.id);
        EXPECT_EQ(a.symbol, c.symbol);
        EXPECT_EQ(a.title, c.title);
        EXPECT_EQ(a.selected, c.selected);
    }
}

TEST(HeaderRulesTest, TitlesThatChangeKeepAFixedHoverIdentity)
{
    HeaderInputs in;
    const HeaderAction before = find(in, "screenRecording");
    in.screenRecordingActive = true;
    in.microphoneMuted = true;
    EXPECT_EQ(find(in, "screenRecording").hoverID, before.hoverID);
    EXPECT_EQ(find(in, "screenRecording").hoverID, QStringLiteral("screen-recording"));
    EXPECT_EQ(find(in, "microphone").hoverID, QStringLiteral("microphone"));
    EXPECT_EQ(find(in, "pin").hoverID, QStringLiteral("Pin open")) << "the others go by their title";
    EXPECT_EQ(find(in, "microphone").selectedForeground, (SrgbColor{1, 1, 1, 1})) << "white icon while muted";
    EXPECT_EQ(find(in, "pin").selectedForeground, (SrgbColor{0, 0, 0, 1}));
    EXPECT_EQ(find(in, "keepAwake").tooltip, QStringLiteral("Click to toggle. Hold for duration."));
    EXPECT_EQ(find(in, "lock").tooltip, QStringLiteral("Hold 1 s to lock"));
}

TEST(HeaderRulesTest, PopoverActionsPublishTheirAnchors)
{
    HeaderInputs in;
    in.battery = BatteryReading{80};
    QStringList anchored;
    QStringList hovering;
    for (const HeaderAction& a : headerActions(in)) {
        if (!a.anchor.isEmpty())
            anchored << a.id + "=" + a.anchor;
        if (a.popoverOnHover)
            hovering << a.id;
    }
    EXPECT_EQ(anchored, (QStringList{"battery=battery", "statistics=statistics", "microphone=microphones",
                                     "volume=volume", "keepAwake=caffeine"}));
    EXPECT_EQ(hovering, (QStringList{"battery", "statistics", "volume"}));
    EXPECT_EQ(find(in, "volume").tourID, QStringLiteral("tour-volume"));
}

TEST(HeaderRulesTest, BatteryPillIconColourAndLook)
{
    const SrgbColor green = headerColor("green");
    const SrgbColor red = headerColor("red");
    const struct {
        int percent;
        bool charging;
        const char* symbol;
        SrgbColor color;
    } cases[] = {
        {12, false, "battery.0percent", red},     {13, false, "battery.25percent", red},
        {20, false, "battery.25percent", red},    {21, false, "battery.25percent", green},
        {38, false, "battery.50percent", green},  {62, false, "battery.50percent", green},
        {63, false, "battery.75percent", green},  {88, false, "battery.100percent", green},
        {5, true, "battery.100percent.bolt", red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        const BatteryPillLook look = batteryPill(BatteryReading{c.percent, false, c.charging}, false, false);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.text, QString::number(c.percent) + "%");
    }
    const BatteryReading r{57};
    const BatteryPillLook rest = batteryPill(r, false, false);
    EXPECT_EQ(rest.foreground, (SrgbColor{1, 1, 1, 0.8}));
    EXPECT_EQ(rest.fill.opacity, 0);
    EXPECT_EQ(rest.surfaceTint.opacity, 0);
    const BatteryPillLook hovered = batteryPill(r, true, false);
    EXPECT_EQ(hovered.foreground, green);
    EXPECT_DOUBLE_EQ(hovered.surfaceTint.opacity, 0.12);
    const BatteryPillLook clicked = batteryPill(r, true, true);
    EXPECT_EQ(clicked.foreground, (SrgbColor{0, 0, 0, 1})) << "black text on the battery's colour";
    EXPECT_EQ(clicked.fill, green);
    EXPECT_DOUBLE_EQ(clicked.surfaceTint.opacity, 0.35);
}

TEST(HeaderRulesTest, StopwatchSlotTexts)
{
    const struct {
        bool running;
        double reading;
        bool plain;
        const char* time;
        double width;
    } cases[] = {
        {false, 0, true, "0:00", 78},        {false, 0.4, false, "0:00", 78},
        {true, 0, false, "0:00", 78},        {true, 599.9, false, "9:59", 78},
        {false, 3599, false, "59:59", 78},   {true, 5999.99, false, "99:59", 78},
        {true, 6000, false, "100:00", 93},   {false, 60000, false, "1000:00", 93},
        {false, -5, true, "0:00", 78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading);
        const StopwatchLook look = stopwatchLook(c.running, c.reading);
        EXPECT_EQ(look.plainButton, c.plain);
        EXPECT_EQ(look.time, c.time);
        EXPECT_EQ(look.width, c.width);
        EXPECT_EQ(look.symbol, c.running ? "stopwatch.fill" : "stopwatch");
    }
}

TEST(HeaderRulesTest, ColorHexTruncatesAndClamps)
{
    const struct {
        double r, g, b;
        const char* hex;
    } cases[] = {
        {0.2275, 0.4843, 1.0, "#3A7BFF"},
        {0.999, 0.5, 0.0, "#FE7F00"},
        {1.2, -0.1, 0.5, "#FF007F"},
        {std::nan(""), 1, 1, "#00FFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorHex(c.r, c.g, c.b), c.hex);
}

TEST(HeaderRulesTest, Banners)
{
    const IslandBanner clean = keyboardCleaningBanner("Keyboard access is unavailable. Check Accessibility permissions.");
    EXPECT_EQ(clean.title, QStringLiteral("Clean keyboard"));
    EXPECT_EQ(clean.detail, QStringLiteral("Keyboard access is unavailable. Check Accessibility permissions."));
    EXPECT_EQ(clean.symbol, QStringLiteral("keyboard"));
    EXPECT_TRUE(clean.isWarning);
    EXPECT_EQ(clean.preferredWidth, 470);
    EXPECT_FALSE(clean.persistent);

    const IslandBanner color = colorCopiedBanner("#3A7BFF");
    EXPECT_EQ(color.title, QStringLiteral("#3A7BFF"));
    EXPECT_TRUE(color.verbatimTitle) << "the hex text is not a translation key";
    EXPECT_EQ(color.detail, QStringLiteral("Color copied"));
    EXPECT_EQ(color.symbol, QStringLiteral("eyedropper"));
    EXPECT_TRUE(color.isNeutral);
    EXPECT_EQ(color.sampledColorHex, QStringLiteral("#3A7BFF"));
}

} // namespace
