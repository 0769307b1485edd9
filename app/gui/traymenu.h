#pragma once

#include "platform/statusitems.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <set>

namespace tarvio {

class AppModel;
class KeepAwakeState;

// The tray: the mark with its menu (open or close the island, keep awake,
// settings, what's new, quit) and one icon per tab the settings put there.
// Also knows whether one of its menus is open, which holds the island's keys.
class TrayMenu final : public QObject {
    Q_OBJECT
public:
    TrayMenu(StatusItems& items, AppModel& model, KeepAwakeState& awake);
    ~TrayMenu() override;

    // Brings the icons and titles in line with the settings.
    void sync();
    bool menusTracking() const { return !m_trackingMenus.empty(); }
    // Called when the last open menu has closed.
    void setOnMenusClosed(std::function<void()> closed) { m_menusClosed = std::move(closed); }
    // Called before an entry or a tab icon acts: the user asked for it.
    void setOnUserAct(std::function<void()> act) { m_userAct = std::move(act); }
    // "Check for updates…"; the entry is disabled without it.
    void setOnCheckForUpdates(std::function<void()> check) { m_checkForUpdates = std::move(check); }

private:
    void menuTracking(const QString& menu, bool open);
    void openMenuBarTab(const QString& identifier);
    void menuEntry(const QString& entry);
    void openSettings();

    StatusItems& m_items;
    AppModel& m_model;
    KeepAwakeState& m_awake;
    bool m_installed = false;
    // The language and tabs the items were last made for.
    std::optional<std::pair<QString, QStringList>> m_synced;
    std::set<QString> m_trackingMenus;
    std::function<void()> m_menusClosed;
    std::function<void()> m_userAct;
    std::function<void()> m_checkForUpdates;
};

} // namespace tarvio
