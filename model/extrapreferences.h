#pragma once

#include "model/windowsnap.h"

#include <QString>
#include <QStringList>
#include <map>
#include <nlohmann/json_fwd.hpp>

namespace tarvio {

// Settings of the secondary features, stored as the "extra" member of the
// settings record.
struct ExtraPreferences {
    bool knockEnabled = false;
    QString knockKey = QStringLiteral("Control");
    QString knockSingle = QStringLiteral("Nothing");
    QString knockDouble = QStringLiteral("Toggle island");
    QString knockTriple = QStringLiteral("Nothing");
    bool activityEnabled = false;
    bool screenTime = true;
    double movementGoal = 5000;
    double typingGoal = 10000;
    double focusGoal = 240;
    bool pointerRipple = false;
    bool pointerHalo = false;
    QString pointerTrail = QStringLiteral("Off");
    QString pointerColor = QStringLiteral("Accent");
    bool pointerSpotlight = false;
    bool desktopPet = false;
    QString petCharacter = QStringLiteral("Panda");
    double petScale = 1;
    double petSpeed = 1;
    double terminalFontSize = 13;
    QString terminalFont = QStringLiteral("Automatic");
    QString terminalTheme = QStringLiteral("System");
    bool connectionAlerts = true;
    bool accessoryFullCharge = true;
    bool incomingCalls = false;
    bool meetingActivity = true;
    bool pomodoroOnly = false;
    bool pomodoroQuickAccess = false;
    bool usageAlerts = true;
    double usageBudget = 100000;
    bool codexUsage = false;
    bool claudeUsage = false;
    bool quotaAlerts = true;
    bool windowSnap = false;
    bool windowSnapKeyboard = false;
    bool windowSnapRepeatDisplays = false;
    WindowSnapDisplayMap windowSnapDisplays;
    std::map<QString, QString> spaceNames;

    static constexpr int fieldCount = 38;
    static constexpr int maxWindowSnapDisplays = 32;

    // Settings page identifier to the keys of this record shown on it.
    static const std::map<QString, QStringList>& pageKeys();

    // Strict decoding: defaults for missing or null members, clamps and
    // cleaning; a member of the wrong type throws SettingsDecodeError.
    static ExtraPreferences fromJson(const nlohmann::json& j);
    // Every field under its own name; throws SettingsEncodeError for a
    // number JSON cannot hold.
    nlohmann::json toJson() const;

    bool operator==(const ExtraPreferences&) const = default;
};

// The bounds of model/settingsfields.h, and window-snap displays and Space
// names cleaned as decoding cleans them.
void normalizeExtraPreferences(ExtraPreferences& e);

} // namespace tarvio
