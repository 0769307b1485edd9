#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

// What the Spaces card on the home grid shows, in the settings' language.
// Main thread.
class SpacesCardModel final : public QObject {
    Q_OBJECT
    // {title, symbol, color}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)

public:
    explicit SpacesCardModel(IslandContext& island, QObject* parent = nullptr);

    QVariantMap card() const;

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    IslandContext::SettingsWatch m_watch;
};

// The card's model as the Spaces singleton of Tarvio.Windows.
struct SpacesCardSingleton : QmlSingleton<SpacesCardModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::SpacesCardModel)
    QML_NAMED_ELEMENT(Spaces)
    QML_SINGLETON
};

} // namespace tarvio
