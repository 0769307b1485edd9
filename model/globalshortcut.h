#pragma once

#include <QList>
#include <QString>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

// One key combination as the hot-key service takes it: a virtual key code
// and a Carbon-style modifier mask, plus an on/off flag.
struct GlobalShortcutBinding {
    static constexpr quint32 command = 0x100;
    static constexpr quint32 shift = 0x200;
    static constexpr quint32 option = 0x800;
    static constexpr quint32 control = 0x1000;
    static constexpr quint32 allModifiers = command | shift | option | control;

    quint32 keyCode = 0;
    quint32 modifiers = 0;
    bool enabled = true;

    // "—" when disabled, else the modifier glyphs then the key name.
    QString label() const;
    // Virtual key code to key name.
    static const std::map<quint32, QString>& keyNames();

    bool operator==(const GlobalShortcutBinding&) const = default;
};

// All three members are required; a missing one throws SettingsDecodeError.
GlobalShortcutBinding globalShortcutBindingFromJson(const nlohmann::json& j);
nlohmann::json toJson(const GlobalShortcutBinding& b);

enum class GlobalShortcutAction {
    openIsland,
    hideIsland,
    palette,
    clipboard,
    home,
    media,
    timer,
    notes,
    settings,
    siri,
    pomodoro,
    snapLeft,
    snapFull,
    snapRight,
    previousSpace,
    nextSpace,
};

using GlobalShortcutMap = std::map<QString, GlobalShortcutBinding>;

const QList<GlobalShortcutAction>& allGlobalShortcutActions();
QString rawValue(GlobalShortcutAction action);
std::optional<GlobalShortcutAction> globalShortcutActionFromRawValue(const QString& raw);
QString title(GlobalShortcutAction action);
QString symbolName(GlobalShortcutAction action);
GlobalShortcutBinding defaultBinding(GlobalShortcutAction action);
bool isWindowSnap(GlobalShortcutAction action);
// Raw value to default binding for every action.
const GlobalShortcutMap& defaultGlobalShortcuts();

// The stored dictionary laid onto the defaults: only known actions, only key
// codes below 127 and masks within the four modifiers. Every stored entry
// must decode as a binding, else SettingsDecodeError.
GlobalShortcutMap globalShortcutsFromStored(const nlohmann::json& stored);
// The binding for an action: the map's entry, else the action's default.
GlobalShortcutBinding bindingFor(const GlobalShortcutMap& map, GlobalShortcutAction action);

} // namespace tarvio
