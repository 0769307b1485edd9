// The 0.5 s tick: each owner's periodic work in a fixed order.
#include "island/state/appmodel.h"

#include "features/media/mediastate.h"

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    const QDateTime now = m_clock.now();

    collapseIfIdle();

    media().tick(now);
    if (onTick)
        onTick();
}

} // namespace tarvio
