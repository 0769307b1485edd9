#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "settings/settingswindow.h"
#include "model/appmodel.h"

#include <QGuiApplication>

namespace tarvio {

namespace {

void deleteSettingsWindow(SettingsWindow* window) { delete window; }

} // namespace

void TarvioDelegate::showSettings()
{
    // The media-key interceptor starts here once there is one.
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::nullopt);
    if (!m_settingsWindow) {
        m_settingsWindow = {new SettingsWindow(m_model, m_p.windowServer, m_panel ? m_panel->engine() : nullptr,
                                                m_p.prepareEngine, QGuiApplication::primaryScreen()),
                            &deleteSettingsWindow};
    }
    m_settingsWindow->present(m_model.settings().showInDock);
}

void TarvioDelegate::arrangeHome()
{
    if (m_settingsWindow)
        m_settingsWindow->orderOut();
    m_model.setActiveTab(IslandTab::home);
    m_model.setCommandPaletteOpen(false);
    if (m_model.onLayoutChange)
        m_model.onLayoutChange();
    // Directly, not through the toggle: the grid opens even when the island
    // was closed, and whatever the hover state says.
    m_model.setExpanded(true);
    m_model.setHomeEditingRequested(true);
    if (m_panel) {
        m_panel->orderFront();
        if (m_p.windowServer)
            m_p.windowServer->activate(m_panel->winId());
    }
    updatePanelFrame(true);
}

} // namespace tarvio
