#pragma once

#include "features/windows/spacesservice.h"
#include "features/windows/windowsnapservice.h"
#include "model/islandcontext.h"

#include <QMetaObject>
#include <memory>

namespace tarvio {

class Desktops;
class Permissions;
class Screens;
class SnapPaletteWindow;
class SpacesCardModel;
class WindowSnapSettingsModel;
class WindowManager;

// The windows area: the window manager's desktops as Spaces, which the
// system area's banners and the shell's Space keys use, the Spaces card's
// view-model, and window snapping.
class WindowsModule {
public:
    // Without desktops there are no Spaces.
    struct Platform {
        Desktops* desktops = nullptr;
        // Snapping: without a window manager or screens every request warns
        // that no window can be moved.
        WindowManager* windows = nullptr;
        Screens* screens = nullptr;
        Permissions* permissions = nullptr;
        // The drag to the notch; without it only the snapping keys work.
        InputMonitor* input = nullptr;
        // The settings' way to the Permissions page.
        std::function<void(const QString& page)> setSettingsPage = nullptr;
    };

    WindowsModule(Clock& clock, IslandContext& island, Platform platform);
    ~WindowsModule();

    // Null without desktops.
    DesktopSpaces* spaces() { return m_spaces.get(); }
    SpacesCardModel& spacesCard() { return *m_card; }
    WindowSnapService& snap() { return *m_snap; }
    WindowSnapSettingsModel& snapSettings() { return *m_settings; }
    // The views' instance (QmlInstance<SpacesCardModel>::set) and the
    // palette's window.
    void publish();
    // The drag road follows the settings, and the grant each time the
    // program comes to the front, from here on.
    void start();
    // Quit: the drag road and any navigation end.
    void stop();
    // A drag under way ends; the Spaces are read afresh.
    void displaysChanged();
    // Locking ends a drag and any navigation.
    void screenLockChanged(bool locked);

private:
    std::unique_ptr<DesktopSpaces> m_spaces;
    std::unique_ptr<SpacesCardModel> m_card;
    std::unique_ptr<WindowSnapService> m_snap;
    std::unique_ptr<WindowSnapSettingsModel> m_settings;
    std::unique_ptr<SnapPaletteWindow> m_palette;
    Screens* m_screens = nullptr;
    IslandContext& m_island;
    IslandContext::SettingsWatch m_watch;
    QMetaObject::Connection m_activation;
};

} // namespace tarvio
