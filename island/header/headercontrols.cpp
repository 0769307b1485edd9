#include "island/header/headercontrols.h"

#include "island/root/panelstate.h"

namespace tarvio::header {

HeaderHover::HeaderHover(Clock& clock, PanelState& panel)
    : m_clock(clock)
    , m_panel(panel)
{
}

ClockTask& HeaderHover::task(const QString& id)
{
    auto& slot = m_tasks[id];
    if (!slot)
        slot = std::make_unique<ClockTask>();
    return *slot;
}

void HeaderHover::entered(const QString& id)
{
    task(id).cancel();
    m_panel.setHoveredHeaderAction(id);
}

void HeaderHover::left(const QString& id, double delay)
{
    task(id).start(m_clock, delay, [this, id] {
        // The hover may have moved on to a neighbour: that one keeps it.
        if (m_panel.hoveredHeaderAction() == id)
            m_panel.setHoveredHeaderAction(QString());
    });
}

void HeaderHover::forget(const QString& id)
{
    if (auto it = m_tasks.find(id); it != m_tasks.end())
        it->second->cancel();
}

bool HeaderHover::clearPending(const QString& id) const
{
    const auto it = m_tasks.find(id);
    return it != m_tasks.end() && it->second->isActive();
}

HoldHint::HoldHint(Clock& clock, PanelState& panel, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_panel(panel)
{
}

void HoldHint::show(const QString& title, bool reduceMotion)
{
    m_task.cancel();
    m_panel.setHoveredHeaderAction(title);
    setHint(true);
    if (reduceMotion) {
        setOffset(0);
        m_task.start(m_clock, hintSeconds, [this] { setHint(false); });
        return;
    }
    step(0);
}

void HoldHint::step(std::size_t index)
{
    if (index == offsets.size()) {
        m_task.start(m_clock, hintSeconds, [this] { setHint(false); });
        return;
    }
    setOffset(offsets[index]);
    m_task.start(m_clock, stepSeconds, [this, index] { step(index + 1); });
}

void HoldHint::cancel()
{
    m_task.cancel();
    setOffset(0);
}

void HoldHint::setHint(bool on)
{
    if (m_showHint == on)
        return;
    m_showHint = on;
    Q_EMIT changed();
}

void HoldHint::setOffset(double offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    Q_EMIT changed();
}

} // namespace tarvio::header
