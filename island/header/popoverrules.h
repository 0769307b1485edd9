#pragma once

#include "model/tarviosettings.h"
#include "platform/inputaudio.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tarvio::header {

// Keep-awake durations in minutes, shared by the popover and the menu.
inline constexpr std::array<int, 5> keepAwakePresets{15, 30, 60, 120, 240};

// The popover's scroll area: the panel height less the notch and the
// header, kept within 100 … 190.
double keepAwakeScrollHeight(double panelHeight, double notchHeight);

// "Until 14:30" (translated) while a timed keep-awake runs; empty otherwise.
QString keepAwakeUntilLine(const TarvioSettings& settings, const std::optional<QDateTime>& until,
                           const QLocale& locale = QLocale());

// One entry of the keep-awake menu; titles translated.
struct KeepAwakeMenuEntry {
    enum class Kind { preset, divider, untilStopped, stop };
    Kind kind = Kind::divider;
    int minutes = 0;
    QString title;
    bool operator==(const KeepAwakeMenuEntry&) const = default;
};
// The presets, a divider, "Until stopped", and "Stop" only while awake.
QList<KeepAwakeMenuEntry> keepAwakeMenu(bool isAwake, const QString& language);
// "15 min", translated.
QString presetTitle(int minutes, const QString& language);

// A device as the microphone list shows it.
struct MicrophoneDevice {
    QString id;
    QString name; // outside text, shown as it stands
    bool hasControls = true;
    bool muted = false;
};
// Every source of the sound server can be muted by it.
MicrophoneDevice microphoneDevice(const InputDevice& device);

struct MicrophoneRow {
    QString id;
    QString name;
    QString symbol;
    bool warning = false; // orange warning symbol, else the secondary colour
    QString status;       // English
    bool operator==(const MicrophoneRow&) const = default;
};
MicrophoneRow microphoneRow(const MicrophoneDevice& device);

} // namespace tarvio::header
