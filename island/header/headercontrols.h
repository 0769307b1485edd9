#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <memory>

namespace tarvio {

class PanelState;

namespace header {

// The shared hover of the header's actions: entering widens an action at
// once; leaving clears it after a short delay, and only when no other action
// took the hover meanwhile. Each action has its own pending clear.
class HeaderHover {
public:
    HeaderHover(Clock& clock, PanelState& panel);

    void entered(const QString& id);
    // `delay`: 0.09 s for the actions, 0.12 s for the lock.
    void left(const QString& id, double delay);
    // The action went away: its pending clear is dropped.
    void forget(const QString& id);
    bool clearPending(const QString& id) const;

private:
    ClockTask& task(const QString& id);

    Clock& m_clock;
    PanelState& m_panel;
    std::map<QString, std::unique_ptr<ClockTask>> m_tasks;
};

// The lock's answer to a plain click: it widens, shows its hint and shakes,
// then the hint goes 1.2 s after the last step. A new click restarts it.
class HoldHint : public QObject {
    Q_OBJECT
public:
    static constexpr double stepSeconds = 0.075;
    static constexpr double hintSeconds = 1.2;
    static constexpr std::array<double, 5> offsets{-4, 4, -3, 3, 0};

    HoldHint(Clock& clock, PanelState& panel, QObject* parent = nullptr);

    // `title` becomes the shared hover; without motion there is no shake.
    void show(const QString& title, bool reduceMotion);
    void cancel();
    bool showHint() const { return m_showHint; }
    double shakeOffset() const { return m_offset; }

Q_SIGNALS:
    void changed();

private:
    void step(std::size_t index);
    void setHint(bool on);
    void setOffset(double offset);

    Clock& m_clock;
    PanelState& m_panel;
    ClockTask m_task;
    bool m_showHint = false;
    double m_offset = 0;
};

} // namespace header
} // namespace tarvio
