#include "island/root/facesframe.h"

#include "island/root/islandrootmodel.h"
#include "ui/qmlinstance.h"

#include <utility>

namespace tarvio {

FacesFrame::FacesFrame(QObject* parent)
    : FacesFrame(QmlInstance<IslandRootModel>::get(), parent)
{
}

FacesFrame::FacesFrame(IslandRootModel* root, QObject* parent)
    : QObject(parent)
    , m_root(root)
{
    // Any change of the model can move the faces: the face, the state, the
    // open size.
    if (m_root)
        connect(m_root, &IslandRootModel::changed, this, &FacesFrame::update);
    update();
}

void FacesFrame::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (item) {
        connect(item, &QQuickItem::widthChanged, this, &FacesFrame::followItem);
        connect(item, &QQuickItem::heightChanged, this, &FacesFrame::followItem);
    }
    Q_EMIT itemChanged();
    followItem();
}

void FacesFrame::followItem()
{
    if (m_item)
        setExtent(m_item->size());
}

void FacesFrame::setExtent(const QSizeF& extent)
{
    if (extent == m_extent)
        return;
    m_extent = extent;
    Q_EMIT extentChanged();
    update();
}

void FacesFrame::setBadgeStripHeight(double height)
{
    if (height == m_badgeStripHeight)
        return;
    m_badgeStripHeight = height;
    update();
}

void FacesFrame::update()
{
    const IslandRootModel::FacesGeometry g = m_root ? m_root->facesGeometry(m_extent) : IslandRootModel::FacesGeometry{};
    // Set all first and announce after: a binding woken by one group reads
    // the others at this size too.
    const bool backing = std::exchange(m_backing, g.backing) != g.backing;
    const bool fade = std::exchange(m_fade, g.fade) != g.fade;
    const bool place = std::exchange(m_place, g.place) != g.place;
    const bool morph = std::exchange(m_morphProgress, g.morphProgress) != g.morphProgress;
    const bool compact = m_root && g.face == islandroot::IslandFace::compact;
    const QVariantMap outline{{QStringLiteral("x"), m_backing.x},
                              {QStringLiteral("width"), m_backing.width},
                              {QStringLiteral("height"), m_extent.height()},
                              {QStringLiteral("radius"), m_backing.radius},
                              {QStringLiteral("shoulder"), m_backing.shoulder},
                              {QStringLiteral("continuousCorners"), m_backing.continuousCorners},
                              {QStringLiteral("badges"), compact ? m_backing.widthReduction : 0.0},
                              {QStringLiteral("badgeStripHeight"), m_badgeStripHeight}};
    const bool outlined = outline != m_outline;
    if (outlined)
        m_outline = outline;
    if (backing)
        Q_EMIT backingChanged();
    if (fade)
        Q_EMIT fadeChanged();
    if (place)
        Q_EMIT placeChanged();
    if (morph)
        Q_EMIT morphProgressChanged();
    if (outlined)
        Q_EMIT outlineChanged();
}

} // namespace tarvio
