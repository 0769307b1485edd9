#pragma once

#include "features/calls/callsmodule.h"
#include "features/media/mediastate.h"
#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "features/tools/stopwatch.h"
#include "island/pill/pillviewmodel.h"
#include "island/state/appmodel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The pill's view-model as the IslandPill singleton of Tarvio.Island; the
// composition root sets the instance with its services. An engine whose root
// set only the model and the areas (a view tested on its own) gets one
// without services.
struct IslandPillSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::PillViewModel)
    QML_NAMED_ELEMENT(IslandPill)
    QML_SINGLETON
public:
    static PillViewModel* create(QQmlEngine* qml, QJSEngine* js)
    {
        if (!QmlInstance<PillViewModel>::get())
            if (AppModel* model = QmlInstance<AppModel>::get(); model && QmlInstance<SystemModule>::get()
                && QmlInstance<CallsModule>::get() && QmlInstance<FocusTimer>::get() && QmlInstance<Stopwatch>::get()
                && QmlInstance<MediaState>::get())
                return new PillViewModel(*model, *QmlInstance<SystemModule>::get(), *QmlInstance<CallsModule>::get(),
                                         *QmlInstance<FocusTimer>::get(), *QmlInstance<Stopwatch>::get(),
                                         *QmlInstance<MediaState>::get(), {}, qml);
        return QmlInstance<PillViewModel>::create(qml, js);
    }
};

} // namespace tarvio
