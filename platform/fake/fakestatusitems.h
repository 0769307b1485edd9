#pragma once

#include "platform/statusitems.h"

#include <map>

namespace tarvio {

class FakeStatusItems final : public StatusItems {
public:
    struct Item {
        QString icon;
        QString tooltip;
        int updates = 0;
    };
    std::map<QString, Item> items;
    std::map<QString, std::function<std::vector<MenuEntry>()>> menus;
    bool tray = true;
    int created = 0;

    bool available() const override { return tray; }
    void setItem(const QString& id, const QString& icon, const QString& tooltip) override
    {
        auto [it, inserted] = items.try_emplace(id);
        created += inserted ? 1 : 0;
        it->second.icon = icon;
        it->second.tooltip = tooltip;
        ++it->second.updates;
    }
    void removeItem(const QString& id) override { items.erase(id); }
    std::vector<QString> identifiers() const override
    {
        std::vector<QString> out;
        for (const auto& [id, item] : items)
            out.push_back(id);
        return out;
    }
    void setMenu(const QString& id, std::function<std::vector<MenuEntry>()> build) override { menus[id] = std::move(build); }
    void setOnActivated(std::function<void(const QString&)> fn) override { m_activated = std::move(fn); }
    void setOnMenuEntry(std::function<void(const QString&, const QString&)> fn) override { m_entry = std::move(fn); }

    void setOnMenuTracking(std::function<void(const QString&, bool)> fn) override { m_tracking = std::move(fn); }

    void click(const QString& id) { if (m_activated) m_activated(id); }
    void track(const QString& id, bool open) { if (m_tracking) m_tracking(id, open); }
    void choose(const QString& id, const QString& entry) { if (m_entry) m_entry(id, entry); }

private:
    std::function<void(const QString&)> m_activated;
    std::function<void(const QString&, const QString&)> m_entry;
    std::function<void(const QString&, bool)> m_tracking;
};

} // namespace tarvio
