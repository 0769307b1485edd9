#pragma once

#include "features/timer/qml/companionitem.h"
#include "features/timer/qml/durationruleritem.h"
#include "features/timer/qml/timermodel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The timer tab's view-model, set with QmlInstance<TimerModel>::set.
struct TimerModelSingleton : QmlSingleton<TimerModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::TimerModel)
    QML_NAMED_ELEMENT(TimerModel)
    QML_SINGLETON
};

} // namespace tarvio
