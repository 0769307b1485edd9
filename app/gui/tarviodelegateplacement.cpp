#include "app/gui/tarviodelegate.h"

#include "features/shelf/fileshelf.h"
#include "app/gui/appmodelisland.h"
#include "app/gui/islandpanel.h"
#include "app/shell/panelframemover.h"
#include "features/system/audio/hudstate.h"
#include "features/system/systemmodule.h"
#include "island/state/appmodel.h"
#include "features/shelf/fileshelf.h"

#include <QPointer>

namespace tarvio {

void TarvioDelegate::installPanelHooks()
{
    if (!m_panel)
        return;
    m_panel->setClock(m_p.clock, m_p.frameTicks);

    QPointer<TarvioDelegate> self(this);
    IslandPanel::DropHooks drops;
    drops.beginFileDrop = [self] {
        if (self && self->m_p.shelf)
            self->m_p.shelf->beginFileDrop();
    };
    drops.addFiles = [self](const QList<QUrl>& urls) {
        if (self && self->m_p.shelf)
            self->m_p.shelf->addFiles(urls);
    };
    drops.endFileDrop = [self] {
        if (!self)
            return;
        if (self->m_p.shelf)
            self->m_p.shelf->setFileDropTargeted(false);
        self->m_model.setTransientInteraction(false);
    };
    m_panel->setDropHooks(std::move(drops));

    PanelFrameMover::Hooks hooks;
    hooks.pointer = [self] { return self ? self->pointer() : ScreenPoint{}; };
    hooks.holdsPointer = [self] {
        if (!self)
            return false;
        const AppModel& m = self->m_model;
        return m.isExpanded() || m.mediaHoverOpen() || m.keyboardUnlockOpen() || m.otherActivityHover();
    };
    hooks.pointerInside = [self] {
        if (self)
            self->m_model.pointerChanged(true, false, std::nullopt);
    };
    m_frameMover = std::make_unique<PanelFrameMover>(*m_p.clock, *m_panel, std::move(hooks), m_p.frameTicks);
}

void TarvioDelegate::updatePanelFrame(bool animated)
{
    if (!m_panel || !m_frameMover)
        return;
    const auto screen = chosenScreen();
    if (!screen)
        return;
    m_model.clearInactiveMiniActivityControls();
    const IslandFlags flags = islandFlags(m_model);
    const bool wasExpanded = m_panelWasExpanded;
    m_panelWasExpanded = flags.isExpanded;

    const NotchGeometry geometry(*screen);
    m_model.setNotchGeometry(geometry);

    const PlacementState state = placementState(m_model, m_system.hudState());
    // Before the first frame there is nothing on screen to move from, and an
    // animation would make that frame the whole canvas.
    if (!m_panel->firstFrameShown() || m_placeAtOnce)
        animated = false;
    m_frameMover->update(geometry, *screen, state, m_model.settings(), wasExpanded, animated);

    if (flags.screenIsLocked || flags.islandHidden || m_rules.fullscreenHidden() || m_rules.mirrorHidden()
        || m_rules.idleHidden() || (m_p.snapPalettePresenting && m_p.snapPalettePresenting()))
        m_panel->orderOut();
    else
        m_panel->orderFront();
    if (flags.commandPaletteOpen && m_p.windowServer)
        m_p.windowServer->activate(m_panel->winId());
}

} // namespace tarvio
