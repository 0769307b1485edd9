#include "island/state/systemarea.h"

#include "features/system/audio/hudstate.h"
#include "features/system/screenlockstate.h"
#include "features/system/systemmodule.h"
#include "island/state/appmodel.h"

#include <QPointer>

namespace tarvio {

void connectSystemArea(AppModel& model, SystemModule& system)
{
    QPointer<SystemModule> s(&system);
    AppModel::SystemHooks& hooks = model.systemHooks();
    hooks.levelDisplayShowing = [s] { return s && s->hudState().hudShowing(); };
    hooks.hideLevelDisplays = [s] {
        if (s)
            s->hudState().hideDisplays();
    };
    hooks.cancelLevelDisplayDismiss = [s] {
        if (s)
            s->hudState().cancelDismiss();
    };
    hooks.resetLevelDisplays = [s] {
        if (s)
            s->hudState().reset();
    };
    hooks.screenIsLocked = [s] { return s && s->screenLockState().screenIsLocked(); };

    QPointer<AppModel> m(&model);
    system.dropBannersOnLock = [m] {
        if (m)
            m->clearBanners();
    };
    system.closeIslandOnLock = [m] {
        if (m)
            m->closeForScreenLock();
    };
}

} // namespace tarvio
