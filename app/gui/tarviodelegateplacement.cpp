#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "model/appmodel.h"

namespace tarvio {

void TarvioDelegate::installPanelHooks() {}

void TarvioDelegate::updatePanelFrame(bool animated)
{
    Q_UNUSED(animated) // no frame animator yet: every placement lands at once
    if (!m_panel)
        return;
    const auto screen = chosenScreen();
    if (!screen)
        return;
    m_island.clearInactiveMiniActivityControls();
    const IslandModel::Flags flags = m_island.flags();
    const bool wasExpanded = m_panelWasExpanded;
    m_panelWasExpanded = flags.isExpanded;

    const NotchGeometry geometry(*screen);
    m_island.setNotchGeometry(geometry);

    const TarvioSettings& s = m_model.settings();
    PlacementState state = m_island.placementState();
    state.panelWidth = s.panelWidth;
    state.minimalInterface = s.minimalInterface;
    state.minimalScale = s.minimalScale;
    state.idlePillScale = s.idlePillScale;
    state.verticalOffset = s.verticalOffset;
    state.closedHeightAdjustment = s.closedHeightAdjustment;
    const PanelPlacement placement = placePanel(geometry, state, wasExpanded, m_panel->surfaceFrame());

    if (!(m_panel->windowFrame() == placement.surface))
        m_panel->setWindowFrame(placement.surface);
    m_panel->setCornerShape(placement.cornerRadius, placement.allCornersRounded);
    if (!m_panel->matchesSurface(placement.surface))
        m_panel->placeSurface(placement.surface);
    else
        m_panel->placeSurface(m_panel->surfaceFrame());
    if (placement.justOpened) {
        const ScreenPoint p = pointer();
        if (m_panel->surfaceFrame().contains(p.x, p.y))
            m_island.pointerChanged(true, false, std::nullopt);
    }

    if (flags.screenIsLocked || flags.islandHidden || m_rules.anyHidden())
        m_panel->orderOut();
    else
        m_panel->orderFront();
    if (flags.commandPaletteOpen && m_p.windowServer)
        m_p.windowServer->activate(m_panel->winId());
}

} // namespace tarvio
