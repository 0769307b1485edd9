#pragma once

#include <QDateTime>
#include <QObject>
#include <optional>

namespace tarvio {

class Clock;
class Defaults;

// The single persistent stopwatch: `started` is the start of the running
// interval (none while stopped or paused), `elapsed` the seconds of the
// intervals before it. Every change is written to the user defaults, so a
// running stopwatch keeps running across a relaunch. Main thread.
class Stopwatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY changed)
    // Milliseconds since 1970 of the running interval's start; 0 while stopped.
    Q_PROPERTY(double startedMSecs READ startedMSecs NOTIFY changed)

public:
    static constexpr auto stateKey = "TarvioStopwatchState";

    Stopwatch(Clock& clock, Defaults& defaults, QObject* parent = nullptr);

    std::optional<QDateTime> started() const { return m_started; }
    double elapsed() const { return m_elapsed; }
    bool running() const { return m_started.has_value(); }
    double startedMSecs() const { return m_started ? double(m_started->toMSecsSinceEpoch()) : 0; }
    // The time shown at `at`: elapsed, plus the running interval (never negative).
    double reading(const QDateTime& at) const;
    Q_INVOKABLE double reading() const;

    // Reads the stored state; missing, damaged or implausible state leaves a
    // stopwatch stopped at zero and the stored bytes untouched.
    void restore();
    // Starts a stopped or paused stopwatch, pauses a running one; saves.
    Q_INVOKABLE void toggle();
    // Stopped at zero; saves.
    Q_INVOKABLE void reset();
    void save();

Q_SIGNALS:
    void changed();

private:
    void set(std::optional<QDateTime> started, double elapsed);

    Clock& m_clock;
    Defaults& m_defaults;
    std::optional<QDateTime> m_started;
    double m_elapsed = 0;
};

} // namespace tarvio
