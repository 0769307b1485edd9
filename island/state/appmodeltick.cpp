// The 0.5 s tick: the shell's periodic checks, while they need it.
#include "island/state/appmodel.h"

#include <QPointer>

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    if (onTick && !onTick())
        m_tickTimer.cancel();
}

void AppModel::resumeTick()
{
    if (!m_started || m_tickTimer.isActive())
        return;
    QPointer<AppModel> self(this);
    m_tickTimer.repeat(m_clock, tickPeriod, [self] {
        if (self)
            self->tick();
    });
}

} // namespace tarvio
