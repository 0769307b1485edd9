#pragma once

// The media area's instances as singletons of Tarvio.Media, set by
// MediaModule::publish.
#include "features/media/mediastate.h"
#include "features/media/qml/mediacardmodel.h"
#include "features/media/qml/mediaplayermodel.h"
#include "features/media/qml/mediapreviewmodel.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

struct MediaSingleton : QmlSingleton<MediaState> {
    Q_GADGET
    QML_FOREIGN(tarvio::MediaState)
    QML_NAMED_ELEMENT(Media)
    QML_SINGLETON
};

struct MediaPlayerSingleton : QmlSingleton<MediaPlayerModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::MediaPlayerModel)
    QML_NAMED_ELEMENT(MediaPlayerModel)
    QML_SINGLETON
};

struct MediaPreviewSingleton : QmlSingleton<MediaPreviewModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::MediaPreviewModel)
    QML_NAMED_ELEMENT(MediaPreviewModel)
    QML_SINGLETON
};

struct MediaCardSingleton : QmlSingleton<MediaCardModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::MediaCardModel)
    QML_NAMED_ELEMENT(MediaCardModel)
    QML_SINGLETON
};

} // namespace tarvio
