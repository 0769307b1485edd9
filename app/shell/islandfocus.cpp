#include "app/shell/islandfocus.h"

#include "model/localizer.h"
#include "ui/symbols.h"

namespace tarvio {

IslandFocusAction islandFocusAction(const IslandFocusInput& in)
{
    if (!in.expanded && !in.paletteOpen)
        return in.hasKeyboard ? IslandFocusAction::release : IslandFocusAction::none;
    if (in.hasKeyboard)
        return IslandFocusAction::none;
    if (in.paletteOpen || in.userAsked)
        return IslandFocusAction::take;
    return IslandFocusAction::none;
}

OutsideClickAction outsideClickAction(const OutsideClickInput& in)
{
    if (in.onSurface)
        return OutsideClickAction::noteUserAct;
    if (in.expanded && !in.pinned && !in.transientInteraction)
        return OutsideClickAction::closePanel;
    return OutsideClickAction::none;
}

std::optional<LaunchGreeting> launchGreeting(bool greetingOn)
{
    if (!greetingOn)
        return std::nullopt;
    LaunchGreeting greeting;
    greeting.banner.title = QStringLiteral("Welcome to Tarvio");
    greeting.banner.symbol = TARVIO_SYMBOL("hand.wave.fill");
    greeting.banner.isGreeting = true;
    greeting.sound = QStringLiteral("Pop");
    return greeting;
}

std::optional<IslandTab> startTabFromArgument(const QString& name)
{
    if (const auto tab = islandTabFromRawValue(name))
        return tab;
    for (IslandTab tab : allIslandTabs()) {
        if (Localizer::translate(rawValue(tab), QStringLiteral("en")) == name)
            return tab;
    }
    return std::nullopt;
}

IslandKeyboard::IslandKeyboard(WindowServer* server, Clock& clock)
    : m_server(server)
    , m_clock(clock)
{
}

void IslandKeyboard::noteUserAct() { m_userActAt = m_clock.monotonicSeconds(); }

bool IslandKeyboard::userAskedRecently() const { return m_clock.monotonicSeconds() - m_userActAt < userActSeconds; }

void IslandKeyboard::update(std::uintptr_t window, bool expanded, bool paletteOpen)
{
    if (!m_server)
        return;
    IslandFocusInput in;
    in.expanded = expanded;
    in.paletteOpen = paletteOpen;
    in.hasKeyboard = m_window != 0;
    in.userAsked = userAskedRecently();
    switch (islandFocusAction(in)) {
    case IslandFocusAction::none:
        break;
    case IslandFocusAction::take:
        if (!window)
            break;
        m_window = window;
        m_server->setAcceptsFocus(window, true);
        m_server->takeFocus(window);
        break;
    case IslandFocusAction::release:
        m_server->releaseFocus(m_window);
        m_server->setAcceptsFocus(m_window, false);
        m_window = 0;
        break;
    }
}

} // namespace tarvio
