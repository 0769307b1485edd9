#pragma once

#include "model/extrapreferences.h"
#include "model/islandtab.h"
#include "platform/clock.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarvio {

// Taps of a lone modifier key, once, twice or three times, run the action
// the settings give for that count.
class KnockService {
public:
    // Modifier masks; only these four are compared.
    static constexpr std::uint32_t shiftMask = 0x20000;
    static constexpr std::uint32_t controlMask = 0x40000;
    static constexpr std::uint32_t optionMask = 0x80000;
    static constexpr std::uint32_t commandMask = 0x100000;
    static constexpr std::uint32_t comparedMask = 0x1E0000;
    static std::uint32_t maskFor(const QString& key);

    struct Event {
        enum class Type { keyDown, flagsChanged };
        Type type = Type::flagsChanged;
        std::uint32_t flags = 0;
    };

    struct Host {
        std::function<ExtraPreferences()> extra;
        std::function<bool()> screenLocked;
        // No X11 equivalent: answers false there.
        std::function<bool()> secureInput;
        std::function<void(std::optional<IslandTab>)> toggleExpanded;
        std::function<void(const QString&)> musicCommand;
        std::function<void()> toggleMicrophone;
        // Turns the key and modifier events on (with a receiver) and off (empty).
        std::function<void(std::function<void(Event)>)> listen;
    };

    KnockService(Clock& clock, Host host);
    ~KnockService();

    void sync();
    void stop();
    void handle(Event e);
    void perform(const QString& action);

    bool listening() const { return m_listening; }
    int presses() const { return m_presses; }
    bool pending() const { return m_pending.isActive(); }

private:
    Clock& m_clock;
    Host m_host;
    bool m_listening = false;
    int m_presses = 0;
    std::optional<double> m_downAt;
    ClockTask m_pending;
};

} // namespace tarvio
