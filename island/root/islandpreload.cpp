#include "island/root/islandpreload.h"

#include <QQmlEngine>

namespace tarvio {

std::vector<std::unique_ptr<QQmlComponent>> preloadRestingIsland(QQmlEngine& engine)
{
    // The root's Loaders name the faces and the pill by URL, so each is a
    // load of its own; what they use directly comes with them.
    std::vector<std::unique_ptr<QQmlComponent>> loads;
    for (const char* file : {"IslandRoot.qml", "IslandFaces.qml", "CollapsedPill.qml"})
        loads.push_back(std::make_unique<QQmlComponent>(&engine, islandRootSource().resolved(QUrl(QLatin1String(file))),
                                                        QQmlComponent::Asynchronous));
    return loads;
}

} // namespace tarvio
