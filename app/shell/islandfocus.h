#pragma once

#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "platform/clock.h"
#include "platform/windowserver.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tarvio {

struct IslandFocusInput {
    bool expanded = false;
    bool paletteOpen = false;
    bool hasKeyboard = false; // taken and not given back yet
    // The change follows the user's own act: a click on the island, a hot
    // key, a tray entry, a second launch.
    bool userAsked = false;
};

enum class IslandFocusAction { none, take, release };

// The panel takes the keyboard when the user opened it, and whenever the
// palette opens; the resting pill, banners and a panel opened by hovering
// never take it; closing gives it back.
IslandFocusAction islandFocusAction(const IslandFocusInput& in);

struct OutsideClickInput {
    bool onSurface = false; // the press landed on the island's surface
    bool expanded = false;
    bool pinned = false;
    bool transientInteraction = false; // a drag or dialog holds the panel
};

enum class OutsideClickAction { none, noteUserAct, closePanel };

// A press on the island counts as the user's act (the keyboard may follow);
// one elsewhere closes the open panel unless it is pinned or a drag or
// dialog holds it.
OutsideClickAction outsideClickAction(const OutsideClickInput& in);

// The launch greeting: a banner and the sound that goes with it.
struct LaunchGreeting {
    IslandBanner banner;
    QString sound;
};

// Shown at every launch while the greeting setting is on.
std::optional<LaunchGreeting> launchGreeting(bool greetingOn);

// The tab `--island-tab=NAME` asks for: its stored name, or the English
// name the island shows where that differs ("Shortcuts").
std::optional<IslandTab> startTabFromArgument(const QString& name);

// Applies the rule to the island window through the window server.
class IslandKeyboard {
public:
    // How long after the user's act an opening still counts as asked for.
    static constexpr double userActSeconds = 1.0;

    IslandKeyboard(WindowServer* server, Clock& clock);
    void noteUserAct();
    // The last act of the user was just now: what opens now was asked for.
    bool userAskedRecently() const;
    // `window`: the native id, 0 while the window is not on screen.
    void update(std::uintptr_t window, bool expanded, bool paletteOpen);
    bool hasKeyboard() const { return m_window != 0; }

private:
    WindowServer* m_server;
    Clock& m_clock;
    double m_userActAt = -1e300;
    std::uintptr_t m_window = 0; // the window holding the keyboard
};

// A panel the user opened with the pointer elsewhere (a shortcut, the tray,
// a second launch) is the user's to close: the pointer staying away does not
// close it. Once the pointer has been on it, leaving closes it as usual.
class PointerAwayHold {
public:
    // On every change of the open state, before any pointer report.
    void openChanged(bool expanded, bool userAsked, bool pointerInside)
    {
        m_held = expanded && userAsked && !pointerInside;
    }
    // Whether a pointer report goes on to the model's hover rules.
    bool passes(bool expanded, bool pointerInside)
    {
        if (!expanded || pointerInside)
            m_held = false;
        return !m_held;
    }
    bool held() const { return m_held; }

private:
    bool m_held = false;
};

} // namespace tarvio
