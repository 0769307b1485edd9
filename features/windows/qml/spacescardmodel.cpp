#include "features/windows/qml/spacescardmodel.h"

#include "model/homewidget.h"
#include "model/islandappearance.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QColor>

namespace tarvio {

SpacesCardModel::SpacesCardModel(IslandContext& island, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_watch(island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); }))
{
}

QVariantMap SpacesCardModel::card() const
{
    const HomeWidget w = HomeWidget::spaces;
    return {{QStringLiteral("title"), Localizer::translate(title(w), m_island.settings().language)},
            {QStringLiteral("symbol"), symbolName(w)},
            {QStringLiteral("color"), QColor(systemColor(colorName(w)).name())}};
}

} // namespace tarvio
