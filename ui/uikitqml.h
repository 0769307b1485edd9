#pragma once

#include "ui/appearance.h"
#include "ui/cardlook.h"
#include "ui/haptics.h"
#include "ui/qmlinstance.h"
#include "ui/typography.h"
#include "ui/uitext.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The kit's shared state as the singletons of Tarvio.Ui; installUiKit sets
// the instances.
struct TypographySingleton : QmlSingleton<Typography> {
    Q_GADGET
    QML_FOREIGN(tarvio::Typography)
    QML_NAMED_ELEMENT(Typography)
    QML_SINGLETON
};

struct HapticsSingleton : QmlSingleton<Haptics> {
    Q_GADGET
    QML_FOREIGN(tarvio::Haptics)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
};

struct AppearanceSingleton : QmlSingleton<SystemAppearance> {
    Q_GADGET
    QML_FOREIGN(tarvio::SystemAppearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
};

struct UiTextSingleton : QmlSingleton<UiText> {
    Q_GADGET
    QML_FOREIGN(tarvio::UiText)
    QML_NAMED_ELEMENT(UiText)
    QML_SINGLETON
};

struct CardLookSingleton : QmlSingleton<CardLook> {
    Q_GADGET
    QML_FOREIGN(tarvio::CardLook)
    QML_NAMED_ELEMENT(CardLook)
    QML_SINGLETON
};

} // namespace tarvio
