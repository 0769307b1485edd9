#pragma once

#include "model/timetexts.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tarvio {

// The closed island's clock texts for QML.
class IslandTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString duration(double seconds) const { return islandtime::duration(seconds); }
    Q_INVOKABLE QString stopwatchDuration(double seconds) const { return islandtime::stopwatchDuration(seconds); }
    Q_INVOKABLE QString awakeFormatted(double seconds) const { return islandtime::awakeFormatted(seconds); }
};

} // namespace tarvio
