// The 0.5 s tick: each owner's periodic work in a fixed order.
#include "island/state/appmodel.h"

#include "features/media/mediastate.h"
#include "features/notes/quicknotes.h"

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    const QDateTime now = m_clock.now();

    quickNotes().deliverDueReminders(now);
    collapseIfIdle();

    media().tick(now);
    if (onTick)
        onTick();
}

} // namespace tarvio
