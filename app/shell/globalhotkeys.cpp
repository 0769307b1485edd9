#include "app/shell/globalhotkeys.h"

#include "model/islandcontext.h"

#include <QUuid>

namespace tarvio {

namespace {

struct IdRow {
    GlobalShortcutAction action;
    std::uint32_t id;
};

// The ids predate the catalogue order and are kept as they are.
constexpr IdRow idTable[] = {
    {GlobalShortcutAction::palette, 1},     {GlobalShortcutAction::clipboard, 2},
    {GlobalShortcutAction::home, 3},        {GlobalShortcutAction::media, 4},
    {GlobalShortcutAction::timer, 5},       {GlobalShortcutAction::notes, 6},
    {GlobalShortcutAction::settings, 7},    {GlobalShortcutAction::openIsland, 9},
    {GlobalShortcutAction::hideIsland, 10}, {GlobalShortcutAction::siri, 11},
    {GlobalShortcutAction::pomodoro, 12},   {GlobalShortcutAction::snapLeft, 13},
    {GlobalShortcutAction::snapFull, 14},   {GlobalShortcutAction::snapRight, 15},
    {GlobalShortcutAction::previousSpace, 16}, {GlobalShortcutAction::nextSpace, 17},
};

} // namespace

std::uint32_t GlobalHotKeys::idFor(GlobalShortcutAction action)
{
    for (const auto& row : idTable) {
        if (row.action == action)
            return row.id;
    }
    return 0;
}

std::optional<GlobalShortcutAction> GlobalHotKeys::actionFor(std::uint32_t id)
{
    for (const auto& row : idTable) {
        if (row.id == id)
            return row.action;
    }
    return std::nullopt;
}

GlobalHotKeys::GlobalHotKeys(HotKeys& keys)
    : m_keys(keys)
{
}

void GlobalHotKeys::installHandler(std::function<void(std::uint32_t)> handler)
{
    m_keys.setOnPressed(std::move(handler));
    m_handlerInstalled = true;
}

QStringList GlobalHotKeys::syncGlobal(const TarvioSettings& settings)
{
    const Inputs inputs{settings.globalShortcuts, settings.extra.windowSnapKeyboard};
    if (m_handlerInstalled && !m_recording && m_synced == inputs)
        return m_failures;
    m_synced.reset();
    for (std::uint32_t id : m_registered)
        m_keys.unregisterHotKey(id);
    m_registered.clear();
    if (!m_handlerInstalled || m_recording)
        return m_failures;
    QStringList failures;
    for (GlobalShortcutAction action : allGlobalShortcutActions()) {
        const GlobalShortcutBinding binding = bindingFor(settings.globalShortcuts, action);
        if (!binding.enabled)
            continue;
        if (isWindowSnap(action) && !settings.extra.windowSnapKeyboard)
            continue;
        const std::uint32_t id = idFor(action);
        if (m_keys.registerHotKey(id, binding.keyCode, binding.modifiers) == HotKeys::Result::registered)
            m_registered.push_back(id);
        else
            failures.append(rawValue(action));
    }
    m_failures = failures;
    m_synced = inputs;
    return m_failures;
}

void GlobalHotKeys::syncEmergencyQuit(const TarvioSettings& settings)
{
    if (settings.emergencyQuitShortcut && !m_recording) {
        if (m_emergency || m_emergencyRefused)
            return;
        // A refusal is silent; switching the setting or a recording tries again.
        m_emergency = m_keys.registerHotKey(emergencyQuitId, emergencyKeyCode, emergencyModifiers)
            == HotKeys::Result::registered;
        m_emergencyRefused = !m_emergency;
        return;
    }
    m_emergencyRefused = false;
    if (m_emergency) {
        m_keys.unregisterHotKey(emergencyQuitId);
        m_emergency = false;
    }
}

void GlobalHotKeys::removeAll()
{
    m_synced.reset();
    m_emergencyRefused = false;
    for (std::uint32_t id : m_registered)
        m_keys.unregisterHotKey(id);
    m_registered.clear();
    if (m_emergency) {
        m_keys.unregisterHotKey(emergencyQuitId);
        m_emergency = false;
    }
    if (m_handlerInstalled) {
        m_keys.setOnPressed({});
        m_handlerInstalled = false;
    }
}

void HotKeyTable::set(GlobalShortcutAction action, Call call)
{
    if (call)
        m_calls[action] = std::move(call);
    else
        m_calls.erase(action);
}

bool HotKeyTable::run(GlobalShortcutAction action) const
{
    const auto it = m_calls.find(action);
    if (it == m_calls.end())
        return false;
    it->second();
    return true;
}

void addIslandHotKeys(HotKeyTable& table, IslandContext& context, IslandHotKeys island)
{
    using A = GlobalShortcutAction;
    const auto tab = [&table, &context](A action, IslandTab tab) {
        table.set(action, [&context, tab] { context.toggleExpanded(tab); });
    };
    tab(A::clipboard, IslandTab::clipboard);
    tab(A::home, IslandTab::home);
    tab(A::media, IslandTab::music);
    tab(A::timer, IslandTab::focus);
    tab(A::notes, IslandTab::notes);
    table.set(A::palette, island.openPalette);
    table.set(A::settings, island.openSettings);
    table.set(A::hideIsland, island.hideIsland);
    if (island.islandHidden && island.setIslandHidden) {
        table.set(A::openIsland, [&context, hidden = island.islandHidden, setHidden = island.setIslandHidden] {
            // The same keys close the panel they opened.
            const bool wasHidden = hidden();
            setHidden(false);
            if (!wasHidden || !context.isExpanded())
                context.toggleExpanded(std::nullopt);
        });
    }
    table.set(A::siri, [&context] {
        // No Siri here: the banner says so.
        IslandBanner banner;
        banner.id = QUuid::createUuid();
        banner.title = QStringLiteral("Siri");
        banner.detail = QStringLiteral("Siri is unavailable on this Mac."); // the island translates it
        banner.symbol = QStringLiteral("waveform");
        banner.isWarning = true;
        context.showBanner(banner, false);
    });
}

} // namespace tarvio
