#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"

#include <QDateTime>
#include <QLocale>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class Clock;
class KeepAwake;

// Time of day in the user's clock format: "12-Hour", "24-Hour", else the
// locale's short style.
QString formattedTime(const TarvioSettings& settings, const QDateTime& date, const QLocale& locale = QLocale());

// Keep-awake: one display-sleep inhibition, until a moment or until
// stopped. Nothing of it is stored. Main thread only.
class KeepAwakeState {
public:
    struct Host {
        std::function<KeepAwake*()> service;
        std::function<void()> closeAwakePreview; // when the awake hover preview is open
        std::function<void()> changed;           // isAwake, awakeUntil or awakeStarted changed
    };

    static constexpr auto reason = "Tarvio Keep Awake";

    KeepAwakeState(Clock& clock, IslandContext& island, Host host);
    ~KeepAwakeState();

    // The session answers later; a stop before it answers wins.
    void startAwake(const std::optional<QDateTime>& until, bool notify);
    void stopAwake();
    // Counts the time spent again from now; the end stays. Nothing while off.
    void restartCount();
    // Tick: ends a timed period whose end has come.
    void expire();

    bool isAwake() const { return m_isAwake; }
    std::optional<QDateTime> awakeUntil() const { return m_awakeUntil; }
    std::optional<QDateTime> awakeStarted() const { return m_awakeStarted; }
    bool requestPending() const { return m_pending.has_value(); }

private:
    struct Request {
        std::optional<QDateTime> until;
        bool notify = false;
        std::uint64_t generation = 0;
    };
    void apply(const std::optional<QDateTime>& until, bool notify);
    void changed();
    void layout();

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    bool m_isAwake = false;
    std::optional<QDateTime> m_awakeUntil;
    std::optional<QDateTime> m_awakeStarted;
    std::optional<Request> m_pending;
    std::uint64_t m_generation = 0;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
