// The 0.5 s tick: each owner's periodic work in a fixed order.
#include "island/state/appmodel.h"

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    collapseIfIdle();

    if (onTick)
        onTick();
}

} // namespace tarvio
