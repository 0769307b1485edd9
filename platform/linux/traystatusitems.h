#pragma once

#include "platform/statusitems.h"

#include <QIcon>
#include <QObject>
#include <map>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tarvio {

// StatusNotifierItem (or XEmbed) items through QSystemTrayIcon. Needs a
// QApplication, so it is built into the GUI module only.
class TrayStatusItems final : public StatusItems {
public:
    // `iconFor` turns an icon name into an icon ("" for none).
    explicit TrayStatusItems(std::function<QIcon(const QString&)> iconFor);
    ~TrayStatusItems() override;
    bool available() const override;
    void setItem(const QString& identifier, const QString& icon, const QString& tooltip) override;
    void removeItem(const QString& identifier) override;
    std::vector<QString> identifiers() const override;
    void setMenu(const QString& identifier, std::function<std::vector<MenuEntry>()> build) override;
    void setOnActivated(std::function<void(const QString&)> fn) override { m_onActivated = std::move(fn); }
    void setOnMenuEntry(std::function<void(const QString&, const QString&)> fn) override { m_onEntry = std::move(fn); }
    void setOnMenuTracking(std::function<void(const QString&, bool)> fn) override { m_onTracking = std::move(fn); }

private:
    struct Item {
        std::unique_ptr<QSystemTrayIcon> icon;
        std::unique_ptr<QMenu> menu;
        std::function<std::vector<MenuEntry>()> build;
    };
    Item& item(const QString& identifier);
    QIcon markIcon() const;
    std::function<QIcon(const QString&)> m_iconFor;
    std::map<QString, Item> m_items;
    std::function<void(const QString&)> m_onActivated;
    std::function<void(const QString&, const QString&)> m_onEntry;
    std::function<void(const QString&, bool)> m_onTracking;
    bool m_priming = false;
    QObject m_context;
};

} // namespace tarvio
