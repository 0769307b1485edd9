#include "island/root/panelstate.h"

namespace tarvio {

PanelState::PanelState(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void PanelState::closeMenus()
{
    m_popoverExit.cancel();
    setShowVolume(false);
    setShowStatistics(false);
    assign(m_statisticsClicked, false);
    setShowBattery(false);
    setBatteryClicked(false);
    setShowCaffeine(false);
    setShowMicrophones(false);
}

void PanelState::openStatistics(bool clicked)
{
    m_popoverExit.cancel();
    if (m_showStatistics) {
        if (clicked)
            assign(m_statisticsClicked, true);
        return;
    }
    closeMenus();
    setShowStatistics(true);
    assign(m_statisticsClicked, clicked);
}

void PanelState::keepPopover(bool keep)
{
    m_popoverExit.cancel();
    if (keep)
        return;
    m_popoverExit.start(m_clock, popoverExitDelay, [this] {
        setShowStatistics(false);
        assign(m_statisticsClicked, false);
        setShowVolume(false);
        setShowBattery(false);
        setBatteryClicked(false);
    });
}

void PanelState::publishAnchor(const QString& id, double x, double y, double w, double h)
{
    const QRectF rect(x, y, w, h);
    auto it = m_anchors.find(id);
    if (it != m_anchors.end() && *it == rect)
        return;
    m_anchors.insert(id, rect);
    Q_EMIT anchorsChanged();
}

void PanelState::withdrawAnchor(const QString& id)
{
    if (m_anchors.remove(id) > 0)
        Q_EMIT anchorsChanged();
}

QVariantMap PanelState::anchorMap() const
{
    QVariantMap map;
    for (auto it = m_anchors.begin(); it != m_anchors.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace tarvio
