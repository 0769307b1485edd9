#include "model/extrapreferences.h"

#include "model/settingscoding.h"
#include "model/spaces.h"

#include <algorithm>
#include <vector>

namespace tarvio {

#define TARVIO_EXTRA_FIELDS(X)                                                                            \
    X(knockEnabled) X(knockKey) X(knockSingle) X(knockDouble) X(knockTriple) X(activityEnabled)         \
    X(screenTime) X(movementGoal) X(typingGoal) X(focusGoal) X(pointerRipple) X(pointerHalo)            \
    X(pointerTrail) X(pointerColor) X(pointerSpotlight) X(desktopPet) X(petCharacter) X(petScale)       \
    X(petSpeed) X(terminalFontSize) X(terminalFont) X(terminalTheme) X(connectionAlerts)                \
    X(accessoryFullCharge) X(incomingCalls) X(meetingActivity) X(pomodoroOnly) X(pomodoroQuickAccess)   \
    X(usageAlerts) X(usageBudget) X(codexUsage) X(claudeUsage) X(quotaAlerts) X(windowSnap)             \
    X(windowSnapKeyboard) X(windowSnapRepeatDisplays)

namespace {

bool usableDisplayKey(const QString& key)
{
    return !key.isEmpty() && textrules::characterCount(key) <= 100 && !textrules::hasControlCharacter(key);
}

} // namespace

const std::map<QString, QStringList>& ExtraPreferences::pageKeys()
{
    static const std::map<QString, QStringList> keys = {
        {QStringLiteral("Knock"), {"knockEnabled", "knockKey", "knockSingle", "knockDouble", "knockTriple"}},
        {QStringLiteral("Activity"), {"activityEnabled", "screenTime", "movementGoal", "typingGoal", "focusGoal"}},
        {QStringLiteral("Pointer"), {"pointerRipple", "pointerHalo", "pointerTrail", "pointerColor", "pointerSpotlight"}},
        {QStringLiteral("Desktop pet"), {"desktopPet", "petCharacter", "petScale", "petSpeed"}},
        {QStringLiteral("Terminal"), {"terminalFontSize", "terminalFont", "terminalTheme"}},
        {QStringLiteral("Connections"), {"connectionAlerts", "accessoryFullCharge"}},
        {QStringLiteral("Calls & messages"), {"incomingCalls", "meetingActivity"}},
        {QStringLiteral("AI usage"), {"usageAlerts", "usageBudget", "codexUsage", "claudeUsage", "quotaAlerts"}},
        {QStringLiteral("Timer"), {"pomodoroOnly", "pomodoroQuickAccess"}},
        {QStringLiteral("Windows & spaces"),
         {"windowSnap", "windowSnapKeyboard", "windowSnapRepeatDisplays", "windowSnapDisplays", "spaceNames"}},
    };
    return keys;
}

ExtraPreferences ExtraPreferences::fromJson(const nlohmann::json& j)
{
    coding::requireObject(j, "extra");
    ExtraPreferences e;
#define TARVIO_READ(name) coding::read(j, #name, e.name);
    TARVIO_EXTRA_FIELDS(TARVIO_READ)
#undef TARVIO_READ

    const ExtraPreferences d;
    e.movementGoal = clampFinite(e.movementGoal, 100, 100000, d.movementGoal);
    e.typingGoal = clampFinite(e.typingGoal, 100, 100000, d.typingGoal);
    e.focusGoal = clampFinite(e.focusGoal, 5, 720, d.focusGoal);
    e.petScale = clampFinite(e.petScale, 0.5, 2, d.petScale);
    e.petSpeed = clampFinite(e.petSpeed, 0.25, 2, d.petSpeed);
    e.terminalFontSize = clampFinite(e.terminalFontSize, 10, 24, d.terminalFontSize);
    e.usageBudget = clampFinite(e.usageBudget, 1000, 10000000, d.usageBudget);

    if (const auto* displays = coding::member(j, "windowSnapDisplays")) {
        if (!displays->is_object())
            coding::fail("windowSnapDisplays", "an object");
        std::vector<std::pair<QString, WindowSnapDisplay>> entries;
        for (auto it = displays->begin(); it != displays->end(); ++it)
            entries.emplace_back(QString::fromStdString(it.key()), windowSnapDisplayFromJson(it.value()));
        std::sort(entries.begin(), entries.end(),
                  [](const auto& l, const auto& r) { return textrules::codePointLess(l.first, r.first); });
        for (auto& [key, display] : entries) {
            if (static_cast<int>(e.windowSnapDisplays.size()) >= maxWindowSnapDisplays)
                break;
            if (usableDisplayKey(key))
                e.windowSnapDisplays[key] = std::move(display);
        }
    }
    if (const auto* names = coding::member(j, "spaceNames"))
        e.spaceNames = SpaceNamePolicy::cleanMap(coding::toStringMap(*names, "spaceNames"));
    return e;
}

nlohmann::json ExtraPreferences::toJson() const
{
    nlohmann::json j = nlohmann::json::object();
#define TARVIO_WRITE(name) j[#name] = coding::value(name);
    TARVIO_EXTRA_FIELDS(TARVIO_WRITE)
#undef TARVIO_WRITE
    nlohmann::json displays = nlohmann::json::object();
    for (const auto& [key, display] : windowSnapDisplays)
        displays[key.toStdString()] = tarvio::toJson(display);
    j["windowSnapDisplays"] = displays;
    j["spaceNames"] = coding::value(spaceNames);
    return j;
}

} // namespace tarvio
