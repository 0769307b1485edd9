#pragma once

#include "model/globalshortcut.h"
#include "model/tarviosettings.h"
#include "platform/hotkeys.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tarvio {

class IslandContext;

// Registration of the global shortcuts and the emergency quit, and the
// hot-key ids they are delivered under.
class GlobalHotKeys {
public:
    static constexpr std::uint32_t emergencyQuitId = 8;
    static constexpr std::uint32_t emergencyKeyCode = 53;     // Escape
    static constexpr std::uint32_t emergencyModifiers = 6400; // Control Option Command

    static std::uint32_t idFor(GlobalShortcutAction action);
    static std::optional<GlobalShortcutAction> actionFor(std::uint32_t id);

    explicit GlobalHotKeys(HotKeys& keys);

    // The handler receives every pressed id; until it is installed nothing
    // is registered.
    void installHandler(std::function<void(std::uint32_t id)> handler);
    bool handlerInstalled() const { return m_handlerInstalled; }
    void setRecording(bool recording) { m_recording = recording; }
    bool recording() const { return m_recording; }

    // Withdraws and registers again; returns the actions refused, in
    // catalogue order (the previous list while recording). Nothing is
    // touched while the combinations it registered from are unchanged, so a
    // stream of unrelated settings changes costs no grabs.
    QStringList syncGlobal(const TarvioSettings& settings);
    void syncEmergencyQuit(const TarvioSettings& settings);
    // Quit: everything, then the handler.
    void removeAll();

    const std::vector<std::uint32_t>& registered() const { return m_registered; }
    bool emergencyRegistered() const { return m_emergency; }
    const QStringList& failures() const { return m_failures; }

private:
    HotKeys& m_keys;
    bool m_handlerInstalled = false;
    bool m_recording = false;
    std::vector<std::uint32_t> m_registered;
    // What the registrations in place were made from.
    struct Inputs {
        GlobalShortcutMap shortcuts;
        bool snapKeyboard = false;
        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> m_synced;
    bool m_emergency = false;
    // The last refused emergency request; tried again once its input changes.
    bool m_emergencyRefused = false;
    QStringList m_failures;
};

// What each global shortcut does: one call per action, filled where the
// island and the areas are built. An action without a call does nothing.
class HotKeyTable {
public:
    using Call = std::function<void()>;

    // Replaces the action's call; an empty call removes it.
    void set(GlobalShortcutAction action, Call call);
    bool has(GlobalShortcutAction action) const { return m_calls.count(action) != 0; }
    // Runs the action's call; false when it has none.
    bool run(GlobalShortcutAction action) const;

private:
    std::map<GlobalShortcutAction, Call> m_calls;
};

// What the island answers to its hot keys beyond its context; each may be
// unset, and its keys then do nothing.
struct IslandHotKeys {
    std::function<void()> openPalette;
    std::function<void()> openSettings;
    std::function<bool()> islandHidden;
    std::function<void(bool hidden)> setIslandHidden;
    std::function<void()> hideIsland;
};

// The island's own entries: the palette, the tabs, the settings, opening
// and hiding the island, and the Siri key's banner. The areas' entries
// (the Pomodoro, the Space keys) come from where their modules are built.
void addIslandHotKeys(HotKeyTable& table, IslandContext& context, IslandHotKeys island);

} // namespace tarvio
