#include "settings/pages/settingsreset.h"

#include "model/alertsound.h"
#include "model/globalshortcut.h"
#include "model/islandtab.h"
#include "settings/pages/settingspage.h"

#include <nlohmann/json.hpp>

namespace tarvio {

namespace {

using json = nlohmann::json;

// Copies `key` from one object into another; a key `from` lacks is removed.
void copyKey(const json& from, json& to, const std::string& key)
{
    const auto it = from.find(key);
    if (it != from.end())
        to[key] = *it;
    else
        to.erase(key);
}

json objectAt(const json& obj, const char* key)
{
    const auto it = obj.find(key);
    return it != obj.end() && it->is_object() ? *it : json::object();
}

json listAt(const json& obj, const char* key)
{
    const auto it = obj.find(key);
    return it != obj.end() && it->is_array() ? *it : json::array();
}

// The three window-snap and two Space hot keys, in action order.
QStringList windowActions()
{
    QStringList raw;
    for (GlobalShortcutAction action : allGlobalShortcutActions())
        if (isWindowSnap(action) || action == GlobalShortcutAction::previousSpace ||
            action == GlobalShortcutAction::nextSpace)
            raw.append(rawValue(action));
    return raw;
}

// A round trip through the JSON text, as the stored record takes it.
json encodedObject(const TarvioSettings& settings)
{
    return json::parse(settings.toJson().dump());
}

} // namespace

const std::map<QString, QStringList>& SettingsReset::keys()
{
    static const std::map<QString, QStringList> table = [] {
        std::map<QString, QStringList> keys;
        for (const SettingsPageDescriptor& page : settingsPages())
            for (const SettingsField* field : page.resetFields)
                if (!field->inExtra())
                    keys[page.id].append(QString::fromLatin1(field->key.data(), qsizetype(field->key.size())));
        return keys;
    }();
    return table;
}

bool SettingsReset::hasResettableKeys(const QString& page)
{
    const SettingsPageDescriptor* descriptor = findSettingsPageDescriptor(page);
    return descriptor && !descriptor->resetFields.isEmpty();
}

TarvioSettings SettingsReset::restore(const QString& page, const TarvioSettings& current)
{
    json object = encodedObject(current);
    const SettingsPageDescriptor* descriptor = findSettingsPageDescriptor(page);
    if (!descriptor)
        return TarvioSettings::fromJson(json::parse(object.dump()));
    const json defaults = encodedObject(TarvioSettings());

    json extra = objectAt(object, "extra");
    const json defaultExtra = objectAt(defaults, "extra");
    bool extraChanged = false;
    for (const SettingsField* field : descriptor->resetFields) {
        const std::string key(field->key);
        if (field->inExtra()) {
            copyKey(defaultExtra, extra, key);
            extraChanged = true;
        } else {
            copyKey(defaults, object, key);
        }
    }
    if (extraChanged)
        object["extra"] = extra;

    switch (descriptor->resetRule) {
    case SettingsResetRule::none:
        break;
    case SettingsResetRule::keepWindowHotKeys: {
        json bindings = objectAt(object, "globalShortcuts");
        const json userBindings = objectAt(encodedObject(current), "globalShortcuts");
        for (const QString& action : windowActions())
            copyKey(userBindings, bindings, action.toStdString());
        object["globalShortcuts"] = bindings;
        break;
    }
    case SettingsResetRule::windowHotKeys: {
        json bindings = objectAt(object, "globalShortcuts");
        const json defaultBindings = objectAt(defaults, "globalShortcuts");
        for (const QString& action : windowActions())
            copyKey(defaultBindings, bindings, action.toStdString());
        object["globalShortcuts"] = bindings;
        break;
    }
    case SettingsResetRule::timerHotKeyAndSound: {
        json bindings = objectAt(object, "globalShortcuts");
        const auto defaultBindings = defaults.find("globalShortcuts");
        const std::string pomodoro = rawValue(GlobalShortcutAction::pomodoro).toStdString();
        if (defaultBindings != defaults.end() && defaultBindings->is_object())
            copyKey(*defaultBindings, bindings, pomodoro);
        else
            bindings.erase(pomodoro);
        object["globalShortcuts"] = bindings;
        json sounds = objectAt(object, "alertSounds");
        sounds[rawValue(AlertSoundCategory::timers).toStdString()] = "Glass";
        object["alertSounds"] = sounds;
        break;
    }
    }

    if (descriptor->resetTab) {
        // Out of the hidden tabs, and back at their end if the defaults hide it.
        const std::string tab = rawValue(*descriptor->resetTab).toStdString();
        json hidden = json::array();
        for (const json& entry : listAt(object, "hiddenTabs"))
            if (!(entry.is_string() && entry.get<std::string>() == tab))
                hidden.push_back(entry);
        for (const json& entry : listAt(defaults, "hiddenTabs"))
            if (entry.is_string() && entry.get<std::string>() == tab) {
                hidden.push_back(tab);
                break;
            }
        object["hiddenTabs"] = hidden;
    }
    return TarvioSettings::fromJson(json::parse(object.dump()));
}

std::optional<TarvioSettings> SettingsReset::tryRestore(const QString& page, const TarvioSettings& current,
                                                        QString* error)
{
    try {
        return restore(page, current);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace tarvio
