#include "model/extrapreferences.h"

#include "model/settingscoding.h"
#include "model/settingsfields.h"
#include "model/spaces.h"

#include <algorithm>
#include <vector>

namespace tarvio {

namespace {

bool usableDisplayKey(const QString& key)
{
    return !key.isEmpty() && textrules::characterCount(key) <= 100 && !textrules::hasControlCharacter(key);
}

void read(const nlohmann::json& o, const std::string& k, WindowSnapDisplayMap& out)
{
    if (const auto* displays = coding::member(o, k)) {
        if (!displays->is_object())
            coding::fail(k, "an object");
        WindowSnapDisplayMap map;
        for (auto it = displays->begin(); it != displays->end(); ++it)
            map[QString::fromStdString(it.key())] = windowSnapDisplayFromJson(it.value());
        out = std::move(map);
    }
}
using coding::read;

nlohmann::json value(const WindowSnapDisplayMap& displays)
{
    nlohmann::json o = nlohmann::json::object();
    for (const auto& [key, display] : displays)
        o[key.toStdString()] = tarvio::toJson(display);
    return o;
}
using coding::value;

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

void normalizeExtraPreferences(ExtraPreferences& e)
{
    applySettingsBounds(e);

    // In code-point order of the keys: the first usable ones up to the cap.
    std::vector<std::pair<QString, WindowSnapDisplay>> entries(e.windowSnapDisplays.begin(),
                                                               e.windowSnapDisplays.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& l, const auto& r) { return textrules::codePointLess(l.first, r.first); });
    e.windowSnapDisplays.clear();
    for (auto& [key, display] : entries) {
        if (static_cast<int>(e.windowSnapDisplays.size()) >= ExtraPreferences::maxWindowSnapDisplays)
            break;
        if (usableDisplayKey(key))
            e.windowSnapDisplays[key] = std::move(display);
    }
    e.spaceNames = SpaceNamePolicy::cleanMap(e.spaceNames);
}

ExtraPreferences ExtraPreferences::fromJson(const nlohmann::json& j)
{
    coding::requireObject(j, "extra");
    ExtraPreferences e;
    forEachSettingsMember<ExtraPreferences>(
        [&](const SettingsField& f, auto member) { read(j, std::string(f.key), e.*member); });
    normalizeExtraPreferences(e);
    return e;
}

nlohmann::json ExtraPreferences::toJson() const
{
    nlohmann::json j = nlohmann::json::object();
    forEachSettingsMember<ExtraPreferences>(
        [&](const SettingsField& f, auto member) { j[std::string(f.key)] = value(this->*member); });
    return j;
}

} // namespace tarvio
