// The 0.5 s tick: each owner's periodic work in a fixed order.
#include "island/state/appmodel.h"

#include "features/calls/meetingalerts.h"
#include "features/media/mediastate.h"
#include "features/notes/quicknotes.h"
#include "features/system/breakreminders.h"
#include "features/system/hudstate.h"
#include "features/system/keepawakestate.h"
#include "features/system/microphones.h"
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

    if (const auto until = keepAwakeState().awakeUntil(); until && *until <= now)
        stopAwake();

    if (m_tickCount % 4 == 0)
        pollBattery(m_tickCount % 120 == 0);

    hudState().observeBrightness();

    if (m_tickCount % 10 == 0 && isExpanded())
        microphoneMute().refreshDevices(true);

    focusTimer().countDown(now);
    media().tick(now);
    breakReminders().updateBreakReminders(now);
    meetingAlerts().updateCalendarAlerts(now);
    if (onTick)
        onTick();
}

} // namespace tarvio
