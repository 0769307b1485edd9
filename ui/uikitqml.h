#pragma once

#include "ui/appearance.h"
#include "ui/haptics.h"
#include "ui/qmlinstance.h"
#include "ui/typography.h"
#include "ui/uitext.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The kit's shared state as the singletons of Tarvio.Ui; installUiKit sets
// the instances.
struct TypographySingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::Typography)
    QML_NAMED_ELEMENT(Typography)
    QML_SINGLETON
public:
    static Typography* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<Typography>::create(qml, js); }
};

struct HapticsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::Haptics)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
public:
    static Haptics* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<Haptics>::create(qml, js); }
};

struct AppearanceSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::SystemAppearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
public:
    static SystemAppearance* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlInstance<SystemAppearance>::create(qml, js);
    }
};

struct UiTextSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::UiText)
    QML_NAMED_ELEMENT(UiText)
    QML_SINGLETON
public:
    static UiText* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<UiText>::create(qml, js); }
};

} // namespace tarvio
