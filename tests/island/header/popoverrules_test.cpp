// The keep-awake popover's scroll height and "Until" line, its menu, and
// the microphone list's rows.
#include "island/header/popoverrules.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;
using namespace tarvio::header;

namespace {

TEST(PopoverRulesTest, KeepAwakeScrollHeightStaysWithin100And190)
{
    const struct {
        double panel, notch, height;
    } cases[] = {
        {450, 30, 190},  // the default panel: capped
        {252, 30, 160},  // in between
        {205, 30, 113},
        {150, 30, 100},  // a low panel never goes under 100
        {700, 0, 190},
        {std::numeric_limits<double>::quiet_NaN(), 30, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepAwakeScrollHeight(c.panel, c.notch), c.height) << c.panel;
}

TEST(PopoverRulesTest, UntilLineFollowsTheTimeFormat)
{
    TarvioSettings s;
    const QDateTime at(QDate(2026, 3, 2), QTime(14, 30), Qt::LocalTime);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_TRUE(keepAwakeUntilLine(s, std::nullopt, en).isEmpty()) << "untimed: no line";
    s.timeFormat = QStringLiteral("24-Hour");
    EXPECT_EQ(keepAwakeUntilLine(s, at, en), QStringLiteral("Until 14:30"));
    s.timeFormat = QStringLiteral("12-Hour");
    EXPECT_EQ(keepAwakeUntilLine(s, at, en), QStringLiteral("Until 2:30 PM"));
}

TEST(PopoverRulesTest, KeepAwakeMenuOffersStopOnlyWhileAwake)
{
    using K = KeepAwakeMenuEntry::Kind;
    const QList<KeepAwakeMenuEntry> idle = keepAwakeMenu(false, QStringLiteral("en"));
    ASSERT_EQ(idle.size(), 7);
    EXPECT_EQ(idle[0], (KeepAwakeMenuEntry{K::preset, 15, QStringLiteral("15 min")}));
    EXPECT_EQ(idle[4], (KeepAwakeMenuEntry{K::preset, 240, QStringLiteral("240 min")}));
    EXPECT_EQ(idle[5].kind, K::divider);
    EXPECT_EQ(idle[6], (KeepAwakeMenuEntry{K::untilStopped, 0, QStringLiteral("Until stopped")}));

    const QList<KeepAwakeMenuEntry> awake = keepAwakeMenu(true, QStringLiteral("en"));
    ASSERT_EQ(awake.size(), 8);
    EXPECT_EQ(awake.last(), (KeepAwakeMenuEntry{K::stop, 0, QStringLiteral("Stop")}));
}

TEST(PopoverRulesTest, MicrophoneRows)
{
    const struct {
        MicrophoneDevice device;
        const char* symbol;
        bool warning;
        const char* status;
    } cases[] = {
        {{"a", "Built-in", true, false}, "mic.fill", false, "On"},
        {{"b", "Headset", true, true}, "mic.slash.fill", false, "Muted"},
        {{"c", "Capture card", false, true}, "exclamationmark.triangle.fill", true, "Unavailable"},
        {{"d", "Capture card", false, false}, "exclamationmark.triangle.fill", true, "Unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.id.toStdString());
        const MicrophoneRow row = microphoneRow(c.device);
        EXPECT_EQ(row.symbol, c.symbol);
        EXPECT_EQ(row.warning, c.warning);
        EXPECT_EQ(row.status, c.status);
        EXPECT_EQ(row.name, c.device.name) << "names stay as they are";
    }
    const MicrophoneDevice source = microphoneDevice(InputDevice{"alsa_input.usb", "USB <b>Mic</b>", true, 0.4});
    EXPECT_TRUE(source.hasControls) << "every source of the sound server can be muted";
    EXPECT_TRUE(source.muted);
    EXPECT_EQ(source.id, QStringLiteral("alsa_input.usb"));
}

} // namespace
