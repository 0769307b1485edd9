// The 0.5 s tick: each owner's periodic work in a fixed order.
#include "island/state/appmodel.h"

#include "features/notes/quicknotes.h"
#include "features/timer/focustimer.h"

namespace tarvio {

void AppModel::tick()
{
    ++m_tickCount;
    const QDateTime now = m_clock.now();

    quickNotes().deliverDueReminders(now);
    collapseIfIdle();

    if (m_tickCount % 120 == 0)
        focusTimer().rollOverDay(now);

    focusTimer().countDown(now);
    if (onTick)
        onTick();
}

} // namespace tarvio
