#pragma once

#include "island/whatsnew/releasenotes.h"
#include "ui/qmlinstance.h"

#include <QtQml/qqml.h>

namespace tarvio {

// The release notes as the ReleaseNotes singleton of Tarvio.Island; the
// composition root sets the instance before the island loads.
struct ReleaseNotesSingleton : QmlSingleton<ReleaseNotes> {
    Q_GADGET
    QML_FOREIGN(tarvio::ReleaseNotes)
    QML_NAMED_ELEMENT(ReleaseNotes)
    QML_SINGLETON
};

} // namespace tarvio
