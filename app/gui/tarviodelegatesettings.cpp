#include "app/gui/tarviodelegate.h"

#include "app/gui/islandpanel.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingsqml.h"
#include "settings/settingswindow.h"
#include "features/calls/calendar.h"
#include "model/appmodel.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tarvio {

struct SettingsViews {
    SettingsViews(AppModel& model, const TarvioDelegate::Platform& p)
        : shell(model,
                {p.permissions, p.workspace,
                 [&model] {
                     if (HomeCalendar* calendar = model.services().calendar)
                         calendar->refresh();
                 },
                 [] { QCoreApplication::quit(); }})
        , bindings(model)
        , alertSounds(model, p.fileChooser)
    {
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
    }
    SettingsShell shell;
    SettingsBindings bindings;
    SettingsAlertSounds alertSounds;
};

namespace {

void deleteSettingsWindow(SettingsWindow* window) { delete window; }
void deleteSettingsViews(SettingsViews* views) { delete views; }

} // namespace

void TarvioDelegate::showSettings()
{
    // The media-key interceptor starts here once there is one.
    if (m_model.isExpanded())
        m_model.toggleExpanded(std::nullopt);
    if (!m_settingsWindow) {
        m_settingsViews = {new SettingsViews(m_model, m_p), &deleteSettingsViews};
        m_settingsWindow = {new SettingsWindow(m_model, m_settingsViews->shell, m_p.windowServer,
                                                m_panel ? m_panel->engine() : nullptr, m_p.prepareEngine,
                                                QGuiApplication::primaryScreen()),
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
