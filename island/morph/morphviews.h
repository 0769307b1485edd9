#pragma once

#include "features/system/systemmodule.h"
#include "features/timer/focustimer.h"
#include "features/tools/stopwatch.h"
#include "island/morph/morphhost.h"
#include "island/state/appmodel.h"
#include "island/morph/morphlayout.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The morphing previews' C++ side for QML: the host (built by the
// composition root) and the two per-view objects.
struct MorphHostSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::morph::MorphHost)
    QML_NAMED_ELEMENT(MorphHost)
    QML_SINGLETON
public:
    // A view shown without the program's instance gets one without hooks.
    static morph::MorphHost* create(QQmlEngine* qml, QJSEngine* js)
    {
        if (!QmlInstance<morph::MorphHost>::get())
            if (AppModel* model = QmlInstance<AppModel>::get(); model && QmlInstance<SystemModule>::get()
                && QmlInstance<FocusTimer>::get() && QmlInstance<Stopwatch>::get())
                return new morph::MorphHost(*model, *QmlInstance<SystemModule>::get(), *QmlInstance<FocusTimer>::get(),
                                            *QmlInstance<Stopwatch>::get(), {}, qml);
        return QmlInstance<morph::MorphHost>::create(qml, js);
    }
};

struct MorphLayoutType {
    Q_GADGET
    QML_FOREIGN(tarvio::morph::MorphLayout)
    QML_NAMED_ELEMENT(MorphLayout)
};

struct UnlockSliderModelType {
    Q_GADGET
    QML_FOREIGN(tarvio::morph::UnlockSliderModel)
    QML_NAMED_ELEMENT(UnlockSliderModel)
};

} // namespace tarvio
