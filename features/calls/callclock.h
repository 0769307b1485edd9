#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace tarvio {

// The call duration a calling application writes out in words.
namespace NativeCallClock {
// Seconds (0 to 86,400) after "call duration:" (English or Russian) in
// hours, minutes and seconds; nothing without the prefix or a unit.
std::optional<double> elapsed(const QString& text);
} // namespace NativeCallClock

// Which of a window's controls mutes and which ends the call.
struct ActiveCallControlSelection {
    int microphoneIndex = 0;
    int endIndex = 0;
    bool muted = false;
    bool operator==(const ActiveCallControlSelection&) const = default;

    // Exactly one microphone control and one end control, or nothing.
    static std::optional<ActiveCallControlSelection> identify(const std::vector<QString>& buttonLabels,
                                                              const std::map<int, bool>& toggleStates);
};

} // namespace tarvio
