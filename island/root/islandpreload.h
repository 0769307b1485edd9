#pragma once

#include <QQmlComponent>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlEngine;

namespace tarvio {

// The island window's root view.
inline const QUrl& islandRootSource()
{
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Tarvio/Island/IslandRoot.qml"));
    return url;
}

// Starts loading the resting island's views (the root, its faces and the
// closed pill) on the engine's loader thread, which registers the modules
// they import as it goes. A later load of one of them on the same engine
// finds it ready or waits for the rest. Keep the components until then;
// the engine needs its import paths first.
std::vector<std::unique_ptr<QQmlComponent>> preloadRestingIsland(QQmlEngine& engine);

} // namespace tarvio
